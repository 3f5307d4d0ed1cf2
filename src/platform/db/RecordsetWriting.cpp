// Writing through a set: AddNew, Edit, Update and Delete, each row written
// at once, the tables of a join each in their turn.
#include "platform/db/RecordsetInternals.h"

#include "platform/db/SqlTokens.h"

#include <algorithm>

namespace dao {

using detail::isNull;

namespace {

// The Update and Delete of one row happen entirely or not at all.
class RowSavepoint {
public:
    RowSavepoint(Database& db, bool needed) : db_(db), needed_(needed)
    {
        if (needed_)
            db_.run(QStringLiteral("SAVEPOINT skv_row"));
    }
    ~RowSavepoint()
    {
        if (needed_ && !done_) {
            try {
                db_.run(QStringLiteral("ROLLBACK TO skv_row"));
                db_.run(QStringLiteral("RELEASE skv_row"));
            } catch (const DbError&) {
            }
        }
    }
    void commit()
    {
        if (needed_)
            db_.run(QStringLiteral("RELEASE skv_row"));
        done_ = true;
    }

private:
    Database& db_;
    bool needed_;
    bool done_ = false;
};

// A found row of a criterion said in SQL, read with its statement's columns.
PackedRow onlyRow(SqlStatement& statement, bool* found)
{
    *found = statement.step();
    return *found ? PackedRow::fromStatement(statement.handle()) : PackedRow();
}

}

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
    // A row found in SQL gets its place first when an edit could move it.
    if (at_ == At::Found && !plainTable_)
        settleFound();
    dropEdit();
    mode_ = EditMode::Edit;
    const Row& row = *currentRow();
    buffer_.resize(columns_.size());
    for (int i = 0; i < columns_.size(); ++i)
        buffer_[i] = valueAt(row, i);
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
    // One statement is atomic by itself; several are kept together.
    RowSavepoint savepoint(*db_, changedTables().size() > 1 || (mode_ == EditMode::Add && !plan_->joins.isEmpty()));
    if (mode_ == EditMode::Edit)
        storeEdit();
    else
        storeAppend();
    savepoint.commit();
    dropEdit();
    dropMatches();
}

