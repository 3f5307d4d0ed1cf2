// The per-match statistics window: the list for everybody and for one
// player, each sort in both directions, the direction commands, and a fresh
// start at every opening.
#include "platform/gui/data/DataControl.h"
#include "platform/gui/data/DataGrid.h"
#include "platform/settings/SettingsStore.h"
#include "records/MatchStatistics.h"
#include "records/forms/Form_siaiSeiseki.h"
#include "StandingsFixture.h"

#include <QAction>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace {

// Drives the statistics window through its own buttons and menu items and compares the grid's text
// with texts or with the database. The helpers build on each other: open shows the form, choose
// sets the player, and gridColumn with numbers turns a listed column into values that can be
// checked for order. Choosing a player or a direction fills nothing, so a test clicks a sort
// command before it reads the grid.
class MatchStatisticsWindow : public StandingsTest {
protected:
    static Form_siaiSeiseki& open()
    {
        // The form is a shared instance, so a second call while it is loaded gives the same window
        // with its current choices.
        Form_siaiSeiseki& w = Form_siaiSeiseki::instance();
        w.Show();
        QApplication::processEvents();
        return w;
    }
    // One column of the grid, from its first line.
    static QStringList gridColumn(Form_siaiSeiseki& w, int col)
    {
        QStringList values;
        for (int line = 0; line < w.DBGrid1->LineCount(); ++line)
            values << w.DBGrid1->CellText(line, col);
        return values;
    }
    static std::vector<double> numbers(const QStringList& texts)
    {
        std::vector<double> v;
        for (const QString& t : texts)
            v.push_back(t.toDouble());
        return v;
    }
    // Moves the player chooser to the player named `name`.
    static void choose(Form_siaiSeiseki& w, const QString& name)
    {
        // Button 0 sets the starting point and button 2 steps on from there. The limit of 20 steps
        // ends the search for a name that is not offered. The assertion then fails, but it leaves
        // just this helper, and the calling test goes on.
        w.Sensyu_move[0]->click();
        for (int i = 0; i < 20 && w.Txt_Sensyu->text() != name; ++i)
            w.Sensyu_move[2]->click();
        ASSERT_EQ(w.Txt_Sensyu->text(), name);
    }
};

// Grid columns of the seven sort commands.
constexpr int SortColumn[7] = {3, 4, 5, 6, 7, 8, 9};

} // namespace

TEST_F(MatchStatisticsWindow, SortTextsOfTheSevenCommands)
{
    // The position in this list is the command number, the same index that SortColumn and the sort
    // buttons use.
    const QStringList descending{u"上位計 DESC"_s, u"得点計 DESC"_s, u"最高点 DESC"_s, u"ST計 DESC"_s,
                                 u"ST最大 DESC"_s, u"SP計 DESC"_s, u"SP最大 DESC"_s};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(MatchStatistics::SortText(i, true), descending[i]);
        EXPECT_EQ(MatchStatistics::SortText(i, false), QString(descending[i]).replace(u"DESC"_s, u"ASC"_s));
    }
    EXPECT_EQ(MatchStatistics::ListStatement(2, true), u"SELECT * FROM ＿各試合のデータ項目統計 ORDER BY 最高点 DESC"_s);
    // With player IDs the statement gets a WHERE clause listing them in the order given; without
    // them, as in the check before, it covers everybody.
    EXPECT_EQ(MatchStatistics::ListStatement(0, false, {4, 9}),
              u"SELECT * FROM ＿各試合のデータ項目統計 WHERE 選手ID IN (4,9) ORDER BY 上位計 ASC"_s);
    EXPECT_EQ(MatchStatistics::NameCriterion(u"O'Neil"_s), u"選手名 = 'O''Neil'"_s);
    // Names compare as the database compares them: trailing blanks do not count.
    db()->ExecuteScript(u"INSERT INTO 選手 (選手ID, 選手名) VALUES (8, '山田  ');"_s);
    // Player 8 was stored with two trailing blanks and is still found beside player 1, so one
    // shown name can stand for several IDs.
    EXPECT_EQ(MatchStatistics::PlayersNamed(*db(), u"山田"_s), (QList<int>{1, 8}));
    EXPECT_EQ(MatchStatistics::PlayersNamed(*db(), u"O'Neil"_s), QList<int>{4});
    EXPECT_TRUE(MatchStatistics::PlayersNamed(*db(), u"誰か"_s).isEmpty());
    // An unknown name yields no IDs. The statement must then list nobody, not fall back to the
    // form without WHERE that lists everybody.
    EXPECT_EQ(column(MatchStatistics::ListStatementFor(*db(), 0, true, u"誰か"_s), u"選手名"_s), QStringList());
    // The narrowed list holds exactly the rows of the saved query whose name is the one shown.
    EXPECT_EQ(column(MatchStatistics::ListStatementFor(*db(), 1, true, u"山田"_s), u"試合ID"_s),
              column(u"SELECT * FROM ＿各試合のデータ項目統計 WHERE 選手名 = '山田' ORDER BY 得点計 DESC"_s, u"試合ID"_s));
}

