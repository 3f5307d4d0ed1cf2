// The evaluation window: its choices, the calculation with its result
// windows, saving, the way back to score entry and discarding the night.
#include "EvaluationWindowFixture.h"
#include "evaluation/ResultFile.h"
#include "platform/settings/SettingsStore.h"
#include "platform/text/Cp932.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Opened without the Text flag, so line endings come back as stored and the \r\n in the expected
// text is really checked. A file that is missing or cannot be opened gives an empty array, the
// same as an empty file; comparing with non-empty expected text therefore fails in both cases.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What a calculation writes for the fixture's three players, before any save. The left number is
// the best game's raw score and the right one adds the handicap: 佐藤 bowled 131 and 180, so 180 +
// 10 = 190. Places follow the right column, 190, 183, 173, which is why 佐藤 leads although 高橋's raw
// 183 is higher. Names are padded to ten characters.
const QString ResultLines = QStringLiteral("2031年7月9日 の試合結果です。\r\n"
                                           "順位　 素点　競技点　優Ｐ 　選手名\r\n"
                                           "１着   180 >> 190点  12p   佐藤        \r\n"
                                           "２着   183 >> 183点  00p   高橋        \r\n"
                                           "３着   173 >> 173点  00p   鈴木        \r\n");

}

TEST_F(EvaluationWindow, ChoicesStartFromTheStoredOptions)
{
    // The stored options must be set before the first instance() call, which loads the window and
    // sets its boxes from them. DataOpt1 and DataOpt2 are bit sets: 2 ticks just the second data
    // box, and 5 = 1 + 4 ticks the first rule and the handicap box but leaves Chk_STSP clear.
    // DataOpt3 and DataOpt4 are the indexes of the chosen radio buttons.
    DataOpt1 = 2;
    DataOpt2 = 5;
    DataOpt3 = 1;
    DataOpt4 = 2;
    Form_Data& w = Form_Data::instance();
    EXPECT_FALSE(w.Chk_Data[0]->isChecked());
    EXPECT_TRUE(w.Chk_Data[1]->isChecked());
    EXPECT_TRUE(w.Chk_rule[0]->isChecked());
    EXPECT_FALSE(w.Chk_STSP->isChecked());
    EXPECT_TRUE(w.Chk_HCP->isChecked());
    EXPECT_EQ(w.Opt_PntTarget[2]->text(), "ハンデ込み平均点");
    EXPECT_TRUE(w.Opt_PntTarget[1]->isChecked());
    EXPECT_TRUE(w.Opt_PntCalc[2]->isChecked());
    EXPECT_EQ(w.Width(), Form_Data::WideWidth); // the typed method shows its boxes
    EXPECT_FALSE(w.Cmd_File->isEnabled());
    EXPECT_FALSE(w.menu_save->isEnabled());
    EXPECT_EQ(w.Txt_Pnt[0]->text(), "0");
    EXPECT_EQ(w.Label2[9]->text(), "10着");
    EXPECT_EQ(w.Label2[29]->text(), "30着       以下");

    // Ticking the handicap box renames the third target at once.
    w.Chk_HCP->setChecked(false);
    EXPECT_EQ(w.Opt_PntTarget[2]->text(), "ハンデなし平均点");
    // Options() reflects the controls as they stand now, so the handicap box cleared above counts
    // although DataOpt2 still holds 5.
    const EvaluationOptions o = w.Options();
    EXPECT_TRUE(o.SplitIsNoMiss);
    EXPECT_FALSE(o.AverageWithHandicap);
    EXPECT_EQ(o.PntTarget, 1);
    EXPECT_EQ(o.PntCalc, 2);

    // The settings of this window are the night's own: nothing is stored.
    w.Chk_STSP->setChecked(true);
    w.Cmd_Data_Click();
    // The default passed in comes back, which shows that the key was not written even after a
    // changed box and a calculation.
    EXPECT_EQ(SettingsStore::GetSetting("Setting", "data_2", "none"), "none");
}

TEST_F(EvaluationWindow, ACalculationWithoutResultWindowsStillWritesTheFileAndAllowsSaving)
{
    // With no data box ticked neither result window is loaded, yet the result file is still
    // written and saving becomes possible.
    DataOpt1 = 0;
    Form_Data& w = Form_Data::instance();
    w.Show();
    w.Cmd_Data_Click();
    EXPECT_FALSE(Form_NormalDATA::isLoaded());
    EXPECT_FALSE(Form_QZB::isLoaded());
    EXPECT_TRUE(w.Cmd_File->isEnabled());
    EXPECT_TRUE(w.menu_save->isEnabled());
    EXPECT_EQ(fileBytes(folder_->file("SD-2-5.txt")), Cp932::encode(ResultLines));
    EXPECT_TRUE(shownTexts().isEmpty());
}

