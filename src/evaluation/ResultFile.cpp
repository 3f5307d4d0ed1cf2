/*
 * Turns a night's results into text lines, for the result file and for the points list, and writes
 * or extends that file. Both sets of lines take their order from PlacingOrder and their figures
 * from each player's representative game, so the two agree. Write has to come before
 * AppendRecords, since it replaces what the file held.
 */
#include "evaluation/ResultFile.h"

#include "platform/ProgramFolder.h"
#include "platform/files/FileOps.h"
#include "platform/files/TextFile.h"
#include "platform/text/Format.h"

namespace ResultFile {

const QString RecordsSeparator = QStringLiteral("☆☆☆　　達成された通算記録　　☆☆☆");

QString FileName(int season, int match)
{
    return QStringLiteral("SD-%1-%2.txt").arg(season).arg(match);
}

QString PathInProgramFolder(int season, int match)
{
    return FileOps::joinPath(ProgramFolder::path(), FileName(season, match));
}

// Scans all players once per place, so ties keep their row order: places 2, 1, 1 give the order 2,
// 3, 1. A player whose place lies outside 1..N is left out.
std::vector<int> PlacingOrder(const NightResults& r)
{
    std::vector<int> order;
    for (int place = 1; place <= r.N; ++place)
        for (int p = 1; p <= r.N; ++p)
            if (r.NightPlace[p] == place)
                order.push_back(p);
    return order;
}

QStringList CalculationLines(const NightResults& r, int year, int month, int day)
{
    QStringList lines;
    lines << QStringLiteral("%1年%2月%3日 の試合結果です。").arg(year).arg(month).arg(day);
    lines << QStringLiteral("順位　 素点　競技点　優Ｐ 　選手名");
    for (int p : PlacingOrder(r)) {
        const GameResult& game = r.Representative(p);
        lines << game.Prize + QLatin1Char(' ') + Format(game.FrameScore[10], QStringLiteral("00\\ >> "))
                     + Format(game.FrameScore[0], QStringLiteral("00\\点  "))
                     + Format(game.Points, QStringLiteral("00\\p   "))
                     + Format(r.Names[p], QStringLiteral("@@@@@@@@"));
    }
    return lines;
}

QStringList PointsListItems(const NightResults& r)
{
    QStringList items;
    for (int p : PlacingOrder(r)) {
        const GameResult& game = r.Representative(p);
        items << game.Prize + QStringLiteral("  ") + Format(game.Points, QStringLiteral("00\\p   "))
                     + Format(r.Names[p] + QStringLiteral("    "), QStringLiteral("@@@@@@"));
    }
    return items;
}

bool Write(const QString& path, const QStringList& lines)
{
    // Results of the single writes are not looked at; success is what close() reports.
    TextFile file;
    if (!file.open(path, TextFile::Mode::Replace))
        return false;
    for (const QString& line : lines)
        file.writeLine(line);
    return file.close();
}

bool AppendRecords(const QString& path, const QString& recordText)
{
    TextFile file;
    if (!file.open(path, TextFile::Mode::Append))
        return false;
    // The empty line is written even when no record was reached. The record text brings its own
    // line ends, so it goes out with write, and the writeLine after it yields a blank line. A
    // second call would add a second block.
    file.writeLine();
    if (!recordText.isEmpty()) {
        file.writeLine(RecordsSeparator);
        file.write(recordText);
        file.writeLine();
    }
    return file.close();
}

}
