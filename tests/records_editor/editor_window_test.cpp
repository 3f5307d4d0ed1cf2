// The score data editor window: choosing the match and the player, the
// list, edits written as the list moves on or the window or program closes,
// refused values kept for correction, deletes and the launcher's count.
#include "frame/forms/Form_Start.h"
#include "frame/forms/WindowOpeners.h"
#include "platform/gui/ProgramEnd.h"
#include "platform/gui/data/DataControl.h"
#include "platform/gui/data/DataGrid.h"
#include "platform/settings/SettingsStore.h"
#include "records/forms/Form_edit.h"

#include "EditorFixture.h"
#include "WindowPictures.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Types into a box as a user does, replacing its text.
void type(QLineEdit* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    bool ascii = true;
    for (QChar c : text)
        ascii = ascii && c.unicode() < 128;
    if (text.isEmpty()) {
        QTest::keyClick(box, Qt::Key_Delete);
    } else if (ascii) {
        QTest::keyClicks(box, text);
    } else { // what an input method gives
        box->setText(text);
        emit box->textEdited(text);
    }
}

class EditorWindow : public EditorTest {
protected:
    // The window with the list of match 1 for everybody loaded.
    Form_edit& openOnMatch1()
    {
        EXPECT_TRUE(WindowOpeners::OpenScoreEditor());
        Form_edit& w = Form_edit::instance();
        w.Siai_move[0]->click(); // the first move of the navigator offers the command
        w.Cmd_OK->click();
        return w;
    }
};

} // namespace

TEST_F(EditorWindow, OpensWithNothingLoadedAndListsTheChosenMatch)
{
    ASSERT_TRUE(WindowOpeners::OpenScoreEditor());
    Form_edit& w = Form_edit::instance();
    EXPECT_EQ(w.Caption(), u"データの編集"_s);
    EXPECT_FALSE(w.Cmd_OK->isEnabled());
    EXPECT_EQ(w.Cmd_OK->text(), u"条件ＯＫ (&O)"_s);
    EXPECT_FALSE(w.cmd_delete->isEnabled());
    EXPECT_FALSE(w.Data_mark->isVisible());
    EXPECT_EQ(w.Txt_Siai[1]->text(), u"1"_s);
    EXPECT_EQ(w.Lbl_Siai[1]->text(), u"2023/04/01"_s);
    EXPECT_EQ(w.Lbl_Siai[2]->text(), u"1"_s);
    EXPECT_EQ(w.Lbl_Siai[3]->text(), u"1"_s);
    EXPECT_EQ(w.Txt_Sensyu->text(), u"0"_s) << "the grid starts on 全　員";
    EXPECT_TRUE(w.Opt_score[1]->isChecked());
    EXPECT_TRUE(w.Opt_Siai[2]->isChecked());
    EXPECT_GE(w.cmd_editGO->y(), w.height()) << "outside the visible area";

    w.Siai_move[2]->click();
    EXPECT_EQ(w.Txt_Siai[1]->text(), u"2"_s);
    EXPECT_TRUE(w.Cmd_OK->isEnabled());
    EXPECT_EQ(w.Cmd_OK->text(), u"条件ＯＫ"_s);
    w.Siai_move[0]->click();
    w.Cmd_OK->click();
    EXPECT_TRUE(w.Data_mark->isVisible());
    EXPECT_TRUE(w.cmd_delete->isEnabled());
    EXPECT_EQ(w.Cmd_OK->text(), u"変更取り消し"_s);
    ASSERT_EQ(w.Games().size(), 5);
    EXPECT_EQ(w.CurrentGame(), 0);
    // The first player-game: 山田's first game with its marks.
    EXPECT_EQ(w.Txt_game[0]->text(), u"1"_s);
    EXPECT_EQ(w.Txt_sensyuID[0]->text(), u"1"_s);
    EXPECT_EQ(w.Txt_Sensyumei->text(), u"山田"_s);
    EXPECT_EQ(w.txt_Kaijo->text(), u"中央ボウル"_s);
    EXPECT_EQ(w.Txt_MARK[0]->text(), u"７"_s);
    EXPECT_EQ(w.Txt_MARK[1]->text(), u"／"_s);
    EXPECT_TRUE(w.Txt_MARK[0]->isReadOnly());
    EXPECT_EQ(w.Txt_score[1]->text(), u"15"_s);
    EXPECT_EQ(w.Txt_score[10]->text(), u"150"_s);
    EXPECT_EQ(w.Txt_score10->text(), u"150"_s);
    EXPECT_EQ(w.Txt_score[0]->text(), u"160"_s);
    EXPECT_EQ(w.Txt_score[11]->text(), u"10"_s);
    EXPECT_EQ(w.Txt_etc[2]->text(), u"3"_s);
    // Every control in sight lies inside the window (the rest lies below it on purpose).
    for (QWidget* child : w.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisibleTo(&w) && child->y() < w.height())
            EXPECT_TRUE(w.rect().contains(child->geometry())) << child->objectName().toStdString();
    GrabWindow(w, u"score_editor.png"_s);

    w.MoveList(2);
    EXPECT_EQ(w.Cmd_OK->text(), u"このスコアの\n変更取り消し"_s);
    EXPECT_EQ(w.Txt_Sensyumei->text(), u"佐藤"_s);
    w.MoveList(3);
    EXPECT_EQ(w.Txt_Sensyumei->text(), u"佐藤"_s);
    EXPECT_EQ(w.Txt_game[0]->text(), u"2"_s);
    w.MoveList(1);
    EXPECT_EQ(w.CurrentGame(), 3);

    // One player: a click in the grid asks for the command again; the list stays until it is pressed.
    w.Data_Sensyu->MoveTo(2);
    w.DBG_Sensyu_RowClick();
    EXPECT_EQ(w.Cmd_OK->text(), u"条件ＯＫ"_s);
    EXPECT_EQ(w.Games().size(), 5);
    w.Cmd_OK->click();
    ASSERT_EQ(w.Games().size(), 2);
    EXPECT_EQ(w.Txt_Sensyumei->text(), u"佐藤"_s);
    // 全体 puts the filter back to everybody.
    w.Opt_score[0]->click();
    EXPECT_EQ(w.Txt_Sensyu->text(), u"0"_s);
    w.Cmd_OK->click();
    EXPECT_EQ(w.Games().size(), 5);
}

