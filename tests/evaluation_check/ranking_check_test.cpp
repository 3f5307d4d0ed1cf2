// The night's ranking worked out by hand on small nights: best-game markers,
// ranks and upper halves per game, the five night rankings, placings and
// points for every target and method.
#include "Cards.h"

#include <gtest/gtest.h>

using namespace check;

namespace {

// Six players, three games, each with his own season handicap.
//   row hcp  scratch          with handicap    best three with handicap
//   P1   0   200 180 180      200 180 180      200 180 180
//   P2  10   190 170 160      200 180 170      200 180 170  (behind P1 on the third)
//   P3  20   150 180 150      170 200 170      200 170 170  (behind P2 on the second)
//   P4   0   170 170 170      170 170 170
//   P5  70   140 140 130      210 210 200      first by handicap, fifth scratch
//   P6   5   100 120 110      105 125 115
Night SixPlayers()
{
    const int hcp[6] = {0, 10, 20, 0, 70, 5};
    // Scores without handicap; Scored() adds the handicap only to the card's total. The values are
    // chosen so that ties fall within a row (P1, P3, P4, P5), within a game (180 and 170 in the
    // second) and between the best games with handicap (200 for P1, P2 and P3). Changing one
    // number means working out the tables of several tests again.
    const int scratch[6][3] = {{200, 180, 180}, {190, 170, 160}, {150, 180, 150},
                               {170, 170, 170}, {140, 140, 130}, {100, 120, 110}};
    std::vector<std::vector<ScoreCard>> rows;
    for (int p = 0; p < 6; ++p) {
        std::vector<ScoreCard> row;
        for (int g = 0; g < 3; ++g)
            row.push_back(Scored(QStringLiteral("P%1").arg(p + 1), int16_t(p + 1), hcp[p], scratch[p][g]));
        rows.push_back(row);
    }
    return MakeNight(rows);
}

// Collects one field of a player's games in column order through a pointer to member, so that a
// whole row can be compared at once. Players and games count from 1 in the results, while the
// returned vector starts at 0.
template <typename M>
std::vector<int> PerGameOf(const NightResults& r, int p, M member)
{
    std::vector<int> out;
    for (int g = 1; g <= r.G; ++g)
        out.push_back(int(r.GameResults[p][g].*member));
    return out;
}

// Drops element 0, which belongs to no player, so that the expected lists can start with P1. The
// vector must hold at least that element.
std::vector<int> Ranking(const std::vector<int16_t>& v)
{
    return std::vector<int>(v.begin() + 1, v.end());
}

// Adds up each player's points over his games. The points of a night stand on one game only and
// the others carry 0, so the sum is what he earned, whichever game carries it.
std::vector<int> PointsByRow(const NightResults& r)
{
    std::vector<int> out;
    for (int p = 1; p <= r.N; ++p) {
        int sum = 0;
        for (int g = 1; g <= r.G; ++g)
            sum += r.GameResults[p][g].Points;
        out.push_back(sum);
    }
    return out;
}

} // namespace

// In a three-game night the markers are 1 for the best game, 0 for the next and -1 for the lowest.
// Of equal games the later one ranks higher.
TEST(NightRankingCheck, BestGameMarkersPutTheLaterOfEqualGamesFirst)
{
    const NightResults r = Calculate(SixPlayers());
    // Both sizes are asserted because the loops below index the results and the expected tables
    // with fixed limits.
    ASSERT_EQ(r.N, 6);
    ASSERT_EQ(r.G, 3);
    // P1 bowls 200, 180, 180: game 1 is best, and of the equal two the third game gets 0 and the
    // second -1. P4 bowls 170 three times, so the order runs backwards from the last game: -1, 0,
    // 1.
    const std::vector<std::vector<int>> scratchBest = {
        {1, -1, 0}, {1, 0, -1}, {-1, 1, 0}, {-1, 0, 1}, {0, 1, -1}, {-1, 1, 0}};
    // Each row is sorted from best to lowest, unlike the markers, which stay in playing order. P6
    // with 5 handicap has 105, 125, 115 and is therefore listed as 125, 115, 105.
    const std::vector<std::vector<int>> bestHdcp = {
        {200, 180, 180}, {200, 180, 170}, {200, 170, 170}, {170, 170, 170}, {210, 210, 200}, {125, 115, 105}};
    const std::vector<std::vector<int>> bestScratch = {
        {200, 180, 180}, {190, 170, 160}, {180, 150, 150}, {170, 170, 170}, {140, 140, 130}, {120, 110, 100}};
    for (int p = 1; p <= 6; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(PerGameOf(r, p, &GameResult::ScratchBest), scratchBest[p - 1]);
        // one handicap per player: the same order with handicap
        EXPECT_EQ(PerGameOf(r, p, &GameResult::HdcpBest), scratchBest[p - 1]);
        for (int k = 1; k <= 3; ++k) {
            EXPECT_EQ(r.BestHdcpGames[p][k], bestHdcp[p - 1][k - 1]) << "k " << k;
            EXPECT_EQ(r.BestScratchGames[p][k], bestScratch[p - 1][k - 1]) << "k " << k;
        }
    }
}

