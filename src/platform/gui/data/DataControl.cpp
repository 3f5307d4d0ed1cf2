#include "platform/gui/data/DataControl.h"

#include "platform/gui/data/RefusalText.h"

#include "platform/db/Database.h"
#include "platform/db/FieldValue.h"
#include "platform/gui/UserInterface.h"
#include "platform/text/DateText.h"
#include "platform/text/NumberForms.h"

#include <QDate>
#include <QLineEdit>

#include <algorithm>

namespace {

// Rows read when a source opens, and read on at a time as they are reached.
constexpr int FirstRows = 40;
constexpr int ReadAhead = 100;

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
    if (rs_)
        leaveRow();
    open();
}

void DataControl::open()
{
    // A source that cannot be opened leaves the rows shown before.
    auto db = dao::Database::Open(databaseName_);
    auto rs = db->OpenRecordset(recordSource_, type_);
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
    rows_.clear();
    bookmarks_.clear();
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
    current_ = rows_.isEmpty() ? -1 : 0;
    positionSet();
    emit RowsChanged();
    showBound();
    emit Reposition();
}

bool DataControl::loadUpTo(int row) const
{
    if (row < rows_.size())
        return row >= 0;
    if (allLoaded_ || !rs_ || row < 0)
        return false;
    // Read on past the row asked for, a screen at a time.
    const int until = std::max(row, int(rows_.size()) + ReadAhead - 1);
    const int before = int(rows_.size());
    while (rows_.size() <= until) {
        if (!rs_->HasPosition(int(rows_.size()))) {
            allLoaded_ = true;
            break;
        }
        rs_->SetAbsolutePosition(int(rows_.size()));
        rows_.push_back(readCurrent());
        bookmarks_.push_back(rs_->Bookmark());
    }
    // The set stays on the control's current row.
    if (current_ >= 0 && current_ < before)
        rs_->SetAbsolutePosition(current_);
    if (rows_.size() > before)
        emit const_cast<DataControl*>(this)->RowsLoaded();
    return row < rows_.size();
}

void DataControl::loadAll() const
{
    while (!allLoaded_)
        loadUpTo(int(rows_.size()) + ReadAhead);
}

int DataControl::RowCount() const
{
    if (allLoaded_ || !rs_)
        return int(rows_.size());
    return rs_->RecordCount();
}

bool DataControl::LoadMore(int count)
{
    const int before = int(rows_.size());
    loadUpTo(before + std::max(count, 1) - 1);
    return rows_.size() > before;
}

QVector<QVariant> DataControl::readCurrent() const
{
    QVector<QVariant> values(fields_.size());
    for (int f = 0; f < fields_.size(); ++f)
        values[f] = rs_->Field(f);
    return values;
}

void DataControl::positionSet()
{
    if (rs_ && current_ >= 0 && current_ < rows_.size())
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
    if (loadUpTo(row))
        return rows_[row].value(field);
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
    return loadUpTo(row) ? updatableOnEdit_.value(field) : updatableOnAdd_.value(field);
}

QString DataControl::Bookmark() const
{
    return current_ >= 0 && current_ < bookmarks_.size() ? bookmarks_[current_] : QString();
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
    if (rows_.isEmpty())
        throw dao::DbError(QStringLiteral("No current record."));
    MoveTo(0);
}

void DataControl::MoveLast()
{
    loadAll();
    if (rows_.isEmpty())
        throw dao::DbError(QStringLiteral("No current record."));
    MoveTo(int(rows_.size()) - 1);
}

void DataControl::MoveNext()
{
    if (loadUpTo(current_ + 1))
        MoveTo(current_ + 1);
}

void DataControl::MovePrevious()
{
    if (current_ > 0)
        MoveTo(std::min<int>(current_, int(rows_.size())) - 1);
}

void DataControl::MoveTo(int row)
{
    if (!rs_)
        throw dao::DbError(QStringLiteral("The data control %1 is not open.").arg(objectName()));
    if (!loadUpTo(row) && row == rows_.size()) {
        AddNew();
        return;
    }
    if (row < 0 || row > rows_.size())
        throw dao::DbError(QStringLiteral("Invalid argument: row %1 of %2 rows").arg(row).arg(RowCount()));
    if (row == current_ && !Adding())
        return;
    leaveRow();
    setCurrent(row);
}

void DataControl::SetBookmark(const QString& bookmark)
{
    int row = int(bookmarks_.indexOf(bookmark));
    if (row < 0 && !allLoaded_) {
        loadAll();
        row = int(bookmarks_.indexOf(bookmark));
    }
    if (row < 0)
        throw dao::DbError(QStringLiteral("Not a valid bookmark."));
    MoveTo(row);
}

bool DataControl::FindFirst(const QString& criteria)
{
    Recordset();
    leaveRow();
    rs_->FindFirst(criteria);
    if (rs_->NoMatch()) {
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
    current_ = int(rows_.size());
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
        rows_.push_back(readCurrent());
        bookmarks_.push_back(rs_->Bookmark());
        current_ = int(rows_.size()) - 1;
        emit RowsChanged();
        showBound();
        emit Reposition();
    } else {
        rows_[current_] = readCurrent();
        showBound(current_);
        emit RowValuesChanged(current_);
    }
}

void DataControl::CancelUpdate()
{
    if (mode_ == dao::EditMode::Add) {
        mode_ = dao::EditMode::None;
        pending_.clear();
        current_ = std::min<int>(rowBeforeAdd_, int(rows_.size()) - 1);
        if (current_ < 0 && !rows_.isEmpty())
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
    if (current_ < 0 || current_ >= rows_.size())
        throw dao::DbError(QStringLiteral("No current record."));
    mode_ = dao::EditMode::None;
    pending_.clear();
    positionSet();
    rs_->Delete();
    rows_.removeAt(current_);
    bookmarks_.removeAt(current_);
    // The row that followed takes its place; it may not have been read yet.
    loadUpTo(current_);
    current_ = std::min<int>(current_, int(rows_.size()) - 1);
    positionSet();
    emit RowsChanged();
    showBound();
    emit Reposition();
}

void DataControl::DeleteRows(const QStringList& bookmarks)
{
    for (const QString& bookmark : bookmarks) {
        const int row = int(bookmarks_.indexOf(bookmark));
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
        // As many rows as were read before, and more as they are reached.
        const int loaded = int(rows_.size());
        rows_.clear();
        bookmarks_.clear();
        allLoaded_ = false;
        loadUpTo(std::max(loaded, FirstRows) - 1);
    } catch (const dao::DbError&) {
        rs_.reset();
        db_.reset();
        rows_.clear();
        bookmarks_.clear();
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
        current_ = int(rows_.size());
    else if (current_ >= rows_.size())
        current_ = int(rows_.size()) - 1;
    positionSet();
    emit RowsChanged();
}

bool DataControl::ReopenAll()
{
    QString failure;
    QList<QPointer<DataControl>> controls;
    for (DataControl* data : All())
        controls << data;
    for (const QPointer<DataControl>& data : std::as_const(controls)) {
        if (!data)
            continue;
        try {
            data->Reopen();
        } catch (const dao::DbError& e) {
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
        connect(box, &QLineEdit::textEdited, this, [this, box, field](const QString& text) {
            if (current_ < 0)
                return;
            typing_ = box;
            try {
                SetValue(field, text);
            } catch (const dao::DbError& e) {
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
    if (onlyRow != -2 && onlyRow != current_)
        return;
    for (const Binding& b : std::as_const(bindings_)) {
        if (!b.box || b.box == typing_)
            continue;
        const QString text = TextOf(Value(b.field));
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