TEST_F(EditorWindow, EditsAreWrittenWhenTheListMovesOnAndRefusalsStayForCorrection)
{
    Form_edit& w = openOnMatch1();
    // The input rules as the user types.
    type(w.Txt_etc[2], u"15"_s);
    EXPECT_EQ(w.Txt_etc[2]->text(), u"12"_s);
    type(w.Txt_etc[3], u"-3"_s);
    EXPECT_EQ(w.Txt_etc[3]->text(), u"0"_s);
    type(w.Txt_etc[7], QString());
    EXPECT_EQ(w.Txt_etc[7]->text(), u"1"_s);
    type(w.Txt_etc[6], u"-1"_s);
    EXPECT_EQ(w.Txt_etc[6]->text(), u"-1"_s);
    const int beeps = UiScript::Beeps();
    type(w.Txt_score[3], u"301"_s);
    EXPECT_GT(UiScript::Beeps(), beeps);
    EXPECT_EQ(w.Txt_score[3]->text(), u"301"_s) << "the text stays as typed";
    EXPECT_TRUE(w.EditPending());

    // Moving on refuses the score: said, the row stays, the text stays.
    UiScript::AnswerMsgBox(Ui::Answer::Ok);
    w.MoveList(2);
    EXPECT_TRUE(UiScript::LastShown().text.startsWith(u"スコアは0から300まで"_s));
    EXPECT_EQ(w.CurrentGame(), 0);
    EXPECT_EQ(w.Txt_score[3]->text(), u"301"_s);
    EXPECT_TRUE(w.Txt_score[3]->hasFocus());
    EXPECT_EQ(value(u"データ項目"_s, 1, u"ST"_s), u"3"_s) << "nothing written";

    // Corrected, it is written on the move, to every row of the player-game.
    type(w.Txt_score[3], u"46"_s);
    type(w.Txt_score[10], u"152"_s);
    EXPECT_EQ(w.Txt_score10->text(), u"152"_s);
    type(w.Txt_game[0], u"3"_s);
    EXPECT_EQ(w.Txt_game[1]->text(), u"3"_s);
    w.MoveList(2);
    EXPECT_EQ(w.CurrentGame(), 1);
    EXPECT_FALSE(w.EditPending());
    EXPECT_EQ(value(u"データ項目"_s, 1, u"ST"_s), u"12"_s);
    EXPECT_EQ(value(u"データ項目"_s, 1, u"SP"_s), u"0"_s);
    EXPECT_EQ(value(u"データ項目"_s, 1, u"人数"_s), u"1"_s);
    EXPECT_EQ(value(u"データ項目"_s, 1, u"当日"_s), u"-1"_s);
    EXPECT_EQ(value(u"マーク"_s, 1, u"S3"_s), u"46"_s);
    EXPECT_EQ(value(u"マーク"_s, 1, u"S10"_s), u"152"_s);
    EXPECT_EQ(value(u"データ項目"_s, 1, u"S10"_s), u"152"_s);
    for (const auto& [table, field] : {std::pair{u"データ項目"_s, u"ｹﾞｰﾑ"_s}, std::pair{u"マーク"_s, u"ｹﾞｰﾑ"_s},
                                       std::pair{u"フレーム"_s, u"ゲーム"_s}})
        EXPECT_EQ(value(table, 1, field), u"3"_s) << table.toStdString();
    // Back on it, the list shows what was written.
    w.MoveList(0);
    EXPECT_EQ(w.Txt_score[3]->text(), u"46"_s);

    // A player that does not exist is refused with his ID.
    type(w.Txt_sensyuID[0], u"42"_s);
    UiScript::AnswerMsgBox(Ui::Answer::Ok);
    w.MoveList(3);
    EXPECT_EQ(UiScript::LastShown().text, u"選手ID 42 の選手は登録されていません。"_s);
    EXPECT_EQ(w.CurrentGame(), 0);
    // The command drops the edit and reads the list again from its first row.
    w.Cmd_OK->click();
    EXPECT_FALSE(w.EditPending());
    EXPECT_EQ(w.Games()[0].id(), 2) << "山田's game is now game 3";
    EXPECT_EQ(value(u"データ項目"_s, 1, u"選手ID"_s), u"1"_s);
}

