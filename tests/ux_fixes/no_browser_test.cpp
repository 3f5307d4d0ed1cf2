// When no browser can show a page or a help page, the user is told once a
// run that none could be started and where to name one.
#include "platform/ProgramFolder.h"
#include "platform/gui/UiScript.h"
#include "platform/gui/UserInterface.h"
#include "platform/settings/SettingsStore.h"
#include "TempProgramFolder.h"

#include <gtest/gtest.h>

namespace {

// Runs the same three opens, help page, score page, help page, under each browser setting, and
// compares the starts tried with the boxes shown. The setting is saved before the first open, so
// all three opens of a case meet the same browser. UiScript stands in for the user and keeps the
// record that the checks read.
TEST(NoBrowser, SaidOnceARunWithWhereToNameOne)
{
    TempProgramFolder folder;
    UiScript::Session script;
    struct Case {
        const char* what;
        QString browser;
        bool said;
    };
    const Case cases[] = {
        {"a named browser that is not there", folder.file(QStringLiteral("no such browser.exe")), true},
        {"a browser that starts", folder.fakeProgram(QStringLiteral("browser")), false},
        {"the default, given to the desktop", QStringLiteral("c:\\Program Files\\Internet Explorer\\Iexplore.exe"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts the record anew for each case; the counts below are per case, so starts left from
        // the case before would make 6 out of 3.
        UiScript::Begin();
        SettingsStore::SaveSetting(QStringLiteral("Setting"), QStringLiteral("brw"), c.browser);
        if (c.said)
            UiScript::AnswerMsgBox(Ui::Answer::Ok);
        Ui::OpenHelpPage(QStringLiteral("svh_menu.htm"));
        Ui::OpenInBrowser(folder.file(QStringLiteral("score.htm")));
        Ui::OpenHelpPage(QStringLiteral("svh_play.htm"));
        // Three in every case, also for the browser that is not there: a start that fails is
        // counted too.
        EXPECT_EQ(UiScript::StartedPrograms().size(), 3u);
        if (c.said) {
            ASSERT_EQ(UiScript::ShownBoxes().size(), 1u);
            EXPECT_EQ(UiScript::LastShown().text, Ui::NoBrowserMessage());
            EXPECT_TRUE(UiScript::LastShown().text.contains(QStringLiteral("ヘルプ表示用のブラウザの設定")));
        } else {
            EXPECT_TRUE(UiScript::ShownBoxes().empty());
        }
    }
}

}
