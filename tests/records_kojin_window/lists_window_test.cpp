// The window as a user works it: the player grid, the eight lists from
// their buttons and menu items, the shown game, stepping at both ends, the
// list grid, empty lists and lists that cannot be read.
#include "records/KojinLists.h"
#include "KojinWindow.h"

// Holds the window's state between opening and the first list, so the later tests can attribute
// changes to a list or a player choice.
TEST_F(KojinWindow, NothingIsShownBeforeAListIsChosen)
{
    open();
    EXPECT_EQ(w().Caption(), "個人記録");
    EXPECT_EQ(w().DBG_Sensyu->CellText(0, 1), "全　員");
    // Grid row 0 is the everybody entry, so players start at row 1: rows 1 to 4 hold IDs 1, 2, 5
    // and 7.
    EXPECT_EQ(w().DBG_Sensyu->CellText(3, 0), "5");
    EXPECT_EQ(w().Txt_Sensyu[0]->text(), "0");
    EXPECT_EQ(AllPlayersList, 255);
    EXPECT_EQ(AllPlayersSelected, 255);
    EXPECT_FALSE(w().data_score->IsOpen());
    for (QLineEdit* box : w().Txt_MARK)
        EXPECT_TRUE(box->text().isEmpty());
    EXPECT_TRUE(w().Txt_Siai[0]->text().isEmpty());
    EXPECT_TRUE(w().txt_ID->text().isEmpty());
    EXPECT_EQ(w().Pct_flame->Shapes(), PinDiagrams::BlankShapes());
    for (QPushButton* b : w().cmd_mov)
        EXPECT_FALSE(b->isEnabled());
    for (QAction* item : w().menu_what)
        EXPECT_FALSE(item->isEnabled());
    for (QPushButton* b : w().Cmd_what)
        EXPECT_TRUE(b->isEnabled());
    for (QWidget* c : std::initializer_list<QWidget*>{w().Cmd_SRS, w().cmd_html, w().cmd_html_score, w().cmd_sp,
                                                      w().Chk_score, w().DBG_Score, w().DBGrid1, w().DBGrid2})
        EXPECT_FALSE(shown(c)) << c->objectName().toStdString();
    // Navigation without a list does nothing.
    step(4);
    // A disabled QPushButton ignores click(), so the step must leave the recordset closed.
    EXPECT_FALSE(w().data_score->IsOpen());
}

TEST_F(KojinWindow, AListOfTheChosenPlayerShowsItsFirstGame)
{
    open();
    choosePlayerRow(3);
    EXPECT_EQ(w().Txt_Sensyu[0]->text(), "5");
    EXPECT_EQ(w().Txt_Sensyu[1]->text(), "高橋");
    // Choosing a row already changes the selection flag, 255 for everybody and 0 for one player;
    // the list's own flag is checked once a list is loaded.
    EXPECT_EQ(AllPlayersSelected, 0);
    list(2);
    EXPECT_EQ(AllPlayersList, 0);
    EXPECT_EQ(w().ListKind, 2);
    EXPECT_EQ(w().ListSql, Kojin::ListQuery(2, false, QStringLiteral("5")));
    EXPECT_EQ(w().RecNo, 1);
    // 高橋's scratch scores are 230, 170, 150 and 140 for games 9, 6, 3 and 12, so game 9 comes
    // first.
    EXPECT_EQ(currentId(), "9");
    EXPECT_EQ(w().Txt_Sensyu[1]->text(), "高橋");
    EXPECT_EQ(w().Txt_Siai[0]->text(), "2023/05/06");
    EXPECT_EQ(w().Txt_Siai[3]->text(), "1");
    EXPECT_EQ(w().Txt_MARK[0]->text(), "＊");
    // Box 20 was stored as 20 mod 10, hence "0".
    EXPECT_EQ(w().Txt_MARK[20]->text(), "0");
    // Running scores are stored as ID * 100 + frame, so game 9 gives 901 to 909. Index 10 is the
    // scratch score, 11 the handicap and 0 the total: 230 + 1 = 231.
    EXPECT_EQ(w().Txt_score[1]->text(), "901");
    EXPECT_EQ(w().Txt_score[9]->text(), "909");
    EXPECT_EQ(w().Txt_score[10]->text(), "230");
    EXPECT_EQ(w().Txt_score[11]->text(), "1");
    EXPECT_EQ(w().Txt_score[0]->text(), "231");
    EXPECT_EQ(w().Txt_komoku[0]->text(), "２着  ");
    EXPECT_EQ(w().Txt_komoku[1]->text(), "6");
    EXPECT_EQ(w().Lbl_What->text(), "素点で1番目の点は230点 です。");
    for (QPushButton* b : w().cmd_mov)
        EXPECT_TRUE(b->isEnabled());
    EXPECT_TRUE(shown(w().cmd_sp));
    EXPECT_TRUE(shown(w().cmd_html_score));
    EXPECT_TRUE(shown(w().Cmd_SRS));
    EXPECT_TRUE(shown(w().Chk_score));
    EXPECT_FALSE(shown(w().DBG_Score));

    // Each menu item loads its list.
    for (int item = 0; item < 8; ++item) {
        // From the second item on, this also proves that the menu stays enabled after the empty
        // list of item 0, although the navigation buttons go off.
        ASSERT_TRUE(w().menu_what[item]->isEnabled());
        if (item == 0)
            UiScript::AnswerMsgBox(Ui::Answer::Ok); // 高橋 has no first place
        w().menu_what[item]->trigger();
        const int kind = Kojin::ListOfMenuItem(item);
        EXPECT_EQ(w().ListKind, kind) << item;
        EXPECT_EQ(w().ListSql, Kojin::ListQuery(kind, false, QStringLiteral("5"))) << item;
    }
}

