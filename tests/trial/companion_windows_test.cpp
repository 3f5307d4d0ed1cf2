// Windows that work beside the window they were opened from, as a club
// secretary uses them: the radar chart beside the standings whose rows it
// draws, and the trend graph's value labels, which must stay readable when
// the grid lines lie closer together than a label is high.
#include "frame/forms/WindowOpeners.h"
#include "platform/gui/Twips.h"
#include "platform/gui/data/DataControl.h"
#include "platform/settings/SettingsStore.h"
#include "platform/text/NumberForms.h"
#include "records/TrendGraph.h"
#include "records/forms/Form_Kojin.h"
#include "records/forms/Form_Seiseki.h"
#include "records/forms/Form_ana_kojin.h"
#include "records/forms/Form_chart.h"
#include "shared/SharedState.h"

#include "../records_standings/StandingsFixture.h"
#include "WindowPictures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMdiSubWindow>

using namespace Qt::StringLiterals;

namespace {

class CompanionWindows : public StandingsTest {
protected:
    void SetUp() override
    {
        StandingsTest::SetUp();
        SrsMax = 3;
        SrsMin = 1;
        AllPlayersList = 0;
    }
    static QRect frameOf(ChildWindow& w) { return w.SubWindow()->geometry(); }
};

} // namespace

TEST_F(CompanionWindows, TheRadarChartOpensBesideTheStandingsNotOverThem)
{
    Form_Seiseki& s = Form_Seiseki::instance();
    s.Show();
    QApplication::processEvents();
    s.Chk_chart->click();
    ASSERT_TRUE(Form_chart::isLoaded());
    Form_chart& c = Form_chart::instance();
    QApplication::processEvents();
    EXPECT_FALSE(frameOf(c).intersects(frameOf(s)))
        << "the chart covers the standings' range options and names: chart " << c.Left() << "," << c.Top()
        << " standings " << s.Left() << "," << s.Top() << " " << s.Width();
    EXPECT_NEAR(c.Top(), s.Top(), 20);
    keep(MdiFrame::Current()->grab().toImage(), u"trial_chart_beside_standings.png"_s);

    // Closed where it was placed and opened again, it stays beside them.
    s.Chk_chart->click(); // clearing the box unloads it, which saves the position
    ASSERT_FALSE(Form_chart::isLoaded());
    s.Chk_chart->click();
    EXPECT_FALSE(frameOf(Form_chart::instance()).intersects(frameOf(s)));

    // Moved by the user to a place that leaves the standings free, it comes back there.
    Form_chart::instance().Move(s.Left() + s.Width() + 900, 4000);
    s.Chk_chart->click();
    s.Chk_chart->click();
    EXPECT_NEAR(Form_chart::instance().Left(), s.Left() + s.Width() + 900, 20);
    EXPECT_NEAR(Form_chart::instance().Top(), 4000, 20);

    // One left over them at the default place, as a window opened before this
    // program placed it beside them: it opens beside them again.
    SettingsStore::SaveSetting(u"Form"_s, u"chart_left"_s, u"25"_s);
    SettingsStore::SaveSetting(u"Form"_s, u"chart_top"_s, u"25"_s);
    WindowOpeners::UnloadRadarChart();
    s.Chk_chart->setChecked(false);
    s.Chk_chart->click();
    EXPECT_FALSE(frameOf(Form_chart::instance()).intersects(frameOf(s)));
}

TEST_F(CompanionWindows, TheRadarChartStaysAtTheDefaultWhenNoRoomIsBesideTheStandings)
{
    Form_Seiseki& s = Form_Seiseki::instance();
    s.Show();
    QApplication::processEvents();
    MdiFrame::Current()->resize(s.SubWindow()->width() + 60, 1000); // no room on the right
    QApplication::processEvents();
    s.Chk_chart->click();
    Form_chart& c = Form_chart::instance();
    EXPECT_GE(frameOf(c).left(), 0);
    EXPECT_LE(c.Left(), 100) << "kept at the default place, inside the main window";
}

TEST_F(CompanionWindows, TheTrendGraphOpensBesideTheIndividualRecords)
{
    Form_Kojin& records = Form_Kojin::instance();
    records.Show();
    ASSERT_TRUE(records.ShowPlayer(1, u"山田　　　　　　　　"_s));
    records.cmd_graph_Click();
    ASSERT_TRUE(Form_ana_kojin::isLoaded());
    Form_ana_kojin& w = Form_ana_kojin::instance();
    QApplication::processEvents();
    EXPECT_FALSE(frameOf(w).intersects(frameOf(records)))
        << "the graph covers the player list and its own button: graph " << w.Left() << "," << w.Top();
    EXPECT_NEAR(w.Top(), records.Top(), 20);

    // Closed and opened again, it stays beside them.
    w.cmd_back_Click();
    records.cmd_graph_Click();
    EXPECT_FALSE(frameOf(Form_ana_kojin::instance()).intersects(frameOf(records)));

    // A place the user chose that leaves the records free is kept.
    Form_ana_kojin::instance().Move(records.Left(), records.Top() + records.Height() + 300);
    Form_ana_kojin::instance().cmd_back_Click();
    records.cmd_graph_Click();
    EXPECT_NEAR(Form_ana_kojin::instance().Left(), records.Left(), 20);
    EXPECT_NEAR(Form_ana_kojin::instance().Top(), records.Top() + records.Height() + 300, 20);
}

