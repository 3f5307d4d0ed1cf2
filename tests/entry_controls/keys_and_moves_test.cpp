// Keyboard entry and the moves of the score-sheet window, as the user types
// and clicks them.
#include "EntryWindowFixture.h"

#include "platform/gui/ClickLabel.h"
#include "entry/forms/RisingScrollBar.h"
#include "entry/score/KeyboardEntry.h"

#include <QAction>

namespace {

// Sends key events to the focused widget, clicks real buttons and triggers menu actions, then
// reads back the window's fields and the shared state behind them, such as Sheet and CurBox.
// Within a test the steps build on each other: marks advance the cursor, and later checks count on
// the player, game and box the earlier steps left behind. Message boxes are collected by the
// fixture, so a move that should be silent is checked by taking an empty list.
class KeysAndMoves : public EntryWindowTest {};

TEST_F(KeysAndMoves, TypedMarksGoIntoTheSheetAndNeverIntoABox)
{
    ASSERT_TRUE(qobject_cast<BallBox*>(focused()));
    type(QStringLiteral("7/"));
    EXPECT_EQ(boxTexts(2), QStringList({"７", "／", "　"}));
    // Label3 shows the character code of the last key typed: "/" is 47. The "q" below gives 113
    // although it enters no mark, so the label follows ignored keys too.
    EXPECT_EQ(entry().Label3->text(), QStringLiteral("47"));
    picture(QStringLiteral("keys_typed.png"));
    type(QStringLiteral("x.q"));
    EXPECT_EQ(sheet().Model().boxText(2), QStringLiteral("　"));
    EXPECT_EQ(entry().Label3->text(), QStringLiteral("113"));
    type(QStringLiteral("*9-"));
    EXPECT_EQ(boxTexts(5), QStringList({"７", "／", "＊", "　", "９", "－"}));
    // Frame 1 is a spare plus the strike, 20; frame 2 is 10 + 9 + 0, 19; frame 3 is 9. The running
    // total is 48.
    EXPECT_EQ(sheet().Txt_score[3]->text(), QStringLiteral("48"));

    // Alt with a letter is a mnemonic, not a mark.
    type(QStringLiteral("5"), Qt::AltModifier);
    EXPECT_EQ(Sheet(0, 0).BoxCode[6], MarkCode::Empty);

    // A key held down enters one mark.
    QWidget* box = focused();
    QKeyEvent first(QEvent::KeyPress, Qt::Key_8, Qt::NoModifier, QStringLiteral("8"));
    QApplication::sendEvent(box, &first);
    for (int i = 0; i < 4; ++i) {
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_8, Qt::NoModifier, QStringLiteral("8"), true);
        // The focus is looked up again for each repeat because the first press has already moved
        // the cursor to box 7, where a repeat taken as a mark would land.
        QApplication::sendEvent(focused(), &repeat);
    }
    QApplication::processEvents();
    EXPECT_EQ(Sheet(0, 0).BoxCode[6], 8);
    EXPECT_EQ(Sheet(0, 0).BoxCode[7], MarkCode::Empty);
    EXPECT_EQ(CurBox, 7);
}

TEST_F(KeysAndMoves, PinKeysInPinInput)
{
    click(sheet().Cmd_Mode);
    // One click each on pins 7 and 10 leaves them standing after the first ball and felled by the
    // second, so "." converts the rack to a split 8 and a spare.
    type(QStringLiteral("14."));
    EXPECT_EQ(boxTexts(1), QStringList({"8s", "／"}));
    EXPECT_EQ(CurBox, 2);
    type(QStringLiteral("X"));
    EXPECT_EQ(Sheet(0, 0).BoxCode[2], MarkCode::Strike);
    // Shift+Right converts and goes one frame on, Shift+Left one back.
    type(QStringLiteral("4"));
    key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(sheet().Model().boxText(4), QStringLiteral("９"));
    EXPECT_EQ(CurBox, 6);
    key(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(CurBox, 4);
    // The player is unchanged: with Shift the arrows move by frames, not by slots.
    EXPECT_EQ(sheet().Txt_junban->text(), QStringLiteral(" 1"));
}

TEST_F(KeysAndMoves, ArrowAndPagingKeysMoveBetweenPlayersAndGames)
{
    marks("9 -");
    key(Qt::Key_Down);
    EXPECT_EQ(sheet().Txt_junban->text(), QStringLiteral(" 2"));
    EXPECT_EQ(sheet().Txt_SEN->text(), SlotName[1]);
    key(Qt::Key_PageUp);
    EXPECT_EQ(sheet().Txt_GAM->text(), QStringLiteral(" 2"));
    key(Qt::Key_PageDown);
    EXPECT_EQ(sheet().Txt_GAM->text(), QStringLiteral(" 1"));
    key(Qt::Key_Up);
    EXPECT_EQ(sheet().Txt_junban->text(), QStringLiteral(" 1"));
    // The marks entered before leaving are shown again on return.
    EXPECT_EQ(boxTexts(1), QStringList({"９", "－"}));
    // Right: six slots on; slots 6 and on are empty, so past the last slot: slot 0.
    key(Qt::Key_Right);
    EXPECT_EQ(sheet().Txt_junban->text(), QStringLiteral(" 1"));
    EXPECT_EQ(takeBoxes().size(), 0u);
}

TEST_F(KeysAndMoves, ButtonsLabelsAndMenusMoveAndTheHandicapCheckRefuses)
{
    click(sheet().Pct_moveSEN[1]);
    EXPECT_EQ(sheet().Txt_junban->text(), QStringLiteral(" 2"));
    sheet().menu_move[1]->trigger();
    QApplication::processEvents();
    EXPECT_EQ(sheet().Txt_junban->text(), QStringLiteral(" 3"));
    sheet().Label2[0]->clicked();
    QApplication::processEvents();
    EXPECT_EQ(sheet().Txt_GAM->text(), QStringLiteral(" 2"));
    click(sheet().Pct_moveGAM[0]);
    EXPECT_EQ(sheet().Txt_GAM->text(), QStringLiteral(" 1"));
    sheet().menu_move[0]->trigger();
    sheet().menu_move[0]->trigger();
    QApplication::processEvents();
    EXPECT_EQ(sheet().Txt_junban->text(), QStringLiteral(" 1"));

    // A finished game with a negative handicap cannot be left while the
    // setting asks for a handicap.
    HcpMynas = 1;
    // Nine strikes and an open tenth frame of 7 and 2 finish the game without box 20.
    marks("X X X X X X X X X 7 2");
    sheet().VSc_Hcp->SetValue(-5);
    QApplication::processEvents();
    ASSERT_EQ(sheet().Txt_score[11]->text(), QStringLiteral("-5"));
    // Empties the list of message boxes, so the one counted below can only come from the refused
    // move.
    takeBoxes();
    const int beeps = UiScript::Beeps();
    click(sheet().Pct_moveSEN[1]);
    const auto shown = takeBoxes();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, QStringLiteral("ハンデを入力してください"));
    // The beep comes before the message, and the player stays the same.
    EXPECT_EQ(shown[0].beepsBefore, beeps + 1);
    EXPECT_EQ(sheet().Txt_junban->text(), QStringLiteral(" 1"));
    // Zero is enough to lift the refusal, as only a negative handicap blocks the move.
    sheet().VSc_Hcp->SetValue(0);
    click(sheet().Pct_moveSEN[1]);
    EXPECT_EQ(sheet().Txt_junban->text(), QStringLiteral(" 2"));
    EXPECT_TRUE(takeBoxes().empty());
}

}
