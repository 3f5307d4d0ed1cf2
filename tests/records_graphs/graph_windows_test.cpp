// The trend graph and the radar chart as windows: what they draw on their
// picture boxes, checked by the colours at computed points, their captions
// and their settings.
#include "frame/forms/WindowOpeners.h"
#include "platform/gui/PictureBox.h"
#include "platform/gui/data/DataControl.h"
#include "platform/gui/data/DataControl.h"
#include "platform/gui/data/DataGrid.h"
#include "platform/settings/SettingsStore.h"
#include "records/RadarChart.h"
#include "records/TrendGraph.h"
#include "records/forms/Form_Kojin.h"
#include "records/forms/Form_Seiseki.h"
#include "records/forms/Form_ana_kojin.h"
#include "records/forms/Form_chart.h"
#include "records/forms/Form_edit.h"
#include "shared/SharedState.h"

#include "../records_standings/StandingsFixture.h"
#include "WindowPictures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Drives the trend graph, radar chart and standings windows through their handlers and clicks,
// then compares pixels of the picture boxes with colours worked out from the data. The helpers
// convert chart coordinates and packed colours, GraphWindows fixes the season range and player
// choice, and RadarWindow adds the standings whose current row the chart draws. State runs through
// single window instances, the shared AllPlayersList, SrsMin and SrsMax, and the settings store,
// so the order of Show, processEvents and clicks inside a test matters. A message box needs its
// answer queued before the call that opens it.
QColor colourAt(PictureBox& pic, double x, double y)
{
    const QPointF p = pic.ToPixels(x, y);
    return pic.Image().pixelColor(int(p.x()), int(p.y()));
}

// How many pixels of `colour` lie within `radius` pixels of a point.
int pixelsNear(PictureBox& pic, double x, double y, const QColor& colour, int radius)
{
    // The picture is fetched once, so the whole square is judged against one state of the window.
    const QImage image = pic.Image();
    const QPointF p = pic.ToPixels(x, y);
    int n = 0;
    // The search area is a square of side 2 * radius + 1: radius 1 looks at 9 pixels, radius 0 at
    // the point alone. Pixels beyond the picture are skipped, so a point at the edge only lowers
    // the count.
    for (int dx = -radius; dx <= radius; ++dx)
        for (int dy = -radius; dy <= radius; ++dy) {
            const QPoint q(int(p.x()) + dx, int(p.y()) + dy);
            if (image.rect().contains(q) && image.pixelColor(q) == colour)
                ++n;
        }
    return n;
}

QColor bgr(int32_t c)
{
    // Red sits in the lowest byte and blue in the third: 0x800000 becomes (0, 0, 128), a navy
    // blue.
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

const QColor White(255, 255, 255);
const QColor Black(0, 0, 0);

class GraphWindows : public StandingsTest {
protected:
    void SetUp() override
    {
        StandingsTest::SetUp();
        // Assigned after the base set-up, so these values hold whatever it leaves in the shared
        // variables.
        SrsMax = 3;
        SrsMin = 1;
        AllPlayersList = 0;
    }
};

} // namespace