TEST_F(MatchStatisticsWindow, OpensWithEverybodyDescendingAndAnEmptyList)
{
    Form_siaiSeiseki& w = open();
    EXPECT_EQ(w.Caption(), u"試合単位の統計"_s);
    EXPECT_EQ(w.Txt_Sensyu->text(), u"全　員"_s);
    // Index 1 stands for descending and index 0 for ascending, in the option buttons as in the
    // menu.
    EXPECT_TRUE(w.Opt_sort[1]->isChecked());
    EXPECT_TRUE(w.menu_sort[1]->isChecked());
    EXPECT_FALSE(w.menu_sort[0]->isChecked());
    EXPECT_EQ(w.DBGrid1->LineCount(), 0);
    QStringList captions;
    for (int c = 0; c < w.DBGrid1->ColumnCount(); ++c)
        captions << w.DBGrid1->ColumnCaption(c);
    // The other tests address cells by these positions: 0 is the name, 1 the date, 3 to 9 the
    // sortable values and 10 the match ID.
    EXPECT_EQ(captions, (QStringList{u"選手名"_s, u"試合日"_s, u"Ｇ数"_s, u"上位計"_s, u"得点計"_s, u"最高点"_s, u"ST計"_s,
                                     u"ST/G"_s, u"SP計"_s, u"SP/G"_s, u"試合ID"_s}));
}

TEST_F(MatchStatisticsWindow, EverySortInBothDirections)
{
    Form_siaiSeiseki& w = open();
    // The row count comes from the saved query itself, so the grid is measured against the
    // database. The check for 13 stops the test early if the history data changes.
    const int everyRow = int(column(u"＿各試合のデータ項目統計"_s, u"試合ID"_s).size());
    ASSERT_EQ(everyRow, 13) << "one row per player and night";
    for (bool descending : {true, false}) {
        // The direction is set before the clicks because a list takes it up when it is filled.
        w.menu_sort_Click(descending ? 1 : 0);
        for (int i = 0; i < 7; ++i) {
            SCOPED_TRACE(i);
            w.Cmd_what[i]->click();
            ASSERT_EQ(w.DBGrid1->LineCount(), everyRow);
            // Command i sorts grid column i + 3, for example command 2 the highest game in column
            // 5.
            const std::vector<double> v = numbers(gridColumn(w, SortColumn[i]));
            // Descending order is checked by reading from the back, where the values must not
            // fall. Equal neighbours pass in both directions, so the order among ties is left
            // open.
            if (descending)
                EXPECT_TRUE(std::is_sorted(v.rbegin(), v.rend()));
            else
                EXPECT_TRUE(std::is_sorted(v.begin(), v.end()));
        }
    }
    // The highest scratch game first: 佐藤's 220 of match 5.
    w.menu_sort_Click(1);
    // The loop ended in ascending order, so without the switch back the lowest game would come
    // first. The menu item is used here in place of the button with the same index.
    w.menu_what[2]->trigger();
    EXPECT_EQ(w.DBGrid1->CellText(0, 0), u"佐藤"_s);
    EXPECT_EQ(w.DBGrid1->CellText(0, 5), u"220"_s);
    EXPECT_EQ(w.DBGrid1->CellText(0, 1), u"2024/01/13"_s);
    EXPECT_EQ(w.DBGrid1->CellText(0, 10), u"5"_s);
}

