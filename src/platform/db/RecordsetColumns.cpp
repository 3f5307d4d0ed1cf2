// The set's columns: what its statement gives, which column is its key,
// and the statement it reads, narrowed by its filters and sort where SQL can.
#include "platform/db/RecordsetInternals.h"

#include "platform/db/Criteria.h"
#include "platform/db/NameFolding.h"
#include "platform/db/SqlTokens.h"

#include <QRegularExpression>
#include <QSet>

namespace dao {

void Recordset::describe(const QVector<StatementColumn>& statement)
{
    const int count = int(statement.size());
    columns_.clear();
    visible_.clear();
    keyColumn_.clear();
    fieldByName_.clear();
    for (RecentName& recent : recentNames_)
        recent = RecentName();
    static const QRegularExpression renamed(QStringLiteral("^(.*):\\d+$"));
    for (int i = 0; i < count; ++i) {
        Column c;
        c.name = statement[i].name;
        c.sqlName = c.name;
        c.originTable = statement[i].originTable;
        c.originColumn = statement[i].originColumn;
        c.kind = statement[i].kind;
        // A saved query's aggregate columns have the kind the catalog found for them.
        if (c.kind == ColumnKind::Any && plan_->isView)
            if (const TableInfo* view = catalog_->find(plan_->table))
                if (const ColumnInfo* info = view->column(c.name))
                    c.kind = info->kind;
        c.folded = statement[i].folded;
        if (c.name.startsWith(HiddenKeyPrefix)) {
            c.keyTable = c.name.mid(HiddenKeyPrefix.size());
            const auto m = c.keyTable.contains(QLatin1Char(':')) ? renamed.match(c.keyTable) : QRegularExpressionMatch();
            if (m.hasMatch() && catalog_->find(m.captured(1)))
                c.keyTable = m.captured(1);
            if (const TableInfo* table = catalog_->find(c.keyTable)) {
                c.keyTable = table->name;
                if (!keyColumn_.contains(c.keyTable))
                    keyColumn_.insert(c.keyTable, i);
            }
        } else {
            // SQLite numbers repeated names ("試合ID:1"); the original engine did not.
            const auto m = c.name.contains(QLatin1Char(':')) ? renamed.match(c.name) : QRegularExpressionMatch();
            if (m.hasMatch() && !c.originColumn.isEmpty() && sameName(m.captured(1), c.originColumn)) {
                c.name = m.captured(1);
                c.folded = foldName(c.name);
            }
            visible_.push_back(i);
        }
        columns_.push_back(c);
    }
    // Columns of one name from different tables are named "table.column".
    QVector<int> repeated;
    for (int i : visible_) {
        int same = 0;
        for (int j : visible_)
            if (columns_[i].folded == columns_[j].folded)
                ++same;
        if (same > 1 && !columns_[i].originTable.isEmpty())
            repeated << i;
    }
    for (int i : repeated) {
        columns_[i].name = columns_[i].originTable + QLatin1Char('.') + columns_[i].name;
        columns_[i].folded = foldName(columns_[i].name);
    }
    for (Column& c : columns_) {
        // The base column a field writes into, when the set holds its table's key.
        if (!c.originTable.isEmpty() && keyColumn_.contains(c.originTable))
            if (const TableInfo* table = catalog_->find(c.originTable))
                c.info = table->column(c.originColumn);
    }
    QStringList tables = keyColumn_.keys();
    tables.sort();
    bookmarkKeys_.clear();
    for (const QString& t : tables)
        bookmarkKeys_ << keyColumn_.value(t);
}

// The filters and the sort of a set opened from another: said in SQL when
// the statement allows it and every one of them has an SQL form, else
// applied to the rows as they are read.
void Recordset::prepareReading()
{
    sql_ = plan_->sql;
    parameters_.clear();
    conditions_.clear();
    conditionParameters_.clear();
    leadingOrder_.clear();
    memoryFilters_ = memorySort_ = false;
    memoryCriteria_.clear();
    const bool hasSort = !appliedSort_.trimmed().isEmpty();
    plainTable_ = plan_->isTable && filters_.isEmpty() && !hasSort;
    const FieldResolver resolver = [this](const QString& name) { return resolveField(name); };
    const auto sqlOf = [this](int column) { return fieldSql(column); };
    // Every text is checked now, so that a wrong field fails the opening.
    std::vector<Criteria> criteria;
    for (const QString& filter : std::as_const(filters_))
        criteria.emplace_back(filter, resolver);
    std::optional<SortOrder> order;
    if (hasSort)
        order.emplace(appliedSort_, resolver);
    if (filters_.isEmpty() && !hasSort)
        return;
    const bool narrow = narrowable();
    const bool wrap = !narrow && wrappable();
    bool filtersInSql = narrow || wrap;
    QStringList conditions;
    QVector<QVariant> parameters;
    for (const Criteria& c : criteria) {
        if (!filtersInSql)
            break;
        const std::optional<SqlCondition> condition = c.toSql(sqlOf);
        if (!condition) {
            filtersInSql = false;
            break;
        }
        conditions << condition->sql;
        parameters += condition->parameters;
    }
    // A saved query in an order of its own is re-sorted in SQL with its own
    // order after the sort's terms, so rows equal in the sort keep its order.
    const TableInfo* view = wrap ? catalog_->find(plan_->table) : nullptr;
    const bool viewSortable = view && !view->orderColumns.isEmpty();
    QString leading;
    if (order && (narrow || viewSortable) && filtersInSql)
        if (const std::optional<QString> terms = order->toSql(sqlOf))
            leading = *terms;
    if (!filtersInSql) {
        memoryFilters_ = !filters_.isEmpty();
        memorySort_ = hasSort;
        return;
    }
    // The filters said in SQL, and the sort when it could be; a sort that
    // could not orders the narrowed rows in memory.
    QString sql;
    if (narrow) {
        sql = narrowedStatement(conditions, leading);
    } else if (!leading.isEmpty()) {
        sql = QStringLiteral("SELECT * FROM (%1)").arg(view->unorderedSelect);
        if (!conditions.isEmpty())
            sql += QStringLiteral(" WHERE ") + conditions.join(QLatin1String(" AND "));
        sql += QStringLiteral(" ORDER BY %1, %2").arg(leading, view->orderColumns);
    } else {
        sql = conditions.isEmpty() ? plan_->sql
                                   : QStringLiteral("SELECT * FROM (%1) WHERE %2")
                                         .arg(plan_->sql, conditions.join(QLatin1String(" AND ")));
    }
    try {
        catalog_->columnsOf(db_->handle(), sql);
    } catch (const DbError&) {
        // A statement the narrowed form does not suit (a name it cannot
        // reach from outside): narrowed in memory instead.
        memoryFilters_ = !filters_.isEmpty();
        memorySort_ = hasSort;
        return;
    }
    sql_ = sql;
    parameters_ = parameters;
    conditions_ = conditions;
    conditionParameters_ = parameters;
    leadingOrder_ = leading;
    memorySort_ = hasSort && leading.isEmpty();
}

// A saved query is narrowed as a sub-select when every column is named as
// SQLite names it and no two alike; its order is its own.
bool Recordset::wrappable() const
{
    if (!plan_->isView)
        return false;
    QSet<QString> names;
    for (const Column& c : columns_) {
        if (c.name != c.sqlName || names.contains(c.folded))
            return false;
        names.insert(c.folded);
    }
    return true;
}

bool Recordset::narrowable() const
{
    if (keyColumn_.isEmpty())
        return false;
    return plan_->isTable || plan_->narrowing.possible;
}

std::optional<FieldSql> Recordset::fieldSql(int column) const
{
    if (column < 0 || column >= columns_.size())
        return std::nullopt;
    const Column& c = columns_[column];
    if (plan_->isView)
        return wrappable() && c.keyTable.isEmpty() ? std::optional<FieldSql>(FieldSql{quoteName(c.sqlName), c.kind})
                                                    : std::nullopt;
    if (c.originTable.isEmpty() || c.originColumn.isEmpty() || !c.keyTable.isEmpty())
        return std::nullopt;
    if (plan_->isTable)
        return FieldSql{quoteName(c.originColumn), c.kind};
    return FieldSql{quoteName(c.originTable) + QLatin1Char('.') + quoteName(c.originColumn), c.kind};
}

QString Recordset::narrowedStatement(const QStringList& conditions, const QString& leadingOrder) const
{
    if (plan_->isTable) {
        const TableInfo* table = catalog_->find(plan_->table);
        QString sql = QStringLiteral("SELECT *, %1 AS %2 FROM %3")
                          .arg(quoteName(table->keyColumn), quoteName(HiddenKeyPrefix + table->name),
                               quoteName(table->name));
        if (!conditions.isEmpty())
            sql += QStringLiteral(" WHERE ") + conditions.join(QLatin1String(" AND "));
        sql += QStringLiteral(" ORDER BY ");
        if (!leadingOrder.isEmpty())
            sql += leadingOrder + QStringLiteral(", ");
        return sql + QStringLiteral("rowid");
    }
    return plan_->narrowing.statement(conditions.join(QLatin1String(" AND ")), leadingOrder);
}

}
