/*
 * Shows the rows of a data control as an editable table and sends the user's moves, typing and
 * deletes back to it. The model keeps no cell values, only a count of the stored lines; texts,
 * captions and marks are asked from the grid, which takes them from its columns and the data
 * control. A change of cell goes through currentChanged and moveDataTo to the data control, whose
 * signals come back to the model and to syncFromData. The data control decides which row is
 * current, so the grid returns to its row when a move is refused. The flag syncing_ keeps the two
 * directions from setting each other off.
 */
#include "platform/gui/data/DataGrid.h"

#include "platform/db/DbError.h"
#include "platform/db/FieldValue.h"
#include "platform/text/Format.h"
#include "platform/text/NumberForms.h"
#include "platform/gui/Twips.h"
#include "platform/gui/data/ColumnSizing.h"
#include "platform/gui/data/DataControl.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>

#include <algorithm>

// The lines of a grid as a table model over its data control.
class DataGridModel : public QAbstractTableModel {
public:
    explicit DataGridModel(DataGrid* grid) : QAbstractTableModel(grid), grid_(grid) {}

    // A model reset makes the view lose its current cell and selection, so each caller in the grid
    // runs syncFromData afterwards to put the cell back.
    void reset()
    {
        beginResetModel();
        rows_ = grid_->loadedLines();
        endResetModel();
    }
    // The data control read more rows: they join the lines before the new row and the append line.
    void rowsLoaded()
    {
        const int lines = grid_->loadedLines();
        if (lines <= rows_)
            return;
        beginInsertRows(QModelIndex(), rows_, lines - 1);
        rows_ = lines;
        endInsertRows();
    }
    bool canFetchMore(const QModelIndex& parent) const override
    {
        return !parent.isValid() && grid_->data_ && grid_->data_->IsOpen() && !grid_->data_->AllRowsLoaded();
    }
    // A list that reaches its end directly gets every line at the first
    // fetch, so that the scroll bar's end is the list's end (the rows are read
    // as they are shown). Else each fetch reads as many rows again as are read
    // already (at least a screen's worth), so that dragging the scroll bar to
    // the bottom of a long list reaches its end in a few steps instead of hundreds.
    void fetchMore(const QModelIndex& parent) override
    {
        if (!canFetchMore(parent))
            return;
        DataControl& data = *grid_->data_;
        if (data.ReachesEndDirectly())
            data.LoadMore(data.RowCount() - data.LoadedRowCount() + 1); // one past the end: every line
        else
            data.LoadMore(std::max(FetchRows, data.LoadedRowCount()));
    }
    // The row header is announced along with the cells because its mark depends on whether the row
    // has a pending change.
    void rowChanged(int row)
    {
        if (row < 0 || row >= rowCount())
            return;
        emit dataChanged(index(row, 0), index(row, std::max(0, columnCount() - 1)));
        emit headerDataChanged(Qt::Vertical, row, row);
    }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : rows_ + grid_->extraLines();
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : grid_->ColumnCount();
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid())
            return QVariant();
        // An editor opens with the same formatted text that the cell displays.
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return grid_->CellText(index.row(), index.column());
        if (role == Qt::TextAlignmentRole && index.column() < grid_->columns_.size())
            return int(grid_->columns_[index.column()].alignment);
        return QVariant();
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role == Qt::DisplayRole) {
            if (orientation == Qt::Horizontal)
                return grid_->ColumnCaption(section);
            return grid_->SelectorMark(section);
        }
        if (role == Qt::TextAlignmentRole && orientation == Qt::Vertical)
            return int(Qt::AlignCenter);
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        if (!index.isValid())
            return Qt::NoItemFlags;
        Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (grid_->CellEditable(index.row(), index.column()))
            f |= Qt::ItemIsEditable;
        return f;
    }
    // Gives false when the typed text was not taken. No dataChanged is sent from here; rowChanged
    // sends it when the data control reports RowValuesChanged.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        if (role != Qt::EditRole || !index.isValid())
            return false;
        return grid_->TypeIntoCell(index.row(), index.column(), value.toString());
    }

private:
    static constexpr int FetchRows = 200;
    DataGrid* grid_;
    int rows_ = 0; // stored rows shown
};

