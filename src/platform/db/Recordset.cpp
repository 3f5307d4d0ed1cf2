#include "platform/db/Recordset.h"

#include "platform/db/Criteria.h"
#include "platform/db/Database.h"
#include "platform/db/FieldValue.h"
#include "platform/db/NameFolding.h"
#include "platform/db/SqlDialect.h"
#include "platform/db/SqlExtensions.h"
#include "platform/db/SqlStatement.h"
#include "platform/db/SqlTokens.h"

#include <QRegularExpression>
#include <QSet>
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <limits>
#include <thread>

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

// Rows a position is from the rows read before the set reads towards it from
// its end instead; rows read before the one asked for when reading from the end.
constexpr int FarRows = 500;
constexpr int TailScreen = 100;

// Sort terms in the reverse order: each ASC term becomes DESC and the other
// way round (NULLs, first in an ascending order, then come last).
QString reversedOrder(const QString& order)
{
    QStringList terms;
    int depth = 0;
    QChar quote;
    qsizetype from = 0;
    for (qsizetype i = 0; i <= order.size(); ++i) {
        const QChar c = i < order.size() ? order[i] : QLatin1Char(',');
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('\'') || c == QLatin1Char('`'))
            quote = c;
        else if (c == QLatin1Char('['))
            quote = QLatin1Char(']');
        else if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')'))
            --depth;
        else if (c == QLatin1Char(',') && depth == 0) {
            terms << order.mid(from, i - from).trimmed();
            from = i + 1;
        }
    }
    static const QRegularExpression direction(QStringLiteral("\\s+(ASC|DESC)$"),
                                              QRegularExpression::CaseInsensitiveOption);
    for (QString& term : terms) {
        const QRegularExpressionMatch m = direction.match(term);
        const bool descending = m.hasMatch() && m.captured(1).compare(QLatin1String("DESC"), Qt::CaseInsensitive) == 0;
        if (m.hasMatch())
            term.chop(m.capturedLength(0));
        term += descending ? QStringLiteral(" ASC") : QStringLiteral(" DESC");
    }
    return terms.join(QLatin1String(", "));
}

// Where each top-level word of an SQLite text starts (outside brackets,
// quotes and literals), with the word in capitals.
QVector<std::pair<qsizetype, QString>> topLevelWords(const QString& sql)
{
    QVector<std::pair<qsizetype, QString>> words;
    int depth = 0;
    QChar quote;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('\'') || c == QLatin1Char('`'))
            quote = c;
        else if (c == QLatin1Char('['))
            quote = QLatin1Char(']');
        else if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')'))
            --depth;
        else if (depth == 0 && c.isLetter() && (i == 0 || !(sql[i - 1].isLetterOrNumber() || sql[i - 1] == QLatin1Char('_')))) {
            qsizetype end = i;
            while (end < sql.size() && (sql[end].isLetterOrNumber() || sql[end] == QLatin1Char('_')))
                ++end;
            words.push_back({i, sql.mid(i, end - i).toUpper()});
            i = end - 1;
        }
    }
    return words;
}

// The rows of a select of base rows, counted: its select list made one
// constant, so that the engine leaves out the tables it only looks up (a
// left join on a key gives one row either way) and reads no column. Empty
// when the select is of another kind (DISTINCT, grouped).
QString countOfBaseRows(const QString& select)
{
    const auto words = topLevelWords(select);
    if (words.size() < 2 || words[0].second != QLatin1String("SELECT") || words[1].second == QLatin1String("DISTINCT"))
        return QString();
    qsizetype from = -1;
    for (const auto& [at, word] : words) {
        if (word == QLatin1String("FROM") && from < 0)
            from = at;
        if (word == QLatin1String("GROUP") || word == QLatin1String("HAVING") || word == QLatin1String("LIMIT")
            || word == QLatin1String("UNION") || word == QLatin1String("WINDOW"))
            return QString();
    }
    if (from < 0)
        return QString();
    // The sub-select keeps its LIMIT so that it is not merged into the count.
    return QStringLiteral("SELECT count(*) FROM (SELECT 1 %1 LIMIT -1)").arg(select.mid(from));
}

// A found row of a criterion said in SQL, read with its statement's columns.
PackedRow onlyRow(SqlStatement& statement, bool* found)
{
    *found = statement.step();
    return *found ? PackedRow::fromStatement(statement.handle()) : PackedRow();
}

}

// The set's statement while it is read part by part.
class Recordset::Reader {
public:
    Reader(Database& db, const QString& sql, const QVector<QVariant>& parameters) : statement(db.statements(), sql)
    {
        for (qsizetype i = 0; i < parameters.size(); ++i)
            statement.bind(int(i + 1), parameters[i]);
    }
    SqlStatement statement;
};

// Registered while the set must hear of writes: it holds its statement, or
// it must read its remaining rows before they change.
class Recordset::WriteWatch : public HeldCursor {
public:
    explicit WriteWatch(Recordset* owner) : owner_(owner) {}
    void releaseCursor() override { owner_->releaseReader(); }

private:
    Recordset* owner_;
};

