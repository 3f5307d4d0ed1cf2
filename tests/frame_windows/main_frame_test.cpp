// The main window as a user finds it: the menu bar keeps its place whatever
// window is active, a window shown again has the keyboard focus, every
// launcher button acts on its key, the night's windows have only the
// title-bar buttons they are given, and the main window comes back where and
// as large as it was left.
#include "entry/forms/Form_Player.h"
#include "entry/forms/Form_Siai.h"
#include "entry/NightIdentity.h"
#include "frame/forms/Form_Start.h"
#include "frame/forms/Form_Wait.h"
#include "frame/forms/Form_menu.h"
#include "frame/forms/WindowOpeners.h"
#include "platform/db/Database.h"
#include "platform/gui/ProgramEnd.h"
#include "platform/gui/UiScript.h"
#include "platform/gui/UserInterface.h"
#include "platform/settings/SettingsStore.h"
#include "shared/SharedState.h"
#include "TempProgramFolder.h"

#include <QApplication>
#include <QFont>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>

namespace {

class MainFrame : public testing::Test {
protected:
    void SetUp() override
    {
        QApplication::setFont(QFont(QStringLiteral("IPAGothic"), 9));
        ResetSharedState();
        ProgramEnd::Reset();
        WindowOpeners::SetWatcher([this](const QString& name) { reached << name; });
    }
    void TearDown() override
    {
        WindowOpeners::SetWatcher(nullptr);
        Form_menu::DestroyInstance();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ProgramEnd::Reset();
        ResetSharedState();
    }
    // The start-up, and the main window shown and active as the program shows it.
    Form_menu& start()
    {
        Form_menu& menu = Form_menu::instance();
        menu.show();
        menu.activateWindow();
        QApplication::processEvents();
        return menu;
    }
    static void restart()
    {
        Form_menu::DestroyInstance();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ProgramEnd::Reset();
    }
    // The mouse over the launcher, which brings its buttons back.
    static void moveOverLauncher()
    {
        Form_Start& w = Form_Start::instance();
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(w.mapToGlobal(QPoint(5, 5))), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&w, &move);
    }
    // Alt and a letter, as the keyboard gives them to the window that has the focus.
    static void altKey(Qt::Key key)
    {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr) << "no keyboard focus";
        QTest::keyClick(target, key, Qt::AltModifier);
        // A button pressed by its key shows itself pressed for a moment, then acts.
        QTest::qWait(150);
    }
    static bool focusIn(ChildWindow& window)
    {
        QWidget* focus = QApplication::focusWidget();
        return focus && window.SubWindow()->isAncestorOf(focus);
    }
    // A season and a night without games: the record windows then open without a word.
    static void storeNightWithoutGames()
    {
        dao::Database::Open(QStringLiteral("skorvik.mdb"))
            ->ExecuteScript(QStringLiteral("INSERT INTO シーズン (シーズンID) VALUES (1);"
                                           "INSERT INTO 試合 (試合ID, シーズンID, 試合, 試合日) VALUES (1, 1, 1, '2024-04-06');"));
    }
    // With SKV_GRAB_DIR set, a picture of the window is written there for a look.
    static void picture(QWidget& window, const char* name)
    {
        QApplication::processEvents();
        const QByteArray dir = qgetenv("SKV_GRAB_DIR");
        if (!dir.isEmpty())
            window.grab().save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + QLatin1String(name));
    }
    static int clientTop(Form_menu& menu) { return menu.ClientArea()->mapTo(&menu, QPoint(0, 0)).y(); }

    TempProgramFolder folder;
    UiScript::Session script;
    QStringList reached;
};

}

