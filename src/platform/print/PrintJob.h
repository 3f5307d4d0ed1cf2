#pragma once
// A printed report in the making: lines of text placed at character columns,
// collected as a whole and then sent to the printer or discarded (Printer.h).
//
//   PrintJob job;
//   job.SetZoom(80);
//   job.Tab(5); job.Print(u"見出し"_s); job.EndLine();
//   job.Tab(1); job.Print(QString(85, u'-')); job.EndLine();
//   Printer::EndDoc(job);
//
// Columns count from 1, the left margin, in the average character width of
// the printer's fixed font: a half-width character takes one column, a
// full-width character two (its width in code page 932). Tab(n) moves to
// column n of the current line, or to column n of the next line when the line
// is already past it. Print writes a text from the current position, which
// then moves behind it; EndLine ends the line (an empty line prints as a
// blank line). The page break is the printer's: a page that is full continues
// on the next one, without a heading of its own.
#include <QString>
#include <QStringList>

#include <vector>

class PrintJob {
public:
    // One text as it was placed: line and column from 0 and 1.
    struct Item {
        int line = 0;
        int column = 1;
        QString text;
        bool operator==(const Item&) const = default;
    };

    // The job's one printer setting: the size of the print as a percentage
    // of the font's own size (100 unless set); reports set it to 80 before
    // their first line so that their long lines fit the paper.
    void SetZoom(int percent);
    int Zoom() const { return zoom_; }

    void Tab(int column);
    void Print(const QString& text);
    void EndLine();

    // Nothing has been written (a zoom alone does not count).
    bool IsEmpty() const { return items_.empty() && lineCount() == 0; }
    // Back to a new job: no lines, zoom 100.
    void Clear();

    // The position where the next text goes.
    int CurrentLine() const { return line_; }
    int CurrentColumn() const { return column_; }

    const std::vector<Item>& Items() const { return items_; }
    // Lines written: every ended line, and the line being written when it holds text.
    int lineCount() const;
    // A line as text: its items at their columns, the gaps filled with blanks,
    // no blanks after the last item.
    QString LineText(int line) const;
    QStringList Lines() const;

    // The width of a text in columns.
    static int ColumnsOf(const QString& text);

private:
    int zoom_ = 100;
    int line_ = 0;
    int column_ = 1;
    std::vector<Item> items_;
};