TEST_F(KojinWindow, EverybodysBestGamesOfEachNight)
{
    open();
    choosePlayerRow(2);
    // Going back to row 0 must undo the choice of 鈴木; if her filter stayed, the list below would
    // start with game 2 instead of 4.
    choosePlayerRow(0);
    EXPECT_EQ(w().Txt_Sensyu[1]->text(), "全　員");
    list(5);
    EXPECT_EQ(AllPlayersList, 255);
    // Only games marked as the night's best are listed, by match and then highest total: match 1
    // gives games 4 (220), 2 (200) and 6 (185).
    EXPECT_EQ(currentId(), "4");
    EXPECT_EQ(w().Lbl_What->text(), "佐藤選手のこの日の最高点です。１着で入賞しました。勝利ポイントは10p でした。");
    step(3);
    EXPECT_EQ(currentId(), "2");
    EXPECT_EQ(w().Lbl_What->text(), "鈴木選手のこの日の最高点です。 \r勝利ポイントはありませんでした。");
    step(3);
    EXPECT_EQ(w().Lbl_What->text(), "高橋選手のこの日の最高点です。２着で入賞しました。勝利ポイントは6p でした。");
}

TEST_F(KojinWindow, SteppingStopsAtBothEnds)
{
    open();
    list(4); // everybody, all 12 listed games
    int repositions = 0;
    // Connected after the list is loaded, so the count covers only the moves made by the buttons.
    QObject::connect(w().data_score, &DataControl::Reposition, [&] { ++repositions; });
    struct Case {
        int button;
        int recNo;
        int moves; // single-row moves made, each shown
    };
    // The cases form one walk, each starting where the one before ended: from row 1 ten forward
    // reaches 11, the next ten stop at 12 after one move. Buttons 0 to 5 are first, ten back,
    // back, forward, ten forward and last; a jump to either end counts as one move.
    const Case cases[] = {
        {4, 11, 10}, {4, 12, 1}, {4, 12, 0}, {3, 12, 0}, {2, 11, 1}, {1, 1, 10}, {1, 1, 0}, {2, 1, 0},
        {3, 2, 1},   {5, 12, 1}, {0, 1, 1},  {3, 2, 1},  {1, 1, 1},
    };
    for (const Case& c : cases) {
        repositions = 0;
        // The list buttons come back on after every step, also one that moves nothing.
        w().menu_sp->setEnabled(false);
        step(c.button);
        EXPECT_EQ(w().RecNo, c.recNo) << "button " << c.button;
        EXPECT_EQ(repositions, c.moves) << "button " << c.button;
        EXPECT_EQ(w().Lbl_What->text(), QStringLiteral("参加　第%1ゲームのスコアです。").arg(c.recNo));
        EXPECT_TRUE(w().menu_sp->isEnabled());
    }
}

