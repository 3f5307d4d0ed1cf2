/*
 * Works out which row a step button leads to. StepFor turns the button and the shown ID into a
 * move; StepTarget applies that move to the current row and checks the result against the row
 * count. Nothing is kept between calls.
 */
#include "records/ScoreBookStepping.h"

#include <cmath>

namespace ScoreBook {

std::optional<StepMove> StepFor(StepButton button, double n, int r)
{
    using Kind = StepMove::Kind;
    switch (button) {
    case StepButton::First: return StepMove{Kind::ToFirst, 0};
    case StepButton::Last: return StepMove{Kind::ToLast, 0};
    // ID 12 gives -10 and ID 5 gives -4; ID 1 gives a move of 0 rows, not an empty result.
    case StepButton::BackTen:
        // Back ten rows, or as far as ID 1.
        return StepMove{Kind::By, n >= 12 ? -10 : -int(std::lround(n - 1))};
    case StepButton::Back:
        if (n >= 2)
            return StepMove{Kind::By, -1};
        return std::nullopt;
    case StepButton::Forward:
        if (n < r)
            return StepMove{Kind::By, 1};
        return std::nullopt;
    case StepButton::ForwardTen:
        // Forward ten rows, or as far as the last one.
        return StepMove{Kind::By, n < r - 10 ? 10 : int(std::lround(r - n))};
    }
    return std::nullopt;
}

std::optional<int> StepTarget(StepButton button, double shownId, int currentRow, int rowCount)
{
    if (rowCount <= 0)
        return std::nullopt;
    const std::optional<StepMove> move = StepFor(button, shownId, rowCount);
    if (!move)
        return std::nullopt;
    switch (move->kind) {
    case StepMove::Kind::ToFirst: return 0;
    case StepMove::Kind::ToLast: return rowCount - 1;
    case StepMove::Kind::By: break;
    }
    const int target = currentRow + move->rows;
    // With gaps in the IDs a move can be too long: ID 12 on row 8 steps back ten to -2. A current
    // row of -1 is refused as well, or one step forward would reach row 0.
    if (currentRow < 0 || target < 0 || target >= rowCount)
        return std::nullopt;
    return target;
}

}
