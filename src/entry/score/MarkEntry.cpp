// Mark entry: one mark into the current box, checked against the rules of its
// frame, then the cursor moves on and the game is rescored.
#include "entry/score/ScoreSheetModel.h"

#include <limits>

void ScoreSheetModel::Cmd_MARK_Click(int code)
{
    if (!isMarkButton(code)) return;
    Operation op(*this);
    SheetRec& r = rec();
    const int box = CurBox;
    if (box < 0 || box >= BoxCount) return;

    setBoxText(box, markCaption(code).left(2));
    r.BoxCode[box] = static_cast<uint8_t>(code);
    // A foul recorded in box 19 or 20 stays known to the pin panel.
    if (!((box == 19 || box == 20) && r.BoxKind[box] == BoxKindValue::Foul))
        r.BoxKind[box] = BoxKindValue::Plain;
    if (NextBox < std::numeric_limits<int16_t>::max()) ++NextBox;
    if (box == FocusSinkBox) return;

    applyFrameRules(box, code);

    if (isMarkMode()) {
        // A mark typed over a frame makes its recorded pins meaningless.
        fl_check();
        for (int pin = 0; pin < 10; ++pin) setPinColor(CurFrame * 10 + pin, BlankPinColor);
        const int first = CurFrame >= 10 ? 19 : 2 * CurFrame;
        r.PinsLeft[first] = -1;
        r.PinsLeft[first + 1] = -1;
    }
    Cmd_KEISAN_Click();
}

void ScoreSheetModel::applyFrameRules(int b, int code)
{
    using namespace MarkCode;
    SheetRec& r = rec();
    auto refuse = [&] {
        setBoxText(b, QString());
        Clear_Mark();
        setFocusToBox(CurBox);
    };
    auto focusTo = [&](int box) {
        setFocusToBox(box);
        NextBox = static_cast<int16_t>(box);
    };
    auto focusNext = [&] { setFocusToBox(NextBox); };
    // Two counts that together fell ten or more pins need the spare button; a
    // miss, foul or empty mark (codes 19 and up) always passes.
    auto sumRefused = [&](int other) {
        const int sum = r.BoxCode[other] + code;
        return sum >= 10 && sum <= 18;
    };
    // The count in `second` with the count just entered before it felled ten
    // or more pins: the two can no longer stand together.
    auto secondCountNoLongerFits = [&](int second) {
        const int other = r.BoxCode[second];
        return other >= 1 && other <= 9 && code <= 9 && code + other >= 10;
    };
    auto clearBox = [&](int box) {
        setBoxText(box, markCaption(Empty));
        r.BoxCode[box] = Empty;
    };
    // A strike typed over the tenth frame's first ball, or over box 19 after a
    // strike, can find a spare or a miss after it, left from the frame as it
    // was typed before: neither can follow a strike (they are refused there),
    // and they would score and count as balls never bowled. They go, and with
    // them a third ball that followed the spare.
    auto cannotFollowStrike = [&](int box) { return r.BoxCode[box] == Spare || r.BoxCode[box] == Miss; };

    if (b < 18 && b % 2 == 0) { // first ball, frames 1..9
        if (code == Strike) {
            r.PinsLeft[b] = 0;
            clearBox(b + 1);
            focusTo(b + 2);
        } else if (code == Miss || code == Spare || code == Empty) {
            refuse();
        } else {
            // A first ball typed again over a frame can leave a second count
            // that no longer fits (7 2, then 9 over the 7): the frame would
            // score eleven pins. The second ball goes, as after a strike.
            if (secondCountNoLongerFits(b + 1)) clearBox(b + 1);
            focusNext();
        }
    } else if (b < 18) { // second ball, frames 1..9
        const bool afterStrike = r.BoxCode[b - 1] == Strike;
        if (code == Gutter || code == Strike) refuse();
        else if (afterStrike && (code == Miss || code == Spare || code == Foul)) refuse();
        else if (code == Spare) focusTo(b + 1);
        else if (sumRefused(b - 1)) refuse();
        else focusNext();
    } else if (b == 18) { // tenth frame, first ball
        if (code == Miss || code == Spare || code == Empty) {
            refuse();
        } else {
            if (code == Strike) {
                r.PinsLeft[18] = 0;
                if (cannotFollowStrike(19)) {
                    clearBox(19);
                    clearBox(20);
                }
            } else if (secondCountNoLongerFits(19)) {
                clearBox(19);
                clearBox(20);
            }
            focusTo(19);
        }
    } else if (b == 19 && r.BoxCode[18] == Strike) { // first ball of a new rack
        if (code == Miss || code == Spare || code == Empty) {
            refuse();
        } else if (code == Strike) {
            r.PinsLeft[19] = 0;
            if (cannotFollowStrike(20)) clearBox(20);
            focusTo(20);
        } else {
            focusTo(20);
            CurBox = 20;
            Clear_Mark();
        }
    } else if (b == 19) { // second ball of the tenth frame
        if (code == Gutter || code == Strike) refuse();
        else if (code == Spare) focusTo(20);
        else if (code == Foul) {
            // A foul is no spare either: the frame is open and a third ball
            // left from an earlier entry must not count.
            clearBox(20);
            focusNext();
        } else if (sumRefused(18)) refuse();
        else clearBox(20); // open tenth frame: no third ball
    } else { // box 20
        const bool strike18 = r.BoxCode[18] == Strike;
        const bool strike19 = r.BoxCode[19] == Strike;
        const bool spare19 = r.BoxCode[19] == Spare;
        if (!strike18 && !spare19) {
            refuse();
        } else if (!strike18 || strike19) { // a fresh rack after a spare or two strikes
            if (code == Miss || code == Spare || code == Empty) refuse();
            else if (code == Strike) {
                r.PinsLeft[20] = 0;
                focusTo(20);
            }
            // counts and a foul are accepted where they are
        } else { // second ball of the rack after a strike
            if (code == Gutter || code == Strike || code == Empty) refuse();
            else if (code == Spare) r.BoxPins[20] = static_cast<uint8_t>(10 - r.BoxPins[19]);
            else if (sumRefused(19)) refuse();
        }
    }
}
