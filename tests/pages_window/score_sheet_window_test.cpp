// The score-sheet writer window: its defaults, remembered options, writing,
// failures and retry, the save dialog and the browser.
#include "pages/forms/Form_HTML.h"
#include "pages/forms/Form_HTML_color.h"
#include "frame/forms/Form_Wait.h"
#include "platform/settings/SettingsStore.h"

#include "PagesWindow.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Follows a score-sheet page from the selection in the score book to the file on disk. Each test
// sets the selection, opens the writer, changes its boxes and clicks or presses a key, with
// UiScript standing in for message boxes, file dialogs and the browser. A successful write unloads
// the window, whereas a failed one leaves it open with its contents. Pages are compared with
// stored ones after the line holding the time is dropped.
class ScoreSheetWindow : public PagesWindow {
protected:
    // Looked up on every use, because the tests close the window and open it again, so a kept
    // reference could outlive its window.
    static Form_HTML& w() { return Form_HTML::instance(); }
};

TEST_F(ScoreSheetWindow, OpensWithDefaultsAndWritesTheSelection)
{
    select("0", "", 2, "1", "2023/04/01", "1", "1");
    ASSERT_TRUE(WindowOpeners::OpenScoreSheetPage());
    EXPECT_EQ(w().Caption(), "HTML形式でスコアを出力します。");
    EXPECT_EQ(w().page.Txt_jofo0->text(), "Score Sheet");
    // The heading is built from the score book's caption for the match, not from its id: the
    // caption 2023/04/01 is followed by the fixed words.
    EXPECT_EQ(w().page.Txt_jofo1->text(), "2023/04/01のスコアシート");
    EXPECT_EQ(w().page.Txt_jofo2->toPlainText(), "");
    EXPECT_EQ(w().page.Txt_file->text(), folder->file("score.htm"));
    EXPECT_FALSE(w().page.Chk_open->isChecked());
    for (QCheckBox* box : w().Chk_op)
        EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(w().Left(), 25);
    EXPECT_EQ(w().Top(), 25);
    GrabWindow(w(), "Form_HTML.png");
    ExpectControlsInside(w());

    w().page.Cmd_OK->click();
    QApplication::processEvents();
    EXPECT_FALSE(Form_HTML::isLoaded());
    EXPECT_FALSE(Form_Wait::isLoaded());
    EXPECT_TRUE(UiScript::ShownBoxes().empty());
    // Chk_open was left unticked, so writing the page must not start a browser.
    EXPECT_TRUE(UiScript::StartedPrograms().empty());
    EXPECT_EQ(withoutDateLine(FileBytes(folder->file("score.htm"))),
              withoutDateLine(FileBytes(PagesFixturePath("match_records.htm"))));
    // The score book is as it was.
    EXPECT_TRUE(Form_Score::instance().Visible());
    EXPECT_EQ(Form_Score::instance().Txt_Siai[1]->text(), "1");
}

