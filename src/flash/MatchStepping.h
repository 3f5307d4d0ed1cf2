#pragma once
// The stored nights the flash report steps through, and its six moves.
#include "flash/FlashNight.h"

#include <QVector>

#include <optional>

namespace dao {
class Database;
}

namespace MatchStepping {

// The moves of the buttons "|<", "《", "<", ">", "》", ">|", by their index.
enum Move { First = 0, BackTen = 1, Previous = 2, Next = 3, ForwardTen = 4, Last = 5 };

// The position a move leads to from `position` in a list of `count` rows; no
// value when the list is empty. "《" from the first ten rows goes to the first,
// "》" from the last eleven to the last; "<" at the first row and ">" at the
// last stay where they are.
std::optional<int> Step(int position, int count, int move);

// Every row of 試合, by rising 試合ID (the order in which nights are saved).
// A row without a season or match number reads them as 0.
QVector<FlashNight> StoredNights(dao::Database& db);

}
