#pragma once
// The score book's list of stored games: its listing statement, the positions
// of its columns, the columns of its list grid, and the criterion built from
// the window's choices. The text export and the score-sheet page build the
// same criterion from the score book's controls and apply it to the saved
// query スコアブック.
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace dao {
class Database;
class Recordset;
}

namespace ScoreBook {

// One row per player-game that has its マーク row, its player and its match;
// venue and season names where found; by season, match number and game.
extern const QString ListingQuery;

// Column positions of the listing (the printed report reads them by position).
namespace Col {
inline constexpr int ID = 0;
inline constexpr int S1 = 1;          // S1..S9 at 1..9
inline constexpr int PlayerName = 10;
inline constexpr int SeasonID = 11;
inline constexpr int MatchNo = 12;    // 試合: the match number within its season
inline constexpr int Game = 13;
inline constexpr int Points = 14;     // 優Ｐ
inline constexpr int Placing = 15;    // 入賞
inline constexpr int S10 = 16;
inline constexpr int Total = 17;      // 競技点
inline constexpr int FirstBox = 18;   // M11 .. M03 at 18..38
inline constexpr int BoxCount = 21;
inline constexpr int Date = 39;
inline constexpr int Venue = 40;
inline constexpr int MatchID = 41;
inline constexpr int PlayerID = 42;
inline constexpr int SeasonName = 43;
inline constexpr int Count = 44;
}

// The match choice of the window (SiaiMode).
enum class MatchChoice : uint8_t { All = 0, Season = 1, Match = 2 };

// The criterion of a listing. `playerValue` is the text of Txt_Sensyu,
// `seasonValue` and `matchValue` those of Txt_Siai(0) and Txt_Siai(1); each is
// read as its leading number (empty text is 0). Player 0 is everybody.
//   player 12, all matches   -> "選手ID = 12 "
//   player 12, season 3      -> "選手ID = 12 and シーズンID = 3"
//   everybody, match 40      -> "試合ID = 40"
//   everybody, all matches   -> "" (no criterion)
QString Criterion(const QString& playerValue, MatchChoice choice, const QString& seasonValue,
                  const QString& matchValue);

// Opens the listing on `db` as an updatable set and gives the set narrowed by
// `criterion` (the listing itself when the criterion is empty). Throws
// dao::DbError when the statement cannot be opened.
std::unique_ptr<dao::Recordset> OpenList(dao::Database& db, const QString& criterion);

// A column of the list grid DBG_Score: caption, bound listing column, width.
struct GridColumn {
    QString caption;
    QString field;
    double widthTwips;
};
// The 40 columns: 0 選手名, 1 試合日, 2..4 シーズンID, 試合, ｹﾞｰﾑ, 5..8 優Ｐ, 入賞,
// S10, 競技点, 9..29 the 21 box texts, 30 会場名, 31..39 S1..S9.
const std::vector<GridColumn>& GridColumns();
inline constexpr int GridFirstBox = 9;
inline constexpr int GridVenue = 30;
inline constexpr int GridFirstScore = 31;

// Grid columns that show a row of another table shared by many games (the
// player's name, the match's season and number, the venue's name): the score
// book never edits them, because a change there would change every game of
// that player, match or venue.
bool IsSharedColumn(int gridColumn);

}