TEST_F(ScoreSheetWindow, OptionsAndPositionAreRememberedAndThePageOpensInTheBrowser)
{
    select("1", "Tom", 1, "1", QStringLiteral("第1期 <春>"));
    ASSERT_TRUE(WindowOpeners::OpenScoreSheetPage());
    // With a player chosen, the name comes first and then the season caption. The angle brackets
    // stay as typed in the box.
    EXPECT_EQ(w().page.Txt_jofo1->text(), QStringLiteral("Tom選手の第1期 <春>のスコアシート"));
    // Chk_op[6] stays ticked, so the reopened window must show a mixture and not simply all boxes
    // on or all off.
    for (int i = 0; i < 6; ++i)
        w().Chk_op[size_t(i)]->setChecked(false);
    w().page.Chk_open->setChecked(true);
    w().Move(600, 700);
    const QString path = folder->file("my pages/score page.htm");
    // The folder has to exist before writing: the writer reports a missing folder as a bad file
    // name, as the failure test below shows.
    QDir().mkpath(folder->file("my pages"));
    w().page.Txt_file->setText(path);
    // Enter in the file box writes.
    QTest::keyClick(w().page.Txt_file, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FALSE(Form_HTML::isLoaded());
    EXPECT_EQ(withoutDateLine(FileBytes(path)), withoutDateLine(FileBytes(PagesFixturePath("player_season_marks.htm"))));
    // Stops the test here if nothing was started, since front() on an empty list is undefined.
    ASSERT_EQ(UiScript::StartedPrograms().size(), 1u);
    const UiScript::Started& started = UiScript::StartedPrograms().front();
    EXPECT_EQ(started.argument, path); // the path as one argument, blanks and all
    EXPECT_EQ(started.program, "c:\\Program Files\\Internet Explorer\\Iexplore.exe");
    EXPECT_TRUE(started.viaDesktop);

    // The question mark is returned only for a missing key, so 0 here means that the unticked box
    // really was saved.
    EXPECT_EQ(SettingsStore::GetSetting("setting", "out_s_name", "?"), "0");
    EXPECT_EQ(SettingsStore::GetSetting("setting", "out_s_mark", "?"), "1");
    EXPECT_EQ(SettingsStore::GetSetting("setting", "br_open", "?"), "1");
    EXPECT_EQ(SettingsStore::GetSetting("Form", "html_left", "?"), "600");
    EXPECT_EQ(SettingsStore::GetSetting("Form", "html_top", "?"), "700");

    // Opened again: the remembered boxes; a position below 25 becomes 25.
    SettingsStore::SaveSetting("form", "html_Left", "3");
    // The value was stored as form and html_Left but is read back as Form and html_left, so this
    // step also relies on the store ignoring case.
    ASSERT_TRUE(WindowOpeners::OpenScoreSheetPage());
    EXPECT_FALSE(w().Chk_op[0]->isChecked());
    EXPECT_TRUE(w().Chk_op[6]->isChecked());
    EXPECT_TRUE(w().page.Chk_open->isChecked());
    // The lower limit applies to each coordinate on its own: left 3 is raised to 25, while top 700
    // is kept.
    EXPECT_EQ(w().Left(), 25);
    EXPECT_EQ(w().Top(), 700);
    // Closing without writing saves them too.
    w().Chk_op[0]->setChecked(true);
    w().menu_cancel->trigger();
    EXPECT_FALSE(Form_HTML::isLoaded());
    EXPECT_EQ(SettingsStore::GetSetting("setting", "out_s_name", "?"), "1");
}

TEST_F(ScoreSheetWindow, AFailedWriteKeepsTheWindowAndTheOldPageAndARetrySucceeds)
{
    select("0", "", 2, "3", "2023/10/07", "2", "1");
    const QString path = folder->file("score.htm");
    {
        // The inner block ends the life of this QFile, which flushes and closes it before the
        // writer uses the same path.
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old page\r\n");
    }
    ASSERT_TRUE(WindowOpeners::OpenScoreSheetPage());
    w().page.Txt_jofo2->setPlainText("my text");
    // Ticked from the start, so that the failures below also prove that no browser starts without
    // a new page.
    w().page.Chk_open->setChecked(true);

    struct Step {
        const char* what;
        QString path, match;
        QString message;
    };
    // The first two steps pair a bad path with match 3, which has games; the last pairs the good
    // path with match 99, which has none. Each failure thus has a single cause.
    const Step steps[] = {
        {"folder that does not exist", folder->file("missing/score.htm"), "3", "ファイル名がおかしいようです。"},
        {"empty path", "", "3", "ファイル名がおかしいようです。"},
        {"match without games", path, "99", "出力するゲームがありません。選手と試合の選択を確かめてください。"},
    };
    for (const Step& s : steps) {
        // Changed while the writer is already open: the selection is read from the score book at
        // the moment of writing, not when the window opens.
        Form_Score::instance().Txt_Siai[1]->setText(s.match);
        w().page.Txt_file->setText(s.path);
        // The answer must be waiting before the click, because the message box is shown during it.
        UiScript::AnswerMsgBox(Ui::Answer::Ok);
        w().page.Cmd_OK->click();
        QApplication::processEvents();
        ASSERT_TRUE(Form_HTML::isLoaded()) << s.what;
        EXPECT_EQ(UiScript::LastShown().text, s.message) << s.what;
        EXPECT_EQ(UiScript::LastShown().buttons, Ui::Buttons::OkOnly);
        EXPECT_TRUE(UiScript::LastShown().title.isEmpty());
        EXPECT_EQ(w().page.Txt_file->text(), s.path) << s.what;
        EXPECT_EQ(w().page.Txt_jofo2->toPlainText(), "my text");
        EXPECT_FALSE(Form_Wait::isLoaded());
        // In the last step the target is the old page itself, so the file must not be emptied
        // before the games are known to exist.
        EXPECT_EQ(FileBytes(path), QByteArray("old page\r\n")) << s.what;
    }
    EXPECT_TRUE(UiScript::StartedPrograms().empty());
    // The pattern also matches names with something after .htm, so a partly written page left
    // beside the target would show up here.
    EXPECT_EQ(QDir(folder->path()).entryList({"*.htm*"}, QDir::Files), QStringList{"score.htm"});

    // The database cannot be read: its own message.
    QFile::rename(folder->file("skorvik.mdb"), folder->file("away.mdb"));
    // The last step left match 99 in the box, which would lead to the message about missing games
    // once the database is back.
    Form_Score::instance().Txt_Siai[1]->setText("3");
    w().page.Txt_file->setText(path);
    UiScript::AnswerMsgBox(Ui::Answer::Ok);
    w().page.Cmd_OK->click();
    EXPECT_EQ(UiScript::LastShown().text, "データベースを読み込めませんでした。");
    EXPECT_TRUE(Form_HTML::isLoaded());
    QFile::rename(folder->file("away.mdb"), folder->file("skorvik.mdb"));

    // Nothing is re-entered for the retry; the window still holds the path, the text and the
    // ticked box.
    w().page.Cmd_OK->click();
    QApplication::processEvents();
    EXPECT_FALSE(Form_HTML::isLoaded());
    const QByteArray page = FileBytes(path);
    EXPECT_TRUE(page.startsWith("<!--Skorvik-->\r\n"));
    // The text typed before the four failures reaches the page, closed by a CRLF like the lines
    // around it.
    EXPECT_TRUE(page.endsWith("<HR>\r\nmy text\r\n<HR>\r\n</BODY></HTML>\r\n"));
    // One start in total, from the retry alone.
    EXPECT_EQ(UiScript::StartedPrograms().size(), 1u);
}

TEST_F(ScoreSheetWindow, SaveDialogAndColourButton)
{
    select("0", "", 0, "");
    ASSERT_TRUE(WindowOpeners::OpenScoreSheetPage());
    // With neither player nor match chosen, the heading is the bare word with no prefix.
    EXPECT_EQ(w().page.Txt_jofo1->text(), "スコアシート");
    const QString chosen = folder->file("chosen.html");
    UiScript::ChooseFile(chosen);
    w().page.cmd_filename->click();
    EXPECT_EQ(UiScript::LastShown().kind, UiScript::Kind::SaveFile);
    EXPECT_EQ(UiScript::LastShown().filter, "HTMLファイル (*.htm)|*.htm|HTMLファイル (*.html)|*.html");
    EXPECT_EQ(UiScript::LastShown().initDir, folder->path());
    // The dialog is preset with the full path from the file box, not just the file name.
    EXPECT_EQ(UiScript::LastShown().fileName, folder->file("score.htm"));
    EXPECT_EQ(w().page.Txt_file->text(), chosen);
    // A cancel puts the dialog's last name back over what was typed.
    w().page.Txt_file->setText("typed.htm");
    UiScript::CancelFileDialog();
    w().page.cmd_filename->click();
    EXPECT_EQ(w().page.Txt_file->text(), chosen);
    EXPECT_EQ(QDir::currentPath(), folder->path());

    w().page.Cmd_color->click();
    EXPECT_TRUE(Form_HTML_color::isLoaded());
    w().menu_color->trigger();
    int colourWindows = 0;
    // The button and the menu entry were both used; counting the subwindows that hold the colour
    // form shows that the second call reused the first window.
    for (QMdiSubWindow* sub : MdiFrame::Current()->ClientArea()->subWindowList())
        colourWindows += sub->widget() == &Form_HTML_color::instance();
    EXPECT_EQ(colourWindows, 1);
    // The writer closes; the colour window stays.
    w().page.Cmd_End->click();
    EXPECT_FALSE(Form_HTML::isLoaded());
    EXPECT_TRUE(Form_HTML_color::isLoaded());
}

}

