// Finding a row of a set by a criterion: said in SQL where it can be,
// otherwise matched on the rows read.
#include "platform/db/RecordsetInternals.h"

#include "platform/db/Criteria.h"

#include <limits>

namespace dao {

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

}
