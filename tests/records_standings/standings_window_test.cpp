// The standings window on the fixture history: loading, the range modes and
// their controls, the scroll bars, the settings it keeps, its commands and
// what it leaves for the windows it opens.
#include "frame/forms/WindowOpeners.h"
#include "platform/gui/Printer.h"
#include "platform/gui/data/DataControl.h"
#include "platform/gui/data/DataGrid.h"
#include "platform/settings/SettingsStore.h"
#include "records/StandingsReport.h"
#include "records/forms/Form_Seiseki.h"
#include "records/forms/Form_ana_p.h"
#include "StandingsFixture.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

using namespace Qt::StringLiterals;

namespace {

// Another window to give the focus to, so that the standings are deactivated.
class OtherWindow : public ChildForm<OtherWindow> {
public:
    OtherWindow() : ChildForm({.name = u"OtherWindow"_s, .caption = u"other"_s, .clientWidth = 1000, .clientHeight = 500}) {}
};

// Tests drive the single window instance through its controls and read back the controls, the
// shared variables, the stored settings and the scripted message boxes and print jobs.
class StandingsWindow : public StandingsTest {
protected:
    void SetUp() override
    {
        StandingsTest::SetUp();
        // The watcher captures this fixture, so it may live only as long as the test does;
        // TearDown takes it away again.
        WindowOpeners::SetWatcher([this](const QString& name) { reached << name; });
    }
    void TearDown() override
    {
        // Removed before the base teardown, so that nothing happening there can still append to
        // the reached list of a fixture about to be destroyed.
        WindowOpeners::SetWatcher(nullptr);
        StandingsTest::TearDown();
    }

    // Builds the window on first use and shows it. The queued events are run so that the
    // activation has taken effect before a test looks at the controls. Settings that the first
    // activation should find must be stored before this call.
    static Form_Seiseki& open()
    {
        Form_Seiseki& w = Form_Seiseki::instance();
        w.Show();
        QApplication::processEvents();
        return w;
    }
    // Showing the other window takes the activation away from the standings, which is the moment
    // they write their settings.
    static void leave()
    {
        OtherWindow::instance().Show();
        QApplication::processEvents();
    }
    // Activates the same instance once more, so the stored settings are read again.
    static void comeBack(Form_Seiseki& w)
    {
        w.Show();
        QApplication::processEvents();
    }
    static QString setting(const QString& section, const QString& key)
    {
        return SettingsStore::GetSetting(section, key, u"<none>"_s);
    }
    // The names the grid shows, from its first line.
    static QStringList gridNames(Form_Seiseki& w)
    {
        // Column 0 is the player's name. A grid without lines gives an empty list, which tests use
        // as the sign of a range without games.
        QStringList names;
        for (int line = 0; line < w.DBGrid1->LineCount(); ++line)
            names << w.DBGrid1->CellText(line, 0);
        return names;
    }

    // Names of the openers called, in order of the calls. Tests clear it just before the steps
    // they check.
    QStringList reached;
};

} // namespace

