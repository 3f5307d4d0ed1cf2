#pragma once
// The score-book text file data.txt: the score book's selection as plain
// text lines (code page 932, CR LF), one line per game in the simple layout
// or two lines per game, marks as stored or normalised to two characters.
#include "pages/PageWriteError.h"
#include "pages/ScoreBookRows.h"

#include <QString>

namespace Pages {

struct ScoreBookTextRequest {
    bool simple = true;       // Chk_Kani: one line per game
    bool marksAsStored = false; // Chk_izon: box texts as stored instead of their codes
    ScoreBookSelection selection;
    QString databaseName = QStringLiteral("Skorvik.mdb");
    // When given, receives the number of games written (the benchmark counts them).
    qint64* gamesWritten = nullptr;
};

// The line or lines of the current row of `rows`, without line ends.
QStringList ScoreBookTextLines(const ScoreBookRows& rows, bool simple, bool marksAsStored);
// One ball mark as the file writes it (Mark_chenge).
QString Mark_chenge(const QString& boxText, bool marksAsStored);

// Writes the file; the previous file stays unless the whole file was
// written. Nothing is written for an empty selection or a database that
// cannot be read.
Outcome WriteScoreBookText(const QString& path, const ScoreBookTextRequest& request);

inline const QString ScoreBookTextFileName = QStringLiteral("data.txt");

}
