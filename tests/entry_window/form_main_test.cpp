// A game entered by clicking the mark buttons of the score-sheet window,
// inside the main window, shows the running scores of the score sheet.
#include "entry/forms/BallBox.h"
#include "entry/forms/form_main.h"
#include "entry/score/ScoreSheetModel.h"
#include "platform/gui/MdiFrame.h"
#include "platform/gui/UiScript.h"
#include "shared/SharedState.h"
#include "EmptyNight.h"
#include "TempProgramFolder.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

class ScoreWindow : public testing::Test {
protected:
    void SetUp() override
    {
        StartEmptyNight();
        MdiFrame::Ensure().show();
        form_main::instance().Show();
        QApplication::processEvents();
    }
    void TearDown() override { MdiFrame::DestroyCurrent(); }

    // Clicks the mark buttons by code, in order.
    void click(std::initializer_list<int> codes)
    {
        for (int code : codes) {
            QPushButton* button = form_main::instance().findChild<QPushButton*>(
                QStringLiteral("Cmd_MARK(%1)").arg(code));
            ASSERT_NE(button, nullptr) << code;
            button->click();
            QApplication::processEvents();
        }
    }

    QStringList shownRunningScores()
    {
        QStringList shown;
        for (int k = 1; k <= 10; ++k)
            shown << form_main::instance().Txt_score[k]->text();
        return shown;
    }

    TempProgramFolder folder{false};
};

TEST_F(ScoreWindow, AGameClickedInShowsItsRunningScores)
{
    // 9 - | X | 7 / | F 9 | X | X | 8 1 | G / | 6 2 | X 7 /
    click({9, 19, 10, 7, 20, 21, 9, 10, 10, 8, 1, 0, 20, 6, 2, 10, 7, 20});
    EXPECT_EQ(shownRunningScores(),
              QStringList({"9", "29", "39", "48", "76", "95", "104", "120", "128", "148"}));
    EXPECT_EQ(form_main::instance().Txt_score[0]->text(), "148");
    EXPECT_EQ(form_main::instance().Txt_MARK[0]->text(), "９");
    EXPECT_EQ(form_main::instance().Txt_MARK[1]->text(), "－");
    EXPECT_EQ(form_main::instance().Txt_MARK[2]->text(), "＊");
    EXPECT_EQ(form_main::instance().Txt_MARK[20]->text(), "／");
    EXPECT_EQ(Sheet(0, 0).FrameScore[10], 148);

    // A picture to look at: the window inside the main window.
    MdiFrame::Current()->resize(900, 300);
    QApplication::processEvents();
    MdiFrame::Current()->grab().save(QDir::temp().filePath(QStringLiteral("form_main.png")));
}

TEST_F(ScoreWindow, APerfectGameAndTheTenthFramesThirdBallRefused)
{
    click({10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10});
    EXPECT_EQ(form_main::instance().Txt_score[0]->text(), "300");

    // Start the game again: after 7 2 in the tenth frame there is no third
    // ball and the cursor stays on box 19, so a further 5 replaces the 2 and
    // is refused by the sum with box 18.
    Sheet.allocate(LastSlot, MaxGame);
    form_main::unload();
    // The first game's backup is offered for recovery: not taken, and kept aside.
    UiScript::AnswerMsgBox(Ui::Answer::No);
    UiScript::AnswerMsgBox(Ui::Answer::Ok);
    form_main::instance().Show();
    QApplication::processEvents();
    click({9, 19, 9, 19, 9, 19, 9, 19, 9, 19, 9, 19, 9, 19, 9, 19, 9, 19, 7, 2, 5});
    EXPECT_EQ(Sheet(0, 0).BoxCode[18], 7);
    EXPECT_EQ(Sheet(0, 0).BoxCode[19], MarkCode::Empty);
    EXPECT_EQ(Sheet(0, 0).BoxCode[20], MarkCode::Empty);
    EXPECT_EQ(form_main::instance().Txt_score[10]->text(), "88");
}

} // namespace
