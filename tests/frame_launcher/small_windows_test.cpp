// The greeting, the version window and the busy window.
#include "LauncherFixture.h"

#include "frame/VersionText.h"
#include "frame/forms/Form_Aisatsu.h"
#include "frame/forms/Form_Wait.h"
#include "frame/forms/Form_version.h"
#include "platform/gui/MdiFrame.h"
#include "platform/settings/SettingsStore.h"

#include <QAction>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>

namespace {

// The text is the major part, a full stop, then minor and revision run together without padding:
// 3, 2, 7 gives "3.27" and 3, 10, 0 gives "3.100". It cannot be split back into its parts, since
// "10.112" fits 10, 1, 12 as well as 10, 11, 2.
TEST(VersionText, MinorAndRevisionFollowTheFullStopWithoutSeparator)
{
    struct Case {
        int major, minor, revision;
        const char* text;
    };
    for (const Case& c : {Case{3, 2, 7, "3.27"}, Case{3, 10, 0, "3.100"}, Case{3, 0, 0, "3.00"}, Case{10, 1, 12, "10.112"}})
        EXPECT_EQ(VersionText::Number(c.major, c.minor, c.revision), QString::fromLatin1(c.text)) << c.text;
    // Both sides are built from the build's own version macros, so raising the version needs no
    // change here.
    EXPECT_EQ(VersionText::ProgramNumber(),
              VersionText::Number(SKORVIK_VERSION_MAJOR, SKORVIK_VERSION_MINOR, SKORVIK_VERSION_REVISION));
}

class SmallWindows : public ProgramFixture {
protected:
    // The program is already started when a test body begins, so settings that a window reads as
    // it loads must be saved before the first instance() of that window.
    void SetUp() override
    {
        ProgramFixture::SetUp();
        start();
    }
    static QString stored(const char* key)
    {
        return SettingsStore::GetSetting(QStringLiteral("form"), QString::fromLatin1(key), QStringLiteral("<none>"));
    }
};

TEST_F(SmallWindows, VersionWindowAppendsTheBuildsNumbersOnceAndSavesItsPosition)
{
    // Saved before instance() because the window takes its position as it loads; a later save
    // would not move it.
    SettingsStore::SaveSetting(QStringLiteral("form"), QStringLiteral("version_Left"), QStringLiteral("3000"));
    Form_version& v = Form_version::instance();
    EXPECT_EQ(v.Caption(), QStringLiteral("  Version"));
    EXPECT_EQ(v.Label1->text(), QStringLiteral("ボウリング データ入力・統計"));
    const QString line = QStringLiteral("スコルビク Skorvik Ver ") + VersionText::ProgramNumber();
    EXPECT_EQ(v.Label2->text(), line);
    // The left edge comes from the setting saved above. This test stores no top edge, so 25 is
    // what the window uses without one.
    EXPECT_FLOAT_EQ(v.Left(), 3000);
    EXPECT_FLOAT_EQ(v.Top(), 25);
    v.Show();
    v.Show(); // showing again appends nothing
    EXPECT_EQ(v.Label2->text(), line);

    // Both values differ from the loaded 3000 and 25, so the settings read below can only come
    // from the save on closing.
    v.Move(1500, 1600);
    v.menu_back->trigger();
    EXPECT_FALSE(Form_version::isLoaded());
    EXPECT_EQ(stored("version_left"), QStringLiteral("1500"));
    EXPECT_EQ(stored("version_top"), QStringLiteral("1600"));
    // Carries out the pending deletions at once, as no event loop runs here to do it. The
    // reference v is not used after this; the next instance() loads the window anew.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    Form_version::instance().Show();
    EXPECT_EQ(Form_version::instance().Label2->text(), line); // a fresh load, appended once
    Form_version::instance().Cmd_OK->click();
    EXPECT_FALSE(Form_version::isLoaded());
}

TEST_F(SmallWindows, GreetingShowsItsTextsAndOnlyTheLinkOpensTheHomePage)
{
    Form_Aisatsu& g = Form_Aisatsu::instance();
    g.Show();
    EXPECT_EQ(g.Caption(), QStringLiteral("　ごあいさつ"));
    // The form's size is given in twips. At 96 dpi a pixel is 15 twips, so 5430 by 3840 becomes
    // 362 by 256 pixels.
    EXPECT_EQ(g.size(), QSize(Twips::ToPixelsX(5430), Twips::ToPixelsY(3840)));
    EXPECT_EQ(g.Label1[0]->text(),
              QStringLiteral("　ボウリングのスコア入力や、データ分析のためのソフトウェアです。作者がボウリングのデータ集計をしていて、"
                             "欲しいなぁ、と思った機能に絞って作成しました。"));
    EXPECT_EQ(g.Label1[4]->text(), QStringLiteral("　Skorvikの           ホームページ"));
    EXPECT_EQ(g.Label1[5]->text(), HomePageAddress);
    EXPECT_EQ(g.Cmd_OK->text(), QStringLiteral("わかった (&C)"));
    EXPECT_EQ(g.cmd_version->text(), QStringLiteral("バージョン (&V)"));

    // The plain text is clicked first, while the list of started programs is still empty, so a
    // start caused by it could not be mistaken for one of the link's.
    clickAt(g.Label1[0], QPoint(5, 5));
    EXPECT_TRUE(UiScript::StartedPrograms().empty());
    clickAt(g.Label1[4], QPoint(5, 5));
    clickAt(g.Label1[5], QPoint(5, 5));
    // Two clicks, one on the link's caption and one on the address, give two starts. The count is
    // asserted before the loop because a loop over an empty list would check nothing.
    ASSERT_EQ(UiScript::StartedPrograms().size(), 2u);
    for (const UiScript::Started& s : UiScript::StartedPrograms()) {
        EXPECT_EQ(s.program, QStringLiteral("c:\\Program Files\\Internet Explorer\\Iexplore.exe"));
        EXPECT_EQ(s.argument, HomePageAddress);
    }
    // A press that leaves the label before it is released is no click.
    sendMouse(g.Label1[5], QEvent::MouseButtonPress, QPoint(5, 5));
    // The point (-40, -40) is relative to the label and lies outside it, so the count has to stay
    // at the 2 reached above.
    sendMouse(g.Label1[5], QEvent::MouseButtonRelease, QPoint(-40, -40));
    EXPECT_EQ(UiScript::StartedPrograms().size(), 2u);
    EXPECT_TRUE(UiScript::ShownBoxes().empty());

    // The version window opens beside the greeting, which stays loaded.
    g.menu_ver->trigger();
    EXPECT_TRUE(Form_version::isLoaded());
    EXPECT_TRUE(Form_Aisatsu::isLoaded());
}

TEST_F(SmallWindows, GreetingClosesByItsButtonAndMenuSavingItsPosition)
{
    struct Case {
        const char* how;
        // Each way of closing is a function on the window, so the button and the menu go through
        // the same checks.
        std::function<void(Form_Aisatsu&)> close;
    };
    const Case cases[] = {{"Cmd_OK", [](Form_Aisatsu& g) { g.Cmd_OK->click(); }},
                          {"menu_back", [](Form_Aisatsu& g) { g.menu_back->trigger(); }}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        Form_Aisatsu& g = Form_Aisatsu::instance();
        g.Show();
        g.Move(2400, 300);
        c.close(g);
        EXPECT_FALSE(Form_Aisatsu::isLoaded());
        EXPECT_EQ(stored("aisatu_left"), QStringLiteral("2400"));
        EXPECT_EQ(stored("aisatu_top"), QStringLiteral("300"));
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // This loads a new window after the old one is gone, so 2400 must come from the settings
        // and not from a surviving object.
        EXPECT_FLOAT_EQ(Form_Aisatsu::instance().Left(), 2400); // read back under aisatu_Left
        // The check above has loaded the window again; it is unloaded so that the next case starts
        // with a fresh one.
        ASSERT_TRUE(Form_Aisatsu::unload());
    }
}

// Counts the paintings of a window's frame.
class PaintCounter : public QObject {
public:
    int paints = 0;
protected:
    // Returning false passes each event on to the watched window, so counting does not stop it
    // from painting.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

TEST_F(SmallWindows, BusyWindowIsOnTheScreenBeforeTheWorkStarts)
{
    Form_Wait& wait = Form_Wait::instance();
    EXPECT_EQ(wait.Caption(), QStringLiteral("処理中です。しばらくお待ちください。"));
    EXPECT_TRUE(wait.findChildren<QWidget*>().isEmpty()); // no controls
    EXPECT_FALSE(wait.Visible());                         // loading does not show it
    PaintCounter counter;
    // Installed before Show(), because the painting to be counted happens inside that call. The
    // filter sits on the sub-window, which is the frame around the form.
    wait.SubWindow()->installEventFilter(&counter);
    wait.Show();
    // Nothing else runs until the caller's work is done: it must be painted by now.
    EXPECT_TRUE(wait.Visible());
    // Only "at least once" is required, as the number of paintings a frame needs is not fixed.
    EXPECT_GT(counter.paints, 0);
    EXPECT_FLOAT_EQ(wait.Left(), 500);
    EXPECT_FLOAT_EQ(wait.Top(), 500);
    EXPECT_EQ(wait.SubWindow()->pos(), QPoint(Twips::ToPixelsX(500), Twips::ToPixelsY(500)));
    // The counter is a local object while the window may outlive this test, so the link between
    // them is cut here.
    wait.SubWindow()->removeEventFilter(&counter);
}

TEST_F(SmallWindows, BusyWindowKeepsAMovedPlaceWhileHiddenAndStartsAt500AfterUnload)
{
    // A decoy: were this setting read, the left edge after the reload would be 3000 and not 500.
    SettingsStore::SaveSetting(QStringLiteral("form"), QStringLiteral("wait_Left"), QStringLiteral("3000"));
    Form_Wait& wait = Form_Wait::instance();
    wait.Show();
    const QPoint moved(Twips::ToPixelsX(2000), Twips::ToPixelsY(1800));
    // Moves the sub-window itself and not the form through Move(), which is how a drag reaches it.
    wait.SubWindow()->move(moved); // the user drags it
    wait.Hide();
    EXPECT_TRUE(Form_Wait::isLoaded());
    wait.Show();
    // Hide() keeps the window loaded, so the second Show() must leave the place alone. The start
    // position of 500, 500 belongs to a fresh load, as the part after Unload() shows.
    EXPECT_EQ(wait.SubWindow()->pos(), moved);

    ASSERT_TRUE(wait.Unload());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Form_Wait& again = Form_Wait::instance();
    again.Show();
    EXPECT_FLOAT_EQ(again.Left(), 500);
    EXPECT_FLOAT_EQ(again.Top(), 500);
    EXPECT_EQ(again.SubWindow()->pos(), QPoint(Twips::ToPixelsX(500), Twips::ToPixelsY(500)));
    ASSERT_TRUE(again.Unload());
    // It keeps no position of its own: nothing was saved, the stored left edge was not read.
    EXPECT_EQ(stored("wait_top"), QStringLiteral("<none>"));
}

} // namespace