bool Recordset::isLookupTable(const QString& table) const
{
    auto unique = [&](const QString& t, const QString& c) {
        const TableInfo* info = catalog_->find(t);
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

bool Recordset::givesOwnKey(const QString& table) const
{
    const TableInfo* info = catalog_->find(table);
    if (!info)
        return false;
    for (qsizetype i = 0; i < columns_.size(); ++i)
        if (changed_.value(i) && columns_[i].keyTable.isEmpty() && columns_[i].originTable == table
            && columns_[i].originColumn == info->keyColumn)
            return true;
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
    tables.sort();
    QStringList conditions;
    for (const QString& t : tables)
        conditions << QStringLiteral("%1 IS ?").arg(quoteName(HiddenKeyPrefix + t));
    SqlStatement statement(db_->statements(), QStringLiteral("SELECT * FROM (%1) WHERE %2")
                                                   .arg(plan_->sql, conditions.join(QLatin1String(" AND "))));
    for (qsizetype i = 0; i < tables.size(); ++i)
        statement.bind(int(i + 1), keys.value(tables[i]));
    bool found = false;
    *row = onlyRow(statement, &found);
    return found;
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
        if (changed_.value(i) && !tables.contains(columns_[i].originTable))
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
    Row& current = *currentRow();
    QHash<QString, QVariant> keys;
    for (auto it = keyColumn_.constBegin(); it != keyColumn_.constEnd(); ++it)
        keys.insert(it.key(), valueAt(current, it.value()));
    for (const QString& t : changedTables()) {
        const TableInfo* table = catalog_->find(t);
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
        SqlStatement update(db_->statements(), QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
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
    // The row keeps its bookmark when its keys stay; the index follows a changed key.
    const QByteArray before = keyOf(current);
    current.values = stored;
    if (keyOf(current) != before) {
        indexValid_ = false;
        tailIndexValid_ = false;
    }
    lastModified_ = current;
    ownEdits_ = true;
}

// A set of one table's own columns, appended to without a join and into a
// table that neither fills in defaults nor runs a trigger on append: the row
// stored is the row written, with the key the engine gave it, so it needs no
// reading back. The save of a night appends 433 rows this way.
bool Recordset::appendToOneTable()
{
    if (quickAppend_ == QuickAppend::Unknown) {
        quickAppend_ = QuickAppend::No;
        if (keyColumn_.size() != 1 || !plan_->joins.isEmpty())
            return false;
        const QString tableName = keyColumn_.constBegin().key();
        const TableInfo* table = catalog_->find(tableName);
        if (!table || table->insertTriggers)
            return false;
        for (const ColumnInfo& c : table->columns)
            if (c.hasDefault)
                return false;
        for (const Column& c : columns_)
            if (c.keyTable.isEmpty() && c.originTable != tableName)
                return false; // an expression or another table's column: read back
        quickAppend_ = QuickAppend::Yes;
    }
    if (quickAppend_ == QuickAppend::No)
        return false;
    QByteArray mask(columns_.size(), '0');
    bool any = false;
    for (qsizetype i = 0; i < columns_.size(); ++i)
        if (changed_[i]) {
            mask[i] = '1';
            any = true;
        }
    if (!any)
        return false;
    auto plan = appendStatements_.find(mask);
    if (plan == appendStatements_.end()) {
        const TableInfo* table = catalog_->find(keyColumn_.constBegin().key());
        AppendStatement statement;
        QStringList names, marks;
        for (const ColumnInfo& c : table->columns)
            for (qsizetype i = 0; i < columns_.size(); ++i)
                if (changed_[i] && columns_[i].originColumn == c.name && columns_[i].keyTable.isEmpty()) {
                    names << quoteName(c.name);
                    marks << QStringLiteral("?");
                    statement.columns << int(i);
                    break;
                }
        statement.sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(quoteName(table->name), names.join(QLatin1String(", ")), marks.join(QLatin1String(", ")));
        for (qsizetype i = 0; i < columns_.size(); ++i) {
            const bool keyField = columns_[i].keyTable.isEmpty() && columns_[i].originColumn == table->keyColumn;
            if (keyField && changed_[i])
                statement.givenKey = int(i);
            if (keyField || !columns_[i].keyTable.isEmpty())
                statement.keyColumns << int(i);
        }
        const ColumnInfo* keyInfo = table->column(table->keyColumn);
        statement.engineKey = table->keyColumn == QLatin1String("rowid") || (keyInfo && keyInfo->rowidAlias);
        plan = appendStatements_.insert(mask, statement);
    }
    // The statement stays prepared with the set: a night appends hundreds of rows.
    if (!plan->prepared)
        plan->prepared = std::make_shared<SqlStatement>(db_->statements(), plan->sql);
    SqlStatement& insert = *plan->prepared;
    insert.reset();
    for (qsizetype i = 0; i < plan->columns.size(); ++i)
        insert.bind(int(i + 1), buffer_[plan->columns[i]]);
    insert.step();
    insert.reset();
    QVariant key = plan->givenKey >= 0 ? buffer_[plan->givenKey] : QVariant();
    if (isNull(key) && plan->engineKey)
        key = QVariant(qlonglong(sqlite3_last_insert_rowid(db_->handle())));
    for (int i : std::as_const(plan->keyColumns))
        buffer_[i] = key;
    const Row row{PackedRow::fromValues(buffer_), ++serial_};
    takeInAppended(row);
    return true;
}

// A row this set added becomes its current row: at the end of the rows read
// when the set is read, else after the rows the set's statement gives.
void Recordset::takeInAppended(const Row& row)
{
    currentDeleted_ = false;
    if (complete_) {
        rows_.push_back(row);
        if (indexValid_)
            indexByKey_.insert(keyOf(row), int(rows_.size() - 1));
        moveTo(At::Read, int(rows_.size()) - 1);
    } else {
        appended_.push_back(row);
        moveTo(At::Appended, int(appended_.size()) - 1);
    }
    lastModified_ = row;
    ownAppends_ = true;
}

void Recordset::storeAppend()
{
    if (appendToOneTable())
        return;
    QStringList tables = changedTables();
    if (tables.isEmpty()) {
        if (!plan_->isTable || keyColumn_.isEmpty())
            throw DbError(QStringLiteral("No field was given for the new record."));
        tables << keyColumn_.keys().first();
    }
    // A table the set only looks up (the season and the player beside a
    // handicap row) gets a row of its own only when the set gives that row's
    // key itself; otherwise its fields on the new row are looked up, not
    // written, so that passing over them adds no blank season or player.
    tables.removeIf([this](const QString& t) { return isLookupTable(t) && !givesOwnKey(t); });
    if (tables.isEmpty())
        throw DbError(QStringLiteral("No field of the row's own table was given for the new record."));
    // The "one" side of a join first, so that the other side can refer to it.
    std::stable_partition(tables.begin(), tables.end(), [this](const QString& t) { return isLookupTable(t); });

    QHash<QString, QHash<QString, QVariant>> known; // table -> column -> value
    for (qsizetype i = 0; i < columns_.size(); ++i)
        if (changed_[i])
            known[columns_[i].originTable].insert(columns_[i].originColumn, buffer_[i]);
    QHash<QString, QVariant> keys;
    for (const QString& t : tables) {
        const TableInfo* table = catalog_->find(t);
        QHash<QString, QVariant>& own = known[t];
        for (const JoinEquality& j : plan_->joins) {
            if (j.leftTable == t && j.rightTable != t && !own.contains(j.leftColumn)
                && known.value(j.rightTable).contains(j.rightColumn))
                own.insert(j.leftColumn, known.value(j.rightTable).value(j.rightColumn));
            if (j.rightTable == t && j.leftTable != t && !own.contains(j.rightColumn)
                && known.value(j.leftTable).contains(j.leftColumn))
                own.insert(j.rightColumn, known.value(j.leftTable).value(j.leftColumn));
        }
        // Columns in the table's order, so that one kind of append is one statement text.
        QStringList names, marks;
        QVector<QVariant> values;
        for (const ColumnInfo& c : table->columns) {
            const auto it = own.constFind(c.name);
            if (it == own.constEnd())
                continue;
            names << quoteName(c.name);
            marks << QStringLiteral("?");
            values << it.value();
        }
        const QString sql = names.isEmpty()
                                ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoteName(t))
                                : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                      .arg(quoteName(t), names.join(QLatin1String(", ")),
                                           marks.join(QLatin1String(", ")));
        SqlStatement insert(db_->statements(), sql);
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
    const Row row{stored, ++serial_};
    takeInAppended(row);
}

void Recordset::Delete()
{
    requireUpdatable();
    requireCurrent();
    dropEdit();
    // A deleted row keeps its place until the next move: it needs one.
    if (at_ == At::Found)
        settleFound();
    const Row& row = *currentRow();
    QStringList tables;
    for (const QString& t : ownTables())
        if (!isNull(valueAt(row, keyColumn_.value(t))))
            tables << t;
    if (tables.isEmpty())
        throw DbError(QStringLiteral("The record has no row that could be deleted."));
    QVector<QVariant> keys;
    for (const QString& t : tables)
        keys << valueAt(row, keyColumn_.value(t));
    // Deleting a row leaves the other rows of the statement where they were:
    // rows read from the end can still be read on from there.
    const bool tailInStep = tailStart_ >= 0 && LayerWriteCount() == tailAtWrite_;
    RowSavepoint savepoint(*db_, tables.size() > 1);
    for (qsizetype i = 0; i < tables.size(); ++i) {
        const TableInfo* table = catalog_->find(tables[i]);
        SqlStatement remove(db_->statements(), QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
                                                    .arg(quoteName(tables[i]), quoteName(table->keyColumn)));
        remove.bind(1, keys[i]);
        remove.step();
    }
    savepoint.commit();
    if (at_ == At::Appended) {
        appended_.removeAt(index_);
    } else if (at_ == At::Tail) {
        tail_.removeAt(index_);
        tailIndexValid_ = false;
    } else {
        rows_.removeAt(index_);
        indexValid_ = false;
        if (tailStart_ >= 0)
            --tailStart_;
    }
    if (tailInStep)
        tailAtWrite_ = LayerWriteCount();
    currentDeleted_ = true;
    dropMatches();
}

}
