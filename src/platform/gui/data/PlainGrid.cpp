/*
 * Draws a table of texts in two steps: styleCell stores colours and alignment in each cell's item,
 * and the delegate paints the cell from those items. Fixed counts, selection bounds and the
 * current cell are plain fields shared by both steps. Changing the fixed counts or the selection
 * restyles every item, while moving the current cell alone only repaints. Mouse clicks and arrow
 * keys both end in SetSelection, so the highlight follows the user, whereas SetRow and SetCol
 * leave it where it was.
 */
#include "platform/gui/data/PlainGrid.h"

#include "platform/gui/Twips.h"
#include "platform/gui/data/ColumnSizing.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>

// Draws the current cell's dotted frame; the cell colours are the items' own.
class PlainGridDelegate : public QStyledItemDelegate {
public:
    explicit PlainGridDelegate(PlainGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Cell texts are drawn close to the edges and clipped, never shortened
        // with an ellipsis: the narrow lane headers must show " 1ﾚｰﾝ" whole.
        painter->save();
        painter->fillRect(option.rect, index.data(Qt::BackgroundRole).value<QBrush>());
        painter->setPen(index.data(Qt::ForegroundRole).value<QBrush>().color());
        // The font is worked out anew at each paint, so a changed text or column width needs no
        // stored font to be refreshed.
        painter->setFont(grid_->TextFont(index.row(), index.column()));
        const int alignment = index.data(Qt::TextAlignmentRole).toInt();
        painter->setClipRect(option.rect);
        painter->drawText(option.rect.adjusted(1, 0, 0, 0), alignment, index.data(Qt::DisplayRole).toString());
        painter->restore();
        const bool fixed = index.row() < grid_->fixedRows_ || index.column() < grid_->fixedCols_;
        if (fixed) {
            // Header cells look raised, as buttons do.
            painter->save();
            painter->setPen(option.palette.color(QPalette::Light));
            painter->drawLine(option.rect.topLeft(), option.rect.topRight());
            painter->drawLine(option.rect.topLeft(), option.rect.bottomLeft());
            painter->setPen(option.palette.color(QPalette::Dark));
            painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
            painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
            painter->restore();
        }
        // The frame is left out when code has put the current cell among the headers. It is white
        // on a highlighted cell and black elsewhere, so that it stands out from both backgrounds.
        if (index.row() == grid_->row_ && index.column() == grid_->col_ && !fixed) {
            painter->save();
            QPen pen(grid_->CellSelected(index.row(), index.column()) ? Qt::white : Qt::black);
            pen.setStyle(Qt::DotLine);
            painter->setPen(pen);
            // An outline drawn with a thin pen covers one pixel more than its rectangle's width
            // and height. For a cell 50 pixels wide the rectangle is 47 wide and covers pixels 1
            // to 48, leaving one free on each side.
            painter->drawRect(option.rect.adjusted(1, 1, -2, -2));
            painter->restore();
        }
    }

private:
    // The grid is also the delegate's parent, so this pointer stays valid as long as the delegate
    // lives.
    PlainGrid* grid_;
};

PlainGrid::~PlainGrid()
{
    // Nothing may watch the viewport while the base classes take it down.
    ColumnSizing::Stop(this);
}

PlainGrid::PlainGrid(QWidget* parent) : QTableWidget(parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(4);
    verticalHeader()->setMinimumSectionSize(4);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Qt's own selection is off; the highlight comes from the selection fields through styleCell.
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFocusPolicy(Qt::StrongFocus);
    setWordWrap(false);
    // The view does not take ownership of a delegate; the parent passed here is what deletes it.
    setItemDelegate(new PlainGridDelegate(this));
    verticalHeader()->setDefaultSectionSize(Twips::ToPixelsY(300));
}

QFont PlainGrid::TextFont(int row, int col) const
{
    QFont font = this->font();
    if (row < fixedRows_ || col < fixedCols_)
        return font;
    // A text wider than its cell (a long name in the lineup) is drawn
    // narrower until it fits, down to 60 % of its width, so that it shows whole.
    const QString text = TextMatrix(row, col);
    // Three pixels are kept back, one of them for the left inset that paint gives the text.
    const int room = columnWidth(col) - 3;
    const int width = QFontMetrics(font).horizontalAdvance(text);
    if (text.isEmpty() || width <= room || room <= 0)
        return font;
    // With room for 80 pixels and a text of 100 the stretch starts at 80; with a text of 200 it
    // would be 40 and is raised to 60, and paint clips what still sticks out. The early return
    // above also keeps the divisor above zero.
    int stretch = std::max(60, room * 100 / width);
    font.setStretch(stretch);
    // Glyph widths need not shrink exactly in proportion, so the result is measured and narrowed
    // one percent at a time.
    while (stretch > 60 && QFontMetrics(font).horizontalAdvance(text) > room)
        font.setStretch(--stretch);
    return font;
}

QTableWidgetItem* PlainGrid::cell(int row, int col)
{
    // Items are made on first use and then belong to the table. Being enabled only, they can be
    // neither edited nor selected by Qt. The row and column must exist already.
    QTableWidgetItem* it = item(row, col);
    if (!it) {
        it = new QTableWidgetItem();
        it->setFlags(Qt::ItemIsEnabled);
        setItem(row, col, it);
    }
    return it;
}

