// Ranks in every game, the upper half, the night's rankings, placings and points.
#include "NightCards.h"

using namespace NightCards;

namespace {

// One game per player with the given scratch scores (no handicap).
Night oneGameNight(std::initializer_list<int> scores)
{
    std::vector<std::vector<ScoreCard>> rows;
    int16_t id = 1;
    for (int s : scores) {
        rows.push_back({Scored(QStringLiteral("選手%1").arg(id), id, int16_t(s))});
        ++id;
    }
    return MakeNight(rows);
}

std::vector<int> pointsOf(const NightResults& r)
{
    std::vector<int> points;
    for (int p = 1; p <= r.N; ++p)
        points.push_back(r.Representative(p).Points);
    return points;
}

std::vector<int> ranks(const std::vector<int16_t>& rank)
{
    return std::vector<int>(rank.begin() + 1, rank.end());
}

EvaluationOptions method(int calc, int target = 0)
{
    EvaluationOptions o;
    o.PntCalc = calc;
    o.PntTarget = target;
    return o;
}

}

TEST(NightRanking, RanksInAGameShareEqualScoresAndMarkTheUpperHalf)
{
    const NightResults r = Calculate(oneGameNight({200, 180, 180, 150}));
    const int rank[] = {1, 2, 2, 4}, upper[] = {1, 1, 1, 0};
    for (int p = 1; p <= 4; ++p) {
        EXPECT_EQ(r.GameResults[p][1].Rank, rank[p - 1]) << p;
        EXPECT_EQ(r.GameResults[p][1].Upper, upper[p - 1]) << p;
        EXPECT_EQ(r.GameResults[p][1].Players, 4);
    }
    const struct {
        std::initializer_list<int> scores;
        int upperCount;
    } halves[] = {{{200, 190, 180, 170, 160}, 2}, {{200, 190, 180, 170, 160, 150}, 3}, {{200}, 0}};
    for (const auto& h : halves) {
        const NightResults n = Calculate(oneGameNight(h.scores));
        int upper = 0;
        for (int p = 1; p <= n.N; ++p)
            upper += n.GameResults[p][1].Upper;
        EXPECT_EQ(upper, h.upperCount) << h.scores.size() << " players";
    }
}

TEST(NightRanking, PlayersOfAGameComeFromTheHandOff)
{
    // Player 2 did not bowl game 2: that game has one player, and its
    // bowler is rank 1 and not in the upper half of a field of one.
    const NightResults r = Calculate(MakeNight({{Scored("佐藤", 1, 150), Scored("佐藤", 1, 160)},
                                                {Scored("鈴木", 2, 170), NotBowled("鈴木", 2)}}));
    EXPECT_EQ(r.GameResults[1][1].Players, 2);
    EXPECT_EQ(r.GameResults[1][2].Players, 1);
    EXPECT_EQ(r.GameResults[1][2].Rank, 1);
    EXPECT_EQ(r.GameResults[1][2].Upper, 0);
    EXPECT_EQ(r.GameResults[1][1].Rank, 2);
    EXPECT_EQ(r.GameResults[2][1].Upper, 1);
}

