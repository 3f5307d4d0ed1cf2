// The score-book text export window: its design, its layouts, failures.
#include "pages/forms/Form_file.h"
#include "platform/settings/SettingsStore.h"

#include "PagesWindow.h"

#include <QCheckBox>
#include <QPushButton>

namespace {

class TextExportWindow : public PagesWindow {
protected:
    // Looked up on every call rather than kept, because the tests close the window and open it
    // again midway.
    static Form_file& w() { return Form_file::instance(); }
};

TEST_F(TextExportWindow, DesignLayoutsAndWriting)
{
    select("0", "", 0, "");
    ASSERT_TRUE(WindowOpeners::OpenScoreBookText());
    EXPECT_EQ(w().Caption(), "ファイルへ出力します");
    EXPECT_TRUE(w().Chk_Kani->isChecked());
    EXPECT_FALSE(w().Chk_izon->isChecked());
    EXPECT_FALSE(w().Chk_izon->isEnabled());
    EXPECT_EQ(w().Txt_file->text(), folder->file("data.txt"));
    GrabWindow(w(), "Form_file.png");
    ExpectControlsInside(w());

    // Unticking the simple layout enables the mark choice, ticking it again clears it.
    w().Chk_Kani->click();
    EXPECT_TRUE(w().Chk_izon->isEnabled());
    w().Chk_izon->click();
    w().Chk_Kani->click();
    EXPECT_FALSE(w().Chk_izon->isChecked());
    EXPECT_FALSE(w().Chk_izon->isEnabled());
    w().Chk_Kani->click();
    w().Chk_izon->click();
    EXPECT_TRUE(w().Chk_izon->isChecked());

    w().Cmd_OK->click();
    EXPECT_FALSE(Form_file::isLoaded());
    EXPECT_TRUE(UiScript::ShownBoxes().empty());
    ExpectSameFile(folder->file("data.txt"), "data_two_lines_as_stored.txt");
    // "none" is the fallback for a missing key, so another value shows that closing the window
    // stored its left position.
    EXPECT_NE(SettingsStore::GetSetting("Form", "file_left", "none"), "none");

    // The boxes are not remembered: the next opening has the design again.
    ASSERT_TRUE(WindowOpeners::OpenScoreBookText());
    EXPECT_TRUE(w().Chk_Kani->isChecked());
    // The menu entry exports as the button does, here over the two-line file just written.
    w().menu_out->trigger();
    EXPECT_FALSE(Form_file::isLoaded());
    ExpectSameFile(folder->file("data.txt"), "data_simple.txt");
}

TEST_F(TextExportWindow, FailuresKeepTheWindowAndTheOldFile)
{
    const QString path = folder->file("data.txt");
    {
        // The inner scope closes the file, which puts the bytes on disk before the export touches
        // the same path.
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old\r\n");
    }
    select("0", "", 2, "40");
    ASSERT_TRUE(WindowOpeners::OpenScoreBookText());
    w().Chk_Kani->click();
    UiScript::AnswerMsgBox(Ui::Answer::Ok);
    w().Cmd_OK->click();
    EXPECT_EQ(UiScript::LastShown().text, "出力するゲームがありません。選手と試合の選択を確かめてください。");
    select("0", "", 2, "3");
    w().Txt_file->setText(folder->file("none/data.txt"));
    UiScript::AnswerMsgBox(Ui::Answer::Ok);
    w().Cmd_OK->click();
    EXPECT_EQ(UiScript::LastShown().text, "ファイル名がおかしいようです。");
    ASSERT_TRUE(Form_file::isLoaded());
    EXPECT_FALSE(w().Chk_Kani->isChecked());
    // The first failure was aimed at this very path, so the old bytes show that it left the file
    // untouched; the second was aimed at another folder.
    EXPECT_EQ(FileBytes(path), QByteArray("old\r\n"));

    w().Txt_file->setText(path);
    // The retry needs no new selection or layout: match 3 and the unticked box still hold.
    w().Cmd_OK->click();
    EXPECT_FALSE(Form_file::isLoaded());
    // The old content held one line end, so appending would give 5 instead of 4.
    EXPECT_EQ(FileBytes(path).count("\r\n"), 4); // two games of match 3, two lines each
    EXPECT_TRUE(FileBytes(path).startsWith("\"Q\"")); // the two-line layout keeps the name as stored
}

}
