// Reading a set's rows once through, without keeping them: what a writer of
// a whole list (one page card per row of a long list) reads.
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlStatement.h"

namespace dao {

int Recordset::ReadEachRow(const std::function<bool(const QVector<QVariant>& fields)>& row) const
{
    QVector<QVariant> fields(visible_.size());
    int given = 0;
    if (memorySort_) {
        // An order that SQL cannot say is made on rows read: read them in a
        // set of their own, which keeps them while it lives.
        std::unique_ptr<Recordset> copy(new Recordset(db_, plan_, RecordsetType::Snapshot, filters_, appliedSort_));
        for (; !copy->AtEOF(); copy->MoveNext()) {
            for (qsizetype i = 0; i < visible_.size(); ++i)
                fields[i] = copy->Field(int(i));
            ++given;
            if (!row(fields))
                break;
        }
        return given;
    }
    SqlStatement statement(db_->statements(), sql_);
    for (qsizetype i = 0; i < parameters_.size(); ++i)
        statement.bind(int(i + 1), parameters_[i]);
    while (statement.step()) {
        const Row read{PackedRow::fromStatement(statement.handle()), 0};
        if (memoryFilters_ && !filtersMatch(read))
            continue;
        for (qsizetype i = 0; i < visible_.size(); ++i)
            fields[i] = valueAt(read, visible_[i]);
        ++given;
        if (!row(fields))
            break;
    }
    return given;
}

}
