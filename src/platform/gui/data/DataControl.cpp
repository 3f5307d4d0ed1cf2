#include "platform/gui/data/DataControl.h"

#include "platform/gui/data/RefusalText.h"

#include "platform/db/Database.h"
#include "platform/db/FieldValue.h"
#include "platform/gui/UserInterface.h"
#include "platform/text/DateText.h"
#include "platform/text/NumberForms.h"

#include <QDate>
#include <QLineEdit>
#include <QTimer>

#include <algorithm>
#include <optional>

namespace {

// Rows read when a source opens, and read on at a time as they are reached.
constexpr int FirstRows = 40;
constexpr int ReadAhead = 100;
// The rows whose values the control keeps for its grids: a few screens.
constexpr int ShownRows = 600;
// How long after its first screen a long list starts being counted.
constexpr int CountAheadAfterMs = 200;

QList<DataControl*>& allControls()
{
    static QList<DataControl*> controls;
    return controls;
}

}

DataControl::DataControl(QObject* parent, const QString& name) : QObject(parent)
{
    setObjectName(name);
    allControls().append(this);
}

DataControl::~DataControl()
{
    allControls().removeAll(this);
}

// Gives a copy of the list, so a caller can walk it while controls are created or destroyed.
QList<DataControl*> DataControl::All()
{
    return allControls();
}

dao::Recordset& DataControl::Recordset() const
{
    if (!rs_)
        throw dao::DbError(QStringLiteral("The data control %1 is not open.").arg(objectName()));
    return *rs_;
}

// ---- opening -----------------------------------------------------------------

void DataControl::Refresh()
{
    // Stores a pending change first. If that is refused the exception leaves the old set and the
    // change in place.
    if (rs_)
        leaveRow();
    open();
}

void DataControl::open()
{
    // A source that cannot be opened leaves the rows shown before.
    auto db = dao::Database::Open(databaseName_);
    auto rs = db->OpenRecordset(recordSource_, type_);
    // Both new objects exist before either member changes. The old recordset is released first,
    // while db_ still holds its database.
    rs_ = std::move(rs);
    db_ = std::move(db);
    loadRows();
}

void DataControl::SetRecordset(std::shared_ptr<dao::Database> db, std::unique_ptr<dao::Recordset> rs)
{
    if (!db || !rs)
        throw dao::DbError(QStringLiteral("The data control %1 was given no recordset.").arg(objectName()));
    if (rs_)
        leaveRow();
    rs_ = std::move(rs);
    db_ = std::move(db);
    loadRows();
}

void DataControl::Requery()
{
    if (!rs_) {
        open();
        return;
    }
    leaveRow();
    rs_->Requery();
    loadRows();
}

void DataControl::loadRows()
{
    mode_ = dao::EditMode::None;
    pending_.clear();
    fields_.clear();
    lines_ = 0;
    forgetRows();
    updatableOnEdit_.clear();
    updatableOnAdd_.clear();
    for (int f = 0; f < rs_->FieldCount(); ++f) {
        fields_ << rs_->FieldName(f);
        updatableOnEdit_ << rs_->FieldUpdatable(f);
    }
    // A counter may be given on a new row only: ask the set in its add state.
    if (rs_->Updatable()) {
        rs_->AddNew();
        for (int f = 0; f < fields_.size(); ++f)
            updatableOnAdd_ << rs_->FieldUpdatable(f);
        rs_->CancelUpdate();
    } else {
        updatableOnAdd_ = QVector<bool>(fields_.size(), false);
    }
    allLoaded_ = false;
    // A first screen; the rest as grids and moves reach it.
    loadUpTo(FirstRows - 1);
    current_ = lines_ == 0 ? -1 : 0;
    // A long list is counted beside it while its user reads the first
    // screen: its count and its end are then at hand. Not at once, so that a
    // list opened and closed again in passing costs nothing more.
    if (!allLoaded_)
        QTimer::singleShot(CountAheadAfterMs, this, [this, set = rs_.get()] {
            if (rs_ && rs_.get() == set && !allLoaded_)
                rs_->CountAhead();
        });
    positionSet();
    emit RowsChanged();
    showBound();
    emit Reposition();
}