TEST_F(StandingsWindow, LoadingOffersTheNewestSeasonAndTheWholeHistoryAndShowsTheCareer)
{
    Form_Seiseki& w = open();
    EXPECT_EQ(w.Caption(), u"　統計成績 "_s);
    // Seasons 1, 2, 7, 3: up to 7, the scroll bar at 7.
    EXPECT_EQ(w.Vsc_season->minimum(), 1);
    EXPECT_EQ(w.Vsc_season->maximum(), 7);
    EXPECT_EQ(w.Vsc_season->value(), 7);
    EXPECT_EQ(w.Txt_srs[0]->text(), u"7"_s);
    // Both bars get the full span 1 to 5, but start at opposite ends: the boxes read 1 and 5, so
    // the whole history is the preselected range.
    for (QScrollBar* bar : w.HSc_siai) {
        EXPECT_EQ(bar->minimum(), 1);
        EXPECT_EQ(bar->maximum(), 5);
    }
    EXPECT_EQ(w.Txt_Siai[0]->text(), u"1"_s);
    EXPECT_EQ(w.Txt_Siai[1]->text(), u"5"_s);
    EXPECT_EQ(SrsMax, 7);
    EXPECT_EQ(SiaiMax, 5);
    // Only the presence of the four keys is checked here; the two maxima are compared with their
    // values below.
    for (const char* key : {"srs_max", "srs_min", "siai_max", "siai_min"})
        EXPECT_NE(setting(u"setting"_s, QString::fromLatin1(key)), u"<none>"_s) << key;
    EXPECT_EQ(setting(u"setting"_s, u"srs_max"_s), u"7"_s);
    EXPECT_EQ(setting(u"setting"_s, u"siai_max"_s), u"5"_s);

    // Career rows, the first one current; no range control shows.
    EXPECT_TRUE(w.Opt_when[0]->isChecked());
    EXPECT_EQ(SeisekiWhen, 0);
    EXPECT_TRUE(w.DBGrid1->isVisible());
    EXPECT_EQ(gridNames(w), (QStringList{u"佐藤"_s, u"山田"_s, u"鈴木"_s, u"長谷川久留美子"_s, u"O'Neil"_s, u"田中"_s}));
    EXPECT_EQ(w.Data2->CurrentRow(), 0);
    // isVisible() is false for every child of a hidden window, so this check means something only
    // because the window and its grid are already known to be showing.
    for (QWidget* c : std::initializer_list<QWidget*>{w.Label1, w.Txt_srs[0], w.Vsc_season, w.cmd_graph, w.Label3,
                                                      w.Txt_Siai[0], w.HSc_siai[0], w.Lbl_info})
        EXPECT_FALSE(c->isVisible()) << c->objectName().toStdString();
    EXPECT_TRUE(w.Cmd_html2->isEnabled());
    EXPECT_FALSE(w.Opt_when[3]->isVisible()) << "the period is never offered";
    EXPECT_TRUE(UiScript::ShownBoxes().empty());
}

TEST_F(StandingsWindow, GridShowsTwelveColumnsInTheirFormats)
{
    Form_Seiseki& w = open();
    w.Opt_when[1]->click();
    // Moving the bar does not requery by itself here, so the button click must follow before the
    // cells are read.
    w.Vsc_season->setValue(1);
    w.Cmd_SRS_OK->click();
    DataGrid& g = *w.DBGrid1;
    QStringList captions;
    for (int c = 0; c < g.ColumnCount(); ++c)
        captions << g.ColumnCaption(c);
    EXPECT_EQ(captions, (QStringList{u"選手名"_s, u"ｹﾞｰﾑ数"_s, u"優Ｐ計"_s, u"上位"_s, u"上位率"_s, u"合計点"_s, u"平均点"_s,
                                     u"ST"_s, u"ST平均"_s, u"スペア"_s, u"ｽﾍﾟｱﾐｽ"_s, u"スペア率"_s}));
    QStringList first;
    for (int c = 0; c < g.ColumnCount(); ++c)
        first << g.CellText(0, c);
    // The formats can be checked by hand: 720 points in 4 games give 180.00, 19 strikes in 4 games
    // give 4.75, and 13 spares out of 13 + 6 = 19 chances give 68.42%.
    EXPECT_EQ(first, (QStringList{u"佐藤"_s, u"4"_s, u"35"_s, u"4"_s, u"100.00%"_s, u"720"_s, u"180.00"_s, u"19"_s,
                                  u"4.75"_s, u"13"_s, u"6"_s, u"68.42%"_s}));
    // The last line has no chances to divide by, and the rate still shows as a formatted zero, not
    // as an empty cell.
    EXPECT_EQ(g.CellText(g.LineCount() - 1, 11), u"0.00%"_s) << "田中 had no spare chance";
    EXPECT_FALSE(g.CellEditable(0, 0));
    EXPECT_FALSE(g.AllowAddNew());
    EXPECT_FALSE(g.AllowDelete());
}