TEST(NightRanking, TopWeightedPointsBySizeOfTheField)
{
    const struct {
        int n;
        std::vector<int> points; // places 1..n
    } fields[] = {
        {10, {19, 14, 11, 3, 1, 0, 0, 0, 0, 0}},
        {6, {15, 10, 7, 0, 0, 0}},
        {5, {14, 9, 0, 0, 0}},
        {4, {13, 8, 0, 0}},
        {3, {12, 0, 0}},
        {2, {11, 0}},
        {1, {10}},
        {12, {21, 16, 13, 5, 3, 1, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& f : fields)
        for (int place = 1; place <= f.n; ++place)
            EXPECT_EQ(TopWeightedPoints(place, f.n), f.points[place - 1]) << f.n << " players, place " << place;

    // Through a night: five players with distinct scores.
    EXPECT_EQ(pointsOf(Calculate(oneGameNight({150, 200, 120, 180, 160}))), (std::vector<int>{0, 14, 0, 9, 0}));
}

TEST(NightRanking, LinearPointsWithASharedPlace)
{
    const NightResults r = Calculate(oneGameNight({200, 190, 190, 180, 170, 160, 150, 140}), method(1));
    EXPECT_EQ(ranks(r.NightPlace), (std::vector<int>{1, 2, 2, 4, 5, 6, 7, 8}));
    EXPECT_EQ(pointsOf(r), (std::vector<int>{8, 7, 7, 5, 4, 3, 2, 1}));
}

TEST(NightRanking, EqualBestGamesAreSeparatedByTheNextBest)
{
    // (best, second) with handicap: 鈴木 (195, 180) before 佐藤 (195, 160);
    // 高橋 and 田中 are equal on both and share third place.
    const NightResults r = Calculate(MakeNight({
        {Scored("佐藤", 1, 150, 10), Scored("佐藤", 1, 185, 10)},
        {Scored("鈴木", 2, 175, 20), Scored("鈴木", 2, 160, 20)},
        {Scored("高橋", 3, 190), Scored("高橋", 3, 150)},
        {Scored("田中", 4, 150), Scored("田中", 4, 190)},
    }));
    EXPECT_EQ(ranks(r.TopRank), (std::vector<int>{2, 1, 3, 3}));
    // Scratch scores of the same games: 佐藤 (185, 150), 鈴木 (175, 160), 高橋 and 田中 (190, 150).
    EXPECT_EQ(ranks(r.HiGameRank), (std::vector<int>{3, 4, 1, 1}));
    EXPECT_EQ(pointsOf(r), (std::vector<int>{8, 13, 0, 0}));
    EXPECT_EQ(r.Representative(1).Prize, "２着  ");
    EXPECT_EQ(r.Representative(3).Prize, "３着  ");
    EXPECT_EQ(r.Representative(4).Prize, "３着  ");

    // A one-game night has nothing to separate them: they share the place and its points.
    EXPECT_EQ(pointsOf(Calculate(oneGameNight({200, 200, 150}))), (std::vector<int>{12, 12, 0}));
}

TEST(NightRanking, TieBreaksLookAtThreeGamesAtMost)
{
    const auto night = [](std::initializer_list<int> a, std::initializer_list<int> b) {
        std::vector<ScoreCard> ra, rb;
        for (int s : a)
            ra.push_back(Scored("佐藤", 1, int16_t(s)));
        for (int s : b)
            rb.push_back(Scored("鈴木", 2, int16_t(s)));
        return Calculate(MakeNight({ra, rb}));
    };
    EXPECT_EQ(ranks(night({200, 190, 180}, {180, 200, 190}).TopRank), (std::vector<int>{1, 1}));
    EXPECT_EQ(ranks(night({200, 190, 180}, {200, 190, 170}).TopRank), (std::vector<int>{1, 2}));
    EXPECT_EQ(ranks(night({200, 190, 180, 170}, {200, 190, 180, 100}).TopRank), (std::vector<int>{1, 1}));
}

TEST(NightRanking, AGameNotBowledCountsForNothingInTheTieBreak)
{
    // 佐藤 (handicap 50) bowled one game of two: 150 + 50; the sheet still
    // holds 50 for his second game. 鈴木 bowled 200 and 30: his real second
    // game puts him ahead.
    const NightResults r = Calculate(MakeNight({{Scored("佐藤", 1, 150, 50), NotBowled("佐藤", 1, 50)},
                                                {Scored("鈴木", 2, 200), Scored("鈴木", 2, 30)}}));
    EXPECT_EQ(ranks(r.TopRank), (std::vector<int>{2, 1}));
    EXPECT_EQ(r.Representative(1).Game, 1);
}

TEST(NightRanking, TypedPointsByPlaceWithTheLastBoxForThirtiethAndBelow)
{
    std::vector<int> scores;
    for (int i = 0; i < 33; ++i)
        scores.push_back(250 - i);
    Night night;
    {
        std::vector<std::vector<ScoreCard>> rows;
        for (int i = 0; i < 33; ++i)
            rows.push_back({Scored(QStringLiteral("選手%1").arg(i + 1), int16_t(i + 1), int16_t(scores[i]))});
        night = MakeNight(rows);
    }
    EvaluationOptions o = method(2);
    for (int i = 0; i < 30; ++i)
        o.TypedPoints[i] = QString::number(40 - i);
    // Numbers at the start of the text, rounded half to even; no number is 0.
    o.TypedPoints[1] = QStringLiteral(" 12.5");
    o.TypedPoints[2] = QStringLiteral("13.5点");
    o.TypedPoints[3] = QStringLiteral("なし");
    o.TypedPoints[4] = QStringLiteral("-2");
    o.TypedPoints[29] = QStringLiteral("3");
    const std::vector<int> points = pointsOf(Calculate(night, o));
    EXPECT_EQ(points[0], 40);
    EXPECT_EQ(points[1], 12);
    EXPECT_EQ(points[2], 14);
    EXPECT_EQ(points[3], 0);
    EXPECT_EQ(points[4], -2);
    EXPECT_EQ(points[28], 12);
    for (int place = 30; place <= 33; ++place)
        EXPECT_EQ(points[place - 1], 3) << place;

    o.TypedPoints[0] = QStringLiteral("40000");
    try {
        Calculate(night, o);
        ADD_FAILURE() << "a number beyond the points' range was taken";
    } catch (const EvaluationError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("１着"))) << e.what();
    }
}

