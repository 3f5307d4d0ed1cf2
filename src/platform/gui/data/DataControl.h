#pragma once
// The data control of a window: a data source bound to a table, a saved query
// or a statement of the database file, whose current row the bound grids and
// text boxes show and follow.
//
//   Data_Sensyu = new DataControl(this, "Data_Sensyu");
//   Data_Sensyu->SetRecordSource("選手");
//   Data_Sensyu->Refresh();                       // opens it; the first row is current
//   Data_Sensyu->BindTextBox(txt_ID, "選手ID", BindMode::Display);
//   Data_Sensyu->MoveLast();
//
// Pending edit: a bound control that changes a field of the current row (or
// of the new row started by AddNew) keeps the change pending. Every operation
// that leaves the row (a move, Requery, Refresh, AddNew) stores it first;
// when the database refuses it, the operation throws dao::DbError, the row
// stays current and the change stays pending so it can be corrected. A new
// row left without any field typed is dropped.
//
// The rows are read as the grids and moves reach them: a list of the whole
// history shows its first screen at once, and its last screen (MoveLast, a
// grid's Ctrl+End or the end of its scroll bar) without reading the rows
// between, where the set can reach its end directly. The rows the grids
// have reached are its lines; of them the control keeps the values of a
// bounded window of recently shown rows (the set holds what it read) and
// keeps them in step with its own edits, appends and deletes; RowCount is
// always exact (it counts without copying). A long list is counted beside
// it from a moment after its first screen shows (Recordset::CountAhead).
#include "platform/db/Recordset.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>
#include <memory>
#include <optional>

class QLineEdit;

namespace dao {
class Database;
class DbError;
}

// How a bound text box takes part: Display only shows the current row's
// field (typing into it changes no row); Edit also writes what is typed into
// the current row as a pending change.
enum class BindMode { Display, Edit };

class DataControl : public QObject {
    Q_OBJECT
public:
    explicit DataControl(QObject* parent, const QString& name = QString());
    ~DataControl() override;

    // ---- Design-time properties ---------------------------------------------
    // The database file, relative to the current directory (the program folder).
    void SetDatabaseName(const QString& name) { databaseName_ = name; }
    QString DatabaseName() const { return databaseName_; }
    // A table, a saved query or a statement text.
    void SetRecordSource(const QString& source) { recordSource_ = source; }
    QString RecordSource() const { return recordSource_; }
    void SetRecordsetType(dao::RecordsetType type) { type_ = type; }

    // ---- Opening and re-reading ---------------------------------------------
    // Opens the database and the source again; the first row becomes current.
    // When the source cannot be opened (throws dao::DbError) the control keeps
    // the rows it showed.
    void Refresh();
    // Reads the rows of the open source again; the first row becomes current.
    void Requery();
    bool IsOpen() const { return rs_ != nullptr; }
    // Binds the control to a set opened elsewhere on `db` (a narrowed copy of
    // a source, as a window builds its list); the first row becomes current.
    // The pending change of the row left is stored first.
    void SetRecordset(std::shared_ptr<dao::Database> db, std::unique_ptr<dao::Recordset> rs);
    // The connection of the open set, for work that must share it (one
    // transaction around several deletes); nullptr when not open.
    std::shared_ptr<dao::Database> Database() const { return rs_ ? db_ : nullptr; }
    // The open set, for reading what the control does not offer (field names,
    // types). Move it through the control only, so that bound controls follow.
    dao::Recordset& Recordset() const;

    // ---- Rows and the current row -------------------------------------------
    int RowCount() const;
    // The rows reached so far (from the first on: the lines a grid shows) and
    // whether they are all; LoadMore reaches up to `count` more for a grid and
    // says whether it reached any. Rows are read only as they are shown.
    int LoadedRowCount() const { return lines_; }
    bool AllRowsLoaded() const { return allLoaded_; }
    bool LoadMore(int count);
    // Whether the rows up to the last can be reached without reading the
    // rows between (the set counts them and reads its end directly).
    bool ReachesEndDirectly() const { return rs_ && rs_->ReachesEndDirectly(); }
    // Whether the source has this row, reading up to it.
    bool HasRow(int row) const { return loadUpTo(row); }
    int FieldCount() const { return int(fields_.size()); }
    QString FieldName(int field) const { return fields_.value(field); }
    // Position of a field by name, matched as the database matches names; −1 when missing.
    int FieldIndex(const QString& name) const;
    // The current row: 0..RowCount()−1, RowCount() for the new row of AddNew, −1 for none.
    int CurrentRow() const { return current_; }
    bool HasCurrent() const { return current_ >= 0; }
    bool Adding() const { return mode_ == dao::EditMode::Add; }
    // Whether the current row has a pending change.
    bool DataChanged() const { return !pending_.isEmpty(); }
    // A cell as bound controls show it: a stored row, or the new row (row ==
    // RowCount() while adding); the pending change of the current row included.
    QVariant Value(int row, int field) const;
    QVariant Value(const QString& field) const; // of the current row; Null without one
    // Whether a bound control may change this field of the row (counters only on a new row).
    bool FieldUpdatable(int row, int field) const;
    // A bound control changed a field of the current row: the change is pending.
    void SetValue(int field, const QVariant& value);
    void SetValue(const QString& field, const QVariant& value);
    QString Bookmark() const; // of the current stored row; empty without one

