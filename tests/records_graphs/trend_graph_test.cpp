// The trend graph's scales, coordinates and degenerate cases, worked out
// without a window, and read from a small stored history.
#include "platform/text/NumberForms.h"
#include "records/TrendGraph.h"

#include "../records_standings/StandingsFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <variant>

namespace {

using TrendGraph::Drawing;
using TrendGraph::SeasonStat;
using TrendGraph::SeasonTable;

constexpr double W = 6000;
constexpr double H = 3105;

std::vector<RaceChart::Line> linesOf(const std::vector<RaceChart::Shape>& shapes)
{
    std::vector<RaceChart::Line> lines;
    for (const auto& s : shapes)
        if (const auto* l = std::get_if<RaceChart::Line>(&s))
            lines.push_back(*l);
    return lines;
}

std::vector<RaceChart::Circle> circlesOf(const std::vector<RaceChart::Shape>& shapes)
{
    std::vector<RaceChart::Circle> circles;
    for (const auto& s : shapes)
        if (const auto* c = std::get_if<RaceChart::Circle>(&s))
            circles.push_back(*c);
    return circles;
}

// Every point of the line and of the marks' centres lies inside the area.
void expectInside(const Drawing& d)
{
    for (const RaceChart::Line& l : linesOf(d.line)) {
        for (double x : {l.x1, l.x2}) {
            EXPECT_GE(x, 0);
            EXPECT_LE(x, W);
        }
        for (double y : {l.y1, l.y2}) {
            EXPECT_GE(y, 0);
            EXPECT_LE(y, H + 5); // the doubled line lies 5 twips above the top value
        }
    }
    for (const RaceChart::Circle& c : circlesOf(d.line)) {
        EXPECT_LE(c.x, W);
        EXPECT_LE(c.y, H);
    }
}

SeasonTable table(int seasons, std::function<void(SeasonStat&, int)> fill)
{
    SeasonTable t(size_t(seasons) + 1);
    for (int i = 1; i <= seasons; ++i)
        fill(t[size_t(i)], i);
    return t;
}

} // namespace

