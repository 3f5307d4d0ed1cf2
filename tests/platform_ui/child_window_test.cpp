// The pattern every window follows: one instance loaded on first touch, its
// position restored and saved, unload and fresh reload, activation and menus.
#include "platform/text/NumberForms.h"
#include "platform/gui/ChildWindow.h"
#include "platform/gui/MdiFrame.h"
#include "platform/gui/UiScript.h"
#include "platform/settings/SettingsStore.h"
#include "TempProgramFolder.h"

#include <QAction>
#include <QFile>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <gtest/gtest.h>

#include <array>

namespace {

struct Counts {
    int loads = 0, unloads = 0, queries = 0, activates = 0, deactivates = 0, resizes = 0;
    // While set, Form_Unload sets Cancel, and the window stays loaded.
    bool refuseUnload = false;
    int menuEnd = 0, menuAdd[3] = {0, 0, 0}, help = 0;
};
// Kept outside the form because the tests unload and reload it, and the tallies have to outlive
// each instance. SetUp clears them.
Counts counts;

// A small window as every window of the program is written.
class Form_Example : public ChildForm<Form_Example> {
public:
    // Builds the controls and menus under the names that the tests look up. Elements of an array
    // share one name and add their index, which gives object names such as Txt_MARK(1) and
    // menu_add(1).
    Form_Example()
        : ChildForm({.name = QStringLiteral("Form_Example"),
                     .caption = QStringLiteral("　例"),
                     .positionPrefix = QStringLiteral("example"),
                     .clientWidth = 3000,
                     .clientHeight = 1500})
    {
        Cmd_OK = AddControl<QPushButton>(QStringLiteral("Cmd_OK"));
        Cmd_OK->setText(QStringLiteral("わかった (&C)"));
        Twips::Place(Cmd_OK, 120, 120, 1500, 450);
        for (int i = 0; i < 3; ++i) {
            Txt_MARK[i] = AddControl<QLineEdit>(QStringLiteral("Txt_MARK"), i);
            Twips::Place(Txt_MARK[i], 120 + i * 600, 700, 500, 300);
        }
        QObject::connect(Cmd_OK, &QPushButton::clicked, this, [this] { Cmd_OK_Click(); });

        menu_file = AddMenu(QStringLiteral("menu_file"), QStringLiteral("ファイル(&F)"));
        menu_end = AddMenuItem(menu_file, QStringLiteral("menu_end"), QStringLiteral("終了(&X)"), [] { ++counts.menuEnd; });
        AddMenuSeparator(menu_file, QStringLiteral("menu_line"));
        // The index is captured by value, so each item counts in its own slot of menuAdd.
        for (int i = 0; i < 3; ++i)
            menu_add[i] = AddMenuItem(menu_file, QStringLiteral("menu_add"), QStringLiteral("追加 %1").arg(i),
                                      [i] { ++counts.menuAdd[i]; }, i);
        menu_help = AddMenuCommand(QStringLiteral("menu_help"), QStringLiteral("ヘルプ(&H)"), [] { ++counts.help; });
    }

    QPushButton* Cmd_OK;
    std::array<QLineEdit*, 3> Txt_MARK{};
    QMenu* menu_file;
    QAction* menu_end;
    std::array<QAction*, 3> menu_add{};
    QAction* menu_help;