// Ranks within a game go by scratch score. In game 1 P5 would lead with handicap, 140 + 70 = 210,
// but is expected at rank 5.
TEST(NightRankingCheck, RanksAndUpperHalvesPerGame)
{
    const NightResults r = Calculate(SixPlayers());
    // ranks per row, games 1..3: ties share the rank, the next one skips
    const std::vector<std::vector<int>> rank = {
        {1, 1, 1}, {2, 3, 3}, {4, 1, 4}, {3, 3, 2}, {5, 5, 5}, {6, 6, 6}};
    // six players: ranks 1 to 3 are the upper half, four players in game 2
    const std::vector<std::vector<int>> upper = {
        {1, 1, 1}, {1, 1, 1}, {0, 1, 0}, {1, 1, 1}, {0, 0, 0}, {0, 0, 0}};
    for (int p = 1; p <= 6; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(PerGameOf(r, p, &GameResult::Rank), rank[p - 1]);
        EXPECT_EQ(PerGameOf(r, p, &GameResult::Upper), upper[p - 1]);
        EXPECT_EQ(PerGameOf(r, p, &GameResult::Players), (std::vector<int>{6, 6, 6}));
        EXPECT_EQ(PerGameOf(r, p, &GameResult::Game), (std::vector<int>{1, 2, 3}));
        // 41 is the default siaiID of Calculate(), which has to arrive unchanged in each game
        // result.
        EXPECT_EQ(PerGameOf(r, p, &GameResult::SiaiID), (std::vector<int>{41, 41, 41}));
    }
}

// A player is in the upper half when his rank is not above half the number of players, with the
// half left unrounded. Since the rank decides and not a head count, a tie on the border can bring
// in more than half the field.
TEST(NightRankingCheck, UpperHalfOfOddAndEvenFields)
{
    struct Case {
        std::vector<int> scores;
        std::vector<int> upper;
    };
    const Case cases[] = {
        {{200, 180, 180, 150}, {1, 1, 1, 0}},           // 4 players: ranks 1, 2, 2
        {{200, 190, 180, 170, 160}, {1, 1, 0, 0, 0}},   // 5: 2.5 takes ranks 1 and 2
        {{200, 180, 180, 180, 150}, {1, 1, 1, 1, 0}},   // 5 with a tie at rank 2
        {{200, 190, 180, 170, 160, 150}, {1, 1, 1, 0, 0, 0}},
        {{200, 190, 180}, {1, 0, 0}},                   // 3: only rank 1
        {{150, 150}, {1, 1}},
        {{180}, {0}},                                    // one player: half of one is below rank 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.scores));
        const NightResults r = Calculate(OneGameNight(c.scores));
        std::vector<int> upper;
        for (int p = 1; p <= r.N; ++p)
            upper.push_back(r.GameResults[p][1].Upper);
        EXPECT_EQ(upper, c.upper);
    }
}