TEST_F(GraphWindows, TrendGraphOfAPlayerDrawsHisPointsInTheStatisticsColour)
{
    ASSERT_TRUE(WindowOpeners::OpenTrendGraph());
    ASSERT_TRUE(Form_ana_kojin::isLoaded());
    Form_ana_kojin& w = Form_ana_kojin::instance();
    EXPECT_EQ(w.Caption(), u"個人成績の分析グラフ"_s);
    EXPECT_EQ(w.cmb_what->count(), 10);
    EXPECT_EQ(w.cmb_what->currentIndex(), -1);
    EXPECT_EQ(w.lbl_sensyu->text(), u"全　員"_s);

    w.SetPlayer(1, u"山田"_s);
    EXPECT_FALSE(w.OfEverybody());
    w.cmb_what->setCurrentIndex(0); // 優勝ﾎﾟｲﾝﾄ
    w.cmb_what_Click();
    const TrendGraph::Drawing& d = w.LastDrawing();
    ASSERT_EQ(d.outcome, TrendGraph::Outcome::Drawn);
    // An area 6000 wide less 5 for the offset gives 5995 / 3 = 1998.3 per season, cut down to
    // tens: 1990.
    EXPECT_EQ(d.xStep, 1990);
    EXPECT_EQ(d.yScale, 93); // 32 points at most: Int(3100 / 33)

    PictureBox& pic = *w.Pic;
    const QColor green = bgr(TrendGraph::StatColor(1));
    // Values are drawn 5 units above the bottom, so 32 points stand at 32 * 93 + 5 = 2981. Seasons
    // without games have value 0 and stand at height 5.
    EXPECT_EQ(colourAt(pic, 1990, 32 * 93 + 5), green) << "season 1";
    EXPECT_EQ(colourAt(pic, 3980, 5), green) << "season 2 without games";
    EXPECT_EQ(colourAt(pic, 5970, 5), green) << "season 3";
    EXPECT_EQ(colourAt(pic, 20, 20), green) << "the origin";
    EXPECT_EQ(colourAt(pic, 500, 2500), White) << "away from the line";
    EXPECT_EQ(colourAt(pic, 1990 * 2 + 1000, 2000), White);
    EXPECT_EQ(colourAt(pic, 995, 50), White);
    // The tick reaches from the bottom to about 100. One black pixel at either of the two heights
    // is enough.
    EXPECT_GT(pixelsNear(pic, 1990, 60, Black, 0) + pixelsNear(pic, 1990, 45, Black, 0), 0) << "the season tick";
    // The line between season 0 and 1, half way.
    EXPECT_GT(pixelsNear(pic, 995, (5 + 32 * 93 + 5) / 2.0, green, 2), 0);

    // Labels: seasons 0 below the origin, values 0, 10, 20, 30 beside their lines.
    EXPECT_EQ(w.Lbl_yoko[0]->text(), u"0"_s);
    // Only every fifth season gets a label, so three seasons use the first label alone.
    EXPECT_EQ(w.Lbl_yoko[1]->text(), QString());
    // Grid lines lie 10 * 93 = 930 apart, at 5, 935, 1865 and 2795. The next would be at 3725,
    // above the area of 3105, so label 3 is the last one filled.
    EXPECT_EQ(w.Lbl_tate[3]->text(), u"30"_s);
    EXPECT_EQ(w.Lbl_tate[4]->text(), QString());
    EXPECT_GE(w.Lbl_tate[4]->y(), w.height()) << "a label the grid does not reach is out of sight";
    GrabWindow(w, u"trend_graph.png"_s);

    // Everybody: the strikes grid every 100; the share is refused with its message.
    AllPlayersList = 255;
    // The list index is one below the statistic number, so 6 is statistic 7. The changed
    // AllPlayersList takes effect with the next cmb_what_Click: the step is 100, where one player
    // would get 10.
    w.cmb_what->setCurrentIndex(6);
    w.cmb_what_Click();
    EXPECT_EQ(w.LastDrawing().gridStep, 100);
    EXPECT_EQ(w.LastDrawing().values[1], 47); // every strike of season 1
    // Queued first because the box opens inside cmb_what_Click.
    UiScript::AnswerMsgBox(Ui::Answer::Ok);
    w.cmb_what->setCurrentIndex(1);
    w.cmb_what_Click();
    EXPECT_EQ(UiScript::LastShown().text, u"全員による占有率は常に100%ですね。"_s);
    EXPECT_EQ(colourAt(pic, 1990, 32 * 93 + 5), White) << "the area was cleared";
    EXPECT_EQ(w.LastDrawing().outcome, TrendGraph::Outcome::EverybodyShare);
}

