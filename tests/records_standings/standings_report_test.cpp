// The printed standings: the worked line, the lines of each range mode
// against golden lines written from the layout table, and a page as PDF.
#include "platform/gui/Printer.h"
#include "records/StandingsReport.h"
#include "records/StandingsStatements.h"
#include "StandingsFixture.h"

#include <QFileInfo>
#include <QHash>

using namespace Qt::StringLiterals;

namespace {

// Compares the report's text with golden lines, after checking one line item by item with its
// columns. The golden tables fix what a player's line says, while the statement behind each mode
// fixes the order of the players, so a test needs both to build its expected report. The last test
// renders the same kind of job as a PDF and as a picture to measure its width.
class StandingsReport : public StandingsTest {};

// Standing apart from the heading, because the same rule also closes the report.
const QString Rule = QString(85, u'-');
const QString Heading = u"    ｼｰｽﾞﾝ　 選手名   Game 優Ｐ  上位 上位率 合計点 平均点 ST  STAve SP○ SP× ＳＰ率"_s;

// Golden lines of each player, by mode, written out from the layout table
// (columns 5, 23, 28, 34, 40, 48, 55, 63, 68, 74, 80, 86).
const QHash<QString, QStringList> SeasonOne = {
    {u"佐藤"_s, {u"        1    佐藤        4    35     4  100.0%    720   180.0   19   4.75   13     6    68.4%"_s}},
    {u"山田"_s, {u"        1    山田        4    32     3   75.0%    640   160.0   15   3.75   16     8    66.7%"_s}},
    // Seven full-width characters from column 10 pass column 23: the games
    // start at column 23 of the next line.
    {u"長谷川久留美子"_s,
     {u"        1長谷川久留美子"_s,
      u"                         1    15     1  100.0%    210   210.0    7   7.00    2     1    66.7%"_s}},
    {u"鈴木"_s, {u"        1    鈴木        2     7     0    0.0%    280   140.0    3   1.50    5     7    41.7%"_s}},
    {u"O'Neil"_s, {u"        1O'Neil          1     7     0    0.0%    140   140.0    2   2.00    5     3    62.5%"_s}},
    {u"田中"_s, {u"        1    田中        2     5     0    0.0%    210   105.0    1   0.50    0     0     0.0%"_s}},
};
// The career lines carry a word where the season number stands. The name then starts at column 9,
// so the seven full-width characters end at column 22 and the games still fit at column 23 of the
// same line. 佐藤 has 940 pins in 5 games, an average of 188.0.
const QHash<QString, QStringList> Career = {
    {u"佐藤"_s, {u"    通算    佐藤         5    50     5  100.0%    940   188.0   27   5.40   15     6    71.4%"_s}},
    {u"山田"_s, {u"    通算    山田         4    32     3   75.0%    640   160.0   15   3.75   16     8    66.7%"_s}},
    {u"鈴木"_s, {u"    通算    鈴木         4    17     0    0.0%    560   140.0    9   2.25    9    10    47.4%"_s}},
    {u"長谷川久留美子"_s,
     {u"    通算長谷川久留美子   1    15     1  100.0%    210   210.0    7   7.00    2     1    66.7%"_s}},
    {u"O'Neil"_s, {u"    通算O'Neil           1     7     0    0.0%    140   140.0    2   2.00    5     3    62.5%"_s}},
    {u"田中"_s, {u"    通算    田中         2     5     0    0.0%    210   105.0    1   0.50    0     0     0.0%"_s}},
};
// This mode prints no season, so the names start at column 10 after blanks. The spare rate is
// spares over spares and misses: 佐藤 has 10 / (10 + 5), or 66.7%. 田中 has neither, which prints as
// 0.0%.
const QHash<QString, QStringList> MatchesOneToTwo = {
    {u"佐藤"_s, {u"             佐藤        3    25     3  100.0%    530   176.7   14   4.67   10     5    66.7%"_s}},
    {u"山田"_s, {u"             山田        3    25     3  100.0%    490   163.3   12   4.00   12     5    70.6%"_s}},
    {u"鈴木"_s, {u"             鈴木        2     7     0    0.0%    280   140.0    3   1.50    5     7    41.7%"_s}},
    {u"O'Neil"_s, {u"         O'Neil          1     7     0    0.0%    140   140.0    2   2.00    5     3    62.5%"_s}},
    {u"田中"_s, {u"             田中        2     5     0    0.0%    210   105.0    1   0.50    0     0     0.0%"_s}},
};

// The expected report: heading, rule, the players' golden lines in the order
// the statement lists them, rule.
QStringList expectedReport(const QString& statement, const QHash<QString, QStringList>& golden)
{
    // Rows are taken in the statement's order. A player without an entry adds a marker text that
    // no report line matches, so an unexpected player fails the comparison instead of being
    // skipped.
    QStringList lines{Heading, Rule};
    auto rs = StandingsTest::db()->OpenRecordset(statement, dao::RecordsetType::Snapshot);
    if (rs->RecordCount() > 0)
        for (rs->MoveFirst(); !rs->AtEOF(); rs->MoveNext())
            lines << golden.value(rs->Field(u"選手名"_s).toString(), {u"<no golden line>"_s});
    // The closing rule is added for an empty result too.
    lines << Rule;
    return lines;
}

} // namespace

