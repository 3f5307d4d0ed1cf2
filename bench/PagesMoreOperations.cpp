// The standings page, the player page and the scorecard page written on the
// history: each page through its writer, and beside it a bare program that
// reads the same rows with SQLite and writes a line per value into a file.
#include "Bare.h"
#include "Operations.h"
#include "Statements.h"

#include "pages/PageColours.h"
#include "pages/PlayerPage.h"
#include "pages/ScoreCardPage.h"
#include "pages/StandingsPage.h"
#include "platform/db/Database.h"
#include "platform/text/Cp932.h"
#include "records/ScoreBookListing.h"
#include "shared/SharedState.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <cstdio>

namespace {

const QString Group = QStringLiteral("standings, player and scorecard pages");

// The name is taken relative to the current directory, so every page lands in the folder the
// program runs in, and a fixed name means a later run writes to the same path again.
QString pagePath(const char* name)
{
    return QDir::current().filePath(QString::fromUtf8(name));
}

// The page settings in force: the default colours and mark symbols.
void pageSettings()
{
    // These are process-wide settings, not part of a page request, so each layer run calls this
    // before it fills its request.
    Pages::PageColourSet::Defaults().ToShared();
    // Entries 1 to 8 become "1s" to "8s"; 9 and 10 get the two symbols below. Entry 0 is left as
    // it was.
    for (int k = 1; k <= 8; ++k)
        SpearMarks[size_t(k)] = QString::number(k) + QStringLiteral("s");
    SpearMarks[9] = QStringLiteral("／");
    SpearMarks[10] = QStringLiteral("＊");
}

// The bare program's page: every value of every row of the queries as a
// cell line of its own, written in code page 932.
Digest bareWrite(const QString& databasePath, const QVector<QPair<QString, QVector<QVariant>>>& queries,
                 const QString& page)
{
    BareDb db(databasePath);
    QFile file(page);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    Digest d;
    // Encoded rows gather here and go out once the chunk passes 65536 bytes, so the file sees few
    // large writes rather than one per row. The size is counted in code page 932 bytes, not in
    // characters.
    QByteArray chunk;
    for (const auto& [sql, parameters] : queries) {
        BareQuery q(db, sql);
        // SQLite numbers its parameters from 1 while the vector starts at 0. Values are bound in
        // order, so parameters must follow the order of the placeholders in the SQL.
        for (int i = 0; i < parameters.size(); ++i)
            q.bind(i + 1, parameters[i]);
        const int columns = q.columnCount();
        while (q.step()) {
            QString lines = QStringLiteral("<TR>\r\n");
            for (int c = 0; c < columns; ++c)
                lines += QStringLiteral("<TD><FONT COLOR=#000000>") + q.value(c).toString() + QStringLiteral("</FONT></TD>\r\n");
            chunk += Cp932::encode(lines);
            if (chunk.size() > (1 << 16)) {
                file.write(chunk);
                chunk.clear();
            }
            // No value is added to the digest, just the end of each row, so it stands for the
            // number of rows over all queries. rowsOf makes the same calls from the layer's count.
            d.endRow();
        }
    }
    // The rest that never reached the limit; without this a short page would stay empty.
    file.write(chunk);
    return d;
}

// The bare program's scorecards: the card lines of each row of the score
// book's listing (by its column positions), the marks as stored.
Digest bareCards(const QString& databasePath, const QString& sql, const QString& page)
{
    BareDb db(databasePath);
    QFile file(page);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    BareQuery q(db, sql);
    const QString colour = QStringLiteral("FFFFE1");
    Digest d;
    QByteArray chunk;
    while (q.step()) {
        // Reads from the row q stands on, so it is valid just until the next step. The positions
        // used below are tied to the column order of BareText::scoreBookListing; a column moved
        // there must be moved here too.
        const auto text = [&q](int c) { return q.value(c).toString(); };
        QString card = QStringLiteral("<font color=000000>\r\n") + text(10) + QStringLiteral("選手　　")
                       + text(39) + QStringLiteral("(") + text(11) + QStringLiteral("-") + text(12)
                       + QStringLiteral(") の 第") + text(13) + QStringLiteral("ゲーム\r\n   ") + text(15) + text(14)
                       + QStringLiteral("p<BR>\r\n</FONT>\r\n<TABLE border= 1 >\r\n<TR align=center BGCOLOR=#")
                       + colour + QStringLiteral(" > ");
        for (int k = 1; k <= 10; ++k)
            card += QStringLiteral("<TD width= 30 ><FONT COLOR=#000000> ") + QString::number(k) + QStringLiteral(" </FONT></TD>");
        card += QStringLiteral("<TD></TD><TD align=center><FONT COLOR=#000000>HDCP</FONT></TD>\r\n</TR>\r\n<TR align=center  BGCOLOR=#")
                + colour + QStringLiteral(">");
        for (int k = 1; k <= 10; ++k) {
            card += QStringLiteral("<TD><FONT COLOR=#000000>");
            // Frame k takes two marks from b = 2k - 2, and the tenth takes three. Frame 1 reads b
            // 0 and 1, columns 18 and 19; frame 10 reads b 18 to 20, columns 36 to 38. Column 39
            // is already the text used in the card's heading.
            for (int b = 2 * k - 2; b < 2 * k + (k == 10 ? 1 : 0); ++b)
                card += text(18 + b);
            card += QStringLiteral("</FONT></TD>");
        }
        // The handicap is worked out as the difference of two totals: with 180 in column 16 and
        // 200 in column 17 the cell shows 20.
        card += QStringLiteral("    <TD></TD>    <TD align=center><FONT COLOR=#000000> ")
                + QString::number(q.integer(17) - q.integer(16)) + QStringLiteral(" </FONT></TD>\r\n</TR>\r\n<TR align=center  BGCOLOR=#")
                + colour + QStringLiteral(">");
        // Frames 1 to 9 have their totals in columns 1 to 9, but the tenth frame's is column 16,
        // the total before handicap. Column 17, with handicap, closes the row.
        for (int k = 1; k <= 10; ++k)
            card += QStringLiteral("    <TD><FONT COLOR=#000000>") + text(k == 10 ? 16 : k) + QStringLiteral("</FONT></TD>");
        card += QStringLiteral("    <TD></TD>    <TD><FONT COLOR=#000000>") + text(17)
                + QStringLiteral("</FONT></TD>\r\n</TR>\r\n</TABLE>\r\n<BR>\r\n");
        chunk += Cp932::encode(card);
        if (chunk.size() > (1 << 16)) {
            file.write(chunk);
            chunk.clear();
        }
        d.endRow();
    }
    file.write(chunk);
    return d;
}

// Turns the row count reported by a page writer into a digest built like the bare side's, so equal
// counts give equal digests.
Digest rowsOf(int rows)
{
    Digest d;
    for (int i = 0; i < rows; ++i)
        d.endRow();
    return d;
}

// Resident memory of this process in kB, from the VmRSS line: "VmRSS:   51200 kB" loses its
// six-character label, is trimmed and split at the blank, giving 51200. Where the file can't be
// opened or has no such line the result is 0.
long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

// The score book's list narrowed by `criterion`, every row a card.
Digest layerCards(const QString& criterion, bool reportMemory)
{
    pageSettings();
    // A relative name, so the current directory must be the program folder before this runs.
    auto db = dao::Database::Open(QStringLiteral("skorvik.mdb"));
    auto list = ScoreBook::OpenList(*db, criterion);
    const ScoreCardPage::CardSource all = ScoreCardPage::ScoreBookListCards(*list);
    int cards = 0;
    const long before = residentKb();
    long highest = before;
    // Wraps the list's card source to count cards as they pass to the writer. It holds references
    // to locals of this function, so it must not be kept after WritePage returns.
    const ScoreCardPage::CardSource counted = [&](const std::function<void(const ScoreCardPage::Card&)>& card) {
        return all([&](const ScoreCardPage::Card& c) {
            card(c);
            // Memory is sampled once in 4096 cards, as reading the status file for each card would
            // weigh on the run. A peak between samples is missed, and a list shorter than 4096
            // cards reports +0 kB.
            if (++cards % 4096 == 0)
                highest = std::max(highest, residentKb());
        });
    };
    ScoreCardPage::Request r;
    r.texts = {QStringLiteral("Personal Score"), QStringLiteral("スコアカード"), QString()};
    r.now = QDateTime::currentDateTime();
    r.path = pagePath("bench_p_score.htm");
    ScoreCardPage::WritePage(r, counted);
    if (reportMemory)
        std::fprintf(stderr, "  scorecards of %d rows: resident memory %ld kB before, at most %ld kB while writing (+%ld kB)\n",
                     cards, before, highest, highest - before);
    return rowsOf(cards);
}

} // namespace