bool DataControl::loadUpTo(int row) const
{
    if (row < lines_)
        return row >= 0;
    if (allLoaded_ || !rs_ || row < 0)
        return false;
    // Reach on past the row asked for, a screen at a time. The set tells
    // whether it has the rows; their values are read when they are shown.
    const int until = std::max(row, lines_ + ReadAhead - 1);
    const int before = lines_;
    if (rs_->HasPosition(until)) {
        lines_ = until + 1;
    } else {
        // The set ends before: it knows its count now without reading more.
        lines_ = std::max(lines_, rs_->RecordCount());
        allLoaded_ = true;
    }
    if (lines_ > before)
        emit const_cast<DataControl*>(this)->RowsLoaded();
    return row < lines_;
}

void DataControl::loadAll() const
{
    if (allLoaded_ || !rs_)
        return;
    const int before = lines_;
    lines_ = std::max(lines_, rs_->RecordCount());
    allLoaded_ = true;
    if (lines_ > before)
        emit const_cast<DataControl*>(this)->RowsLoaded();
}

int DataControl::RowCount() const
{
    if (allLoaded_ || !rs_)
        return lines_;
    return rs_->RecordCount();
}

bool DataControl::LoadMore(int count)
{
    const int before = lines_;
    loadUpTo(before + std::max(count, 1) - 1);
    return lines_ > before;
}

const DataControl::ShownRow* DataControl::shownRow(int row) const
{
    // A row kept was reached, and stays so while it is kept.
    if (row == lastShown_ && row >= 0)
        return lastShownRow_;
    if (!loadUpTo(row))
        return nullptr;
    if (const auto it = shown_.constFind(row); it != shown_.constEnd()) {
        lastShown_ = row;
        lastShownRow_ = &*it;
        return lastShownRow_;
    }
    rs_->SetAbsolutePosition(row);
    ShownRow values{readCurrent(), std::nullopt};
    // The set stays on the control's current row.
    if (current_ >= 0 && current_ < lines_ && current_ != row)
        rs_->SetAbsolutePosition(current_);
    keepRow(row, std::move(values));
    lastShown_ = row;
    lastShownRow_ = &shown_[row];
    return lastShownRow_;
}

// Keeps the values of a row shown; beyond a few screens the rows kept are
// let go (but the current one), and read from the set again when shown.
void DataControl::keepRow(int row, ShownRow values) const
{
    lastShown_ = -1;
    if (shown_.size() >= ShownRows) {
        const auto current = shown_.constFind(current_);
        const std::optional<ShownRow> kept =
            current != shown_.constEnd() && current_ != row ? std::optional<ShownRow>(*current) : std::nullopt;
        shown_.clear();
        if (kept)
            shown_.insert(current_, *kept);
    }
    shown_.insert(row, std::move(values));
}

QVector<QVariant> DataControl::readCurrent() const
{
    return rs_->Fields();
}

void DataControl::positionSet()
{
    if (rs_ && current_ >= 0 && current_ < lines_)
        rs_->SetAbsolutePosition(current_);
}

// ---- reading -----------------------------------------------------------------

int DataControl::FieldIndex(const QString& name) const
{
    if (!rs_ || !rs_->HasField(name))
        return -1;
    return rs_->FieldIndex(name);
}

QVariant DataControl::Value(int row, int field) const
{
    if (field < 0 || field >= fields_.size())
        return QVariant();
    if (row == current_ && pending_.contains(field))
        return pending_.value(field);
    if (const ShownRow* shown = shownRow(row))
        return shown->values.value(field);
    return QVariant();
}

QVariant DataControl::Value(const QString& field) const
{
    return Value(current_, FieldIndex(field));
}

bool DataControl::FieldUpdatable(int row, int field) const
{
    if (field < 0 || field >= fields_.size())
        return false;
    // A row past the stored ones is the new row and follows the rules for adding, under which a
    // field closed to editing may be open.
    return loadUpTo(row) ? updatableOnEdit_.value(field) : updatableOnAdd_.value(field);
}

