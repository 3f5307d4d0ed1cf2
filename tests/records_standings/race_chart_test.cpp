// The season points race chart: its points table, its scale, the shapes it
// draws, and the chart as the window paints it.
#include "platform/gui/PictureBox.h"
#include "platform/settings/SettingsStore.h"
#include "records/RaceChart.h"
#include "records/forms/Form_ana_p.h"
#include "StandingsFixture.h"

#include <QLabel>
#include <QMdiSubWindow>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <variant>

using namespace Qt::StringLiterals;

namespace {

class RaceChartTest : public StandingsTest {};

constexpr double H = 2895;
constexpr double W = 5055;

std::vector<int> totalsOf(const RaceChart::Data& d, int player)
{
    std::vector<int> t;
    for (const auto& row : d.totals)
        t.push_back(row[player]);
    return t;
}

int countLines(const RaceChart::Drawing& d, bool dotted)
{
    int n = 0;
    for (const auto& s : d.shapes)
        if (const auto* l = std::get_if<RaceChart::Line>(&s); l && l->dotted == dotted && l->color == 0 && l->width == 1)
            ++n;
    return n;
}

QColor colourAt(PictureBox& pic, double x, double y)
{
    const QPointF p = pic.ToPixels(x, y);
    return pic.Image().pixelColor(int(p.x()), int(p.y()));
}

// The colour at a point or at one of the pixels around it.
bool colourNear(PictureBox& pic, double x, double y, const QColor& colour)
{
    const QPointF p = pic.ToPixels(x, y);
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (pic.Image().pixelColor(int(p.x()) + dx, int(p.y()) + dy) == colour)
                return true;
    return false;
}

} // namespace

TEST_F(RaceChartTest, PointsTableOfASeasonWithAMissingMatchNumber)
{
    // Season 1: 佐藤 35, 山田 32, 長谷川久留美子 15 lead; matches numbered 1, 2, 4.
    const RaceChart::Data d = RaceChart::Read(*db(), u"1"_s, 3);
    EXPECT_EQ(d.playerIds, (std::vector<int16_t>{2, 1, 5}));
    EXPECT_EQ(d.playerNames, (std::vector<QString>{u"佐藤"_s, u"山田"_s, u"長谷川久留美子"_s}));
    EXPECT_EQ(d.matchCount, 4);
    // Positions 1..3 hold the three stored matches in their stored order; 4 holds none.
    EXPECT_EQ(d.matchIds, (std::vector<int32_t>{0, 1, 2, 4, 0}));
    // Only the game that carries points counts: 佐藤's second game of match 1.
    EXPECT_EQ(totalsOf(d, 0), (std::vector<int>{0, 10, 25, 35, 35}));
    EXPECT_EQ(totalsOf(d, 1), (std::vector<int>{0, 15, 25, 32, 32}));
    EXPECT_EQ(totalsOf(d, 2), (std::vector<int>{0, 0, 0, 15, 15}));
    EXPECT_EQ(d.points[3][2], 15);
    EXPECT_EQ(d.topTotal(), 35);

    // Fewer players than asked: the ones there are.
    EXPECT_EQ(RaceChart::Read(*db(), u"3"_s, 5).playerIds, (std::vector<int16_t>{2, 3}));
    // No player at all.
    EXPECT_TRUE(RaceChart::Read(*db(), u"2"_s, 3).playerIds.empty());
}

TEST_F(RaceChartTest, MatchListFollowsTheStoredOrderNotTheNumbers)
{
    db()->ExecuteScript(
        u"INSERT INTO 試合 (試合ID, シーズンID, 試合, 試合日) VALUES (11, 2, 3, '2023-11-03'), (10, 2, 1, '2023-10-06');"
        "INSERT INTO データ項目 (ID, 選手ID, 試合ID, ｹﾞｰﾑ, 優Ｐ, 上位, S10, ST, SP, SPF) VALUES"
        " (40, 1, 10, 1, 15, 1, 200, 5, 4, 1), (41, 7, 10, 1, 0, 0, 120, 1, 2, 3), (42, 1, 11, 1, 10, 1, 190, 5, 4, 1);"_s);
    const RaceChart::Data d = RaceChart::Read(*db(), u"2"_s, 10);
    EXPECT_EQ(d.matchCount, 3);
    EXPECT_EQ(d.matchIds, (std::vector<int32_t>{0, 11, 10, 0}));
    EXPECT_EQ(totalsOf(d, 0), (std::vector<int>{0, 10, 25, 25}));
    // 高橋 played without points: a flat line.
    EXPECT_EQ(d.playerIds[1], 7);
    EXPECT_EQ(totalsOf(d, 1), (std::vector<int>{0, 0, 0, 0}));
    const RaceChart::Drawing drawing = RaceChart::Draw(d, H, W);
    for (const auto& s : drawing.shapes)
        if (const auto* l = std::get_if<RaceChart::Line>(&s); l && l->color == RaceChart::PlayerColor(2)) {
            EXPECT_EQ(l->y1, l->y2);
            EXPECT_TRUE(l->y1 == 30 || l->y1 == 35);
        }
}

