// The score-sheet window's lifecycle: where it opens, what it keeps in the
// settings, its two clearing commands, its menus and every way of closing
// the windows of a night.
#include "SheetWindowFixture.h"

#include "frame/forms/Form_Start.h"
#include "platform/settings/SettingsStore.h"

#include <QGroupBox>
#include <QMdiSubWindow>
#include <QToolButton>
#include <QMenu>

namespace {

QString setting(const QString& key)
{
    return SettingsStore::GetSetting(QStringLiteral("form"), key, QStringLiteral("<none>"));
}

class SheetLifecycle : public SheetWindowTest {
protected:
    // Hides the launcher ahead of score entry, so a launcher seen later in a test was brought back
    // by the command under test.
    void beforeScoreEntry() override { Form_Start::instance().Hide(); }
    // Needs a loaded window. For a window that should be gone the tests ask isLoaded() instead,
    // because sheet() would open the sheet again.
    static bool shown(const ChildWindow& w) { return w.Visible(); }
};

TEST_F(SheetLifecycle, FirstOpenedBelowTheLineupThenWhereTheUserLeftIt)
{
    const QMdiSubWindow* lineupFrame = lineup().SubWindow();
    const QMdiSubWindow* sheetFrame = sheet().SubWindow();
    EXPECT_GE(sheetFrame->y(), lineupFrame->y() + lineupFrame->height());
    EXPECT_FALSE(sheetFrame->geometry().intersects(lineupFrame->geometry()));
    EXPECT_EQ(sheet().Caption(), QStringLiteral("スコア入力"));

    // Unloading writes the position just as it stands: even a top edge of 5000 is stored
    // unchanged.
    sheet().Move(700, 5000);
    ASSERT_TRUE(form_main::unload());
    EXPECT_EQ(setting(QStringLiteral("main_left")), QStringLiteral("700"));
    EXPECT_EQ(setting(QStringLiteral("main_top")), QStringLiteral("5000"));
    // "1" stands for mark input, the caption expected after reopening below; pin input is stored
    // as "0".
    EXPECT_EQ(setting(QStringLiteral("main_mode")), QStringLiteral("1"));

    // A stored edge below 25 opens at 25.
    SettingsStore::SaveSetting(QStringLiteral("Form"), QStringLiteral("main_left"), QStringLiteral("3"));
    SettingsStore::SaveSetting(QStringLiteral("Form"), QStringLiteral("main_top"), QStringLiteral("-40"));
    // The answer has to be queued before the next sheet() call: that call loads the window again,
    // and the question comes up during loading.
    UiScript::AnswerMsgBox(Ui::Answer::No); // the night's own backup is offered
    EXPECT_EQ(sheet().Left(), 25);
    EXPECT_EQ(sheet().Top(), 25);
    EXPECT_EQ(sheet().Model().modeCaption(), QStringLiteral("マーク入力"));
    EXPECT_EQ(sheet().Frame_Mode->title(), QStringLiteral("マーク入力"));
}

TEST_F(SheetLifecycle, TheInputModeIsRememberedBetweenOpenings)
{
    sheet().Cmd_Mode->click();
    // The blanks around this caption belong to it; the one for mark input has none.
    ASSERT_EQ(sheet().Model().modeCaption(), QStringLiteral(" ピン入力 "));
    ASSERT_TRUE(form_main::unload());
    EXPECT_EQ(setting(QStringLiteral("main_mode")), QStringLiteral("0"));
    UiScript::AnswerMsgBox(Ui::Answer::No); // the night's own backup is offered
    EXPECT_EQ(sheet().Model().modeCaption(), QStringLiteral(" ピン入力 "));
    EXPECT_EQ(sheet().Frame_Mode->title(), QStringLiteral(" ピン入力 "));
    // Unloads a second time without touching the mode, so the "0" that was read on opening must be
    // written back and not replaced by the "1" of mark input.
    ASSERT_TRUE(form_main::unload());
    EXPECT_EQ(setting(QStringLiteral("main_mode")), QStringLiteral("0"));
}

TEST_F(SheetLifecycle, ClearingTheShownGameAsksFirstAndKeepsTheHandicap)
{
    // Index 11 of FrameScore holds the handicap. It is written straight into the record, so
    // New_score() has to follow for the window to take it up.
    Sheet(0, 0).FrameScore[11] = 12;
    sheet().New_score();
    marks("7 / X 8");
    // The marks fill boxes 0 and 1 with 7 and /, box 2 with the strike and box 4 with the 8; box 3
    // stays empty behind the strike. Going back to box 4 lets S turn that 8 into a split, so
    // clearing also has a box kind and colour to reset.
    sheet().Model().boxReceivedFocus(4);
    marks("S");
    sheet().Model().boxReceivedFocus(5);
    ASSERT_EQ(Sheet(0, 0).BoxKind[4], BoxKindValue::Split);
    const QStringList scoresBefore = scoreTexts();

    UiScript::AnswerMsgBox(Ui::Answer::Cancel);
    sheet().Cmd_CAN[0]->click();
    const UiScript::Shown& asked = UiScript::LastShown();
    EXPECT_EQ(asked.text, QStringLiteral("画面のマークを全て消します。\rよろしいですか？"));
    EXPECT_EQ(asked.buttons, Ui::Buttons::OkCancel);
    EXPECT_EQ(asked.icon, Ui::Icon::Exclamation);
    // Button 2 is Cancel, so confirming by reflex clears nothing.
    EXPECT_EQ(asked.defaultButton, 2);
    EXPECT_TRUE(asked.systemModal);
    EXPECT_EQ(Sheet(0, 0).BoxCode[0], 7);

    UiScript::AnswerMsgBox(Ui::Answer::Ok);
    // The second round goes through the menu item, the first through the button; both must reach
    // the same question.
    sheet().menu_clear->trigger();
    QApplication::processEvents();
    const SheetRec& r = Sheet(0, 0);
    // Boxes 0 to 17 are two for each of the first nine frames, 18 to 20 the three of the tenth. An
    // empty box has 0 in BoxPins but -1 in PinsLeft.
    for (int b = 0; b <= 20; ++b) {
        EXPECT_EQ(r.BoxMark[b], EmptyBoxText) << b;
        EXPECT_EQ(r.BoxCode[b], MarkCode::Empty) << b;
        EXPECT_EQ(r.BoxKind[b], BoxKindValue::NotEntered) << b;
        EXPECT_EQ(r.BoxPins[b], 0) << b;
        EXPECT_EQ(r.PinsLeft[b], -1) << b;
        EXPECT_EQ(sheet().Txt_MARK[b]->text(), EmptyBoxText) << b;
        EXPECT_EQ(sheet().Model().boxColor(b), NormalBoxColor) << b;
    }
    for (int k = 0; k <= 10; ++k)
        EXPECT_EQ(r.FrameScore[k], 0) << k;
    EXPECT_EQ(r.FrameScore[11], 12);
    EXPECT_EQ(scoreTexts(), scoresBefore); // until the game is scored again
    EXPECT_EQ(sheet().Model().focusedBox(), 0);
    sheet().menu_keisan->trigger();
    // The cleared game scores 0, and the handicap of 12 that was kept makes the total 12.
    EXPECT_EQ(sheet().Txt_score[0]->text(), QStringLiteral("12"));
}

TEST_F(SheetLifecycle, AbandoningTheNightAsksFirstThenGoesBackToTheLauncher)
{
    marks("9 -");
    UiScript::AnswerMsgBox(Ui::Answer::Cancel);
    sheet().Cmd_CAN[1]->click();
    EXPECT_EQ(UiScript::LastShown().text, QStringLiteral("入力したデータを全て消し、メニューに戻ります。\rよろしいですか？"));
    EXPECT_EQ(UiScript::LastShown().defaultButton, 2);
    ASSERT_TRUE(form_main::isLoaded());
    ASSERT_TRUE(Form_Player::isLoaded());
    EXPECT_FALSE(shown(Form_Start::instance()));

    UiScript::AnswerMsgBox(Ui::Answer::Ok);
    sheet().menu_cancel->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(form_main::isLoaded());
    EXPECT_FALSE(Form_Player::isLoaded());
    EXPECT_TRUE(shown(Form_Start::instance()));
    EXPECT_EQ(MdiFrame::Current()->ActiveChild(), Form_Start::loadedInstance());
}

TEST_F(SheetLifecycle, ClosingTheSheetByItsTitleBarKeepsTheNightAndLeavesTheLineup)
{
    marks("X 7 /");
    // A copy, not a reference, since a reference would follow any change made to the night and the
    // comparison would prove nothing.
    const SheetRec before = Sheet(0, 0);
    sheet().SubWindow()->close();
    QApplication::processEvents();
    // Closing by the title bar only hides the sheet: it stays loaded, and as nothing is lost no
    // question is asked.
    ASSERT_TRUE(form_main::isLoaded());
    EXPECT_FALSE(shown(sheet()));
    EXPECT_TRUE(shown(lineup()));
    EXPECT_EQ(MdiFrame::Current()->ActiveChild(), Form_Player::loadedInstance());
    EXPECT_EQ(codes(Sheet(0, 0)), codes(before));
    EXPECT_TRUE(UiScript::ShownBoxes().empty());

    // "スコア入力へ" brings the same game back.
    lineup().Cmd_InpMARK->click();
    QApplication::processEvents();
    EXPECT_TRUE(shown(sheet()));
    EXPECT_EQ(boxTexts(3), QStringList({"＊", EmptyBoxText, "７", "／"}));
    // Scores are cumulative: the strike counts 10 + 7 + 3 = 20, the spare adds 10 with no ball
    // after it yet, giving 30.
    EXPECT_EQ(Sheet(0, 0).FrameScore[2], 30);
}

TEST_F(SheetLifecycle, ClosingTheLineupByItsTitleBarAsksAndNeverLeavesAnEmptyWindow)
{
    marks("X");
    UiScript::AnswerMsgBox(Ui::Answer::Cancel);
    // Closing the lineup would end the night, so it asks the same question as the abandon command,
    // and Cancel must stop the close with players and marks intact.
    lineup().SubWindow()->close();
    QApplication::processEvents();
    EXPECT_EQ(UiScript::LastShown().text, QStringLiteral("入力したデータを全て消し、メニューに戻ります。\rよろしいですか？"));
    ASSERT_TRUE(Form_Player::isLoaded());
    EXPECT_TRUE(shown(lineup()));
    EXPECT_EQ(SlotPlayerID[0], 1);
    EXPECT_EQ(Sheet(0, 0).BoxCode[0], MarkCode::Strike);

    UiScript::AnswerMsgBox(Ui::Answer::Ok);
    lineup().SubWindow()->close();
    QApplication::processEvents();
    EXPECT_FALSE(Form_Player::isLoaded());
    EXPECT_FALSE(form_main::isLoaded());
    EXPECT_TRUE(shown(Form_Start::instance()));
}

TEST_F(SheetLifecycle, EveryMenuItemReachesItsCommand)
{
    // Pairs a menu item with the button it must click. The button's own command runs too, so the
    // sheet has to stay loaded through the whole list for these pointers to remain valid.
    struct Forward {
        QAction* item;
        QAbstractButton* command;
    };
    form_main& w = sheet();
    const std::vector<Forward> forwards{
        {w.menu_OK, w.Cmd_TOKEI},          {w.menu_keisan, w.Cmd_KEISAN},   {w.menu_input, w.Cmd_INFO},
        {w.menu_jofo, w.Cmd_Kojin},        {w.menu_move[0], w.Pct_moveSEN[0]}, {w.menu_move[1], w.Pct_moveSEN[1]},
        {w.menu_move[2], w.Pct_moveSEN[2]}, {w.menu_move[3], w.Pct_moveSEN[3]}, {w.menu_game[0], w.Pct_moveGAM[0]},
        {w.menu_game[1], w.Pct_moveGAM[1]},
    };
    for (const Forward& f : forwards) {
        int clicked = 0;
        const auto counting = QObject::connect(f.command, &QAbstractButton::clicked, [&] { ++clicked; });
        f.item->trigger();
        // The lambda refers to this round's local counter, so the connection must end before the
        // counter goes out of scope.
        QObject::disconnect(counting);
        // Exactly one click: 0 means the item is not connected, 2 that it is connected twice.
        EXPECT_EQ(clicked, 1) << f.item->text().toStdString();
    }

    // The menu bar while the sheet is active, in the Part's order.
    QStringList titles;
    for (QAction* a : w.MenuBarActions())
        titles << a->text();
    EXPECT_EQ(titles, QStringList({"ファイル(&F)", "編集(&E)", "移動(&M)", "ヘルプ(&H)"}));
    QStringList fileItems;
    for (QAction* a : w.menu_file->actions())
        fileItems << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(fileItems, QStringList({"統計へ(&N)", "-", "データ書き出し", "データ読み込み", "-", "メニューに戻る(&X)"}));
    QStringList moveItems;
    for (QAction* a : w.menu_ido->actions())
        moveItems << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(moveItems, QStringList({"一人　前へ", "一人　後へ", "一列　前へ", "一列　後へ", "-", "１ゲーム　前へ",
                                      "１ゲーム　後へ"}));

    w.menu_h->trigger();
    ASSERT_FALSE(UiScript::StartedPrograms().empty());
    // Only the end of the argument is compared, which leaves the folder of the help file open.
    EXPECT_TRUE(UiScript::StartedPrograms().back().argument.endsWith(QStringLiteral("svh_mark.htm")));
}

TEST_F(SheetLifecycle, TheLineupNeverLoadsTheSheetWhenItIsClosed)
{
    ASSERT_TRUE(form_main::unload());
    lineup().Show();
    // Row 1, column 2 is lane 1, position 2. With six slots to a lane that is slot (1 - 1) * 6 +
    // (2 - 1) = 1, the value CurSlot must still have at the end.
    lineup().Grd_LN->ClickCell(1, 2);
    Form_Start::instance().Show(); // the lineup loses the activation
    QApplication::processEvents();
    EXPECT_FALSE(form_main::isLoaded());
    EXPECT_EQ(CurSlot, 1);
}

} // namespace