TEST_F(GraphWindows, IndividualRecordsHandOverTheirPlayer)
{
    Form_Kojin& records = Form_Kojin::instance();
    records.Show();
    ASSERT_TRUE(records.ShowPlayer(1, u"山田　　　　　　　　"_s));
    records.cmd_graph_Click();
    ASSERT_TRUE(Form_ana_kojin::isLoaded());
    Form_ana_kojin& w = Form_ana_kojin::instance();
    EXPECT_TRUE(w.Visible());
    // Compared with the records window's own text box, so the check holds however that window
    // treats the padding of the name.
    EXPECT_EQ(w.lbl_sensyu->text(), records.Txt_Sensyu[1]->text());
    EXPECT_EQ(w.Player(), std::optional<int16_t>(1));
    EXPECT_FALSE(w.OfEverybody());
    w.cmb_what->setCurrentIndex(4); // 得点: 640 pins in season 1
    w.cmb_what_Click();
    EXPECT_EQ(w.LastDrawing().values[1], 640);
    EXPECT_EQ(w.LastDrawing().gridStep, 1000);

    // The records of everybody: the graph follows at its next activation and drawing.
    records.Show();
    records.Data_Sensyu->MoveFirst(); // the row "全　員"
    // The handler is called directly instead of moving the keyboard focus. AllPlayersList has to
    // be 255 afterwards, or the rest of the test would look at one player's graph.
    records.DBG_Sensyu_LostFocus();
    ASSERT_EQ(AllPlayersList, 255);
    w.Show();
    // Lets Qt deliver the activation that follows Show before the label is read.
    QApplication::processEvents();
    EXPECT_EQ(w.lbl_sensyu->text(), u"全　員"_s);
    w.cmb_what_Click();
    // The same statistic gave 640 for the single player, so 2200 proves that the values were read
    // again for everybody.
    EXPECT_EQ(w.LastDrawing().values[1], 2200); // every game of season 1
    EXPECT_EQ(w.LastDrawing().gridStep, 10000);
}

TEST_F(GraphWindows, TrendGraphWithoutAStatisticSaysSoAndDrawsNothing)
{
    Form_ana_kojin& w = Form_ana_kojin::instance();
    w.Show();
    UiScript::AnswerMsgBox(Ui::Answer::Ok);
    w.menu_OK_Click();
    EXPECT_EQ(UiScript::LastShown().text, u"統計項目が選択されていません"_s);
    EXPECT_EQ(UiScript::LastShown().buttons, Ui::Buttons::OkOnly);
    EXPECT_EQ(w.Pic->Image().pixelColor(10, 10), White);

    // Closing saves the position under its own keys; the next opening starts afresh.
    w.Move(700, 800);
    // This unloads the window, so w must not be used afterwards; the checks below ask instance()
    // for a new one.
    w.cmd_back_Click();
    EXPECT_FALSE(Form_ana_kojin::isLoaded());
    EXPECT_EQ(SettingsStore::GetSetting(u"Form"_s, u"ana_kojin_left"_s, QString()), u"700"_s);
    EXPECT_EQ(SettingsStore::GetSetting(u"Form"_s, u"ana_kojin_top"_s, QString()), u"800"_s);
    EXPECT_EQ(Form_ana_kojin::instance().Left(), 700);
    // The position survives the closing, the chosen statistic does not.
    EXPECT_EQ(Form_ana_kojin::instance().cmb_what->currentIndex(), -1);
}

// ---- radar chart -------------------------------------------------------------------------

