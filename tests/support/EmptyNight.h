#pragma once
// A night as score entry finds it: fresh shared state, the default mark
// symbols, four games and the 36 slots of a set-up night, every record empty.
#include "shared/SharedState.h"

inline void StartEmptyNight()
{
    ResetSharedState();
    SpearMarks = {QString(), "1s", "2s", "3s", "4s", "5s", "6s", "7s", "8s", "／", "＊"};
    MaxGame = 3;
    LastSlot = 35;
    Sheet.allocate(LastSlot, MaxGame);
}
