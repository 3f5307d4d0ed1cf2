#pragma once
// The six step buttons of the score book's season and match choosers
// ("|<", "《", "<", ">", "》", ">|"). They take the shown ID as the row's place
// in its table, which holds while the IDs run 1, 2, 3 ... without gaps.
#include <optional>

namespace ScoreBook {

enum class StepButton { First = 0, BackTen = 1, Back = 2, Forward = 3, ForwardTen = 4, Last = 5 };

// Where a step goes: to the first row, to the last row, or by a number of
// rows from the current one; no value when the button does nothing there.
struct StepMove {
    enum class Kind { ToFirst, ToLast, By } kind = Kind::By;
    int rows = 0;
};

// `shownId` is the ID shown for the chooser's current row (read as a number),
// `rowCount` the chooser's number of rows.
std::optional<StepMove> StepFor(StepButton button, double shownId, int rowCount);

// The row a step reaches from `currentRow` (0-based); no value when the step
// does nothing or would pass either end, in which case the chooser stays.
std::optional<int> StepTarget(StepButton button, double shownId, int currentRow, int rowCount);

}