TEST_F(RaceChartTest, ScaleRules)
{
    struct Case {
        const char* what;
        int top, matches;
        double yu, xu;
    };
    const Case cases[] = {
        {"a top total of 100: 20 twips a point", 100, 4, 20, 1250},
        {"the fixture's season", 35, 4, 80, 1250},
        {"a top total of 284 still has a 10-twip unit", 284, 500, 10, 10},
        {"a top total of 0 is scaled as 1 point", 0, 1, 2840, 5000},
        {"a top total above 284 gets the exact share", 569, 4, 2845.0 / 569, 1250},
        {"a season without matches is scaled as one match", 35, 0, 80, 5000},
        {"more than 500 matches get the exact share", 35, 1001, 80, 5005.0 / 1001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RaceChart::Scale s = RaceChart::ScaleFor(H, W, c.top, c.matches);
        EXPECT_DOUBLE_EQ(s.yu, c.yu);
        EXPECT_DOUBLE_EQ(s.xu, c.xu);
    }
}

TEST_F(RaceChartTest, GridLinesAndEveryLineInsideThePicture)
{
    // A top total of 100: value lines every 200 twips from y = 30, 15 of them.
    RaceChart::Data d;
    d.playerIds = {1};
    d.playerNames = {u"山田"_s};
    d.playerFound = {true};
    d.matchCount = 4;
    d.matchIds = {0, 1, 2, 3, 4};
    d.points = {{0}, {40}, {0}, {60}, {0}};
    d.totals = {{0}, {40}, {40}, {100}, {100}};
    const RaceChart::Drawing drawing = RaceChart::Draw(d, H, W);
    EXPECT_EQ(drawing.scale.yu, 20);
    EXPECT_EQ(countLines(drawing, true), 15);
    EXPECT_EQ(countLines(drawing, false), 5) << "ticks at 0, 1250, 2500, 3750 and 5000";
    ASSERT_EQ(drawing.legend.size(), 1u);
    EXPECT_EQ(drawing.legend[0].top, 50);

    // Open cases: huge totals, many matches, nothing at all; each ends, and
    // every line of a player ends inside the picture.
    struct Open {
        const char* what;
        int top, matches, players;
    };
    for (const Open& o : {Open{"a huge total", 30000, 30, 2}, Open{"many matches", 40, 3000, 3}, Open{"no matches", 0, 0, 2},
                          Open{"fifteen players", 50, 10, 15}}) {
        SCOPED_TRACE(o.what);
        RaceChart::Data big;
        big.matchCount = o.matches;
        big.matchIds.assign(o.matches + 1, 1);
        for (int i = 0; i < o.players; ++i) {
            big.playerIds.push_back(int16_t(i + 1));
            big.playerNames.push_back(QString::number(i + 1));
            big.playerFound.push_back(true);
        }
        big.points.assign(o.matches + 1, std::vector<int>(o.players, 0));
        big.totals.assign(o.matches + 1, std::vector<int>(o.players, 0));
        for (int g = 1; g <= o.matches; ++g)
            for (int i = 0; i < o.players; ++i)
                big.totals[g][i] = int(qint64(o.top) * g / o.matches) - i;
        const RaceChart::Drawing chart = RaceChart::Draw(big, H, W);
        EXPECT_LT(chart.shapes.size(), 100000u);
        for (const auto& s : chart.shapes)
            if (const auto* l = std::get_if<RaceChart::Line>(&s); l && l->color != 0) {
                EXPECT_LE(std::max(l->y1, l->y2), H - 50 + 30 + 5 + 1e-6);
                EXPECT_LE(std::max(l->x1, l->x2), W - 50 + 5 + 1e-6);
            }
        EXPECT_EQ(int(chart.legend.size()), std::min(o.players, 10)) << "the first ten players only";
    }
    EXPECT_EQ(RaceChart::PlayerColor(15), 0) << "player 15 draws in black";
    EXPECT_EQ(RaceChart::PlayerColor(1), 0x800000) << "player 1 in dark blue";
}

TEST_F(RaceChartTest, WindowDrawsTheChartInThePlayersColours)
{
    Form_ana_p& w = Form_ana_p::instance();
    w.Show();
    QApplication::processEvents();
    EXPECT_EQ(w.HScr_srs->maximum(), 7);
    w.HScr_srs->setValue(1);
    EXPECT_EQ(w.Txt_srs->text(), u"1"_s);
    EXPECT_EQ(w.Txt_nin->text(), u"3"_s);
    w.cmd_p_srs->click();
    keep(w.SubWindow()->grab().toImage(), u"race_chart.png"_s);

    PictureBox& pic = *w.Pic;
    // yu 80, xu 1250. 佐藤 (dark blue) rises from (0, 30) to (1250, 830);
    // 山田 (dark green) to (1250, 1230); 長谷川久留美子 (dark cyan) stays on
    // the zero line until match 3.
    EXPECT_EQ(colourAt(pic, 625, 430), QColor(0, 0, 128));
    EXPECT_EQ(colourAt(pic, 625, 630), QColor(0, 128, 0));
    EXPECT_EQ(colourAt(pic, 1875, 30), QColor(0, 128, 128));
    // A match mark: white inside, the player's colour around it.
    EXPECT_EQ(colourAt(pic, 3750, 30 + 80 * 35), QColor(Qt::white));
    EXPECT_TRUE(colourNear(pic, 3750, 30 + 80 * 35 - 60, QColor(0, 0, 128)));
    // Above the top total only the dotted value lines and white.
    EXPECT_EQ(colourAt(pic, 2500, 2895 - 20), QColor(Qt::white));

    EXPECT_EQ(w.Lbl_han[0]->text(), u"佐藤"_s);
    EXPECT_EQ(w.Lbl_han[2]->text(), u"長谷川久留美子"_s);
    EXPECT_TRUE(w.Lbl_han[3]->text().isEmpty());
    EXPECT_EQ(w.Lbl_han[1]->y(), Twips::ToPixelsY(330));
    EXPECT_EQ(w.Lbl_han[0]->grab().toImage().pixelColor(w.Lbl_han[0]->width() - 2, 2), QColor(0, 0, 128));

    // Leaving and coming back clears the chart and hides the legend.
    Form_ana_p::instance().Hide();
    w.Show();
    QApplication::processEvents();
    const QImage cleared = pic.Image();
    bool white = true;
    for (int y = 0; y < cleared.height() && white; y += 3)
        for (int x = 0; x < cleared.width() && white; x += 3)
            white = cleared.pixelColor(x, y) == QColor(Qt::white);
    EXPECT_TRUE(white);
    EXPECT_GT(w.Lbl_han[0]->y(), w.Pic_han->height());
}

TEST_F(RaceChartTest, WindowAdjustsToThePlayersThereAre)
{
    Form_ana_p& w = Form_ana_p::instance();
    w.Show();
    w.Txt_srs->setText(u"3"_s);
    w.cmd_p_srs->click();
    EXPECT_EQ(w.Txt_nin->text(), u"2"_s);
    EXPECT_EQ(w.HScr_nin->value(), 2);
    EXPECT_EQ(w.Lbl_han[1]->text(), u"鈴木"_s);

    UiScript::AnswerMsgBox(Ui::Answer::Ok);
    w.Txt_srs->setText(u"2"_s);
    w.cmd_p_srs->click();
    EXPECT_EQ(UiScript::LastShown().text, u"参加選手がいません。"_s);

    w.cmd_close->click();
    QApplication::processEvents();
    EXPECT_FALSE(Form_ana_p::isLoaded());
    EXPECT_NE(SettingsStore::GetSetting(u"Form"_s, u"yup_g_left"_s, QString()), QString());
}
