// Where a set is: its current row, its ends, its moves, its position and
// its bookmarks.
#include "platform/db/RecordsetInternals.h"

namespace dao {

namespace {

[[noreturn]] void noCurrentRecord()
{
    throw DbError(QStringLiteral("No current record."));
}

}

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

}
