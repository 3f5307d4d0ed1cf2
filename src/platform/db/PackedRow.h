#pragma once
// One row of a recordset in a compact form: the values as SQLite gave them,
// converted to QVariant only when read. A table of each value's place leads
// the row, so any field is reached at once, whatever its position.
#include <QByteArray>
#include <QByteArrayView>
#include <QVariant>
#include <QVector>

struct sqlite3_stmt;

namespace dao {

class PackedRow {
public:
    PackedRow() = default;
    // The current row of a statement that has just stepped to a row.
    static PackedRow fromStatement(sqlite3_stmt* statement);
    static PackedRow fromValues(const QVector<QVariant>& values);

    int size() const { return count_; }
    // The stored value: int or qlonglong, double, QString, QByteArray or Null.
    QVariant value(int column) const;
    QVector<QVariant> values() const;
    // The stored form of a value; two values are the same exactly when these are.
    QByteArrayView raw(int column) const;

private:
    class Writer;
    const char* at(int column) const;

    QByteArray data_; // the places of the values (16 or 32 bits each), then the values
    int count_ = 0;
    bool widePlaces_ = false;
};

}
