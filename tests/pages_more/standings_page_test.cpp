/*
 * Checks the standings writer at two levels. Whole pages are written from the fixture's database
 * and compared with golden files, or must be refused without touching the file already there. The
 * pieces behind them (default texts, SQL statement, total row and name cell) are called directly
 * with small inputs. The page tests start from request(), change what they need and pass the
 * result to WritePage, whose outcome is asserted before the file is compared.
 */
#include "PagesMoreFixture.h"

#include "pages/StandingsPage.h"
#include "platform/text/Format.h"

#include <QFile>

using namespace PagesMore;

namespace {

class StandingsPageTest : public PagesMoreTest {
protected:
    // Builds a request with the mode's default title and heading and an empty description. The
    // defaults are made here, from the season text a new Request has and an empty range, so a test
    // that sets seasonText or a range afterwards must also set the texts itself. A mode without
    // defaults, such as 3, keeps the texts of a new Request.
    StandingsPage::Request request(uint8_t mode, const QString& name)
    {
        StandingsPage::Request r;
        r.mode = mode;
        r.now = WrittenAt;
        r.path = file(name);
        const auto defaults = StandingsPage::DefaultsFor(mode, r.seasonText, QString());
        if (defaults)
            r.texts = {defaults->title, defaults->heading, QString()};
        return r;
    }
};

} // namespace

TEST_F(StandingsPageTest, CareerPageInEveryColourRole)
{
    // Comes before WritePage so that the page is written in these colours; a cell that took
    // another role's colour would then differ from the golden file.
    DistinctColours();
    const auto r = request(0, QStringLiteral("all.htm"));
    ASSERT_EQ(StandingsPage::WritePage(r), Pages::Outcome::Written);
    ExpectGolden(r.path, QStringLiteral("standings_all.htm"));
}

TEST_F(StandingsPageTest, SeasonPageWithDescription)
{
    auto r = request(1, QStringLiteral("season.htm"));
    r.seasonText = QStringLiteral("2");
    r.texts = {QStringLiteral("2th series"), QStringLiteral("第2期のシリーズ成績"), QStringLiteral("今期もよろしく")};
    ASSERT_EQ(StandingsPage::WritePage(r), Pages::Outcome::Written);
    ExpectGolden(r.path, QStringLiteral("standings_season.htm"));
}

// Match 4 holds one player without a spare chance: the statement's rate and
// the total row's rate are 0, not a division by zero.
TEST_F(StandingsPageTest, MatchRangeWithoutSpareChances)
{
    auto r = request(2, QStringLiteral("select.htm"));
    // Both ends belong to the range, so 4 to 4 selects exactly match 4.
    r.lowText = QStringLiteral("4");
    r.highText = QStringLiteral("4");
    r.texts = {QStringLiteral("Select DATA"), QStringLiteral("2024/02/10 から 2024/02/10 まで"),
               QStringLiteral("一行目\r\n二行目")};
    ASSERT_EQ(StandingsPage::WritePage(r), Pages::Outcome::Written);
    ExpectGolden(r.path, QStringLiteral("standings_select.htm"));
}

// A range or season without any game says so and writes nothing: the page
// written before stays whole. So does a path that cannot be written, and a
// mode that has no standings.
TEST_F(StandingsPageTest, NothingWrittenWhenThereIsNothingToWrite)
{
    const QString old = file(QStringLiteral("select.htm"));
    {
        // The inner block closes the file, which puts its text on disk before the first WritePage.
        QFile f(old);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("the page of last week");
    }
    struct Case {
        uint8_t mode;
        const char* season;
        const char* low;
        const char* high;
        Pages::Outcome outcome;
    };
    const Case cases[] = {
        {2, "", "10", "12", Pages::Outcome::NoRows},     // no match in the range
        {1, "9", "", "", Pages::Outcome::NoRows},        // a season without games
        {1, "", "", "", Pages::Outcome::NoRows},         // no season number: season 0
        {3, "", "", "", Pages::Outcome::CannotWrite},    // the period mode has no standings
    };
    for (const Case& c : cases) {
        auto r = request(c.mode, QStringLiteral("select.htm"));
        r.seasonText = QString::fromUtf8(c.season);
        r.lowText = QString::fromUtf8(c.low);
        r.highText = QString::fromUtf8(c.high);
        EXPECT_EQ(StandingsPage::WritePage(r), c.outcome) << int(c.mode) << " " << c.season << c.low;
        // Compared after every case, so the case that damaged the file is the one that fails. A
        // writer that opened the file before it knew there were rows would leave it empty here.
        EXPECT_EQ(FileBytes(old), QByteArray("the page of last week"));
    }
    auto r = request(0, QStringLiteral("no such folder/all.htm"));
    EXPECT_EQ(StandingsPage::WritePage(r), Pages::Outcome::CannotWrite);
    EXPECT_FALSE(QFile::exists(r.path));
}