TEST_F(EvaluationWindow, ResultWindowsShowTheCalculation)
{
    // 3 = 1 + 2 ticks both data boxes, one for each result window.
    DataOpt1 = 3;
    Form_Data& w = Form_Data::instance();
    w.Show();
    w.Cmd_Data_Click();
    ASSERT_TRUE(shown(Form_NormalDATA::loadedInstance()));
    ASSERT_TRUE(shown(Form_QZB::loadedInstance()));
    Form_NormalDATA& awards = Form_NormalDATA::instance();
    // Entries run in pairs. 190 is 180 plus the handicap, and 183 is 高橋's single game. 高橋 has 6
    // strikes, three of them in the tenth frame; 佐藤 has 1 + 9 = 10 spares. The last pair is
    // averages without the handicap: 183 over one game and (131 + 180) / 2 = 155.5.
    const QString names[6] = {"佐藤", "高橋", "高橋", "佐藤", "高橋", "佐藤"};
    const QString values[6] = {"190", "183", "6", "10", "183", "155.5"};
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(awards.Txt_NAME[k]->text(), names[k].leftJustified(10)) << k;
        EXPECT_EQ(awards.Txt_Ten[k]->text(), values[k]) << k;
    }
    const QListWidget* list = Form_QZB::instance().List_qzb;
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(0)->text(), "１着    12p   " + QStringLiteral("佐藤").leftJustified(14));
    EXPECT_EQ(list->item(2)->text(), "３着    00p   " + QStringLiteral("鈴木").leftJustified(14));

    // Best 10 of the average; per game strikes follow the box as it stands when asked.
    awards.Cmd_B10_Click(4);
    // The order is by average, not by the night's places: 高橋 183, 佐藤 311 / 2 = 155.5, 鈴木 (90 +
    // 173) / 2 = 131.5.
    EXPECT_EQ(awards.Txt_B10[0]->toPlainText(), "高橋        \n佐藤        \n鈴木        \n");
    EXPECT_EQ(awards.Txt_B10[1]->toPlainText(), " 183.0\n 155.5\n 131.5\n");
    w.Chk_STSP->setChecked(true);
    awards.Cmd_B10_Click(2);
    EXPECT_EQ(awards.Txt_B10[1]->toPlainText(), " 6.00\n 4.00\n 2.00\n");

    // A second calculation (strikes now per game) shows the same names, with no " 他" added.
    w.Cmd_Data_Click();
    EXPECT_EQ(awards.Txt_NAME[0]->text(), QStringLiteral("佐藤").leftJustified(10));
    // 高橋 bowled one game, so strikes per game equal the total and the figure stays 6.
    EXPECT_EQ(awards.Txt_Ten[2]->text(), "6");
    // The list is refilled rather than added to, otherwise it would hold 6 lines. The same window
    // stays loaded, so the pointers taken before the second calculation are still good.
    EXPECT_EQ(list->count(), 3);
    EXPECT_TRUE(awards.Txt_B10[0]->toPlainText().isEmpty());
}

TEST_F(EvaluationWindow, TheTypedMethodWidensTheWindowAndACalculationNarrowsIt)
{
    Form_Data& w = Form_Data::instance();
    EXPECT_EQ(w.Width(), Form_Data::NarrowWidth);
    // click() is used because it emits clicked as a user's press would; setChecked() would not.
    w.Opt_PntCalc[2]->click();
    EXPECT_EQ(w.Width(), Form_Data::WideWidth);
    w.Txt_Pnt[0]->setText("25");
    w.Txt_Pnt[1]->setText("15");
    w.Cmd_Data_Click();
    // The typed method is still chosen here: it is the calculation that narrows the window, and
    // the typed points are kept.
    EXPECT_EQ(w.Width(), Form_Data::NarrowWidth);
    EXPECT_EQ(w.Txt_Pnt[0]->text(), "25");
    // The argument is the player, not the place. Player 1 came first with 190 and gets the first
    // box's 25; player 3 came second with 183 and gets the second box's 15.
    EXPECT_EQ(w.Results().Representative(1).Points, 25);
    EXPECT_EQ(w.Results().Representative(3).Points, 15);
    w.Opt_PntCalc[1]->click();
    EXPECT_EQ(w.Width(), Form_Data::NarrowWidth);
}

