#pragma once
// The hand-off of the entered night to the evaluation (ANA): the score sheet
// condensed into ScoreCards(p, k) for the players who played (rows in slot
// order) and the games that hold data (columns in game order), with
// PlayersInGame (0: the rows; k: the players with data in column k),
// GameCount (the columns) and SlotPlayed. Everything is rebuilt each time.
//
// One test decides what was entered: a game holds data for a slot with a
// player when one of its boxes 0..19 holds a mark or its score after frame 10
// is above 0. A slot is played, and becomes a row, exactly when one of its
// games holds data, so that every player counted in a column has his row and
// no row is a player who entered nothing.
#include "shared/SharedState.h"

namespace ScoreCardHandOff {

bool GameHoldsData(int slot, int game);

// Rebuilds ScoreCards, PlayersInGame, GameCount and SlotPlayed from Sheet.
void ANA();

// One card from a sheet record. An empty box (code 30) is given the kind
// "not entered", so that no count of the evaluation sees the kind an emptied
// box kept from the mark it held before.
ScoreCard CardOf(const SheetRec& rec, int16_t playerId);

}