void PlainGrid::styleCell(int row, int col)
{
    QTableWidgetItem* it = cell(row, col);
    // A cell in either a fixed row or a fixed column is a header, and this test comes before the
    // selection.
    const bool fixed = row < fixedRows_ || col < fixedCols_;
    if (fixed) {
        it->setBackground(palette().color(QPalette::Button));
        it->setForeground(palette().color(QPalette::ButtonText));
        // Column headers centred; row headers from the left, so their start shows.
        it->setTextAlignment(row < fixedRows_ ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    } else if (CellSelected(row, col)) {
        it->setBackground(palette().color(QPalette::Highlight));
        it->setForeground(palette().color(QPalette::HighlightedText));
        it->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    } else {
        it->setBackground(palette().color(QPalette::Base));
        it->setForeground(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
        it->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
}

void PlainGrid::restyle()
{
    // Visits every cell and creates missing items, so its cost grows with rows times columns.
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            styleCell(r, c);
    viewport()->update();
}

void PlainGrid::SetRows(int rows)
{
    // Added rows have no items until restyle makes them, so the count has to change first.
    setRowCount(rows);
    restyle();
}

void PlainGrid::SetCols(int cols)
{
    setColumnCount(cols);
    restyle();
}

void PlainGrid::SetFixedRows(int rows)
{
    fixedRows_ = rows;
    restyle();
}

void PlainGrid::SetFixedCols(int cols)
{
    fixedCols_ = cols;
    restyle();
}

void PlainGrid::SetColWidth(int col, double twips)
{
    setColumnWidth(col, Twips::ToPixelsX(twips));
}

void PlainGrid::SetRowHeight(int row, double twips)
{
    setRowHeight(row, Twips::ToPixelsY(twips));
}

void PlainGrid::SetRow(int row)
{
    // Not checked against the row count: a row outside the grid simply shows no frame, and Text
    // then gives an empty string.
    row_ = row;
    viewport()->update();
}

void PlainGrid::SetCol(int col)
{
    col_ = col;
    viewport()->update();
}

QString PlainGrid::TextMatrix(int row, int col) const
{
    const QTableWidgetItem* it = item(row, col);
    // A cell without an item reads as empty, and reading does not create one.
    return it ? it->text() : QString();
}

void PlainGrid::SetTextMatrix(int row, int col, const QString& text)
{
    // Writes outside the grid are dropped here, before cell could create an item with no place in
    // the table.
    if (row < 0 || row >= rowCount() || col < 0 || col >= columnCount())
        return;
    cell(row, col)->setText(text);
}

void PlainGrid::SetSelection(int top, int left, int bottom, int right)
{
    // The corners may come in any order: top 5 and bottom 2 select rows 2 to 5.
    selTop_ = std::min(top, bottom);
    selBottom_ = std::max(top, bottom);
    selLeft_ = std::min(left, right);
    selRight_ = std::max(left, right);
    restyle();
}

bool PlainGrid::CellSelected(int row, int col) const
{
    // Header cells never count as selected: with one fixed row, a selection of rows 0 to 3
    // highlights rows 1 to 3.
    return row >= selTop_ && row <= selBottom_ && col >= selLeft_ && col <= selRight_
           && row >= fixedRows_ && col >= fixedCols_;
}

void PlainGrid::ClickCell(int row, int col)
{
    if (row < fixedRows_ || col < fixedCols_ || row >= rowCount() || col >= columnCount())
        return;
    // Current cell and selection are set before the signal, so a handler already reads the clicked
    // cell through Row, Col and Text.
    row_ = row;
    col_ = col;
    SetSelection(row, col, row, col);
    emit CellClick();
}

void PlainGrid::changeEvent(QEvent* event)
{
    QTableWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        restyle(); // the texts grey out with the grid
}

void PlainGrid::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    const QModelIndex index = indexAt(event->position().toPoint());
    // Other buttons and clicks beside the cells only take the focus. The base class is not called,
    // so Qt's own press handling stays out.
    if (index.isValid() && event->button() == Qt::LeftButton)
        ClickCell(index.row(), index.column());
    event->accept();
}

void PlainGrid::keyPressEvent(QKeyEvent* event)
{
    // The current cell may stand in a header, so it is first brought to the nearest non-fixed
    // cell. From row 0 with one fixed row, Down therefore goes to row 2.
    int row = std::max(row_, fixedRows_);
    int col = std::max(col_, fixedCols_);
    switch (event->key()) {
    case Qt::Key_Left: col = std::max(fixedCols_, col - 1); break;
    case Qt::Key_Right: col = std::min(columnCount() - 1, col + 1); break;
    case Qt::Key_Up: row = std::max(fixedRows_, row - 1); break;
    case Qt::Key_Down: row = std::min(rowCount() - 1, row + 1); break;
    default:
        // Other keys go to the base class and leave current cell and selection alone.
        QTableWidget::keyPressEvent(event);
        return;
    }
    row_ = row;
    col_ = col;
    // Arrow keys select the new cell without emitting CellClick.
    SetSelection(row, col, row, col);
    scrollToItem(cell(row, col));
    event->accept();
}
