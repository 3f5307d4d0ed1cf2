#pragma once
// The night's result file SD-<season>-<match>.txt in the program folder
// (code page 932, CR LF): written whole by every calculation with the date
// and one line per player in the order of the night's placing, and extended
// once by the save with the career records reached that night. The
// score-sheet page writer and the flash report read it; the separator line
// tells them where the records begin.
#include "evaluation/NightResults.h"

#include <QString>
#include <QStringList>

namespace ResultFile {

// "☆☆☆　　達成された通算記録　　☆☆☆"
extern const QString RecordsSeparator;

// "SD-<season>-<match>.txt", both numbers plain.
QString FileName(int season, int match);
// The file in the program folder.
QString PathInProgramFolder(int season, int match);

// The rows of the players in the order of the night's placing: place 1, 2,
// ... N, players sharing a place in row order; each player once.
std::vector<int> PlacingOrder(const NightResults& results);

// The lines of a calculation: the date line, the heading, one line per player.
QStringList CalculationLines(const NightResults& results, int year, int month, int day);
// The items of the points list Form_QZB, in the same order.
QStringList PointsListItems(const NightResults& results);

// Writes the calculation's lines, replacing the file only when it was written
// complete (a failure keeps the earlier file). False when it cannot be written.
bool Write(const QString& path, const QStringList& lines);
// Appends the save's block: an empty line, then, when records were reached,
// the separator, the record lines (each ended by CR LF) and an empty line.
bool AppendRecords(const QString& path, const QString& recordText);

}
