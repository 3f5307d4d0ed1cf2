#pragma once
// Racks of pin input: one set-up of the ten pins covers the two ball boxes of
// a frame (frames 1 to 10, and the tenth frame's extension frame 1 after a
// strike) or box 20 alone (the extension frame after a spare, and extension
// frame 2 after two strikes). Each pin of the current rack is in one of three
// states; the masks of the rack's boxes record the same (bit p - 1 = pin p
// standing after that ball).
#include "shared/SharedState.h"

#include <array>
#include <optional>

namespace PinStateValue {
inline constexpr int32_t FirstBall = 0;   // felled by the first ball (one-ball rack: by the ball)
inline constexpr int32_t SecondBall = 1;  // stood after the first ball, felled by the second (one-ball rack: standing)
inline constexpr int32_t Standing = 2;    // left standing after the second ball
}

inline constexpr int PinCount = 10;
inline constexpr int32_t AllPinsStanding = 1023;
using PinStates = std::array<int32_t, PinCount>;

struct PinRack {
    int frame = 0;        // frame index: 0..9 frames 1..10, 10 and 11 the extension frames
    int first = 0;        // box of the first ball
    int second = -1;      // box of the second ball; -1 on a one-ball rack
    bool afterTenthStrike = false; // extension frame 1 after a strike in box 18 (boxes 19 and 20)
    bool twoBall() const { return second >= 0; }
    bool holds(int box) const { return box == first || box == second; }
};

// The rack of a frame index as fl_check derives it from the current box;
// none for an extension frame the tenth frame does not give.
std::optional<PinRack> RackOfFrame(const SheetRec& rec, int frame);

// The rack a ball box belongs to; none for box 20 of a tenth frame with
// neither a strike nor a spare, and for the focus sink 21.
std::optional<PinRack> RackOfBox(const SheetRec& rec, int box);

inline bool PinStandingIn(int32_t mask, int pin) { return mask >= 0 && (mask >> pin) & 1; }

int PinsInState(const PinStates& states, int32_t state);

// The marks a converted rack gives: the first ball's count (10 a strike, 0 a
// gutter) from the pins it felled, and the second ball's mark from the pins
// the second ball felled: a miss when none, a spare when they are the rest.
int FirstBallCode(const PinStates& states);
int SecondBallCode(const PinStates& states, int firstBallPins);
