#pragma once
// How large a night may grow. The hand-off to the evaluation counts the
// night's players and games in one byte each (PlayersInGame, GameCount), and
// so do the evaluation's per-game counts: a night of more than 255 players or
// games would be counted wrong and stored in part. The night is kept within
// those counts where it grows: the lineup places no 256th player and an
// import that would pass either count is refused before anything changes.
#include "entry/nightfiles/NightFile.h"

#include <QString>

#include <optional>

namespace NightLimits {

inline constexpr int MaxPlayers = 255;
inline constexpr int MaxGames = 255;

// Slots 0..LastSlot that hold a player.
int PlayersInLineup();

// Why one more player cannot be placed in the lineup, or nothing.
std::optional<QString> PlacingRefusal();

// Why the file cannot be merged into the night as it stands, or nothing.
std::optional<QString> ImportRefusal(const NightFiles::NightData& night);

// Why the night in shared state cannot be handed to the evaluation, or
// nothing (a night that grew past the counts some other way).
std::optional<QString> HandOffRefusal();

}
