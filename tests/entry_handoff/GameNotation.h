#pragma once
// Games written one character per ball box 0..20: "G" gutter, "1".."9",
// "X" strike, "-" miss, "/" spare, "F" foul, "." empty; boxes past the end of
// the text are empty. Only the mark codes are set, as the check reads them.
#include "entry/Lineup.h"
#include "shared/SharedState.h"
#include "EmptyNight.h"

#include <QString>

inline uint8_t CodeOf(QChar c)
{
    switch (c.unicode()) {
    case 'G': return MarkCode::Gutter;
    case 'X': return MarkCode::Strike;
    case '-': return MarkCode::Miss;
    case '/': return MarkCode::Spare;
    case 'F': return MarkCode::Foul;
    case '.': return MarkCode::Empty;
    default: return uint8_t(c.digitValue());
    }
}

inline void SetCodes(SheetRec& rec, const QString& marks)
{
    for (int b = 0; b <= 20; ++b)
        rec.BoxCode[b] = b < marks.size() ? CodeOf(marks[b]) : MarkCode::Empty;
}

// An empty night whose lineup has no players yet.
inline void StartNightWithEmptyLineup()
{
    StartEmptyNight();
    Lineup::CreateEmpty();
    for (int s = 0; s <= LastSlot; ++s)
        for (int g = 0; g <= MaxGame; ++g)
            SetCodes(Sheet(s, g), QString());
}