TEST_F(KojinWindow, AnEmptyListSaysSoAndKeepsTheLastSentence)
{
    open();
    choosePlayerRow(3);
    list(2);
    const QString sentence = w().Lbl_What->text();
    // The answer is queued before the click because the message box opens while the click is being
    // handled.
    UiScript::AnswerMsgBox(Ui::Answer::Ok);
    list(1);
    EXPECT_EQ(UiScript::LastShown().text, "一着データがありません");
    EXPECT_EQ(UiScript::LastShown().buttons, Ui::Buttons::OkOnly);
    EXPECT_FALSE(shown(w().cmd_html_score));
    // The boxes and pins are cleared, but the sentence of the previous list stays.
    EXPECT_EQ(w().Lbl_What->text(), sentence);
    EXPECT_TRUE(w().Txt_MARK[0]->text().isEmpty());
    EXPECT_TRUE(w().Txt_score[10]->text().isEmpty());
    EXPECT_EQ(w().Pct_flame->Shapes(), PinDiagrams::BlankShapes());
    EXPECT_EQ(w().Txt_Sensyu[1]->text(), "高橋");
    for (QPushButton* b : w().cmd_mov)
        EXPECT_FALSE(b->isEnabled());

    // A player without games: every list is empty, with its own message.
    choosePlayerRow(4);
    // List 0 has its own wording and list 4 the general one, so both kinds of message are covered.
    for (int kind : {0, 4}) {
        UiScript::AnswerMsgBox(Ui::Answer::Ok);
        list(kind);
        EXPECT_EQ(UiScript::LastShown().text, Kojin::EmptyMessage(kind));
    }
}

TEST_F(KojinWindow, AListThatCannotBeReadSaysSo)
{
    open();
    list(4);
    // Every list query joins マーク, so renaming it makes the next load fail while the window still
    // shows a good list. The failure must then switch off buttons that were on.
    db()->Execute(QStringLiteral("ALTER TABLE マーク RENAME TO マーク控え"));
    UiScript::AnswerMsgBox(Ui::Answer::Ok);
    list(2);
    EXPECT_TRUE(UiScript::LastShown().text.startsWith("データベースを読み書きできませんでした。"))
        << UiScript::LastShown().text.toStdString();
    EXPECT_FALSE(shown(w().cmd_html_score));
    for (QPushButton* b : w().cmd_mov)
        EXPECT_FALSE(b->isEnabled());
}

TEST_F(KojinWindow, TheListGridAndAlwaysShowingIt)
{
    open();
    list(4);
    EXPECT_FALSE(shown(w().DBG_Score));
    w().cmd_sp->click();
    EXPECT_TRUE(shown(w().DBG_Score));
    EXPECT_GE(w().Height(), 7300);
    EXPECT_EQ(w().DBG_Score->CellText(0, 0), "佐藤");
    EXPECT_EQ(w().DBG_Score->CellText(0, 4), "2023/04/01");
    // Row 0 is game 1, and this column is its total with handicap: 180 + 10.
    EXPECT_EQ(w().DBG_Score->CellText(0, 8), "190");
    EXPECT_EQ(w().DBG_Score->CellText(0, 9), "＊");
    EXPECT_EQ(w().DBG_Score->CellText(0, 1), ""); // no season in a list row
    // A click in the grid shows that game.
    ASSERT_TRUE(w().DBG_Score->ClickLine(7));
    EXPECT_EQ(w().RecNo, 8);
    EXPECT_EQ(w().Lbl_What->text(), "参加　第8ゲームのスコアです。");

    // "常に表示": a list, or a step, brings the grid back; the choice survives leaving.
    w().Chk_score->click();
    EXPECT_FALSE(w().cmd_sp->isEnabled());
    // Hides the grid without clearing the check box, so the step that follows has something to
    // bring back.
    w().Cmd_SRS->click();
    EXPECT_FALSE(shown(w().DBG_Score));
    step(3);
    EXPECT_TRUE(shown(w().DBG_Score));
    leaveAndComeBack();
    EXPECT_TRUE(w().Chk_score->isChecked());
    EXPECT_EQ(SettingsStore::GetSetting(QStringLiteral("setting"), QStringLiteral("kojin_score"), QString()), "1");
    w().Cmd_SRS->click();
    list(2);
    EXPECT_TRUE(shown(w().DBG_Score));
    w().Chk_score->click();
    EXPECT_TRUE(w().cmd_sp->isEnabled());
    leaveAndComeBack();
    EXPECT_FALSE(w().Chk_score->isChecked());

    // Choosing another player resets the window to its lowest height.
    choosePlayerRow(1);
    EXPECT_FALSE(shown(w().DBG_Score));
    EXPECT_EQ(int(w().Height()), 4250);
    EXPECT_FALSE(w().cmd_mov[0]->isEnabled());
    // Unlike an empty list, a new player choice also clears the sentence.
    EXPECT_TRUE(w().Lbl_What->text().isEmpty());
}