namespace {

TEST_F(ScoreSheetWindow, ABrowserSettingNamingNoProgramIsIgnored)
{
    // The section is spelled Setting here and setting elsewhere; both reach the same entry.
    SettingsStore::SaveSetting("Setting", "brw", "/no/such/browser");
    select("0", "", 2, "2", "2023/05/06", "1", "2");
    ASSERT_TRUE(WindowOpeners::OpenScoreSheetPage());
    w().page.Chk_open->setChecked(true);
    // Neither the setting nor the desktop can show the page: the user is told
    // how to name a browser, and the page is written all the same.
    UiScript::AnswerMsgBox(Ui::Answer::Ok);
    w().page.Cmd_OK->click();
    QApplication::processEvents();
    // Unlike a failed write, a browser that fails to start does not keep the window open.
    EXPECT_FALSE(Form_HTML::isLoaded());
    ASSERT_EQ(UiScript::ShownBoxes().size(), 1u);
    EXPECT_TRUE(UiScript::LastShown().text.contains(u"ブラウザを起動できませんでした"));
    // The attempt is recorded even though no program was found, so the flags below tell how it
    // ended.
    ASSERT_EQ(UiScript::StartedPrograms().size(), 1u);
    EXPECT_FALSE(UiScript::StartedPrograms().front().programFound);
    EXPECT_FALSE(UiScript::StartedPrograms().front().viaDesktop);
    EXPECT_TRUE(FileBytes(folder->file("score.htm")).startsWith("<!--Skorvik-->"));
}

}
