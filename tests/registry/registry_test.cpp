// The three registry windows on the club fixture (players 0..6, seasons 1
// and 2, handicap rows 1..5): adding, editing and deleting through their
// grids, the rows the database refuses, and the protected everybody row.
#include "entry/forms/Form_NewPlayer.h"
#include "entry/forms/form_HDCP.h"
#include "entry/forms/form_srs.h"
#include "frame/forms/WindowOpeners.h"
#include "platform/gui/data/DataControl.h"
#include "platform/gui/data/DataGrid.h"
#include "platform/settings/SettingsStore.h"
#include "RegistryFixture.h"

#include <QAction>
#include <QHeaderView>
#include <QMdiSubWindow>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

// Compared in full, line break included, by the player tests and by the handicap window's
// everybody test, so both windows must show this one text and a change of its wording has to be
// made here too.
const QString EverybodyMessage = QStringLiteral("選手ID 0 の「全　員」は全選手を表す行のため、\r\n"
                                                "選手IDと選手名の変更や削除はできません。");

// Reads the stored data through a recordset of its own, not through the window's grid, so a check
// with it sees what reached the database. A row becomes one string with its fields joined by "|",
// such as "2|第2期（改）" for two fields. Row order is sure only where the statement has ORDER BY.
QStringList values(const QString& sql)
{
    auto rs = dao::Database::Open(QStringLiteral("skorvik.mdb"))->OpenRecordset(sql, dao::RecordsetType::Snapshot);
    QStringList out;
    // The count keeps MoveFirst away from an empty recordset; no rows give an empty list, which
    // the deletion test relies on.
    if (rs->RecordCount() > 0)
        for (rs->MoveFirst(); !rs->AtEOF(); rs->MoveNext()) {
            QStringList row;
            for (int f = 0; f < rs->FieldCount(); ++f)
                row << DataControl::TextOf(rs->Field(f));
            out << row.join(QLatin1Char('|'));
        }
    return out;
}

