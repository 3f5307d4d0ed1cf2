#pragma once
// The score data editor's work on the database: the list of one night's
// player-games (all players or one), the check of an edited player-game, and
// its writing and deleting. A player-game is three rows with one ID, in
// データ項目, マーク and フレーム; an edit of the columns they share and a
// delete touch all three in one transaction, so they never disagree.
#include <QString>
#include <QVariant>
#include <QVector>

#include <array>
#include <cstdint>
#include <optional>

namespace dao {
class Database;
}

namespace ScoreEditor {

// The list's statement, as the window gives it to its list: every player-game
// of match `matchId` (of player `playerFilter`, 0 for every player) with its
// marks and names, by game and then by player.
QString ListStatement(int32_t matchId, int playerFilter);

// The columns of a list row, by position in the statement.
enum Column {
    Id = 0, DataMatchId, MarkMatchId, DataGame, MarkGame, PlayerName, DataPlayerId, MarkPlayerId,
    Points, Top, DataS10, MarkS10, St, Sp, Spf, Split, BestOfNight,
    Prize, Score, Hcp, Players, Rank, VenueId, Date,
    FirstMark,                       // M11; the 21 box texts follow in order up to M03
    FirstRunning = FirstMark + 21,   // S1 of マーク; S1..S10 follow
    VenueName = FirstRunning + 10,
    SeasonName,
    MatchNumber,
    ColumnCount
};

// The list columns behind the statistics boxes Txt_etc 0..8.
inline constexpr int EtcColumn[9] = {Points, Top, St, Sp, Spf, Split, BestOfNight, Players, Rank};

struct Game {
    QVector<QVariant> values; // ColumnCount values
    int32_t id() const { return values.value(Id).toInt(); }
    QString text(int column) const; // as a box shows it: numbers plainly, dates as 2001/12/31, Null empty
};

// The player-games of the list, read in full. Throws dao::DbError.
QVector<Game> Load(dao::Database& db, int32_t matchId, int playerFilter);

// What the user may change of a player-game, as the boxes hold it.
struct Edit {
    QString game;                      // ｹﾞｰﾑ, of all three rows
    QString playerId;                  // 選手ID, of all three rows
    QString venueId;                   // 会場ID; empty: no venue
    QString prize;                     // 入賞
    std::array<QString, 9> etc;        // 優Ｐ, 上位, ST, SP, SPF, ｽﾌﾟﾘｯﾄ, 当日, 人数, 順位
    std::array<QString, 10> running;   // S1..S10 (S10 also of データ項目)
    QString score;                     // 競技点
    QString hcp;                       // HCP
};
// The edit as the boxes show the stored player-game.
Edit EditOf(const Game& game);
bool operator==(const Edit& a, const Edit& b);

// Where an edit is refused and why; `box` names the box to correct
// ("Txt_etc(3)", "Txt_score(10)", "Txt_sensyuID(0)", ...).
struct Refusal {
    QString box;
    QString message;
};
// Checks every value before anything is written: whole numbers where a
// number belongs, running scores 0 to 300, a game number from 1, a player
// and (when given) a venue that exist, a prize of at most 4 characters.
// A number left empty where `stored` (the player-game as read) is empty too
// stays empty: a row read without a value can still be corrected elsewhere.
std::optional<Refusal> Check(dao::Database& db, const Edit& edit, const Edit* stored = nullptr);

// Checks and writes the edit into the player-game's rows of データ項目,
// マーク and フレーム in one transaction. A refusal writes nothing and is
// returned; a player-game that no longer exists is refused too. Throws
// dao::DbError when the database refuses (nothing is written then either).
std::optional<Refusal> Write(dao::Database& db, int32_t id, const Edit& edit, const Edit* stored = nullptr);

// Deletes the player-game's three rows in one transaction; gives the number
// of game rows (データ項目) deleted, 0 when it did not exist. Throws dao::DbError.
int Delete(dao::Database& db, int32_t id);

// The input rules of the statistics boxes Txt_etc 0..8, applied as the user
// types: the text that replaces `text`, or nothing when it stays.
std::optional<QString> EtcRule(int index, const QString& text);
// A running-score box beeps at a value above 300 or below 0.
bool ScoreBeeps(const QString& text);

}
