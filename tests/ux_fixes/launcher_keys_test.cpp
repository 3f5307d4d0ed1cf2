// The launcher's access keys after another window was used and closed, with
// the keys and clicks delivered to the main window as the windowing system
// delivers them (to the window, which hands them to its focus and its
// shortcuts), not to a chosen widget.
#include "frame/forms/Form_Settei.h"
#include "frame/forms/Form_Start.h"
#include "frame/forms/Form_menu.h"
#include "frame/forms/WindowOpeners.h"
#include "platform/gui/ProgramEnd.h"
#include "platform/gui/UiScript.h"
#include "shared/SharedState.h"
#include "TempProgramFolder.h"

#include <QApplication>
#include <QFont>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

class LauncherKeys : public testing::Test {
protected:
    void SetUp() override
    {
        QApplication::setFont(QFont(QStringLiteral("IPAGothic"), 9));
        ResetSharedState();
        ProgramEnd::Reset();
        UiScript::SetUnscriptedHandler([](const QString&) {});
        WindowOpeners::SetWatcher([this](const QString& name) { reached << name; });
        Form_menu& menu = Form_menu::instance();
        menu.show();
        menu.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&menu));
    }
    void TearDown() override
    {
        WindowOpeners::SetWatcher(nullptr);
        Form_menu::DestroyInstance();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        UiScript::SetUnscriptedHandler(nullptr);
        ProgramEnd::Reset();
        ResetSharedState();
    }
    static QWindow* window() { return Form_menu::instance().windowHandle(); }
    static void altKey(Qt::Key key)
    {
        QTest::keyClick(window(), key, Qt::AltModifier);
        QTest::qWait(150); // a button pressed by its key acts after showing itself pressed
        QApplication::processEvents();
    }
    // A click on a widget, given to the main window at the widget's place.
    static void click(QWidget* widget)
    {
        const QPoint at = widget->mapTo(&Form_menu::instance(), widget->rect().center());
        QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, at);
        QApplication::processEvents();
    }
    static void moveOver(QWidget* widget)
    {
        const QPoint at = widget->mapTo(&Form_menu::instance(), widget->rect().center());
        QTest::mouseMove(window(), at);
        QTest::mouseMove(window(), at + QPoint(2, 2));
        QApplication::processEvents();
    }
    QStringList reached;
    TempProgramFolder folder;
    UiScript::Session script;
};

TEST_F(LauncherKeys, EveryKeyStillActsAfterTheSettingsWereOpenedAndClosed)
{
    struct Case {
        Qt::Key key;
        const char* opener;
    };
    const Case cases[] = {
        {Qt::Key_D, "OpenSettings"}, {Qt::Key_A, "OpenStandings"}, {Qt::Key_I, "OpenNightSetup"},
        {Qt::Key_S, "OpenScoreBook"}, {Qt::Key_U, "OpenMatchStatistics"},
    };
    Form_Start& launcher = Form_Start::instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key).toString().toStdString());
        // The settings opened by their key and left with "元に戻す".
        moveOver(launcher.Cmd_Kojin);
        altKey(Qt::Key_D);
        ASSERT_TRUE(Form_Settei::isLoaded() && Form_Settei::instance().Visible());
        click(Form_Settei::instance().Cmd_OK[2]);
        ASSERT_FALSE(Form_Settei::isLoaded());
        ASSERT_TRUE(launcher.Visible());
        // The buttons come back with the mouse; the key then acts.
        moveOver(launcher.Cmd_Kojin);
        ASSERT_TRUE(launcher.Cmd_Settei->isEnabled());
        reached.clear();
        altKey(c.key);
        EXPECT_TRUE(reached.contains(QString::fromLatin1(c.opener))) << reached.join(' ').toStdString();
        // Back to the launcher for the next key.
        for (ChildWindow* w : MdiFrame::Current()->findChildren<ChildWindow*>())
            if (w != &launcher && w->Visible())
                w->Unload();
        if (!launcher.Visible())
            launcher.Show();
        QApplication::processEvents();
    }
}

// While the buttons are greyed (another window was active and the mouse has
// not come back), a key that a greyed button marks opens the menu whose title
// marks it: the menus act while the buttons are disabled.
TEST_F(LauncherKeys, AKeyOfAGreyedButtonOpensTheMenuThatMarksIt)
{
    Form_Start& launcher = Form_Start::instance();
    struct Case {
        Qt::Key key;
        QMenu* menu;
    };
    const Case cases[] = {{Qt::Key_D, launcher.menu_database}, {Qt::Key_A, launcher.menu_hoka}};
    for (const Case& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key).toString().toStdString());
        moveOver(launcher.Cmd_Kojin);
        altKey(Qt::Key_D);
        ASSERT_TRUE(Form_Settei::isLoaded());
        click(Form_Settei::instance().Cmd_OK[2]);
        ASSERT_FALSE(launcher.Cmd_Settei->isEnabled()); // greyed until the mouse comes
        reached.clear();
        altKey(c.key);
        EXPECT_TRUE(reached.isEmpty()) << reached.join(' ').toStdString();
        EXPECT_TRUE(c.menu->isVisible());
        // Escape closes the menu, a second one leaves the menu bar.
        QTest::keyClick(c.menu, Qt::Key_Escape);
        QApplication::processEvents();
        QTest::keyClick(window(), Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_FALSE(c.menu->isVisible());
        // With the buttons back, the key is the button's again.
        moveOver(launcher.Cmd_Kojin);
        altKey(c.key);
        EXPECT_FALSE(reached.isEmpty());
        EXPECT_FALSE(c.menu->isVisible());
        for (ChildWindow* w : MdiFrame::Current()->findChildren<ChildWindow*>())
            if (w != &launcher && w->Visible())
                w->Unload();
        QApplication::processEvents();
    }
}

}