QString DataControl::Bookmark() const
{
    if (current_ < 0 || current_ >= lines_)
        return QString();
    const ShownRow* shown = shownRow(current_);
    if (!shown)
        return QString();
    // The set is on the current row (as after any read of another row).
    if (!shown->bookmark) {
        rs_->SetAbsolutePosition(current_);
        shown->bookmark = rs_->Bookmark();
    }
    return *shown->bookmark;
}

QString DataControl::TextOf(const QVariant& value)
{
    // A truth value is held as an integer but shows as a word.
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    switch (dao::storageClassOf(value)) {
    case dao::StorageClass::Null: return QString();
    case dao::StorageClass::Integer: return NumberForms::plain(qint64(value.toLongLong()));
    case dao::StorageClass::Real: return NumberForms::plain(value.toDouble());
    case dao::StorageClass::Date: return DateText::shortDate(value.toDate());
    default: return value.toString();
    }
}

// ---- the current row -----------------------------------------------------------

void DataControl::setCurrent(int row)
{
    current_ = row;
    positionSet();
    showBound();
    emit Reposition();
}

void DataControl::leaveRow()
{
    UpdateRecord();
}

void DataControl::MoveFirst()
{
    if (lines_ == 0)
        throw dao::DbError(QStringLiteral("No current record."));
    MoveTo(0);
}

void DataControl::MoveLast()
{
    loadAll();
    if (lines_ == 0)
        throw dao::DbError(QStringLiteral("No current record."));
    MoveTo(lines_ - 1);
}

void DataControl::MoveNext()
{
    // Stops quietly at the last stored row. Unlike MoveTo with the index past the end, it does not
    // start a new row.
    if (loadUpTo(current_ + 1))
        MoveTo(current_ + 1);
}

void DataControl::MovePrevious()
{
    if (current_ > 0)
        MoveTo(std::min<int>(current_, lines_) - 1);
}

void DataControl::MoveTo(int row)
{
    if (!rs_)
        throw dao::DbError(QStringLiteral("The data control %1 is not open.").arg(objectName()));
    if (!loadUpTo(row) && row == lines_) {
        AddNew();
        return;
    }
    if (row < 0 || row > lines_)
        throw dao::DbError(QStringLiteral("Invalid argument: row %1 of %2 rows").arg(row).arg(RowCount()));
    if (row == current_ && !Adding())
        return;
    leaveRow();
    setCurrent(row);
}

void DataControl::SetBookmark(const QString& bookmark)
{
    // The set finds the row; the control then moves to it as to any row.
    const int row = rowOfBookmark(bookmark);
    if (row < 0)
        throw dao::DbError(QStringLiteral("Not a valid bookmark."));
    MoveTo(row);
}

int DataControl::rowOfBookmark(const QString& bookmark) const
{
    Recordset();
    if (current_ >= 0 && current_ < lines_ && Bookmark() == bookmark)
        return current_;
    int row = -1;
    try {
        rs_->SetBookmark(bookmark);
        row = rs_->AbsolutePosition();
    } catch (const dao::DbError&) {
        row = -1;
    }
    if (row >= 0)
        loadUpTo(row);
    if (current_ >= 0 && current_ < lines_)
        rs_->SetAbsolutePosition(current_);
    return row >= 0 && row < lines_ ? row : -1;
}

bool DataControl::FindFirst(const QString& criteria)
{
    // Called only for its check: it throws when no set is open.
    Recordset();
    leaveRow();
    rs_->FindFirst(criteria);
    if (rs_->NoMatch()) {
        // A failed search may have moved the set, so it returns to the control's row, which stays
        // current.
        positionSet();
        return false;
    }
    const int row = rs_->AbsolutePosition();
    loadUpTo(row);
    setCurrent(row);
    return true;
}

// ---- writing -------------------------------------------------------------------

