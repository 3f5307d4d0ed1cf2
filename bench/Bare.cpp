/*
 * Opens an SQLite file directly, runs prepared statements on it and folds the rows they yield into
 * a Digest. A BareQuery borrows the handle of a BareDb, takes its parameters, and is stepped row
 * by row before its values are read. BareReadAll takes that whole path for one SQL text. Failures
 * to open, prepare, step or execute come out as dao::DbError with the prefix "bare: ".
 */
#include "Bare.h"

#include "platform/db/DbError.h"
#include "platform/db/SqlExtensions.h"
#include "platform/db/SqlStatement.h"

#include <sqlite3.h>

BareDb::BareDb(const QString& path)
{
    // Without SQLITE_OPEN_CREATE a missing file is an error, not a new empty database. NOMUTEX
    // leaves out SQLite's own lock, so a connection and its queries must not be used by two
    // threads at once.
    if (sqlite3_open_v2(path.toUtf8().constData(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr)
        != SQLITE_OK)
        throw dao::DbError(QStringLiteral("bare: cannot open %1").arg(path));
    dao::registerSqlExtensions(db_);
}

BareDb::~BareDb()
{
    sqlite3_close_v2(db_);
}

void BareDb::exec(const char* sql)
{
    // exec runs the reference side's writes. A list the benchmark keeps open
    // (as a window does) may hold a read part-way through its rows; the
    // program lets go of it before any write, and so does this side.
    dao::ReleaseHeldCursors();
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        // The message is copied into a QString first, because the buffer belongs to SQLite and is
        // freed before the throw.
        const QString message = QString::fromUtf8(error ? error : "?");
        sqlite3_free(error);
        throw dao::DbError(QStringLiteral("bare: ") + message);
    }
}

qint64 BareDb::lastInsertRowid() const
{
    return sqlite3_last_insert_rowid(db_);
}

BareQuery::BareQuery(const BareDb& db, const QString& sql) : db_(db.handle())
{
    const QByteArray utf8 = sql.toUtf8();
    if (sqlite3_prepare_v2(db_, utf8.constData(), int(utf8.size()), &stmt_, nullptr) != SQLITE_OK)
        throw dao::DbError(QStringLiteral("bare: %1 [%2]").arg(QString::fromUtf8(sqlite3_errmsg(db_)), sql));
}

BareQuery::~BareQuery()
{
    sqlite3_finalize(stmt_);
}

// Indexes start at 1. A type other than the integers and the double tested here, a date for one,
// is bound as its text.
BareQuery& BareQuery::bind(int index, const QVariant& value)
{
    if (value.isNull())
        sqlite3_bind_null(stmt_, index);
    else if (value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong)
        sqlite3_bind_int64(stmt_, index, value.toLongLong());
    else if (value.typeId() == QMetaType::Double)
        sqlite3_bind_double(stmt_, index, value.toDouble());
    else {
        const QByteArray utf8 = value.toString().toUtf8();
        // SQLITE_TRANSIENT makes SQLite take its own copy; utf8 is gone at the end of this block,
        // before the statement runs.
        sqlite3_bind_text(stmt_, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    }
    return *this;
}

bool BareQuery::step()
{
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    throw dao::DbError(QStringLiteral("bare: %1").arg(QString::fromUtf8(sqlite3_errmsg(db_))));
}

void BareQuery::reset()
{
    // Bindings survive a reset, so a parameter that is not bound again keeps its last value.
    sqlite3_reset(stmt_);
}

int BareQuery::columnCount() const
{
    return sqlite3_column_count(stmt_);
}

QString BareQuery::columnName(int column) const
{
    return QString::fromUtf8(sqlite3_column_name(stmt_, column));
}

// The first match wins when two columns share a name.
int BareQuery::columnIndex(const QString& name) const
{
    for (int i = 0; i < columnCount(); ++i)
        if (QString::fromUtf8(sqlite3_column_name(stmt_, i)).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant BareQuery::value(int column) const
{
    switch (sqlite3_column_type(stmt_, column)) {
    case SQLITE_INTEGER: {
        const qint64 v = sqlite3_column_int64(stmt_, column);
        // Integers that fit are handed out as int, larger ones as qlonglong: 2147483647 is an int,
        // 2147483648 is not.
        return v >= INT_MIN && v <= INT_MAX ? QVariant(int(v)) : QVariant(qlonglong(v));
    }
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(stmt_, column));
    case SQLITE_TEXT:
        return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column)),
                                          sqlite3_column_bytes(stmt_, column)));
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt_, column)),
                                   sqlite3_column_bytes(stmt_, column)));
    default:
        return QVariant();
    }
}

qint64 BareQuery::integer(int column) const
{
    // Skips the QVariant; SQLite converts as needed, so a NULL reads as 0.
    return sqlite3_column_int64(stmt_, column);
}

Digest BareReadAll(const BareDb& db, const QString& sql, const QVector<QVariant>& parameters, int maxRows)
{
    BareQuery q(db, sql);
    for (int i = 0; i < parameters.size(); ++i)
        q.bind(i + 1, parameters[i]);
    Digest d;
    // The key columns of the updatable saved queries are the layer's own; a program reads the others.
    QVector<int> columns;
    for (int c = 0; c < q.columnCount(); ++c)
        if (!q.columnName(c).startsWith(QLatin1String("__key:")))
            columns << c;
    // The limit is tested before the step, so no row past maxRows is fetched. A negative maxRows
    // means no limit, and 0 reads nothing.
    while ((maxRows < 0 || d.rows() < maxRows) && q.step()) {
        for (int c : columns)
            d.value(q.value(c));
        d.endRow();
    }
    return d;
}
