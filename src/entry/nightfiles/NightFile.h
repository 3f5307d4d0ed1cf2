#pragma once
// The night data files: the data-exchange file B_<six digits>.dat, the
// night's backup B_<YY><MMDD>.bup (both in one layout) and the older .cdt
// layout, which is only read. They are the wire format between
// installations: code page 932, every line ended by CR LF, one or more items
// a line separated by commas, numbers in plain decimal, texts in double
// quotes exactly as held (trailing blanks included).
//
// .dat / .bup: N (players), G (games), then per player the line
//   ID,"name      " and the lines venue, year, month, day, then per game
//   21 box groups of five lines (mark text, code, pins, kind, mask) and 12
//   lines FrameScore 0..11: 2 + N × (5 + 117 × G) lines in all.
// .cdt: N, G, then per player the line ID,"name" and per game 21 box groups
//   of three lines (mark text, code, pins) and 10 lines FrameScore 1..10.
//
// A double quote inside a text has no place in these layouts; it is written
// doubled (""), which this reader takes back as one quote. An older reader
// ends the text at the first quote and drops the rest of the item, so the
// file still reads item by item there.
#include "shared/SharedState.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace NightFiles {

// One player block as read.
struct PlayerBlock {
    int16_t playerId = 0;
    QString name;                 // as written (normally ten characters)
    int16_t venue = 0;            // .dat only
    int16_t year = 0;
    uint8_t month = 0;
    uint8_t day = 0;
    std::vector<SheetRec> games;  // G records, boxes 0..20
};

enum class Layout { Dat, Cdt };

// What a night data file holds.
struct NightData {
    Layout layout = Layout::Dat;
    int games = 0;                // G, 1..256
    std::vector<PlayerBlock> players;
};

// ---- File names ----------------------------------------------------------
// B_ + year mod 100 as two digits + month × 100 + day as four digits + .bup.
QString BackupName(int year, int month, int day);
// The six digits of that name ("020126"), which the recovery offer puts into
// the clipboard.
QString DateDigits(int year, int month, int day);
// The export's file name from the answer typed: B_, the first six characters
// of the answer formatted "000000" (a text that is no number as typed),
// .dat. No value when that is no plain file name of the program folder (a
// separator, "..", a control character or one that file systems refuse).
std::optional<QString> ExportName(const QString& answer);
// The layout a file is read with: .cdt when the name ends in exactly "cdt".
Layout LayoutOf(const QString& fileName);

// Renames an existing file aside under the first free name of the form
// B_020126-1.bup, B_020126-2.bup, ...; gives the new name, or nothing when
// there is no free name or the rename fails.
std::optional<QString> SetAside(const QString& path);

// Removes from the folder the unfinished files a write of a night file
// leaves when the program is ended before the file is put in its place
// (B_020126.bup.a1B2c3, B_000012.dat.a1B2c3); gives how many went.
int RemoveWriteLeftovers(const QString& folder);

// ---- Writing ---------------------------------------------------------------
// The night in shared state as the lines of a .dat / .bup file: every slot
// 0..LastSlot with a player, every game 0..MaxGame, the night's venue and date.
QStringList NightLines();
// Writes the lines to the file in code page 932 with CR LF, into a file
// beside it that replaces the old one only once it is complete, so that a
// failure or a crash during the write leaves the old file whole. False when
// the file could not be written.
bool WriteLines(const QString& path, const QStringList& lines);
bool WriteNight(const QString& path);

// ---- Reading ---------------------------------------------------------------
// The whole file read and checked in the given layout; no value when it is no
// night data file (cannot be read, counts that are not numbers, G not in
// 1..256, an item that is not of its kind or does not fit its field, a text
// without its closing quote, a file that ends early or holds more than its
// counts say). Values the night cannot store are refused with them: a name
// with a control character, a venue outside 0..255, a standing-pin mask
// outside −1..1023.
// The file is checked as it is read, a line at a time, and one larger than
// LargestFileBytes is refused unread.
std::optional<NightData> ReadNight(const QString& path, Layout layout);
// The largest night a file can bring (255 players of 255 games) takes about
// 42 MB as this program writes it; twice that leaves room for other writers'
// blanks and number forms.
inline constexpr qint64 LargestFileBytes = 84LL * 1024 * 1024;
std::optional<NightData> ParseNight(const QString& text, Layout layout);

}
