/*
 * Runs SQL text on SQLite: a statement is prepared or taken from a connection's cache, its
 * parameters are bound, its rows are stepped through and read as QVariants, and its destructor
 * finalizes it or hands it back. SQLite failures in preparing, binding and stepping become DbError
 * with the engine's message and the SQL. The first step of a writing statement goes through
 * ReleaseHeldCursors, which uses a program-wide list of held cursors and raises the write count.
 * To run a statement again, call reset, bind what changes, then step.
 */
#include "platform/db/SqlStatement.h"

#include "platform/db/DbError.h"
#include "platform/db/FieldValue.h"

#include <QDate>
#include <QDateTime>
#include <QVector>
#include <sqlite3.h>

#include <cstdio>

#include <algorithm>
#include <limits>

namespace dao {

namespace {

QString text(const char* s) { return s ? QString::fromUtf8(s) : QString(); }

sqlite3_stmt* prepare(sqlite3* db, const QString& sql, unsigned flags)
{
    const QByteArray utf8 = sql.toUtf8();
    const char* tail = nullptr;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v3(db, utf8.constData(), int(utf8.size()), flags, &stmt, &tail) != SQLITE_OK) {
        // Read before the finalize, because the connection keeps only the message of its latest
        // failed call.
        const QString message = engineMessage(db);
        sqlite3_finalize(stmt);
        throw DbError(QStringLiteral("%1 [%2]").arg(message, sql));
    }
    // SQLite reports success but gives no statement for a text that is empty or holds only blanks
    // and comments.
    if (!stmt)
        throw DbError(QStringLiteral("empty statement [%1]").arg(sql));
    // SQLite compiles just the first statement and leaves tail behind it. Blanks and semicolons
    // may follow, so "SELECT 1; " passes, while "SELECT 1; SELECT 2" throws instead of silently
    // losing its second half.
    for (; tail && *tail; ++tail) {
        if (*tail != ' ' && *tail != '\t' && *tail != '\r' && *tail != '\n' && *tail != ';') {
            sqlite3_finalize(stmt);
            throw DbError(QStringLiteral("text after the end of the statement [%1]").arg(sql));
        }
    }
    return stmt;
}

// The program runs on one thread; so do the layer's connections.
QVector<HeldCursor*>& heldCursors()
{
    static QVector<HeldCursor*> cursors;
    return cursors;
}

}

QString engineMessage(sqlite3* db)
{
    return QString::fromUtf8(sqlite3_errmsg(db));
}

// ---- the cache -------------------------------------------------------------------

StatementCache::~StatementCache()
{
    // Only idle statements are finalized here. One still on loan comes back through give(), so the
    // cache must outlive every SqlStatement built on it.
    for (sqlite3_stmt* s : std::as_const(idle_))
        sqlite3_finalize(s);
}

sqlite3_stmt* StatementCache::take(const QString& sql)
{
    const auto it = idle_.find(sql);
    if (it != idle_.end()) {
        sqlite3_stmt* s = it.value();
        // Taken out while in use, so two live SqlStatements with the same text never share one
        // cursor. Both can come back under the same key, which is why the hash is a multi-hash.
        idle_.erase(it);
        return s;
    }
    return prepare(db_, sql, SQLITE_PREPARE_PERSISTENT);
}

void StatementCache::give(const QString& sql, sqlite3_stmt* statement)
{
    // The reset ends a read left part-way. It keeps bindings, so they are cleared separately;
    // otherwise the next user of this text could inherit old values.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    // A connection runs a few dozen kinds of statement over and over; beyond
    // that the oldest kinds are not worth keeping.
    constexpr qsizetype Keep = 96;
    if (idle_.size() >= Keep) {
        // Statements in use are not in the hash, so emptying it touches none of them.
        for (sqlite3_stmt* s : std::as_const(idle_))
            sqlite3_finalize(s);
        idle_.clear();
    }
    idle_.insert(sql, statement);
}

// ---- statements ------------------------------------------------------------------

SqlStatement::SqlStatement(sqlite3* db, const QString& sql) : db_(db), sql_(sql)
{
    // If this throws, the destructor does not run; prepare() has already finalized what it made.
    stmt_ = prepare(db, sql, 0);
}

SqlStatement::SqlStatement(StatementCache& cache, const QString& sql) : db_(cache.handle()), cache_(&cache), sql_(sql)
{
    stmt_ = cache.take(sql);
}

SqlStatement::~SqlStatement()
{
    if (cache_)
        cache_->give(sql_, stmt_);
    else
        sqlite3_finalize(stmt_);
}