// The count of a set's rows worked out on a connection of its own on another
// thread. Any write through the layer first stops it (the engine breaks off
// the statement) and waits for the thread: a count never holds the file while
// the program writes, and a count the write could change is not taken.
class Recordset::Counting : public HeldCursor {
public:
    Counting(const QString& path, const QString& sql, const QVector<QVariant>& parameters)
    {
        const QByteArray file = path.toUtf8();
        if (sqlite3_open_v2(file.constData(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
            sqlite3_close_v2(db_);
            db_ = nullptr;
            return;
        }
        try {
            registerSqlExtensions(db_);
        } catch (const DbError&) {
            sqlite3_close_v2(db_);
            db_ = nullptr;
            return;
        }
        thread_ = std::thread([this, sql, parameters] { run(sql, parameters); });
    }
    ~Counting() override { stop(); }
    void releaseCursor() override { stop(); }
    // The count, waited for; -1 when it could not be had.
    int result()
    {
        if (thread_.joinable())
            thread_.join();
        return result_;
    }

private:
    void run(const QString& sql, const QVector<QVariant>& parameters)
    {
        // Broken off when a write is coming, also before the engine runs the statement.
        sqlite3_progress_handler(
            db_, 1000, [](void* stopping) { return static_cast<std::atomic<bool>*>(stopping)->load() ? 1 : 0; },
            &stopping_);
        sqlite3_stmt* stmt = nullptr;
        const QByteArray text = sql.toUtf8();
        if (!stopping_ && sqlite3_prepare_v2(db_, text.constData(), int(text.size()), &stmt, nullptr) == SQLITE_OK) {
            bool bound = true;
            for (int i = 0; i < parameters.size() && bound; ++i)
                bound = bindValue(stmt, i + 1, parameters[i]);
            if (bound && sqlite3_step(stmt) == SQLITE_ROW)
                result_ = sqlite3_column_int(stmt, 0);
        }
        sqlite3_finalize(stmt);
    }
    static bool bindValue(sqlite3_stmt* stmt, int index, const QVariant& v)
    {
        switch (storageClassOf(v)) {
        case StorageClass::Null: return sqlite3_bind_null(stmt, index) == SQLITE_OK;
        case StorageClass::Integer: return sqlite3_bind_int64(stmt, index, v.toLongLong()) == SQLITE_OK;
        case StorageClass::Real: return sqlite3_bind_double(stmt, index, v.toDouble()) == SQLITE_OK;
        case StorageClass::Text: {
            const QByteArray utf8 = v.toString().toUtf8();
            return sqlite3_bind_text(stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT) == SQLITE_OK;
        }
        default: return false; // dates and the rest: the set counts itself
        }
    }
    void stop()
    {
        if (thread_.joinable()) {
            stopping_ = true;
            if (db_)
                sqlite3_interrupt(db_);
            thread_.join();
            result_ = -1;
        }
        if (db_) {
            sqlite3_close_v2(db_);
            db_ = nullptr;
        }
    }

    sqlite3* db_ = nullptr;
    std::thread thread_;
    std::atomic<bool> stopping_{false};
    int result_ = -1;
};

Recordset::Recordset(std::shared_ptr<Database> db, std::shared_ptr<const SourcePlan> plan, RecordsetType type,
                     QStringList filters, QString sort)
    : db_(std::move(db)), catalog_(db_->sharedCatalog()), plan_(std::move(plan)), type_(type),
      filters_(std::move(filters)), appliedSort_(std::move(sort))
{
    describe(catalog_->columnsOf(db_->handle(), plan_->sql));
    prepareReading();
    openedAtWrite_ = LayerWriteCount();
    watch(needsWatch());
}

Recordset::~Recordset() = default;

bool Recordset::Updatable() const
{
    return type_ != RecordsetType::Snapshot && !keyColumn_.isEmpty();
}

// ---- columns ------------------------------------------------------------------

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

// ---- reading ------------------------------------------------------------------

// A row with base rows is marked by their keys, so its bookmark outlives a
// Requery; other rows by their number in the set.
QString Recordset::bookmarkOf(const Row& row) const
{
    if (bookmarkKeys_.isEmpty())
        return QLatin1Char('s') + QString::number(row.serial);
    QString mark;
    mark.reserve(1 + 8 * bookmarkKeys_.size());
    mark += QLatin1Char('k');
    for (int i = 0; i < bookmarkKeys_.size(); ++i) {
        const QVariant v = row.values.value(bookmarkKeys_[i]);
        if (i > 0)
            mark += QLatin1Char('|');
        if (isNull(v))
            mark += QLatin1Char('~');
        else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong)
            mark += QString::number(v.toLongLong());
        else
            mark += v.toString();
    }
    return mark;
}

// Whether two rows stand for the same base rows (their keys as stored are the same).
bool Recordset::sameKeys(const Row& a, const Row& b) const
{
    if (bookmarkKeys_.isEmpty())
        return false;
    for (int column : bookmarkKeys_)
        if (a.values.raw(column) != b.values.raw(column))
            return false;
    return true;
}

// The keys as stored, one after the other (each stored value says its own length).
QByteArray Recordset::keyOf(const Row& row) const
{
    if (bookmarkKeys_.size() == 1)
        return row.values.raw(bookmarkKeys_.first()).toByteArray();
    QByteArray key;
    for (int column : bookmarkKeys_)
        key += row.values.raw(column);
    return key;
}

int Recordset::indexOfBookmark(const QString& bookmark) const
{
    // A bookmark of whole-number keys names its row's stored keys at once.
    if (bookmark.startsWith(QLatin1Char('k'))) {
        const QStringList parts = bookmark.mid(1).split(QLatin1Char('|'));
        if (parts.size() == bookmarkKeys_.size()) {
            QVector<QVariant> values;
            bool numbers = true;
            for (const QString& part : parts) {
                bool ok = false;
                const qlonglong n = part.toLongLong(&ok);
                if (part == QLatin1String("~"))
                    values << QVariant();
                else if (ok && QString::number(n) == part)
                    values << QVariant(n);
                else
                    numbers = false;
            }
            if (numbers) {
                const PackedRow packed = PackedRow::fromValues(values);
                QByteArray key;
                for (int i = 0; i < packed.size(); ++i)
                    key += packed.raw(i);
                const int i = indexOfKey(key);
                if (i >= 0 && bookmarkOf(rows_[i]) == bookmark)
                    return i;
            }
        }
    }
    for (qsizetype i = 0; i < rows_.size(); ++i)
        if (bookmarkOf(rows_[i]) == bookmark)
            return int(i);
    return -1;
}

int Recordset::indexOfKey(const QByteArray& key) const
{
    if (!indexValid_) {
        indexByKey_.clear();
        indexByKey_.reserve(rows_.size());
        for (qsizetype i = 0; i < rows_.size(); ++i)
            indexByKey_.insert(keyOf(rows_[i]), int(i));
        indexValid_ = true;
    }
    return indexByKey_.value(key, -1);
}

QVariant Recordset::valueAt(const Row& row, int column) const
{
    const ColumnKind kind = columns_[column].kind;
    // Only a date column's text is read into something else.
    return kind == ColumnKind::Date ? readValue(kind, row.values.value(column)) : row.values.value(column);
}

bool Recordset::needsWatch() const
{
    if (matchReader_)
        return true;
    if (complete_)
        return false;
    return reader_ || type_ == RecordsetType::Snapshot || keyColumn_.isEmpty();
}

void Recordset::watch(bool on)
{
    if (on && !watch_)
        watch_ = std::make_unique<WriteWatch>(this);
    else if (!on)
        watch_.reset();
}

// Something is about to be written. A snapshot, and a set of rows that are
// not base rows, reads its remaining rows first: it must not see the change.
// Any other set lets go of its statement and, when it reads on, skips the
// rows it has read already.
void Recordset::releaseReader()
{
    // The finds read their rows again after a write.
    if (matchReader_)
        dropMatches();
    if (complete_) {
        watch(false);
        return;
    }
    if (type_ == RecordsetType::Snapshot || keyColumn_.isEmpty()) {
        readAll();
    } else if (reader_) {
        reader_.reset();
        reread_ = true;
    }
    watch(needsWatch());
}

bool Recordset::readNext() const
{
    if (complete_)
        return false;
    auto* self = const_cast<Recordset*>(this);
    // The rows between have all been read: the rows read from the end follow.
    if (tailStart_ >= 0 && rows_.size() >= tailStart_) {
        finishReading();
        return false;
    }
    if (memorySort_) {
        // A sort in memory needs every row first.
        while (!complete_) {
            if (!reader_) {
                reader_ = std::make_unique<Reader>(*db_, sql_, parameters_);
                self->watch(true);
            }
            if (!self->readOne())
                break;
        }
        if (!rows_.isEmpty()) {
            // Each row's sort values read once, then the rows put in order (rows equal in it stay as they came).
            const FieldResolver resolver = [this](const QString& name) { return resolveField(name); };
            const SortOrder order(appliedSort_, resolver);
            const QVector<int> fields = order.fields();
            QVector<QVector<QVariant>> keys(rows_.size());
            QVector<int> positions(rows_.size());
            for (qsizetype i = 0; i < rows_.size(); ++i) {
                positions[i] = int(i);
                for (int f : fields)
                    keys[i] << valueAt(rows_[i], f);
            }
            std::stable_sort(positions.begin(), positions.end(),
                             [&](int a, int b) { return order.compareKeys(keys[a], keys[b]) < 0; });
            QVector<Row> sorted;
            sorted.reserve(rows_.size());
            for (int p : positions)
                sorted.push_back(rows_[p]);
            rows_ = std::move(sorted);
            indexValid_ = false;
        }
        finishReading();
        return false;
    }
    if (!reader_) {
        reader_ = std::make_unique<Reader>(*db_, sql_, parameters_);
        self->watch(true);
    }
    if (self->readOne())
        return true;
    finishReading();
    return false;
}

// Reads the statement on to the next row that belongs to the set.
bool Recordset::readOne()
{
    SqlStatement& statement = reader_->statement;
    while (statement.step()) {
        Row row{PackedRow::fromStatement(statement.handle()), 0};
        if (memoryFilters_ && !filtersMatch(row))
            continue;
        if (reread_ || found_ || !appended_.isEmpty() || tailStart_ >= 0) {
            const QByteArray key = keyOf(row);
            if (reread_ && indexOfKey(key) >= 0)
                continue;
            // A row read from the end already (an edit may have moved it).
            if (tailStart_ >= 0 && tailIndexOf(key) >= 0)
                continue;
            if (!key.isEmpty() && std::any_of(appended_.begin(), appended_.end(),
                                              [&](const Row& a) { return keyOf(a) == key; }))
                continue;
            if (found_ && keyOf(*found_) == key) {
                // The found row now has its place; it keeps what it holds (an edit of it included).
                row = *found_;
                found_.reset();
                rows_.push_back(row);
                if (indexValid_)
                    indexByKey_.insert(key, int(rows_.size() - 1));
                if (at_ == At::Found) {
                    at_ = At::Read;
                    index_ = int(rows_.size() - 1);
                }
                return true;
            }
        }
        row.serial = ++serial_;
        rows_.push_back(row);
        if (indexValid_ && !bookmarkKeys_.isEmpty())
            indexByKey_.insert(keyOf(row), int(rows_.size() - 1));
        return true;
    }
    return false;
}

bool Recordset::filtersMatch(const Row& row) const
{
    if (memoryCriteria_.isEmpty()) {
        const FieldResolver resolver = [this](const QString& name) { return resolveField(name); };
        for (const QString& filter : filters_)
            memoryCriteria_.push_back(std::make_shared<Criteria>(filter, resolver));
    }
    for (const auto& criteria : memoryCriteria_)
        if (!criteria->matches([&](int c) { return valueAt(row, c); }))
            return false;
    return true;
}

void Recordset::finishReading() const
{
    auto* self = const_cast<Recordset*>(this);
    reader_.reset();
    mergeTail();
    complete_ = true;
    reread_ = false;
    if (found_) {
        // A found row that the statement no longer gives keeps its place at the end.
        rows_.push_back(*found_);
        found_.reset();
        indexValid_ = false;
        if (at_ == At::Found) {
            at_ = At::Read;
            index_ = int(rows_.size() - 1);
        }
    }
    placeAppended();
    self->watch(false);
}

void Recordset::placeAppended() const
{
    if (appended_.isEmpty())
        return;
    const int base = int(rows_.size());
    rows_ += appended_;
    appended_.clear();
    indexValid_ = false;
    if (at_ == At::Appended) {
        at_ = At::Read;
        index_ += base;
    }
}

bool Recordset::locate(int position, At* at, int* index) const
{
    const auto give = [&](At where, int i) {
        if (at)
            *at = where;
        if (index)
            *index = i;
        return true;
    };
    if (position < 0)
        return false;
    if (position < rows_.size())
        return give(At::Read, position);
    if (reachFromEnd(position) && tailStart_ >= 0 && position >= tailStart_) {
        int k = position - tailStart_;
        if (k < tail_.size())
            return give(At::Tail, k);
        k -= int(tail_.size());
        if (k < appended_.size())
            return give(At::Appended, k);
        return false;
    }
    while (position >= rows_.size())
        if (!readNext())
            break;
    if (position < rows_.size())
        return give(At::Read, position);
    return false;
}

bool Recordset::known(int index) const
{
    // Far beyond the rows read, while the count is the statement's: counted, not read.
    if (index >= rows_.size() && !complete_ && tailStart_ < 0 && index - int(rows_.size()) >= FarRows && tailPossible())
        return index < countedRows();
    return locate(index, nullptr, nullptr);
}

bool Recordset::goTo(int position) const
{
    At at = At::Start;
    int index = 0;
    if (!locate(position, &at, &index))
        return false;
    moveTo(at, index);
    return true;
}

const Recordset::Row* Recordset::rowAt(int position) const
{
    At at = At::Start;
    int index = 0;
    if (!locate(position, &at, &index))
        return nullptr;
    switch (at) {
    case At::Read: return &rows_[index];
    case At::Tail: return &tail_[index];
    case At::Appended: return &appended_[index];
    default: return nullptr;
    }
}

// ---- the last rows, read from the end -------------------------------------------

// The set's statement as what it selects (with its conditions) and its sort
// terms, when its order is said in SQL and ends with every table's key, so
// that the reverse order gives the same rows backwards: a table (by rowid) or
// a statement of base rows in an order of its own.
bool Recordset::orderedParts(QString* head, QString* order) const
{
    if (memoryFilters_ || memorySort_ || keyColumn_.isEmpty())
        return false;
    const QString condition = conditions_.join(QLatin1String(" AND "));
    const QString leading = leadingOrder_.isEmpty() ? QString() : leadingOrder_ + QStringLiteral(", ");
    QString sql, terms;
    if (plan_->isTable) {
        const TableInfo* table = catalog_->find(plan_->table);
        if (!table)
            return false;
        sql = QStringLiteral("SELECT *, %1 AS %2 FROM %3")
                  .arg(quoteName(table->keyColumn), quoteName(HiddenKeyPrefix + table->name), quoteName(table->name));
        if (!condition.isEmpty())
            sql += QStringLiteral(" WHERE ") + condition;
        terms = leading + QStringLiteral("rowid");
    } else if (plan_->narrowing.possible) {
        const NarrowingParts& n = plan_->narrowing;
        sql = n.selectFrom;
        if (!n.where.isEmpty() && !condition.isEmpty())
            sql += QStringLiteral(" WHERE (%1) AND (%2)").arg(n.where, condition);
        else if (!n.where.isEmpty() || !condition.isEmpty())
            sql += QStringLiteral(" WHERE ") + (n.where.isEmpty() ? condition : n.where);
        terms = leading + n.order + QStringLiteral(", ") + n.keyOrder;
    } else {
        return false;
    }
    if (head)
        *head = sql;
    if (order)
        *order = terms;
    return true;
}

// The set's rows as its statement gives them, counted without its order.
QString Recordset::countStatement() const
{
    QString head;
    if (orderedParts(&head, nullptr)) {
        if (!plan_->isTable)
            if (const QString count = countOfBaseRows(head); !count.isEmpty())
                return count;
        return QStringLiteral("SELECT count(*) FROM (%1)").arg(head);
    }
    if (plan_->isView && !memoryFilters_)
        if (const TableInfo* view = catalog_->find(plan_->table); view && !view->unorderedSelect.isEmpty()) {
            QString sql = QStringLiteral("SELECT count(*) FROM (%1)").arg(view->unorderedSelect);
            if (!conditions_.isEmpty())
                sql += QStringLiteral(" WHERE ") + conditions_.join(QLatin1String(" AND "));
            return sql;
        }
    return QStringLiteral("SELECT count(*) FROM (%1)").arg(sql_);
}

void Recordset::CountAhead()
{
    if (counting_ || counted_ >= 0 || complete_ || memoryFilters_ || !appended_.isEmpty() || reread_
        || LayerWriteCount() != openedAtWrite_ || !sqlite3_get_autocommit(db_->handle()))
        return;
    const char* file = sqlite3_db_filename(db_->handle(), "main");
    if (!file || !*file)
        return;
    for (const QVariant& p : std::as_const(parameters_))
        if (storageClassOf(p) == StorageClass::Date || storageClassOf(p) == StorageClass::Blob)
            return;
    counting_ = std::make_unique<Counting>(QString::fromUtf8(file), countStatement(), parameters_);
    countingAtWrite_ = LayerWriteCount();
}

int Recordset::countedRows() const
{
    // The count ahead, when no write came between.
    if (counting_ && counted_ < 0) {
        const int ahead = LayerWriteCount() == countingAtWrite_ ? counting_->result() : -1;
        counting_.reset();
        if (ahead >= 0)
            counted_ = ahead;
    }
    if (counted_ < 0) {
        const auto count = [this](const QString& sql) {
            SqlStatement statement(db_->statements(), sql);
            for (qsizetype i = 0; i < parameters_.size(); ++i)
                statement.bind(int(i + 1), parameters_[i]);
            statement.step();
            return statement.value(0).toInt();
        };
        const QString plain = QStringLiteral("SELECT count(*) FROM (%1)").arg(sql_);
        const QString quick = countStatement();
        try {
            counted_ = count(quick);
        } catch (const DbError&) {
            // A statement whose conditions name its own columns: counted as it is.
            if (quick == plain)
                throw;
            counted_ = count(plain);
        }
    }
    return counted_;
}

// Rows can be read from the end while the set's rows are its statement's
// rows: nothing written since it opened, nothing narrowed or sorted in memory.
bool Recordset::tailPossible() const
{
    return !complete_ && tailStart_ < 0 && !tailRefused_ && appended_.isEmpty() && !reread_
           && LayerWriteCount() == openedAtWrite_ && orderedParts(nullptr, nullptr);
}

bool Recordset::ReachesEndDirectly() const
{
    return complete_ || tailStart_ >= 0 || tailPossible();
}

// Reads the rows from the end back to (a screen before) `position` when it is
// nearer the end than the rows read in order. True when the position is then
// answered from the end: a row read from the end, one appended, or none
// because the set is shorter.
bool Recordset::reachFromEnd(int position) const
{
    if (complete_)
        return false;
    const int read = int(rows_.size());
    if (tailStart_ >= 0) {
        if (position >= tailStart_)
            return true;
        // Read on backwards only while the statement still gives the same rows.
        if (LayerWriteCount() != tailAtWrite_ || tailStart_ - position > position - read)
            return false;
    } else {
        if (position - read < FarRows || !tailPossible())
            return false;
        const int count = countedRows();
        if (count - position > position - read && position < count)
            return false; // nearer the rows read: read on in order
        tailStart_ = count;
        tailAtWrite_ = LayerWriteCount();
        tail_.clear();
        tailIndexValid_ = false;
        if (position >= count)
            return true;
    }
    QString head, order;
    if (!orderedParts(&head, &order))
        return false;
    const int from = std::max(read, position - TailScreen);
    QVector<Row> before;
    try {
        SqlStatement statement(db_->statements(),
                               QStringLiteral("%1 ORDER BY %2 LIMIT ? OFFSET ?").arg(head, reversedOrder(order)));
        int parameter = 1;
        for (const QVariant& p : parameters_)
            statement.bind(parameter++, p);
        statement.bind(parameter++, QVariant(tailStart_ - from));
        statement.bind(parameter++, QVariant(int(tail_.size())));
        before.reserve(tailStart_ - from);
        while (before.size() < tailStart_ - from && statement.step())
            before.push_back(Row{PackedRow::fromStatement(statement.handle()), ++serial_});
    } catch (const DbError&) {
        // A statement the reverse order does not suit: its rows are read in order.
        tailRefused_ = true;
        if (tail_.isEmpty() && at_ != At::Tail)
            tailStart_ = -1;
        else
            tailAtWrite_ = ~quint64(0); // the rows read from the end stay; the rest is read in order
        return tailStart_ >= 0 && position >= tailStart_;
    }
    std::reverse(before.begin(), before.end());
    const int added = int(before.size());
    before += tail_;
    tail_ = std::move(before);
    tailStart_ -= added;
    tailIndexValid_ = false;
    if (at_ == At::Tail)
        index_ += added;
    // A row found in SQL before may be one of them.
    if (found_)
        if (const int i = tailIndexOf(keyOf(*found_)); i >= 0) {
            if (at_ == At::Found)
                moveTo(At::Tail, i);
            found_.reset();
        }
    // Read back to the rows read in order: the set is read.
    if (tailStart_ <= read)
        finishReading();
    return true;
}

// The rows read in order reached the rows read from the end: one list again.
void Recordset::mergeTail() const
{
    if (tailStart_ < 0)
        return;
    const int base = int(rows_.size());
    for (const Row& row : std::as_const(tail_)) {
        rows_.push_back(row);
        if (indexValid_)
            indexByKey_.insert(keyOf(row), int(rows_.size() - 1));
    }
    if (at_ == At::Tail) {
        at_ = At::Read;
        index_ += base;
    }
    tail_.clear();
    tailStart_ = -1;
    tailIndex_.clear();
    tailIndexValid_ = false;
}

int Recordset::tailIndexOf(const QByteArray& key) const
{
    if (tailStart_ < 0 || key.isEmpty())
        return -1;
    if (!tailIndexValid_) {
        tailIndex_.clear();
        tailIndex_.reserve(tail_.size());
        for (qsizetype i = 0; i < tail_.size(); ++i)
            tailIndex_.insert(keyOf(tail_[i]), int(i));
        tailIndexValid_ = true;
    }
    return tailIndex_.value(key, -1);
}

void Recordset::readAll() const
{
    while (readNext()) {
    }
}

void Recordset::settleFound() const
{
    while (at_ == At::Found && readNext()) {
    }
}

void Recordset::start() const
{
    if (at_ != At::Start)
        return;
    if (!goTo(0))
        at_ = At::Bof;
}

void Recordset::Requery()
{
    dropEdit();
    reader_.reset();
    rows_.clear();
    appended_.clear();
    found_.reset();
    indexByKey_.clear();
    indexValid_ = false;
    complete_ = false;
    reread_ = false;
    counted_ = -1;
    counting_.reset();
    tail_.clear();
    tailStart_ = -1;
    tailIndex_.clear();
    tailIndexValid_ = false;
    tailRefused_ = false;
    dropMatches();
    ownAppends_ = ownEdits_ = false;
    at_ = At::Start;
    index_ = 0;
    currentDeleted_ = false;
    openedAtWrite_ = LayerWriteCount();
    watch(needsWatch());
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
    // The slot of a name is chosen by where its text is held.
    const quint64 where = quint64(quintptr(name.constData())) * 0x9E3779B97F4A7C15ull;
    RecentName& recent = recentNames_[where >> (64 - RecentNameBits)];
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
    // The common case first: a row read in order is current, nothing pending.
    if (at_ == At::Read && mode_ == EditMode::None && !currentDeleted_ && index_ >= 0 && index_ < rows_.size())
        return valueAt(rows_[index_], visible_[index]);
    if (mode_ != EditMode::None)
        return buffer_[visible_[index]];
    requireCurrent();
    return valueAt(*currentRow(), visible_[index]);
}

bool Recordset::FieldUpdatable(int index) const
{
    if (index < 0 || index >= visible_.size() || !Updatable())
        return false;
    const ColumnInfo* info = columns_[visible_[index]].info;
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
    const ColumnInfo* info = columns_[visible_[index]].info;
    buffer_[visible_[index]] = readValue(info->kind, storageValue(*info, value));
    changed_[visible_[index]] = true;
}

// ---- position -------------------------------------------------------------

const Recordset::Row* Recordset::currentRow() const
{
    switch (at_) {
    case At::Read:
        return index_ >= 0 && index_ < rows_.size() ? &rows_[index_] : nullptr;
    case At::Tail:
        return index_ >= 0 && index_ < tail_.size() ? &tail_[index_] : nullptr;
    case At::Appended:
        return index_ >= 0 && index_ < appended_.size() ? &appended_[index_] : nullptr;
    case At::Found:
        return found_ ? &*found_ : nullptr;
    default:
        return nullptr;
    }
}

Recordset::Row* Recordset::currentRow()
{
    return const_cast<Row*>(std::as_const(*this).currentRow());
}

bool Recordset::hasCurrent() const
{
    start();
    return !currentDeleted_ && currentRow() != nullptr;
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

void Recordset::moveTo(At at, int index) const
{
    at_ = at;
    index_ = index;
}

// The place of the current row in the order, reading as far as it takes:
// -1 before the first row, the number of rows after the last.
int Recordset::position() const
{
    start();
    if (at_ == At::Found)
        settleFound();
    if (at_ == At::Appended) {
        if (tailStart_ >= 0)
            return tailEnd() + index_;
        readAll();
    }
    switch (at_) {
    case At::Bof:
        return -1;
    case At::Eof:
        if (tailStart_ >= 0)
            return tailEnd() + int(appended_.size());
        if (tailPossible())
            return countedRows();
        readAll();
        return int(rows_.size());
    case At::Tail:
        return tailStart_ + index_;
    default:
        return index_;
    }
}

bool Recordset::emptySet() const
{
    return !known(0) && appended_.isEmpty() && !found_;
}

bool Recordset::AtEOF() const
{
    start();
    if (emptySet())
        return true;
    switch (at_) {
    case At::Eof:
        return true;
    case At::Read:
        return !known(index_);
    case At::Tail:
        return index_ >= tail_.size() && appended_.isEmpty();
    case At::Appended:
        return index_ >= appended_.size();
    default:
        return false;
    }
}

bool Recordset::AtBOF() const
{
    start();
    return emptySet() || at_ == At::Bof;
}

int Recordset::RecordCount() const
{
    if (complete_)
        return int(rows_.size());
    // The rows read from the end are counted with the rows before them.
    if (tailStart_ >= 0)
        return tailEnd() + int(appended_.size());
    // Rows that are not base rows (an aggregate) are worked out once: read
    // them, rather than work them out again to count them.
    if (keyColumn_.isEmpty()) {
        readAll();
        return int(rows_.size());
    }
    // Nothing written since the set opened: its rows are the statement's rows.
    if (!memoryFilters_ && LayerWriteCount() == openedAtWrite_) {
        // A short set is read to its end, as whoever counts it mostly reads
        // it next; only a longer one is counted by a statement of its own.
        constexpr int ReadAhead = 200;
        if (counted_ < 0 && !memorySort_)
            known(ReadAhead);
        if (complete_)
            return int(rows_.size());
        return countedRows();
    }
    readAll();
    return int(rows_.size());
}

void Recordset::MoveFirst()
{
    if (!known(0))
        noCurrentRecord();
    dropEdit();
    goTo(0);
    currentDeleted_ = false;
}

void Recordset::MoveLast()
{
    // A long list's last row is read from its end.
    if (!complete_ && (tailStart_ >= 0 || tailPossible())) {
        const int last = (tailStart_ >= 0 ? tailEnd() + int(appended_.size()) : countedRows()) - 1;
        if (last >= 0 && goTo(last)) {
            dropEdit();
            currentDeleted_ = false;
            return;
        }
    }
    readAll();
    if (rows_.isEmpty())
        noCurrentRecord();
    dropEdit();
    moveTo(At::Read, int(rows_.size()) - 1);
    currentDeleted_ = false;
}

void Recordset::MoveNext()
{
    // A deleted row is still a position: moving on from the last one reaches EOF.
    if (AtEOF() && !currentDeleted_)
        noCurrentRecord();
    dropEdit();
    if (at_ == At::Found)
        settleFound();
    const bool deleted = currentDeleted_;
    currentDeleted_ = false;
    switch (at_) {
    case At::Bof:
        if (!goTo(0))
            moveTo(At::Eof, 0);
        return;
    case At::Tail: {
        const int next = deleted ? index_ : index_ + 1;
        if (next < tail_.size())
            moveTo(At::Tail, next);
        else if (!appended_.isEmpty())
            moveTo(At::Appended, 0);
        else
            moveTo(At::Eof, 0);
        return;
    }
    case At::Appended: {
        const int next = deleted ? index_ : index_ + 1;
        moveTo(next < appended_.size() ? At::Appended : At::Eof, next);
        return;
    }
    case At::Read: {
        const int next = deleted ? index_ : index_ + 1;
        // Reading on may place appended rows after the others, the current one included.
        if (!goTo(next))
            moveTo(At::Eof, 0);
        return;
    }
    default:
        moveTo(At::Eof, 0);
        return;
    }
}

void Recordset::MovePrevious()
{
    if (AtBOF() && !currentDeleted_)
        noCurrentRecord();
    dropEdit();
    currentDeleted_ = false;
    const int pos = position();
    if (pos - 1 < 0 || !goTo(pos - 1))
        moveTo(At::Bof, 0);
}

void Recordset::Move(int rows)
{
    if (rows == 0)
        return;
    if ((rows > 0 && AtEOF()) || (rows < 0 && AtBOF()))
        noCurrentRecord();
    dropEdit();
    const int pos = position();
    int target = pos + rows;
    if (currentDeleted_ && rows > 0)
        --target;
    currentDeleted_ = false;
    if (target < 0)
        moveTo(At::Bof, 0);
    else if (!goTo(target))
        moveTo(At::Eof, 0);
}

int Recordset::AbsolutePosition() const
{
    return hasCurrent() ? position() : -1;
}

void Recordset::SetAbsolutePosition(int position)
{
    if (position < 0 || !known(position))
        throw DbError(QStringLiteral("Invalid argument: position %1 of %2 rows").arg(position).arg(RecordCount()));
    dropEdit();
    goTo(position);
    currentDeleted_ = false;
}

QString Recordset::Bookmark() const
{
    requireCurrent();
    return bookmarkOf(*currentRow());
}

void Recordset::SetBookmark(const QString& bookmark)
{
    const auto go = [&](At at, int index) {
        dropEdit();
        moveTo(at, index);
        currentDeleted_ = false;
    };
    start();
    for (int pass = 0; pass < 2; ++pass) {
        if (const int i = indexOfBookmark(bookmark); i >= 0)
            return go(At::Read, i);
        for (qsizetype i = 0; i < tail_.size(); ++i)
            if (bookmarkOf(tail_[i]) == bookmark)
                return go(At::Tail, int(i));
        for (qsizetype i = 0; i < appended_.size(); ++i)
            if (bookmarkOf(appended_[i]) == bookmark)
                return go(At::Appended, int(i));
        if (found_ && bookmarkOf(*found_) == bookmark)
            return go(At::Found, 0);
        if (complete_)
            break;
        readAll();
    }
    throw DbError(QStringLiteral("Not a valid bookmark."));
}

QString Recordset::LastModified() const
{
    if (!lastModified_)
        throw DbError(QStringLiteral("No record was added or changed yet."));
    return bookmarkOf(*lastModified_);
}

// ---- finding --------------------------------------------------------------

void Recordset::findInMemory(const QString& text, int start, int step)
{
    const Criteria criteria(text, [this](const QString& name) { return resolveField(name); });
    if (step < 0)
        readAll();
    for (int i = start; i >= 0; i += step) {
        const Row* row = rowAt(i);
        if (!row)
            break;
        if (criteria.matches([&](int c) { return valueAt(*row, c); })) {
            dropEdit();
            goTo(i);
            currentDeleted_ = false;
            noMatch_ = false;
            return;
        }
    }
    noMatch_ = true;
}

// A criterion said in SQL finds its row without reading the rows before it.
// Possible while the set's order is the statement's own and nothing this set
// did has moved a row out of it. False when the criterion must be searched
// in memory; the find is then not done.
bool Recordset::findInSql(const QString& text, int direction, bool fromStart)
{
    if (!narrowable() || memoryFilters_ || memorySort_ || ownAppends_ || (ownEdits_ && !plainTable_) || currentDeleted_)
        return false;
    // A snapshot shows the rows as they were when it opened.
    if (type_ == RecordsetType::Snapshot && LayerWriteCount() != openedAtWrite_)
        return false;
    // FindNext after FindFirst walks on through the rows found already.
    const bool walking = !(fromStart && direction > 0) && matchesOf_ == text && matchesAtWrite_ == LayerWriteCount();
    QString sql;
    QVector<QVariant> parameters;
    if (!walking) {
        const Criteria criteria(text, [this](const QString& name) { return resolveField(name); });
        const std::optional<SqlCondition> condition = criteria.toSql([this](int column) { return fieldSql(column); });
        if (!condition)
            return false;
        QStringList conditions = conditions_;
        conditions << condition->sql;
        parameters = conditionParameters_ + condition->parameters;
        sql = narrowedStatement(conditions, leadingOrder_);
    }

    const auto place = [&](const Row& row) {
        dropEdit();
        currentDeleted_ = false;
        noMatch_ = false;
        const int i = indexOfKey(keyOf(row));
        if (i >= 0) {
            moveTo(At::Read, i);
            return;
        }
        if (const int t = tailIndexOf(keyOf(row)); t >= 0) {
            moveTo(At::Tail, t);
            return;
        }
        found_ = row;
        found_->serial = ++serial_;
        moveTo(At::Found, 0);
    };

    try {
        // The rows the criterion finds are read as the finds reach them: a
        // FindFirst reads one, each FindNext one more.
        if (!walking) {
            dropMatches();
            matchReader_ = std::make_unique<SqlStatement>(db_->statements(), sql);
            for (qsizetype i = 0; i < parameters.size(); ++i)
                matchReader_->bind(int(i + 1), parameters[i]);
            matchesOf_ = text;
            matchesAtWrite_ = LayerWriteCount();
            watch(true);
        }
        if (fromStart && direction > 0) {
            if (!readMatch(0)) {
                noMatch_ = true;
                return true;
            }
            place(matches_.first());
            lastMatch_ = 0;
            return true;
        }
        if (direction < 0)
            readMatch(std::numeric_limits<int>::max());
    } catch (const DbError&) {
        dropMatches();
        return false;
    }
    int next = -1;
    if (fromStart) {
        next = int(matches_.size()) - 1; // FindLast
    } else {
        start();
        if (at_ == At::Bof) {
            next = direction > 0 ? 0 : -1;
        } else if (at_ == At::Eof) {
            if (direction > 0) {
                next = -1;
            } else {
                readMatch(std::numeric_limits<int>::max());
                next = int(matches_.size()) - 1;
            }
        } else {
            const Row* current = currentRow();
            if (!current)
                return false;
            // Mostly the row the last find went to.
            int here = lastMatch_ >= 0 && lastMatch_ < matches_.size() && sameKeys(*current, matches_[lastMatch_])
                           ? lastMatch_
                           : -1;
            if (here < 0) {
                const QByteArray key = keyOf(*current);
                here = matchPosition(key);
                // A row reached by moving may be a match not read yet.
                while (here < 0 && readMatch(int(matches_.size())))
                    here = matchPosition(key);
            }
            if (here < 0)
                return false; // the current row is not one the criterion finds: by position
            next = here + direction;
        }
    }
    if (next < 0 || !readMatch(next)) {
        noMatch_ = true;
        return true;
    }
    place(matches_[next]);
    lastMatch_ = next;
    return true;
}

// Where the row of these keys is among the rows found, -1 when not (yet)
// read: mostly the row the last find went to.
int Recordset::matchPosition(const QByteArray& key)
{
    if (lastMatch_ >= 0 && lastMatch_ < matches_.size() && keyOf(matches_[lastMatch_]) == key)
        return lastMatch_;
    if (!matchIndexValid_) {
        matchIndex_.clear();
        matchIndex_.reserve(matches_.size());
        for (qsizetype i = 0; i < matches_.size(); ++i)
            matchIndex_.insert(keyOf(matches_[i]), int(i));
        matchIndexValid_ = true;
    }
    return matchIndex_.value(key, -1);
}

// Reads the rows the current criterion finds until the one at `index`;
// false when there are fewer.
bool Recordset::readMatch(int index)
{
    while (index >= matches_.size() && matchReader_) {
        if (!matchReader_->step()) {
            matchReader_.reset();
            watch(needsWatch());
            break;
        }
        matches_.push_back(Row{PackedRow::fromStatement(matchReader_->handle()), 0});
        if (matchIndexValid_)
            matchIndex_.insert(keyOf(matches_.last()), int(matches_.size() - 1));
    }
    return index < matches_.size();
}

void Recordset::dropMatches()
{
    matchReader_.reset();
    matches_.clear();
    matchIndex_.clear();
    matchIndexValid_ = false;
    lastMatch_ = -1;
    matchesOf_.clear();
}

void Recordset::FindFirst(const QString& criteria)
{
    if (!findInSql(criteria, 1, true))
        findInMemory(criteria, 0, 1);
}

void Recordset::FindLast(const QString& criteria)
{
    if (!findInSql(criteria, -1, true)) {
        readAll();
        findInMemory(criteria, int(rows_.size()) - 1, -1);
    }
}

void Recordset::FindNext(const QString& criteria)
{
    if (findInSql(criteria, 1, false))
        return;
    const int pos = position();
    findInMemory(criteria, currentDeleted_ ? pos : pos + 1, 1);
}

void Recordset::FindPrevious(const QString& criteria)
{
    if (findInSql(criteria, -1, false))
        return;
    const int pos = position();
    findInMemory(criteria, pos - 1, -1);
}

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
    return true;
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
