#pragma once
// Helpers of game scoring that need no sheet window. The scoring procedure
// itself is ScoreSheetModel::Cmd_KEISAN_Click, because it reads the box texts,
// the split colours and the mark button captions of the window.
#include "shared/SharedState.h"

#include <cstdint>

// Pins felled by ball `box` of a record, from its mark code and the pins of the
// ball before it (a spare fells the rest of the rack, all ten after a foul).
uint8_t PinsOfBall(const SheetRec& rec, int box);

// Steps 2 to 8 of scoring on a record alone: the pins of every ball from its
// code, the frames with their strike and spare bonuses, the running score in
// FrameScore[1..10] and the total with the handicap in FrameScore[0].
void ScoreFrames(SheetRec& rec);

// Game total with handicap. Scores are stored as 16-bit numbers: a sum outside
// that range is held at its limit instead of wrapping round into a wrong
// (possibly negative) total. Only a handicap beyond any real one (above 32467
// or below -32768) gets there.
int16_t TotalWithHandicap(int scratch, int handicap);