TEST(RadarChartGeometry, VerticesHatchingColoursAndCaption)
{
    struct Case {
        RadarChart::RowValues v;
        double up, right, down, left;
        // Hatching needs every vertex clearly on its own side of the centre. One vertex that is 1
        // unit away, or on the opposite side, leaves only the lines.
        bool hatched;
    };
    // With half axes of 68, up is the spare rate / 0.8 * 68, right is (average - 80) / 120 * 68,
    // down is strikes per game / 4 * 68 and left is the top rate * 68, the last two negative. An
    // average of 170 gives 90 / 120 * 68 = 51, while 60 gives -20 / 120 * 68, which is left of the
    // centre.
    const Case cases[] = {
        {{0.8, 200, 4, 1.0}, 68, 68, -68, -68, true},     // touches the four edges
        {{0.6, 170, 3.0, 0.75}, 51, 51, -51, -51, true},  // on the third ticks
        {{0.5, 150, 4.0 / 68, 0.5}, 42.5, 68.0 * 70 / 120, -1, -34, false},     // lower vertex 1 unit down
        {{0.5, 83.5, 2, 0.5}, 42.5, 68.0 * 3.5 / 120, -34, -34, false},        // right vertex under 2 units right
        {{0.5, 60, 2, 0.5}, 42.5, -68.0 / 6, -34, -34, false},                // average below 80
        {{0.1, 90, 0.5, 0.1}, 8.5, 68.0 / 12, -8.5, -6.8, true},              // small, still hatched
    };
    for (const Case& c : cases) {
        const RadarChart::Vertices v = RadarChart::VerticesOf(c.v, 68, 68);
        EXPECT_NEAR(v.up, c.up, 1e-9);
        EXPECT_NEAR(v.right, c.right, 1e-9);
        EXPECT_NEAR(v.down, c.down, 1e-9);
        EXPECT_NEAR(v.left, c.left, 1e-9);
        EXPECT_EQ(RadarChart::Hatched(v), c.hatched) << c.v.average << " " << c.v.stAvg;
    }

    int colour = 0;
    QList<int> sequence;
    // Starting at 0, the state before any drawing, fifteen steps pass through 1 to 14 and return
    // to 1. Colour 0 never comes back.
    for (int i = 0; i < 15; ++i)
        sequence << (colour = RadarChart::NextColor(colour));
    EXPECT_EQ(sequence, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 1}));
    EXPECT_EQ(RadarChart::ColorOf(1), 0x800000);  // 0, 0, 128
    EXPECT_EQ(RadarChart::ColorOf(14), 0x00FFFF); // 255, 255, 0

    // The second argument is the range: 0 adds 通算, 1 adds the season number, 2 leaves the bare
    // name, and 3 gives the same as 0. Only range 1 uses the third argument.
    EXPECT_EQ(RadarChart::Caption(u"鈴木"_s, 0, u"3"_s), u"鈴木 通算"_s);
    EXPECT_EQ(RadarChart::Caption(u"鈴木"_s, 1, u"3"_s), u"鈴木 3期"_s);
    EXPECT_EQ(RadarChart::Caption(u"鈴木"_s, 2, u"3"_s), u"鈴木"_s);
    EXPECT_EQ(RadarChart::Caption(u"鈴木"_s, 3, u"3"_s), u"鈴木 通算"_s);

    // One null or non-numeric value is enough to get no row values at all, so nothing can be drawn
    // from such a row.
    EXPECT_FALSE(RadarChart::ValuesOf(QVariant(), 150, 2, 0.5));
    EXPECT_FALSE(RadarChart::ValuesOf(0.5, u"x"_s, 2, 0.5));
    EXPECT_EQ(RadarChart::Axes(68, 68).size(), 2u + 4 * 9);
}

class RadarWindow : public GraphWindows {
protected:
    Form_Seiseki& standings()
    {
        Form_Seiseki& w = Form_Seiseki::instance();
        w.Show();
        QApplication::processEvents();
        return w;
    }
    // The vertices of the standings' current row in the chart.
    static RadarChart::Vertices vertices(Form_Seiseki& s, Form_chart& c)
    {
        // Reads whichever row is current at the moment of the call, so call it before the
        // standings move on from the row that was drawn.
        const auto v = RadarChart::ValuesOf(s.Data2->Value(u"スペア率"_s), s.Data2->Value(u"平均点"_s),
                                            s.Data2->Value(u"st平均"_s), s.Data2->Value(u"上位率"_s));
        EXPECT_TRUE(v.has_value());
        return RadarChart::VerticesOf(*v, c.HalfWidth(), c.HalfHeight());
    }
};

