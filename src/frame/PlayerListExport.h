#pragma once
// The player list for the program's sibling on handheld computers: a text
// file in code page 932 with one line per player, CR LF after each:
//
//   "0007","佐藤      "
//
// the player's ID with at least four digits (leading zeros; 12345 stays
// 12345) and his name left-aligned and padded with blanks to ten characters
// (a longer name is written whole), each in double quotes, separated by a
// comma. The layout has no escape for a double quote inside a name; it is
// written as "”" (U+201D), as in the program's other data files, so that the
// line still reads item by item. Players come in 選手ID order; the everybody
// row (ID 0) is left out.
#include <QString>

#include <cstdint>

namespace PlayerListExport {

enum class Outcome { Written, DatabaseFailed, FileNotCreated, FileNotWritten };

struct Result {
    Outcome outcome = Outcome::Written;
    int players = 0;   // lines written
    QString detail;    // what failed
};

// Reads the players from the database file and writes the list to
// `outputPath` (an existing file is replaced only when the new one is
// complete). Nothing is written when the players cannot be read.
Result Write(const QString& databasePath, const QString& outputPath);

// The two items of one line as written (without the line end).
QString Line(int32_t playerId, const QString& name);

}
