#pragma once
// The sentence of the individual records window that says what the shown
// game is within the chosen list ("第3回目の入賞です。２着でした。" and so on),
// built from the texts its boxes show for the list's current row. It may run
// over two lines, broken by one carriage return. The scorecard page prints it
// above each card.
#include <QString>

namespace Kojin {

// The texts the window shows for the current row.
struct ShownGame {
    QString name;    // 選手名
    QString place;   // 入賞 (stored padded to four characters)
    QString points;  // 優Ｐ
    QString scratch; // S10
    QString total;   // 競技点
    QString strikes; // ST
    QString spares;  // SP
};

// The sentence for list `kind` (0..7) on the row at 1-based position
// `recNo`; `everybody` tells whether the list covers every player.
// The place is written without the blanks that pad it, and a place of
// blanks only counts as none.
QString Explanation(int kind, int recNo, const ShownGame& game, bool everybody);

}
