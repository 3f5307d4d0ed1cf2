#pragma once
// Bare SQLite for the benchmark's reference side: a connection with the
// database's own collation and First (without them the file's views cannot
// be read), prepared statements, values read as the layer hands them out.
#include "Harness.h"

#include <QString>
#include <QVariant>
#include <QVector>

struct sqlite3;
struct sqlite3_stmt;

class BareDb {
public:
    explicit BareDb(const QString& path);
    ~BareDb();
    BareDb(const BareDb&) = delete;
    BareDb& operator=(const BareDb&) = delete;
    sqlite3* handle() const { return db_; }
    void exec(const char* sql);
    qint64 lastInsertRowid() const;

private:
    sqlite3* db_ = nullptr;
};

class BareQuery {
public:
    BareQuery(const BareDb& db, const QString& sql);
    ~BareQuery();
    BareQuery(const BareQuery&) = delete;
    BareQuery& operator=(const BareQuery&) = delete;
    BareQuery& bind(int index, const QVariant& value);
    bool step();
    void reset();
    int columnCount() const;
    int columnIndex(const QString& name) const; // -1 when missing
    QString columnName(int column) const;
    QVariant value(int column) const;
    qint64 integer(int column) const;

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

// Every row (or the first maxRows) and every column of a query.
Digest BareReadAll(const BareDb& db, const QString& sql, const QVector<QVariant>& parameters = {}, int maxRows = -1);
