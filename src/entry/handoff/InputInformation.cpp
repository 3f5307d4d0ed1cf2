/*
 * Judges from the box codes of each sheet record whether a game was begun and left incomplete, and
 * gathers the findings into one text. UnfinishedGames walks the shared sheet and picks the test by
 * whether the slot has a player; nothing in the sheet is changed.
 */
#include "entry/handoff/InputInformation.h"

#include "platform/text/NumberForms.h"

#include <algorithm>

namespace InputInformation {

namespace {

const QString CrLf = QStringLiteral("\r\n");

bool Empty(const SheetRec& rec, int box) { return rec.BoxCode[box] == MarkCode::Empty; }

}

// One filled box of a pair is enough, so a strike with an empty second box counts as a frame. Box
// 20 is not looked at.
int FramesEntered(const SheetRec& rec)
{
    int frames = 0;
    for (int b = 0; b <= 18; b += 2)
        if (!Empty(rec, b) || !Empty(rec, b + 1)) ++frames;
    return frames;
}

bool GameUnfinished(const SheetRec& rec)
{
    // Pairs of neighbouring empty boxes; all 20 pairs empty: not started.
    int emptyPairs = 0;
    // The pairs overlap: with only boxes 0 to 5 filled, the pairs starting at 6 to 19 are empty,
    // which makes 14 and an unfinished game.
    for (int b = 0; b <= 19; ++b)
        if (Empty(rec, b) && Empty(rec, b + 1)) ++emptyPairs;
    const bool thirdBallMissing = (rec.BoxCode[19] == MarkCode::Spare || rec.BoxCode[18] == MarkCode::Strike)
        && Empty(rec, 20);
    // A spare in box 19 before an empty box 20 forms no empty pair, so the count could be 0 and
    // the game would pass as finished.
    if (thirdBallMissing) emptyPairs = 1;
    return emptyPairs != 0 && emptyPairs != 20;
}

QString UnfinishedGames()
{
    QString list;
    const int lastGame = std::min<int>(MaxGame, Sheet.maxGame());
    const int lastSlot = std::min<int>({LastSlot, Sheet.lastSlot(), int(SlotPlayerID.size()) - 1});
    for (int g = 0; g <= lastGame; ++g) {
        for (int s = 0; s <= lastSlot; ++s) {
            const SheetRec& rec = Sheet(s, g);
            QString lineA;
            bool report = false;
            if (SlotPlayerID[s] == -1) {
                report = FramesEntered(rec) > 0;
                lineA = QStringLiteral("選手名が入っていないのに入力しているところがあります。　")
                    + NumberForms::blankSigned(g + 1) + QStringLiteral("ゲーム目の第")
                    + NumberForms::blankSigned(s + 1) + QStringLiteral("番目です。");
            } else {
                report = GameUnfinished(rec);
            }
            if (!report) continue;
            const QString name = size_t(s) < SlotName.size() ? SlotName[s] : QString();
            list += lineA + CrLf + name.left(5) + QStringLiteral("選手の 第") + NumberForms::blankSigned(g + 1)
                + QStringLiteral("ゲームが、入力途中です。") + CrLf;
        }
    }
    return list.isEmpty() ? NothingUnfinished : list;
}

}