TEST_F(MainFrame, MenuBarKeepsItsPlaceWhateverWindowIsActive)
{
    Form_menu& menu = start();
    const int withMenus = clientTop(menu);
    EXPECT_GT(withMenus, 0);
    picture(menu, "main_launcher.png");
    Form_Wait::instance().Show(); // a window without menus
    QApplication::processEvents();
    picture(menu, "main_no_menus.png");
    EXPECT_EQ(menu.ActiveChild(), &Form_Wait::instance());
    EXPECT_TRUE(menu.menuBar()->actions().isEmpty());
    EXPECT_EQ(clientTop(menu), withMenus);
    Form_Wait::instance().Hide();
    Form_Start::instance().Hide(); // none active
    QApplication::processEvents();
    EXPECT_EQ(clientTop(menu), withMenus);
}

TEST_F(MainFrame, LauncherShownAgainAfterTheNightSetUpHasTheFocus)
{
    start();
    EXPECT_TRUE(focusIn(Form_Start::instance()));
    altKey(Qt::Key_I); // スコア入力 (&I)
    ASSERT_TRUE(Form_Siai::isLoaded());
    ASSERT_TRUE(Form_Siai::instance().Visible());
    EXPECT_TRUE(focusIn(Form_Siai::instance()));
    Form_Siai::instance().cmd_back->click();
    QApplication::processEvents();
    ASSERT_TRUE(Form_Start::instance().Visible());
    EXPECT_TRUE(focusIn(Form_Start::instance()));
    // Its buttons come back with the mouse, and act on their keys at once.
    moveOverLauncher();
    reached.clear();
    altKey(Qt::Key_E);
    EXPECT_EQ(reached, QStringList{QStringLiteral("OpenScoreEditor")});
}

TEST_F(MainFrame, EveryLauncherButtonActsOnItsKey)
{
    struct Case {
        Qt::Key key;
        QStringList openers;
    } cases[] = {
        {Qt::Key_I, {QStringLiteral("CloseScoreEditor"), QStringLiteral("OpenNightSetup")}},
        {Qt::Key_A, {QStringLiteral("OpenStandings")}},       // also "その他(&A)" in the menu bar
        {Qt::Key_U, {QStringLiteral("OpenMatchStatistics")}},
        {Qt::Key_D, {QStringLiteral("OpenSettings")}},        // also "データベース(&D)" in the menu bar
        {Qt::Key_P, {QStringLiteral("OpenPlayerRecords")}},
        {Qt::Key_N, {QStringLiteral("OpenFlashReport")}},
        {Qt::Key_E, {QStringLiteral("OpenScoreEditor")}},
        {Qt::Key_S, {QStringLiteral("OpenScoreBook")}},
    };
    storeNightWithoutGames();
    for (const Case& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key).toString().toStdString());
        Form_menu& menu = start();
        reached.clear();
        altKey(c.key);
        EXPECT_EQ(reached, c.openers);
        EXPECT_EQ(menu.menuBar()->activeAction(), nullptr); // no menu opened instead
        QApplication::processEvents();
        restart();
    }
    // 終了 (&C) asks the exit confirmation; Cancel keeps the program.
    start();
    UiScript::AnswerMsgBox(Ui::Answer::Cancel);
    altKey(Qt::Key_C);
    ASSERT_EQ(UiScript::ShownBoxes().size(), 1u);
    EXPECT_EQ(UiScript::LastShown().text, QStringLiteral("終了してもよろしいですか？"));
    EXPECT_FALSE(ProgramEnd::HasEnded());
}

TEST_F(MainFrame, MenusWhoseKeyAButtonTakesStillOpenFromTheMenuBar)
{
    Form_menu& menu = start();
    QStringList captions;
    for (QAction* a : menu.menuBar()->actions())
        captions << a->text();
    // The entries show no key mark where a button has the key; the window's own captions stay as they are.
    EXPECT_EQ(captions, (QStringList{QStringLiteral("ファイル(&F)"), QStringLiteral("データベース(D)"),
                                     QStringLiteral("その他(A)"), QStringLiteral("ヘルプ(&H)")}));
    QStringList own;
    for (QAction* a : Form_Start::instance().MenuBarActions())
        own << a->text();
    EXPECT_EQ(own, (QStringList{QStringLiteral("ファイル(&F)"), QStringLiteral("データベース(&D)"),
                                QStringLiteral("その他(&A)"), QStringLiteral("ヘルプ(&H)")}));
    EXPECT_EQ(menu.menuBar()->actions()[1]->menu(), Form_Start::instance().menu_database);
    EXPECT_EQ(menu.menuBar()->actions()[2]->menu(), Form_Start::instance().menu_hoka);
    // Alt+F still opens its menu: no button has F.
    reached.clear();
    altKey(Qt::Key_F);
    EXPECT_TRUE(reached.isEmpty());
}

