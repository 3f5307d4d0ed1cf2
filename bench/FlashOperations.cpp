// The flash report of the newest night on the long history: the whole news
// page with every section, and each statistics table on its own, through
// the layer and with bare SQLite reading the same rows.
#include "Bare.h"
#include "Operations.h"

#include "flash/FlashGames.h"
#include "flash/FlashPage.h"
#include "flash/FlashStatistics.h"
#include "platform/db/Database.h"
#include "shared/SharedState.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace {

using FlashStatistics::Table;

// Handed to the layer as it stands; the bare side uses the full path instead.
const QString LayerFile = QStringLiteral("skorvik.mdb");

// The night's identity, read once from the history.
FlashNight newestNight(const QString& path, int matchId)
{
    BareDb db(path);
    BareQuery q(db, QStringLiteral("SELECT シーズンID, 試合 FROM 試合 WHERE 試合ID = ?"));
    q.bind(1, matchId);
    // The season and the number within it stay 0 when the match is not found; the match ID is kept
    // either way.
    FlashNight night{matchId, 0, 0};
    if (q.step()) {
        night.seasonId = int(q.integer(0));
        night.matchNo = int(q.integer(1));
    }
    return night;
}

// Ends in WHERE, so each table adds its own condition and grouping. With the name put in front,
// the three aggregates are columns 1 to 3.
const QString BareStatisticsColumns = QStringLiteral(
    "Count(d.ｹﾞｰﾑ), Sum(d.優Ｐ), Sum(d.S10) FROM データ項目 d LEFT JOIN 試合 m ON m.試合ID = d.試合ID "
    "LEFT JOIN 選手 p ON p.選手ID = d.選手ID WHERE ");
// The sort is part of the work being timed; the digest does not depend on the order of rows.
const QString BareOrder = QStringLiteral(" ORDER BY Sum(d.優Ｐ) DESC, Avg(d.S10) DESC");

// Parameters are numbered: ?1 the match ID, ?2 the season, ?3 the match's number in the season.
// For match 57 the night's table reads IDs 57 to 57 and the career table 1 to 57.
QString bareStatement(Table table)
{
    switch (table) {
    case Table::Match:
        // Grouped by player ID, so min() picks one name for the group.
        return QStringLiteral("SELECT min(p.選手名), ") + BareStatisticsColumns
            + QStringLiteral("m.試合ID BETWEEN ?1 AND ?1 GROUP BY d.選手ID") + BareOrder;
    case Table::Season:
        // Grouped by name, unlike the other two: players with the same name share a row.
        return QStringLiteral("SELECT p.選手名, ") + BareStatisticsColumns
            + QStringLiteral("m.シーズンID = ?2 AND m.試合 <= ?3 GROUP BY p.選手名") + BareOrder;
    case Table::Career:
        return QStringLiteral("SELECT min(p.選手名), ") + BareStatisticsColumns
            + QStringLiteral("m.試合ID BETWEEN 1 AND ?1 GROUP BY d.選手ID") + BareOrder;
    }
    return {};
}

void bareTable(BareDb& db, Table table, const FlashNight& night, Digest& d)
{
    BareQuery q(db, bareStatement(table));
    // Bound for the season table as well, whose statement names only ?2 and ?3. SQLite numbers
    // parameters up to the highest one used, so index 1 exists there too. The other two statements
    // end at ?1, hence the condition on the next binds.
    q.bind(1, night.matchId);
    if (table == Table::Season) {
        q.bind(2, night.seasonId);
        q.bind(3, night.matchNo);
    }
    while (q.step()) {
        // A NULL name, as the LEFT JOIN gives for an unknown player, goes in as text, because
        // Digest marks null with a tag of its own.
        d.value(q.value(0).isNull() ? QString() : q.value(0).toString());
        for (int c = 1; c <= 3; ++c)
            d.value(qlonglong(q.integer(c)));
        d.endRow();
    }
}

// Must feed name, games, points and total in the order of bareTable's columns 0 to 3.
void layerTable(const QVector<FlashStatistics::PlayerRow>& rows, Digest& d)
{
    for (const FlashStatistics::PlayerRow& r : rows) {
        d.value(r.name);
        d.value(qlonglong(r.games));
        d.value(qlonglong(r.points));
        d.value(qlonglong(r.total));
        d.endRow();
    }
}

void bareGames(BareDb& db, const FlashNight& night, Digest& d)
{
    // Inner joins to マーク and 選手 leave out a game that lacks either row; a missing 会場 does not.
    BareQuery q(db, QStringLiteral(
                        "SELECT p.選手名, d.ｹﾞｰﾑ, d.優Ｐ, m.S10, d.競技点 FROM データ項目 d JOIN マーク m ON m.ID = d.ID "
                        "JOIN 選手 p ON p.選手ID = d.選手ID LEFT JOIN 会場 v ON v.会場ID = d.会場ID WHERE d.試合ID = ? "
                        "ORDER BY d.ｹﾞｰﾑ"));
    q.bind(1, night.matchId);
    while (q.step()) {
        d.value(q.value(0).toString());
        for (int c = 1; c <= 4; ++c)
            d.value(qlonglong(q.integer(c)));
        d.endRow();
    }
}