TEST_F(EvaluationWindow, ACalculationThatFailsSaysSoAndCannotBeSaved)
{
    Form_Data& w = Form_Data::instance();
    w.Show();
    w.Cmd_Data_Click();
    // Saving has to be enabled first, so that the failure below is seen to take it away again.
    ASSERT_TRUE(w.Cmd_File->isEnabled());

    w.Opt_PntCalc[2]->click();
    w.Txt_Pnt[0]->setText("99999");
    // The answer is queued before the click, because the message box is shown and answered inside
    // the call.
    UiScript::AnswerMsgBox(Ui::Answer::Ok);
    w.Cmd_Data_Click();
    const QStringList texts = shownTexts();
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts[0].startsWith("計算できませんでした。\r")) << texts[0].toStdString();
    EXPECT_FALSE(w.Cmd_File->isEnabled());
    EXPECT_FALSE(w.menu_save->isEnabled());
    EXPECT_FALSE(w.Calculated());

    // A result file that cannot be written is a failed calculation too.
    w.Txt_Pnt[0]->setText("10");
    // A folder with the result file's name makes opening it for writing fail whatever the user's
    // rights are. The file from the first calculation must go first, or mkdir would fail. The
    // points were set back to a valid 10, so the file is the one cause left.
    QFile::remove(folder_->file("SD-2-5.txt"));
    ASSERT_TRUE(QDir(folder_->path()).mkdir("SD-2-5.txt"));
    UiScript::AnswerMsgBox(Ui::Answer::Ok);
    w.Cmd_Data_Click();
    ASSERT_EQ(shownTexts(), QStringList{"計算できませんでした。\r結果ファイル SD-2-5.txt を書き込めませんでした。\r"
                                        "ほかのプログラムで開いていないか確かめてから、もう一度計算してください。"});
    EXPECT_FALSE(w.Cmd_File->isEnabled());
}

TEST_F(EvaluationWindow, SavingStoresTheNightAndReturnsToTheLauncher)
{
    DataCount = 40;
    // The name is built from the night's date, 2031-07-09. An empty file will do, as just its
    // presence is checked.
    QFile backup(folder_->file("B_310709.bup"));
    ASSERT_TRUE(backup.open(QIODevice::WriteOnly));
    backup.close();
    Form_Data& w = Form_Data::instance();
    w.Show();
    w.Cmd_Data_Click();
    UiScript::AnswerMsgBox(Ui::Answer::Ok);
    w.Cmd_File_Click();
    // Three players but five games: two, two and one, since 高橋 did not bowl the first. The same 5
    // is expected in each of the three tables below and in DataCount, 40 + 5 = 45.
    EXPECT_EQ(shownTexts(), QStringList{"ファイルへの書き込みが終了しました。\r書き込んだ人数は3人で、データの合計数は5件でした。"});
    // No event loop runs in the test, so deletions posted with deleteLater() are carried out here.
    // The save has closed the window, so w is not used from here on.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_EQ(rowsOf("SELECT * FROM データ項目 WHERE 試合ID = 12"), 5);
    EXPECT_EQ(rowsOf("SELECT * FROM マーク WHERE 試合ID = 12"), 5);
    EXPECT_EQ(rowsOf("SELECT * FROM フレーム WHERE 試合ID = 12"), 5);
    EXPECT_EQ(rowsOf("SELECT * FROM 試合 WHERE 試合ID = 12 AND １着ID = 1 AND 試合 = 5"), 1);
    EXPECT_EQ(DataCount, 45);
    // The result file got its (empty) block of records.
    EXPECT_EQ(fileBytes(folder_->file("SD-2-5.txt")), Cp932::encode(ResultLines + "\r\n"));
    EXPECT_FALSE(QFileInfo::exists(folder_->file("B_310709.bup")));
    // The statistics range takes the night in.
    EXPECT_EQ(SrsMax, 2);
    EXPECT_EQ(SiaiMax, 12);
    EXPECT_EQ(SettingsStore::GetSetting("setting", "srs_max", ""), "2");
    EXPECT_EQ(SettingsStore::GetSetting("setting", "srs_min", ""), "1");
    EXPECT_EQ(SettingsStore::GetSetting("setting", "siai_max", ""), "12");
    EXPECT_EQ(SettingsStore::GetSetting("setting", "siai_min", ""), "1");
    // The night's windows are closed; the launcher shows the new count.
    EXPECT_FALSE(Form_Data::isLoaded());
    EXPECT_FALSE(Form_Player::isLoaded());
    EXPECT_FALSE(form_main::isLoaded());
    ASSERT_TRUE(shown(Form_Start::loadedInstance()));
    EXPECT_EQ(Form_Start::instance().Lbl_all_data->text(), "45");
}

