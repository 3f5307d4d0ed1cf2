// The check of the score-sheet window and its window Form_INFO.
#include "GameNotation.h"

#include "entry/forms/Form_INFO.h"
#include "entry/forms/InputCheck.h"
#include "entry/forms/form_main.h"
#include "entry/score/ScoreSheetModel.h"
#include "platform/gui/MdiFrame.h"
#include "platform/gui/MultiLineTextBox.h"
#include "platform/settings/SettingsStore.h"
#include "TempProgramFolder.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMdiSubWindow>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Runs the check for unfinished games against a real main window and reads what Form_INFO shows.
// The check first scores the game on display, then builds the list, puts it into the text box and
// shows the window. Closing hides the window and empties its text but keeps it loaded, so a later
// check fills the same window again. Its position is read from the settings on loading and written
// back on unloading.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

class InputCheckWindow : public testing::Test {
protected:
    void SetUp() override
    {
        // The night and its player must stand before the main window opens and shows them.
        StartNightWithEmptyLineup();
        Lineup::Place(0, 7, QStringLiteral("山田太郎"), 10);
        MdiFrame::Ensure().show();
        form_main::instance().Show();
        QApplication::processEvents();
    }
    void TearDown() override { MdiFrame::DestroyCurrent(); }

    ScoreSheetModel& model() { return form_main::instance().Model(); }
    QString shownList() { return Form_INFO::instance().Txt_INFO->Text(); }

    // As a member, the folder is made before SetUp and removed after TearDown, so it outlasts the
    // windows.
    TempProgramFolder folder{false};
};

TEST_F(InputCheckWindow, ListsTheShownGameAfterScoringIt)
{
    // A single first ball makes game 1 unfinished.
    model().Cmd_MARK_Click(7);
    form_main::instance().Cmd_INFO_Click();
    Form_INFO& info = Form_INFO::instance();
    EXPECT_TRUE(info.Visible());
    EXPECT_EQ(info.Caption(), QStringLiteral("入力情報"));
    EXPECT_EQ(shownList(), QStringLiteral("\r\n山田太郎 選手の 第 1ゲームが、入力途中です。\r\n"));
    // The control itself holds plain line feeds; Text() gives them back as carriage return and
    // line feed.
    EXPECT_EQ(info.Txt_INFO->toPlainText(), QStringLiteral("\n山田太郎 選手の 第 1ゲームが、入力途中です。\n"));
    EXPECT_FALSE(InputCheck::NothingUnfinished());

    // A picture to look at.
    QApplication::processEvents();
    info.SubWindow()->grab().save(QDir::temp().filePath(QStringLiteral("form_info.png")));

    // The box shown empty is what counts: the check scores the shown game
    // before it lists, and the emptied first ball leaves a game not started.
    model().setBoxText(0, EmptyBoxText);
    EXPECT_EQ(InputCheck::Cmd_INFO_Click(model()), QStringLiteral("入力途中のゲームはありません。"));
    EXPECT_EQ(Sheet(0, 0).BoxCode[0], MarkCode::Empty);
    EXPECT_TRUE(InputCheck::NothingUnfinished());
}

TEST_F(InputCheckWindow, ClosingEmptiesTheListAndTheNextCheckBuildsItAgain)
{
    // Index 2 is game 3, which is not the game on display: the list covers the other games too.
    SetCodes(Sheet(0, 2), "9-X.");
    InputCheck::Cmd_INFO_Click(model());
    Form_INFO& info = Form_INFO::instance();
    EXPECT_EQ(info.Cmd_OK->text(), QStringLiteral("閉じる (&C)"));
    info.Cmd_OK->click();
    EXPECT_FALSE(info.Visible());
    EXPECT_TRUE(Form_INFO::isLoaded());
    EXPECT_EQ(shownList(), QString());
    // The answer does not come from the text box, which is empty by now.
    EXPECT_FALSE(InputCheck::NothingUnfinished());

    InputCheck::Cmd_INFO_Click(model());
    EXPECT_TRUE(info.Visible());
    EXPECT_EQ(shownList(), QStringLiteral("\r\n山田太郎 選手の 第 3ゲームが、入力途中です。\r\n"));
    EXPECT_EQ(info.menu_off->text(), QStringLiteral("閉じる(&X)"));
    info.menu_off->trigger();
    EXPECT_FALSE(info.Visible());
    EXPECT_EQ(shownList(), QString());
}

TEST_F(InputCheckWindow, PositionFromInfoKeysNeverBelow25)
{
    // Both values have to be stored before instance() loads the window. A left of 3 is raised to
    // 25, while 1200 stays as it is.
    SettingsStore::SaveSetting(QStringLiteral("form"), QStringLiteral("info_Left"), QStringLiteral("3"));
    SettingsStore::SaveSetting(QStringLiteral("form"), QStringLiteral("info_Top"), QStringLiteral("1200"));
    Form_INFO& info = Form_INFO::instance();
    EXPECT_FLOAT_EQ(info.Left(), 25);
    EXPECT_FLOAT_EQ(info.Top(), 1200);
    info.Move(600, 700);
    EXPECT_TRUE(Form_INFO::unload());
    // The keys are read in other letter case than they were saved in, so the case must not matter.
    EXPECT_EQ(SettingsStore::GetSetting(QStringLiteral("Form"), QStringLiteral("info_left"), {}), QStringLiteral("600"));
    EXPECT_EQ(SettingsStore::GetSetting(QStringLiteral("Form"), QStringLiteral("info_top"), {}), QStringLiteral("700"));
}

}