TEST_F(EditorWindow, SaveCommandWritesBeforeItReadsAgain)
{
    Form_edit& w = openOnMatch1();
    w.MoveList(2);
    type(w.txt_nyusyo, u"敢闘"_s);
    w.cmd_editGO->click();
    EXPECT_EQ(value(u"データ項目"_s, 2, u"入賞"_s), u"敢闘"_s);
    EXPECT_EQ(w.CurrentGame(), 0) << "read again from the first row";
    w.MoveList(2);
    EXPECT_EQ(w.txt_nyusyo->text(), u"敢闘"_s);

    // A refused value is not lost by the re-reading.
    type(w.Txt_etc[0], u"x"_s);
    UiScript::AnswerMsgBox(Ui::Answer::Ok);
    w.cmd_editGO->click();
    EXPECT_EQ(UiScript::LastShown().text, u"「優Ｐ」には整数を入力してください。"_s);
    EXPECT_EQ(w.CurrentGame(), 1);
    EXPECT_EQ(w.Txt_etc[0]->text(), u"x"_s);
}

TEST_F(EditorWindow, ClosingWritesThePendingEditOrAsks)
{
    Form_edit& w = openOnMatch1();
    type(w.Txt_score[11], u"12"_s);
    w.Cmd_End->click();
    EXPECT_FALSE(Form_edit::isLoaded());
    EXPECT_EQ(value(u"データ項目"_s, 1, u"HCP"_s), u"12"_s);
    EXPECT_NE(SettingsStore::GetSetting(u"Form"_s, u"edit_left"_s, u"<none>"_s), u"<none>"_s);

    // A refused edit: said, then asked; Cancel keeps the window and the edit.
    Form_edit& again = openOnMatch1();
    type(again.Txt_score[2], u"-5"_s);
    UiScript::AnswerMsgBox(Ui::Answer::Ok);
    UiScript::AnswerMsgBox(Ui::Answer::Cancel);
    again.menu_close_Click();
    ASSERT_TRUE(Form_edit::isLoaded());
    const auto& boxes = UiScript::ShownBoxes();
    ASSERT_GE(boxes.size(), 2u);
    EXPECT_TRUE(boxes[boxes.size() - 2].text.startsWith(u"スコアは0から300まで"_s));
    EXPECT_EQ(boxes.back().buttons, Ui::Buttons::OkCancel);
    EXPECT_EQ(boxes.back().defaultButton, 2);
    EXPECT_EQ(again.Txt_score[2]->text(), u"-5"_s);
    // OK closes without it.
    UiScript::AnswerMsgBox(Ui::Answer::Ok);
    UiScript::AnswerMsgBox(Ui::Answer::Ok);
    WindowOpeners::CloseScoreEditor();
    EXPECT_FALSE(Form_edit::isLoaded());
    EXPECT_EQ(value(u"マーク"_s, 1, u"S2"_s), u"30"_s);
}

