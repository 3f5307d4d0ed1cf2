#pragma once
// The check of the night's entries that the score-sheet window lists in its
// input information window: every game that was started but not finished, and
// every slot without a player in which something was entered. Export and the
// hand-off to the evaluation read the same list.
#include "shared/SharedState.h"

#include <QString>

namespace InputInformation {

// The whole text when there is nothing to report.
inline const QString NothingUnfinished = QStringLiteral("入力途中のゲームはありません。");

// Whether a player's game counts as unfinished: it was started, and two
// neighbouring boxes of it are both empty, or its tenth frame holds a strike
// or a spare without a third ball. A game not started at all (every box 0..20
// empty) and a single empty box between filled ones do not count.
bool GameUnfinished(const SheetRec& rec);

// Frames (box pairs 0/1 .. 18/19) of a game in which something was entered.
int FramesEntered(const SheetRec& rec);

// The list for the whole sheet, games in order and slots within each game:
// per reported game one line about a slot without a player (empty for a slot
// with one), CR LF, one line naming the slot's player and the game, CR LF.
// Exactly NothingUnfinished when there is nothing to report.
QString UnfinishedGames();

}