TEST_F(StandingsWindow, EachOptionShowsItsControlsAndRows)
{
    Form_Seiseki& w = open();
    // Choosing an option queries at once with the value the bar already has, here season 7 from
    // loading.
    w.Opt_when[1]->click();
    EXPECT_EQ(SeisekiWhen, 1);
    EXPECT_TRUE(w.Label1->isVisible() && w.Txt_srs[0]->isVisible() && w.Vsc_season->isVisible() && w.cmd_graph->isVisible());
    EXPECT_FALSE(w.Lbl_info->isVisible());
    EXPECT_TRUE(gridNames(w).isEmpty()) << "season 7 has no games";
    w.Vsc_season->setValue(3);
    EXPECT_EQ(w.Txt_srs[0]->text(), u"3"_s);
    EXPECT_TRUE(gridNames(w).isEmpty()) << "without 常に表示 the grid changes only on 選択ＯＫ";
    w.Cmd_SRS_OK->click();
    EXPECT_EQ(gridNames(w), (QStringList{u"佐藤"_s, u"鈴木"_s}));

    w.Opt_when[2]->click();
    EXPECT_EQ(SeisekiWhen, 2);
    EXPECT_FALSE(w.cmd_graph->isVisible());
    EXPECT_TRUE(w.Label3->isVisible() && w.Txt_Siai[1]->isVisible() && w.HSc_siai[1]->isVisible());
    EXPECT_TRUE(w.Lbl_info->isVisible());
    EXPECT_EQ(w.Lbl_info->text(), u"2023/04/01 から 2024/01/13 まで"_s);
    // The bounds still stand at 1 and 5 from loading, so the option click alone covers every match
    // row.
    EXPECT_EQ(gridNames(w).size(), 6) << "matches 1 to 5: every game with a match row";
    w.HSc_siai[1]->setValue(2);
    w.Cmd_SRS_OK->click();
    EXPECT_EQ(gridNames(w).first(), u"佐藤"_s);
    // One player fewer than before: 長谷川久留美子 has no game in matches 1 to 2.
    EXPECT_EQ(gridNames(w).size(), 5);
    // ID 3 has no match: an empty date.
    w.HSc_siai[1]->setValue(3);
    w.Cmd_SRS_OK->click();
    // Two spaces meet in the middle because the empty date stands between the one after から and the
    // one before まで.
    EXPECT_EQ(w.Lbl_info->text(), u"2023/04/01 から  まで"_s);

    // The menu entry acts like the first option: it checks the button, sets the shared mode and
    // requeries without the OK button.
    w.menu_tusan->trigger();
    EXPECT_TRUE(w.Opt_when[0]->isChecked());
    EXPECT_EQ(SeisekiWhen, 0);
    EXPECT_EQ(gridNames(w).size(), 6);
    EXPECT_FALSE(w.Label3->isVisible());
}

TEST_F(StandingsWindow, UpperBoundNeverStaysBelowTheLowerOne)
{
    Form_Seiseki& w = open();
    w.Opt_when[2]->click();
    // The upper bar starts at its maximum 5, where the lower one could never pass it. Lowering it
    // to 3 first lets the step to 4 cross it.
    w.HSc_siai[1]->setValue(3);
    // The lower bound moved past the upper one carries it along.
    w.HSc_siai[0]->setValue(4);
    EXPECT_EQ(w.HSc_siai[1]->value(), 4);
    EXPECT_EQ(w.Txt_Siai[0]->text(), u"4"_s);
    EXPECT_EQ(w.Txt_Siai[1]->text(), u"4"_s);
    // The upper bound moved below the lower one is put back on it.
    w.HSc_siai[1]->setValue(2);
    EXPECT_EQ(w.HSc_siai[1]->value(), 4);
    EXPECT_EQ(w.Txt_Siai[1]->text(), u"4"_s);
    // Moving the lower bound down leaves the upper one.
    w.HSc_siai[0]->setValue(1);
    EXPECT_EQ(w.HSc_siai[1]->value(), 4);
    EXPECT_EQ(w.Txt_Siai[0]->text(), u"1"_s);
}

