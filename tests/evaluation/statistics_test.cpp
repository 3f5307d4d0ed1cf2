// The per-player statistics of a night: best-game markers, the five best
// games, and the counts of strikes, spares, splits and missed spares.
#include "NightCards.h"

using namespace NightCards;

namespace {

struct CountCase {
    const char* balls;
    int strikes, spares, splits;
    int missesSplitIsNoMiss; // Chk_rule(0) ticked
    int missesSplitCounts;   // Chk_rule(0) clear
};

GameResult oneGame(const ScoreCard& card, bool splitIsNoMiss)
{
    EvaluationOptions options;
    options.SplitIsNoMiss = splitIsNoMiss;
    return Calculate(MakeNight({{card}}), options).GameResults[1][1];
}

}

TEST(NightStatistics, CountsMarksAndMissedSparesUnderBothRules)
{
    const CountCase cases[] = {
        // Perfect game: twelve strikes, no chance.
        {"X.X.X.X.X.X.X.X.X.XXX", 12, 0, 0, 0, 0},
        // Tenth frame strike, 8, 1: one missed spare under both rules.
        {"9/9/9/9/9/9/9/9/9/X81", 1, 9, 0, 1, 1},
        // Strike, strike, 7: none.
        {"9/9/9/9/9/9/9/9/9/XX7", 2, 9, 0, 0, 0},
        // A split (8 pins) left standing after the second ball: one split; a
        // missed spare only when splits count.
        {"h-9/9/9/9/9/9/9/9/9-", 0, 8, 1, 1, 2},
        // A converted split is a split and a spare, no miss.
        {"h/9/9/9/9/9/9/9/9/9-", 0, 9, 1, 1, 1},
        // A foul first ball is a chance under both rules.
        {"F/F-9-9-9-9-9-9-9-9-", 0, 1, 0, 9, 9},
        // Spares in the tenth frame and its third ball.
        {"9-9-9-9-9-9-9-9-9-9/X", 1, 1, 0, 9, 9},
        // Frames that were never entered are no chances (a game left after two frames).
        {"X.9/", 1, 1, 0, 0, 0},
        // The first ball of an unfinished frame: no spare made.
        {"9-7", 0, 0, 0, 2, 2},
    };
    for (const CountCase& c : cases) {
        for (bool rule : {true, false}) {
            const GameResult game = oneGame(Card("佐藤", 1, c.balls), rule);
            SCOPED_TRACE(std::string(c.balls) + (rule ? " split is no miss" : " split counts"));
            EXPECT_EQ(game.Strikes, c.strikes);
            EXPECT_EQ(game.Spares, c.spares);
            EXPECT_EQ(game.Splits, c.splits);
            EXPECT_EQ(game.SpareMisses, rule ? c.missesSplitIsNoMiss : c.missesSplitCounts);
        }
    }
}

TEST(NightStatistics, KindsLeftOnEmptiedBoxesAreNotCounted)
{
    // Frame 1 held a strike that was taken out again (box 0 now 9, box 1 emptied
    // but still of kind strike); the tenth frame was a spare and became open
    // (box 20 emptied, still of kind strike); box 5 emptied after a split.
    ScoreCard card = Card("佐藤", 1, "9.9/9/9/9/9/9/9/9/9-");
    card.BoxKind[1] = BoxKindValue::Strike;
    card.BoxKind[20] = BoxKindValue::Strike;
    const GameResult game = oneGame(card, false);
    EXPECT_EQ(game.Strikes, 0);
    EXPECT_EQ(game.Spares, 8);
    EXPECT_EQ(game.SpareMisses, 2); // frame 1 (9 and nothing) and the open tenth

    // A game whose only kinds sit on empty boxes was not bowled.
    GameResult phantom;
    phantom.BoxCode.fill(MarkCode::Empty);
    phantom.BoxKind.fill(BoxKindValue::NotEntered);
    phantom.BoxKind[0] = BoxKindValue::Strike;
    phantom.BoxKind[19] = BoxKindValue::Spare;
    EXPECT_FALSE(GamePlayed(phantom));
    phantom.BoxCode[19] = MarkCode::Spare;
    EXPECT_TRUE(GamePlayed(phantom));
    phantom.BoxCode[19] = MarkCode::Empty;
    phantom.BoxCode[20] = MarkCode::Strike;
    phantom.BoxKind[20] = BoxKindValue::Strike;
    EXPECT_FALSE(GamePlayed(phantom)); // box 20 alone is never a game
    // A mark whose kind was lost (a data file written elsewhere) is still a bowled game.
    phantom.BoxCode[4] = 7;
    phantom.BoxKind[4] = BoxKindValue::NotEntered;
    EXPECT_TRUE(GamePlayed(phantom));
}

