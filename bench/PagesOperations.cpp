// The score-sheet page and the score-book text file written from the long
// history: one night, one season and everything. The bare side reads the same
// games of the saved query with bare SQLite and writes their values as plain
// lines; both count the games. The first
// run of each writer also tells how far the process's peak memory rose, which
// stays flat however many games the file holds.
#include "Bare.h"
#include "Operations.h"

#include "pages/PageColours.h"
#include "pages/ScoreBookText.h"
#include "pages/ScoreSheetPage.h"
#include "platform/text/Cp932.h"
#include "shared/SharedState.h"

#include <QFile>
#include <QString>

#include <cstdio>

namespace {

// Peak resident memory of the process in kB (VmHWM), 0 when unknown.
qint64 peakKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

struct Choice {
    const char* name;
    ScoreBook::MatchChoice choice;
    QString season, match;
    const char* where; // the bare side's condition
    QVector<QVariant> params;
    double targetMs;
};

Digest counted(qint64 games)
{
    Digest d;
    d.value(QVariant(games));
    d.endRow();
    return d;
}

// The same games read with bare SQLite and written as plain lines of their
// values into a file in code page 932, the least a writer of them has to do.
Digest bareWrite(const QString& path, const Choice& c, const QString& target)
{
    BareDb db(path);
    QString columns = QStringLiteral("選手名, シーズンID, 試合, ゲーム, 優Ｐ, 入賞, S10, 競技点, シーズン名");
    for (const QString& box : Pages::BoxColumnNames())
        columns += QStringLiteral(", ") + box;
    BareQuery q(db, QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM スコアブック") + QString::fromUtf8(c.where));
    for (int i = 0; i < c.params.size(); ++i)
        q.bind(i + 1, c.params[i]);
    QFile file(target);
    file.open(QIODevice::WriteOnly);
    qint64 games = 0;
    while (q.step()) {
        QString line;
        for (int col = 0; col < q.columnCount(); ++col)
            line += q.value(col).toString() + QLatin1Char(' ');
        line += QStringLiteral("\r\n");
        file.write(Cp932::encode(line));
        ++games;
    }
    file.close();
    return counted(games);
}

// The written files are large for the whole history: none is kept.
void removeWritten(const QString& file)
{
    QFile::remove(file);
    QFile::remove(QStringLiteral("bench_bare.txt"));
}

void reportPeak(const QString& what, qint64 before)
{
    std::fprintf(stderr, "  peak memory rise %lld kB  %s\n", static_cast<long long>(peakKb() - before),
                 what.toUtf8().constData());
}

void addPages(QVector<Operation>& ops, const QString& path, const HistoryFacts& facts)
{
    // The symbols and colours start-up would give a fresh settings store.
    Pages::PageColourSet::Defaults().ToShared();
    const char* marks[] = {"1s", "2s", "3s", "4s", "5s", "6s", "7s", "8s", "／", "＊"};
    for (int i = 1; i <= 10; ++i)
        SpearMarks[size_t(i)] = QString::fromUtf8(marks[i - 1]);
    const QString group = QStringLiteral("pages");
    const std::vector<Choice> choices = {
        {"one night", ScoreBook::MatchChoice::Match, QString(), QString::number(facts.lastMatch), " WHERE 試合ID = ?",
         {facts.lastMatch}, 50},
        {"one season", ScoreBook::MatchChoice::Season, QString::number(facts.lastSeason), QString(),
         " WHERE シーズンID = ?", {facts.lastSeason}, 500},
        {"everything", ScoreBook::MatchChoice::All, QString(), QString(), "", {}, 0},
    };
    const QString page = QStringLiteral("bench_score.htm");
    const QString text = QStringLiteral("bench_data.txt");
    for (const Choice& c : choices) {
        const Pages::ScoreBookSelection selection =
            Pages::ScoreBookSelection::FromTexts(QStringLiteral("0"), c.choice, c.season, c.match);
        ops.push_back({group, QStringLiteral("score-sheet page score.htm: ") + QString::fromUtf8(c.name),
                       [path, c](int) { return bareWrite(path, c, QStringLiteral("bench_bare.txt")); },
                       [page, selection, c](int rep) {
                           const qint64 before = peakKb();
                           Pages::ScoreSheetRequest r;
                           r.texts = {QStringLiteral("Score Sheet"), QStringLiteral("スコアシート"), QString()};
                           r.selection = selection;
                           r.matchSeasonText = QStringLiteral("1");
                           r.matchNumberText = QStringLiteral("1");
                           qint64 games = 0;
                           r.gamesWritten = &games;
                           if (Pages::WriteScoreSheetPage(page, r, QDateTime::currentDateTime()) != Pages::Outcome::Written)
                               games = -1;
                           if (rep == 0)
                               reportPeak(QStringLiteral("score.htm ") + QString::fromUtf8(c.name), before);
                           return counted(games);
                       },
                       [page](int) { removeWritten(page); }, c.targetMs});
        ops.push_back({group, QStringLiteral("score-book text data.txt: ") + QString::fromUtf8(c.name),
                       [path, c](int) { return bareWrite(path, c, QStringLiteral("bench_bare.txt")); },
                       [text, selection, c](int rep) {
                           const qint64 before = peakKb();
                           Pages::ScoreBookTextRequest r;
                           r.simple = false;
                           r.selection = selection;
                           qint64 games = 0;
                           r.gamesWritten = &games;
                           if (Pages::WriteScoreBookText(text, r) != Pages::Outcome::Written)
                               games = -1;
                           if (rep == 0)
                               reportPeak(QStringLiteral("data.txt ") + QString::fromUtf8(c.name), before);
                           return counted(games);
                       },
                       [text](int) { removeWritten(text); }, c.targetMs});
    }
}

BenchGroup group(addPages);

}
