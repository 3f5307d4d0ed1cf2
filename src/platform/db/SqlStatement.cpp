#include "platform/db/SqlStatement.h"

#include "platform/db/DbError.h"
#include "platform/db/FieldValue.h"

#include <QDate>
#include <QDateTime>
#include <sqlite3.h>

#include <limits>

namespace dao {

namespace {
QString text(const char* s) { return s ? QString::fromUtf8(s) : QString(); }
}

QString engineMessage(sqlite3* db)
{
    return QString::fromUtf8(sqlite3_errmsg(db));
}

SqlStatement::SqlStatement(sqlite3* db, const QString& sql) : db_(db), sql_(sql)
{
    const QByteArray utf8 = sql.toUtf8();
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), &stmt_, &tail) != SQLITE_OK) {
        const QString message = engineMessage(db);
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        throw DbError(QStringLiteral("%1 [%2]").arg(message, sql));
    }
    if (!stmt_)
        throw DbError(QStringLiteral("empty statement [%1]").arg(sql));
    for (; tail && *tail; ++tail) {
        if (*tail != ' ' && *tail != '\t' && *tail != '\r' && *tail != '\n' && *tail != ';') {
            sqlite3_finalize(stmt_);
            stmt_ = nullptr;
            throw DbError(QStringLiteral("text after the end of the statement [%1]").arg(sql));
        }
    }
}

SqlStatement::~SqlStatement()
{
    sqlite3_finalize(stmt_);
}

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
        rc = sqlite3_bind_blob(stmt_, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
        break;
    }
    case StorageClass::Date: {
        const QByteArray iso = value.toDate().toString(Qt::ISODate).toUtf8();
        rc = sqlite3_bind_text(stmt_, index, iso.constData(), int(iso.size()), SQLITE_TRANSIENT);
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
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    const QString message = engineMessage(db_);
    sqlite3_reset(stmt_);
    throw DbError(QStringLiteral("%1 [%2]").arg(message, sql_));
}

int SqlStatement::columnCount() const
{
    return sqlite3_column_count(stmt_);
}

QVariant SqlStatement::value(int column) const
{
    switch (sqlite3_column_type(stmt_, column)) {
    case SQLITE_INTEGER: {
        const qint64 v = sqlite3_column_int64(stmt_, column);
        if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
            return QVariant(int(v));
        return QVariant(qlonglong(v));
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

QString SqlStatement::columnName(int column) const { return text(sqlite3_column_name(stmt_, column)); }
QString SqlStatement::originTable(int column) const { return text(sqlite3_column_table_name(stmt_, column)); }
QString SqlStatement::originColumn(int column) const { return text(sqlite3_column_origin_name(stmt_, column)); }
QString SqlStatement::declaredType(int column) const { return text(sqlite3_column_decltype(stmt_, column)); }

}
