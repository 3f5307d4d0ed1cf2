/*
 * Collects texts with the line and column where each was placed, and rebuilds whole lines from
 * them on request. Tab and Print only move forwards, so the items stay ordered by line and do not
 * overlap.
 */
#include "platform/print/PrintJob.h"

#include "platform/text/TextWidth.h"

#include <algorithm>

void PrintJob::SetZoom(int percent)
{
    zoom_ = percent;
}

void PrintJob::Tab(int column)
{
    column = std::max(column, 1);
    if (column < column_)
        EndLine();
    column_ = column;
}

void PrintJob::Print(const QString& text)
{
    if (text.isEmpty())
        return;
    items_.push_back({line_, column_, text});
    column_ += ColumnsOf(text);
}

void PrintJob::EndLine()
{
    ++line_;
    column_ = 1;
}

void PrintJob::Clear()
{
    *this = PrintJob();
}

int PrintJob::lineCount() const
{
    // The last item is on the latest line that holds text, so checking it alone is enough.
    const bool currentHoldsText = !items_.empty() && items_.back().line == line_;
    return line_ + (currentHoldsText ? 1 : 0);
}

QString PrintJob::LineText(int line) const
{
    QString out;
    int width = 0; // columns filled so far
    for (const Item& item : items_) {
        if (item.line != line)
            continue;
        const int start = item.column - 1;
        // "ab" at column 1 and "c" at column 5 give start 4 and width 2, so two blanks go between
        // them.
        if (start > width) {
            out += QString(start - width, QLatin1Char(' '));
            width = start;
        }
        out += item.text;
        width += ColumnsOf(item.text);
    }
    return out;
}

QStringList PrintJob::Lines() const
{
    QStringList lines;
    for (int i = 0; i < lineCount(); ++i)
        lines << LineText(i);
    return lines;
}

int PrintJob::ColumnsOf(const QString& text)
{
    return TextWidth::byteWidth(text);
}