// Compares the three rankings the placing can follow: best games with handicap, best scratch game
// and average. Each vector lists ranks by row, so {2, 3, 4, 5, 1, 6} says that P5 in the fifth row
// is first.
TEST(NightRankingCheck, NightRankingsAndAverages)
{
    const NightResults r = Calculate(SixPlayers());
    // P5 leads with 210. P1, P2 and P3 tie at 200; the second-best game puts P3 behind, 170
    // against 180, and the third separates P1 from P2, 180 against 170.
    EXPECT_EQ(Ranking(r.TopRank), (std::vector<int>{2, 3, 4, 5, 1, 6}));
    EXPECT_EQ(Ranking(r.HiGameRank), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(Ranking(r.AverageRank), (std::vector<int>{1, 2, 4, 3, 5, 6}));
    // Scratch averages are the row totals 560, 520, 480, 510, 410 and 330 over three games. P4
    // with 170 passes P3 with 160, which turns the ranks of rows three and four around.
    const double average[6] = {560.0 / 3, 520.0 / 3, 160, 170, 410.0 / 3, 110};
    for (int p = 1; p <= 6; ++p)
        EXPECT_DOUBLE_EQ(r.AverageScore[p], average[p - 1]) << p;

    EvaluationOptions withHandicap;
    // The option changes the average itself and not only its ranking: P5 moves from 410 / 3 to
    // (410 + 3 * 70) / 3 = 620 / 3 and from fifth to first.
    withHandicap.AverageWithHandicap = true;
    const NightResults h = Calculate(SixPlayers(), withHandicap);
    EXPECT_EQ(Ranking(h.AverageRank), (std::vector<int>{2, 3, 4, 5, 1, 6}));
    EXPECT_DOUBLE_EQ(h.AverageScore[5], 620.0 / 3);
}

// Target 0 places by the best games with handicap, 1 by the scratch high game, 2 by the average.
// The place decides the text and the points; the game they are written on is chosen separately.
TEST(NightRankingCheck, PlacingAndPointsForEveryTarget)
{
    struct Case {
        int target;
        bool averageWithHandicap;
        std::vector<int> place;
        std::vector<int> points; // top-weighted, six players: 15, 10, 7, then 0
    };
    // The points are listed by row and not by place. In the third case P4 is third and gets 7,
    // while P3 as fourth gets nothing.
    const Case cases[] = {
        {0, false, {2, 3, 4, 5, 1, 6}, {10, 7, 0, 0, 15, 0}},
        {1, false, {1, 2, 3, 4, 5, 6}, {15, 10, 7, 0, 0, 0}},
        {2, false, {1, 2, 4, 3, 5, 6}, {15, 10, 0, 7, 0, 0}},
        {2, true, {2, 3, 4, 5, 1, 6}, {10, 7, 0, 0, 15, 0}},
    };
    const char* const text[] = {"１着", "２着", "３着", "４着", "５着", "６着"};
    // the game best with handicap carries the placing, whatever the target
    const int representative[6] = {1, 1, 2, 3, 2, 2};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        EvaluationOptions o;
        o.PntTarget = c.target;
        o.AverageWithHandicap = c.averageWithHandicap;
        const NightResults r = Calculate(SixPlayers(), o);
        EXPECT_EQ(Ranking(r.NightPlace), c.place);
        EXPECT_EQ(PointsByRow(r), c.points);
        for (int p = 1; p <= 6; ++p)
            for (int g = 1; g <= 3; ++g) {
                const GameResult& game = r.GameResults[p][g];
                if (g == representative[p - 1]) {
                    // The text is four characters long: a full-width digit, 着 and two blanks.
                    // Games without the placing hold four blanks and not an empty string.
                    EXPECT_EQ(game.Prize, QString::fromUtf8(text[c.place[p - 1] - 1]) + QStringLiteral("  "))
                        << p << "/" << g;
                    EXPECT_EQ(game.Points, c.points[p - 1]) << p;
                } else {
                    EXPECT_EQ(game.Prize, QStringLiteral("    ")) << p << "/" << g;
                    EXPECT_EQ(game.Points, 0) << p << "/" << g;
                }
            }
    }

    EvaluationOptions linear;
    // Method 1 gives the number of players plus one minus the place. P5 in first place gets 6 + 1
    // - 1 = 6, and P6 in sixth gets 1.
    linear.PntCalc = 1;
    EXPECT_EQ(PointsByRow(Calculate(SixPlayers(), linear)), (std::vector<int>{5, 4, 3, 2, 6, 1}));
}

// Ranking and carrying game use different scores here. Q is placed by his scratch 180 from game 1,
// yet text and points belong on game 2, where his total is 190.
TEST(NightRankingCheck, ScratchTargetStillPlacesTheGameBestWithHandicap)
{
    // Q's handicap was raised for his second game: 180 scratch first,
    // 170 + 20 = 190 second. His best scratch game is the first, his
    // representative game the second.
    ScoreCard q1 = Scored(QStringLiteral("Q"), 1, 0, 180);
    ScoreCard q2 = Scored(QStringLiteral("Q"), 1, 20, 170);
    const Night night = MakeNight({{q1, q2},
                                   {Scored(QStringLiteral("R"), 2, 0, 160), Scored(QStringLiteral("R"), 2, 0, 150)}});
    EvaluationOptions o;
    o.PntTarget = 1;
    const NightResults r = Calculate(night, o);
    EXPECT_EQ(r.GameResults[1][1].ScratchBest, 1);
    EXPECT_EQ(r.GameResults[1][2].HdcpBest, 1);
    EXPECT_EQ(r.NightPlace[1], 1);
    EXPECT_EQ(r.GameResults[1][2].Prize, QStringLiteral("１着  "));
    EXPECT_EQ(r.GameResults[1][2].Points, 11); // two players: 2 + 9
    EXPECT_EQ(r.GameResults[1][1].Prize, QStringLiteral("    "));
    EXPECT_EQ(r.GameResults[1][1].Points, 0);
    EXPECT_EQ(r.GameResults[2][1].Prize, QStringLiteral("２着  "));
    EXPECT_EQ(r.GameResults[2][1].Points, 0);
}