TEST_F(RadarWindow, TickingTheBoxDrawsTheCurrentRowHatchedInsideOnly)
{
    Form_Seiseki& s = standings();
    s.Chk_chart->click();
    ASSERT_TRUE(Form_chart::isLoaded());
    Form_chart& c = Form_chart::instance();
    EXPECT_TRUE(c.Visible());
    const QString name = s.Data2->Value(u"選手名"_s).toString();
    EXPECT_EQ(c.Caption(), name + u" 通算"_s);
    EXPECT_EQ(c.ChartColor(), 1);

    // The origin is the centre of the picture, with y upwards: x runs from -a to a and y from -h
    // to h.
    const int a = c.HalfWidth(), h = c.HalfHeight();
    EXPECT_EQ(a, c.Pic->width() / 2);
    const RadarChart::Vertices v = vertices(s, c);
    // The checks for colour inside the figure only make sense for a hatched row, so the test stops
    // here otherwise.
    ASSERT_TRUE(RadarChart::Hatched(v));
    PictureBox& pic = *c.Pic;
    const QColor navy = bgr(RadarChart::ColorOf(1));
    // The vertices in the colour (where they lie inside the area); the hatch
    // inside, nothing outside.
    const auto inArea = [&](double x, double y) { return std::abs(x) < a - 2 && std::abs(y) < h - 2; };
    // Vertices at or beyond the edge are skipped. The count keeps the loop from passing without
    // having looked at at least two of them.
    int vertexChecks = 0;
    for (const QPointF& p : RadarChart::Corners(v))
        if (inArea(p.x(), p.y())) {
            EXPECT_GT(pixelsNear(pic, p.x(), p.y(), navy, 1), 0) << p.x() << "," << p.y();
            ++vertexChecks;
        }
    EXPECT_GE(vertexChecks, 2);
    // On the edge between two neighbouring vertices x / right + y / up is 1. Here it is 1/3 + 1/3
    // = 2/3, which is inside the figure. The radius of 3 bridges the gaps between hatch lines.
    EXPECT_GT(pixelsNear(pic, v.right / 3, v.up / 3, navy, 3), 0) << "hatched inside";
    EXPECT_GT(pixelsNear(pic, v.left / 3, v.down / 3, navy, 3), 0) << "hatched inside";
    EXPECT_EQ(colourAt(pic, a - 2, h - 2), White);
    EXPECT_EQ(colourAt(pic, -a + 2, -h + 2), White);
    EXPECT_EQ(colourAt(pic, a - 2, -h + 2), White);
    EXPECT_EQ(colourAt(pic, -a + 2, h - 2), White);
    // The axes beyond the vertices, and a tick.
    if (v.up < h - 4)
        EXPECT_EQ(colourAt(pic, 0, h - 1), Black);
    // The end of the axis is only expected in black if the vertex stays clear of it, since the
    // coloured lines are drawn over the axes.
    if (v.right < a - 4)
        EXPECT_EQ(colourAt(pic, a - 1, 0), Black);
    // Three quarters up the upper half axis, and 4 units beside it, so that the tick is hit and
    // not the axis itself.
    EXPECT_EQ(colourAt(pic, 4, h - h / 4.0), Black);
    GrabWindow(c, u"radar_chart.png"_s);

    // Another row drawn over it in the next colour; the first stays.
    s.Show();
    QApplication::processEvents();
    s.DBGrid1->ClickLine(1);
    // The signal of a mouse click on the row is emitted by hand. Both steps together must add
    // exactly one drawing, as the colour number shows.
    emit s.DBGrid1->clicked(s.DBGrid1->model()->index(1, 0));
    QApplication::processEvents();
    EXPECT_EQ(c.ChartColor(), 2);
    EXPECT_EQ(c.Caption(), s.Data2->Value(u"選手名"_s).toString() + u" 通算"_s);
    int navyLeft = 0;
    const QImage shown = pic.Image();
    for (int x = 0; x < shown.width(); ++x)
        for (int y = 0; y < shown.height(); ++y)
            navyLeft += shown.pixelColor(x, y) == navy;
    EXPECT_GT(navyLeft, 20) << "the first row stays";
    const RadarChart::Vertices second = vertices(s, c);
    // The halves add up to 1, so this is the middle of the edge between the right and upper
    // vertices, where a line must run even without hatching.
    EXPECT_GT(pixelsNear(pic, second.right / 2, second.up / 2, bgr(RadarChart::ColorOf(2)), 1), 0);

    // Clearing: axes only, or an empty area; the colour runs on.
    c.cmd_clear_Click();
    // v still holds the first row's vertices, taken before the row changed, so this is the spot
    // where its hatching was found.
    EXPECT_EQ(pixelsNear(pic, v.right / 3, v.up / 3, navy, 3), 0);
    EXPECT_EQ(colourAt(pic, 0, h - 1), Black);
    EXPECT_EQ(colourAt(pic, 5, 5), White);
    c.menu_clear_Click();
    EXPECT_EQ(colourAt(pic, 0, h - 1), White);
    // Draws the current row again. The colour goes from 2 to 3, so neither way of clearing has
    // reset it.
    c.Cmd_OK_Click();
    EXPECT_EQ(c.ChartColor(), 3);

    // Hidden with the standings, unloaded by clearing the box.
    s.Cmd_End->click();
    EXPECT_TRUE(Form_chart::isLoaded());
    EXPECT_FALSE(c.Visible());
    s.Show();
    // The box is still ticked, so this click clears it and unloads the chart; c must not be used
    // after it.
    s.Chk_chart->click();
    EXPECT_FALSE(Form_chart::isLoaded());
    // The default is a text no position can have, so a missing key is told apart from a saved
    // value.
    EXPECT_NE(SettingsStore::GetSetting(u"Form"_s, u"chart_left"_s, u"<none>"_s), u"<none>"_s);
}

