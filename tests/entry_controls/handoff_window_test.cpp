// "統計へ" and "選手情報" of the score-sheet window.
#include "EntryWindowFixture.h"

#include "entry/forms/Form_INFO.h"
#include "entry/forms/RisingScrollBar.h"
#include "evaluation/forms/Form_Data.h"
#include "platform/gui/MultiLineTextBox.h"

#include <QAction>

namespace {

// Plays the end of a night through the real score-sheet window. A test fills lineup slots with
// marks, queues an answer where a question is expected, presses the hand-off button or its menu
// item, and then reads the last box shown, the recorded openers and the shared score cards. The
// answer has to be queued before the click that raises the question. Going on hides the entry
// windows but keeps their data, so a test can return and hand off again.
class HandOffWindow : public EntryWindowTest {
protected:
    // Lineup slots 0..2: 佐藤, 鈴木, 高橋.
    void game(int slot, const char* line)
    {
        // Slots count from 0 here but from 1 in chooseSlot, so slot 2 is asked for as 3.
        chooseSlot(1, slot + 1);
        marks(QString::fromLatin1(line));
    }
    static const UiScript::Shown& asked() { return UiScript::LastShown(); }
};

TEST_F(HandOffWindow, UnfinishedGamesAreOfferedFirstThenTheNightIsHandedOn)
{
    game(0, "X X X X X X X X X X X X");
    game(1, "9 - 9 - 9 - 9 - 9 - 9 - 9 - 9 - 9 - 9 -");
    // Frame 1 is 7 2 and frame 2 stops after its first ball, so this is the one unfinished game.
    game(2, "7 2 7");

    // Yes means going back to complete the game, so no opener may be recorded.
    UiScript::AnswerMsgBox(Ui::Answer::Yes);
    click(sheet().Cmd_TOKEI);
    EXPECT_EQ(asked().text, QStringLiteral("入力していないデータを入力してください"));
    EXPECT_EQ(asked().buttons, Ui::Buttons::YesNo);
    EXPECT_EQ(asked().icon, Ui::Icon::Exclamation);
    EXPECT_EQ(asked().defaultButton, 1);
    EXPECT_TRUE(Form_INFO::instance().Visible());
    // The name is cut to five places, and the two finished games are not listed.
    EXPECT_EQ(Form_INFO::instance().Txt_INFO->Text(),
              QStringLiteral("\r\n") + SlotName[2].left(5) + QStringLiteral("選手の 第 1ゲームが、入力途中です。\r\n"));
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(sheet().Visible());

    // Going on anyway: the night is condensed and the evaluation is asked for.
    UiScript::AnswerMsgBox(Ui::Answer::No);
    sheet().menu_OK->trigger();
    QApplication::processEvents();
    EXPECT_EQ(opened, QStringList({"OpenNightEvaluation"}));
    // Entry 0 counts the players of the night, entry 1 those of the first game.
    EXPECT_EQ(PlayersInGame[0], 3);
    EXPECT_EQ(GameCount, 1);
    EXPECT_EQ(PlayersInGame[1], 3);
    EXPECT_EQ(ScoreCards[1][1].FrameScore[10], 300);
    // 300 pins plus the handicap of 10.
    EXPECT_EQ(ScoreCards[1][1].FrameScore[0], 310);
    EXPECT_EQ(ScoreCards[2][1].FrameScore[10], 90);
    // The unfinished game does not cost the player his card.
    EXPECT_EQ(ScoreCards[3][1].PlayerID, 3);
    // The evaluation opens and the entry windows step aside, keeping the night.
    ASSERT_TRUE(Form_Data::isLoaded());
    EXPECT_TRUE(Form_Data::instance().Visible());
    EXPECT_FALSE(sheet().Visible());
    EXPECT_FALSE(lineup().Visible());
    EXPECT_FALSE(Form_INFO::instance().Visible());
    picture(QStringLiteral("handoff_evaluation.png"));

    // Back to entry, the third game finished: the next hand-off rebuilds the block.
    Form_Data::instance().cmd_back[0]->click();
    QApplication::processEvents();
    EXPECT_TRUE(sheet().Visible());
    // The 2 completes the waiting second frame as 7 2; ten open frames of 9 then make 90.
    game(2, "2 9 - 9 - 9 - 9 - 9 - 9 - 9 - 9 - 9 -");
    click(sheet().Cmd_TOKEI);
    EXPECT_EQ(opened, QStringList({"OpenNightEvaluation", "OpenNightEvaluation"}));
    EXPECT_EQ(ScoreCards[3][1].FrameScore[10], 90);
    EXPECT_TRUE(Form_Data::instance().Visible());
    // The evaluation calculates the night it was handed.
    Form_Data::instance().Cmd_Data->click();
    QApplication::processEvents();
    EXPECT_TRUE(Form_Data::instance().Calculated());
}

TEST_F(HandOffWindow, ANightOfOnePlayerIsConfirmed)
{
    game(0, "X X X X X X X X X X X X");
    UiScript::AnswerMsgBox(Ui::Answer::No);
    click(sheet().Cmd_TOKEI);
    EXPECT_EQ(asked().text, QStringLiteral("一人しか入力されていません。\r一人でも記録しますか？\r"
                                           "  ------------------------------------------ \r"
                                           " [はい] を選ぶと、次に進みます。\r[いいえ]を選ぶと、スコア入力に戻ります。"));
    EXPECT_EQ(asked().icon, Ui::Icon::Question);
    EXPECT_EQ(asked().defaultButton, 1);
    EXPECT_TRUE(opened.isEmpty());
    // The players are already counted when the question comes, although the answer was No.
    EXPECT_EQ(PlayersInGame[0], 1);

    UiScript::AnswerMsgBox(Ui::Answer::Yes);
    click(sheet().Cmd_TOKEI);
    EXPECT_EQ(opened, QStringList({"OpenNightEvaluation"}));
}

TEST_F(HandOffWindow, ANegativeHandicapStopsTheHandOff)
{
    HcpMynas = 1;
    game(0, "X X X");
    sheet().VSc_Hcp->SetValue(-3);
    QApplication::processEvents();
    // Boxes shown so far are dropped, so the next take holds those of this click.
    takeBoxes();
    click(sheet().Cmd_TOKEI);
    EXPECT_EQ(takeBoxTexts(), QStringList({"ハンデを入力してください"}));
    // The game is unfinished too, but the handicap refusal comes before that check. Asking
    // isLoaded first keeps instance() from loading the window.
    EXPECT_FALSE(Form_INFO::isLoaded() && Form_INFO::instance().Visible());
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(HandOffWindow, PlayerRecordsAreAskedForTheShownPlayer)
{
    chooseSlot(1, 2);
    click(sheet().Cmd_Kojin);
    // Button and menu item lead to the same opener, hence two equal entries.
    sheet().menu_jofo->trigger();
    EXPECT_EQ(opened, QStringList({"OpenPlayerRecordsOn", "OpenPlayerRecordsOn"}));
    EXPECT_TRUE(sheet().Visible());
}

}