DataGrid::DataGrid(QWidget* parent) : QTableView(parent)
{
    model_ = new DataGridModel(this);
    setModel(model_);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
                    | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    setWordWrap(false);
    setAlternatingRowColors(false);
    horizontalHeader()->setHighlightSections(false);
    // A low minimum lets columns be set narrower than the style's own limit would allow.
    horizontalHeader()->setMinimumSectionSize(8);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // A twip is 1/1440 inch, so at 96 dots per inch a line is 17 pixels high and the selector
    // column 13 wide.
    verticalHeader()->setDefaultSectionSize(Twips::ToPixelsY(255));
    verticalHeader()->setFixedWidth(Twips::ToPixelsX(195));
    verticalHeader()->setHighlightSections(false);
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex&) { emit RowDblClick(); });
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        // Asked first because edit() on a cell without the editable flag fails with a warning from
        // Qt.
        if (editOnClick_ && index.isValid() && CellEditable(index.row(), index.column()))
            edit(index);
    });
    // Focus is watched for the whole application because a cell editor is a child widget with its
    // own focus. Going from the grid into its editor stays within the grid and emits neither
    // signal.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (isWithin(old) && !isWithin(now))
            emit LostFocus();
        else if (!isWithin(old) && isWithin(now))
            emit GotFocus();
    });
}

DataGrid::~DataGrid()
{
    // Nothing may watch the viewport while the base classes take it down.
    ColumnSizing::Stop(this);
}

bool DataGrid::isWithin(QWidget* w) const
{
    return w && (w == this || isAncestorOf(w));
}

// Null unbinds the grid and leaves it without lines. The old control is disconnected first, or its
// signals would go on resetting and moving this grid.
void DataGrid::SetDataSource(DataControl* data)
{
    if (data_)
        disconnect(data_, nullptr, this, nullptr);
    data_ = data;
    if (data_) {
        connect(data_, &DataControl::RowsChanged, this, [this] {
            model_->reset();
            syncFromData();
        });
        connect(data_, &DataControl::RowValuesChanged, this, [this](int row) { model_->rowChanged(row); });
        connect(data_, &DataControl::RowsLoaded, this, [this] { model_->rowsLoaded(); });
        connect(data_, &DataControl::Reposition, this, [this] {
            // Reposition does not say which row was left, so the marks of all lines are drawn
            // again: the old row must lose its mark as well as the new one gain it.
            model_->headerDataChanged(Qt::Vertical, 0, std::max(0, model_->rowCount() - 1));
            syncFromData();
        });
    }
    model_->reset();
    syncFromData();
}

void DataGrid::AddColumn(const QString& caption, const QString& field, double widthTwips)
{
    columns_.push_back({caption, field, widthTwips});
    model_->reset();
    // The header has no section for the new column before the reset, so widths can only be set
    // after it.
    applyWidths();
    syncFromData();
}

// A width of zero or less leaves the column at the width the header gives it. The others are set
// again, including those changed since.
void DataGrid::applyWidths()
{
    for (int c = 0; c < columns_.size(); ++c)
        if (columns_[c].width > 0)
            setColumnWidth(c, Twips::ToPixelsX(columns_[c].width));
}

void DataGrid::SetColumnFormat(int col, const QString& format)
{
    if (col < 0 || col >= columns_.size())
        return;
    columns_[col].format = format;
    model_->reset();
    syncFromData();
}

void DataGrid::SetColumnAlignment(int col, Qt::Alignment alignment)
{
    if (col < 0 || col >= columns_.size())
        return;
    columns_[col].alignment = alignment;
    model_->reset();
    syncFromData();
}

// A format applies to numeric values only; other values, and numbers with a format name not listed
// here, get the plain text of the data control. With Percent 0.5 shows as 50.00%, with Fixed 3
// shows as 3.00.
QString DataGrid::FormattedText(const QVariant& value, const QString& format)
{
    if (format.isEmpty() || !dao::isNumeric(value))
        return DataControl::TextOf(value);
    const double v = value.toDouble();
    if (format.compare(QLatin1String("Percent"), Qt::CaseInsensitive) == 0)
        return Format(v, QStringLiteral("0.00%"));
    if (format.compare(QLatin1String("Fixed"), Qt::CaseInsensitive) == 0)
        return Format(v, QStringLiteral("0.00"));
    if (format.compare(QLatin1String("General Number"), Qt::CaseInsensitive) == 0)
        return NumberForms::plain(v);
    return DataControl::TextOf(value);
}

QString DataGrid::ColumnCaption(int col) const
{
    return col >= 0 && col < columns_.size() ? columns_[col].caption : QString();
}

QString DataGrid::ColumnField(int col) const
{
    return col >= 0 && col < columns_.size() ? columns_[col].field : QString();
}

void DataGrid::SetColumnLocked(int col, bool locked)
{
    if (col < 0 || col >= columns_.size())
        return;
    columns_[col].locked = locked;
    model_->reset();
    syncFromData();
}

bool DataGrid::ColumnLocked(int col) const
{
    return col >= 0 && col < columns_.size() && columns_[col].locked;
}

