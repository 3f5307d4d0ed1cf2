#pragma once
// The score book's printed report: a heading, a rule, one line per listed
// game with its numbers and 21 box texts at fixed print columns, and the rule
// again. Column 1 is the left margin; columns count as the printer counts
// them (a full-width character takes two).
#include <QString>
#include <QVector>

namespace dao {
class Recordset;
}

namespace ScoreBook {

// One text written from a print column.
struct PrintItem {
    int column;
    QString text;
};
using PrintLine = QVector<PrintItem>;

extern const QString ReportHeading; // written from column 5
extern const QString ReportRule;    // 96 hyphens

// The items of one listed row (listing positions of ScoreBookListing.h).
PrintLine ReportLine(const dao::Recordset& list);

// The report of a listing, built row by row while the list is made and
// printed only when the user asks.
class PrintReport {
public:
    // Writes the heading, every row of `list` from the first to the last, and
    // the closing rule. The list is left on its first row.
    void Build(dao::Recordset& list);
    const QVector<PrintLine>& Lines() const { return lines_; }
    int RowCount() const { return rows_; }

private:
    QVector<PrintLine> lines_;
    int rows_ = 0;
};

}
