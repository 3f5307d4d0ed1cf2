#pragma once
// Reading the kinds of a game's boxes for counts (strikes, spares, splits,
// missed spares).
//
// A box's kind is left as it was when a mark is taken out of the box without
// a new one going in: the empty partner of a strike, box 20 of an open tenth
// frame, a box emptied by a refused entry or by the pin panel all keep the kind
// of whatever they held before. The sheet keeps those kinds as entry leaves
// them; a count must not see them. CountedBoxKind is the kind a count reads:
// an empty box (code 30) holds no mark and reads as not entered (-1).
#include "shared/SharedState.h"

inline int16_t CountedBoxKind(uint8_t code, int16_t kind)
{
    return code == MarkCode::Empty ? BoxKindValue::NotEntered : kind;
}

// Works for SheetRec and ScoreCard (and any record with BoxCode and BoxKind).
template <class Record>
int16_t CountedBoxKind(const Record& rec, int box)
{
    return CountedBoxKind(rec.BoxCode[box], rec.BoxKind[box]);
}

struct MarkCounts {
    int strikes = 0;
    int spares = 0;
    int splits = 0;
};

// Strikes, spares and splits over boxes 0..20 (every tenth-frame box counts).
template <class Record>
MarkCounts CountMarks(const Record& rec)
{
    MarkCounts counts;
    for (int box = 0; box <= 20; ++box) {
        switch (CountedBoxKind(rec, box)) {
        case BoxKindValue::Strike: ++counts.strikes; break;
        case BoxKindValue::Spare: ++counts.spares; break;
        case BoxKindValue::Split: ++counts.splits; break;
        default: break;
        }
    }
    return counts;
}