// The names list further down follows this order.
const Table AllTables[] = {Table::Match, Table::Season, Table::Career};

void addFlashOperations(QVector<Operation>& ops, const QString& path, const HistoryFacts& facts)
{
    const FlashNight night = newestNight(path, facts.lastMatch);
    // The page colours and mark symbols at their defaults, as a fresh installation has them.
    HtmlBack = HtmlSyoBack = HtmlAveBack = HtmlAllBack = QStringLiteral("14811135");
    HtmlFore = HtmlSyoFore = HtmlAveFore = HtmlAllFore = QStringLiteral("0");
    // Counts from 0 while SpearMarks is filled from 1 to 10; its slot 0 is not touched.
    const char16_t* marks[] = {u"1s", u"2s", u"3s", u"4s", u"5s", u"6s", u"7s", u"8s", u"／", u"＊"};
    for (int i = 1; i <= 10; ++i)
        SpearMarks[size_t(i)] = QString::fromUtf16(marks[i - 1]);
    const QString group = QStringLiteral("flash report");

    // The whole page: the night's games read once for the score sheet and
    // the score book, the three tables, written to a page file with every
    // section (a result file of the night beside it).
    auto folder = std::make_shared<QTemporaryDir>();
    // QTemporaryDir removes its folder when destroyed, so the page operation captures the shared
    // pointer too; the path alone would not keep the folder alive.
    const QString resultFile = QDir(folder->path()).filePath(QStringLiteral("SD.txt"));
    {
        QFile f(resultFile);
        if (f.open(QIODevice::WriteOnly))
            f.write("1\r\n\x8f\x87\x88\xca\r\n");
    }
    ops.push_back({group, QStringLiteral("news page: every section of the newest night"),
                   [path, night](int) {
                       BareDb db(path);
                       // The rows the page shows: the night's games (score sheet and
                       // score book) and the players of each table.
                       Digest rows;
                       // Only the number of rows is used from this digest, yet the values are read
                       // so that their cost counts.
                       bareGames(db, night, rows);
                       const qint64 games = rows.rows();
                       qint64 tableRows = 0;
                       for (Table t : AllTables) {
                           Digest table;
                           bareTable(db, t, night, table);
                           tableRows += table.rows();
                       }
                       Digest d;
                       // The games go in twice, once for the score sheet and once for the score
                       // book, to match the first two counts taken from the page.
                       d.value(qlonglong(games));
                       d.value(qlonglong(games));
                       d.value(qlonglong(tableRows));
                       d.endRow();
                       return d;
                   },
                   [folder, resultFile, night](int) {
                       FlashPage::Request r;
                       r.night = night;
                       r.path = QDir(folder->path()).filePath(QStringLiteral("news.htm"));
                       r.title = QStringLiteral("News");
                       r.heading = QStringLiteral("News");
                       r.sections.fill(true);
                       r.resultFile = resultFile;
                       r.database = LayerFile;
                       r.writtenAt = QDateTime::currentDateTime();
                       Digest d;
                       // A page that cannot be written gives a digest without rows, which never
                       // equals the bare side's single row.
                       if (!FlashPage::Write(r))
                           return d;
                       // The rows the written page shows: score-sheet rows, score-book
                       // cards and the players' rows of the three tables.
                       QFile page(r.path);
                       if (!page.open(QIODevice::ReadOnly))
                           return d;
                       const QByteArray bytes = page.readAll();
                       // Counts pieces of markup, so these texts must match what the page writer
                       // puts out to the letter; a changed attribute there makes a count drop to
                       // 0. Reading the page back is part of the layer's time.
                       d.value(qlonglong(bytes.count("<TR VALIGN=bottom BGCOLOR=#")));
                       d.value(qlonglong(bytes.count("<TABLE border= 1 >")));
                       d.value(qlonglong(bytes.count("<TR ALIGN=right BGCOLOR=#")));
                       d.endRow();
                       return d;
                   },
                   {},
                   300});

    const char* names[] = {"match table", "season table so far", "career table so far"};
    for (int i = 0; i < 3; ++i) {
        // A copy for each pass, which the closures take by value and keep after the loop.
        const Table table = AllTables[i];
        ops.push_back({group, QString::fromLatin1(names[i]),
                       [path, night, table](int) {
                           BareDb db(path);
                           Digest d;
                           bareTable(db, table, night, d);
                           return d;
                       },
                       [night, table](int) {
                           // Opened anew in each run, as the bare side opens its own connection
                           // each time.
                           auto db = dao::Database::Open(LayerFile);
                           Digest d;
                           layerTable(FlashStatistics::Read(*db, table, night), d);
                           return d;
                       }});
    }
}

// Comes last so that the statement texts and AllTables above are initialised first.
BenchGroup group(addFlashOperations);

} // namespace
