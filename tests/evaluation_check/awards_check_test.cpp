// The six awards and their Best 10 lists on hand-worked nights.
#include "Cards.h"

#include "evaluation/Awards.h"

#include <gtest/gtest.h>

using namespace check;

namespace {

// Turns a list text into its lines so that it can be compared with a QStringList. Each entry must
// end in CR LF, the last one too, so splitting "a\r\nb\r\n" gives "a", "b" and an empty piece,
// which is dropped. An empty text splits into one empty piece and ends as an empty list. A missing
// final line end is reported as a failure, but the pieces are still returned so that the caller's
// comparison also shows.
QStringList Lines(const QString& text)
{
    QStringList lines = text.split(QStringLiteral("\r\n"));
    EXPECT_TRUE(text.isEmpty() || text.endsWith(QStringLiteral("\r\n"))) << text.toStdString();
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

// The winners come back indexed by award: 0 top prize with handicap, 1 high game scratch, 2
// strikes, 3 spares, 4 average, 5 booby. The two ways of marking a shared first place differ
// between award 0 and awards 1 to 4, so both spellings are pinned.
TEST(AwardsCheck, SharedFirstPlacesAddOtherToTheName)
{
    // three identical games and a weaker one: every award shared by three
    const QString game = QStringLiteral("X 9/ 81 X X 7/ 81 9- X 9/8");
    const Night night = MakeNight({{Bowled(QStringLiteral("山田太郎"), 1, 0, game)},
                                   {Bowled(QStringLiteral("佐藤花子"), 2, 0, game)},
                                   {Bowled(QStringLiteral("鈴木一郎"), 3, 0, game)},
                                   {Bowled(QStringLiteral("高橋"), 4, 0, QStringLiteral("81 81 81 81 81 81 81 81 81 81"))}});
    // By hand the shared game is 168: the running score goes 20, 38, 47, 74, 94, 112, 121, 130,
    // 150, 168. It has four strikes and three spares, the values expected below. With one game
    // each, high game and average equal this score too.
    const int score = night.cards[1][1].FrameScore[10];
    const auto w = AwardWinners(Calculate(night));
    const QString first = Pad10(QStringLiteral("山田太郎"));
    EXPECT_EQ(w[0].Name, first + QStringLiteral(" 他 他")); // the top prize adds one for each
    // The padded name is cut to five characters, here the four of the name and one blank, and " 他"
    // follows. That is why two blanks stand before 他.
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(w[k].Name, QStringLiteral("山田太郎  他")) << k; // first five characters, once
    EXPECT_EQ(w[0].Value, QString::number(score));
    EXPECT_EQ(w[1].Value, QString::number(score));
    EXPECT_EQ(w[2].Value, QStringLiteral("4"));
    EXPECT_EQ(w[3].Value, QStringLiteral("3"));
    EXPECT_EQ(w[4].Value, QString::number(score));
    // booby: the weaker one is last; the first of the three shares the place above him
    EXPECT_EQ(w[5].Name, first);
    EXPECT_EQ(w[5].Value, QString::number(score));

    // two sharing the top prize: one " 他"
    const auto two = AwardWinners(Calculate(OneGameNight({180, 170, 150}, {0, 10, 0})));
    EXPECT_EQ(two[0].Name, Pad10(QStringLiteral("P1")) + QStringLiteral(" 他"));
    EXPECT_EQ(two[0].Value, QStringLiteral("180"));
    EXPECT_EQ(two[1].Name, Pad10(QStringLiteral("P1")));
}

// The booby prize goes to the player one place above the last in the average ranking, and its
// value is his average. When the last place itself is shared, the first holder in row order takes
// it, even if that place is also the first.
TEST(AwardsCheck, BoobyPrize)
{
    struct Case {
        std::vector<int> scores;
        std::vector<int> hcps;
        bool withHandicap;
        QString name;
        QString value;
    };
    // The two cases with a handicap of 50 use the same scores. With handicap the averages are 200,
    // 180, 170, so P3 is last and P2 wins with 180. Without it they are 150, 180, 170, so P1 is
    // last and P3 wins with 170.
    const Case cases[] = {
        {{200, 180, 160, 140}, {}, false, QStringLiteral("P3"), QStringLiteral("160")},
        {{200, 180, 150, 150}, {}, false, QStringLiteral("P3"), QStringLiteral("150")}, // shared last: first of them
        {{200, 150, 150, 150}, {}, false, QStringLiteral("P2"), QStringLiteral("150")},
        {{170, 170, 170}, {}, false, QStringLiteral("P1"), QStringLiteral("170")},   // all first
        {{150, 180, 170}, {50, 0, 0}, true, QStringLiteral("P2"), QStringLiteral("180")},
        {{150, 180, 170}, {50, 0, 0}, false, QStringLiteral("P3"), QStringLiteral("170")},
        {{180}, {}, false, QString(), QString()}, // one player: no booby prize
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.scores));
        EvaluationOptions o;
        o.AverageWithHandicap = c.withHandicap;
        const auto w = AwardWinners(Calculate(OneGameNight(c.scores, c.hcps), o));
        // An empty expected name must stay empty: Pad10 would turn it into ten blanks, which is
        // not what a night without a booby prize returns.
        EXPECT_EQ(w[5].Name, c.name.isEmpty() ? QString() : Pad10(c.name));
        EXPECT_EQ(w[5].Value, c.value);
    }
}

