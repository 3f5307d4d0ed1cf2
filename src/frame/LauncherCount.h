#pragma once
// The number of stored player-games that the launcher shows: one row of
// `データ項目` per game of a player on a stored night.
#include <cstdint>

// Makes the program folder the current directory, opens "skorvik.mdb" and
// counts every row of `データ項目`. Any failure (no file, no table) gives 0;
// nothing is reported. The database is released before it returns.
int32_t CountStoredGames();
