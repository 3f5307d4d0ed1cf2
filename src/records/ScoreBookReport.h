#pragma once
// The score book's printed report: a heading, a rule, one line per listed
// game with its numbers and 21 box texts at fixed print columns, and the rule
// again, written into a print job while the list is made and sent only when
// the user asks. Column 1 is the left margin; a full-width character takes
// two columns.
#include <QString>

class PrintJob;

namespace dao {
class Recordset;
}

namespace ScoreBook {

extern const QString ReportHeading; // written from column 5
extern const QString ReportRule;    // 96 hyphens

// Writes the line of the list's current row (listing positions of
// ScoreBookListing.h). A field that cannot be read leaves its place empty.
void WriteReportLine(const dao::Recordset& list, PrintJob& job);

// Starts `job` afresh and writes the whole report of `list`, every row from
// the first to the last; the list is left on its first row.
void WriteReport(dao::Recordset& list, PrintJob& job);

}