// With one game there is nothing left to break a tie, so both players keep place 1 and place 2 is
// skipped. Each gets the full 14 points for first of five; they are not divided.
TEST(NightRankingCheck, OneGameNightSharesThePlaceAndItsPoints)
{
    // P2 bowls 170 with 10 handicap: level with P1's 180 on the top prize
    const Night night = OneGameNight({180, 170, 160, 150, 140}, {0, 10, 0, 0, 0});
    const NightResults r = Calculate(night);
    EXPECT_EQ(Ranking(r.TopRank), (std::vector<int>{1, 1, 3, 4, 5}));
    EXPECT_EQ(PointsByRow(r), (std::vector<int>{14, 14, 0, 0, 0}));
    EXPECT_EQ(r.GameResults[1][1].Prize, QStringLiteral("１着  "));
    EXPECT_EQ(r.GameResults[2][1].Prize, QStringLiteral("１着  "));
    EXPECT_EQ(r.GameResults[3][1].Prize, QStringLiteral("３着  "));
    for (int p = 1; p <= 5; ++p) {
        EXPECT_EQ(r.GameResults[p][1].ScratchBest, 1);
        EXPECT_EQ(r.GameResults[p][1].HdcpBest, 1);
    }

    // By the linear method both first places earn 5 + 1 - 1 = 5. P3 in third place earns 3, so the
    // value 4 of the skipped place is given to nobody.
    EvaluationOptions linear;
    linear.PntCalc = 1;
    EXPECT_EQ(PointsByRow(Calculate(night, linear)), (std::vector<int>{5, 5, 3, 2, 1}));
}

