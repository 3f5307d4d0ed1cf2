// The last rows of a set, read from its end (its rows counted, the last ones
// read in the reverse order); and the set read afresh or opened again.
#include "platform/db/RecordsetInternals.h"

#include "platform/db/SqlTokens.h"

#include <QRegularExpression>

#include <algorithm>

namespace dao {

using detail::FarRows;

namespace {

// Rows read before the one asked for when reading from the end.
constexpr int TailScreen = 100;

// Visits each character of an SQLite text that stands outside quotes,
// literals and bracketed names, with the depth of the parentheses open
// around it; `visit(i, depth)` gives the index to go on from (i, or the end
// of what it took in). True when the text ends outside every quote and
// parenthesis.
template <typename Visit>
bool scanTopLevel(const QString& sql, Visit visit)
{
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
        else
            i = visit(i, depth);
    }
    return quote.isNull() && depth == 0;
}

// Sort terms in the reverse order: each ASC term becomes DESC and the other
// way round (NULLs, first in an ascending order, then come last).
QString reversedOrder(const QString& order)
{
    QStringList terms;
    qsizetype from = 0;
    const bool ended = scanTopLevel(order, [&](qsizetype i, int depth) {
        if (order[i] == QLatin1Char(',') && depth == 0) {
            terms << order.mid(from, i - from).trimmed();
            from = i + 1;
        }
        return i;
    });
    if (ended)
        terms << order.mid(from).trimmed();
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
    const auto wordChar = [&](qsizetype i) { return sql[i].isLetterOrNumber() || sql[i] == QLatin1Char('_'); };
    scanTopLevel(sql, [&](qsizetype i, int depth) {
        if (depth != 0 || !sql[i].isLetter() || (i > 0 && wordChar(i - 1)))
            return i;
        qsizetype end = i;
        while (end < sql.size() && wordChar(end))
            ++end;
        words.push_back({i, sql.mid(i, end - i).toUpper()});
        return end - 1;
    });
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

}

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

}