void DataControl::SetValue(int field, const QVariant& value)
{
    if (field < 0 || field >= fields_.size())
        throw dao::DbError(QStringLiteral("Item not found in this collection: %1").arg(field));
    if (current_ < 0)
        throw dao::DbError(QStringLiteral("No current record."));
    if (!FieldUpdatable(current_, field))
        throw dao::DbError(QStringLiteral("Field '%1' cannot be updated.").arg(fields_[field]));
    // A new row keeps the Add mode, so that UpdateRecord appends a record instead of editing one.
    if (!Adding())
        mode_ = dao::EditMode::Edit;
    pending_.insert(field, value);
    showBound(current_);
    emit RowValuesChanged(current_);
}

void DataControl::SetValue(const QString& field, const QVariant& value)
{
    const int index = FieldIndex(field);
    if (index < 0)
        throw dao::DbError(QStringLiteral("Item not found in this collection: %1").arg(field));
    SetValue(index, value);
}

void DataControl::AddNew()
{
    Recordset();
    if (!rs_->Updatable())
        throw dao::DbError(QStringLiteral("Operation is not supported for this type of object: %1").arg(recordSource_));
    if (Adding() && pending_.isEmpty())
        return;
    leaveRow();
    // The new row follows every stored one.
    loadAll();
    rowBeforeAdd_ = current_;
    mode_ = dao::EditMode::Add;
    pending_.clear();
    current_ = lines_;
    emit RowsChanged();
    showBound();
    emit Reposition();
}

void DataControl::UpdateRecord()
{
    if (mode_ == dao::EditMode::None)
        return;
    if (pending_.isEmpty()) {
        CancelUpdate();
        return;
    }
    Recordset();
    if (rowCheck_)
        if (const QString refusal = rowCheck_(); !refusal.isEmpty())
            throw dao::DbError(refusal);
    // The set's own edit is opened, filled and stored in one go; a refusal
    // leaves the change pending here for correction.
    QList<int> fields = pending_.keys();
    std::sort(fields.begin(), fields.end());
    try {
        if (mode_ == dao::EditMode::Add)
            rs_->AddNew();
        else {
            positionSet();
            rs_->Edit();
        }
        for (int f : fields)
            rs_->SetField(f, pending_.value(f));
        rs_->Update();
    } catch (const dao::DbError&) {
        rs_->CancelUpdate();
        positionSet();
        throw;
    }
    const bool added = mode_ == dao::EditMode::Add;
    mode_ = dao::EditMode::None;
    pending_.clear();
    if (added) {
        ++lines_;
        current_ = lines_ - 1;
        keepRow(current_, {readCurrent(), rs_->Bookmark()});
        emit RowsChanged();
        showBound();
        emit Reposition();
    } else {
        keepRow(current_, {readCurrent(), rs_->Bookmark()});
        showBound(current_);
        emit RowValuesChanged(current_);
    }
}

void DataControl::CancelUpdate()
{
    if (mode_ == dao::EditMode::Add) {
        mode_ = dao::EditMode::None;
        pending_.clear();
        current_ = std::min<int>(rowBeforeAdd_, lines_ - 1);
        if (current_ < 0 && lines_ > 0)
            current_ = 0;
        positionSet();
        emit RowsChanged();
        showBound();
        emit Reposition();
        return;
    }
    if (mode_ == dao::EditMode::Edit) {
        mode_ = dao::EditMode::None;
        pending_.clear();
        showBound(current_);
        emit RowValuesChanged(current_);
    }
}

void DataControl::Delete()
{
    Recordset();
    if (current_ < 0 || current_ >= lines_)
        throw dao::DbError(QStringLiteral("No current record."));
    mode_ = dao::EditMode::None;
    pending_.clear();
    positionSet();
    rs_->Delete();
    // The rows after it move up one: the values kept are read again.
    --lines_;
    forgetRows();
    // The row that followed takes its place; it may not have been reached yet.
    loadUpTo(current_);
    current_ = std::min<int>(current_, lines_ - 1);
    positionSet();
    emit RowsChanged();
    showBound();
    emit Reposition();
}

void DataControl::DeleteRows(const QStringList& bookmarks)
{
    for (const QString& bookmark : bookmarks) {
        const int row = rowOfBookmark(bookmark);
        if (row < 0)
            continue;
        if (row != current_)
            MoveTo(row);
        Delete();
    }
}