TEST_F(StandingsWindow, AlwaysShowRequeriesAtEveryStep)
{
    Form_Seiseki& w = open();
    w.Opt_when[1]->click();
    w.Chk_srs->click();
    EXPECT_TRUE(w.Chk_srs->isChecked());
    // While the box is checked each step of a bar requeries, so the OK button has nothing to do
    // and is disabled.
    EXPECT_FALSE(w.Cmd_SRS_OK->isEnabled());
    w.Vsc_season->setValue(3);
    EXPECT_EQ(gridNames(w), (QStringList{u"佐藤"_s, u"鈴木"_s}));
    w.Vsc_season->setValue(1);
    EXPECT_EQ(gridNames(w).size(), 6);

    w.Opt_when[2]->click();
    // The checked box applies to the match bars too: 5 to 2 drops the grid from six players to
    // five and renews the date label without a click.
    w.HSc_siai[1]->setValue(2);
    EXPECT_EQ(gridNames(w).size(), 5);
    EXPECT_EQ(w.Lbl_info->text(), u"2023/04/01 から 2023/05/06 まで"_s);

    w.Chk_srs->click();
    EXPECT_TRUE(w.Cmd_SRS_OK->isEnabled());
    // The bar moves from 2 to 5, but the grid keeps the five rows of the narrower range until the
    // button brings the sixth.
    w.HSc_siai[1]->setValue(5);
    EXPECT_EQ(gridNames(w).size(), 5) << "cleared: the grid waits for 選択ＯＫ";
    w.Cmd_SRS_OK->click();
    EXPECT_EQ(gridNames(w).size(), 6);
}

TEST_F(StandingsWindow, SettingsWrittenAtDeactivationAndReadAtActivation)
{
    Form_Seiseki& w = open();
    w.Opt_when[2]->click();
    w.Chk_srs->click();
    leave();
    // Both values are stored as text: the index of the chosen option, and 1 for the checked box.
    EXPECT_EQ(setting(u"setting"_s, u"seiseki_when"_s), u"2"_s);
    EXPECT_EQ(setting(u"setting"_s, u"seiseki_srs"_s), u"1"_s);
    EXPECT_EQ(setting(u"Form"_s, u"sei_left"_s), u"25"_s);
    EXPECT_EQ(setting(u"Form"_s, u"sei_top"_s), u"25"_s);
    EXPECT_EQ(setting(u"Form"_s, u"sei_height"_s), u"6650"_s);

    // A stored choice is taken at the next activation.
    SettingsStore::SaveSetting(u"setting"_s, u"seiseki_when"_s, u"1"_s);
    SettingsStore::SaveSetting(u"setting"_s, u"seiseki_srs"_s, u"0"_s);
    // The new values had to be stored after leave(), because the deactivation writes the window's
    // own state over these keys.
    comeBack(w);
    EXPECT_TRUE(w.Opt_when[1]->isChecked());
    EXPECT_EQ(SeisekiWhen, 1);
    EXPECT_FALSE(w.Chk_srs->isChecked());
    EXPECT_TRUE(w.Cmd_SRS_OK->isEnabled());
    EXPECT_TRUE(w.Vsc_season->isVisible());

    // Values the window never writes choose the career range.
    for (const char* stored : {"3", "9", "-1", "abc", ""}) {
        SCOPED_TRACE(stored);
        // Each pass first brings the window into season mode through a valid 1. Otherwise the
        // career range could simply be left over from the pass before, and the check would prove
        // nothing.
        leave();
        SettingsStore::SaveSetting(u"setting"_s, u"seiseki_when"_s, u"1"_s);
        comeBack(w);
        leave();
        SettingsStore::SaveSetting(u"setting"_s, u"seiseki_when"_s, QString::fromLatin1(stored));
        // 3 belongs to the option that is never offered, 9 and -1 lie outside the options, and the
        // last two hold no number. All five must end in mode 0 without a message.
        comeBack(w);
        EXPECT_TRUE(w.Opt_when[0]->isChecked());
        EXPECT_EQ(SeisekiWhen, 0);
        EXPECT_EQ(gridNames(w).size(), 6);
    }
    EXPECT_TRUE(UiScript::ShownBoxes().empty());
}

