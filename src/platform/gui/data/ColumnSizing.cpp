#include "platform/gui/data/ColumnSizing.h"

#include "platform/gui/data/DataGrid.h"
#include "platform/gui/data/PlainGrid.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// Refits a grid whenever its rows, its texts or its visible area change. A
// change of the rows refits once the event loop comes round (several changes
// in a row refit once); a grid being destroyed, whose model still reports
// its clearing, is then no longer asked anything. The grid removes it before
// it goes (ColumnSizing::Stop): its viewport's filter would otherwise run
// while the grid is half destroyed.
class Refit : public QObject {
public:
    Refit(QAbstractItemView* view, std::function<void()> fit)
        : QObject(view), view_(view), viewport_(view->viewport()), fit_(std::move(fit))
    {
        setObjectName(QStringLiteral("ColumnSizingRefit"));
        QAbstractItemModel* model = view->model();
        const auto later = [this] { schedule(); };
        connect(model, &QAbstractItemModel::modelReset, this, later);
        connect(model, &QAbstractItemModel::rowsInserted, this, later);
        connect(model, &QAbstractItemModel::rowsRemoved, this, later);
        connect(model, &QAbstractItemModel::columnsInserted, this, later);
        connect(model, &QAbstractItemModel::dataChanged, this, later);
        connect(model, &QAbstractItemModel::headerDataChanged, this, later);
        viewport_->installEventFilter(this);
        fit_();
    }
    ~Refit() override
    {
        if (viewport_)
            viewport_->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Compared as objects only: nothing of the grid is asked here.
        if (watched == viewport_.data() && event->type() == QEvent::Resize)
            schedule();
        return QObject::eventFilter(watched, event);
    }

private:
    void schedule()
    {
        if (pending_)
            return;
        pending_ = true;
        // Queued to this object: dropped with it when the grid goes.
        QMetaObject::invokeMethod(
            this,
            [this] {
                pending_ = false;
                if (view_)
                    fit_();
            },
            Qt::QueuedConnection);
    }

    QPointer<QAbstractItemView> view_;
    QPointer<QWidget> viewport_;
    std::function<void()> fit_;
    bool pending_ = false;
};

// The pixels a cell needs for `text`: the text and the margins the style draws around it.
int cellWidth(const QWidget* view, const QFontMetrics& metrics, const QString& text)
{
    const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    return metrics.horizontalAdvance(text) + 2 * margin + 2;
}

} // namespace

void ColumnSizing::FitToTexts(DataGrid* grid, int fill)
{
    // The designed widths, as the window gave them.
    auto designed = std::make_shared<std::vector<int>>();
    for (int c = 0; c < grid->ColumnCount(); ++c)
        designed->push_back(grid->columnWidth(c));
    new Refit(grid, [grid, fill, designed] {
        const QFontMetrics cells(grid->font());
        const QFontMetrics captions(grid->horizontalHeader()->font());
        const int headerMargin = grid->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, grid) * 2 + 4;
        std::vector<int> widths(size_t(grid->ColumnCount()));
        int used = 0;
        for (int c = 0; c < grid->ColumnCount(); ++c) {
            int w = c < int(designed->size()) ? (*designed)[size_t(c)] : grid->columnWidth(c);
            w = std::max(w, captions.horizontalAdvance(grid->ColumnCaption(c)) + headerMargin);
            for (int line = 0; line < grid->LineCount(); ++line)
                w = std::max(w, cellWidth(grid, cells, grid->CellText(line, c)));
            widths[size_t(c)] = w;
            used += w;
        }
        const int room = grid->viewport()->width();
        if (fill >= 0 && fill < int(widths.size()) && used < room)
            widths[size_t(fill)] += room - used;
        for (int c = 0; c < int(widths.size()); ++c)
            if (grid->columnWidth(c) != widths[size_t(c)])
                grid->setColumnWidth(c, widths[size_t(c)]);
    });
}

void ColumnSizing::ShareRoom(PlainGrid* grid)
{
    new Refit(grid, [grid] {
        const QFontMetrics metrics(grid->font());
        std::vector<int> widths(size_t(std::max(0, grid->Cols())));
        int fixed = 0;
        for (int c = 0; c < std::min(grid->FixedCols(), grid->Cols()); ++c) {
            int w = 0;
            for (int r = 0; r < grid->Rows(); ++r)
                w = std::max(w, cellWidth(grid, metrics, grid->TextMatrix(r, c)));
            widths[size_t(c)] = w;
            fixed += w;
        }
        const int shared = grid->Cols() - grid->FixedCols();
        if (shared <= 0)
            return;
        // The room without scroll bars, less a vertical one when the rows need it.
        const QSize full = grid->maximumViewportSize();
        int height = 0;
        for (int r = 0; r < grid->Rows(); ++r)
            height += grid->rowHeight(r);
        const int room = full.width() - fixed
                         - (height > full.height() ? grid->verticalScrollBar()->sizeHint().width() : 0);
        const int each = std::max(1, room / shared);
        for (int c = grid->FixedCols(); c < grid->Cols(); ++c)
            // The last column takes the pixels the division leaves over.
            widths[size_t(c)] = c == grid->Cols() - 1 ? std::max(1, room - each * (shared - 1)) : each;
        for (int c = 0; c < grid->Cols(); ++c)
            if (grid->columnWidth(c) != widths[size_t(c)])
                grid->setColumnWidth(c, widths[size_t(c)]);
    });
}

void ColumnSizing::Stop(QAbstractItemView* grid)
{
    const QObjectList children = grid->children();
    for (QObject* child : children)
        if (auto* refit = dynamic_cast<Refit*>(child))
            delete refit;
}