TEST_F(EvaluationWindow, CareerRecordsAreShownAndAppendedAfterTheSave)
{
    // 佐藤 has 49 stored games: his first game tonight is his 50th.
    db()->ExecuteScript("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 49) "
                        "INSERT INTO データ項目 (選手ID, 試合ID, ｹﾞｰﾑ, 優Ｐ, 上位, S10, ST, SP) "
                        "SELECT 1, 1, 1, 0, 0, 0, 0, 0 FROM n;");
    Form_Data& w = Form_Data::instance();
    w.Show();
    w.Cmd_Data_Click();
    // Two answers, because the record gets a box of its own before the closing message.
    UiScript::AnswerMsgBox(Ui::Answer::Ok);
    UiScript::AnswerMsgBox(Ui::Answer::Ok);
    w.Cmd_File_Click();
    const QString record = "通算ゲーム数‥50ゲーム　　" + QStringLiteral("佐藤").leftJustified(10) + "\r\n";
    EXPECT_EQ(shownTexts(), (QStringList{record, "ファイルへの書き込みが終了しました。\r"
                                                 "書き込んだ人数は3人で、データの合計数は5件でした。"}));
    // The records block follows the result lines: an empty line, the heading, the same text as in
    // the box, and an empty line to end it.
    EXPECT_EQ(fileBytes(folder_->file("SD-2-5.txt")),
              Cp932::encode(ResultLines + "\r\n☆☆☆　　達成された通算記録　　☆☆☆\r\n" + record + "\r\n"));
}

TEST_F(EvaluationWindow, ASaveThatFailsKeepsTheNightAndTheWindow)
{
    QFile backup(folder_->file("B_310709.bup"));
    ASSERT_TRUE(backup.open(QIODevice::WriteOnly));
    backup.close();
    // The database refuses the night's row: every row written before it is undone.
    db()->ExecuteScript("CREATE TRIGGER refuse BEFORE INSERT ON 試合 BEGIN SELECT RAISE(ABORT, 'disk full'); END;");
    DataCount = 40;
    Form_Data& w = Form_Data::instance();
    w.Show();
    w.Cmd_Data_Click();
    UiScript::AnswerMsgBox(Ui::Answer::Ok);
    w.Cmd_File_Click();
    const QStringList texts = shownTexts();
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts[0].startsWith("データベースに書き込めませんでした。この試合は保存されていません。\r"
                                    "入力したデータはそのまま残っています。もう一度保存してください。\r"))
        << texts[0].toStdString();
    // The whole tables are counted, without a filter, since they start empty in this test: a
    // single row left behind by the failed save would show.
    EXPECT_EQ(rowsOf("SELECT * FROM データ項目"), 0);
    EXPECT_EQ(rowsOf("SELECT * FROM マーク"), 0);
    EXPECT_EQ(DataCount, 40);
    EXPECT_TRUE(QFileInfo::exists(folder_->file("B_310709.bup")));
    EXPECT_TRUE(shown(&w));
    EXPECT_TRUE(w.Cmd_File->isEnabled());
    EXPECT_FALSE(shown(Form_Wait::loadedInstance()));
    // The result file has no records block yet: it gets one when the save succeeds.
    EXPECT_EQ(fileBytes(folder_->file("SD-2-5.txt")), Cp932::encode(ResultLines));

    // Once the cause is gone the same night is saved.
    db()->ExecuteScript("DROP TRIGGER refuse;");
    UiScript::AnswerMsgBox(Ui::Answer::Ok);
    // Saved again without a new calculation, so the failed save must leave the results usable.
    // DataCount ends at 45 and not 50: the failed attempt added nothing.
    w.Cmd_File_Click();
    EXPECT_EQ(rowsOf("SELECT * FROM データ項目"), 5);
    EXPECT_EQ(DataCount, 45);
    EXPECT_FALSE(QFileInfo::exists(folder_->file("B_310709.bup")));
}

