// Checks on a real X server with a window manager (Xvfb and openbox, say),
// with keys and clicks sent by xdotool as a user's keyboard and mouse send
// them. They run only when SKV_XVFB_DISPLAY names such a server, e.g.
//
//   Xvfb :55 -screen 0 1280x1024x24 &  DISPLAY=:55 openbox &
//   SKV_XVFB_DISPLAY=:55 ctest -R RealDisplay --output-on-failure
//
// and are skipped otherwise, so that the suite stays headless and never sends
// keys to a user's desktop. The one outer test runs this program again on that
// server with the inner checks only, one after the other.
#include "entry/NightIdentity.h"
#include "entry/forms/Form_Player.h"
#include "entry/forms/form_HDCP.h"
#include "frame/forms/Form_Settei.h"
#include "frame/forms/Form_Start.h"
#include "frame/forms/Form_menu.h"
#include "frame/forms/WindowOpeners.h"
#include "platform/db/Database.h"
#include "platform/gui/ProgramEnd.h"
#include "platform/gui/UiScript.h"
#include "platform/gui/data/DataControl.h"
#include "platform/gui/data/DataGrid.h"
#include "shared/SharedState.h"
#include "TempProgramFolder.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Tells the two roles of this program apart by an environment variable. Without it, the outer test
// starts the same executable again with the variable set, pointed at the named X server and
// limited to the inner checks. In that second process the fixture builds the main window on a
// fresh database, and the helpers turn widget positions into screen coordinates for xdotool. The
// outer test then judges the inner run by its exit code and its printed output.
bool inner() { return qEnvironmentVariableIsSet("SKV_REAL_DISPLAY"); }

TEST(RealDisplay, TheWindowsAnswerKeysAndClicksUnderAWindowManager)
{
    // The filter below already keeps this test out of the inner run; this also stops it from
    // starting itself when the variable is set by hand and all tests are run.
    if (inner())
        GTEST_SKIP() << "the outer run";
    const QString display = qEnvironmentVariable("SKV_XVFB_DISPLAY");
    if (display.isEmpty())
        GTEST_SKIP() << "no X server named by SKV_XVFB_DISPLAY";
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        GTEST_SKIP() << "xdotool is not installed";
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Only the child gets these settings. The platform is set to xcb so that it opens real X
    // windows even if this process runs on another Qt platform.
    env.insert(QStringLiteral("DISPLAY"), display);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("SKV_REAL_DISPLAY"), QStringLiteral("1"));
    run.setProcessEnvironment(env);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=RealDisplayInner.*")});
    ASSERT_TRUE(run.waitForStarted());
    // Four minutes for all inner checks together. If they run out, the test returns here and the
    // destructor of QProcess kills the child.
    ASSERT_TRUE(run.waitForFinished(240000));
    const QString output = QString::fromUtf8(run.readAll());
    EXPECT_EQ(run.exitCode(), 0) << output.toStdString();
    // A skipped test leaves the exit code at 0, so skips are looked for in the text; an inner
    // check that finds no window manager thus fails here.
    EXPECT_FALSE(output.contains(QStringLiteral("[  SKIPPED ]"))) << output.toStdString();
}

// ---- the inner checks, on the real server -----------------------------------------

void xdotool(const QStringList& arguments)
{
    // Blocks until xdotool has exited, and this program handles no events meanwhile; the wait
    // after it runs the event loop so that the keys and clicks take effect before the caller
    // checks them.
    QProcess::execute(QStringLiteral("xdotool"), arguments);
    QTest::qWait(250);
}
void keys(const QString& key) { xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), key}); }
void type(const QString& text) { xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("60"), text}); }
QPoint centre(QWidget* w) { return w->mapToGlobal(w->rect().center()); }
// Moves twice, the second time by 2 pixels, so that the widget sees the pointer move even if it
// already stood at the centre.
void moveTo(QWidget* w)
{
    const QPoint at = centre(w);
    xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
    xdotool({QStringLiteral("mousemove"), QString::number(at.x() + 2), QString::number(at.y() + 2)});
}
// Works on screen coordinates, so the widget must be visible and not covered; the click goes to
// whatever lies at that point.
void click(QWidget* w)
{
    const QPoint at = centre(w);
    xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()), QStringLiteral("click"),
             QStringLiteral("1")});
}

class RealDisplayInner : public testing::Test {
protected:
    void SetUp() override
    {
        if (!inner())
            GTEST_SKIP() << "run by RealDisplay on a real X server";
        QApplication::setFont(QFont(QStringLiteral("IPAGothic"), 9));
        // The inner checks share one process, so global state is reset here as well as in
        // TearDown.
        ResetSharedState();
        ProgramEnd::Reset();
        UiScript::Begin();
        UiScript::SetUnscriptedHandler([this](const QString& what) { unscripted << what; });
        WindowOpeners::SetWatcher([this](const QString& name) { reached << name; });
        QFile fixture(QStringLiteral(SKV_FIXTURE_DIR "/db/club_nights.sql"));
        ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
        dao::Database::Open(QStringLiteral("skorvik.mdb"))->ExecuteScript(QString::fromUtf8(fixture.readAll()));
        Form_menu& menu = Form_menu::instance();
        menu.show();
        menu.activateWindow();
        // xdotool sends its keys to the window that has the focus, so no check may start before
        // the menu window is active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&menu, 10000));
        QTest::qWait(500);
    }
    void TearDown() override
    {
        // GoogleTest calls TearDown after a skipped SetUp too, and then nothing was set up.
        if (!inner())
            return;
        // The watcher and the handler hold this fixture object, which is gone after the test, so
        // both must be taken off.
        WindowOpeners::SetWatcher(nullptr);
        Form_menu::DestroyInstance();
        // Carries out the pending deleteLater calls now, while the box handler is still in place
        // and before the shared state is reset.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        UiScript::SetUnscriptedHandler(nullptr);
        UiScript::End();
        ProgramEnd::Reset();
        ResetSharedState();
    }
    TempProgramFolder folder;
    QStringList reached, unscripted;
};

