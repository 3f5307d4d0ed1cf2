// A set's fields: found by name, read from the current row and set in
// the row being edited.
#include "platform/db/RecordsetInternals.h"

#include "platform/db/NameFolding.h"

#include <algorithm>

namespace dao {

// Turns field names and positions into values of the current row, and takes new values into the
// row being edited. Callers count positions in visible_, whose entries index columns_, buffer_ and
// changed_. A name is looked for in recentNames_, then fieldByName_, then among the columns
// themselves, and what is found there is kept in both caches. Reads come from buffer_ while an
// edit is open and from the row otherwise; SetField writes only to buffer_ and changed_.
int Recordset::FieldIndex(const QString& name) const
{
    // The slot of a name is chosen by where its text is held.
    const quint64 where = quint64(quintptr(name.constData())) * 0x9E3779B97F4A7C15ull;
    RecentName& recent = recentNames_[where >> (64 - RecentNameBits)];
    // Same address and length mean same text, so no characters are compared. This holds because
    // the slot keeps its own QString sharing that text: the memory cannot be reused while it is
    // there.
    if (recent.index >= 0 && recent.name.constData() == name.constData() && recent.name.size() == name.size())
        return recent.index;
    if (const auto it = fieldByName_.constFind(name); it != fieldByName_.constEnd()) {
        recent = {name, *it};
        return *it;
    }
    const QString folded = foldName(name);
    QVector<int> found;
    for (qsizetype i = 0; i < visible_.size(); ++i)
        if (columns_[visible_[i]].folded == folded)
            found << int(i);
    if (found.isEmpty()) {
        // "table.column", or a bare column whose name the set qualified.
        const qsizetype dot = name.indexOf(QLatin1Char('.'));
        const QString table = dot >= 0 ? foldName(name.left(dot)) : QString();
        // With "Orders.Id", the table "Orders" is compared with the column's originTable and "Id"
        // with its name after the first dot. A plain "Id" leaves the table empty and so matches
        // "A.Id" and "B.Id" alike.
        const QString column = foldName(dot >= 0 ? name.mid(dot + 1) : name);
        for (qsizetype i = 0; i < visible_.size(); ++i) {
            const Column& c = columns_[visible_[i]];
            const QString bare = c.name.mid(c.name.indexOf(QLatin1Char('.')) + 1);
            if (foldName(bare) == column && (table.isEmpty() || foldName(c.originTable) == table))
                found << int(i);
        }
    }
    // One base column selected twice is the same field.
    const auto sameOrigin = [&](int i) {
        const Column& a = columns_[visible_[found.first()]];
        const Column& b = columns_[visible_[i]];
        return !a.originTable.isEmpty() && a.originTable == b.originTable && a.originColumn == b.originColumn;
    };
    // A single match needs no origin, so a column with an empty originTable is still found by
    // name. Several such columns stay ambiguous.
    if (found.size() == 1 || (!found.isEmpty() && std::all_of(found.begin(), found.end(), sameOrigin))) {
        fieldByName_.insert(name, found.first());
        recent = {name, found.first()};
        return found.first();
    }
    if (found.isEmpty())
        throw DbError(QStringLiteral("Item not found in this collection: %1").arg(name));
    throw DbError(QStringLiteral("The field name %1 is ambiguous; name it with its table").arg(name));
}

bool Recordset::HasField(const QString& name) const
{
    // An ambiguous name also gives false, since FieldIndex throws the same error type for it.
    try {
        FieldIndex(name);
        return true;
    } catch (const DbError&) {
        return false;
    }
}

int Recordset::resolveField(const QString& name) const
{
    // With visible_ holding 0 and 2, the name at position 1 gives column 2.
    return visible_[FieldIndex(name)];
}

QString Recordset::FieldName(int index) const
{
    if (index < 0 || index >= visible_.size())
        throw DbError(QStringLiteral("Item not found in this collection: %1").arg(index));
    return columns_[visible_[index]].name;
}

QVariant Recordset::Field(int index) const
{
    if (index < 0 || index >= visible_.size())
        throw DbError(QStringLiteral("Item not found in this collection: %1").arg(index));
    // The common case first: a row read in order is current, nothing pending.
    if (at_ == At::Read && mode_ == EditMode::None && !currentDeleted_ && index_ >= 0 && index_ < rows_.size())
        return valueAt(rows_[index_], visible_[index]);
    if (mode_ != EditMode::None)
        return buffer_[visible_[index]];
    // Must come before the dereference below: currentRow can return null.
    requireCurrent();
    return valueAt(*currentRow(), visible_[index]);
}

QVector<QVariant> Recordset::Fields() const
{
    QVector<QVariant> values(visible_.size());
    QVariant* out = values.data();
    // A row read in order, nothing pending: each value read once from it.
    if (at_ == At::Read && mode_ == EditMode::None && !currentDeleted_ && index_ >= 0 && index_ < rows_.size()) {
        const Row& row = rows_[index_];
        for (qsizetype i = 0; i < visible_.size(); ++i)
            out[i] = valueAt(row, visible_[i]);
        return values;
    }
    // Field chooses the source for each value, so an open edit shows its pending values here too.
    for (int i = 0; i < visible_.size(); ++i)
        out[i] = Field(i);
    return values;
}

bool Recordset::FieldUpdatable(int index) const
{
    if (index < 0 || index >= visible_.size() || !Updatable())
        return false;
    const ColumnInfo* info = columns_[visible_[index]].info;
    if (!info)
        return false;
    // A counter takes a value only while a row is being added, not when an existing one is edited.
    return !info->counter || mode_ == EditMode::Add;
}

void Recordset::SetField(int index, const QVariant& value)
{
    if (index < 0 || index >= visible_.size())
        throw DbError(QStringLiteral("Item not found in this collection: %1").arg(index));
    if (mode_ == EditMode::None)
        throw DbError(QStringLiteral("Update or CancelUpdate without AddNew or Edit."));
    // Also guarantees that info, dereferenced below, is not null.
    if (!FieldUpdatable(index))
        throw DbError(QStringLiteral("Field '%1' cannot be updated.").arg(FieldName(index)));
    const ColumnInfo* info = columns_[visible_[index]].info;
    // Converted to its stored form and read back, so that Field returns the value as the column's
    // kind gives it, not as the caller passed it.
    buffer_[visible_[index]] = readValue(info->kind, storageValue(*info, value));
    // Marked even when the new value equals the old one.
    changed_[visible_[index]] = true;
}

}