// The lambda captures nothing, which is what lets it convert to the plain function pointer
// BenchGroupAdder. The operations it adds run after it has returned, so their own lambdas capture
// by value.
static BenchGroup group([](QVector<Operation>& ops, const QString& path, const HistoryFacts& facts) {
    const int season = facts.lastSeason;
    const int lastMatch = facts.lastMatch;
    // The last 50 matches, both ends included: 120 gives 71 to 120. With fewer than 50 matches the
    // range starts at 1, so 30 gives 1 to 30.
    const int firstMatch = std::max(1, lastMatch - 49);
    const int player = facts.busiestPlayer;

    // One standings page for both sides: mode selects it for the layer's writer, bareSql with its
    // parameters selects the matching rows for the bare program. The two must be changed together.
    struct Standings {
        const char* name;
        uint8_t mode;
        QString bareSql;
        QVector<QVariant> parameters;
    };
    const Standings standings[] = {
        {"standings page: career (all.htm)", 0, QStringLiteral("SELECT * FROM 通算成績"), {}},
        {"standings page: the last season (season.htm)", 1,
         QStringLiteral("SELECT * FROM シーズン成績２ WHERE シーズンID = ?"), {season}},
        {"standings page: the last season's matches (select.htm)", 2, BareText::matchRangeStandings(),
         {firstMatch, lastMatch}},
    };
    for (const Standings& s : standings) {
        // Copied out of the table because standings is local to this function and gone when the
        // operations run.
        const uint8_t mode = s.mode;
        const auto queries = QVector<QPair<QString, QVector<QVariant>>>{{s.bareSql, s.parameters}};
        ops.push_back({Group, QString::fromUtf8(s.name),
                       [path, queries](int) { return bareWrite(path, queries, pagePath("bench_bare.htm")); },
                       [mode, season, firstMatch, lastMatch](int) {
                           pageSettings();
                           StandingsPage::Request r;
                           r.mode = mode;
                           // Season and match range are filled in for every mode; the mode tells
                           // the writer which page is wanted.
                           r.seasonText = QString::number(season);
                           r.lowText = QString::number(firstMatch);
                           r.highText = QString::number(lastMatch);
                           r.texts = {QStringLiteral("title"), QStringLiteral("heading"), QString()};
                           r.now = QDateTime::currentDateTime();
                           r.path = pagePath("bench_standings.htm");
                           int rows = 0;
                           StandingsPage::WritePage(r, &rows);
                           return rowsOf(rows);
                       },
                       {}, 300});
    }

    // The bare side writes both queries into one page and one digest, so its row count is the
    // season rows plus the career rows.
    ops.push_back({Group, QStringLiteral("player page: the busiest player, every season and his career"),
                   [path, player](int) {
                       return bareWrite(path,
                                        {{QStringLiteral("SELECT * FROM 選手別成績２ WHERE 選手ID = ?"), {player}},
                                         {QStringLiteral("SELECT * FROM 選手別通算成績２ WHERE 選手ID = ?"), {player}}},
                                        pagePath("bench_bare.htm"));
                   },
                   [player](int) {
                       pageSettings();
                       PlayerPage::Request r;
                       r.playerId = player;
                       // Bounds wide enough to leave no season out, to match the bare query, which
                       // has no season condition.
                       r.firstSeason = 1;
                       r.lastSeason = 32767;
                       r.texts = {QStringLiteral("Player's"), QStringLiteral("heading"), QString()};
                       r.now = QDateTime::currentDateTime();
                       r.path = pagePath("bench_player.htm");
                       int rows = 0;
                       PlayerPage::WritePage(r, &rows);
                       return rowsOf(rows);
                   },
                   {}, 100});

    struct Cards {
        const char* name;
        int mode;
        double target;
    };
    const Cards cards[] = {
        {"scorecards: one night's list", 2, 100},
        {"scorecards: one season's list", 1, 0},
        {"scorecards: the whole list", 0, 0},
    };
    for (const Cards& c : cards) {
        const int mode = c.mode;
        // Built once at registration and copied into the layer's lambda. It must choose the same
        // rows as the bare listing below, which gets the same mode, season and match as numbers.
        const QString criterion = ScoreBook::Criterion(QStringLiteral("0"), ScoreBook::MatchChoice(mode),
                                                       QString::number(season), QString::number(lastMatch));
        ops.push_back({Group, QString::fromUtf8(c.name),
                       [path, mode, season, lastMatch](int) {
                           return bareCards(path, BareText::scoreBookListing(0, mode, season, lastMatch),
                                            pagePath("bench_bare.htm"));
                       },
                       [criterion, mode](int rep) { return layerCards(criterion, mode == 0 && rep == 0); }, {},
                       c.target});
    }
});
