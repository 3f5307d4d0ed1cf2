// Writing the news page from the window: the page of the night shown, the
// browser, the remembered path and description, and a failed write.
#include "FlashWindowFixture.h"
#include "frame/forms/Form_Wait.h"
#include "platform/text/Cp932.h"

#include <QAction>
#include <QDir>

using namespace Qt::StringLiterals;

namespace {

// Gives an empty list when the file can't be opened, so callers check the size before they index
// into it.
QStringList pageLines(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return Cp932::decode(f.readAll()).split(u"\r\n"_s);
}

class FlashWindowWrite : public FlashWindowTest {
protected:
    // The result file has to be in place before the night is confirmed. With it there, confirming
    // shows no message box, so callers need no queued answer and can expect the list of boxes to
    // be empty.
    Form_sokuho& confirmSecondNight()
    {
        writeResultFile(u"SD-1-2.txt"_s, {u"2023年5月6日 の試合結果です。"_s, u"１着 490 510 15 佐藤"_s});
        Form_sokuho& w = open();
        w.cmd_mov[2]->click();
        w.cmd_siaiOK->click();
        return w;
    }
};

} // namespace

TEST_F(FlashWindowWrite, WritesThePageOpensItAndRemembersPathAndDescription)
{
    const QString browser = folder_->fakeProgram(u"browser"_s);
    store(u"brw"_s, browser);
    for (bool byMenu : {false, true}) {
        SCOPED_TRACE(byMenu ? "menu" : "button");
        // Starts each pass with a fresh record. Both passes start a browser, so without this the
        // second would count two programs instead of one.
        UiScript::Begin();
        Form_sokuho& w = confirmSecondNight();
        w.SetDescription(u"一行目\r\n二行目"_s);
        w.Chk_open->setChecked(true);
        // Each pass writes to its own name, so the menu pass can't succeed on the page the button
        // left behind.
        const QString path = folder_->file(byMenu ? u"by_menu.htm"_s : u"news1_2.htm"_s);
        w.Txt_file->setText(path);
        if (byMenu)
            w.menu_OK->trigger();
        else
            w.Cmd_OK->click();
        EXPECT_TRUE(UiScript::ShownBoxes().empty());
        EXPECT_FALSE(Form_sokuho::isLoaded());
        EXPECT_FALSE(Form_Wait::isLoaded());
        const QStringList lines = pageLines(path);
        // Stops here if the page is missing or short, before lines[5] is read.
        ASSERT_GT(lines.size(), 12);
        EXPECT_EQ(lines[5], u"News1-2"_s);
        // The page is split at CRLF, so this holds only if each line of the description stands
        // alone on a line of the page.
        EXPECT_TRUE(lines.contains(u"一行目"_s) && lines.contains(u"二行目"_s));
        ASSERT_EQ(UiScript::StartedPrograms().size(), 1u);
        EXPECT_EQ(UiScript::StartedPrograms()[0].program, browser);
        EXPECT_EQ(UiScript::StartedPrograms()[0].argument, path);
        EXPECT_EQ(setting(u"sokuho_filename"_s), path);
        EXPECT_EQ(setting(u"sokuho_mes"_s), u"一行目\r\n二行目"_s);
        EXPECT_EQ(setting(u"br_open"_s), u"1"_s);
    }
}

TEST_F(FlashWindowWrite, WithoutSokuHyojiNoBrowserStarts)
{
    Form_sokuho& w = confirmSecondNight();
    w.Chk_open->setChecked(false);
    w.Cmd_OK->click();
    EXPECT_FALSE(Form_sokuho::isLoaded());
    EXPECT_TRUE(UiScript::StartedPrograms().empty());
    EXPECT_TRUE(QFile::exists(folder_->file(u"news1_2.htm"_s)));
    EXPECT_EQ(setting(u"sokuho_filename"_s), folder_->file(u"news1_2.htm"_s));
}

TEST_F(FlashWindowWrite, AFailedWriteSaysSoAndKeepsTheWindowAsItWas)
{
    Form_sokuho& w = confirmSecondNight();
    w.Chk_open->setChecked(true);
    w.SetDescription(u"説明"_s);
    // The parent folders don't exist, so the file can't be created.
    const QString bad = folder_->file(u"no/such/folder/news.htm"_s);
    w.Txt_file->setText(bad);
    UiScript::AnswerMsgBox(Ui::Answer::Ok);
    w.Cmd_OK->click();
    ASSERT_EQ(UiScript::ShownBoxes().size(), 1u);
    EXPECT_EQ(UiScript::LastShown().text, u"最新のskorvikで作成されたデータではないようです。"_s);
    EXPECT_EQ(UiScript::LastShown().buttons, Ui::Buttons::OkOnly);
    EXPECT_TRUE(UiScript::LastShown().title.isEmpty());
    // Fatal on failure because the checks below still read from w.
    ASSERT_TRUE(Form_sokuho::isLoaded());
    EXPECT_FALSE(Form_Wait::isLoaded());
    EXPECT_EQ(w.Txt_file->text(), bad);
    EXPECT_EQ(w.Description(), u"説明"_s);
    EXPECT_TRUE(UiScript::StartedPrograms().empty());
    EXPECT_EQ(setting(u"sokuho_filename"_s), u"<none>"_s);
    EXPECT_EQ(setting(u"sokuho_mes"_s), u"<none>"_s);
    // Writing again with a good path succeeds.
    w.Txt_file->setText(folder_->file(u"news1_2.htm"_s));
    w.Cmd_OK->click();
    // Still the one box from the failed attempt; the second write adds none.
    EXPECT_EQ(UiScript::ShownBoxes().size(), 1u);
    EXPECT_FALSE(Form_sokuho::isLoaded());
    EXPECT_TRUE(QFile::exists(folder_->file(u"news1_2.htm"_s)));
}

TEST_F(FlashWindowWrite, APageIsNeverWrittenForANightThatIsNotConfirmed)
{
    // Confirmed on the newest night (no result file), then stepped to the
    // second: neither the button nor its menu item writes anything.
    Form_sokuho& w = open();
    UiScript::AnswerMsgBox(Ui::Answer::Ok);
    w.cmd_siaiOK->click();
    const QString path = w.Txt_file->text();
    w.cmd_mov[2]->click();
    w.Cmd_OK->click();
    w.menu_OK->trigger();
    // Qt ignores click() on a disabled button and trigger() on a disabled action, so the handler
    // is also called directly to show that it refuses by itself.
    w.Cmd_OK_Click();
    EXPECT_TRUE(Form_sokuho::isLoaded());
    EXPECT_FALSE(QFile::exists(path));
    // Catches a page under another name too, such as news1_2.htm for the night stepped to, which
    // the check of path alone would miss.
    EXPECT_EQ(QDir(folder_->path()).entryList({u"*.htm"_s}, QDir::Files), QStringList());
}
