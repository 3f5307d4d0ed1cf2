#pragma once
// The standings page (all.htm, season.htm, select.htm): one row per player of
// the standings window's range with twelve columns, and a closing "合計平均"
// row of totals and per-game averages over all the page's games.
#include "pages/PageBodyParts.h"
#include "pages/PageSkeleton.h"
#include "pages/PageWriteError.h"

#include <QDateTime>

#include <QString>
#include <QVariant>

#include <cstdint>
#include <optional>
#include <vector>

namespace dao {
class Recordset;
}

namespace StandingsPage {

// The boxes' default texts and the page's file name for a range mode
// (SeisekiWhen); none for a mode other than career, season or match range.
struct Defaults {
    QString title;    // Txt_jofo(0)
    QString heading;  // Txt_jofo(1)
    QString fileName; // all.htm, season.htm, select.htm
};
std::optional<Defaults> DefaultsFor(uint8_t mode, const QString& seasonText, const QString& rangeCaption);

// The statement of the page's rows for a range mode: the saved career query,
// the saved per-season query for the season at the start of `seasonText`, or
// the standings window's match-range statement for the IDs at the start of
// the two texts (its spare rate guarded, so a player without spare chances
// has 0). The box texts enter only as numbers. None for any other mode.
std::optional<QString> Statement(uint8_t mode, const QString& seasonText, const QString& lowText,
                                 const QString& highText);

// One player's row as the page reads it; a missing value (Null) reads as 0,
// a missing name as empty.
struct Row {
    QString name;
    double games = 0, points = 0, upper = 0, upperRate = 0, total = 0, average = 0;
    double strikes = 0, strikeAverage = 0, spares = 0, misses = 0, spareRate = 0;
};

// Reads rows of a set by the page's field names, found once per set.
class RowReader {
public:
    explicit RowReader(const dao::Recordset& rows);
    Row read(const dao::Recordset& rows) const;

private:
    int fields_[12];
};

// The running totals of the page's rows.
using Totals = GameSums;

// The name cell's text: full-width, cut to 8 characters, padded with blanks
// to 8 ("!@@@@@@@@").
QString NameText(const QString& name);

// The lines of the body, after the page head: the table's first line and
// header row, one player's thirteen lines, the "合計平均" row, and the foot
// with the description.
void WriteTableStart(const PageLineSink& line);
void WriteRow(const Row& row, const PageColourDigits& colours, const PageLineSink& line);
void WriteTotals(const Totals& totals, const PageColourDigits& colours, const PageLineSink& line);
void WriteFoot(const QString& description, const PageLineSink& line);

// The averages and rates of the "合計平均" row, rounded half up; a page
// without games or without spare chances gives 0 instead of a division by zero.
double TotalUpperPercent(const Totals& t);   // one decimal
double TotalAverage(const Totals& t);        // one decimal
double TotalStrikeAverage(const Totals& t);  // two decimals
double TotalSparePercent(const Totals& t);   // one decimal

// The common page head with the standings' two differences: no "#" before
// the page background, and "</FONT></H1></Center>" as its last line.
QStringList Head(const Pages::PageTexts& texts, const QDateTime& now);

// A whole page, as the writer window writes it from the standings window's
// range mode and boxes.
struct Request {
    uint8_t mode = 0;
    QString seasonText, lowText, highText;
    Pages::PageTexts texts;
    QDateTime now;
    QString path;
};
// Reads the rows first: a range without any game writes nothing (NoRows), a
// statement the database refuses neither (DatabaseUnreadable); a path that
// cannot be written, or a colour that is no number, leaves the previous page
// whole (CannotWrite).
// `rowsWritten`, when given, receives the number of table rows written.
Pages::Outcome WritePage(const Request& request, int* rowsWritten = nullptr);

}
