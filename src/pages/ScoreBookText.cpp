/*
 * Turns the selected games into text lines and writes them to a file. WriteScoreBookText fetches
 * the first row before it opens the file, then passes each current row to ScoreBookTextLines,
 * which formats the names and numbers and gets the marks from marksPiece, box by box through
 * Mark_chenge. The file is committed only after the last row has been read.
 */
#include "pages/ScoreBookText.h"

#include "pages/MarkCells.h"
#include "pages/PageFile.h"
#include "pages/PageText.h"
#include "platform/db/Database.h"
#include "platform/text/Format.h"

namespace Pages {

namespace {

using Row = ScoreBookRows;

QString masked(const QVariant& value, const QString& mask)
{
    return Format(PlainText(value), mask);
}

// A blank follows boxes 1, 3, ... 17, nine in all, so frames 1 to 9 stand apart in pairs; the
// three boxes of the tenth frame run together at the end.
QString marksPiece(const Row& row, bool marksAsStored)
{
    QString marks;
    for (int b = 0; b < 21; ++b) {
        marks += Mark_chenge(row.Box(b), marksAsStored);
        // One blank after each of frames 1 to 9.
        if (b < 18 && b % 2 == 1)
            marks += QLatin1Char(' ');
    }
    return marks;
}

} // namespace

// A Null box arrives here as two blanks from ScoreBookRows::Box, not as an empty text.
QString Mark_chenge(const QString& boxText, bool marksAsStored)
{
    if (marksAsStored)
        return Format(boxText, QStringLiteral("&&"));
    return CellCode(boxText, Form::TextFile);
}

// Reads the row that the last Next stopped on and does not move it, so Next must have returned
// true before.
QStringList ScoreBookTextLines(const ScoreBookRows& row, bool simple, bool marksAsStored)
{
    const QString s10 = PlainText(row.Value(Row::S10));
    const QString total = PlainText(row.Value(Row::Total));
    if (simple) {
        const QString name = WideFixed(PlainText(row.Value(Row::PlayerName)) + QStringLiteral("\u3000\u3000"), 6);
        return {name + QLatin1Char(' ') + RightInThree(s10) + QStringLiteral(">>") + RightInThree(total) +
                QStringLiteral("  ") + marksPiece(row, marksAsStored)};
    }
    const QString first = masked(row.Value(Row::PlayerName), QStringLiteral("&&&&&&&&")) + QStringLiteral("選手  ") +
                          masked(row.Value(Row::SeasonName), QStringLiteral("&&&&&&&& ")) + QStringLiteral("第") +
                          masked(row.Value(Row::MatchNo), QStringLiteral("###")) + QStringLiteral("試合 ") +
                          QStringLiteral("第") + masked(row.Value(Row::Game), QStringLiteral("###")) +
                          QStringLiteral("ゲーム   ") + QLatin1Char(' ') +
                          masked(row.Value(Row::Placing), QStringLiteral("!@@@")) +
                          masked(row.Value(Row::Points), QStringLiteral("@@@")) + QStringLiteral("p");
    const QString second = marksPiece(row, marksAsStored) + QStringLiteral(" === 素点") +
                           Format(s10, QStringLiteral("@@@")) + QStringLiteral("点\u3000") + QStringLiteral("競技点") +
                           Format(total, QStringLiteral("@@@")) + QStringLiteral("点 ===");
    return {first, second};
}

// The early returns leave gamesWritten untouched. It counts games, not lines: three games in the
// two-line layout give 3, though six lines are written.
Outcome WriteScoreBookText(const QString& path, const ScoreBookTextRequest& request)
{
    auto [db, rows, failure] = OpenFirstScoreBookRow(request.databaseName, request.selection);
    if (!rows)
        return failure;
    PageFile file;
    if (!file.Open(path))
        return Outcome::CannotWrite;
    try {
        qint64 games = 0;
        // The first row was already fetched on opening, so it is written before Next is asked for
        // another.
        do {
            file.Lines(ScoreBookTextLines(*rows, request.simple, request.marksAsStored));
            ++games;
        } while (rows->Next());
        if (request.gamesWritten)
            *request.gamesWritten = games;
    } catch (const dao::DbError&) {
        // Leaving without Commit drops the lines written so far, even when the error comes in the
        // middle of the history.
        return Outcome::DatabaseUnreadable;
    }
    return file.Commit() ? Outcome::Written : Outcome::CannotWrite;
}

}
