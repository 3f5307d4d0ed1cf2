#include "PagesMoreFixture.h"

#include "pages/PlayerPage.h"
#include "platform/text/Format.h"

#include <QFile>

using namespace PagesMore;

namespace {

class PlayerPageTest : public PagesMoreTest {
protected:
    PlayerPage::Request request(double player, double first, double last, bool seasons, bool career,
                                const QString& description = QString())
    {
        PlayerPage::Request r;
        r.playerId = player;
        r.firstSeason = first;
        r.lastSeason = last;
        r.seasons = seasons;
        r.career = career;
        r.texts = {QStringLiteral("Player's"), QStringLiteral("山田選手のシーズン別成績"), description};
        r.now = WrittenAt;
        r.path = file(QStringLiteral("player.htm"));
        return r;
    }
    static QStringList seasonLines(const std::vector<PlayerPage::StatsRow>& rows)
    {
        QStringList lines;
        PlayerPage::WriteSeasonTable(rows, PageColourDigits::Current(), [&](const QString& l) { lines << l; });
        return lines;
    }
};

} // namespace

TEST_F(PlayerPageTest, BothTablesInEveryColourRole)
{
    DistinctColours();
    const auto r = request(1, 1, 2, true, true, QStringLiteral("説明"));
    ASSERT_EQ(PlayerPage::WritePage(r), Pages::Outcome::Written);
    ExpectGolden(r.path, QStringLiteral("player_both.htm"));
}

TEST_F(PlayerPageTest, CareerOnlyHasTheShortHead)
{
    const auto r = request(1, 1, 2, false, true);
    ASSERT_EQ(PlayerPage::WritePage(r), Pages::Outcome::Written);
    ExpectGolden(r.path, QStringLiteral("player_career.htm"));
}

TEST_F(PlayerPageTest, OneSeasonOnlyWithItsFoot)
{
    const auto r = request(1, 2, 2, true, false, QStringLiteral("一行目\r\n二行目"));
    ASSERT_EQ(PlayerPage::WritePage(r), Pages::Outcome::Written);
    ExpectGolden(r.path, QStringLiteral("player_season.htm"));
}

// A range without any of the player's seasons: the heading row only, no
// total row; the career still follows.
TEST_F(PlayerPageTest, RangeWithoutSeasonsOfThePlayer)
{
    const auto r = request(1, 5, 6, true, true);
    ASSERT_EQ(PlayerPage::WritePage(r), Pages::Outcome::Written);
    const QStringList lines = Cp932::decode(FileBytes(r.path)).split(QStringLiteral("\r\n"));
    const qsizetype start = lines.indexOf(QStringLiteral("<HR><center><Table border>"));
    ASSERT_GE(start, 0);
    EXPECT_EQ(lines[start + 14], QStringLiteral("</TR>"));
    EXPECT_EQ(lines[start + 15], QStringLiteral("</Table><center>"));
    EXPECT_EQ(lines[start + 16], QStringLiteral("<center><Table border>"));
    EXPECT_FALSE(lines.join(QString()).contains(QStringLiteral("合計平均</font></TD><TD ALIGN=right")));
}

// A player who never played says so before anything is written; the page
// of last week stays whole. So do the checks of the choice.
TEST_F(PlayerPageTest, NothingWrittenForAPlayerWithoutGames)
{
    const QString old = file(QStringLiteral("player.htm"));
    {
        QFile f(old);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("last week");
    }
    for (auto [seasons, career] : {std::pair{true, true}, {true, false}, {false, true}}) {
        EXPECT_EQ(PlayerPage::WritePage(request(5, 1, 2, seasons, career)), Pages::Outcome::NoRows);
        EXPECT_EQ(FileBytes(old), QByteArray("last week"));
    }
    EXPECT_EQ(PlayerPage::CheckChoice(false, false, 1), PlayerPage::NoTableMessage);
    EXPECT_EQ(PlayerPage::CheckChoice(true, false, 0), PlayerPage::NoPlayerMessage);
    EXPECT_EQ(PlayerPage::CheckChoice(false, true, 3), std::nullopt);
}

// Seasons of 0 games are listed without a total row; a total without spare
// chances has a rate of 0; the masks show whole values in full.
TEST_F(PlayerPageTest, SeasonTableNumbers)
{
    PlayerPage::StatsRow empty;
    empty.season = 3;
    EXPECT_EQ(seasonLines({empty}).filter(QStringLiteral("合計平均")).size(), 0);

    PlayerPage::StatsRow big;
    big.season = 4;
    big.games = 1234;
    big.total = 234567;
    big.upperRate = 0.4567;
    big.spareRate = 0.4564;
    big.average = 0.5;
    big.strikeAverage = 1.5;
    const QStringList lines = seasonLines({big});
    const QString cell = QStringLiteral("<TD ALIGN=right BGCOLOR=#FFFFE1><FONT COLOR=#000000>　");
    EXPECT_EQ(lines[17], cell + QStringLiteral(" 1234　</FONT></TD>"));
    EXPECT_EQ(lines[20], cell + QStringLiteral(" 45.7%　</font></TD>"));
    EXPECT_EQ(lines[21], cell + QStringLiteral(" 234567　</FONT></TD>"));
    EXPECT_EQ(lines[22], cell + QStringLiteral(" .5　</font></TD>"));
    EXPECT_EQ(lines[24], cell + QStringLiteral("1.50　</font></TD>"));
    EXPECT_EQ(lines[27], cell + QStringLiteral(" 45.6%　</font></TD>"));
    // The total row: no spare chance gives 0.0, not a failure.
    EXPECT_EQ(lines[41], QStringLiteral("<TD ALIGN=right BGCOLOR=#FFFFE1><FONT COLOR=#000000> 0.0%　</font></TD>"));
}

TEST_F(PlayerPageTest, SeasonRangeNeverRunsBackwards)
{
    struct Case {
        int moved, first, last, wantFirst, wantLast;
    };
    const Case cases[] = {
        {0, 5, 3, 5, 5},  // the first moved above the last drags it along
        {1, 5, 3, 3, 3},  // the last moved below the first drags it along
        {0, 2, 4, 2, 4},
        {1, 4, 4, 4, 4},
    };
    for (const Case& c : cases) {
        int first = c.first, last = c.last;
        PlayerPage::KeepRangeInOrder(c.moved, first, last);
        EXPECT_EQ(first, c.wantFirst);
        EXPECT_EQ(last, c.wantLast);
    }
}