// Sends the press alone, with no release. sendEvent delivers before it returns and does not take
// the event over, so a local event is enough and its effect can be checked on the next line.
void pressKey(QWidget* w, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

// Selects whole lines through their record selectors, as for deleting.
void selectLines(DataGrid* grid, std::initializer_list<int> lines)
{
    // The Select flag below only adds to a selection, so lines left over from an earlier call
    // would be deleted along with the wanted ones.
    grid->clearSelection();
    for (int line : lines)
        grid->selectionModel()->select(grid->model()->index(line, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// Puts the focus on a control of the active main window, coming from another control.
void focusFromOutside(ChildWindow& window, QWidget* target)
{
    // A widget gets the keyboard focus only in the active window, so the frame is activated before
    // any focus is set.
    MdiFrame::Current()->activateWindow();
    QApplication::processEvents();
    // Setting the focus on a widget that already has it sends no focus event. Going by way of the
    // button makes the target really receive one. The window must have a button with the object
    // name cmd_back.
    window.findChild<QPushButton*>(QStringLiteral("cmd_back"))->setFocus();
    QApplication::processEvents();
    target->setFocus();
    QApplication::processEvents();
}

// ---- player registry ------------------------------------------------------------------

class PlayerRegistry : public RegistryTest {
protected:
    // Asked for anew at each use and never kept: tests close the window and show it again, and a
    // held reference could point to the closed one.
    static Form_NewPlayer& w() { return Form_NewPlayer::instance(); }
    static DataGrid* grid() { return w().DBG_Sensyu; }
};

TEST_F(PlayerRegistry, OpensOnThePlayerTableWithEveryPermission)
{
    ASSERT_TRUE(WindowOpeners::OpenPlayerRegistry());
    EXPECT_TRUE(w().Visible());
    EXPECT_EQ(w().Caption(), QStringLiteral("選手の登録"));
    QStringList captions;
    for (int c = 0; c < grid()->ColumnCount(); ++c)
        captions << grid()->ColumnCaption(c);
    EXPECT_EQ(captions, (QStringList{"選手ID", "選手名", "初参加", "誕生日", "アドレス", "本名"}));
    EXPECT_TRUE(grid()->AllowUpdate() && grid()->AllowAddNew() && grid()->AllowDelete());
    // Seven players, 0 to 6, and the empty append line, which counts as a line while adding is
    // allowed.
    EXPECT_EQ(grid()->LineCount(), 8);
    EXPECT_EQ(grid()->CellText(0, 1), QStringLiteral("全　員"));
}

TEST_F(PlayerRegistry, AddsEditsAndDeletesPlayers)
{
    w().Show();
    // A new player on the append line, a changed address, a deleted player.
    const int append = grid()->AppendLine();
    // The three cells belong to one new row: the line number taken before the first entry stays
    // right until the row is left.
    ASSERT_TRUE(grid()->TypeIntoCell(append, 0, QStringLiteral("20")));
    ASSERT_TRUE(grid()->TypeIntoCell(append, 1, QStringLiteral("中村")));
    ASSERT_TRUE(grid()->TypeIntoCell(append, 5, QStringLiteral("中村 一郎")));
    ASSERT_TRUE(grid()->TypeIntoCell(2, 4, QStringLiteral("駅前1-2")));
    selectLines(grid(), {5});
    grid()->DeleteSelectedRows();
    w().cmd_back_Click();
    EXPECT_FALSE(Form_NewPlayer::isLoaded());
    EXPECT_EQ(values(QStringLiteral("SELECT 選手ID, 選手名, 本名 FROM 選手 WHERE 選手ID = 20")),
              QStringList{QStringLiteral("20|中村|中村 一郎")});
    EXPECT_EQ(values(QStringLiteral("SELECT アドレス FROM 選手 WHERE 選手ID = 2")), QStringList{QStringLiteral("駅前1-2")});
    EXPECT_TRUE(values(QStringLiteral("SELECT * FROM 選手 WHERE 選手ID = 5")).isEmpty());
    EXPECT_TRUE(UiScript::ShownBoxes().empty());
}

TEST_F(PlayerRegistry, TheEverybodyRowCannotBeRenamedRenumberedOrDeleted)
{
    w().Show();
    struct Case {
        const char* what;
        std::function<bool()> act;
    };
    // The two edits return whether the cell took the text. Deleting gives no such answer and
    // returns a fixed false, so that case is proved by the message, the beep and the row count
    // after the loop.
    const std::vector<Case> cases{
        {"rename", [] { return grid()->TypeIntoCell(0, 1, QStringLiteral("みんな")); }},
        {"renumber", [] { return grid()->TypeIntoCell(0, 0, QStringLiteral("99")); }},
        {"delete", [] {
             selectLines(grid(), {0, 3});
             grid()->DeleteSelectedRows();
             return false;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts the record of boxes and beeps afresh, so each case expects exactly one beep
        // instead of a growing total. The answer has to be queued before the act, because the box
        // opens during it.
        UiScript::Begin();
        UiScript::AnswerMsgBox(Ui::Answer::Ok);
        EXPECT_FALSE(c.act());
        EXPECT_EQ(UiScript::LastShown().text, EverybodyMessage);
        EXPECT_EQ(UiScript::Beeps(), 1);
        // A refused change must leave nothing pending, or closing the window after the loop would
        // try to store it.
        EXPECT_FALSE(w().Data_Sensyu->DataChanged());
    }
    w().cmd_back_Click();
    EXPECT_EQ(values(QStringLiteral("SELECT 選手ID, 選手名 FROM 選手 WHERE 選手ID = 0")),
              QStringList{QStringLiteral("0|全　員")});
    // A refused deletion deletes none of the selected rows.
    EXPECT_EQ(rows(QStringLiteral("選手")), 7);
    // Its other columns may be written, and other players may be renamed.
    w().Show();
    UiScript::Begin();
    ASSERT_TRUE(grid()->TypeIntoCell(0, 4, QStringLiteral("クラブ全体")));
    ASSERT_TRUE(grid()->TypeIntoCell(1, 1, QStringLiteral("佐藤 健")));
    w().cmd_back_Click();
    EXPECT_EQ(values(QStringLiteral("SELECT アドレス FROM 選手 WHERE 選手ID = 0")), QStringList{QStringLiteral("クラブ全体")});
    EXPECT_EQ(values(QStringLiteral("SELECT 選手名 FROM 選手 WHERE 選手ID = 1")), QStringList{QStringLiteral("佐藤 健")});
}

TEST_F(PlayerRegistry, ARefusedRowOnClosingIsSaidAndKeptForCorrection)
{
    w().Show();
    const int append = grid()->AppendLine();
    ASSERT_TRUE(grid()->TypeIntoCell(append, 0, QStringLiteral("3"))); // 高橋 has ID 3
    ASSERT_TRUE(grid()->TypeIntoCell(append, 1, QStringLiteral("二人目")));
    // The button, the menu item and the window's own frame must all take the same path: try to
    // store, report, ask, and stay open on No.
    for (const auto& close : std::vector<std::function<void()>>{[] { w().cmd_back_Click(); },
                                                                 [] { w().menu_OK->trigger(); },
                                                                 [] { w().SubWindow()->close(); }}) {
        UiScript::Begin();
        // Answers are used up in the order the boxes appear: the error, the notice that the data
        // could not be saved, then the question whose No keeps the window open.
        UiScript::AnswerMsgBox(Ui::Answer::Ok);
        UiScript::AnswerMsgBox(Ui::Answer::Ok);
        UiScript::AnswerMsgBox(Ui::Answer::No); // kept for correction
        close();
        // An ASSERT, because the next lines index into the list and would read past its end if
        // fewer boxes had come.
        ASSERT_EQ(UiScript::ShownBoxes().size(), 3u);
        EXPECT_EQ(UiScript::ShownBoxes()[0].text, QStringLiteral("error"));
        EXPECT_TRUE(UiScript::ShownBoxes()[1].text.startsWith(QStringLiteral("データを保存できませんでした。")));
        EXPECT_TRUE(Form_NewPlayer::isLoaded());
        // The row is still being added with its text intact, so the next way of closing meets the
        // same refused row and nothing is typed again.
        EXPECT_TRUE(w().Data_Sensyu->Adding());
        EXPECT_EQ(grid()->CellText(w().Data_Sensyu->CurrentRow(), 1), QStringLiteral("二人目"));
    }
    // Corrected, it is stored as the window closes.
    UiScript::Begin();
    ASSERT_TRUE(grid()->TypeIntoCell(w().Data_Sensyu->CurrentRow(), 0, QStringLiteral("21")));
    w().cmd_back_Click();
    EXPECT_FALSE(Form_NewPlayer::isLoaded());
    EXPECT_EQ(values(QStringLiteral("SELECT 選手名 FROM 選手 WHERE 選手ID = 21")), QStringList{QStringLiteral("二人目")});
    EXPECT_EQ(values(QStringLiteral("SELECT 選手名 FROM 選手 WHERE 選手ID = 3")), QStringList{QStringLiteral("高橋")});
}

TEST_F(PlayerRegistry, EscapeDropsARefusedRowSoTheWindowCanClose)
{
    w().Show();
    // ID 2 is taken, so this row would be refused if it were stored. One typed cell is enough to
    // start a new row.
    ASSERT_TRUE(grid()->TypeIntoCell(grid()->AppendLine(), 0, QStringLiteral("2")));
    grid()->setFocus();
    pressKey(grid(), Qt::Key_Escape);
    EXPECT_FALSE(w().Data_Sensyu->Adding());
    // No answer is queued here: once Escape has dropped the row, closing has nothing to store and
    // so nothing to ask.
    w().cmd_back_Click();
    EXPECT_FALSE(Form_NewPlayer::isLoaded());
    EXPECT_EQ(rows(QStringLiteral("選手")), 7);
}

TEST_F(PlayerRegistry, TheFocusComingIntoTheGridMovesToTheLastRowAndThePositionIsKept)
{
    // Saved before the window is first asked for, so that it opens with these values. The negative
    // left edge is not used and comes out as 25, while the top of 300 is taken as it is.
    SettingsStore::SaveSetting(QStringLiteral("form"), QStringLiteral("np_Left"), QStringLiteral("-40"));
    SettingsStore::SaveSetting(QStringLiteral("form"), QStringLiteral("np_Top"), QStringLiteral("300"));
    w().Show();
    EXPECT_EQ(w().Left(), 25);
    EXPECT_EQ(w().Top(), 300);
    // The window opens on the first row, which shows that the later move to row 6, the last of
    // seven counted from 0, comes from the focus and not from opening.
    EXPECT_EQ(w().Data_Sensyu->CurrentRow(), 0);
    focusFromOutside(w(), grid());
    EXPECT_EQ(w().Data_Sensyu->CurrentRow(), 6);
    w().Move(500, 400);
    w().cmd_back_Click();
    EXPECT_EQ(SettingsStore::GetSetting(QStringLiteral("form"), QStringLiteral("np_left"), QString()), QStringLiteral("500"));
    EXPECT_EQ(SettingsStore::GetSetting(QStringLiteral("form"), QStringLiteral("np_top"), QString()), QStringLiteral("400"));
}

// ---- season registry ------------------------------------------------------------------

class SeasonRegistry : public RegistryTest {
protected:
    static form_srs& w() { return form_srs::instance(); }
    static DataGrid* grid() { return w().DBG_srs; }
};

TEST_F(SeasonRegistry, AddsEditsAndDeletesSeasons)
{
    ASSERT_TRUE(WindowOpeners::OpenSeasonRegistry());
    EXPECT_EQ(w().Caption(), QStringLiteral("シーズンの設定"));
    EXPECT_EQ(grid()->ColumnCaption(0), QStringLiteral("シーズンID"));
    EXPECT_TRUE(grid()->AllowUpdate() && grid()->AllowAddNew() && grid()->AllowDelete());
    ASSERT_TRUE(grid()->TypeIntoCell(1, 2, QStringLiteral("第2期（改）")));
    // A season typed with its name only gets its ID from the database.
    ASSERT_TRUE(grid()->TypeIntoCell(grid()->AppendLine(), 2, QStringLiteral("第3期")));
    // Leaves the append line, so that the new season is stored before another line is selected and
    // deleted.
    ASSERT_TRUE(grid()->ClickLine(0));
    selectLines(grid(), {0});
    grid()->DeleteSelectedRows();
    w().cmd_back_Click();
    EXPECT_FALSE(form_srs::isLoaded());
    EXPECT_EQ(values(QStringLiteral("SELECT シーズンID, シーズン名 FROM シーズン ORDER BY シーズンID")),
              (QStringList{QStringLiteral("2|第2期（改）"), QStringLiteral("3|第3期")}));
}

TEST_F(SeasonRegistry, ADuplicateSeasonIdOnClosingIsSaidAndKeptForCorrection)
{
    w().Show();
    const int append = grid()->AppendLine();
    ASSERT_TRUE(grid()->TypeIntoCell(append, 0, QStringLiteral("2")));
    ASSERT_TRUE(grid()->TypeIntoCell(append, 2, QStringLiteral("重複")));
    // Two answers suffice here, where the player registry needs three: the season window shows its
    // refusal in one box and then asks.
    UiScript::AnswerMsgBox(Ui::Answer::Ok);
    UiScript::AnswerMsgBox(Ui::Answer::No); // kept for correction
    w().menu_OK->trigger();
    EXPECT_TRUE(UiScript::ShownBoxes().front().text.startsWith(form_srs::RefusedRowMessage()));
    EXPECT_EQ(UiScript::Beeps(), 1);
    EXPECT_TRUE(form_srs::isLoaded());
    EXPECT_TRUE(w().data_srs->Adding());
    EXPECT_EQ(rows(QStringLiteral("シーズン")), 2);

    // The current row is still the refused one. ID 5 is free, so the same row can be stored, and
    // season 2 must keep its old name.
    ASSERT_TRUE(grid()->TypeIntoCell(w().data_srs->CurrentRow(), 0, QStringLiteral("5")));
    w().cmd_back_Click();
    EXPECT_FALSE(form_srs::isLoaded());
    EXPECT_EQ(values(QStringLiteral("SELECT シーズン名 FROM シーズン WHERE シーズンID = 5")), QStringList{QStringLiteral("重複")});
    EXPECT_EQ(values(QStringLiteral("SELECT シーズン名 FROM シーズン WHERE シーズンID = 2")), QStringList{QStringLiteral("第2期")});
}

TEST_F(SeasonRegistry, TheFocusComingIntoTheGridMovesToTheLastRow)
{
    w().Show();
    focusFromOutside(w(), grid());
    EXPECT_EQ(w().data_srs->CurrentRow(), 1);
}

// ---- handicap registry ----------------------------------------------------------------

class HandicapRegistry : public RegistryTest {
protected:
    static form_HDCP& w() { return form_HDCP::instance(); }
    static DataGrid* grid() { return w().DBG_hdcp; }
    // Each condition here is the opposite of one in entering(). A window that switched only some
    // of its controls therefore satisfies neither, and the test fails. isVisibleTo asks whether a
    // button would show if the window did, so the answer does not depend on the window being on
    // screen.
    static bool browsing()
    {
        return !w().Cmd_Add[2]->isVisibleTo(&w()) && w().Cmd_Add[0]->isVisibleTo(&w())
               && w().Cmd_Add[1]->isVisibleTo(&w()) && w().cmd_back->isEnabled() && w().menu_OK->isEnabled()
               && !w().menu_hdcp[2]->isEnabled() && !grid()->AllowUpdate() && !grid()->AllowAddNew();
    }
    static bool entering()
    {
        return w().Cmd_Add[2]->isVisibleTo(&w()) && !w().Cmd_Add[0]->isVisibleTo(&w())
               && !w().Cmd_Add[1]->isVisibleTo(&w()) && !w().cmd_back->isEnabled() && !w().menu_OK->isEnabled()
               && w().menu_hdcp[2]->isEnabled() && grid()->AllowUpdate() && grid()->AllowAddNew();
    }
    // All handicap rows in one string, as player, season and handicap: "1|2|12" is player 1 in
    // season 2 with 12. Ordering by ID puts newly added rows at the end.
    static QString handicaps()
    {
        return values(QStringLiteral("SELECT 選手ID, シーズンID, ハンデ FROM ハンデ ORDER BY ID")).join(QLatin1Char(' '));
    }
};

TEST_F(HandicapRegistry, OpensForBrowsingWithRowsThatMayOnlyBeDeleted)
{
    ASSERT_TRUE(WindowOpeners::OpenHandicapRegistry());
    EXPECT_EQ(w().Caption(), QStringLiteral("シーズン名・選手名・ハンデキャップの追加・変更"));
    QStringList captions;
    for (int c = 0; c < grid()->ColumnCount(); ++c)
        captions << grid()->ColumnCaption(c);
    EXPECT_EQ(captions, (QStringList{"", "ID", "S_ID", "シーズン時期", "選手ID", "選手名", "ハンデ"}));
    EXPECT_TRUE(browsing());
    EXPECT_TRUE(grid()->AllowDelete());
    EXPECT_EQ(grid()->LineCount(), 5);
    EXPECT_EQ(grid()->CellText(0, 5), QStringLiteral("佐藤"));
    // The cell refuses the text because updating is off while browsing, although deleting is
    // allowed.
    EXPECT_FALSE(grid()->TypeIntoCell(0, 6, QStringLiteral("99")));
    selectLines(grid(), {4});
    grid()->DeleteSelectedRows();
    EXPECT_EQ(handicaps(), QStringLiteral("1|1|10 2|1|20 3|1|0 1|2|12"));
}

TEST_F(HandicapRegistry, AddingAHandicapUnderTheMarksAndFinishing)
{
    w().Show();
    w().Cmd_Add[0]->click();
    EXPECT_TRUE(entering());
    EXPECT_EQ(w().HdcpEntryMode, form_HDCP::Adding);
    EXPECT_FALSE(w().menu_hdcp[0]->isEnabled());
    EXPECT_TRUE(w().menu_hdcp[1]->isEnabled());
    // Adding moves to the last of the five rows, counted from 0.
    EXPECT_EQ(w().Data_HDCP->CurrentRow(), 4);
    const int append = grid()->AppendLine();
    // Only season ID, player ID and handicap are typed, in columns 2, 4 and 6, the ones the marks
    // stand over. Finishing stores the row, and a negative handicap is accepted.
    ASSERT_TRUE(grid()->TypeIntoCell(append, 2, QStringLiteral("2")));
    ASSERT_TRUE(grid()->TypeIntoCell(append, 4, QStringLiteral("3")));
    ASSERT_TRUE(grid()->TypeIntoCell(append, 6, QStringLiteral("-4")));
    w().Cmd_Add[2]->click();
    EXPECT_TRUE(browsing());
    EXPECT_EQ(w().HdcpEntryMode, form_HDCP::Finished);
    EXPECT_EQ(handicaps(), QStringLiteral("1|1|10 2|1|20 3|1|0 1|2|12 4|2|5 3|2|-4"));
    // The query fills in the season period and the player's name.
    const int last = w().Data_HDCP->CurrentRow();
    EXPECT_EQ(grid()->CellText(last, 3), QStringLiteral("2023後期"));
    EXPECT_EQ(grid()->CellText(last, 5), QStringLiteral("高橋"));
    w().cmd_back->click();
    EXPECT_FALSE(form_HDCP::isLoaded());
}

TEST_F(HandicapRegistry, AHandicapForAMissingPlayerIsRefusedAndTheModeStays)
{
    w().Show();
    w().menu_hdcp[0]->trigger();
    const int append = grid()->AppendLine();
    ASSERT_TRUE(grid()->TypeIntoCell(append, 2, QStringLiteral("1")));
    // The fixture's players end at 6, so 77 refers to nobody.
    ASSERT_TRUE(grid()->TypeIntoCell(append, 4, QStringLiteral("77")));
    ASSERT_TRUE(grid()->TypeIntoCell(append, 6, QStringLiteral("8")));
    UiScript::AnswerMsgBox(Ui::Answer::Ok);
    w().Cmd_Add[2]->click();
    EXPECT_EQ(UiScript::LastShown().text, QStringLiteral("入力した選手IDに誤りがあります"));
    EXPECT_EQ(UiScript::LastShown().buttons, Ui::Buttons::OkOnly);
    EXPECT_TRUE(entering());
    EXPECT_EQ(w().HdcpEntryMode, form_HDCP::Adding);
    EXPECT_TRUE(w().Data_HDCP->Adding());
    EXPECT_EQ(rows(QStringLiteral("ハンデ")), 5);
    // The window's own close commands are off meanwhile; its frame stores or refuses.
    w().cmd_back_Click();
    // The method is called directly because a click on the disabled button would do nothing. It
    // must decline by itself and without a box, which the count of two further down confirms: one
    // from finishing, one from the frame.
    EXPECT_TRUE(form_HDCP::isLoaded());
    UiScript::AnswerMsgBox(Ui::Answer::Ok);
    w().SubWindow()->close();
    EXPECT_TRUE(form_HDCP::isLoaded());
    EXPECT_EQ(UiScript::ShownBoxes().size(), 2u);

    // Corrected, it is stored by finishing.
    ASSERT_TRUE(grid()->TypeIntoCell(w().Data_HDCP->CurrentRow(), 4, QStringLiteral("5")));
    w().menu_hdcp[2]->trigger();
    EXPECT_TRUE(browsing());
    EXPECT_EQ(handicaps(), QStringLiteral("1|1|10 2|1|20 3|1|0 1|2|12 4|2|5 5|1|8"));
}

TEST_F(HandicapRegistry, PassingFromAddingToChangingAndFinishing)
{
    w().Show();
    w().Cmd_Add[0]->click();
    w().menu_hdcp[1]->trigger();
    EXPECT_EQ(w().HdcpEntryMode, form_HDCP::Changing);
    EXPECT_TRUE(entering());
    // Adding stays off until finishing: each mode leaves the other's item as it was.
    EXPECT_FALSE(w().menu_hdcp[0]->isEnabled());
    EXPECT_FALSE(w().menu_hdcp[1]->isEnabled());
    ASSERT_TRUE(grid()->TypeIntoCell(1, 6, QStringLiteral("25")));
    w().Cmd_Add[2]->click();
    EXPECT_TRUE(browsing());
    EXPECT_TRUE(w().menu_hdcp[0]->isEnabled() && w().menu_hdcp[1]->isEnabled());
    EXPECT_EQ(handicaps(), QStringLiteral("1|1|10 2|1|25 3|1|0 1|2|12 4|2|5"));
}

TEST_F(HandicapRegistry, TheEverybodyRowKeepsItsNameHereToo)
{
    // Inserted before the window is shown, so that its query already includes the row.
    db()->Execute(QStringLiteral("INSERT INTO ハンデ (選手ID, シーズンID, ハンデ) VALUES (0, 1, 0)"));
    w().Show();
    w().Cmd_Add[1]->click();
    // The line is looked up by player ID, as its place depends on the order of the query. If none
    // matches, the -1 stops the test before it is used as a line number.
    int line = -1;
    for (int l = 0; l < grid()->LineCount(); ++l)
        if (grid()->CellText(l, 4) == QStringLiteral("0"))
            line = l;
    ASSERT_GE(line, 0);
    UiScript::AnswerMsgBox(Ui::Answer::Ok);
    // The name shown here comes from the player table, so writing it would rename the player from
    // another window.
    EXPECT_FALSE(grid()->TypeIntoCell(line, 5, QStringLiteral("みんな")));
    EXPECT_EQ(UiScript::LastShown().text, EverybodyMessage);
    // Its handicap may change.
    EXPECT_TRUE(grid()->TypeIntoCell(line, 6, QStringLiteral("3")));
    w().Cmd_Add[2]->click();
    EXPECT_EQ(values(QStringLiteral("SELECT 選手名 FROM 選手 WHERE 選手ID = 0")), QStringList{QStringLiteral("全　員")});
    EXPECT_EQ(values(QStringLiteral("SELECT ハンデ FROM ハンデ WHERE 選手ID = 0")), QStringList{QStringLiteral("3")});
}

TEST_F(HandicapRegistry, ItOpensThePlayerAndSeasonRegistries)
{
    w().Show();
    // Index 0 stands for players and 1 for seasons, in the buttons as in the menu. One is opened
    // by button and the other by menu, so both routes are used once.
    w().Cmd_New[0]->click();
    EXPECT_TRUE(Form_NewPlayer::isLoaded() && Form_NewPlayer::instance().Visible());
    w().menu_add[1]->trigger();
    EXPECT_TRUE(form_srs::isLoaded() && form_srs::instance().Visible());
    EXPECT_EQ(w().Lbl_mark[1]->text(), QStringLiteral("▼"));
}

TEST_F(HandicapRegistry, TheMarksStandAboveTheirColumns)
{
    w().Show();
    // Lets pending layout work finish, as the geometry read below would otherwise be that of an
    // earlier state.
    QApplication::processEvents();
    const int columns[] = {2, 4, 6};
    for (int i = 0; i < 3; ++i) {
        const QRect mark = w().Lbl_mark[i]->geometry();
        // A column's position counts from the viewport, which starts to the right of the row
        // header, so the header's width and the grid's left edge are added to reach the mark's
        // coordinates. With left 10, header 20, position 100 and width 60 the middle is 10 + 20 +
        // 100 + 30 = 160, and a mark centred from 156 to 164 passes.
        const int middle = grid()->geometry().left() + grid()->verticalHeader()->width()
                           + grid()->columnViewportPosition(columns[i]) + grid()->columnWidth(columns[i]) / 2;
        EXPECT_NEAR(mark.center().x(), middle, 4) << i;
        EXPECT_LE(mark.bottom(), grid()->geometry().top());
    }
}

}