TEST(NightRanking, PlacingAndPointsGoOnTheBestGameWithHandicapWhateverTheTarget)
{
    // 佐藤's best scratch game is game 1 (180), his best with handicap game 2 (170 + 20).
    ScoreCard first = Scored("佐藤", 1, 180, 0), second = Scored("佐藤", 1, 170, 20);
    const Night night = MakeNight({{first, second}, {Scored("鈴木", 2, 160), Scored("鈴木", 2, 165)}});
    for (int target : {0, 1, 2}) {
        const NightResults r = Calculate(night, method(1, target));
        SCOPED_TRACE(target);
        EXPECT_EQ(r.GameResults[1][2].Prize, "１着  ");
        EXPECT_EQ(r.GameResults[1][2].Points, 2);
        EXPECT_EQ(r.GameResults[1][1].Prize, "    ");
        EXPECT_EQ(r.GameResults[1][1].Points, 0);
        EXPECT_EQ(r.GameResults[1][1].ScratchBest, 1);
        EXPECT_EQ(r.GameResults[1][2].ScratchBest, 0);
    }
}

TEST(NightRanking, TheTargetChoosesTheRankingThatPlacesTheNight)
{
    // 佐藤: 200 and 100 (average 150); 鈴木: 180 and 170 (175), handicap 30.
    const Night night = MakeNight({{Scored("佐藤", 1, 200), Scored("佐藤", 1, 100)},
                                   {Scored("鈴木", 2, 180, 30), Scored("鈴木", 2, 170, 30)}});
    const struct {
        int target;
        bool withHcp;
        std::vector<int> place;
    } cases[] = {
        {0, false, {2, 1}}, // best with handicap: 200 against 210
        {1, false, {1, 2}}, // best scratch: 200 against 180
        {2, false, {2, 1}}, // average: 150 against 175
        {2, true, {2, 1}},
    };
    for (const auto& c : cases) {
        EvaluationOptions o = method(0, c.target);
        o.AverageWithHandicap = c.withHcp;
        EXPECT_EQ(ranks(Calculate(night, o).NightPlace), c.place) << c.target;
    }
}

TEST(NightRanking, NightTotalsOverTheGamesBowled)
{
    // 佐藤 bowled games 1 and 3: 7 strikes, 3 spares, 172 and 162 with handicap 10.
    const ScoreCard a1 = Card("佐藤", 1, "X.X.X.9/9/9/9-9-9-9-", 10);
    const ScoreCard a3 = Card("佐藤", 1, "X.X.X.X.9-9-9-9-9-9-", 10);
    // 鈴木: three games of nothing but gutters.
    const ScoreCard zero = Card("鈴木", 2, "G-G-G-G-G-G-G-G-G-G-");
    const Night night = MakeNight({{a1, NotBowled("佐藤", 1, 10), a3}, {zero, zero, zero}});
    ASSERT_EQ(a1.FrameScore[10], 172);
    ASSERT_EQ(a3.FrameScore[10], 162);

    NightResults r = Calculate(night);
    EXPECT_EQ(r.StrikeTotal[1], 7);
    EXPECT_EQ(r.SpareTotal[1], 3);
    EXPECT_DOUBLE_EQ(r.AverageScore[1], 167);
    EXPECT_EQ(r.StrikeTotal[2], 0);
    EXPECT_EQ(r.SpareTotal[2], 0);
    EXPECT_EQ(r.AverageScore[2], 0);
    EXPECT_EQ(ranks(r.StrikeRank), (std::vector<int>{1, 2}));

    EvaluationOptions o;
    o.PerGameStrikesSpares = true;
    o.AverageWithHandicap = true;
    r = Calculate(night, o);
    EXPECT_DOUBLE_EQ(r.StrikeTotal[1], 3.5);
    EXPECT_DOUBLE_EQ(r.SpareTotal[1], 1.5);
    EXPECT_DOUBLE_EQ(r.AverageScore[1], 177);

    // Per game values are cut, not rounded: 5 strikes in 3 games are 1.66.
    const ScoreCard s1 = Card("高橋", 3, "X.X.9-9-9-9-9-9-9-9-"), s2 = Card("高橋", 3, "X.X.X.9-9-9-9-9-9-9-");
    const ScoreCard s3 = Card("高橋", 3, "9-9-9-9-9-9-9-9-9-9-");
    r = Calculate(MakeNight({{s1, s2, s3}}), o);
    EXPECT_DOUBLE_EQ(r.StrikeTotal[1], 1.66);
}

TEST(NightRanking, PlacingTexts)
{
    EXPECT_EQ(PlacingText(1), "１着  ");
    EXPECT_EQ(PlacingText(9), "９着  ");
    EXPECT_EQ(PlacingText(10), "10着 ");
    EXPECT_EQ(PlacingText(36), "36着 ");
}
