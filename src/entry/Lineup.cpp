/*
 * Keeps the parallel arrays SlotPlayerID, SlotHCP and SlotName in step, with ID -1 marking an
 * empty slot, and converts between slot numbers and grid cells. CreateEmpty sizes the arrays and
 * must run before Place and Clear, whose at() throws on a slot outside them. HandOff comes last
 * and copies the names to the sheet.
 */
#include "entry/Lineup.h"

#include "platform/text/TextWidth.h"
#include "shared/SharedState.h"

#include <algorithm>

namespace Lineup {

int SlotOf(Cell cell)
{
    // Row 2, column 3 gives 12 + 3 - 7 = 8, and CellOf(8) leads back to it. A header cell can also
    // yield a real slot (row 2, column 0 gives 5), so rule headers out with IsHeader first.
    return cell.row * Positions + cell.col - 7;
}

Cell CellOf(int slot)
{
    return {slot / Positions + 1, slot % Positions + 1};
}

bool IsHeader(Cell cell)
{
    return cell.row == 0 || cell.col == 0;
}

int LastLaneRow()
{
    return LastSlot / Positions + 1;
}

int GridRows()
{
    return LastSlot / Positions + 2;
}

QString SlotNameOf(const QString& name)
{
    return TextWidth::fitToChars(name, NameLength);
}

void CreateEmpty()
{
    const size_t count = size_t(std::max<int>(LastSlot + 1, 0));
    SlotPlayerID.assign(count, -1);
    SlotHCP.assign(count, 0);
    SlotName.assign(count, SlotNameOf(NoPlayerName));
    CurSlot = 0;
}

bool Occupied(int slot)
{
    return slot >= 0 && size_t(slot) < SlotPlayerID.size() && SlotPlayerID[slot] != -1;
}

bool InLineup(int16_t playerId)
{
    const int last = std::min<int>(LastSlot, int(SlotPlayerID.size()) - 1);
    for (int s = 0; s <= last; ++s)
        if (SlotPlayerID[s] == playerId)
            return true;
    return false;
}

void Place(int slot, int16_t playerId, const QString& name, int16_t handicap)
{
    SlotPlayerID.at(slot) = playerId;
    SlotName.at(slot) = SlotNameOf(name);
    SlotHCP.at(slot) = handicap;
    // A slot beyond the sheet keeps its player in the arrays only; the sheet is not touched.
    if (slot > Sheet.lastSlot())
        return;
    for (int g = 0; g <= std::min<int>(MaxGame, Sheet.maxGame()); ++g)
        Sheet(slot, g).FrameScore[11] = handicap;
}

void Clear(int slot)
{
    SlotPlayerID.at(slot) = -1;
    SlotName.at(slot) = QString(NameLength, QLatin1Char(' '));
}

Cell Next(Cell cell)
{
    if (cell.col <= Positions - 1)
        return {cell.row, cell.col + 1};
    if (cell.row < LastLaneRow())
        return {cell.row + 1, 1};
    return {1, 1};
}

void HandOff(Cell current)
{
    // The smallest of the three limits keeps both the sheet and SlotName within bounds.
    const int lastSlot = std::min<int>({LastSlot, Sheet.lastSlot(), int(SlotName.size()) - 1});
    const int lastGame = std::min<int>(MaxGame, Sheet.maxGame());
    for (int s = 0; s <= lastSlot; ++s)
        for (int g = 0; g <= lastGame; ++g)
            Sheet(s, g).PlayerName = SlotName[s];
    const int slot = SlotOf(current);
    CurSlot = int16_t(slot < 0 || slot > LastSlot ? 0 : slot);
}

}
