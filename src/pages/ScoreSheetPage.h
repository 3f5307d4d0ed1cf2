#pragma once
// The score-sheet page score.htm: the score book's selection as one table,
// one row per player and game, with the chosen groups of columns and, for
// one whole match of everybody, the career records the match reached (from
// its night result file) under the table.
#include "pages/PageSkeleton.h"
#include "pages/PageWriteError.h"
#include "pages/ScoreBookRows.h"

#include <QDateTime>
#include <QString>

#include <array>

namespace Pages {

// The column groups, in the order of their check boxes.
enum ScoreSheetColumn { SheetName, SheetSeason, SheetStage, SheetGame, SheetPoints, SheetScore, SheetMarks };
inline constexpr int ScoreSheetColumnCount = 7;

struct ScoreSheetRequest {
    PageTexts texts;
    std::array<bool, ScoreSheetColumnCount> columns{true, true, true, true, true, true, true};
    ScoreBookSelection selection;
    // The night result file of the chosen match: its season and match number
    // as the score book shows them (Lbl_Siai(2), Lbl_Siai(3)).
    QString matchSeasonText, matchNumberText;
    QString databaseName = QStringLiteral("Skorvik.mdb");
    // When given, receives the number of games written (the benchmark counts them).
    qint64* gamesWritten = nullptr;
};

// Writes the page to `path`; the previous file stays unless the whole page
// was written. Nothing is written for an empty selection or a database that
// cannot be read.
Outcome WriteScoreSheetPage(const QString& path, const ScoreSheetRequest& request, const QDateTime& now);

// The default heading: [name "選手の"][season "の" | date "の"]"スコアシート".
QString ScoreSheetHeading(bool onePlayer, const QString& playerName, ScoreBook::MatchChoice choice,
                          const QString& seasonName, const QString& matchDate);
inline const QString ScoreSheetTitle = QStringLiteral("Score Sheet");
inline const QString ScoreSheetFileName = QStringLiteral("score.htm");

}
