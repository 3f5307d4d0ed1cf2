#pragma once
// The eight game lists of the individual records: which stored games each
// holds and in which order, for one player or for everybody, the statement
// that reads them, the captions of their buttons and menu items, the message
// of an empty list, and the columns of the list grid.
//
// A list row is one player-game: its データ項目 row joined with the マーク row
// of the same ID and with the player's 選手 row.
#include "records/ScoreBookListing.h"

#include <QString>

#include <array>
#include <memory>
#include <vector>

namespace dao {
class Database;
class Recordset;
}

namespace Kojin {

inline constexpr int ListKinds = 8;

// The list kinds, numbered as their buttons Cmd_what(0..7).
enum class ListKind : int {
    Points = 0,      // games that earned points, by match
    FirstPlaces = 1, // first places, by match
    ScratchHigh = 2, // every game, best scratch score first
    HandicapHigh = 3,// every game, best score with handicap first
    AllGames = 4,    // every game, by match and game
    BestOfNight = 5, // each night's best scratch game
    Strikes = 6,     // every game, most strikes first
    Spares = 7,      // every game, most spares first
};

// The statement of a list. `playerIdText` is the text of Txt_Sensyu(0), read
// as its leading number and written as a plain decimal number; it is not used
// for everybody.
QString ListQuery(int kind, bool everybody, const QString& playerIdText);

// Captions of the buttons Cmd_what(kind) and of the menu items menu_what(item).
QString ButtonCaption(int kind);
QString MenuCaption(int menuItem);
// The list a menu item loads (the menu has its own order).
int ListOfMenuItem(int menuItem);

// The message of a list without rows (also shown when a list cannot be read).
QString EmptyMessage(int kind);

// Opens a list statement as a set read as it is reached; its rows are
// counted exactly when asked. The window only reads it. Throws dao::DbError
// when it cannot be opened.
std::unique_ptr<dao::Recordset> OpenList(dao::Database& db, const QString& statement);

// Column positions of a list (the statement's own order).
namespace Col {
inline constexpr int ID = 0;
inline constexpr int PlayerID = 1;
inline constexpr int PlayerName = 2;
inline constexpr int MatchID = 3;
inline constexpr int Game = 4;
inline constexpr int Points = 5;
inline constexpr int Upper = 6;
inline constexpr int S10 = 7;
inline constexpr int ST = 8;
inline constexpr int SP = 9;
inline constexpr int SPF = 10;
inline constexpr int BestOfNight = 11; // 当日
inline constexpr int Placing = 12;     // 入賞
inline constexpr int Total = 13;       // 競技点
inline constexpr int HCP = 14;
inline constexpr int Date = 15;
inline constexpr int FirstBox = 16;    // M11 .. M03 at 16..36
inline constexpr int FirstRun = 37;    // S1 .. S9 at 37..45
inline constexpr int Count = 46;
}

// The 21 box texts' fields in box order: M11, M12, M21, ..., M92, M01, M02, M03.
const std::array<QString, 21>& BoxFields();

// A column of the list grid DBG_Score, as the score book's list has them.
using GridColumn = ScoreBook::GridColumn;
// The 33 columns: 選手名, Ssn, Stg, Gm, Date, Pnt, 入賞, 素点, 競点, the 21
// boxes, 試合日, 試合ID and the last one captioned 選手ID. "Ssn", "Stg" and
// "選手ID" are bound to シーズンID, 試合 and 会場名, which no list delivers:
// they stay empty.
const std::vector<GridColumn>& GridColumns();

}
