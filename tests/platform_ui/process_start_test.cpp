// Starting the browser for help and written pages: the command line, and the
// desktop's own handler when the configured browser is not on this system.
#include "platform/ProgramFolder.h"
#include "platform/gui/UiScript.h"
#include "platform/gui/UserInterface.h"
#include "platform/settings/SettingsStore.h"
#include "TempProgramFolder.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

class ProcessStart : public testing::Test {
protected:
    TempProgramFolder folder{false};
    UiScript::Session script;
};

TEST_F(ProcessStart, HelpPageWithTheDefaultBrowserFallsBackToTheDesktop)
{
    Ui::OpenHelpPage(QStringLiteral("svh_menu.htm"));
    ASSERT_EQ(UiScript::StartedPrograms().size(), 1u);
    const UiScript::Started& s = UiScript::StartedPrograms()[0];
    EXPECT_EQ(s.program, QStringLiteral("c:\\Program Files\\Internet Explorer\\Iexplore.exe"));
    EXPECT_EQ(s.argument, ProgramFolder::path() + QStringLiteral("\\svh_menu.htm"));
    EXPECT_EQ(s.commandLine, QStringLiteral("\"c:\\Program Files\\Internet Explorer\\Iexplore.exe\" ")
                                 + ProgramFolder::path() + QStringLiteral("\\svh_menu.htm"));
    EXPECT_FALSE(s.programFound);
    EXPECT_TRUE(s.viaDesktop);
    EXPECT_TRUE(UiScript::ShownBoxes().empty()); // no message on failure
}

TEST_F(ProcessStart, ConfiguredBrowserGetsThePageWithoutTheDesktop)
{
    // Stored with a different case than the file on disk, as on the system the settings come from.
    const QString browser = folder.fakeProgram(QStringLiteral("My Browser"));
    SettingsStore::SaveSetting(QStringLiteral("Setting"), QStringLiteral("BRW"), folder.file(QStringLiteral("my browser")));
    Ui::OpenInBrowser(folder.file(QStringLiteral("score.htm")));
    ASSERT_EQ(UiScript::StartedPrograms().size(), 1u);
    const UiScript::Started& s = UiScript::StartedPrograms()[0];
    EXPECT_TRUE(s.programFound);
    EXPECT_FALSE(s.viaDesktop);
    EXPECT_EQ(s.commandLine, Ui::CommandLine(folder.file(QStringLiteral("my browser")), folder.file(QStringLiteral("score.htm"))));
    (void)browser;
}

TEST_F(ProcessStart, ShellReportsWhetherTheProgramCanStart)
{
    EXPECT_FALSE(Ui::Shell(QStringLiteral("c:\\nowhere\\none.exe"), QStringLiteral("x")));
    EXPECT_TRUE(Ui::Shell(folder.fakeProgram(QStringLiteral("b.sh")), QStringLiteral("http://example.invalid/")));
    EXPECT_TRUE(Ui::Shell(QStringLiteral("sh"), QStringLiteral("page.htm"))); // found on the path
    ASSERT_EQ(UiScript::StartedPrograms().size(), 3u);
    EXPECT_EQ(UiScript::StartedPrograms()[1].argument, QStringLiteral("http://example.invalid/"));
}

TEST(CommandLine, PartsWithBlanksAreQuoted)
{
    EXPECT_EQ(Ui::CommandLine(QStringLiteral("c:\\a b\\x.exe"), QStringLiteral("c:\\p q\\s.htm")),
              QStringLiteral("\"c:\\a b\\x.exe\" \"c:\\p q\\s.htm\""));
    EXPECT_EQ(Ui::CommandLine(QStringLiteral("x.exe"), QStringLiteral("http://h/p")), QStringLiteral("x.exe http://h/p"));
}

} // namespace