TEST_F(RadarWindow, CaptionFollowsTheStandingsRangeAndTheFifteenthRowStartsAgain)
{
    Form_Seiseki& s = standings();
    s.Opt_when[1]->click();
    // The season is set before Cmd_SRS_OK_Click, which applies the range to the rows that the
    // chart will read.
    s.Vsc_season->setValue(1);
    s.Cmd_SRS_OK_Click();
    ASSERT_TRUE(s.Data2->HasCurrent());
    s.Chk_chart->click();
    Form_chart& c = Form_chart::instance();
    EXPECT_EQ(c.Caption(), s.Data2->Value(u"選手名"_s).toString() + u" "_s + s.Txt_srs[0]->text() + u"期"_s);
    s.Show(); // its activation restores the range it stored: choose after it
    QApplication::processEvents();
    s.Opt_when[2]->click();
    c.Show();
    QApplication::processEvents();
    EXPECT_TRUE(s.Opt_when[2]->isChecked());
    // One more drawing since the box was ticked has moved the colour from 1 to 2, and the caption
    // now follows range 2: the name alone.
    EXPECT_EQ(c.ChartColor(), 2);
    EXPECT_EQ(c.Caption(), s.Data2->Value(u"選手名"_s).toString());

    // ChartColor is read once at the start. From 2, twelve drawings lead to 14, and the one after
    // the loop wraps to 1.
    for (int i = c.ChartColor(); i < 14; ++i)
        c.Cmd_OK_Click();
    EXPECT_EQ(c.ChartColor(), 14);
    c.Cmd_OK_Click();
    EXPECT_EQ(c.ChartColor(), 1);
    // menu_back hides it and keeps the colour.
    c.menu_back_Click();
    EXPECT_TRUE(Form_chart::isLoaded());
    EXPECT_EQ(c.ChartColor(), 1);
}