// In this table first place earns the number of players plus 9. Second place earns the number plus
// 4, but only from four players on, and third the number plus 1 from six on. With eight players
// that gives 17, 12 and 9, and the fourth gets 8 - 7 = 1.
TEST(NightRankingCheck, TopWeightedPointsWithTheirSmallFieldCutOffs)
{
    const std::vector<std::pair<int, std::vector<int>>> table = {
        {1, {10}},
        {2, {11, 0}},
        {3, {12, 0, 0}},
        {4, {13, 8, 0, 0}},
        {5, {14, 9, 0, 0, 0}},
        {6, {15, 10, 7, 0, 0, 0}},
        {7, {16, 11, 8, 0, 0, 0, 0}},
        {8, {17, 12, 9, 1, 0, 0, 0, 0}},
        {10, {19, 14, 11, 3, 1, 0, 0, 0, 0, 0}},
        {12, {21, 16, 13, 5, 3, 1, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& [n, points] : table) {
        SCOPED_TRACE(n);
        std::vector<int> scores;
        for (int i = 0; i < n; ++i)
            scores.push_back(250 - 10 * i);
        // The scores fall by 10 without ties, so row and place agree. The points are checked
        // twice, through a whole calculation and by calling TopWeightedPoints directly, which
        // tells a wrong formula from a wrong placing.
        EXPECT_EQ(PointsByRow(Calculate(OneGameNight(scores))), points);
        for (int place = 1; place <= n; ++place)
            EXPECT_EQ(TopWeightedPoints(place, n), points[place - 1]) << place;
    }
}

// Both holders of place 2 get 8 + 1 - 2 = 7. Place 3 is skipped, so no player gets 6, and the next
// one continues at place 4 with 5.
TEST(NightRankingCheck, LinearPointsWithATie)
{
    EvaluationOptions o;
    o.PntCalc = 1;
    const NightResults r = Calculate(OneGameNight({200, 190, 190, 180, 170, 160, 150, 140}), o);
    EXPECT_EQ(Ranking(r.NightPlace), (std::vector<int>{1, 2, 2, 4, 5, 6, 7, 8}));
    EXPECT_EQ(PointsByRow(r), (std::vector<int>{8, 7, 7, 5, 4, 3, 2, 1}));
}

// Method 2 takes the points from typed texts, where index 0 belongs to place 1. Reading has to
// cope with leading blanks, fractions, trailing characters, words and empty boxes without stopping
// the calculation.
TEST(NightRankingCheck, TypedPointsReadTheLeadingNumberAndTheLastBoxBeyondThirty)
{
    EvaluationOptions o;
    o.PntCalc = 2;
    // Fills the boxes of places 1 to 29 with distinct numbers first, so that a shifted index would
    // show; the first seven are then overwritten by the odd inputs.
    for (int i = 0; i < 29; ++i)
        o.TypedPoints[i] = QString::number(100 - i);
    o.TypedPoints[0] = QStringLiteral(" 25");
    o.TypedPoints[1] = QStringLiteral("12.5");
    o.TypedPoints[2] = QStringLiteral("13.5");
    o.TypedPoints[3] = QStringLiteral("abc");
    o.TypedPoints[4] = QStringLiteral("7点");
    o.TypedPoints[5] = QString();
    o.TypedPoints[6] = QStringLiteral("2.5");
    o.TypedPoints[29] = QStringLiteral("3");
    std::vector<int> scores;
    // 33 distinct scores from 290 down to 130, so that three places lie beyond the last box.
    for (int i = 0; i < 33; ++i)
        scores.push_back(290 - 5 * i);
    const NightResults r = Calculate(OneGameNight(scores), o);
    // Halves go to the even neighbour: 12.5 becomes 12, 13.5 becomes 14 and 2.5 becomes 2. A text
    // without a leading number counts as 0, and "7点" is read up to the 7.
    std::vector<int> expected = {25, 12, 14, 0, 7, 0, 2};
    for (int i = 7; i < 29; ++i)
        expected.push_back(100 - i);
    expected.insert(expected.end(), {3, 3, 3, 3}); // places 30 to 33
    EXPECT_EQ(PointsByRow(r), expected);
    // From place 10 on the digits are half-width and one blank follows, which keeps the text at
    // four characters like the single-digit places.
    EXPECT_EQ(r.GameResults[33][1].Prize, QStringLiteral("33着 "));
    EXPECT_EQ(r.GameResults[10][1].Prize, QStringLiteral("10着 "));
    EXPECT_EQ(r.GameResults[9][1].Prize, QStringLiteral("９着  "));
}

// A number that is readable but too large has to raise EvaluationError; it must not be cut down to
// a value that looks plausible.
TEST(NightRankingCheck, TypedPointsThatDoNotFitStopTheCalculation)
{
    EvaluationOptions o;
    o.PntCalc = 2;
    o.TypedPoints[0] = QStringLiteral("40000");
    EXPECT_THROW(Calculate(OneGameNight({200, 180}), o), EvaluationError);
}

// A column without a game must not count as a game of 0: it takes no rank, leaves the field
// smaller and stays out of the average.
TEST(NightRankingCheck, PlayerWithGamesInSomeColumnsOnly)
{
    // P2 bowled only the second game, P4 the first two.
    const QString n1 = QStringLiteral("P1"), n2 = QStringLiteral("P2"), n3 = QStringLiteral("P3"),
                  n4 = QStringLiteral("P4");
    const Night night = MakeNight({
        {Scored(n1, 1, 0, 200), Scored(n1, 1, 0, 150), Scored(n1, 1, 0, 160)},
        {NotBowled(n2, 2, 0), Scored(n2, 2, 0, 200), NotBowled(n2, 2, 0)},
        {Scored(n3, 3, 0, 180), Scored(n3, 3, 0, 180), Scored(n3, 3, 0, 170)},
        {Scored(n4, 4, 0, 150), Scored(n4, 4, 0, 140), NotBowled(n4, 4, 0)},
    });
    // Element 0 is the number of players in the night, the next three are the fields of games 1 to
    // 3, and the last is the spare element MakeNight adds. The checks below depend on these
    // counts, so they are asserted first.
    ASSERT_EQ(night.playersInGame, (std::vector<uint8_t>{4, 3, 4, 2, 0}));
    const NightResults r = Calculate(night);

    // ranks and upper halves among those who bowled the game
    EXPECT_EQ(r.GameResults[1][1].Rank, 1);
    EXPECT_EQ(r.GameResults[3][1].Rank, 2);
    EXPECT_EQ(r.GameResults[4][1].Rank, 3);
    EXPECT_EQ(r.GameResults[2][2].Rank, 1);
    EXPECT_EQ(r.GameResults[3][2].Rank, 2);
    EXPECT_EQ(r.GameResults[1][2].Rank, 3);
    EXPECT_EQ(r.GameResults[4][2].Rank, 4);
    EXPECT_EQ(r.GameResults[3][3].Rank, 1);
    EXPECT_EQ(r.GameResults[1][3].Rank, 2);
    EXPECT_EQ(r.GameResults[1][1].Players, 3);
    EXPECT_EQ(r.GameResults[1][2].Players, 4);
    EXPECT_EQ(r.GameResults[1][3].Players, 2);
    EXPECT_EQ((std::vector<int>{r.GameResults[1][1].Upper, r.GameResults[3][1].Upper, r.GameResults[4][1].Upper}),
              (std::vector<int>{1, 0, 0})); // three players: rank 1 only
    EXPECT_EQ((std::vector<int>{r.GameResults[2][2].Upper, r.GameResults[3][2].Upper, r.GameResults[1][2].Upper}),
              (std::vector<int>{1, 1, 0}));
    EXPECT_EQ((std::vector<int>{r.GameResults[3][3].Upper, r.GameResults[1][3].Upper}), (std::vector<int>{1, 0}));

    // his one game is his best and his representative game
    EXPECT_EQ(r.GameResults[2][2].ScratchBest, 1);
    EXPECT_EQ(r.GameResults[2][2].HdcpBest, 1);
    EXPECT_EQ(r.GameResults[4][1].ScratchBest, 1);
    // P4 has two games only, so his markers are 1 and 0 and no -1 appears.
    EXPECT_EQ(r.GameResults[4][2].ScratchBest, 0);

    // P1 and P2 both have 200 best; P1's second game decides
    EXPECT_EQ(Ranking(r.TopRank), (std::vector<int>{1, 2, 3, 4}));
    // averages over the games bowled: 170, 200, 176.67, 145
    EXPECT_DOUBLE_EQ(r.AverageScore[2], 200);
    EXPECT_DOUBLE_EQ(r.AverageScore[4], 145);
    EXPECT_EQ(Ranking(r.AverageRank), (std::vector<int>{3, 1, 2, 4}));
    EXPECT_EQ(PointsByRow(r), (std::vector<int>{13, 8, 0, 0})); // four players: 13, 8, then 0
    EXPECT_EQ(r.GameResults[2][2].Points, 8);
    EXPECT_EQ(r.GameResults[2][2].Prize, QStringLiteral("２着  "));
}
// The scratch high game and the best game with handicap fall on different games of one player, and
// both lists of best games have to keep their own order.
TEST(NightRankingCheck, HighGameRanksTheBestScratchGameWhenHandicapsDifferByGame)
{
    // Q's handicap was raised for his second game: his high game is the first
    // (180), his best with handicap the second (170 + 20). R bowls 175 twice.
    const Night night = MakeNight({{Scored(QStringLiteral("Q"), 1, 0, 180), Scored(QStringLiteral("Q"), 1, 20, 170)},
                                   {Scored(QStringLiteral("R"), 2, 0, 175), Scored(QStringLiteral("R"), 2, 0, 175)}});
    EvaluationOptions o;
    o.PntTarget = 1;
    const NightResults r = Calculate(night, o);
    // With handicap the order is game 2 then game 1, 190 and 180; scratch it is game 1 then game
    // 2, 180 and 170.
    EXPECT_EQ(r.BestHdcpGames[1][1], 190);
    EXPECT_EQ(r.BestHdcpGames[1][2], 180);
    EXPECT_EQ(r.BestScratchGames[1][1], 180);
    EXPECT_EQ(r.BestScratchGames[1][2], 170);
    // Q is first by 180 against 175. Ranking by the scratch score of his best game with handicap
    // would compare 170 with 175 and put R first.
    EXPECT_EQ(Ranking(r.HiGameRank), (std::vector<int>{1, 2}));
    // the placing and points of the scratch target still go on the game best with handicap
    EXPECT_EQ(r.GameResults[1][2].Prize, QStringLiteral("１着  "));
    EXPECT_EQ(r.GameResults[1][2].Points, 11);
    // R's two games are equal, so the later one carries his placing.
    EXPECT_EQ(r.GameResults[2][2].Prize, QStringLiteral("２着  "));
}
