// The score-sheet page against golden pages written by hand, its selection,
// its records block and its failures.
#include "pages/PageText.h"
#include "pages/ScoreSheetPage.h"

#include "PagesFixture.h"

#include <QDir>

namespace {

using Pages::Outcome;
using Pages::ScoreSheetRequest;
using MC = ScoreBook::MatchChoice;

// Produces score-sheet pages from the fixture's history and compares them with golden pages, then
// checks headings, failures and the selection query. A request carries the page texts, seven
// column switches, the selection and the season and number of the match; WriteScoreSheetPage also
// reads the page colours and mark symbols from shared state. This fixed time goes into each page's
// date line, which lets whole files be compared byte for byte.
const QDateTime WrittenAt(QDate(2023, 4, 1), QTime(21, 5, 9));

// Builds a request with a fixed title and an empty description. The season and number that name
// the night result file are not set here, so a test that wants a records block has to fill them
// in.
ScoreSheetRequest request(const QString& player, MC choice, const QString& season, const QString& match,
                          std::array<bool, 7> columns, const QString& heading)
{
    ScoreSheetRequest r;
    r.texts = {QStringLiteral("Score Sheet"), heading, QString()};
    r.columns = columns;
    r.selection = Pages::ScoreBookSelection::FromTexts(player, choice, season, match);
    return r;
}

class ScoreSheetPage : public PagesHistory {};

TEST_F(ScoreSheetPage, GoldenPagesForColumnChoicesSelectionsAndResultFiles)
{
    constexpr bool T = true, F = false;
    struct Case {
        const char* golden;
        ScoreSheetRequest request;
        // These two texts name the result file and are separate from the selection: the match
        // selected as "3" is number 1 of season 2, for which the fixture has no file.
        QString season, number; // Lbl_Siai(2), Lbl_Siai(3)
    };
    std::vector<Case> cases = {
        {"match_records.htm", request("0", MC::Match, "", "1", {T, T, T, T, T, T, T}, "2023/04/01のスコアシート"), "1", "1"},
        {"match_no_separator.htm", request("0", MC::Match, "", "2", {T, F, F, F, F, T, F}, "2023/05/06のスコアシート"), "1", "2"},
        {"match_no_file.htm", request("0", MC::Match, "", "3", {T, T, T, T, T, T, F}, "2023/10/07のスコアシート"), "2", "1"},
        // One player: no records block, although match 1 has its result file.
        {"player_season_marks.htm", request("1", MC::Season, "1", "1", {F, F, F, F, F, F, T}, "Tom選手の第1期 <春>のスコアシート"), "1", "1"},
        {"no_columns.htm", request("0", MC::Season, "2", "", {F, F, F, F, F, F, F}, ""), "2", "1"},
    };
    // request() always sets a title, so the page with an empty one has to clear it afterwards.
    cases.back().request.texts.title.clear();
    for (Case& c : cases) {
        c.request.matchSeasonText = c.season;
        c.request.matchNumberText = c.number;
        const QString path = folder->file(QString::fromLatin1(c.golden));
        ASSERT_EQ(Pages::WriteScoreSheetPage(path, c.request, WrittenAt), Outcome::Written) << c.golden;
        ExpectSameFile(path, QString::fromLatin1(c.golden));
    }
}

TEST_F(ScoreSheetPage, EverybodyAllGamesInTheRolesColours)
{
    // Each pair set here differs from the others, so a cell drawn in the wrong role changes the
    // page. As red is the low byte, 128 is written 800000 and 8388608 is 000080.
    HtmlBack = "16777215";
    HtmlFore = "128";
    HtmlSyoBack = "14811135";
    HtmlSyoFore = "32768";
    HtmlAllBack = "15790320";
    HtmlAllFore = "8388608";
    // The season "7" and match "9" must be ignored because the choice is All; the golden page
    // holds all six games.
    ScoreSheetRequest r = request("0", MC::All, "7", "9", {true, true, true, true, true, true, true}, "スコアシート");
    r.texts.title = "Score <i>Sheet</i>";
    r.texts.description = "説明 <b>一行目</b>\n二行目";
    const QString path = folder->file("all.htm");
    ASSERT_EQ(Pages::WriteScoreSheetPage(path, r, WrittenAt), Outcome::Written);
    ExpectSameFile(path, "all_games.htm");
}

TEST_F(ScoreSheetPage, DefaultHeadings)
{
    // The heading is put together from up to three parts, player, period and a fixed ending. The
    // flag decides whether the name is used, so "Tom" is passed but left out here.
    EXPECT_EQ(Pages::ScoreSheetHeading(false, "Tom", MC::All, "第1期", "2023/04/01"), "スコアシート");
    EXPECT_EQ(Pages::ScoreSheetHeading(true, "Tom", MC::All, "第1期", "2023/04/01"), "Tom選手のスコアシート");
    EXPECT_EQ(Pages::ScoreSheetHeading(false, "Tom", MC::Season, "第1期", "2023/04/01"), "第1期のスコアシート");
    EXPECT_EQ(Pages::ScoreSheetHeading(true, "Tom", MC::Match, "第1期", "2023/04/01"),
              "Tom選手の2023/04/01のスコアシート");
}

TEST_F(ScoreSheetPage, FailuresSayWhatHappenedAndLeaveTheOldPage)
{
    const QString path = folder->file("score.htm");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old page\r\n");
    // The old page must be closed, and so flushed, before its bytes are compared below.
    old.close();
    const auto all = request("0", MC::All, "", "", {true, true, true, true, true, true, true}, "x");

    struct Case {
        const char* what;
        ScoreSheetRequest request;
        QString path;
        Outcome outcome;
    };
    ScoreSheetRequest badColour = all;
    // The empty braces switch all seven columns off, which does not matter when no row is found.
    // "1.5" must not be cut down to player 1, who has games and would give Written.
    std::vector<Case> cases = {
        {"season box without a number", request("0", MC::Season, "abc", "", {}, "x"), path, Outcome::NoRows},
        {"player without games", request("99", MC::All, "", "", {}, "x"), path, Outcome::NoRows},
        {"a fraction selects nothing", request("1.5", MC::All, "", "", {}, "x"), path, Outcome::NoRows},
        {"folder that does not exist", all, folder->file("missing/score.htm"), Outcome::CannotWrite},
        {"empty path", all, "", Outcome::CannotWrite},
    };
    ScoreSheetRequest noDatabase = all;
    noDatabase.databaseName = "nothing.mdb";
    cases.push_back({"no database", noDatabase, path, Outcome::DatabaseUnreadable});
    for (Case& c : cases) {
        EXPECT_EQ(Pages::WriteScoreSheetPage(c.path, c.request, WrittenAt), c.outcome) << c.what;
        // Checked after each case, since one failing write that touched the page would otherwise
        // be blamed on a later case.
        EXPECT_EQ(FileBytes(path), QByteArray("old page\r\n")) << c.what;
    }
    // A colour edited by hand into shared state fails the write half-way.
    HtmlSyoFore = "green";
    // The colour conversion throws on "green", and the writer has to hand that back as an outcome
    // instead of letting the exception escape.
    EXPECT_EQ(Pages::WriteScoreSheetPage(path, all, WrittenAt), Outcome::CannotWrite);
    EXPECT_EQ(FileBytes(path), QByteArray("old page\r\n"));
    // A single .htm file shows that the broken write left no partial page beside the old one.
    EXPECT_EQ(QDir(folder->path()).entryList({"*.htm"}, QDir::Files), QStringList{"score.htm"});
    // The same path written again once the colour is mended.
    HtmlSyoFore = "0";
    EXPECT_EQ(Pages::WriteScoreSheetPage(path, all, WrittenAt), Outcome::Written);
    EXPECT_TRUE(FileBytes(path).startsWith("<!--Skorvik-->\r\n"));
}

TEST_F(ScoreSheetPage, SelectionIsNarrowedInSqlWithBoundNumbers)
{
    // Held in a variable for the whole loop, because each ScoreBookRows is given only a reference
    // to the database.
    auto db = dao::Database::Open("skorvik.mdb");
    struct Case {
        QString player;
        MC choice;
        QString season, match;
        QList<int> ids; // S10 of the rows, in the query's order
    };
    // The number at the start of a text is used and the rest dropped: "2 or 1=1" selects player 2
    // and, in season 2, only row 300. The ids stand in query order, not sorted, as 200 before 180
    // shows.
    const std::vector<Case> cases = {
        {"0", MC::All, "", "", {95, 153, 200, 180, 150, 300}},
        {"2", MC::All, "", "", {153, 300}},
        {"2 or 1=1", MC::Season, "2", "", {300}},
        {"0", MC::Season, "1", "", {95, 153, 200, 180}},
        {"0", MC::Match, "", "3; DROP TABLE マーク", {150, 300}},
        {"1", MC::Match, "", "2", {180}},
    };
    for (const Case& c : cases) {
        Pages::ScoreBookRows rows(*db, Pages::ScoreBookSelection::FromTexts(c.player, c.choice, c.season, c.match));
        // The typed text must not reach the statement; only its number is bound.
        EXPECT_FALSE(rows.Sql().contains("DROP"));
        QList<int> got;
        // Next has to succeed before Value may be read, and its false result ends the loop, also
        // when there are no rows.
        while (rows.Next())
            got << rows.Value(Pages::ScoreBookRows::S10).toInt();
        EXPECT_EQ(got, c.ids) << c.player.toStdString() << " " << c.match.toStdString();
    }
}

}