    // ---- Moves (each stores the pending change of the row left first) ------------
    void MoveFirst();
    void MoveLast();
    void MoveNext();      // stays on the last row at the end
    void MovePrevious();  // stays on the first row at the start
    void MoveTo(int row); // a stored row, or RowCount() to start a new row
    void SetBookmark(const QString& bookmark);
    // The first row meeting a criterion ("選手ID = 3"); false and no move when none does.
    bool FindFirst(const QString& criteria);

    // ---- Writing ----------------------------------------------------------------
    // Starts a new empty row after the last one; bound controls show it empty.
    void AddNew();
    // Stores the pending change of the current row (nothing when there is none;
    // a new row without any field typed is dropped).
    void UpdateRecord();
    // A check of the pending row before it is stored, wherever the storing
    // comes from (a move of the grid, a command): a text says why the row is
    // refused (UpdateRecord then throws it and the row stays pending), an
    // empty text lets it be stored.
    void SetRowCheck(std::function<QString()> check) { rowCheck_ = std::move(check); }
    // After a refused row was said, on closing its window: asks whether to drop
    // the row (No preselected); Yes drops it and gives true, so that the
    // window can always be left.
    bool DropRefusedRowAfterQuestion();
    // Drops the pending change; a new row is dropped and the row current
    // before it becomes current again.
    void CancelUpdate();
    // Deletes the current stored row; the row after it (or the new last row) becomes current.
    void Delete();
    // Deletes the stored rows with these bookmarks.
    void DeleteRows(const QStringList& bookmarks);

    // ---- After the database file was replaced ---------------------------------
    // The database maintenance puts a new file in the place of the database
    // file; a connection opened before goes on with the old file. Reopen opens
    // the set again (its source, filters and sort) on a new connection to the
    // file and reads its rows, keeping the current row (by position) and a
    // pending change; bound text boxes are not rewritten, so a window that
    // wrote its own text into them keeps it. When the set cannot be opened
    // again the control is closed (no rows) and the failure is thrown.
    void Reopen();
    // Reopens every open data control of the program; a failure is reported
    // once and false returned.
    static bool ReopenAll();
    // Every data control of the program, open or not.
    static QList<DataControl*> All();

    // ---- Bound text boxes -----------------------------------------------------
    void BindTextBox(QLineEdit* box, const QString& field, BindMode mode);
    // Shows the current row in the bound boxes again (after code wrote into them).
    void RefreshBound() { showBound(); }

    // A failure of an operation the user started in a bound control: emits
    // Error; unless a handler set Response to 0, the message is shown.
    void ReportError(const dao::DbError& error);
    // A failure of the database where none is expected (a list that cannot be
    // opened, a look-up that cannot be read): said once, the command ends.
    static void ReportDatabaseFailure(const dao::DbError& error);

    // The text of a value as bound controls show it: numbers plainly, dates
    // as 2001/12/31, Null as nothing.
    static QString TextOf(const QVariant& value);

signals:
    // The current row changed (also after Refresh, Requery and AddNew).
    void Reposition();
    // Rows were read again, added or removed: grids lay out again.
    void RowsChanged();
    // More rows were read after the last one read (none changed or removed).
    void RowsLoaded();
    // The values of one row (pending changes included) changed.
    void RowValuesChanged(int row);
    // Before a failure is shown; set Response to 0 to show nothing.
    void Error(const QString& message, int& Response);

private:
    struct Binding {
        QPointer<QLineEdit> box;
        QString field;
        BindMode mode;
    };
    void open();
    void loadRows();
    bool loadUpTo(int row) const;   // reads rows until `row` is read; false when the source has none there
    void loadAll() const;
    QVector<QVariant> readCurrent() const;
    struct ShownRow {
        QVector<QVariant> values;
        // Written when first asked for (only the current row's ever is).
        mutable std::optional<QString> bookmark;
    };
    const ShownRow* shownRow(int row) const; // the row's values, read when not kept
    void keepRow(int row, ShownRow values) const;
    void forgetRows() const
    {
        shown_.clear();
        lastShown_ = -1;
    }
    int rowOfBookmark(const QString& bookmark) const; // among the rows reached, -1 when not
    void leaveRow();                 // stores the pending change before a move
    void setCurrent(int row);        // moves the set and tells bound controls
    void positionSet();
    void showBound(int onlyRow = -2);

    QString databaseName_ = QStringLiteral("skorvik.mdb");
    QString recordSource_;
    dao::RecordsetType type_ = dao::RecordsetType::Dynaset;

    std::shared_ptr<dao::Database> db_;
    std::unique_ptr<dao::Recordset> rs_;
    QStringList fields_;
    QVector<bool> updatableOnEdit_, updatableOnAdd_;
    mutable int lines_ = 0;                     // the rows reached, from the first on
    mutable QHash<int, ShownRow> shown_;        // the values of rows shown lately, by row
    // The row last looked up in shown_ (its fields are asked for one by one):
    // valid until shown_ changes.
    mutable int lastShown_ = -1;
    mutable const ShownRow* lastShownRow_ = nullptr;
    mutable bool allLoaded_ = false;
    int current_ = -1;
    int rowBeforeAdd_ = -1;
    dao::EditMode mode_ = dao::EditMode::None;
    QHash<int, QVariant> pending_;   // field -> value typed
    QList<Binding> bindings_;
    QLineEdit* typing_ = nullptr;    // the box whose own typing is being stored
    std::function<QString()> rowCheck_;
};