TEST_F(MatchStatisticsWindow, DirectionAppliesFromTheNextListing)
{
    Form_siaiSeiseki& w = open();
    w.Cmd_what[6]->click();
    // Kept as a copy of the texts, to compare with the grid after the direction has changed.
    const QStringList before = gridColumn(w, 9);
    w.menu_sort[0]->trigger();
    EXPECT_TRUE(w.Opt_sort[0]->isChecked());
    EXPECT_FALSE(w.Opt_sort[1]->isChecked());
    EXPECT_TRUE(w.menu_sort[0]->isChecked());
    EXPECT_FALSE(w.menu_sort[1]->isChecked());
    EXPECT_EQ(gridColumn(w, 9), before) << "the shown list keeps its order";
    w.Cmd_what[6]->click();
    const std::vector<double> v = numbers(gridColumn(w, 9));
    EXPECT_TRUE(std::is_sorted(v.begin(), v.end()));

    // The option buttons change the direction but leave the menu's marks.
    w.Opt_sort[1]->click();
    // The menu still marks ascending while the next list comes out descending, so its marks cannot
    // be taken as the current direction.
    EXPECT_TRUE(w.menu_sort[0]->isChecked());
    w.Cmd_what[6]->click();
    const std::vector<double> d = numbers(gridColumn(w, 9));
    EXPECT_TRUE(std::is_sorted(d.rbegin(), d.rend()));
}

TEST_F(MatchStatisticsWindow, OnePlayerOrNone)
{
    Form_siaiSeiseki& w = open();
    choose(w, u"山田"_s);
    EXPECT_EQ(w.DBGrid1->LineCount(), 0) << "choosing a player lists nothing by itself";
    w.Cmd_what[1]->click();
    EXPECT_EQ(gridColumn(w, 0), (QStringList{u"山田"_s, u"山田"_s, u"山田"_s}));
    // Command 1 sorts by total points, so the match with 330 pins in two games stands before the
    // single games of 160 and 150.
    EXPECT_EQ(gridColumn(w, 4), (QStringList{u"330"_s, u"160"_s, u"150"_s}));
    EXPECT_EQ(gridColumn(w, 2), (QStringList{u"2"_s, u"1"_s, u"1"_s}));
    EXPECT_EQ(w.DBGrid1->CellText(0, 7), u"4"_s) << "ST/G of match 1: (3 + 5) / 2";

    // A quote in the name is doubled in the criterion.
    choose(w, u"O'Neil"_s);
    w.Cmd_what[0]->click();
    EXPECT_EQ(gridColumn(w, 0), QStringList{u"O'Neil"_s});

    // A player without games gives an empty list.
    choose(w, u"高橋"_s);
    w.Cmd_what[0]->click();
    EXPECT_EQ(w.DBGrid1->LineCount(), 0);
    // An empty result is shown as an empty grid, without a message box.
    EXPECT_TRUE(UiScript::ShownBoxes().empty());
}

TEST_F(MatchStatisticsWindow, GoingBackUnloadsAndTheNextOpeningStartsAfresh)
{
    Form_siaiSeiseki& w = open();
    choose(w, u"山田"_s);
    w.menu_sort_Click(0);
    w.Cmd_what[0]->click();
    w.cmd_back->click();
    QApplication::processEvents();
    // Events of deferred deletion are not delivered by processEvents when it is called outside an
    // event loop, so they are sent explicitly.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Form_siaiSeiseki::isLoaded());
    // The empty default makes the comparison fail if closing stored no value.
    EXPECT_EQ(SettingsStore::GetSetting(u"Form"_s, u"siai_sei_left"_s, QString()), u"25"_s);

    // The earlier reference belongs to the unloaded form and must not be used from here on.
    Form_siaiSeiseki& again = open();
    EXPECT_EQ(again.Txt_Sensyu->text(), u"全　員"_s);
    EXPECT_TRUE(again.Opt_sort[1]->isChecked());
    EXPECT_EQ(again.DBGrid1->LineCount(), 0);
    again.menu_off->trigger();
    EXPECT_FALSE(Form_siaiSeiseki::isLoaded());
}