TEST_F(EvaluationWindow, AResultFileThatCannotTakeTheRecordsLosesNoStoredRow)
{
    Form_Data& w = Form_Data::instance();
    w.Show();
    w.Cmd_Data_Click();
    // The folder takes the file's place after the calculation, so the calculation succeeds and
    // just the appending of the records fails.
    QFile::remove(folder_->file("SD-2-5.txt"));
    ASSERT_TRUE(QDir(folder_->path()).mkdir("SD-2-5.txt"));
    UiScript::AnswerMsgBox(Ui::Answer::Ok);
    UiScript::AnswerMsgBox(Ui::Answer::Ok);
    w.Cmd_File_Click();
    // The warning comes first and the normal closing message still follows, with the full counts;
    // the window closes as after any successful save.
    EXPECT_EQ(shownTexts(), (QStringList{"結果ファイル SD-2-5.txt に通算記録を書き込めませんでした。\r試合のデータは保存されています。",
                                         "ファイルへの書き込みが終了しました。\r"
                                         "書き込んだ人数は3人で、データの合計数は5件でした。"}));
    EXPECT_EQ(rowsOf("SELECT * FROM データ項目"), 5);
    EXPECT_FALSE(Form_Data::isLoaded());
}

TEST_F(EvaluationWindow, BackToScoreEntry)
{
    DataOpt1 = 3;
    Form_Data& w = Form_Data::instance();
    w.Show();
    w.Cmd_Data_Click();
    // Index 0 goes back to score entry and index 1 discards the night. Going back asks nothing,
    // hence no queued answer and no box.
    w.cmd_back_Click(0);
    EXPECT_FALSE(Form_Data::isLoaded());
    EXPECT_FALSE(Form_QZB::isLoaded());
    EXPECT_FALSE(Form_NormalDATA::isLoaded());
    EXPECT_TRUE(shown(Form_Player::loadedInstance()));
    EXPECT_TRUE(shown(form_main::loadedInstance()));
    EXPECT_EQ(rowsOf("SELECT * FROM データ項目"), 0);
    EXPECT_TRUE(shownTexts().isEmpty());

    // Closed by its frame, the window goes back to score entry as well.
    Form_Player::instance().Hide();
    form_main::instance().Hide();
    Form_Data::instance().Show();
    Form_Data::instance().SubWindow()->close();
    EXPECT_FALSE(Form_Data::isLoaded());
    EXPECT_TRUE(shown(Form_Player::loadedInstance()));
    EXPECT_TRUE(shown(form_main::loadedInstance()));
}

TEST_F(EvaluationWindow, DiscardingTheNightAsksFirst)
{
    QFile backup(folder_->file("B_310709.bup"));
    ASSERT_TRUE(backup.open(QIODevice::WriteOnly));
    backup.close();
    Form_Data& w = Form_Data::instance();
    w.Show();
    w.Cmd_Data_Click();
    UiScript::AnswerMsgBox(Ui::Answer::No);
    w.cmd_back_Click(1);
    // Refers to the latest box, so its fields are checked before the next one is shown. Default
    // button 2 is No in a Yes/No box: pressing Enter keeps the night.
    const UiScript::Shown& asked = UiScript::LastShown();
    EXPECT_EQ(asked.text, "今まで入力したデータを\r全部消してメニューへ戻ります。\rよろしいですか？");
    EXPECT_EQ(asked.buttons, Ui::Buttons::YesNo);
    EXPECT_EQ(asked.icon, Ui::Icon::Exclamation);
    EXPECT_EQ(asked.defaultButton, 2);
    EXPECT_TRUE(asked.systemModal);
    EXPECT_TRUE(asked.title.isEmpty());
    EXPECT_TRUE(shown(&w));
    EXPECT_TRUE(w.Cmd_File->isEnabled());

    UiScript::AnswerMsgBox(Ui::Answer::Yes);
    w.cmd_back_Click(1);
    EXPECT_FALSE(Form_Data::isLoaded());
    EXPECT_FALSE(Form_Player::isLoaded());
    EXPECT_FALSE(form_main::isLoaded());
    EXPECT_TRUE(shown(Form_Start::loadedInstance()));
    EXPECT_EQ(rowsOf("SELECT * FROM データ項目"), 0);
    // Unlike a successful save, discarding leaves the backup file in place.
    EXPECT_TRUE(QFileInfo::exists(folder_->file("B_310709.bup")));
}

TEST_F(EvaluationWindow, HelpOpensItsPage)
{
    Form_Data::instance().menu_h->trigger();
    // ASSERT stops the test here if nothing was started, before element 0 is read. The next check
    // compares just the end of the argument, so it does not depend on the folder in front of the
    // page name.
    ASSERT_EQ(UiScript::StartedPrograms().size(), 1u);
    EXPECT_TRUE(UiScript::StartedPrograms()[0].argument.endsWith("\\svh_tokei.htm"));
}
