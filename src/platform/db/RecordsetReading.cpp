// Reading a set's rows as they are reached: its statement held part way,
// bookmarks and keys of rows read, and the rows kept.
#include "platform/db/RecordsetInternals.h"

#include "platform/db/Criteria.h"

#include <algorithm>

namespace dao {

using detail::FarRows;
using detail::isNull;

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
        rows_.push_back(std::move(row));
        if (indexValid_ && !bookmarkKeys_.isEmpty())
            indexByKey_.insert(keyOf(rows_.constLast()), int(rows_.size() - 1));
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

}
