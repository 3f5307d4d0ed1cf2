#pragma once
// What the save does after the night is stored, apart from its windows: the
// statistics range of the settings grows to include the night, and the
// closing message says what was written; the night's automatic backup is
// named for deletion.
#include <QString>

#include <cstdint>

namespace NightClosing {

// SrsMax/SrsMin take the season when it lies outside them, SiaiMax/SiaiMin
// the match ID; all four are saved as srs_max, srs_min, siai_max, siai_min
// in section "setting".
void WidenStatisticsRange(int16_t seasonId, int32_t siaiId);

// "B_<yy><mmdd>.bup": the backup of the night of that date (the night files' one rule).
QString BackupFileName(int year, int month, int day);

// The closing message: how many players and player-games were written.
QString ClosingMessage(int players, int games);

}
