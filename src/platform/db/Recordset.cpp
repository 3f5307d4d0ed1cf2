#include "platform/db/Recordset.h"

#include "platform/db/Criteria.h"
#include "platform/db/Database.h"
#include "platform/db/FieldValue.h"
#include "platform/db/NameFolding.h"
#include "platform/db/SqlDialect.h"
#include "platform/db/SqlStatement.h"
#include "platform/db/SqlTokens.h"

#include <QRegularExpression>
#include <sqlite3.h>

#include <algorithm>

namespace dao {

namespace {

[[noreturn]] void noCurrentRecord()
{
    throw DbError(QStringLiteral("No current record."));
}

bool isNull(const QVariant& v) { return !v.isValid() || v.isNull(); }

// The Update and Delete of one row happen entirely or not at all.
class RowSavepoint {
public:
    explicit RowSavepoint(Database& db) : db_(db) { db_.run(QStringLiteral("SAVEPOINT skv_row")); }
    ~RowSavepoint()
    {
        if (!done_) {
            try {
                db_.run(QStringLiteral("ROLLBACK TO skv_row"));
                db_.run(QStringLiteral("RELEASE skv_row"));
            } catch (const DbError&) {
            }
        }
    }
    void commit()
    {
        db_.run(QStringLiteral("RELEASE skv_row"));
        done_ = true;
    }

private:
    Database& db_;
    bool done_ = false;
};

}

Recordset::Recordset(std::shared_ptr<Database> db, std::shared_ptr<const SourcePlan> plan, RecordsetType type,
                     QStringList filters, QString sort)
    : db_(std::move(db)), plan_(std::move(plan)), type_(type), filters_(std::move(filters)),
      appliedSort_(std::move(sort))
{
    load();
}

Recordset::~Recordset() = default;

bool Recordset::Updatable() const
{
    return type_ != RecordsetType::Snapshot && !keyColumn_.isEmpty();
}

// ---- reading --------------------------------------------------------------

// A row with base rows is marked by their keys, so its bookmark outlives a
// Requery; other rows by their number in the set.
QString Recordset::bookmarkOf(const Row& row) const
{
    if (bookmarkKeys_.isEmpty())
        return QStringLiteral("s%1").arg(row.serial);
    QString mark = QStringLiteral("k");
    for (int i = 0; i < bookmarkKeys_.size(); ++i) {
        const QVariant v = row.values.value(bookmarkKeys_[i]);
        if (i > 0)
            mark += QLatin1Char('|');
        mark += isNull(v) ? QStringLiteral("~") : v.toString();
    }
    return mark;
}

QVariant Recordset::valueAt(const Row& row, int column) const
{
    return readValue(columns_[column].kind, row.values.value(column));
}

QVector<Recordset::Row> Recordset::readRows(const QString& sql, const QVector<QVariant>& parameters, bool describe)
{
    SqlStatement statement(db_->handle(), sql);
    for (qsizetype i = 0; i < parameters.size(); ++i)
        statement.bind(int(i + 1), parameters[i]);
    const int count = statement.columnCount();
    if (describe) {
        columns_.clear();
        visible_.clear();
        keyColumn_.clear();
        static const QRegularExpression renamed(QStringLiteral("^(.*):\\d+$"));
        for (int i = 0; i < count; ++i) {
            Column c;
            c.name = statement.columnName(i);
            c.originTable = statement.originTable(i);
            c.originColumn = statement.originColumn(i);
            c.kind = describeDeclaredType(statement.declaredType(i)).kind;
            if (c.name.startsWith(HiddenKeyPrefix)) {
                c.keyTable = c.name.mid(HiddenKeyPrefix.size());
                const auto m = renamed.match(c.keyTable);
                if (m.hasMatch() && db_->catalog().find(m.captured(1)))
                    c.keyTable = m.captured(1);
                if (const TableInfo* table = db_->catalog().find(c.keyTable)) {
                    c.keyTable = table->name;
                    if (!keyColumn_.contains(c.keyTable))
                        keyColumn_.insert(c.keyTable, i);
                }
            } else {
                // SQLite numbers repeated names ("試合ID:1"); the original engine did not.
                const auto m = renamed.match(c.name);
                if (m.hasMatch() && !c.originColumn.isEmpty() && sameName(m.captured(1), c.originColumn))
                    c.name = m.captured(1);
                visible_.push_back(i);
            }
            columns_.push_back(c);
        }
        // Columns of one name from different tables are named "table.column".
        QVector<int> repeated;
        for (int i : visible_) {
            int same = 0;
            for (int j : visible_)
                if (sameName(columns_[i].name, columns_[j].name))
                    ++same;
            if (same > 1 && !columns_[i].originTable.isEmpty())
                repeated << i;
        }
        for (int i : repeated)
            columns_[i].name = columns_[i].originTable + QLatin1Char('.') + columns_[i].name;
        QStringList tables = keyColumn_.keys();
        tables.sort();
        bookmarkKeys_.clear();
        for (const QString& t : tables)
            bookmarkKeys_ << keyColumn_.value(t);
    }
    QVector<Row> rows;
    while (statement.step())
        rows.push_back(Row{PackedRow::fromStatement(statement.handle()), ++serial_});
    return rows;
}

void Recordset::load()
{
    mode_ = EditMode::None;
    rows_ = readRows(plan_->sql, {}, true);
    const FieldResolver resolver = [this](const QString& name) { return resolveField(name); };
    for (const QString& filter : filters_) {
        const Criteria criteria(filter, resolver);
        rows_.erase(std::remove_if(rows_.begin(), rows_.end(),
                                   [&](const Row& r) {
                                       return !criteria.matches([&](int c) { return valueAt(r, c); });
                                   }),
                    rows_.end());
    }
    if (!appliedSort_.trimmed().isEmpty()) {
        const SortOrder order(appliedSort_, resolver);
        std::stable_sort(rows_.begin(), rows_.end(), [&](const Row& a, const Row& b) {
            return order.compare([&](int c) { return valueAt(a, c); }, [&](int c) { return valueAt(b, c); }) < 0;
        });
    }
    pos_ = rows_.isEmpty() ? -1 : 0;
    currentDeleted_ = false;
}

void Recordset::Requery()
{
    dropEdit();
    load();
}

std::unique_ptr<Recordset> Recordset::openChild(RecordsetType type)
{
    QStringList filters = filters_;
    if (!filter_.trimmed().isEmpty())
        filters << filter_;
    const QString sort = sort_.trimmed().isEmpty() ? appliedSort_ : sort_;
    return std::unique_ptr<Recordset>(new Recordset(db_, plan_, type, filters, sort));
}

std::unique_ptr<Recordset> Recordset::ReopenOn(std::shared_ptr<Database> db) const
{
    return std::unique_ptr<Recordset>(new Recordset(std::move(db), plan_, type_, filters_, appliedSort_));
}

std::unique_ptr<Recordset> Recordset::OpenRecordset()
{
    return openChild(type_);
}

std::unique_ptr<Recordset> Recordset::OpenRecordset(RecordsetType type)
{
    if (type == RecordsetType::Table && !plan_->isTable)
        throw DbError(QStringLiteral("a table-type set needs a table: %1").arg(plan_->description));
    return openChild(type);
}

// ---- fields ---------------------------------------------------------------

int Recordset::FieldIndex(const QString& name) const
{
    const QString folded = foldName(name);
    QVector<int> found;
    for (qsizetype i = 0; i < visible_.size(); ++i)
        if (foldName(columns_[visible_[i]].name) == folded)
            found << int(i);
    if (found.isEmpty()) {
        // "table.column", or a bare column whose name the set qualified.
        const qsizetype dot = name.indexOf(QLatin1Char('.'));
        const QString table = dot >= 0 ? foldName(name.left(dot)) : QString();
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
    if (found.size() == 1 || (!found.isEmpty() && std::all_of(found.begin(), found.end(), sameOrigin)))
        return found.first();
    if (found.isEmpty())
        throw DbError(QStringLiteral("Item not found in this collection: %1").arg(name));
    throw DbError(QStringLiteral("The field name %1 is ambiguous; name it with its table").arg(name));
}

bool Recordset::HasField(const QString& name) const
{
    try {
        FieldIndex(name);
        return true;
    } catch (const DbError&) {
        return false;
    }
}

int Recordset::resolveField(const QString& name) const
{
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
    if (mode_ != EditMode::None)
        return buffer_[visible_[index]];
    requireCurrent();
    return valueAt(rows_[pos_], visible_[index]);
}

bool Recordset::FieldUpdatable(int index) const
{
    if (index < 0 || index >= visible_.size() || !Updatable())
        return false;
    const Column& c = columns_[visible_[index]];
    if (c.originTable.isEmpty() || !keyColumn_.contains(c.originTable))
        return false;
    const TableInfo* table = db_->catalog().find(c.originTable);
    const ColumnInfo* info = table ? table->column(c.originColumn) : nullptr;
    if (!info)
        return false;
    return !info->counter || mode_ == EditMode::Add;
}

void Recordset::SetField(int index, const QVariant& value)
{
    if (index < 0 || index >= visible_.size())
        throw DbError(QStringLiteral("Item not found in this collection: %1").arg(index));
    if (mode_ == EditMode::None)
        throw DbError(QStringLiteral("Update or CancelUpdate without AddNew or Edit."));
    if (!FieldUpdatable(index))
        throw DbError(QStringLiteral("Field '%1' cannot be updated.").arg(FieldName(index)));
    const Column& c = columns_[visible_[index]];
    const ColumnInfo* info = db_->catalog().find(c.originTable)->column(c.originColumn);
    buffer_[visible_[index]] = readValue(info->kind, storageValue(*info, value));
    changed_[visible_[index]] = true;
}

// ---- position -------------------------------------------------------------

bool Recordset::hasCurrent() const
{
    return !currentDeleted_ && pos_ >= 0 && pos_ < rows_.size();
}

void Recordset::requireCurrent() const
{
    if (!hasCurrent())
        noCurrentRecord();
}

void Recordset::requireUpdatable() const
{
    if (!Updatable())
        throw DbError(QStringLiteral("Operation is not supported for this type of object: %1")
                          .arg(plan_->description));
}

void Recordset::dropEdit()
{
    mode_ = EditMode::None;
    buffer_.clear();
    changed_.clear();
}

bool Recordset::AtEOF() const
{
    return rows_.isEmpty() || pos_ >= rows_.size();
}

bool Recordset::AtBOF() const
{
    return rows_.isEmpty() || pos_ < 0;
}

void Recordset::MoveFirst()
{
    if (rows_.isEmpty())
        noCurrentRecord();
    dropEdit();
    pos_ = 0;
    currentDeleted_ = false;
}

void Recordset::MoveLast()
{
    if (rows_.isEmpty())
        noCurrentRecord();
    dropEdit();
    pos_ = int(rows_.size()) - 1;
    currentDeleted_ = false;
}

void Recordset::MoveNext()
{
    // A deleted row is still a position: moving on from the last one reaches EOF.
    if (AtEOF() && !currentDeleted_)
        noCurrentRecord();
    dropEdit();
    if (currentDeleted_)
        currentDeleted_ = false; // the row after the deleted one is already at pos_
    else
        ++pos_;
}

void Recordset::MovePrevious()
{
    if (AtBOF() && !currentDeleted_)
        noCurrentRecord();
    dropEdit();
    currentDeleted_ = false;
    --pos_;
}

void Recordset::Move(int rows)
{
    if (rows == 0)
        return;
    if ((rows > 0 && AtEOF()) || (rows < 0 && AtBOF()))
        noCurrentRecord();
    dropEdit();
    int target = pos_ + rows;
    if (currentDeleted_ && rows > 0)
        --target;
    currentDeleted_ = false;
    pos_ = std::clamp(target, -1, int(rows_.size()));
}

int Recordset::AbsolutePosition() const
{
    return hasCurrent() ? pos_ : -1;
}

void Recordset::SetAbsolutePosition(int position)
{
    if (position < 0 || position >= rows_.size())
        throw DbError(QStringLiteral("Invalid argument: position %1 of %2 rows").arg(position).arg(rows_.size()));
    dropEdit();
    pos_ = position;
    currentDeleted_ = false;
}

QString Recordset::Bookmark() const
{
    requireCurrent();
    return bookmarkOf(rows_[pos_]);
}

void Recordset::SetBookmark(const QString& bookmark)
{
    for (qsizetype i = 0; i < rows_.size(); ++i) {
        if (bookmarkOf(rows_[i]) == bookmark) {
            dropEdit();
            pos_ = int(i);
            currentDeleted_ = false;
            return;
        }
    }
    throw DbError(QStringLiteral("Not a valid bookmark."));
}

QString Recordset::LastModified() const
{
    if (lastModified_.isEmpty())
        throw DbError(QStringLiteral("No record was added or changed yet."));
    return lastModified_;
}

void Recordset::find(const QString& text, int start, int step)
{
    const Criteria criteria(text, [this](const QString& name) { return resolveField(name); });
    for (int i = start; i >= 0 && i < rows_.size(); i += step) {
        if (criteria.matches([&](int c) { return valueAt(rows_[i], c); })) {
            dropEdit();
            pos_ = i;
            currentDeleted_ = false;
            noMatch_ = false;
            return;
        }
    }
    noMatch_ = true;
}

void Recordset::FindFirst(const QString& criteria) { find(criteria, 0, 1); }
void Recordset::FindLast(const QString& criteria) { find(criteria, int(rows_.size()) - 1, -1); }
void Recordset::FindNext(const QString& criteria) { find(criteria, currentDeleted_ ? pos_ : pos_ + 1, 1); }
void Recordset::FindPrevious(const QString& criteria) { find(criteria, pos_ - 1, -1); }

// ---- writing --------------------------------------------------------------

void Recordset::AddNew()
{
    requireUpdatable();
    dropEdit();
    mode_ = EditMode::Add;
    buffer_ = QVector<QVariant>(columns_.size());
    changed_ = QVector<bool>(columns_.size(), false);
}

void Recordset::Edit()
{
    requireUpdatable();
    requireCurrent();
    dropEdit();
    mode_ = EditMode::Edit;
    buffer_.resize(columns_.size());
    for (int i = 0; i < columns_.size(); ++i)
        buffer_[i] = valueAt(rows_[pos_], i);
    changed_ = QVector<bool>(columns_.size(), false);
}

void Recordset::CancelUpdate()
{
    dropEdit();
}

void Recordset::Update()
{
    if (mode_ == EditMode::None)
        throw DbError(QStringLiteral("Update or CancelUpdate without AddNew or Edit."));
    RowSavepoint savepoint(*db_);
    if (mode_ == EditMode::Edit)
        storeEdit();
    else
        storeAppend();
    savepoint.commit();
    dropEdit();
}

bool Recordset::isLookupTable(const QString& table) const
{
    const Catalog& catalog = db_->catalog();
    auto unique = [&](const QString& t, const QString& c) {
        const TableInfo* info = catalog.find(t);
        const ColumnInfo* column = info ? info->column(c) : nullptr;
        return column && column->unique;
    };
    for (const JoinEquality& j : plan_->joins) {
        if (j.leftTable == table && unique(j.leftTable, j.leftColumn) && !unique(j.rightTable, j.rightColumn))
            return true;
        if (j.rightTable == table && unique(j.rightTable, j.rightColumn) && !unique(j.leftTable, j.leftColumn))
            return true;
    }
    return false;
}

// The tables whose rows a row of the set stands for; the others are looked up.
QStringList Recordset::ownTables() const
{
    QVector<std::pair<int, QString>> ordered;
    for (auto it = keyColumn_.constBegin(); it != keyColumn_.constEnd(); ++it)
        ordered.push_back({it.value(), it.key()});
    std::sort(ordered.begin(), ordered.end());
    QStringList own, all;
    for (const auto& [position, table] : ordered) {
        all << table;
        if (!isLookupTable(table))
            own << table;
    }
    return own.isEmpty() ? all : own;
}

bool Recordset::reread(const QHash<QString, QVariant>& keys, PackedRow* row)
{
    QStringList tables;
    for (const QString& t : ownTables())
        if (!isNull(keys.value(t)))
            tables << t;
    if (tables.isEmpty())
        for (auto it = keys.constBegin(); it != keys.constEnd(); ++it)
            if (!isNull(it.value()))
                tables << it.key();
    if (tables.isEmpty())
        return false;
    QStringList conditions;
    QVector<QVariant> parameters;
    for (const QString& t : tables) {
        conditions << QStringLiteral("%1 IS ?").arg(quoteName(HiddenKeyPrefix + t));
        parameters << keys.value(t);
    }
    const QString sql = QStringLiteral("SELECT * FROM (%1) WHERE %2").arg(plan_->sql, conditions.join(QLatin1String(" AND ")));
    const QVector<Row> rows = readRows(sql, parameters, false);
    if (rows.isEmpty())
        return false;
    *row = rows.first().values;
    return true;
}

// Whether an edit changed a column that a join condition of the set reads, so
// that the looked-up fields of the row (a name beside an ID) change with it.
bool Recordset::joinsDependOnChanges() const
{
    for (qsizetype i = 0; i < columns_.size(); ++i) {
        if (!changed_[i])
            continue;
        for (const JoinEquality& j : plan_->joins)
            if ((j.leftTable == columns_[i].originTable && j.leftColumn == columns_[i].originColumn)
                || (j.rightTable == columns_[i].originTable && j.rightColumn == columns_[i].originColumn))
                return true;
    }
    return false;
}

QStringList Recordset::changedTables() const
{
    QStringList tables;
    for (qsizetype i = 0; i < columns_.size(); ++i)
        if (changed_[i] && !tables.contains(columns_[i].originTable))
            tables << columns_[i].originTable;
    return tables;
}

PackedRow Recordset::bufferedRow(const QHash<QString, QVariant>& keys) const
{
    QVector<QVariant> values = buffer_;
    for (auto it = keyColumn_.constBegin(); it != keyColumn_.constEnd(); ++it)
        values[it.value()] = keys.value(it.key());
    return PackedRow::fromValues(values);
}

void Recordset::storeEdit()
{
    const Catalog& catalog = db_->catalog();
    QHash<QString, QVariant> keys;
    for (auto it = keyColumn_.constBegin(); it != keyColumn_.constEnd(); ++it)
        keys.insert(it.key(), valueAt(rows_[pos_], it.value()));
    for (const QString& t : changedTables()) {
        const TableInfo* table = catalog.find(t);
        const QVariant key = keys.value(t);
        if (isNull(key))
            throw DbError(QStringLiteral("The record has no row of %1 to change.").arg(t));
        QStringList assignments;
        QVector<QVariant> values;
        QVariant newKey = key;
        for (qsizetype i = 0; i < columns_.size(); ++i) {
            if (!changed_[i] || columns_[i].originTable != t)
                continue;
            assignments << QStringLiteral("%1 = ?").arg(quoteName(columns_[i].originColumn));
            values << buffer_[i];
            if (columns_[i].originColumn == table->keyColumn)
                newKey = buffer_[i];
        }
        SqlStatement update(db_->handle(), QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                                               .arg(quoteName(t), assignments.join(QLatin1String(", ")),
                                                    quoteName(table->keyColumn)));
        for (qsizetype i = 0; i < values.size(); ++i)
            update.bind(int(i + 1), values[i]);
        update.bind(int(values.size() + 1), key);
        update.step();
        if (sqlite3_changes(db_->handle()) == 0)
            throw DbError(QStringLiteral("The row of %1 no longer exists.").arg(t));
        keys[t] = newKey;
    }
    // The row is read again when its looked-up fields may have changed; a row
    // that no longer meets the source's condition stays in the set as edited.
    PackedRow stored;
    if (!joinsDependOnChanges() || !reread(keys, &stored))
        stored = bufferedRow(keys);
    rows_[pos_].values = stored;
    lastModified_ = bookmarkOf(rows_[pos_]);
}

void Recordset::storeAppend()
{
    const Catalog& catalog = db_->catalog();
    QStringList tables = changedTables();
    if (tables.isEmpty()) {
        if (!plan_->isTable || keyColumn_.isEmpty())
            throw DbError(QStringLiteral("No field was given for the new record."));
        tables << keyColumn_.keys().first();
    }
    // The "one" side of a join first, so that the other side can refer to it.
    std::stable_partition(tables.begin(), tables.end(), [this](const QString& t) { return isLookupTable(t); });

    QHash<QString, QHash<QString, QVariant>> known; // table -> column -> value
    for (qsizetype i = 0; i < columns_.size(); ++i)
        if (changed_[i])
            known[columns_[i].originTable].insert(columns_[i].originColumn, buffer_[i]);
    QHash<QString, QVariant> keys;
    for (const QString& t : tables) {
        const TableInfo* table = catalog.find(t);
        QHash<QString, QVariant>& own = known[t];
        for (const JoinEquality& j : plan_->joins) {
            if (j.leftTable == t && j.rightTable != t && !own.contains(j.leftColumn)
                && known.value(j.rightTable).contains(j.rightColumn))
                own.insert(j.leftColumn, known.value(j.rightTable).value(j.rightColumn));
            if (j.rightTable == t && j.leftTable != t && !own.contains(j.rightColumn)
                && known.value(j.leftTable).contains(j.leftColumn))
                own.insert(j.rightColumn, known.value(j.leftTable).value(j.leftColumn));
        }
        QStringList names, marks;
        QVector<QVariant> values;
        for (auto it = own.constBegin(); it != own.constEnd(); ++it) {
            names << quoteName(it.key());
            marks << QStringLiteral("?");
            values << it.value();
        }
        const QString sql = names.isEmpty()
                                ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoteName(t))
                                : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                      .arg(quoteName(t), names.join(QLatin1String(", ")),
                                           marks.join(QLatin1String(", ")));
        SqlStatement insert(db_->handle(), sql);
        for (qsizetype i = 0; i < values.size(); ++i)
            insert.bind(int(i + 1), values[i]);
        insert.step();
        QVariant key = own.value(table->keyColumn);
        if (isNull(key)) {
            const ColumnInfo* keyInfo = table->column(table->keyColumn);
            if (table->keyColumn == QLatin1String("rowid") || (keyInfo && keyInfo->rowidAlias))
                key = QVariant(qlonglong(sqlite3_last_insert_rowid(db_->handle())));
        }
        own.insert(table->keyColumn, key);
        keys.insert(t, key);
    }
    PackedRow stored;
    if (!reread(keys, &stored))
        stored = bufferedRow(keys);
    rows_.push_back(Row{stored, ++serial_});
    pos_ = int(rows_.size()) - 1;
    currentDeleted_ = false;
    lastModified_ = bookmarkOf(rows_.last());
}

void Recordset::Delete()
{
    requireUpdatable();
    requireCurrent();
    dropEdit();
    const Catalog& catalog = db_->catalog();
    QStringList tables;
    for (const QString& t : ownTables())
        if (!isNull(valueAt(rows_[pos_], keyColumn_.value(t))))
            tables << t;
    if (tables.isEmpty())
        throw DbError(QStringLiteral("The record has no row that could be deleted."));
    RowSavepoint savepoint(*db_);
    for (const QString& t : tables) {
        const TableInfo* table = catalog.find(t);
        SqlStatement remove(db_->handle(), QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
                                               .arg(quoteName(t), quoteName(table->keyColumn)));
        remove.bind(1, valueAt(rows_[pos_], keyColumn_.value(t)));
        remove.step();
    }
    savepoint.commit();
    rows_.removeAt(pos_);
    currentDeleted_ = true;
}

}
