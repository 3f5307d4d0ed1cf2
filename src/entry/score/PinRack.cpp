/*
 * Picks the rack for a frame or ball box from the marks in boxes 18 and 19, and turns the ten pin
 * states into mark codes by counting them.
 */
#include "entry/score/PinRack.h"

std::optional<PinRack> RackOfFrame(const SheetRec& rec, int frame)
{
    const bool strike18 = rec.BoxCode[18] == MarkCode::Strike;
    const bool strike19 = rec.BoxCode[19] == MarkCode::Strike;
    if (frame >= 0 && frame <= 9) return PinRack{frame, 2 * frame, 2 * frame + 1};
    if (frame == 10 && strike18) return PinRack{10, 19, 20, true};
    if (frame == 10 && rec.BoxCode[19] == MarkCode::Spare) return PinRack{10, 20, -1};
    if (frame == 11 && strike18 && strike19) return PinRack{11, 20, -1};
    return std::nullopt;
}

std::optional<PinRack> RackOfBox(const SheetRec& rec, int box)
{
    const bool strike18 = rec.BoxCode[18] == MarkCode::Strike;
    const bool strike19 = rec.BoxCode[19] == MarkCode::Strike;
    if (box >= 0 && box <= 18) return RackOfFrame(rec, box / 2);
    // After a strike in box 18, box 19 opens a fresh rack; otherwise it is the second ball of
    // frame index 9.
    if (box == 19) return RackOfFrame(rec, strike18 ? 10 : 9);
    if (box == 20) {
        // Two strikes must be tested first, or the next line would give box 20 the rack of boxes
        // 19 and 20.
        if (strike18 && strike19) return RackOfFrame(rec, 11);
        if (strike18 || rec.BoxCode[19] == MarkCode::Spare) return RackOfFrame(rec, 10);
    }
    return std::nullopt;
}

int PinsInState(const PinStates& states, int32_t state)
{
    int n = 0;
    for (int32_t s : states)
        if (s == state) ++n;
    return n;
}

int FirstBallCode(const PinStates& states)
{
    // The counted state is 0, so an all-zero array gives 10, a strike.
    return PinsInState(states, PinStateValue::FirstBall);
}

int SecondBallCode(const PinStates& states, int firstBallPins)
{
    const int felled = PinsInState(states, PinStateValue::SecondBall);
    // Tested before the spare: after 10 first-ball pins, 0 felled would also equal the rest.
    if (felled == 0) return MarkCode::Miss;
    // After 7 pins, felling 3 is a spare; felling 2 returns 2.
    if (felled == 10 - firstBallPins) return MarkCode::Spare;
    return felled;
}