TEST_F(RealDisplayInner, TheFirstPlacementShowsTheWholeFrame)
{
    Form_menu& menu = Form_menu::instance();
    // The frame comes from the window manager some time after the window is shown; until then both
    // rectangles are equal and the placement cannot be judged.
    if (!QTest::qWaitFor([&menu] { return menu.frameGeometry() != menu.geometry(); }, 5000))
        GTEST_SKIP() << "no window manager frames the window";
    QTest::qWait(300);
    const QRect available = menu.screen()->availableGeometry();
    EXPECT_GE(menu.frameGeometry().top(), available.top());
    EXPECT_GE(menu.frameGeometry().left(), available.left());
}

TEST_F(RealDisplayInner, TheLaunchersKeysActAfterAnotherWindowWasClosed)
{
    Form_Start& launcher = Form_Start::instance();
    struct Case {
        const char* key;
        const char* opener;
    };
    // Each round opens and closes the settings window first, then tries one key on the launcher,
    // so each key is tested after a closing.
    const Case cases[] = {{"alt+d", "OpenSettings"}, {"alt+a", "OpenStandings"}, {"alt+s", "OpenScoreBook"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        moveTo(launcher.Cmd_Kojin);
        keys(QStringLiteral("alt+d"));
        ASSERT_TRUE(Form_Settei::isLoaded() && Form_Settei::instance().Visible());
        click(Form_Settei::instance().Cmd_OK[2]); // 元に戻す
        ASSERT_FALSE(Form_Settei::isLoaded());
        // Greyed: the key opens the menu whose title marks it.
        if (QString::fromLatin1(c.key) == QLatin1String("alt+d")) {
            reached.clear();
            keys(QStringLiteral("alt+d"));
            EXPECT_TRUE(launcher.menu_database->isVisible());
            // One Escape shuts the menu, the other takes the keyboard out of the menu bar.
            keys(QStringLiteral("Escape"));
            keys(QStringLiteral("Escape"));
        }
        moveTo(launcher.Cmd_Kojin);
        // The pointer's move over the launcher must have enabled the button again; while it is
        // grey, Alt+D goes to the menu instead.
        ASSERT_TRUE(launcher.Cmd_Settei->isEnabled());
        // The Alt+D that opened the settings above may have left OpenSettings in the list, which
        // would satisfy the check even if the key now did nothing.
        reached.clear();
        keys(QString::fromLatin1(c.key));
        EXPECT_TRUE(reached.contains(QString::fromLatin1(c.opener))) << reached.join(' ').toStdString();
        for (ChildWindow* w : MdiFrame::Current()->findChildren<ChildWindow*>())
            if (w != &launcher && w->Visible())
                w->Unload();
        QTest::qWait(200);
    }
}

TEST_F(RealDisplayInner, EnterInTheLineupsListPlacesThePlayer)
{
    SeasonID = 1;
    NightIdentity::AllocateNight();
    Form_Player& w = Form_Player::instance();
    w.Show();
    QTest::qWait(300);
    click(w.DBG_Sensyu->viewport()); // into the list
    ASSERT_TRUE(w.DBG_Sensyu->ClickLine(0));
    keys(QStringLiteral("Down"));
    keys(QStringLiteral("Return"));
    EXPECT_EQ(SlotPlayerID[0], 1);
    keys(QStringLiteral("Down"));
    keys(QStringLiteral("KP_Enter"));
    EXPECT_EQ(SlotPlayerID[1], 2);
    EXPECT_EQ(SlotHCP[1], 20);
}

TEST_F(RealDisplayInner, AHandicapTypedIntoTheRegistryIsStoredAlone)
{
    form_HDCP& w = form_HDCP::instance();
    w.Show();
    QTest::qWait(300);
    click(w.Cmd_Add[0]); // 新ハンデ入力
    DataGrid* grid = w.DBG_hdcp;
    const int line = grid->AppendLine();
    grid->setCurrentIndex(grid->model()->index(line, 2));
    // The values 2, 3 and 15 must end up as シーズンID, 選手ID and ハンデ of one new row, as the query
    // below asks.
    type(QStringLiteral("2"));
    keys(QStringLiteral("Tab"));
    keys(QStringLiteral("Tab"));
    type(QStringLiteral("3"));
    keys(QStringLiteral("Tab"));
    keys(QStringLiteral("Tab"));
    type(QStringLiteral("15"));
    keys(QStringLiteral("Tab"));
    click(w.Cmd_Add[2]); // 入力完了
    auto db = dao::Database::Open(QStringLiteral("skorvik.mdb"));
    EXPECT_EQ(db->OpenRecordset(QStringLiteral("SELECT * FROM ハンデ WHERE シーズンID = 2 AND 選手ID = 3 AND ハンデ = 15"),
                                dao::RecordsetType::Snapshot)->RecordCount(), 1);
    // Typing a season and a player into the handicap row must add no row to their own tables.
    EXPECT_EQ(db->OpenRecordset(QStringLiteral("シーズン"), dao::RecordsetType::Snapshot)->RecordCount(), 2);
    EXPECT_EQ(db->OpenRecordset(QStringLiteral("選手"), dao::RecordsetType::Snapshot)->RecordCount(), 7);
    // Boxes without a queued answer are only collected during the test, so a refusal shows up as a
    // failure here.
    EXPECT_EQ(unscripted, QStringList());
}

}
