// A second look at the launcher and the small windows: the full menus, the
// column widths, the positions of the small windows, the browser command
// lines with a configured browser, and the greyed buttons after a night's
// way back.
#include "LauncherFixture.h"

#include "entry/forms/Form_Siai.h"
#include "frame/VersionText.h"
#include "frame/forms/Form_Aisatsu.h"
#include "frame/forms/Form_Wait.h"
#include "frame/forms/Form_version.h"
#include "platform/ProgramFolder.h"
#include "platform/gui/UserInterface.h"
#include "platform/settings/SettingsStore.h"
#include "platform/text/NumberForms.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionTitleBar>

#include <functional>

namespace {

class IndependentCheck : public ProgramFixture {
protected:
    static QStringList itemsOf(QMenu* menu)
    {
        QStringList items;
        for (QAction* a : menu->actions())
            items << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return items;
    }
    static QStringList menuBarCaptions()
    {
        QStringList captions;
        for (QAction* a : Form_menu::instance().menuBar()->actions())
            captions << a->text();
        return captions;
    }
};

TEST_F(IndependentCheck, LauncherMenusHoldEveryItemInOrderAndHelpIsACommand)
{
    storeNightWithoutGames();
    start();
    Form_Start& w = launcher();
    EXPECT_EQ(itemsOf(w.menu_file), (QStringList{QStringLiteral("スコア入力(&I)"), QStringLiteral("-"),
                                                 QStringLiteral("環境設定(&C)"), QStringLiteral("-"),
                                                 QStringLiteral("終了(&X)")}));
    EXPECT_EQ(itemsOf(w.menu_hoka), (QStringList{QStringLiteral("ごあいさつ(&A)"), QStringLiteral("ホームページ(&H)"),
                                                 QStringLiteral("バージョン情報(&V)")}));
    EXPECT_EQ(w.menu_help->text(), QStringLiteral("ヘルプ(&H)"));
    EXPECT_EQ(w.menu_help->menu(), nullptr); // chosen directly, no items
    // No menu item leads to the score data editor.
    for (QMenu* m : {w.menu_file, w.menu_database, w.menu_hoka})
        for (QAction* a : m->actions()) {
            if (a == w.menu_end)
                UiScript::AnswerMsgBox(Ui::Answer::Cancel); // asks; keep running
            a->trigger();
            EXPECT_FALSE(reached.contains(QStringLiteral("OpenScoreEditor"))) << a->text().toStdString();
            // Leave whatever opened, so that the next item starts from the launcher again.
            if (Form_Siai::isLoaded())
                Form_Siai::instance().cmd_back->click();
        }
    EXPECT_FALSE(ProgramEnd::HasEnded());
}

TEST_F(IndependentCheck, EveryButtonHasTheWidthOfItsColumn)
{
    start();
    const auto buttons = launcher().Buttons();
    const double columnWidth[3] = {1620, 1815, 1620};
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(buttons[i]->objectName().toStdString());
        EXPECT_EQ(buttons[i]->width(), Twips::ToPixelsX(columnWidth[i % 3]));
        EXPECT_EQ(buttons[i]->height(), Twips::ToPixelsY(550));
    }
}

TEST_F(IndependentCheck, SmallWindowsRestoreUnderTheirPrefixRaisedTo25)
{
    start();
    struct Case {
        const char* left;
        const char* top;
        float expectedLeft, expectedTop;
    };
    const Case cases[] = {
        {nullptr, nullptr, 25, 25}, {"10", "-40", 25, 25}, {"24.5", "25", 25, 25}, {"1300.5", "700", 1300.5f, 700}};
    struct Window {
        const char* prefix;
        std::function<ChildWindow&()> open;
        std::function<bool()> unload;
    };
    const Window windows[] = {
        {"aisatu", [] { return std::ref<ChildWindow>(Form_Aisatsu::instance()); }, [] { return Form_Aisatsu::unload(); }},
        {"version", [] { return std::ref<ChildWindow>(Form_version::instance()); }, [] { return Form_version::unload(); }},
    };
    for (const Window& win : windows)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(win.prefix) + " " + (c.left ? c.left : "(none)"));
            const QString prefix = QString::fromLatin1(win.prefix);
            if (c.left) {
                SettingsStore::SaveSetting(QStringLiteral("form"), prefix + QStringLiteral("_Left"), QString::fromLatin1(c.left));
                SettingsStore::SaveSetting(QStringLiteral("form"), prefix + QStringLiteral("_Top"), QString::fromLatin1(c.top));
            }
            ChildWindow& w = win.open();
            EXPECT_FLOAT_EQ(w.Left(), c.expectedLeft);
            EXPECT_FLOAT_EQ(w.Top(), c.expectedTop);
            ASSERT_TRUE(win.unload());
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // Unloading saved the position it had, under the lower-case keys.
            EXPECT_EQ(SettingsStore::GetSetting(QStringLiteral("Form"), prefix + QStringLiteral("_left"), QString()),
                      NumberForms::plainSingle(c.expectedLeft));
        }
}

TEST_F(IndependentCheck, SmallWindowsShowTheirOwnMenusInTheMainMenuBar)
{
    start();
    Form_Aisatsu::instance().Show();
    EXPECT_EQ(menuBarCaptions(), (QStringList{QStringLiteral("戻る"), QStringLiteral("バージョン情報")}));
    Form_version::instance().Show();
    EXPECT_EQ(menuBarCaptions(), QStringList{QStringLiteral("戻る")});
    // 戻る of the version window closes the version window only.
    Form_menu::instance().menuBar()->actions()[0]->trigger();
    EXPECT_FALSE(Form_version::isLoaded());
    EXPECT_TRUE(Form_Aisatsu::isLoaded());
}

