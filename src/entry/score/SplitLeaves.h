#pragma once
// The leaves this system calls a split: a fixed set of 365 standing-pin masks
// (bit p-1 set = pin p standing). The head pin is down in every one of them and
// at least two pins stand. The set is deliberately not mirror-symmetric: some
// leaves whose mirror image is a split are not splits here (2-5-6 is not, while
// 3-4-5 is).
#include <cstdint>

inline constexpr int SplitLeafCount = 365;

// True when the standing-pin mask m is one of the split leaves; any value
// outside 0..1023 (−1 = not recorded) is no split.
bool IsSplitLeave(int32_t m);