// The name is looked up at each call, so a column still finds its field when the set is opened
// again with its fields in another order. −1 means that the column has no field there.
int DataGrid::fieldOf(int col) const
{
    return data_ ? data_->FieldIndex(ColumnField(col)) : -1;
}

void DataGrid::SetAllowUpdate(bool allow)
{
    allowUpdate_ = allow;
    model_->reset();
    syncFromData();
}

void DataGrid::SetAllowAddNew(bool allow)
{
    allowAddNew_ = allow;
    model_->reset();
    syncFromData();
}

// ---- lines ---------------------------------------------------------------------

int DataGrid::LineCount() const
{
    if (!data_ || !data_->IsOpen())
        return 0;
    return data_->RowCount() + (data_->Adding() ? 1 : 0) + (allowAddNew_ ? 1 : 0);
}

// The lines of the rows read so far (the model's), and those that follow the stored rows.
int DataGrid::loadedLines() const
{
    return data_ && data_->IsOpen() ? data_->LoadedRowCount() : 0;
}

int DataGrid::extraLines() const
{
    if (!data_ || !data_->IsOpen())
        return 0;
    // The append line follows the last stored row, once it is read.
    return (data_->Adding() ? 1 : 0) + (allowAddNew_ && data_->AllRowsLoaded() ? 1 : 0);
}

int DataGrid::AppendLine() const
{
    return allowAddNew_ && data_ && data_->IsOpen() ? LineCount() - 1 : -1;
}

int DataGrid::Row() const
{
    if (!data_ || !data_->IsOpen())
        return -1;
    return data_->CurrentRow();
}

int DataGrid::Col() const
{
    return std::max(0, currentIndex().isValid() ? currentIndex().column() : lastCol_);
}

// setCurrentIndex passes through currentChanged, which reports the change of column. Without a
// current row the column is only remembered, for the next syncFromData.
void DataGrid::SetCol(int col)
{
    if (Row() >= 0)
        setCurrentIndex(model_->index(Row(), col));
    lastCol_ = col;
}

QString DataGrid::CellText(int line, int col) const
{
    // The append line is not yet a row of the data control, so there is no value to ask for.
    if (!data_ || line == AppendLine())
        return QString();
    return FormattedText(data_->Value(line, fieldOf(col)), columns_.value(col).format);
}

bool DataGrid::CellEditable(int line, int col) const
{
    if (!data_ || !data_->IsOpen() || !isEnabled())
        return false;
    const int field = fieldOf(col);
    if (field < 0 || ColumnLocked(col))
        return false;
    const bool stored = data_->HasRow(line);
    if (stored)
        return allowUpdate_ && data_->FieldUpdatable(line, field);
    // The new row and the append line are both judged as row RowCount(), which stands for a new
    // row. So rows can be added where allowUpdate_ forbids changing the stored ones.
    return allowAddNew_ && data_->FieldUpdatable(data_->RowCount(), field);
}

QString DataGrid::SelectorMark(int line) const
{
    if (line == AppendLine())
        return QStringLiteral("＊");
    if (data_ && line == data_->CurrentRow())
        return data_->DataChanged() ? QStringLiteral("✎") : QStringLiteral("▶");
    return QString();
}

// ---- following the data control -------------------------------------------------------

void DataGrid::syncFromData()
{
    if (syncing_)
        return;
    syncing_ = true;
    const int row = Row();
    // Only the column used here is limited, not lastCol_: with a remembered column 5 and three
    // columns, the cell goes to column 2.
    const int col = std::clamp(lastCol_, 0, std::max(0, ColumnCount() - 1));
    if (row >= 0 && row < model_->rowCount() && ColumnCount() > 0) {
        const QModelIndex index = model_->index(row, col);
        setCurrentIndex(index);
        scrollTo(index);
    } else {
        setCurrentIndex(QModelIndex());
    }
    syncing_ = false;
    // Emitted after syncing_ is released and lastRow_ is set, so that a handler may move the row
    // again without this change being reported twice.
    if (row != lastRow_) {
        const int previous = lastRow_;
        lastRow_ = row;
        emit RowColChange(previous, lastCol_);
    }
}

bool DataGrid::moveDataTo(int line)
{
    if (!data_ || !data_->IsOpen())
        return false;
    // The append line stands for a new row of the data control.
    const int row = line == AppendLine() && !data_->Adding() ? data_->RowCount() : line;
    if (row == data_->CurrentRow())
        return true;
    try {
        // Anything past the stored rows is cut to RowCount(), which asks MoveTo for a new row. The
        // move first stores the pending change of the row left, and a refusal of that change is
        // what arrives in the catch below.
        data_->MoveTo(data_->HasRow(row) ? row : std::min(row, data_->RowCount()));
    } catch (const dao::DbError& e) {
        data_->ReportError(e);
        // Does nothing when the move came from currentChanged, where syncing_ is still set; that
        // method synchronises by itself afterwards.
        syncFromData();
        return false;
    }
    return true;
}

void DataGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    // Changes made by syncFromData itself must not move the data again, and a cleared cell names
    // no row to move to.
    if (syncing_ || !current.isValid())
        return;
    const int previousCol = lastCol_;
    lastCol_ = current.column();
    if (current.row() != Row()) {
        // The move makes the data control emit Reposition; with the flag set, the grid waits until
        // the move has ended before it follows.
        syncing_ = true;
        moveDataTo(current.row());
        syncing_ = false;
        // Moved or refused, the grid shows the data control's row.
        syncFromData();
        return;
    }
    if (current.column() != previousCol)
        emit RowColChange(Row(), previousCol);
}

// Makes a line current as a click would; a negative column keeps the remembered one. Gives false
// for a line that does not exist or when the row being left cannot be stored.
bool DataGrid::ClickLine(int line, int col)
{
    if (line < 0 || !data_ || (!data_->HasRow(line) && line >= LineCount()))
        return false;
    if (col >= 0)
        lastCol_ = col;
    if (!moveDataTo(line))
        return false;
    syncFromData();
    return true;
}

bool DataGrid::TypeIntoCell(int line, int col, const QString& text)
{
    if (!CellEditable(line, col))
        return false;
    if (!ClickLine(line, col))
        return false;
    int cancel = 0;
    // A handler refuses the text by setting cancel to anything but 0. The row is already current
    // by then, so the handler can read its other fields.
    emit BeforeColUpdate(col, text, cancel);
    if (cancel != 0)
        return false;
    try {
        data_->SetValue(fieldOf(col), text);
    } catch (const dao::DbError& e) {
        data_->ReportError(e);
        return false;
    }
    return true;
}

void DataGrid::DeleteSelectedRows()
{
    if (!allowDelete_ || !data_ || !data_->IsOpen())
        return;
    // selectedRows gives only lines selected across all columns. Their numbers are copied because
    // the moves below set the current cell and so change the selection.
    const QModelIndexList rows = selectionModel()->selectedRows();
    QVector<int> lines;
    for (const QModelIndex& index : rows)
        if (data_->HasRow(index.row()))
            lines << index.row();
    std::sort(lines.begin(), lines.end());
    if (lines.isEmpty())
        return;
    try {
        // Every row is asked first, so that a refusal deletes none of them.
        for (int line : std::as_const(lines)) {
            // The handler of BeforeDelete finds the row in question as the current one. After a
            // refusal the data control stays on that row.
            data_->MoveTo(line);
            int cancel = 0;
            emit BeforeDelete(cancel);
            if (cancel != 0) {
                clearSelection();
                return;
            }
        }
        // From the last line up, so that the lines above keep their places.
        for (auto it = lines.crbegin(); it != lines.crend(); ++it) {
            data_->MoveTo(*it);
            data_->Delete();
        }
    } catch (const dao::DbError& e) {
        data_->ReportError(e);
    }
    clearSelection();
}

void DataGrid::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Delete && state() != QAbstractItemView::EditingState
        && !selectionModel()->selectedRows().isEmpty()) {
        // With whole lines selected the key is used up even where deleting is not allowed, so it
        // does not reach the base class.
        if (allowDelete_)
            DeleteSelectedRows();
        event->accept();
        return;
    }
    // Escape outside a cell editor drops the pending change of the current
    // row (a new row goes away), as the grid the program was written for did.
    if (event->key() == Qt::Key_Escape && state() != QAbstractItemView::EditingState && data_
        && data_->IsOpen() && (data_->DataChanged() || data_->Adding())) {
        // Escape with nothing pending and no new row is left to the base class.
        data_->CancelUpdate();
        event->accept();
        return;
    }
    // Ctrl+End goes to the last row of the whole list, not of the rows read so
    // far. A list that reaches its end directly counts its rows and reads its
    // last screen; any other reads the rest, which on a long history takes a moment.
    if (event->key() == Qt::Key_End && (event->modifiers() & Qt::ControlModifier) && data_ && data_->IsOpen()
        && !data_->AllRowsLoaded()) {
        if (data_->ReachesEndDirectly()) {
            data_->LoadMore(data_->RowCount() - data_->LoadedRowCount() + 1);
        } else {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            // LoadMore giving false also ends the loop, so it cannot run on when no further row is
            // reached. Each pass asks for up to 1,048,576 rows.
            while (!data_->AllRowsLoaded() && data_->LoadMore(1 << 20)) {
            }
            QApplication::restoreOverrideCursor();
        }
    }
    QTableView::keyPressEvent(event);
}