TEST_F(IndependentCheck, BusyWindowHasItsDesignedClientAreaAndNoKeys)
{
    start();
    Form_Wait& wait = Form_Wait::instance();
    wait.Show();
    EXPECT_EQ(wait.size(), QSize(Twips::ToPixelsX(4710), Twips::ToPixelsY(30)));
    EXPECT_TRUE(wait.Design().positionPrefix.isEmpty());
    ASSERT_TRUE(wait.Unload());
}

// Every browser start of these windows reads `brw` at the moment it is chosen
// and gives it the page: help in the program folder, or the home page.
TEST_F(IndependentCheck, ConfiguredBrowserGetsTheHelpPageAndTheHomePage)
{
    start();
    Form_Start& w = launcher();
    const QString helpPage = ProgramFolder::path() + QStringLiteral("\\svh_menu.htm");
    struct Case {
        const char* what;
        std::function<void()> choose;
        QString page;
    };
    const std::vector<Case> cases{
        {"menu_help", [&] { w.menu_help->trigger(); }, helpPage},
        {"menu_hp", [&] { w.menu_hp->trigger(); }, HomePageAddress},
        {"greeting link", [&] { Form_Aisatsu::instance().Show(); clickAt(Form_Aisatsu::instance().Label1[4], QPoint(4, 4)); },
         HomePageAddress},
        {"greeting address", [&] { Form_Aisatsu::instance().Show(); clickAt(Form_Aisatsu::instance().Label1[5], QPoint(4, 4)); },
         HomePageAddress},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Changed between two choices: the new value is the one used.
        const QString browser = folder.fakeProgram(QStringLiteral("browser %1").arg(n));
        SettingsStore::SaveSetting(QStringLiteral("SETTING"), QStringLiteral("Brw"), browser);
        c.choose();
        ASSERT_EQ(UiScript::StartedPrograms().size(), size_t(++n));
        const UiScript::Started& s = UiScript::StartedPrograms().back();
        EXPECT_EQ(s.program, browser);
        EXPECT_EQ(s.argument, c.page);
        EXPECT_EQ(s.commandLine, Ui::CommandLine(browser, c.page));
        EXPECT_TRUE(s.programFound);
        EXPECT_FALSE(s.viaDesktop);
    }
    EXPECT_TRUE(UiScript::ShownBoxes().empty());
}

// A browser setting that names a program which is not there: choosing the
// help or the home page starts nothing, and says once how to name a browser.
TEST_F(IndependentCheck, BrowserThatDoesNotExistDoesNothingVisible)
{
    start();
    Form_Start& w = launcher();
    SettingsStore::SaveSetting(QStringLiteral("Setting"), QStringLiteral("brw"),
                               folder.file(QStringLiteral("no such browser.exe")));
    UiScript::AnswerMsgBox(Ui::Answer::Ok);
    w.menu_help->trigger();
    w.menu_hp->trigger();
    ASSERT_EQ(UiScript::StartedPrograms().size(), 2u);
    for (const UiScript::Started& s : UiScript::StartedPrograms()) {
        EXPECT_FALSE(s.programFound);
        EXPECT_FALSE(s.viaDesktop);
    }
    ASSERT_EQ(UiScript::ShownBoxes().size(), 1u);
    EXPECT_EQ(UiScript::LastShown().text, Ui::NoBrowserMessage());
}

// Going back from the night set-up shows the launcher with its buttons still
// grey: only the mouse brings them back.
TEST_F(IndependentCheck, ButtonsStayGreyAfterTheNightSetUpGivesWayBack)
{
    start();
    Form_Start& w = launcher();
    w.Cmd_OK->click();
    ASSERT_TRUE(Form_Siai::isLoaded());
    Form_Siai::instance().cmd_back->click();
    ASSERT_TRUE(w.Visible());
    for (QPushButton* b : w.Buttons())
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    w.menu_version->trigger(); // the menu still works
    EXPECT_TRUE(Form_version::isLoaded());
    w.Show();
    sendMouse(&w, QEvent::MouseMove, QPoint(5, 5));
    for (QPushButton* b : w.Buttons())
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
}

// The launcher is never unloaded while the program runs: its title bar
// shows no close button and offers no menu to close it, while the greeting
// beside it keeps both.
TEST_F(IndependentCheck, OnlyTheLauncherTitleBarHasNoCloseButton)
{
    start();
    Form_Aisatsu::instance().Show();
    auto closeButton = [](QMdiSubWindow* sub) {
        QStyleOptionTitleBar option;
        option.initFrom(sub);
        option.rect = QRect(0, 0, sub->width(), sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, sub));
        option.subControls = QStyle::SC_All;
        option.titleBarFlags = sub->windowFlags();
        option.titleBarState = sub->windowState();
        return sub->style()->subControlRect(QStyle::CC_TitleBar, &option, QStyle::SC_TitleBarCloseButton, sub);
    };
    EXPECT_FALSE(closeButton(launcher().SubWindow()).isValid());
    EXPECT_EQ(launcher().SubWindow()->systemMenu(), nullptr);
    EXPECT_TRUE(closeButton(Form_Aisatsu::instance().SubWindow()).isValid());
    EXPECT_NE(Form_Aisatsu::instance().SubWindow()->systemMenu(), nullptr);
}

} // namespace