TEST_F(StandingsWindow, StoredMatchRangeOpensWithItsDateLabel)
{
    // Stored before the window exists, so its very first activation finds mode 2 and must fill the
    // date label without any click on an option.
    SettingsStore::SaveSetting(u"setting"_s, u"seiseki_when"_s, u"2"_s);
    Form_Seiseki& w = open();
    EXPECT_TRUE(w.Opt_when[2]->isChecked());
    EXPECT_TRUE(w.Lbl_info->isVisible());
    EXPECT_EQ(w.Lbl_info->text(), u"2023/04/01 から 2024/01/13 まで"_s);
}

TEST_F(StandingsWindow, NightSavedWhileHiddenWidensTheRangesButHasNoDate)
{
    Form_Seiseki& w = open();
    w.Opt_when[2]->click();
    // This button hides the window without unloading it, so the match dates read at loading are
    // still the ones in use when it comes back.
    w.Cmd_End->click();
    EXPECT_FALSE(w.Visible());
    // The save of a new night widens the stored ranges.
    db()->ExecuteScript(u"INSERT INTO 試合 (試合ID, シーズンID, 試合, 試合日) VALUES (6, 3, 2, '2024-02-10');"_s);
    SettingsStore::SaveSetting(u"setting"_s, u"siai_max"_s, u"6"_s);
    comeBack(w);
    // The new maximum is taken from the stored setting at activation, so the bar reaches 6
    // although the dates end at 5.
    EXPECT_EQ(w.HSc_siai[1]->maximum(), 6);
    const QString before = w.Lbl_info->text();
    w.HSc_siai[1]->setValue(6);
    w.Cmd_SRS_OK->click();
    EXPECT_EQ(w.Lbl_info->text(), before) << "match 6 came after the dates were read";
}

TEST_F(StandingsWindow, EmptyHistorySaysSoAndStillAppliesTheStoredOption)
{
    db()->ExecuteScript(u"DELETE FROM データ項目; DELETE FROM 試合; DELETE FROM シーズン;"_s);
    // The answer must be waiting before instance() is called, because the message appears while
    // the window is being built, ahead of any Show().
    UiScript::AnswerMsgBox(Ui::Answer::Ok);
    Form_Seiseki& w = Form_Seiseki::instance();
    ASSERT_EQ(UiScript::ShownBoxes().size(), 1u);
    EXPECT_EQ(UiScript::LastShown().text, u"まだデータが入っていないか不正なデータベースです。"_s);
    // isVisibleTo() is needed as the window itself is not shown yet; isVisible() would be false
    // whatever the state of the grid.
    EXPECT_FALSE(w.DBGrid1->isVisibleTo(&w)) << "no range applied yet";
    // An empty history writes no range settings.
    EXPECT_EQ(setting(u"setting"_s, u"srs_max"_s), u"<none>"_s);
    SettingsStore::SaveSetting(u"setting"_s, u"seiseki_when"_s, u"1"_s);
    w.Show();
    QApplication::processEvents();
    EXPECT_TRUE(w.Opt_when[1]->isChecked());
    EXPECT_TRUE(w.DBGrid1->isVisible());
    EXPECT_EQ(w.DBGrid1->LineCount(), 0);
    // The count covers the whole test: activating on the empty database adds no second message.
    EXPECT_EQ(UiScript::ShownBoxes().size(), 1u);
}

