// The six awards and the Best 10 lists of the award window.
#include "evaluation/Awards.h"
#include "NightCards.h"

using namespace NightCards;

namespace {

int lines(const QString& text)
{
    return int(text.count(QStringLiteral("\r\n")));
}

}

TEST(Awards, SharedFirstPlacesShowTheFirstNameWithOthers)
{
    // 山田 and 佐々木一郎太 share the best game with handicap (200); a third,
    // 高橋, shares it too. All three share the most spares (one each).
    const NightResults r = Calculate(MakeNight({
        {Card("山田", 1, "9/9-9-9-9-9-9-9-9-9-", 100)},
        {Card("佐々木一郎太", 2, "9/9-9-9-9-9-9-9-9-9-", 100)},
        {Card("高橋", 3, "9/9-9-9-9-9-9-9-9-9-", 100)},
        {Card("田中", 4, "9-9-9-9-9-9-9-9-9-9-", 50)},
    }));
    const auto winners = AwardWinners(r);
    const QString yamada = QStringLiteral("山田").leftJustified(10);
    // The top prize adds " 他" for each further winner to the whole name.
    EXPECT_EQ(winners[0].Name, yamada + " 他 他");
    EXPECT_EQ(winners[0].Value, "200");
    // The others keep the first five characters and one " 他".
    const QString shared = yamada.left(5) + " 他";
    EXPECT_EQ(winners[1].Name, shared);
    EXPECT_EQ(winners[1].Value, "100");
    EXPECT_EQ(winners[2].Name, QStringLiteral("山田    他")); // four sharing no strike at all
    EXPECT_EQ(winners[2].Value, "0");
    EXPECT_EQ(winners[3].Name, shared);
    EXPECT_EQ(winners[3].Value, "1");
    EXPECT_EQ(winners[4].Name, shared);
    EXPECT_EQ(winners[4].Value, "100");
    // Averages 100, 100, 100, 90: the booby is the first of the three ahead of the last.
    EXPECT_EQ(winners[5].Name, yamada);

    const NightResults second = Calculate(MakeNight({
        {Card("佐々木一郎太", 2, "X.9-9-9-9-9-9-9-9-9-")},
        {Card("山田", 1, "X.9-9-9-9-9-9-9-9-9-")},
        {Card("高橋", 3, "X.9-9-9-9-9-9-9-9-9-")},
    }));
    EXPECT_EQ(AwardWinners(second)[2].Name, "佐々木一郎 他");
    EXPECT_EQ(AwardWinners(second)[2].Value, "1");
}

TEST(Awards, BoobyPrize)
{
    const struct {
        std::vector<int> averages;
        int booby; // row, 0 for none
    } cases[] = {
        {{200, 180, 150}, 2},      // the second-to-last
        {{200, 180, 150, 150}, 3}, // several share the last place: the first of them
        {{170, 170, 170}, 1},      // everybody equal: the first player
        {{150, 200, 200}, 2},      // the first of the second-to-last
        {{190}, 0},                // a single player has none
    };
    for (const auto& c : cases) {
        std::vector<std::vector<ScoreCard>> rows;
        int16_t id = 1;
        for (int a : c.averages) {
            rows.push_back({Scored(QStringLiteral("選手%1").arg(id), id, int16_t(a))});
            ++id;
        }
        const auto winners = AwardWinners(Calculate(MakeNight(rows)));
        if (c.booby == 0) {
            EXPECT_TRUE(winners[5].Name.isEmpty());
            EXPECT_TRUE(winners[5].Value.isEmpty());
        } else {
            EXPECT_EQ(winners[5].Name, QStringLiteral("選手%1").arg(c.booby).leftJustified(10)) << c.averages.size();
            EXPECT_EQ(winners[5].Value, QString::number(c.averages[c.booby - 1]));
        }
    }
}

TEST(Awards, Best10ListsRunToRankEleven)
{
    std::vector<std::vector<ScoreCard>> rows;
    for (int i = 0; i < 12; ++i)
        rows.push_back({Scored(QStringLiteral("選手%1").arg(i + 1), int16_t(i + 1), int16_t(200 - i))});
    Night n = MakeNight(rows);
    Best10List list = Best10Lines(Calculate(n), 1, false);
    EXPECT_EQ(lines(list.Names), 11);
    EXPECT_EQ(lines(list.Values), 11);
    EXPECT_TRUE(list.Names.startsWith(QStringLiteral("選手1").leftJustified(10) + "\r\n" +
                                      QStringLiteral("選手2").leftJustified(10) + "\r\n"));
    EXPECT_TRUE(list.Values.startsWith(" 200\r\n 199\r\n"));
    EXPECT_FALSE(list.Names.contains("選手12"));

    // Players 11 and 12 share rank 11: both are listed.
    n.cards[12][1] = Scored("選手12", 12, 190);
    list = Best10Lines(Calculate(n), 1, false);
    EXPECT_EQ(lines(list.Names), 12);
    EXPECT_TRUE(list.Names.endsWith(QStringLiteral("選手11").leftJustified(10) + "\r\n" +
                                    QStringLiteral("選手12").leftJustified(10) + "\r\n"));

    // Shared ranks leave the next rank out: 1, 1, 3.
    const NightResults three = Calculate(MakeNight({{Scored("a", 1, 150)}, {Scored("b", 2, 150)}, {Scored("c", 3, 100)}}));
    EXPECT_EQ(Best10Lines(three, 0, false).Values, " 150\r\n 150\r\n 100\r\n");
}

TEST(Awards, Best10ValuesAreWrittenByAward)
{
    // 鈴木 averages 187.333...: 180, 190 and 192; 佐藤 bowled 141 and 120 with
    // five strikes, 2.5 per game over the two games he bowled.
    const NightResults r = Calculate(MakeNight({
        {Scored("鈴木", 2, 180), Scored("鈴木", 2, 190), Scored("鈴木", 2, 192)},
        {Card("佐藤", 1, "X.X.X.9-9-9-9-9-9-9-"), Card("佐藤", 1, "X.X.9-9-9-9-9-9-9-9-"), NotBowled("佐藤", 1)},
    }));
    EXPECT_EQ(Best10Lines(r, 4, false).Values, " 187.3\r\n 130.5\r\n");
    EXPECT_EQ(Best10Lines(r, 2, false).Values, "5\r\n0\r\n");
    EXPECT_EQ(Best10Lines(r, 0, false).Values, " 192\r\n 141\r\n");

    EvaluationOptions perGame;
    perGame.PerGameStrikesSpares = true;
    const NightResults p = Calculate(MakeNight({
        {Scored("鈴木", 2, 180), Scored("鈴木", 2, 190), Scored("鈴木", 2, 192)},
        {Card("佐藤", 1, "X.X.X.9-9-9-9-9-9-9-"), Card("佐藤", 1, "X.X.9-9-9-9-9-9-9-9-"), NotBowled("佐藤", 1)},
    }), perGame);
    EXPECT_EQ(Best10Lines(p, 2, true).Values, " 2.50\r\n 0.00\r\n");
    EXPECT_EQ(AwardWinners(p)[2].Value, "2.5");
    EXPECT_EQ(AwardWinners(r)[4].Value, "187.333333333333");

    // A negative best game keeps its minus sign in the place of the blank.
    const NightResults negative = Calculate(MakeNight({{Scored("a", 1, 0, -5)}}));
    EXPECT_EQ(Best10Lines(negative, 0, false).Values, "-5\r\n");
}