TEST(AwardsCheck, ValuesOfStrikesSparesAndAverages)
{
    // as in the counting checks: P1 7 strikes and 5 spares in three games
    // (160, 138, 130), P2 5 and 2 in two (151, 130), P3 gutters only
    const QString a = QStringLiteral("P1"), b = QStringLiteral("P2"), c = QStringLiteral("P3");
    const QString gutters = QStringLiteral("G- G- G- G- G- G- G- G- G- G-");
    // P2 sits out the second game. His row still needs a card in that column, because MakeNight
    // takes the number of games from the first row and reads as many cards from each of the
    // others.
    const Night night = MakeNight({
        {Bowled(a, 1, 0, QStringLiteral("X X X 9/ 8/ 81 81 81 81 81")),
         Bowled(a, 1, 0, QStringLiteral("X X 9/ 7/ 81 81 81 81 81 81")),
         Bowled(a, 1, 0, QStringLiteral("X X 9/ 81 81 81 81 81 81 81"))},
        {Bowled(b, 2, 0, QStringLiteral("X X X 9/ 81 81 81 81 81 81")), NotBowled(b, 2, 0),
         Bowled(b, 2, 0, QStringLiteral("X X 9/ 81 81 81 81 81 81 81"))},
        {Bowled(c, 3, 0, gutters), Bowled(c, 3, 0, gutters), Bowled(c, 3, 0, gutters)},
    });

    // Per game, P2 overtakes P1 on strikes, 5 / 2 = 2.5 against 7 / 3 = 2.33, while P1 keeps the
    // spares, 5 / 3 = 1.66 against 2 / 2 = 1. The averages are 428 / 3 and 281 / 2; P3 is last
    // with 0, so the booby prize falls to P2.
    EvaluationOptions perGame;
    perGame.PerGameStrikesSpares = true;
    const NightResults r = Calculate(night, perGame);
    const auto w = AwardWinners(r);
    EXPECT_EQ(w[1].Value, QStringLiteral("160"));
    EXPECT_EQ(w[2].Name, Pad10(b));
    EXPECT_EQ(w[2].Value, QStringLiteral("2.5"));
    EXPECT_EQ(w[3].Name, Pad10(a));
    EXPECT_EQ(w[3].Value, QStringLiteral("1.66"));
    EXPECT_EQ(w[4].Name, Pad10(a));
    EXPECT_EQ(w[4].Value, QStringLiteral("142.666666666667")); // every digit the value shows
    EXPECT_EQ(w[5].Name, Pad10(b));
    EXPECT_EQ(w[5].Value, QStringLiteral("140.5"));

    struct Case {
        int award;
        bool perGameList;
        QStringList names, values;
    };
    const QStringList order = {Pad10(a), Pad10(b), Pad10(c)};
    // The lists format values differently from the winners' texts: a leading blank, two decimals
    // for strikes and spares per game, one for averages. The same 2.5 is "2.5" for the winner and
    // " 2.50" in the list. An average of 0 is filled up to " 000.0".
    const Case cases[] = {
        {0, true, order, {QStringLiteral(" 160"), QStringLiteral(" 151"), QStringLiteral(" 0")}},
        {1, true, order, {QStringLiteral(" 160"), QStringLiteral(" 151"), QStringLiteral(" 0")}},
        {2, true, {Pad10(b), Pad10(a), Pad10(c)}, {QStringLiteral(" 2.50"), QStringLiteral(" 2.33"), QStringLiteral(" 0.00")}},
        {3, true, order, {QStringLiteral(" 1.66"), QStringLiteral(" 1.00"), QStringLiteral(" 0.00")}},
        {4, true, order, {QStringLiteral(" 142.7"), QStringLiteral(" 140.5"), QStringLiteral(" 000.0")}},
    };
    // The loop variable hides the player name c from here on; the expected names above were
    // already built from it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.award);
        const Best10List list = Best10Lines(r, c.award, c.perGameList);
        EXPECT_EQ(Lines(list.Names), c.names);
        EXPECT_EQ(Lines(list.Values), c.values);
    }

    // counted per night, the values are whole numbers shown as they are
    const NightResults t = Calculate(night);
    EXPECT_EQ(AwardWinners(t)[2].Name, Pad10(a));
    EXPECT_EQ(AwardWinners(t)[2].Value, QStringLiteral("7"));
    EXPECT_EQ(Lines(Best10Lines(t, 2, false).Values),
              (QStringList{QStringLiteral("7"), QStringLiteral("5"), QStringLiteral("0")}));
}