TEST_F(StandingsWindow, PrintFollowsTheSharedRangeMode)
{
    Form_Seiseki& w = open();
    w.Opt_when[1]->click();
    w.Vsc_season->setValue(1);
    // The OK button was not clicked, so the grid still holds the rows of season 7. The printout
    // takes the season from the box, not from the rows shown.
    w.Cmd_OP[0]->click();
    ASSERT_EQ(PrinterScript::SentJobs().size(), 1u);
    // The arguments are the mode, the season and the two match bounds; the mode decides which of
    // them count.
    EXPECT_EQ(PrinterScript::LastSent().Lines(),
              Standings::ReadReport(*db(), 1, u"1"_s, u"1"_s, u"5"_s)->Lines());
    EXPECT_EQ(PrinterScript::LastSent().Lines()[2].left(9), u"        1"_s);

    // The season page from the menu while the grid shows the career: the
    // grid stays, the shared mode and so the print follow the menu.
    w.Opt_when[0]->click();
    reached.clear();
    w.menu_html[0]->trigger();
    EXPECT_EQ(reached, QStringList{u"OpenStandingsPage"_s});
    EXPECT_EQ(SeisekiWhen, 1);
    EXPECT_TRUE(w.Opt_when[0]->isChecked());
    EXPECT_EQ(gridNames(w).size(), 6);
    w.Cmd_OP[0]->click();
    // The season box still reads 1, so the shared mode 1 must give the same lines as the first
    // job, whatever the grid shows.
    EXPECT_EQ(PrinterScript::LastSent().Lines(), PrinterScript::SentJobs().front().Lines());

    w.menu_html[1]->trigger();
    EXPECT_EQ(SeisekiWhen, 0);
    w.Cmd_OP[0]->click();
    EXPECT_TRUE(PrinterScript::LastSent().Lines()[2].startsWith(u"    通算"_s));

    w.Opt_when[2]->click();
    w.HSc_siai[1]->setValue(2);
    // Again printed without the OK button: the upper bound 2 comes straight from the box.
    w.Cmd_OP[0]->click();
    EXPECT_EQ(PrinterScript::LastSent().Lines(),
              Standings::ReadReport(*db(), 2, u"1"_s, u"1"_s, u"2"_s)->Lines());
    // One job per print click: season, season by way of the menu, career and match range.
    EXPECT_EQ(PrinterScript::SentJobs().size(), 4u);
}

TEST_F(StandingsWindow, PrintWithoutAPrinterSaysSoAndChangesNothing)
{
    Form_Seiseki& w = open();
    PrinterScript::SetNoPrinter(true);
    UiScript::AnswerMsgBox(Ui::Answer::Ok);
    w.Cmd_OP[0]->click();
    EXPECT_EQ(UiScript::LastShown().text, QString::fromUtf16(Printer::NoPrinterMessage));
    // No job may be recorded when the message was shown, and the window, its rows and its mode
    // stay as they were.
    EXPECT_TRUE(PrinterScript::SentJobs().empty());
    EXPECT_TRUE(w.Visible());
    EXPECT_EQ(gridNames(w).size(), 6);
    EXPECT_EQ(SeisekiWhen, 0);
}

TEST_F(StandingsWindow, CommandsReachTheWindowsTheyOpen)
{
    Form_Seiseki& w = open();
    w.Opt_when[1]->click();
    w.Vsc_season->setValue(3);
    w.Cmd_SRS_OK->click();
    reached.clear();
    w.Cmd_html2->click();
    EXPECT_EQ(reached, QStringList{u"OpenStandingsPage"_s});

    // The race chart gets the season shown here; nothing is drawn yet.
    w.cmd_graph->click();
    ASSERT_TRUE(Form_ana_p::isLoaded());
    Form_ana_p& chart = Form_ana_p::instance();
    EXPECT_TRUE(chart.Visible());
    EXPECT_EQ(chart.Txt_srs->text(), u"3"_s);
    EXPECT_EQ(chart.HScr_srs->value(), 3);
    EXPECT_EQ(chart.HScr_srs->maximum(), 7);
    // The chart window took the activation, so the standings are brought back before their grid is
    // used.
    comeBack(w);

    reached.clear();
    w.Chk_chart->click();
    w.DBGrid1->ClickLine(1);
    emit w.DBGrid1->clicked(w.DBGrid1->model()->index(1, 0));
    w.Chk_chart->click();
    emit w.DBGrid1->clicked(w.DBGrid1->model()->index(0, 0));
    w.Cmd_End->click();
    // Six actions give four calls, so some of them must reach no opener; the order shows that the
    // chart is unloaded when the box is cleared and only hidden when the window goes back.
    EXPECT_EQ(reached, (QStringList{u"ShowRadarChart"_s, u"ShowRadarChart"_s, u"UnloadRadarChart"_s, u"HideRadarChart"_s}));
    EXPECT_FALSE(w.Visible());
    EXPECT_TRUE(Form_Seiseki::isLoaded()) << "going back hides the window";

    // What the radar chart and the page writer read.
    EXPECT_EQ(w.Data2->Value(u"選手名"_s).toString(), u"鈴木"_s);
    // The name is given in lower case although the column is ST平均: field lookup ignores case.
    EXPECT_NEAR(w.Data2->Value(u"st平均"_s).toDouble(), 5.0, 1e-9);
    EXPECT_EQ(w.Txt_srs[0]->text(), u"3"_s);

    comeBack(w);
    w.menu_off->trigger();
    EXPECT_FALSE(w.Visible());
    w.Show();
    w.menu_h->trigger();
    ASSERT_EQ(UiScript::StartedPrograms().size(), 1u);
    EXPECT_TRUE(UiScript::StartedPrograms().back().argument.endsWith(u"svh_season.htm"_s));
}