TEST(TrendGraphScale, RulesGiveTheUnitsOfTheirFormulas)
{
    struct Case {
        char rule;
        double largest;
        double scale;
    };
    const Case cases[] = {
        {'A', 49, 62},     // Int(3100 / 50)
        {'B', 2.5, 1240},  // Int(3100 / 2.5 / 10) * 10
        {'B', 12, 250},    // Int(25.8) * 10
        {'C', 200, 15},    // Int(15.5)
        {'D', 0.75, 40},   // Int(3100 / 75 / 10) * 10
        {'E', 2000, 1.5},  // below the height: tenths, Int(15.5) / 10
        {'E', 20000, 0.15},// above it: hundredths, Int(15.5) / 100
        {'F', 42.5, 60},   // Int(3100 / Int(47.5) / 10) * 10
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(TrendGraph::ScaleFor(c.rule, H, c.largest), c.scale) << c.rule << " " << c.largest;
}

TEST(TrendGraphScale, DegenerateLargestValuesStillGiveAUnitThatFits)
{
    // Nothing to scale (a player without strikes, seasons without games): as 1.
    for (char rule : {'A', 'B', 'C', 'D', 'E', 'F'}) {
        for (double m : {0.0, -3.0, std::nan(""), double(INFINITY)}) {
            const double s = TrendGraph::ScaleFor(rule, H, m);
            EXPECT_TRUE(std::isfinite(s) && s > 0) << rule << " " << m;
        }
    }
    EXPECT_DOUBLE_EQ(TrendGraph::ScaleFor('B', H, 0), 3100);
    EXPECT_DOUBLE_EQ(TrendGraph::ScaleFor('D', H, 0), 30);
    // Rounding would leave 0: the exact share instead, so the top value reaches the top.
    struct Case {
        char rule;
        double largest;
        double drawnLargest;
    };
    for (const Case& c : {Case{'B', 1000, 1000}, Case{'C', 5000, 5000}, Case{'A', 1e6, 1e6}, Case{'E', 1e9, 1e9},
                          Case{'D', 40, 4000}, Case{'F', 1e5, 1e5}}) {
        const double s = TrendGraph::ScaleFor(c.rule, H, c.largest);
        EXPECT_GT(s, 0) << c.rule;
        EXPECT_NEAR(c.drawnLargest * s + 5, H, 1e-6) << c.rule;
    }
}

TEST(TrendGraphScale, SeasonStepAndTicksFollowTheWidth)
{
    EXPECT_DOUBLE_EQ(TrendGraph::XStepFor(W, 12), 490);
    EXPECT_DOUBLE_EQ(TrendGraph::XStepFor(W, 29), 200);
    EXPECT_DOUBLE_EQ(TrendGraph::XStepFor(W, 599), 10);
    // More seasons than ten-twip steps: the exact share, the last season inside.
    EXPECT_DOUBLE_EQ(TrendGraph::XStepFor(W, 1000), 5.995);
    EXPECT_LE(TrendGraph::XStepFor(W, 32767) * 32767, W);

    const SeasonTable none(13);
    const Drawing d = TrendGraph::Draw(1, false, none, none, 12, W, H);
    // Ticks at 0, 490, ..., 5880; every fifth doubled at ±5 and labelled 0, 5, 10.
    const auto ticks = linesOf(d.ticks);
    ASSERT_EQ(ticks.size(), 13u + 2 * 3);
    EXPECT_EQ(ticks.front().x1, 0);
    EXPECT_EQ(ticks.front().y2, 100);
    ASSERT_EQ(d.seasonLabels.size(), 3u);
    EXPECT_EQ(d.seasonLabels[2].caption, QStringLiteral("10"));
    EXPECT_EQ(d.seasonLabels[2].left, 4900 - 50);

    // 29 seasons: a tick at k = 30 has no label left; it is skipped, the rest drawn.
    const SeasonTable none29(30);
    const Drawing d29 = TrendGraph::Draw(6, false, none29, none29, 29, W, H);
    ASSERT_EQ(d29.seasonLabels.size(), 6u);
    EXPECT_EQ(d29.seasonLabels.back().caption, QStringLiteral("25"));
    EXPECT_EQ(linesOf(d29.ticks).size(), 31u + 2 * 7);
    EXPECT_EQ(d29.outcome, TrendGraph::Outcome::Drawn);
}

TEST(TrendGraphScale, GridLinesAndLabelsForTheStep)
{
    // Strikes per game up to 2.5: scale 1240, grid every 0.5, labels 0, 0.5, 1, 1.5, 2.
    const SeasonTable t = table(2, [](SeasonStat& s, int i) { s.stAvg = i == 1 ? 2.5 : 1.0; });
    const Drawing d = TrendGraph::Draw(8, false, t, t, 2, W, H);
    EXPECT_DOUBLE_EQ(d.yScale, 1240);
    ASSERT_EQ(d.valueLabels.size(), 6u); // y = 5, 625, ..., 3105
    const QStringList captions = {"0", "0.5", "1", "1.5", "2", "2.5"};
    for (int n = 0; n < 6; ++n) {
        EXPECT_EQ(d.valueLabels[size_t(n)].caption, captions[n]);
        const double y = 5 + n * 0.5 * 1240;
        EXPECT_EQ(d.valueLabels[size_t(n)].top, std::round(H - y - (15 - n) * 10 + 30));
    }
    for (const RaceChart::Line& l : linesOf(d.grid)) {
        EXPECT_TRUE(l.dotted);
        EXPECT_EQ(l.x1, 0);
        EXPECT_EQ(l.x2, W);
    }

    // A scale so small that a line every grid step would blacken the area:
    // the step grows tenfold until the lines stand apart, the labels say so.
    const SeasonTable huge = table(3, [](SeasonStat& s, int) { s.total = 4e8; });
    const Drawing h = TrendGraph::Draw(5, true, huge, huge, 3, W, H);
    EXPECT_GE(h.gridStep * h.yScale, TrendGraph::MinGridGap);
    EXPECT_LE(h.grid.size(), 110u);
    EXPECT_EQ(h.valueLabels[1].caption, NumberForms::plain(h.gridStep));
    expectInside(h);
}

TEST(TrendGraphScale, GridStepsOfEverybodyAreCoarserForCounts)
{
    struct Case {
        int stat;
        double player, everybody;
    };
    for (const Case& c : {Case{1, 10, 100}, Case{3, 5, 50}, Case{4, 10, 10}, Case{5, 1000, 10000}, Case{6, 20, 20},
                          Case{7, 10, 100}, Case{8, 0.5, 0.5}, Case{9, 10, 100}, Case{10, 10, 10}}) {
        EXPECT_EQ(TrendGraph::GridStep(c.stat, false), c.player) << c.stat;
        EXPECT_EQ(TrendGraph::GridStep(c.stat, true), c.everybody) << c.stat;
    }
}

TEST(TrendGraphDraw, EachStatisticDrawsItsValueAtItsPoint)
{
    SeasonTable p(4), all(4);
    p[1] = {.games = 4, .points = 32, .top = 3, .topRate = 0.75, .total = 640, .average = 160, .st = 15,
            .stAvg = 3.75, .spare = 16, .spareMiss = 8, .spareRate = 2.0 / 3};
    p[3] = {.games = 2, .points = 7, .top = 1, .topRate = 0.5, .total = 300, .average = 150, .st = 4,
            .stAvg = 2, .spare = 5, .spareMiss = 0, .spareRate = 1};
    all[1] = {.points = 101};
    all[2] = {.points = 0};
    all[3] = {.points = 25};
    struct Case {
        int stat;
        double season1, season3;
        int32_t color; // 0x00BBGGRR
    };
    const Case cases[] = {
        {1, 32, 7, 0x008000},   {2, 32.1 / 101.1 * 100, 7.1 / 25.1 * 100, 0x808000},
        {3, 3, 1, 0x000080},    {4, 75, 50, 0x800080},
        {5, 640, 300, 0x008080}, {6, 160, 150, 0xC0C0C0},
        {7, 15, 4, 0x808080},   {8, 3.75, 2, 0xFF0000},
        {9, 16, 5, 0x00FF00},   {10, 200.0 / 3, 100, 0xFFFF00},
    };
    for (const Case& c : cases) {
        const Drawing d = TrendGraph::Draw(c.stat, false, p, all, 3, W, H);
        ASSERT_EQ(d.outcome, TrendGraph::Outcome::Drawn) << c.stat;
        EXPECT_NEAR(d.values[1], c.season1, 1e-9) << c.stat;
        EXPECT_EQ(d.values[2], 0) << c.stat; // a season without a row: 0
        EXPECT_NEAR(d.values[3], c.season3, 1e-9) << c.stat;
        EXPECT_EQ(d.values[0], 0) << c.stat;
        EXPECT_EQ(TrendGraph::StatColor(c.stat), c.color) << c.stat;
        // The marks stand at the seasons' points, the line starts at the origin.
        const auto marks = circlesOf(d.line);
        ASSERT_EQ(marks.size(), 1u + 2 * 3) << c.stat;
        EXPECT_EQ(marks[0].x, 0);
        EXPECT_EQ(marks[0].y, 0);
        EXPECT_EQ(marks[0].radius, 60);
        EXPECT_EQ(marks[1].x, 1990);
        EXPECT_NEAR(marks[1].y, c.season1 * d.yScale + 5, 1e-9) << c.stat;
        EXPECT_EQ(marks[1].radius, 70);
        EXPECT_EQ(marks[1].color, 0x000000);
        EXPECT_EQ(marks[2].radius, 40);
        EXPECT_EQ(marks[2].color, c.color);
        const auto lines = linesOf(d.line);
        ASSERT_EQ(lines.size(), 6u);
        EXPECT_EQ(lines[0].y1, 5);
        EXPECT_EQ(lines[1].x1, 5);
        EXPECT_EQ(lines[1].y1, 10);
        EXPECT_EQ(lines[0].width, 2);
        expectInside(d);

        // Of everybody the same values come from everybody's table, the counts on a coarser grid.
        if (c.stat != 2) {
            const Drawing all = TrendGraph::Draw(c.stat, true, SeasonTable(), p, 3, W, H);
            EXPECT_NEAR(all.values[1], c.season1, 1e-9) << c.stat;
            EXPECT_NEAR(all.values[3], c.season3, 1e-9) << c.stat;
            EXPECT_EQ(all.yScale, d.yScale) << c.stat;
            EXPECT_EQ(all.gridStep, TrendGraph::DrawnGridStep(TrendGraph::GridStep(c.stat, true), all.yScale)) << c.stat;
        }
    }
    // Points of one player: rule A, Int(3100 / 33) = 93.
    EXPECT_DOUBLE_EQ(TrendGraph::Draw(1, false, p, all, 3, W, H).yScale, 93);
}

TEST(TrendGraphDraw, ShareOfEverybodysPoints)
{
    SeasonTable p(4), all(4);
    p[1].points = 2;
    all[1].points = 5;
    all[2].points = 0; // nobody scored: 0
    p[3].points = 0;
    all[3].points = 9;
    const Drawing d = TrendGraph::Draw(2, false, p, all, 3, W, H);
    EXPECT_NEAR(d.values[1], 2.1 / 5.1 * 100, 1e-9);
    EXPECT_EQ(d.values[2], 0);
    EXPECT_EQ(d.values[3], 0);
    EXPECT_DOUBLE_EQ(d.yScale, std::floor(3100 / std::floor(2.1 / 5.1 * 100 + 5) / 10) * 10);

    const Drawing everybody = TrendGraph::Draw(2, true, p, all, 3, W, H);
    EXPECT_EQ(everybody.outcome, TrendGraph::Outcome::EverybodyShare);
    EXPECT_FALSE(everybody.ticks.empty());
    EXPECT_TRUE(everybody.grid.empty());
    EXPECT_TRUE(everybody.line.empty());
}

TEST(TrendGraphDraw, DegenerateHistoriesNeitherLoopNorLeaveTheArea)
{
    struct Case {
        const char* what;
        int stat;
        bool everybody;
        int seasons;
        std::function<void(SeasonStat&, int)> fill;
    };
    const Case cases[] = {
        {"no strikes", 7, false, 5, [](SeasonStat&, int) {}},
        {"no strikes per game", 8, false, 5, [](SeasonStat&, int) {}},
        {"seasons without games", 6, true, 4, [](SeasonStat& s, int i) { s.average = i == 2 ? 180 : 0; }},
        {"no spare chances", 10, false, 3, [](SeasonStat& s, int) { s.spareRate = 0; }},
        {"huge totals", 5, true, 20, [](SeasonStat& s, int i) { s.total = 2.5e6 * i; }},
        {"huge points", 1, true, 20, [](SeasonStat& s, int i) { s.points = 1e7 * i; }},
        {"many top halves", 3, true, 20, [](SeasonStat& s, int) { s.top = 900; }},
        {"many seasons", 6, false, 2000, [](SeasonStat& s, int i) { s.average = 100 + i % 100; }},
        {"the most seasons", 9, false, 32767, [](SeasonStat& s, int i) { s.spare = i; }},
    };
    for (const Case& c : cases) {
        const SeasonTable t = table(c.seasons, c.fill);
        const Drawing d = TrendGraph::Draw(c.stat, c.everybody, t, t, c.seasons, W, H);
        ASSERT_EQ(d.outcome, TrendGraph::Outcome::Drawn) << c.what;
        EXPECT_TRUE(std::isfinite(d.yScale) && d.yScale > 0) << c.what;
        EXPECT_TRUE(d.xStep > 0) << c.what;
        EXPECT_LE(d.grid.size(), size_t(H / TrendGraph::MinGridGap) + 1) << c.what;
        EXPECT_LE(d.valueLabels.size(), 11u) << c.what;
        EXPECT_LE(d.seasonLabels.size(), 6u) << c.what;
        EXPECT_LE(PointX(d, c.seasons), W) << c.what;
        expectInside(d);
    }
    // No season at all: the cleared area only.
    EXPECT_EQ(TrendGraph::Draw(1, false, {}, {}, 0, W, H).outcome, TrendGraph::Outcome::NoSeasons);
    EXPECT_EQ(TrendGraph::Draw(0, false, {}, {}, 5, W, H).outcome, TrendGraph::Outcome::NoStatistic);
}

// ---- read from the stored history -----------------------------------------------------------

using TrendGraphRead = StandingsTest;

TEST_F(TrendGraphRead, SeasonsOfOnePlayerAndOfEverybody)
{
    auto database = db();
    // 山田: four games in season 1 (150, 180, 160, 150), none in season 2 or 3.
    const SeasonTable p = TrendGraph::ReadPlayer(*database, 1, 3);
    ASSERT_EQ(p.size(), 4u);
    EXPECT_EQ(p[1].games, 4);
    EXPECT_EQ(p[1].points, 32);
    EXPECT_EQ(p[1].total, 640);
    EXPECT_DOUBLE_EQ(p[1].average, 160);
    EXPECT_EQ(p[1].st, 15);
    EXPECT_DOUBLE_EQ(p[1].stAvg, 3.75);
    EXPECT_EQ(p[1].spare, 16);
    EXPECT_EQ(p[1].spareMiss, 8);
    EXPECT_NEAR(p[1].spareRate, 16.0 / 24, 1e-5);
    EXPECT_EQ(p[3].games, 0);

    // Everybody: the games of nights without a 試合 row have no season and are left out.
    const SeasonTable all = TrendGraph::ReadEverybody(*database, 3);
    EXPECT_EQ(all[1].games, 14);
    EXPECT_EQ(all[1].points, 101);
    EXPECT_EQ(all[3].games, 2);
    EXPECT_EQ(all[3].points, 25);
    EXPECT_DOUBLE_EQ(all[3].average, 200);
    EXPECT_EQ(all[2].games, 0);

    // Seasons above the range are skipped; 田中 never had a spare chance: rate 0.
    const SeasonTable narrow = TrendGraph::ReadEverybody(*database, 1);
    EXPECT_EQ(narrow.size(), 2u);
    const SeasonTable tanaka = TrendGraph::ReadPlayer(*database, 6, 3);
    EXPECT_EQ(tanaka[1].spareRate, 0);
    // A player without games: every season empty.
    const SeasonTable takahashi = TrendGraph::ReadPlayer(*database, 7, 3);
    EXPECT_EQ(takahashi[1].games, 0);
}