TEST_F(StandingsPageTest, DefaultsByMode)
{
    struct Case {
        uint8_t mode;
        const char16_t* title;
        const char16_t* heading;
        const char16_t* file;
    };
    const Case cases[] = {
        {0, u"All series", u"通算成績", u"all.htm"},
        {1, u"3th series", u"第3期のシリーズ成績", u"season.htm"},
        {2, u"Select DATA", u"2023/04/01 から 2023/05/06 まで", u"select.htm"},
    };
    // The same season and range texts go to all three modes, which shows what each one uses: mode
    // 0 neither, mode 1 the "3" in both title and heading, mode 2 the range as its whole heading.
    for (const Case& c : cases) {
        const auto d = StandingsPage::DefaultsFor(c.mode, QStringLiteral("3"),
                                                  QStringLiteral("2023/04/01 から 2023/05/06 まで"));
        ASSERT_TRUE(d.has_value());
        EXPECT_EQ(d->title, QString::fromUtf16(c.title));
        EXPECT_EQ(d->heading, QString::fromUtf16(c.heading));
        EXPECT_EQ(d->fileName, QString::fromUtf16(c.file));
    }
    EXPECT_FALSE(StandingsPage::DefaultsFor(3, QStringLiteral("3"), QString()).has_value());
}

// The boxes' texts enter the statements only as numbers.
TEST_F(StandingsPageTest, BoxTextsEnterAsNumbersOnly)
{
    // Only the leading number survives: "2; DELETE FROM 選手" becomes 2, and the rest never reaches
    // the SQL.
    EXPECT_EQ(*StandingsPage::Statement(1, QStringLiteral("2; DELETE FROM 選手"), QString(), QString()),
              QStringLiteral("SELECT * FROM シーズン成績２ WHERE シーズンID =2"));
    // "1 OR 1=1" becomes 1, and "x", which has no leading number, becomes 0. Between 1 And 0 is
    // still a valid condition; it just matches no row.
    const QString range = *StandingsPage::Statement(2, QString(), QStringLiteral("1 OR 1=1"), QStringLiteral("x"));
    EXPECT_TRUE(range.contains(QStringLiteral("Between 1 And 0 ))"))) << range.toStdString();
    EXPECT_FALSE(range.contains(QStringLiteral("OR 1=1")));
}

// The "合計平均" row's averages and rates: rounded half up after dividing,
// and 0 where the page has no game or no spare chance.
TEST_F(StandingsPageTest, TotalRowRoundsAndNeverDividesByZero)
{
    struct Case {
        StandingsPage::Totals t;
        const char* upper;
        const char* average;
        const char* strikes;
        const char* spares;
    };
    // First case: 15 games, 7 of them upper, 2253 points, 30 strikes, 9 spares and 3 chances
    // missed. That gives 7/15 = 46.67, shown as 46.7, then 2253/15 = 150.2, 30/15 = 2.00 and
    // 9/(9+3) = 75.0. The spare rate divides by spares plus misses, not by games, so it can lack a
    // divisor while the other three have one.
    const Case cases[] = {
        {{15, 0, 7, 2253, 30, 9, 3}, " 46.7", " 150.2", "2.00", " 75.0"},
        {{2, 0, 1, 1, 1, 1, 0}, " 50.0", " .5", "0.50", " 100.0"},
        {{3, 0, 0, 300, 0, 0, 0}, " 0.0", " 100.0", "0.00", " 0.0"},   // no spare chance
        {{0, 0, 0, 0, 0, 0, 0}, " 0.0", " .0", "0.00", " 0.0"},        // no game
    };
    for (const Case& c : cases) {
        // The rates come back already multiplied by 100, since this mask has no percent sign to do
        // it.
        EXPECT_EQ(Format(StandingsPage::TotalUpperPercent(c.t), QStringLiteral(" ##0.0")), QString::fromUtf8(c.upper));
        // This mask has no 0 before the point, so an average below one shows no leading digit: 1/2
        // gives " .5" here, but "0.50" under the strike mask.
        EXPECT_EQ(Format(StandingsPage::TotalAverage(c.t), QStringLiteral(" ###.0")), QString::fromUtf8(c.average));
        EXPECT_EQ(Format(StandingsPage::TotalStrikeAverage(c.t), QStringLiteral("#0.00")), QString::fromUtf8(c.strikes));
        EXPECT_EQ(Format(StandingsPage::TotalSparePercent(c.t), QStringLiteral(" ##0.0")), QString::fromUtf8(c.spares));
    }
}

// The cell is counted in characters, not bytes: narrow letters are widened, a longer name is cut
// after the eighth, and a shorter one is filled with narrow spaces. "Bob" becomes three wide
// letters and five spaces; the nine characters of the long name lose their last; an empty name is
// eight spaces.
TEST_F(StandingsPageTest, NameCellIsEightWideCharacters)
{
    EXPECT_EQ(StandingsPage::NameText(QStringLiteral("山田")), QStringLiteral("山田      "));
    EXPECT_EQ(StandingsPage::NameText(QStringLiteral("長谷川久留美子一郎")), QStringLiteral("長谷川久留美子一"));
    EXPECT_EQ(StandingsPage::NameText(QStringLiteral("Bob")), QStringLiteral("Ｂｏｂ     "));
    EXPECT_EQ(StandingsPage::NameText(QString()), QStringLiteral("        "));
}
