#pragma once
// One row of a recordset in a compact form: the values as SQLite gave them,
// converted to QVariant only when read. A set holds every row it read, so
// this keeps large sets (the score book of a long history) small and quick
// to open.
#include <QByteArray>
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

private:
    QByteArray data_;
    int count_ = 0;
};

}