TEST_F(StandingsReport, WorkedLineOfTheSeasonMode)
{
    // 山田 in season 3: 5 games, 12 points, 3 upper-half games (0.6), 752 pins
    // (150.4), 8 strikes (1.6 a game), 20 spares, 15 missed, rate 0.5714.
    auto row = db()->OpenRecordset(
        u"SELECT 3 AS シーズンID, '山田' AS 選手名, 5 AS ゲーム, 12 AS 優Ｐ計, 3 AS 上位, 0.6 AS 上位率, "
        "752 AS 合計点, 150.4 AS 平均点, 8 AS ST, 1.6 AS ST平均, 20 AS スペア, 15 AS ｽﾍﾟｱﾐｽ, 0.5714 AS スペア率"_s,
        dao::RecordsetType::Snapshot);
    PrintJob job;
    Standings::WriteReportLine(job, *row, Standings::Season);
    // Each item is line, start column and padded text. Rates come in as fractions and are printed
    // as percentages, so 0.6 becomes 60.0% and 0.5714 becomes 57.1%. The items are compared in the
    // order they were written.
    const std::vector<PrintJob::Item> expected = {
        {0, 5, u"    3"_s},   {0, 10, u"    山田"_s}, {0, 23, u"   5"_s},   {0, 28, u"   12"_s},
        {0, 34, u"    3"_s},  {0, 40, u"  60.0%"_s}, {0, 48, u"   752"_s}, {0, 55, u"  150.4"_s},
        {0, 63, u"   8"_s},   {0, 68, u"  1.60"_s},  {0, 74, u"   20"_s},  {0, 80, u"   15"_s},
        {0, 86, u"   57.1%"_s},
    };
    EXPECT_EQ(job.Items(), expected);
    EXPECT_EQ(job.lineCount(), 1) << "the line ends after the spare rate";
    // The last item has 8 characters from column 86 and so ends in column 93. The two full-width
    // characters of the name take two columns each, which makes the text 91 characters long.
    EXPECT_EQ(PrintJob::ColumnsOf(job.Lines().first()), 93) << "the line ends in column 93";
}

