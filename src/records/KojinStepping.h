#pragma once
// The six navigation buttons of the individual records' game list
// ("|<", "《", "<", ">", "》", ">|"): where each takes the list from the row at
// 1-based position RecNo. The steps of one and of ten are made one row at a
// time, so that the window shows each row it passes; they never pass either
// end of the list.
namespace Kojin {

enum class Step { First = 0, BackTen = 1, Back = 2, Forward = 3, ForwardTen = 4, Last = 5 };

// The number of single-row moves of a step button (negative: back), from
// position `recNo` in a list of `rowCount` rows. First and Last go straight
// to their end and give 0 here. A list read only in part may give as
// `rowCount` any number from recNo + 10 up: the result is the same.
int SingleMoves(Step step, int recNo, int rowCount);

}
