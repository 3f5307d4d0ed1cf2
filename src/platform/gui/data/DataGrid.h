#pragma once
// The data grid bound to a data control: one line per row of the source, the
// columns given with captions and bound fields, a record selector at the left
// (▶ the current row, ✎ a row with a pending change, ＊ the append line).
//
// The grid's current row is the data control's current row and follows it;
// moving to another line moves the data control, which stores the pending
// change of the row left (a refusal is reported and the grid stays on that
// row). Typing into a cell is a pending change of its row. The permissions
// are switched at run time:
// - AllowUpdate: cells of stored rows may be edited (fields the source can write);
// - AllowAddNew: an append line ends the grid; typing into it starts a new row;
// - AllowDelete: the rows selected through the record selectors are deleted
//   with the Delete key.
// Escape drops the pending change of the current row.
#include <QString>
#include <QTableView>
#include <QVariant>
#include <QVector>

class DataControl;
class DataGridModel;

class DataGrid : public QTableView {
    Q_OBJECT
public:
    explicit DataGrid(QWidget* parent = nullptr);
    ~DataGrid() override;

    void SetDataSource(DataControl* data);
    DataControl* DataSource() const { return data_; }

    // A column bound to a field; width in twips (0: the default width).
    void AddColumn(const QString& caption, const QString& field, double widthTwips = 0);
    int ColumnCount() const { return int(columns_.size()); }
    // A column's number format: "Percent" (the value times 100 with two
    // decimals and "%"), "Fixed" (two decimals), "General Number" (the
    // number unchanged); empty, the default: the value as stored. Texts and
    // Null are shown as they are.
    void SetColumnFormat(int col, const QString& format);
    void SetColumnAlignment(int col, Qt::Alignment alignment);
    // A value as a column of that format shows it.
    static QString FormattedText(const QVariant& value, const QString& format);
    QString ColumnCaption(int col) const;
    QString ColumnField(int col) const;

    // A locked column is never edited, whatever AllowUpdate says.
    void SetColumnLocked(int col, bool locked);
    bool ColumnLocked(int col) const;

    void SetAllowUpdate(bool allow);
    bool AllowUpdate() const { return allowUpdate_; }
    void SetAllowAddNew(bool allow);
    bool AllowAddNew() const { return allowAddNew_; }
    void SetAllowDelete(bool allow) { allowDelete_ = allow; }
    bool AllowDelete() const { return allowDelete_; }
    // A click on an editable cell starts editing it.
    void SetEditOnClick(bool on) { editOnClick_ = on; }

    // Lines of the grid: the stored rows, the new row while one is being
    // added, then the append line when AllowAddNew.
    int LineCount() const;
    // The stored rows among the lines: the rows read so far (more are read as
    // the grid is scrolled to its end), or every row when it has an append line.
    int StoredLines() const;
    int AppendLine() const; // −1 without one
    int Row() const;        // the current line, −1 without one
    int Col() const;
    void SetCol(int col);
    QString CellText(int line, int col) const;
    bool CellEditable(int line, int col) const;
    // The record selector's mark of a line: "▶", "✎", "＊" or "".
    QString SelectorMark(int line) const;

    // What a user does with the mouse and keys, for code and tests:
    // makes a line current (the append line starts a new row); false when the
    // data control refused to leave its row (the refusal has been reported).
    bool ClickLine(int line, int col = -1);
    // Types a cell's text as a user does (the line becomes current first);
    // false when the cell may not be edited or the move was refused.
    bool TypeIntoCell(int line, int col, const QString& text);
    // Deletes the rows selected through the record selectors (AllowDelete).
    void DeleteSelectedRows();

    // A cell's editor is open (keys go to it, not to the grid's rows).
    bool Editing() const { return state() == QAbstractItemView::EditingState; }

signals:
    // The current line or column changed; the previous ones are given.
    void RowColChange(int LastRow, int LastCol);
    void RowDblClick();
    // Before a typed cell text becomes a pending change of its row (the line
    // is current already); a handler that sets Cancel to non-zero refuses it
    // and the cell keeps its value.
    void BeforeColUpdate(int ColIndex, const QString& NewText, int& Cancel);
    // Before selected rows are deleted, once for each of them with that row
    // current; a handler that sets Cancel to non-zero refuses the deletion of
    // every selected row.
    void BeforeDelete(int& Cancel);
    // The input focus came into the grid from outside it.
    void GotFocus();
    // The input focus left the grid (and its cell editors).
    void LostFocus();

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class DataGridModel;
    struct Column {
        QString caption;
        QString field;
        double width = 0;
        QString format;
        Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
        bool locked = false;
    };
    void syncFromData();
    int loadedLines() const;
    int extraLines() const;
    void applyWidths();
    bool moveDataTo(int line);
    int fieldOf(int col) const;
    bool isWithin(QWidget* w) const;

    DataControl* data_ = nullptr;
    DataGridModel* model_ = nullptr;
    QVector<Column> columns_;
    bool allowUpdate_ = true;
    bool allowAddNew_ = false;
    bool allowDelete_ = false;
    bool editOnClick_ = false;
    bool syncing_ = false;
    int lastRow_ = -1;
    int lastCol_ = 0;
};
