/*
 * Turns a button and position into a signed move count, clamped at both ends.
 */
#include "records/KojinStepping.h"

#include <algorithm>

namespace Kojin {

int SingleMoves(Step step, int recNo, int rowCount)
{
    switch (step) {
    case Step::BackTen: return -std::clamp(recNo - 1, 0, 10);
    case Step::Back: return recNo >= 2 ? -1 : 0;
    case Step::Forward: return recNo < rowCount ? 1 : 0;
    // Row 95 of 100 gives 5; row 100 gives 0.
    case Step::ForwardTen: return recNo >= rowCount - 10 ? std::max(rowCount - recNo, 0) : 10;
    case Step::First:
    case Step::Last: break;
    }
    return 0;
}

}