// ---- after the database file was replaced ------------------------------------------

void DataControl::Reopen()
{
    if (!rs_)
        return;
    try {
        auto db = dao::Database::Open(db_->Name());
        rs_ = rs_->ReopenOn(db);
        db_ = std::move(db);
        // As many rows as were reached before, and more as they are reached.
        const int loaded = lines_;
        lines_ = 0;
        forgetRows();
        allLoaded_ = false;
        loadUpTo(std::max(loaded, FirstRows) - 1);
    } catch (const dao::DbError&) {
        rs_.reset();
        db_.reset();
        lines_ = 0;
        forgetRows();
        mode_ = dao::EditMode::None;
        pending_.clear();
        current_ = -1;
        emit RowsChanged();
        showBound();
        emit Reposition();
        throw;
    }
    // The same rows as before: the current row stays where it was.
    if (Adding())
        current_ = lines_;
    else if (current_ >= lines_)
        current_ = lines_ - 1;
    positionSet();
    emit RowsChanged();
}

bool DataControl::ReopenAll()
{
    QString failure;
    // Guarded pointers, because listeners run by one Reopen may destroy another control before its
    // turn.
    QList<QPointer<DataControl>> controls;
    for (DataControl* data : All())
        controls << data;
    for (const QPointer<DataControl>& data : std::as_const(controls)) {
        if (!data)
            continue;
        try {
            data->Reopen();
        } catch (const dao::DbError& e) {
            // One failure does not keep the others from reopening. Only the first message is kept,
            // so the user sees a single box.
            if (failure.isEmpty())
                failure = e.message();
        }
    }
    if (failure.isEmpty())
        return true;
    ReportDatabaseFailure(dao::DbError(failure));
    return false;
}

// ---- bound text boxes ---------------------------------------------------------------

void DataControl::BindTextBox(QLineEdit* box, const QString& field, BindMode mode)
{
    bindings_.push_back({box, field, mode});
    if (mode == BindMode::Edit) {
        // textEdited fires for typing but not for setText, so refreshing a box from showBound does
        // not write back into the row.
        connect(box, &QLineEdit::textEdited, this, [this, box, field](const QString& text) {
            if (current_ < 0)
                return;
            // SetValue refreshes the bound boxes; the mark makes showBound skip this one, so the
            // text under the user's cursor is not touched.
            typing_ = box;
            try {
                SetValue(field, text);
            } catch (const dao::DbError& e) {
                // Cleared before reporting, so that a refresh triggered by an Error listener can
                // reach this box again.
                typing_ = nullptr;
                ReportError(e);
                return;
            }
            typing_ = nullptr;
        });
    }
    if (rs_)
        showBound();
}

void DataControl::showBound(int onlyRow)
{
    // -2 stands for no particular row. Any other number refreshes the boxes only if it is the
    // current row.
    if (onlyRow != -2 && onlyRow != current_)
        return;
    for (const Binding& b : std::as_const(bindings_)) {
        if (!b.box || b.box == typing_)
            continue;
        const QString text = TextOf(Value(b.field));
        // An unchanged text is not set again, because setText moves the cursor and clears the
        // box's undo history.
        if (b.box->text() != text)
            b.box->setText(text);
    }
}

bool DataControl::DropRefusedRowAfterQuestion()
{
    const Ui::Answer answer = Ui::MsgBox(QStringLiteral("この行は保存できません。\r\n入力した行を取り消して閉じますか？"),
                                         {.buttons = Ui::Buttons::YesNo, .defaultButton = 2});
    if (answer != Ui::Answer::Yes)
        return false;
    CancelUpdate();
    return true;
}

void DataControl::ReportError(const dao::DbError& error)
{
    int response = 1;
    emit Error(error.message(), response);
    if (response != 0)
        Ui::MsgBox(QStringLiteral("データを保存できませんでした。\r\n") + RefusalText::Of(error.message()));
}

void DataControl::ReportDatabaseFailure(const dao::DbError& error)
{
    Ui::MsgBox(QStringLiteral("データベースを読み書きできませんでした。\r\n") + error.message());
}