// The list is bounded by rank and not by number of lines, so a tie at rank 11 makes it longer than
// eleven.
TEST(AwardsCheck, Best10ListsRunToRankEleven)
{
    std::vector<int> scores;
    // Twelve distinct scores from 250 down to 140, so row and rank agree and P11 closes the list
    // with 150.
    for (int i = 0; i < 12; ++i)
        scores.push_back(250 - 10 * i);
    const Best10List distinct = Best10Lines(Calculate(OneGameNight(scores)), 1, false);
    const QStringList names = Lines(distinct.Names);
    // The size is asserted first because the checks after it read the ends of the list.
    ASSERT_EQ(names.size(), 11);
    EXPECT_EQ(names.front(), Pad10(QStringLiteral("P1")));
    EXPECT_EQ(names.back(), Pad10(QStringLiteral("P11")));
    EXPECT_EQ(Lines(distinct.Values).back(), QStringLiteral(" 150"));

    scores[11] = scores[10]; // P11 and P12 share rank 11
    const QStringList shared = Lines(Best10Lines(Calculate(OneGameNight(scores)), 1, false).Names);
    ASSERT_EQ(shared.size(), 12);
    EXPECT_EQ(shared[10], Pad10(QStringLiteral("P11")));
    EXPECT_EQ(shared[11], Pad10(QStringLiteral("P12")));

    // a shared rank lists every holder in row order; the rank after it is skipped
    const QStringList tied = Lines(Best10Lines(Calculate(OneGameNight({150, 180, 180, 120})), 1, false).Names);
    EXPECT_EQ(tied, (QStringList{Pad10(QStringLiteral("P2")), Pad10(QStringLiteral("P3")), Pad10(QStringLiteral("P1")),
                                 Pad10(QStringLiteral("P4"))}));
}

// Handicap can change between a player's games, so the high game has to be searched among the
// scratch scores. Taking the scratch score of his best game with handicap would give Q 170 and
// hand the award to R.
TEST(AwardsCheck, HighGameShowsTheBestScratchGame)
{
    // Q's second game was bowled with a raised handicap: 170 + 20. His high
    // game without handicap is still his first, 180, above R's 175.
    const Night night = MakeNight({{Scored(QStringLiteral("Q"), 1, 0, 180), Scored(QStringLiteral("Q"), 1, 20, 170)},
                                   {Scored(QStringLiteral("R"), 2, 0, 175), Scored(QStringLiteral("R"), 2, 0, 175)}});
    const NightResults r = Calculate(night);
    const auto w = AwardWinners(r);
    EXPECT_EQ(w[0].Name, Pad10(QStringLiteral("Q")));
    EXPECT_EQ(w[0].Value, QStringLiteral("190"));
    EXPECT_EQ(w[1].Name, Pad10(QStringLiteral("Q")));
    EXPECT_EQ(w[1].Value, QStringLiteral("180"));
    EXPECT_EQ(Lines(Best10Lines(r, 1, false).Values), (QStringList{QStringLiteral(" 180"), QStringLiteral(" 175")}));
}