TEST_F(StandingsWindow, HeightGivesWholeRowsAndTheWidthStays)
{
    Form_Seiseki& w = open();
    for (float height : {6650.f, 4000.f, 3001.f, 2600.f}) {
        SCOPED_TRACE(height);
        w.SetHeight(height);
        QApplication::processEvents();
        const int row = w.DBGrid1->verticalHeader()->defaultSectionSize();
        const int rowsShown = w.DBGrid1->viewport()->height();
        // With rows of 20 pixels, a viewport of 200 would pass with ten rows, while 205 would
        // leave a strip of 5 and fail.
        EXPECT_EQ(rowsShown % row, 0) << "the grid shows whole rows only";
        EXPECT_GE(rowsShown / row, 1);
        EXPECT_LE(w.DBGrid1->geometry().bottom(), w.height()) << "and lies inside the window";
        // If one more row still ended above the window's bottom less a margin of 60 twips, the
        // grid would have been made too short.
        EXPECT_GT(w.DBGrid1->geometry().bottom() + row, w.height() - Twips::ToPixelsY(60))
            << "with no room for one more row";
    }
    w.SetWidth(8000);
    QApplication::processEvents();
    EXPECT_FLOAT_EQ(w.Width(), Form_Seiseki::FixedWidth);
    // A height below the minimum is raised to 1450 instead of being taken.
    w.SetHeight(1000);
    QApplication::processEvents();
    EXPECT_FLOAT_EQ(w.Height(), 1450);
}

TEST_F(StandingsWindow, RangeThatCannotBeReadSaysSoAndKeepsTheRowsShown)
{
    Form_Seiseki& w = open();
    ASSERT_EQ(gridNames(w).size(), 6);
    // The database file goes away while the window is open.
    ASSERT_TRUE(QFile::rename(folder_->file(u"skorvik.mdb"_s), folder_->file(u"moved.mdb"_s)));
    UiScript::AnswerMsgBox(Ui::Answer::Ok);
    w.Opt_when[1]->click();
    ASSERT_EQ(UiScript::ShownBoxes().size(), 1u);
    EXPECT_TRUE(UiScript::LastShown().text.startsWith(u"データベースを読み書きできませんでした。"_s));
    EXPECT_EQ(gridNames(w).size(), 6) << "the career rows stay";
    // The option and the rows differ after the failure: the button moves to the season, while the
    // grid keeps the last rows that could be read.
    EXPECT_TRUE(w.Opt_when[1]->isChecked());

    // The printout of a database that cannot be read says so too and prints nothing.
    UiScript::AnswerMsgBox(Ui::Answer::Ok);
    w.Cmd_OP[0]->click();
    // Boxes are counted from the start of the test, so this is one for the option and one for the
    // printout.
    EXPECT_EQ(UiScript::ShownBoxes().size(), 2u);
    EXPECT_TRUE(PrinterScript::SentJobs().empty());
}