TEST_F(EditorWindow, ProgramEndWritesThePendingEdit)
{
    Form_edit& w = openOnMatch1();
    type(w.Txt_etc[8], u"4"_s);
    ProgramEnd::End();
    EXPECT_TRUE(ProgramEnd::HasEnded());
    ProgramEnd::Reset();
    EXPECT_EQ(value(u"データ項目"_s, 1, u"順位"_s), u"4"_s);
}

TEST_F(EditorWindow, DeleteAsksRemovesTheShownGameAndLowersTheLaunchersCount)
{
    Form_Start& launcher = Form_Start::instance();
    launcher.Show();
    ASSERT_EQ(DataCount, 6);
    Form_edit& w = openOnMatch1();
    w.MoveList(2); // 佐藤, game 1

    UiScript::AnswerMsgBox(Ui::Answer::Cancel);
    w.cmd_delete->click();
    EXPECT_EQ(UiScript::LastShown().text, u"表示中のデータを削除します。よろしいですか？"_s);
    EXPECT_EQ(UiScript::LastShown().buttons, Ui::Buttons::OkCancel);
    EXPECT_EQ(UiScript::LastShown().icon, Ui::Icon::Exclamation);
    EXPECT_EQ(UiScript::LastShown().defaultButton, 1);
    EXPECT_EQ(count(u"データ項目"_s), 6);

    UiScript::AnswerMsgBox(Ui::Answer::Ok);
    w.cmd_delete->click();
    for (const char16_t* table : {u"データ項目", u"マーク", u"フレーム"})
        EXPECT_EQ(value(QString::fromUtf16(table), 2, u"ID"_s), u"<none>"_s);
    EXPECT_EQ(w.Txt_Sensyumei->text(), u"鈴木"_s) << "the next row is shown";
    EXPECT_EQ(w.Games().size(), 4);
    EXPECT_EQ(DataCount, 5);
    EXPECT_EQ(launcher.Lbl_all_data->text(), u"5"_s);

    // The last row: deleted, past the end; a further delete says there is nothing.
    w.MoveList(3);
    UiScript::AnswerMsgBox(Ui::Answer::Ok);
    w.cmd_delete->click();
    EXPECT_EQ(w.CurrentGame(), -1);
    EXPECT_EQ(w.Txt_Sensyumei->text(), QString());
    UiScript::AnswerMsgBox(Ui::Answer::Ok);
    UiScript::AnswerMsgBox(Ui::Answer::Ok);
    w.cmd_delete->click();
    EXPECT_EQ(UiScript::LastShown().text, u"不正なデータorデータがありません"_s);
    EXPECT_EQ(count(u"データ項目"_s), 4);
    EXPECT_EQ(launcher.Lbl_all_data->text(), u"4"_s);
    // From past the end only back: the previous move shows the last row.
    w.MoveList(2);
    EXPECT_EQ(w.CurrentGame(), -1);
    w.MoveList(1);
    EXPECT_EQ(w.CurrentGame(), 2);
    EXPECT_EQ(w.Txt_Sensyumei->text(), u"山田"_s);
}

TEST_F(EditorWindow, AListThatFindsNothingLeavesNoRowToDelete)
{
    Form_edit& w = openOnMatch1();
    ASSERT_EQ(w.Games().size(), 5);
    w.Siai_move[3]->click(); // match 3: no games
    w.Cmd_OK->click();
    EXPECT_TRUE(w.Games().isEmpty());
    EXPECT_EQ(w.Txt_Sensyumei->text(), QString());
    EXPECT_EQ(w.Txt_score[10]->text(), QString());
    EXPECT_EQ(w.Cmd_OK->text(), u"条件ＯＫ"_s) << "the caption stays";
    UiScript::AnswerMsgBox(Ui::Answer::Ok);
    UiScript::AnswerMsgBox(Ui::Answer::Ok);
    w.cmd_delete->click();
    EXPECT_EQ(UiScript::LastShown().text, u"不正なデータorデータがありません"_s);
    EXPECT_EQ(count(u"データ項目"_s), 6);
    w.MoveList(2); // nothing to move to
    EXPECT_EQ(w.CurrentGame(), -1);
}
