#pragma once
// The night's lineup in shared state: slots 0..LastSlot of six lanes with six
// positions, each holding a player's ID, handicap and 10-character name, and
// the lineup grid's cell arithmetic (row 0 and column 0 are the headers, lane n
// is row n, position m is column m).
#include <QString>

#include <cstdint>

namespace Lineup {

inline constexpr int Positions = 6;      // columns 1..6 of a lane
inline constexpr int NameLength = 10;    // SlotName is exactly this long
inline const QString NoPlayerName = QStringLiteral("選手名未入力");

struct Cell {
    int row = 1;
    int col = 1;
    bool operator==(const Cell&) const = default;
};

// slot = row × 6 + column − 7.
int SlotOf(Cell cell);
Cell CellOf(int slot);
bool IsHeader(Cell cell);
// Last lane row of the grid: LastSlot / 6 rounded down, plus 1.
int LastLaneRow();
// Rows of the grid: the header row and one per lane.
int GridRows();

// A name blank-padded or cut to 10 characters.
QString SlotNameOf(const QString& name);

// Empty slots 0..LastSlot: ID −1, handicap 0, name "選手名未入力" padded; CurSlot 0.
void CreateEmpty();
// Whether the slot holds a player.
bool Occupied(int slot);
// Whether the player already stands in a slot 0..LastSlot.
bool InLineup(int16_t playerId);
// Writes the player into the slot and his handicap into FrameScore[11] of every
// game of the slot; nothing else of the sheet changes.
void Place(int slot, int16_t playerId, const QString& name, int16_t handicap);
// Empties the slot: ID −1 and a name of 10 blanks; handicap and games stay.
void Clear(int slot);

// The cell after `cell`: the next position, position 1 of the next lane after
// position 6, and lane 1 position 1 after the last cell.
Cell Next(Cell cell);

// The hand-off to score entry: every sheet record of a slot gets the slot's
// name, and CurSlot becomes the slot of `current` (0 when that is no slot).
void HandOff(Cell current);

}