// SQLite refuses a bind on a statement that was stepped and not reset. Parameters not bound again
// after a reset keep their earlier values.
void SqlStatement::bind(int index, const QVariant& value)
{
    int rc = SQLITE_OK;
    switch (storageClassOf(value)) {
    case StorageClass::Null:
        rc = sqlite3_bind_null(stmt_, index);
        break;
    case StorageClass::Integer:
        rc = sqlite3_bind_int64(stmt_, index, value.toLongLong());
        break;
    case StorageClass::Real:
        rc = sqlite3_bind_double(stmt_, index, value.toDouble());
        break;
    case StorageClass::Blob: {
        const QByteArray bytes = value.toByteArray();
        // SQLITE_TRANSIENT makes SQLite copy the bytes at once; the local buffers here and below
        // are gone before the statement is stepped.
        rc = sqlite3_bind_blob(stmt_, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
        break;
    }
    case StorageClass::Date: {
        // yyyy-MM-dd, written without a formatter: a night binds one for each game.
        const QDate d = value.toDate();
        // Within these years the text is exactly ten characters plus the closing zero, which fills
        // iso: 7 March 2024 gives "2024-03-07". The zero padding also makes text order equal date
        // order.
        if (d.isValid() && d.year() >= 0 && d.year() <= 9999) {
            char iso[11];
            std::snprintf(iso, sizeof iso, "%04d-%02d-%02d", d.year(), d.month(), d.day());
            rc = sqlite3_bind_text(stmt_, index, iso, 10, SQLITE_TRANSIENT);
        } else {
            const QByteArray iso = d.toString(Qt::ISODate).toUtf8();
            rc = sqlite3_bind_text(stmt_, index, iso.constData(), int(iso.size()), SQLITE_TRANSIENT);
        }
        break;
    }
    case StorageClass::Text: {
        const QByteArray utf8 = value.toString().toUtf8();
        rc = sqlite3_bind_text(stmt_, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        break;
    }
    }
    if (rc != SQLITE_OK)
        throw DbError(QStringLiteral("%1 [%2]").arg(engineMessage(db_), sql_));
}

bool SqlStatement::step()
{
    if (!started_) {
        started_ = true;
        // Asked once per run, before SQLite starts the write, so that a read held by a recordset
        // does not block it. Later steps of the same run skip this.
        if (!sqlite3_stmt_readonly(stmt_))
            ReleaseHeldCursors();
    }
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    const QString message = engineMessage(db_);
    sqlite3_reset(stmt_);
    // After a failure the statement is back at its start, so another step counts as a first one
    // and releases the cursors again.
    started_ = false;
    throw DbError(QStringLiteral("%1 [%2]").arg(message, sql_));
}

void SqlStatement::reset()
{
    sqlite3_reset(stmt_);
    // Makes the next step a first step again, so a writing statement run in a loop releases
    // cursors and is counted on each run.
    started_ = false;
}

int SqlStatement::columnCount() const
{
    return sqlite3_column_count(stmt_);
}

QVariant SqlStatement::value(int column) const
{
    // The column's value looked up once, then read as what it holds (the
    // statement belongs to this thread, as its connection does).
    sqlite3_value* value = sqlite3_column_value(stmt_, column);
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER: {
        const qint64 v = sqlite3_value_int64(value);
        // 2147483647 comes back as int, 2147483648 as qlonglong, so callers must not rely on one
        // integer type for a column.
        if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
            return QVariant(int(v));
        return QVariant(qlonglong(v));
    }
    case SQLITE_FLOAT:
        return QVariant(sqlite3_value_double(value));
    case SQLITE_TEXT:
        return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(value)),
                                          sqlite3_value_bytes(value)));
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char*>(sqlite3_value_blob(value)), sqlite3_value_bytes(value)));
    default:
        return QVariant();
    }
}

QString SqlStatement::columnName(int column) const { return text(sqlite3_column_name(stmt_, column)); }
// SQLite gives a null pointer where a column has no origin, which text() turns into an empty
// QString. The table and origin name calls need an SQLite built with column metadata.
QString SqlStatement::originTable(int column) const { return text(sqlite3_column_table_name(stmt_, column)); }
QString SqlStatement::originColumn(int column) const { return text(sqlite3_column_origin_name(stmt_, column)); }
QString SqlStatement::declaredType(int column) const { return text(sqlite3_column_decltype(stmt_, column)); }

// ---- held cursors ----------------------------------------------------------------

HeldCursor::HeldCursor()
{
    // The list holds bare pointers and owns nothing; the destructor must take this one out again.
    heldCursors().push_back(this);
}

HeldCursor::~HeldCursor()
{
    heldCursors().removeOne(this);
}

namespace {
quint64 writes = 0;
}

quint64 LayerWriteCount()
{
    return writes;
}

void ReleaseHeldCursors()
{
    // Counted before the cursors are asked, and even when none is held, so a holder that reads the
    // count while releasing already sees the new value.
    ++writes;
    // A copy: a holder may end while it lets go.
    const QVector<HeldCursor*> cursors = heldCursors();
    for (HeldCursor* c : cursors)
        if (heldCursors().contains(c))
            c->releaseCursor();
}

}