TEST_F(StandingsReport, EveryModeAgainstItsGoldenLines)
{
    // The statement serves the expected lines alone; ReadReport gets the mode and has to find its
    // own.
    struct Case {
        const char* what;
        uint8_t mode;
        QString statement;
        const QHash<QString, QStringList>* golden;
    };
    const std::vector<Case> cases = {
        {"career", Standings::Career, u"SELECT * FROM 通算成績"_s, &Career},
        {"season 1", Standings::Season, u"SELECT * FROM シーズン成績２ WHERE シーズンID=1"_s, &SeasonOne},
        {"matches 1 to 2", Standings::MatchRange, Standings::MatchRangeStatement(u"1"_s, u"2"_s), &MatchesOneToTwo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every mode gets the same season and match numbers. The career case expects all players
        // all the same, so it must ignore them.
        const auto job = Standings::ReadReport(*db(), c.mode, u"1"_s, u"1"_s, u"2"_s);
        ASSERT_TRUE(job);
        EXPECT_EQ(job->Zoom(), 80);
        EXPECT_EQ(job->Lines(), expectedReport(c.statement, *c.golden));
    }
    EXPECT_FALSE(Standings::ReadReport(*db(), Standings::Period, u"1"_s, u"1"_s, u"2"_s).has_value())
        << "the period mode has no statement and prints nothing";
}

TEST_F(StandingsReport, EdgeRows)
{
    // No rows: the heading and the two rules.
    const auto empty = Standings::ReadReport(*db(), Standings::Season, u"2"_s, u"1"_s, u"2"_s);
    // A season without games still gives a job, unlike the period mode, which gives none.
    EXPECT_EQ(empty->Lines(), (QStringList{Heading, Rule, Rule}));

    // Season 0 prints as five blanks; a player not in 選手 has no name.
    db()->ExecuteScript(
        u"INSERT INTO シーズン (シーズンID) VALUES (0);"
        "INSERT INTO 試合 (試合ID, シーズンID, 試合, 試合日) VALUES (20, 0, 1, '2022-01-01');"
        "INSERT INTO データ項目 (ID, 選手ID, 試合ID, ｹﾞｰﾑ, 優Ｐ, 上位, S10, ST, SP, SPF) VALUES (30, 99, 20, 1, 0, 0, 95, 0, 1, 0);"_s);
    const auto zero = Standings::ReadReport(*db(), Standings::Season, u"0"_s, u"1"_s, u"2"_s);
    // Heading, rule, one row and rule. The check must stop the test here, because the row is then
    // read by its index.
    ASSERT_EQ(zero->lineCount(), 4);
    // The games still start at column 23, since the blank season and name keep their place. One
    // spare and no miss give 1 / (1 + 0), or 100.0%.
    EXPECT_EQ(zero->Lines()[2],
              u"                         1     0     0    0.0%     95    95.0    0   0.00    1     0   100.0%"_s);
}

TEST_F(StandingsReport, PrintedPageAsPdf)
{
    const auto job = Standings::ReadReport(*db(), Standings::Season, u"1"_s, u"1"_s, u"2"_s);
    const QString pdf = folder_->file(u"standings.pdf"_s);
    ASSERT_TRUE(Printer::RenderToPdf(*job, pdf));
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
    // The first page at 120 dots per inch; the margin below is worked out with the same 120.
    const QImage page = Printer::PagePicture(*job, 0, 120);
    keep(page, u"standings_print.png"_s);
    // The longest line (to column 93 at 80 %) fits within the page's printable width.
    int rightmostInk = 0;
    // The scan covers the top third of the page. Each row is searched from the right edge and just
    // as far as the rightmost ink found so far.
    for (int y = 0; y < page.height() / 3; ++y)
        for (int x = page.width() - 1; x > rightmostInk; --x)
            if (page.pixelColor(x, y).lightness() < 128) {
                // The first dark pixel from the right is the row's outermost one, so the rest of
                // the row can be skipped.
                rightmostInk = x;
                break;
            }
    // On a blank page the value would stay 0 and pass the margin check, so ink beyond the middle
    // is asked for first.
    EXPECT_GT(rightmostInk, page.width() / 2);
    // The right margin is 15 mm: 15 / 25.4 * 120 gives 70 whole pixels.
    EXPECT_LT(rightmostInk, page.width() - int(15 / 25.4 * 120));
}