TEST_F(RadarWindow, SmallRowGetsLinesButNoHatchAndANullRowNothing)
{
    Form_Seiseki& s = standings();
    // A row with hardly any strikes: the four lines, no hatch.
    db()->Execute(u"UPDATE データ項目 SET ST = 0"_s);
    // Evaluates the standings again so that the changed strikes reach the row before the chart
    // reads it. Strikes per game of 0 put the lower vertex on the centre, which rules out
    // hatching.
    s.Cmd_SRS_OK_Click();
    s.Chk_chart->click();
    Form_chart& c = Form_chart::instance();
    const RadarChart::Vertices v = vertices(s, c);
    EXPECT_FALSE(RadarChart::Hatched(v));
    const QColor navy = bgr(RadarChart::ColorOf(1));
    EXPECT_GT(pixelsNear(c.Pic[0], v.right, 0, navy, 1), 0);
    // The same spot inside the figure that must be coloured for a hatched row.
    EXPECT_EQ(pixelsNear(c.Pic[0], v.right / 3, v.up / 3, navy, 2), 0) << "no hatch";

    // No current row: the axes are drawn, nothing more, and the colour stays.
    c.menu_clear_Click();
    db()->Execute(u"DELETE FROM データ項目"_s);
    s.Cmd_SRS_OK_Click();
    ASSERT_FALSE(s.Data2->HasCurrent());
    c.Cmd_OK_Click();
    // A drawing without a row does not use up a colour, although the axes cleared above are drawn
    // again.
    EXPECT_EQ(c.ChartColor(), 1);
    EXPECT_EQ(colourAt(c.Pic[0], 0, c.HalfHeight() - 1), Black);
}

TEST_F(GraphWindows, EachWindowRestoresAndSavesItsPosition)
{
    // Each window is unloaded in its own way; the position is expected in the settings once close
    // has run.
    struct Case {
        const char* prefix;
        std::function<ChildWindow&()> open;
        std::function<void()> close;
    };
    const Case cases[] = {
        {"ana_kojin", [] () -> ChildWindow& { return Form_ana_kojin::instance(); }, [] { Form_ana_kojin::unload(); }},
        {"chart", [] () -> ChildWindow& { return Form_chart::instance(); }, [] { WindowOpeners::UnloadRadarChart(); }},
        {"edit", [] () -> ChildWindow& { return Form_edit::instance(); }, [] { WindowOpeners::CloseScoreEditor(); }},
    };
    for (const Case& c : cases) {
        const QString prefix = QString::fromLatin1(c.prefix);
        SettingsStore::SaveSetting(u"form"_s, prefix + u"_Left"_s, u"640"_s);
        // Chosen above the limit on purpose: a stored top of 10 becomes 25, while the left value
        // of 640 is taken as it is.
        SettingsStore::SaveSetting(u"form"_s, prefix + u"_Top"_s, u"10"_s);
        ChildWindow& w = c.open();
        EXPECT_EQ(w.Left(), 640) << c.prefix;
        EXPECT_EQ(w.Top(), 25) << c.prefix << ": never above 25";
        // Differs from the stored position in both values, so the reads after closing cannot
        // succeed on what was written above.
        w.Move(900, 450);
        c.close();
        EXPECT_EQ(SettingsStore::GetSetting(u"Form"_s, prefix + u"_left"_s, QString()), u"900"_s) << c.prefix;
        EXPECT_EQ(SettingsStore::GetSetting(u"Form"_s, prefix + u"_top"_s, QString()), u"450"_s) << c.prefix;
    }
}
