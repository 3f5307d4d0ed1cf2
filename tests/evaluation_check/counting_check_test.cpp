// Strikes, spares, splits and missed spares of a game under both split
// rules, and the night's strike and spare values per game.
#include "Cards.h"

#include <gtest/gtest.h>

using namespace check;

namespace {

struct Counts {
    int strikes, spares, splits, missesSplitNoMiss, missesSplitIsMiss;
};

Counts CountsOf(const ScoreCard& card)
{
    // a second player so that the night is a night
    const Night night = MakeNight({{card}, {Scored(QStringLiteral("B"), 2, 0, 100)}});
    EvaluationOptions splitNoMiss;
    splitNoMiss.SplitIsNoMiss = true;
    const GameResult a = Calculate(night, splitNoMiss).GameResults[1][1];
    const GameResult b = Calculate(night).GameResults[1][1];
    EXPECT_EQ(a.Strikes, b.Strikes);
    EXPECT_EQ(a.Spares, b.Spares);
    EXPECT_EQ(a.Splits, b.Splits);
    return {a.Strikes, a.Spares, a.Splits, a.SpareMisses, b.SpareMisses};
}

} // namespace

TEST(CountingCheck, TenthFrameUnderBothSplitRules)
{
    struct Case {
        const char* tenth;
        Counts expected;
    };
    // frames 1 to 9 are strikes: every missed spare comes from the tenth
    const Case cases[] = {
        {"X81", {10, 0, 0, 1, 1}},
        {"XX7", {11, 0, 0, 0, 0}},
        {"XXX", {12, 0, 0, 0, 0}},
        {"X7/", {10, 1, 0, 0, 0}},
        {"9/8", {9, 1, 0, 0, 0}},
        {"81", {9, 0, 0, 1, 1}},
        {"9-", {9, 0, 0, 1, 1}},
        {"Xs8-", {10, 0, 1, 0, 1}}, // split on the first bonus ball
        {"s8-", {9, 0, 1, 0, 1}},   // split left standing
        {"XXs8", {11, 0, 1, 0, 0}}, // a split on the last ball is no spare chance
        {"s7/9", {9, 1, 1, 0, 0}},  // split converted
        {"9/X", {10, 1, 0, 0, 0}},
        {"F/7", {9, 1, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tenth);
        const ScoreCard card =
            Bowled(QStringLiteral("A"), 1, 0, QStringLiteral("X X X X X X X X X ") + QString::fromUtf8(c.tenth));
        const Counts got = CountsOf(card);
        EXPECT_EQ(got.strikes, c.expected.strikes);
        EXPECT_EQ(got.spares, c.expected.spares);
        EXPECT_EQ(got.splits, c.expected.splits);
        EXPECT_EQ(got.missesSplitNoMiss, c.expected.missesSplitNoMiss);
        EXPECT_EQ(got.missesSplitIsMiss, c.expected.missesSplitIsMiss);
    }
}

TEST(CountingCheck, WholeGames)
{
    struct Case {
        const char* frames;
        int score;
        Counts expected;
    };
    const Case cases[] = {
        {"X X X X X X X X X XXX", 300, {12, 0, 0, 0, 0}},
        // 7-10 split missed, strike, spare, open, split converted, gutter
        // then spare, foul then spare, strike, nine and a miss, strike 8 1
        {"s8- X 9/ 81 s7/ G/ F/ X 9- X81", 142, {3, 4, 2, 3, 4}},
        {"81 81 81 81 81 81 81 81 81 81", 90, {0, 0, 0, 10, 10}},
        {"9/ 9/ 9/ 9/ 9/ 9/ 9/ 9/ 9/ 9/9", 190, {0, 10, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frames);
        const ScoreCard card = Bowled(QStringLiteral("A"), 1, 0, QString::fromUtf8(c.frames));
        ASSERT_EQ(card.FrameScore[10], c.score);
        const Counts got = CountsOf(card);
        EXPECT_EQ(got.strikes, c.expected.strikes);
        EXPECT_EQ(got.spares, c.expected.spares);
        EXPECT_EQ(got.splits, c.expected.splits);
        EXPECT_EQ(got.missesSplitNoMiss, c.expected.missesSplitNoMiss);
        EXPECT_EQ(got.missesSplitIsMiss, c.expected.missesSplitIsMiss);
    }
}

namespace {

// P1 bowls three games (7 strikes, 5 spares), P2 games 1 and 3 only
// (5 strikes, 2 spares), P3 three games of gutters.
Night StrikeSpareNight()
{
    const QString a = QStringLiteral("P1"), b = QStringLiteral("P2"), c = QStringLiteral("P3");
    const QString gutters = QStringLiteral("G- G- G- G- G- G- G- G- G- G-");
    return MakeNight({
        {Bowled(a, 1, 0, QStringLiteral("X X X 9/ 8/ 81 81 81 81 81")),  // 160
         Bowled(a, 1, 0, QStringLiteral("X X 9/ 7/ 81 81 81 81 81 81")), // 138
         Bowled(a, 1, 0, QStringLiteral("X X 9/ 81 81 81 81 81 81 81"))}, // 130
        {Bowled(b, 2, 0, QStringLiteral("X X X 9/ 81 81 81 81 81 81")),  // 151
         NotBowled(b, 2, 0),
         Bowled(b, 2, 0, QStringLiteral("X X 9/ 81 81 81 81 81 81 81"))}, // 130
        {Bowled(c, 3, 0, gutters), Bowled(c, 3, 0, gutters), Bowled(c, 3, 0, gutters)},
    });
}

} // namespace

TEST(CountingCheck, StrikeAndSpareValuesOfTheNight)
{
    const Night night = StrikeSpareNight();
    ASSERT_EQ(night.cards[1][1].FrameScore[10], 160);
    ASSERT_EQ(night.cards[1][2].FrameScore[10], 138);
    ASSERT_EQ(night.cards[2][1].FrameScore[10], 151);

    const NightResults totals = Calculate(night);
    EXPECT_DOUBLE_EQ(totals.StrikeTotal[1], 7);
    EXPECT_DOUBLE_EQ(totals.SpareTotal[1], 5);
    EXPECT_DOUBLE_EQ(totals.StrikeTotal[2], 5);
    EXPECT_DOUBLE_EQ(totals.SpareTotal[2], 2);
    EXPECT_DOUBLE_EQ(totals.StrikeTotal[3], 0);
    EXPECT_EQ(totals.StrikeRank[1], 1);
    EXPECT_EQ(totals.StrikeRank[2], 2);

    EvaluationOptions perGame;
    perGame.PerGameStrikesSpares = true;
    const NightResults r = Calculate(night, perGame);
    EXPECT_DOUBLE_EQ(r.StrikeTotal[1], 2.33); // 7 / 3 cut to two decimals
    EXPECT_DOUBLE_EQ(r.SpareTotal[1], 1.66);  // 5 / 3 cut, not rounded
    EXPECT_DOUBLE_EQ(r.StrikeTotal[2], 2.5);  // over the two games he bowled
    EXPECT_DOUBLE_EQ(r.SpareTotal[2], 1);
    EXPECT_DOUBLE_EQ(r.StrikeTotal[3], 0); // games of 0 do not count, nothing to divide
    EXPECT_DOUBLE_EQ(r.SpareTotal[3], 0);
    EXPECT_DOUBLE_EQ(r.AverageScore[1], 428.0 / 3);
    EXPECT_DOUBLE_EQ(r.AverageScore[2], 140.5);
    EXPECT_DOUBLE_EQ(r.AverageScore[3], 0);
    EXPECT_EQ(r.StrikeRank[2], 1);
    EXPECT_EQ(r.StrikeRank[1], 2);
    EXPECT_EQ(r.StrikeRank[3], 3);
    EXPECT_EQ(r.SpareRank[1], 1);
    EXPECT_EQ(r.SpareRank[2], 2);
    EXPECT_EQ(r.AverageRank[3], 3);
}