TEST(NightStatistics, BestGamesAreMarkedWithTheLaterOfEqualScoresFirst)
{
    const NightResults r = Calculate(MakeNight({{Scored("佐藤", 1, 150, 10), Scored("佐藤", 1, 180, 10),
                                                 Scored("佐藤", 1, 180, 10)}}));
    const auto& g = r.GameResults[1];
    EXPECT_EQ(g[1].ScratchBest, -1);
    EXPECT_EQ(g[2].ScratchBest, 0);
    EXPECT_EQ(g[3].ScratchBest, 1);
    EXPECT_EQ(g[1].HdcpBest, -1);
    EXPECT_EQ(g[2].HdcpBest, 0);
    EXPECT_EQ(g[3].HdcpBest, 1);
    EXPECT_EQ(r.BestGameCount[1], 3);
    EXPECT_EQ(r.BestHdcpGames[1][1], 190);
    EXPECT_EQ(r.BestHdcpGames[1][2], 190);
    EXPECT_EQ(r.BestHdcpGames[1][3], 160);
    EXPECT_EQ(r.BestScratchGames[1][3], 150);
}

TEST(NightStatistics, BestFiveGamesOfALongNight)
{
    std::vector<ScoreCard> games;
    for (int16_t s : {120, 160, 100, 140, 150, 130})
        games.push_back(Scored("佐藤", 1, s, 5));
    const NightResults r = Calculate(MakeNight({games}));
    EXPECT_EQ(r.BestGameCount[1], 5);
    const int16_t hdcp[] = {165, 155, 145, 135, 125};
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(r.BestHdcpGames[1][k], hdcp[k - 1]) << k;
        EXPECT_EQ(r.BestScratchGames[1][k], hdcp[k - 1] - 5) << k;
    }
    EXPECT_EQ(r.BestHdcpGames[1][6], 0); // the sixth best is not listed
    EXPECT_EQ(r.GameResults[1][3].HdcpBest, -4);
}

TEST(NightStatistics, OneGameNightMarksEveryGameBest)
{
    const NightResults r = Calculate(MakeNight({{Scored("佐藤", 1, 150)}, {Scored("鈴木", 2, 170)}}));
    for (int p = 1; p <= 2; ++p) {
        EXPECT_EQ(r.GameResults[p][1].ScratchBest, 1);
        EXPECT_EQ(r.GameResults[p][1].HdcpBest, 1);
        EXPECT_EQ(r.BestGameCount[p], 1);
    }
    EXPECT_EQ(r.BestHdcpGames[2][1], 170);
}

TEST(NightStatistics, AGameNotBowledIsNeverThePlayersBest)
{
    // All gutters in game 1 (bowled, 0 pins) and nothing in game 2, whose
    // card holds the same scores: the bowled game is the best one.
    const NightResults r = Calculate(
        MakeNight({{Card("佐藤", 1, "G-G-G-G-G-G-G-G-G-G-", 12), NotBowled("佐藤", 1, 12)},
                   {Scored("鈴木", 2, 150), Scored("鈴木", 2, 160)}}));
    const auto& g = r.GameResults[1];
    EXPECT_TRUE(GamePlayed(g[1]));
    EXPECT_FALSE(GamePlayed(g[2]));
    EXPECT_EQ(g[1].HdcpBest, 1);
    EXPECT_EQ(g[1].ScratchBest, 1);
    EXPECT_EQ(g[2].HdcpBest, 0);
    EXPECT_EQ(r.BestGameCount[1], 1);
    EXPECT_EQ(r.BestHdcpGames[1][1], 12);
    EXPECT_EQ(g[1].Prize, "２着  ");
    EXPECT_EQ(g[2].Prize, "    ");
}

TEST(NightStatistics, CardsAreCopiedIntoTheResults)
{
    ScoreCard card = Card("O'Brien", 7, "X.7/9-", 15);
    card.PinsLeft[2] = 4;
    card.VenueID = 3;
    const NightResults r = Calculate(MakeNight({{card}}), {}, 321);
    const GameResult& g = r.GameResults[1][1];
    EXPECT_EQ(r.Names[1], "O'Brien   ");
    EXPECT_EQ(g.PlayerID, 7);
    EXPECT_EQ(g.SiaiID, 321);
    EXPECT_EQ(g.Game, 1);
    EXPECT_EQ(g.VenueID, 3);
    EXPECT_EQ(g.Year, 2031);
    EXPECT_EQ(g.Month, 7);
    EXPECT_EQ(g.Day, 9);
    EXPECT_EQ(g.BoxMark[0], "＊");
    EXPECT_EQ(g.BoxMark[3], "／");
    EXPECT_EQ(g.BoxCode[3], MarkCode::Spare);
    EXPECT_EQ(g.BoxKind[0], BoxKindValue::Strike);
    EXPECT_EQ(g.PinsLeft[2], 4);
    EXPECT_EQ(g.PinsLeft[0], 0);
    EXPECT_EQ(g.FrameScore[1], 20);
    EXPECT_EQ(g.FrameScore[2], 39);
    EXPECT_EQ(g.FrameScore[3], 48);
    EXPECT_EQ(g.FrameScore[10], 48);
    EXPECT_EQ(g.FrameScore[11], 15);
    EXPECT_EQ(g.FrameScore[0], 63);
}