TEST_F(MainFrame, NightWindowsHaveNeitherMinimiseNorMaximiseButton)
{
    start();
    SeasonID = 1;
    MaxGame = 3;
    NightIdentity::AllocateNight();
    for (ChildWindow* w : {static_cast<ChildWindow*>(&Form_Siai::instance()),
                           static_cast<ChildWindow*>(&Form_Player::instance())}) {
        w->Show();
        const Qt::WindowFlags flags = w->SubWindow()->windowFlags();
        EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint) << w->objectName().toStdString();
        EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint) << w->objectName().toStdString();
        EXPECT_TRUE(flags & Qt::WindowCloseButtonHint) << w->objectName().toStdString();
        // Nor do their system menus offer it ("Mi&nimize", "Ma&ximize" hidden).
        QMenu* system = w->SubWindow()->systemMenu();
        ASSERT_NE(system, nullptr);
        for (QAction* a : system->actions()) {
            const QString text = QString(a->text()).remove(QLatin1Char('&'));
            if (text.startsWith(QLatin1String("Minimi")) || text.startsWith(QLatin1String("Maximi")))
                EXPECT_FALSE(a->isVisible()) << text.toStdString();
        }
    }
}

// Left, top, width and height describe one rectangle, saved at exit and
// found again at the next start: the window neither moves nor grows.
TEST_F(MainFrame, MainWindowComesBackAsItWasLeft)
{
    SettingsStore::SaveSetting("Setting", "Left", "1500");
    SettingsStore::SaveSetting("Setting", "Top", "900");
    SettingsStore::SaveSetting("Setting", "width", "9000");
    SettingsStore::SaveSetting("Setting", "height", "6000");
    QRect client, frame;
    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE(run);
        Form_menu& menu = start();
        if (run == 0) {
            client = menu.geometry();
            frame = menu.frameGeometry();
        }
        EXPECT_EQ(menu.geometry(), client);
        EXPECT_EQ(menu.frameGeometry(), frame);
        // The four values name the client area.
        EXPECT_NEAR(menu.Left(), Twips::FromPixelsX(menu.geometry().x()), 1);
        EXPECT_NEAR(menu.Top(), Twips::FromPixelsY(menu.geometry().y()), 1);
        EXPECT_NEAR(menu.Width(), Twips::FromPixelsX(menu.geometry().width()), 1);
        EXPECT_NEAR(menu.Height(), Twips::FromPixelsY(menu.geometry().height()), 1);
        UiScript::AnswerMsgBox(Ui::Answer::Ok);
        menu.Unload();
        ASSERT_TRUE(ProgramEnd::HasEnded());
        restart();
    }
    EXPECT_EQ(SettingsStore::GetSetting("Setting", "Left", ""), "1500");
    EXPECT_EQ(SettingsStore::GetSetting("Setting", "width", ""), "9000");
}

TEST_F(MainFrame, FirstStartCoversNinetyPercentOfTheScreenWithItsFrame)
{
    Form_menu& menu = start();
    const QSize screen = QGuiApplication::primaryScreen()->size();
    EXPECT_NEAR(menu.frameGeometry().width(), 0.9 * screen.width(), 1.5);
    EXPECT_NEAR(menu.frameGeometry().height(), 0.9 * screen.height(), 1.5);
    // The next start finds it the same.
    const QRect frame = menu.frameGeometry();
    UiScript::AnswerMsgBox(Ui::Answer::Ok);
    menu.Unload();
    restart();
    EXPECT_EQ(start().frameGeometry(), frame);
}
