#pragma once
// The lineup's database work: a player's handicap for the night's season, and
// the registration of a newcomer with his handicap or of a season handicap for
// a known player. Every function works on the database it is given and throws
// dao::DbError when the database fails or refuses a row.
#include <QString>

#include <cstdint>
#include <optional>

namespace dao {
class Database;
}

namespace PlayerRegistration {

// Handicap ranges the lineup accepts: a newcomer's −100..200, a season handicap −999..999.
enum class HandicapRange { NewPlayer, Season };

// The handicap typed into the box: the whole text must be a number (blanks
// around it allowed), rounded to a whole number within the range.
std::optional<int16_t> ReadHandicap(const QString& text, HandicapRange range);

// `ハンデ` of the first row of table ハンデ for the season and player, or nothing.
std::optional<int16_t> SeasonHandicap(dao::Database& db, int seasonId, int playerId);

// Highest 選手ID + 1 (1 when the table is empty); when the highest is
// already the last 16-bit ID, the lowest free ID from 1 on; nothing when
// every ID is taken.
std::optional<int16_t> NewPlayerID(dao::Database& db);
// Why no newcomer can be registered when NewPlayerID finds none.
QString NoPlayerIDLeftMessage();

// Whether 他データ読み込み用ダイナ lists a player with this ID.
bool PlayerKnown(dao::Database& db, int64_t playerId);

// A newcomer: one row appended to 他データ読み込み用ダイナ with ID, name,
// season and handicap by position, which stores the player in 選手 and his
// handicap in ハンデ. The name is stored as typed.
void RegisterNewPlayer(dao::Database& db, int64_t playerId, const QString& name, int seasonId, int handicap);

// A season handicap for a known player: one row appended to table ハンデ.
void RegisterSeasonHandicap(dao::Database& db, int playerId, int seasonId, int handicap);

}