// The value labels of a graph whose lines lie closer than a label is high:
// no two labels that are shown overlap, and each shown label names its line.
TEST_F(CompanionWindows, TrendGraphValueLabelsNeverOverlap)
{
    struct Case {
        const char* what;
        int pointsFactor;    // 山田's stored points multiplied by this
        bool everyLabelShown; // the lines lie far enough apart for every label
    };
    const Case cases[] = {
        {"32 points: lines 930 twips apart", 1, true},
        {"320 points: lines 90 twips apart", 10, false},
        {"96 points: lines 310 twips apart", 3, true},
        {"160 points: lines 190 twips apart, labels just touch", 5, true},
    };
    ASSERT_TRUE(WindowOpeners::OpenTrendGraph());
    Form_ana_kojin& w = Form_ana_kojin::instance();
    w.SetPlayer(1, u"山田"_s);
    int previousFactor = 1;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        db()->Execute(QStringLiteral("UPDATE データ項目 SET 優Ｐ = 優Ｐ / %1 * %2 WHERE 選手ID = 1")
                          .arg(previousFactor)
                          .arg(k.pointsFactor));
        previousFactor = k.pointsFactor;
        w.cmb_what->setCurrentIndex(0); // 優勝ﾎﾟｲﾝﾄ
        w.cmb_what_Click();
        const TrendGraph::Drawing& d = w.LastDrawing();
        ASSERT_EQ(d.outcome, TrendGraph::Outcome::Drawn);
        QApplication::processEvents();

        QList<QLabel*> shown;
        for (QLabel* label : w.Lbl_tate)
            if (!label->text().isEmpty() && label->isVisible() && label->y() < w.height())
                shown << label;
        ASSERT_GE(shown.size(), 2);
        EXPECT_EQ(shown.first()->text(), u"0"_s);
        EXPECT_EQ(shown.size() == int(d.valueLabels.size()), k.everyLabelShown) << shown.size();
        for (int i = 1; i < shown.size(); ++i) {
            const QRect below = shown[i - 1]->geometry(), above = shown[i]->geometry();
            EXPECT_LE(above.bottom(), below.top()) << shown[i]->text().toStdString() << " overlaps "
                                                   << shown[i - 1]->text().toStdString();
        }
        // Each shown label still stands beside its own grid line.
        for (const TrendGraph::ValueLabel& v : d.valueLabels) {
            QLabel* label = w.Lbl_tate[size_t(v.label)];
            if (!shown.contains(label))
                continue;
            EXPECT_EQ(label->text(), NumberForms::plain(d.gridStep * v.label));
            EXPECT_NEAR(label->y(), Twips::ToPixelsY(440 + v.top), 1);
        }
        if (k.pointsFactor == 10)
            GrabWindow(w, u"trial_trend_labels.png"_s);
    }
}

// The graph draws the player chosen in the individual records at the moment it
// draws; its label names that player, not the one it was opened for.
TEST_F(CompanionWindows, TheTrendGraphNamesThePlayerItDraws)
{
    Form_Kojin& records = Form_Kojin::instance();
    records.Show();
    ASSERT_TRUE(records.ShowPlayer(1, u"山田　　　　　　　　"_s));
    records.cmd_graph_Click();
    Form_ana_kojin& w = Form_ana_kojin::instance();
    w.cmb_what->setCurrentIndex(4); // 得点
    w.cmb_what_Click();
    EXPECT_EQ(w.lbl_sensyu->text(), u"山田　　　　　　　　"_s);
    const double yamada = w.LastDrawing().values[1];

    struct Step {
        const char* what;
        int player; // 0: the row 全　員 of the records
        QString slot;
    };
    const Step steps[] = {
        {"another player chosen in the records", 2, u"佐藤　　　　　　　　"_s},
        {"everybody chosen in the records", 0, QString()},
        {"a player again after everybody", 1, u"山田　　　　　　　　"_s},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.player != 0) {
            ASSERT_TRUE(records.ShowPlayer(s.player, s.slot));
        } else {
            records.Data_Sensyu->MoveFirst();
            records.DBG_Sensyu_LostFocus();
            ASSERT_EQ(AllPlayersList, 255);
        }
        w.cmb_what_Click(); // drawn again without the window being activated
        ASSERT_EQ(w.LastDrawing().outcome, TrendGraph::Outcome::Drawn);
        EXPECT_EQ(w.lbl_sensyu->text(), s.player != 0 ? s.slot : u"全　員"_s);
        if (s.player == 1)
            EXPECT_EQ(w.LastDrawing().values[1], yamada);
        else
            EXPECT_NE(w.LastDrawing().values[1], yamada) << "another player's or everybody's pins";
    }
}
