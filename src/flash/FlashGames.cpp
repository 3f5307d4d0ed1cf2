/*
 * Reads the games of one night into plain structures, so that the sections of the page can use
 * them without touching the database. Read runs the statement with the match ID and picks the
 * values by position, which ties the column constants to the order of the SELECT list.
 */
#include "flash/FlashGames.h"

#include "flash/FlashQuery.h"

#include <QVariant>

namespace {

// Column positions of the statement.
constexpr int RunningAt = 0; // S1..S10
constexpr int NameAt = 10, GameAt = 11, PointsAt = 12, PrizeAt = 13, ScoreAt = 14;
constexpr int BoxesAt = 15; // M11..M03
// Column 38, the match ID, is skipped because the caller already has it.
constexpr int DateAt = 36, VenueAt = 37, PlayerAt = 39;

// Keeps Null apart from an empty text; toString alone would make both empty.
std::optional<QString> text(const QVariant& v)
{
    if (v.isNull())
        return std::nullopt;
    return v.toString();
}

} // namespace

// A new column in the middle shifts every position after it, so the constants above must move with
// it. The inner join with マーク also leaves out a game that has no row of marks.
const QString FlashGames::Statement = QStringLiteral(
               "SELECT DISTINCTROW マーク.S1, マーク.S2, マーク.S3, マーク.S4, マーク.S5, マーク.S6, マーク.S7, "
               "マーク.S8, マーク.S9, マーク.S10, 選手.選手名, データ項目.ｹﾞｰﾑ, データ項目.優Ｐ, データ項目.入賞, "
               "データ項目.競技点, マーク.M11, マーク.M12, マーク.M21, マーク.M22, マーク.M31, マーク.M32, "
               "マーク.M41, マーク.M42, マーク.M51, マーク.M52, マーク.M61, マーク.M62, マーク.M71, マーク.M72, "
               "マーク.M81, マーク.M82, マーク.M91, マーク.M92, マーク.M01, マーク.M02, マーク.M03, "
               "データ項目.試合日, 会場.会場名, データ項目.試合ID, データ項目.選手ID FROM マーク INNER JOIN "
               "(選手 INNER JOIN (会場 RIGHT JOIN データ項目 ON 会場.会場ID = データ項目.会場ID) ON 選手.選手ID = "
               "データ項目.選手ID) ON マーク.ID = データ項目.ID WHERE (((データ項目.試合ID)=?)) ORDER BY データ項目.ｹﾞｰﾑ;");

QVector<FlashGame> FlashGames::Read(dao::Database& db, int32_t matchId)
{
    FlashQuery rows(db, Statement, {QVariant(matchId)});
    QVector<FlashGame> games;
    while (rows.Next()) {
        FlashGame g;
        for (int i = 0; i < 10; ++i)
            g.running[i] = rows.Value(RunningAt + i).toInt();
        g.name = rows.Value(NameAt).toString();
        g.game = rows.Value(GameAt).toInt();
        g.points = rows.Value(PointsAt).toInt();
        g.prize = text(rows.Value(PrizeAt));
        g.score = rows.Value(ScoreAt).toInt();
        // Box 0 comes from column 15 and box 20 from column 35, the last one before the date.
        for (int i = 0; i < 21; ++i)
            g.boxes[i] = text(rows.Value(BoxesAt + i));
        // A text that is no ISO date gives an invalid QDate, not an error.
        g.date = QDate::fromString(rows.Value(DateAt).toString(), Qt::ISODate);
        g.venue = text(rows.Value(VenueAt));
        g.playerId = rows.Value(PlayerAt).toInt();
        games.push_back(std::move(g));
    }
    return games;
}
