#pragma once
// The printed standings: a heading, a rule, one line per player of the
// current range mode and a closing rule, at the columns of the club's
// printed list.
#include "platform/print/PrintJob.h"

#include <cstdint>

#include <optional>

namespace dao {
class Database;
class Recordset;
}

namespace Standings {

// The heading, from column 5.
extern const QString ReportHeading;

// The report of the rows of `rows` (from the first), for range mode `mode`:
// 0 career ("通算" before each name), 1 season (the row's シーズンID), 2 match
// range (five blanks). Fields are read by name as the print names them
// (優P計, st, st平均, スペアミス: the same fields as 優Ｐ計, ST, ST平均, ｽﾍﾟｱﾐｽ).
PrintJob BuildReport(dao::Recordset& rows, uint8_t mode);

// The report of range mode `mode` read from the database, for the season and
// match IDs in the standings window's boxes; none for the period mode.
// Throws dao::DbError when the database refuses the statement.
std::optional<PrintJob> ReadReport(dao::Database& db, uint8_t mode, const QString& seasonText,
                                   const QString& lowText, const QString& highText);

// One player's line of the report, written into `job`.
void WriteReportLine(PrintJob& job, dao::Recordset& row, uint8_t mode);

}