    // Unloads the window while its own button is still emitting clicked, the hardest moment for a
    // window to go away.
    void Cmd_OK_Click() { Unload(); }

protected:
    // Writes to a control, so it depends on the constructor having filled Txt_MARK first. The text
    // shows a test that loading has taken place, and a fresh load sets it again.
    void Form_Load() override
    {
        ++counts.loads;
        Txt_MARK[0]->setText(QStringLiteral("loaded"));
    }
    // Leaves its argument alone, so a refusal in these tests can come only from Form_Unload.
    void Form_QueryUnload(int&) override { ++counts.queries; }
    // Counts the attempt before it decides, so refused unloads are in the tally as well.
    void Form_Unload(int& Cancel) override
    {
        ++counts.unloads;
        if (counts.refuseUnload)
            Cancel = 1;
    }
    void Form_Activate() override { ++counts.activates; }
    void Form_Deactivate() override { ++counts.deactivates; }
    void Form_Resize() override { ++counts.resizes; }
};

// A browse window: its own default position, saved when it loses the focus.
class Form_Browse : public ChildForm<Form_Browse> {
public:
    Form_Browse()
        : ChildForm({.name = QStringLiteral("Form_Browse"),
                     .caption = QStringLiteral("一覧"),
                     .positionPrefix = QStringLiteral("browse"),
                     .defaultPosition = 100,
                     .savePosition = PositionSave::OnDeactivate,
                     .clientWidth = 2000,
                     .clientHeight = 1000,
                     .resizable = true})
    {
    }
};

class ChildWindowPattern : public testing::Test {
protected:
    // The frame has to stand before a form is touched, because loaded forms are found among its
    // children and its loaded windows.
    void SetUp() override
    {
        counts = Counts();
        MdiFrame::Ensure().resize(900, 700);
        MdiFrame::Current()->show();
    }
    // Destroying the frame takes the loaded forms with it, so no instance reaches the next test.
    // Deferred deletions are then sent by hand, since no event loop is running here to deliver
    // them.
    void TearDown() override
    {
        MdiFrame::DestroyCurrent();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The fallback text tells a key that was never written from one that was stored empty.
    static QString stored(const char* section, const char* key)
    {
        return SettingsStore::GetSetting(QString::fromLatin1(section), QString::fromLatin1(key), QStringLiteral("<none>"));
    }
    // Gives each test its own settings, so a position saved by one test cannot place a window in
    // another.
    TempProgramFolder folder{false};
    UiScript::Session script;
};

TEST_F(ChildWindowPattern, TouchingAControlLoadsTheWindowOnceWithoutShowingIt)
{
    EXPECT_FALSE(Form_Example::isLoaded());
    // The first call of instance() builds the form and runs Form_Load before it returns, which is
    // why the text is already there to be read.
    EXPECT_EQ(Form_Example::instance().Txt_MARK[0]->text(), QStringLiteral("loaded"));
    EXPECT_TRUE(Form_Example::isLoaded());
    EXPECT_FALSE(Form_Example::instance().Visible());
    Form_Example::instance().Txt_MARK[1]->setText(QStringLiteral("x"));
    EXPECT_EQ(counts.loads, 1);

    // Found by name, as tests of every window find their controls.
    QWidget* frame = MdiFrame::Current();
    EXPECT_EQ(frame->findChild<QLineEdit*>(QStringLiteral("Txt_MARK(1)")), Form_Example::instance().Txt_MARK[1]);
    EXPECT_EQ(frame->findChild<QPushButton*>(QStringLiteral("Cmd_OK")), Form_Example::instance().Cmd_OK);
    EXPECT_EQ(MdiFrame::Current()->LoadedChild(QStringLiteral("Form_Example")), &Form_Example::instance());

    Form_Example::instance().Show();
    EXPECT_TRUE(Form_Example::instance().Visible());
    EXPECT_EQ(Form_Example::instance().SubWindow()->windowTitle(), QStringLiteral("　例"));
    Form_Example::instance().Hide();
    EXPECT_FALSE(Form_Example::instance().Visible());
    EXPECT_TRUE(Form_Example::isLoaded());
    EXPECT_EQ(counts.loads, 1);
    EXPECT_EQ(counts.unloads, 0);
}

TEST_F(ChildWindowPattern, UnloadRunsItsProceduresAndTheNextTouchLoadsAFreshWindow)
{
    Form_Example::instance().Txt_MARK[2]->setText(QStringLiteral("typed"));
    Form_Example::instance().Show();
    Form_Example::instance().Cmd_OK->click(); // unloads itself from its own handler
    EXPECT_FALSE(Form_Example::isLoaded());
    EXPECT_EQ(counts.queries, 1);
    EXPECT_EQ(counts.unloads, 1);
    EXPECT_EQ(MdiFrame::Current()->LoadedChild(QStringLiteral("Form_Example")), nullptr);
    // Carries out any deletion still posted for the old window, so that the next touch starts with
    // the old one gone.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The typed text went with the old instance. Form_Load ran a second time and fills only
    // element 0.
    EXPECT_EQ(Form_Example::instance().Txt_MARK[2]->text(), QString());
    EXPECT_EQ(counts.loads, 2);
    EXPECT_EQ(MdiFrame::Current()->LoadedChildren().size(), 1);

    // Unloading a window that is not loaded does not load it first.
    ASSERT_TRUE(Form_Example::unload());
    // With nothing loaded there is nothing to refuse, so the call reports success.
    EXPECT_TRUE(Form_Example::unload());
    EXPECT_EQ(counts.loads, 2);
}

TEST_F(ChildWindowPattern, CancelledUnloadAndTheCloseBoxKeepOrUnloadTheWindow)
{
    Form_Example::instance().Show();
    counts.refuseUnload = true;
    EXPECT_FALSE(Form_Example::instance().Unload());
    EXPECT_TRUE(Form_Example::isLoaded());
    EXPECT_TRUE(Form_Example::instance().Visible());
    // The position is written only when an unload goes through; a refused one leaves the settings
    // untouched.
    EXPECT_EQ(stored("form", "example_left"), QStringLiteral("<none>"));

    // Closing the subwindow runs the same procedures as Unload(), so the refusal still in force
    // holds here too.
    Form_Example::instance().SubWindow()->close(); // the close box
    EXPECT_TRUE(Form_Example::isLoaded());
    counts.refuseUnload = false;
    Form_Example::instance().SubWindow()->close();
    EXPECT_FALSE(Form_Example::isLoaded());
    // Two refused attempts and the one that succeeded.
    EXPECT_EQ(counts.unloads, 3);
}

TEST_F(ChildWindowPattern, PositionIsRestoredRaisedTo25AndSavedUnderLowerCaseKeys)
{
    struct Case {
        // Null means that the key is not written at all, unlike the empty text in the last row.
        const char* left;
        const char* top;
        float expectedLeft;
        float expectedTop;
    };
    // 10 and -300 are valid numbers below the least position, so both are raised to 25. 1234.5 is
    // above it and keeps its fraction.
    const Case cases[] = {
        {nullptr, nullptr, 25, 25},
        {"10", "-300", 25, 25},
        {"400", "1234.5", 400, 1234.5f},
        {"abc", "", 25, 25}, // not numbers: the default
    };
    for (const Case& c : cases) {
        // Names the row when a check fails. A std::string must not be built from a null pointer,
        // hence the substitute text.
        SCOPED_TRACE(std::string(c.left ? c.left : "(none)"));
        // The new folder must be in place before instance() loads the form, since the position is
        // read on loading. The unload at the end of each turn makes the next row load again with
        // its own settings.
        TempProgramFolder fresh(false);
        if (c.left)
            SettingsStore::SaveSetting(QStringLiteral("form"), QStringLiteral("example_Left"), QString::fromLatin1(c.left));
        if (c.top)
            SettingsStore::SaveSetting(QStringLiteral("form"), QStringLiteral("example_Top"), QString::fromLatin1(c.top));
        Form_Example& w = Form_Example::instance();
        EXPECT_FLOAT_EQ(w.Left(), c.expectedLeft);
        EXPECT_FLOAT_EQ(w.Top(), c.expectedTop);
        EXPECT_EQ(w.SubWindow()->pos(), QPoint(Twips::ToPixelsX(c.expectedLeft), Twips::ToPixelsY(c.expectedTop)));
        w.Show();
        // Showing the window must not let the MDI area choose a place of its own.
        EXPECT_EQ(w.SubWindow()->pos(), QPoint(Twips::ToPixelsX(c.expectedLeft), Twips::ToPixelsY(c.expectedTop)));
        ASSERT_TRUE(w.Unload());
        // The exact value goes back, such as 1234.5, although the window itself stands on a whole
        // pixel. A window nobody moved therefore does not drift through rounding from one run to
        // the next.
        EXPECT_EQ(stored("Form", "example_left"), NumberForms::plainSingle(c.expectedLeft));
        EXPECT_EQ(stored("Form", "example_top"), NumberForms::plainSingle(c.expectedTop));
    }

    // The keys are written as prefix + "_left" and "_top" in section "Form".
    TempProgramFolder last(false);
    Form_Example::instance().Move(600, 700);
    ASSERT_TRUE(Form_Example::unload());
    QFile ini(SettingsStore::filePath());
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    // Comparing the whole file fixes the spelling of section and keys, which lookups would not
    // show because they ignore case: the rows above write example_Left in "form" and read
    // example_left in "Form".
    EXPECT_EQ(QString::fromUtf8(ini.readAll()), QStringLiteral("[Form]\nexample_left=600\nexample_top=700\n"));
}

TEST_F(ChildWindowPattern, MovedWindowSavesWhereTheUserPutIt)
{
    Form_Example& w = Form_Example::instance();
    w.Show();
    // Moves the subwindow through Qt in pixels, as dragging does, and so goes round the form's own
    // Move().
    w.SubWindow()->move(Twips::ToPixelsX(3000), Twips::ToPixelsY(1500));
    ASSERT_TRUE(w.Unload());
    // The position in twips now has to come from the pixels. At 96 dpi a pixel is 15 twips, so
    // 3000 becomes pixel 200 and returns as 3000; at other resolutions the result can differ
    // slightly, so the expected value takes the same way there and back.
    EXPECT_EQ(stored("form", "example_left"), NumberForms::plainSingle(float(Twips::FromPixelsX(Twips::ToPixelsX(3000)))));
    EXPECT_EQ(Form_Example::instance().SubWindow()->pos(), QPoint(Twips::ToPixelsX(3000), Twips::ToPixelsY(1500)));
}

TEST_F(ChildWindowPattern, BrowseWindowHasItsOwnDefaultAndSavesWhenDeactivated)
{
    EXPECT_FLOAT_EQ(Form_Browse::instance().Left(), 100);
    EXPECT_FLOAT_EQ(Form_Browse::instance().Top(), 100);
    Form_Browse::instance().Show();
    // Loading and showing write nothing; the first save waits for the deactivation.
    EXPECT_EQ(stored("form", "browse_left"), QStringLiteral("<none>"));
    Form_Browse::instance().Move(500, 600);
    Form_Example::instance().Show(); // the browse window loses the focus
    EXPECT_EQ(stored("form", "browse_left"), QStringLiteral("500"));
    EXPECT_EQ(stored("form", "browse_top"), QStringLiteral("600"));
    ASSERT_TRUE(Form_Browse::unload());
    EXPECT_EQ(stored("form", "browse_left"), QStringLiteral("500")); // not on unload

    TempProgramFolder zero(false);
    SettingsStore::SaveSetting(QStringLiteral("form"), QStringLiteral("browse_Left"), QStringLiteral("0"));
    // The stored 0 is raised to 25, while the missing top takes this form's own default of 100.
    // Each coordinate is settled by itself, and the least value is not the default.
    EXPECT_FLOAT_EQ(Form_Browse::instance().Left(), 25);
    EXPECT_FLOAT_EQ(Form_Browse::instance().Top(), 100);
}

TEST_F(ChildWindowPattern, ActivationSwitchesTheMenusInTheFrameMenuBar)
{
    MdiFrame& frame = *MdiFrame::Current();
    Form_Example::instance().Show();
    EXPECT_EQ(frame.ActiveChild(), &Form_Example::instance());
    EXPECT_EQ(counts.activates, 1);
    QStringList captions;
    for (QAction* a : frame.menuBar()->actions())
        captions << a->text();
    // Only the two top-level entries stand in the bar, in the order in which the form added them.
    // Items such as menu_end belong to the file menu.
    EXPECT_EQ(captions, (QStringList{QStringLiteral("ファイル(&F)"), QStringLiteral("ヘルプ(&H)")}));

    // The menu items reach the window's procedures, an array element with its index.
    Form_Example::instance().menu_add[2]->trigger();
    Form_Example::instance().menu_help->trigger();
    EXPECT_EQ(counts.menuAdd[2], 1);
    EXPECT_EQ(counts.help, 1);
    EXPECT_EQ(Form_Example::instance().findChild<QAction*>(QStringLiteral("menu_add(1)")), Form_Example::instance().menu_add[1]);

    // A window without menus leaves the menu bar empty while it is active.
    Form_Browse::instance().Show();
    EXPECT_EQ(frame.ActiveChild(), &Form_Browse::instance());
    // Showing one window deactivates the one that was active, so the two handlers run as a pair on
    // every switch.
    EXPECT_EQ(counts.deactivates, 1);
    EXPECT_TRUE(frame.menuBar()->actions().isEmpty());

    Form_Example::instance().Show();
    // Showing a window that is already loaded activates it again and brings its menus back,
    // without another load.
    EXPECT_EQ(counts.activates, 2);
    EXPECT_EQ(frame.menuBar()->actions().size(), 2);

    // Hiding the active window hands the activation on.
    Form_Example::instance().Hide();
    EXPECT_EQ(counts.deactivates, 2);
    EXPECT_EQ(frame.ActiveChild(), &Form_Browse::instance());
    // Makes the form active again, because the next check is about unloading the active window.
    Form_Example::instance().Show();

    // Unloading the active window takes its menus away.
    ASSERT_TRUE(Form_Example::unload());
    for (QAction* a : frame.menuBar()->actions())
        EXPECT_NE(a->text(), QStringLiteral("ファイル(&F)"));
    EXPECT_EQ(counts.deactivates, 2); // an unloaded window is not deactivated

    // Hiding the last shown window leaves none active.
    ASSERT_EQ(frame.ActiveChild(), &Form_Browse::instance());
    Form_Browse::instance().Hide();
    EXPECT_EQ(frame.ActiveChild(), nullptr);
}

TEST_F(ChildWindowPattern, DestroyingTheFrameRunsNoUnloadProcedure)
{
    Form_Example::instance().Show();
    MdiFrame::DestroyCurrent();
    EXPECT_FALSE(Form_Example::isLoaded());
    // The forms vanish with the frame without being asked, so they can neither refuse nor save
    // their position.
    EXPECT_EQ(counts.unloads, 0);
    EXPECT_EQ(stored("form", "example_left"), QStringLiteral("<none>"));
    // Puts a frame back, so that TearDown finds one to destroy, as after the other tests.
    MdiFrame::Ensure().show();
}

TEST_F(ChildWindowPattern, DesignedClientSizeInTwips)
{
    Form_Example& w = Form_Example::instance();
    // The designed size applies to the client area: at 96 dpi, 3000 by 1500 twips are 200 by 100
    // pixels.
    EXPECT_EQ(w.size(), QSize(Twips::ToPixelsX(3000), Twips::ToPixelsY(1500)));
    EXPECT_GT(w.Width(), 3000); // the window's frame is around the client area
    w.Show();
    // Each of the four values is converted by itself. At 96 dpi 120, 120, 1500 and 450 twips
    // become 8, 8, 100 and 30 pixels.
    EXPECT_EQ(w.Cmd_OK->geometry(), QRect(Twips::ToPixelsX(120), Twips::ToPixelsY(120), Twips::ToPixelsX(1500), Twips::ToPixelsY(450)));
}

} // namespace
