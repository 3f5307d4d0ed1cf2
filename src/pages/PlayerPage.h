#pragma once
// The player page (player.htm): one player's statistics season by season
// over a range of seasons, closed by a total/average row, and his career in
// one row. Either table may be left out.
#include "pages/PageBodyParts.h"
#include "pages/PageSkeleton.h"
#include "pages/PageWriteError.h"

#include <QDateTime>

#include <QString>

#include <optional>
#include <vector>

namespace dao {
class Database;
class Recordset;
}

namespace PlayerPage {

// A row of 選手別成績２ or 選手別通算成績２; a missing value (Null) reads as 0.
struct StatsRow {
    double season = 0; // シーズンID (in the career row: the number of seasons)
    double games = 0, points = 0, upper = 0, upperRate = 0, total = 0, average = 0;
    double strikes = 0, strikeAverage = 0, spares = 0, misses = 0, spareRate = 0;
};

// The rows one page is made of, read before anything is written.
struct Rows {
    std::vector<StatsRow> seasons; // the player's seasons of the range, in the query's order
    std::vector<StatsRow> career;  // normally one
    bool hasGames = false;         // the player has any stored game at all
};

// The statements of the player's season rows in a range (both ends included)
// and of his career row. Numbers only enter them.
QString SeasonStatement(double playerId, double firstSeason, double lastSeason);
QString CareerStatement(double playerId);

// Reads the rows of the tables asked for. Throws dao::DbError.
Rows ReadRows(dao::Database& db, double playerId, double firstSeason, double lastSeason, bool seasons,
              bool career);

// The season range of the two scroll bars: when one end is moved past the
// other, the other follows it. `moved` is 0 (first) or 1 (last).
void KeepRangeInOrder(int moved, int& first, int& last);

// The rounding of the page: a fraction as a percent with one decimal, and a
// value to one or two decimals, halves upwards.
double Percent(double fraction);
double Round1(double value);
double Round2(double value);

// The running sums of the season table.
using Sums = GameSums;

// The page's parts, in the order a page holds them. The heads are the short
// head when only the career table is written (the full head is the common
// page head).
void WriteShortHead(const QString& title, const QString& heading, const PageColourDigits& colours,
                    const PageLineSink& line);
void WriteSeasonTable(const std::vector<StatsRow>& rows, const PageColourDigits& colours, const PageLineSink& line);
void WriteCareerTable(const std::vector<StatsRow>& rows, const PageColourDigits& colours, const PageLineSink& line);
void WriteSeasonFoot(const QString& description, const PageLineSink& line);
void WriteCareerFoot(const QString& description, const PageLineSink& line);

// The total/average row of the season table: written only when the sums
// hold games; a table without spare chances has a spare rate of 0.
void WriteTotalRow(const Sums& sums, const PageColourDigits& colours, const PageLineSink& line);

// The two checks before anything is written: a table must be ticked, and
// a player chosen (ID 0 is everybody). The message to show, none when both hold.
extern const QString NoTableMessage;  // "少なくともシーズン成績か通算成績のどちらか一方は、…"
extern const QString NoPlayerMessage; // "選手を選んでください"
std::optional<QString> CheckChoice(bool seasons, bool career, double playerId);

// A whole page, as the writer window writes it.
struct Request {
    double playerId = 0;
    double firstSeason = 0, lastSeason = 0;
    bool seasons = true, career = true;
    Pages::PageTexts texts;
    QDateTime now;
    QString path;
};
// Reads the rows first: a player without any stored game writes nothing
// (NoRows); a path that cannot be written leaves the previous page whole.
// `rowsWritten`, when given, receives the number of table rows written.
Pages::Outcome WritePage(const Request& request, int* rowsWritten = nullptr);

}
