#pragma once
// A prepared SQLite statement that finalizes itself. Failures throw DbError
// with the engine's message.
#include <QString>
#include <QVariant>

struct sqlite3;
struct sqlite3_stmt;

namespace dao {

QString engineMessage(sqlite3* db);

class SqlStatement {
public:
    SqlStatement(sqlite3* db, const QString& sql);
    ~SqlStatement();
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;

    // Parameters are numbered from 1. Dates are bound as yyyy-MM-dd texts.
    void bind(int index, const QVariant& value);
    // Runs to the next row; false when the statement is done.
    bool step();

    int columnCount() const;
    // The stored value: int (or qlonglong when wider), double, QString,
    // QByteArray, or a null QVariant.
    QVariant value(int column) const;
    QString columnName(int column) const;
    QString originTable(int column) const;   // empty for an expression
    QString originColumn(int column) const;
    QString declaredType(int column) const;
    sqlite3_stmt* handle() const { return stmt_; }

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
    QString sql_;
};

}
