// When the active child window goes (unloaded by code, by its own button or
// by its close box), the topmost child still shown becomes active at once,
// and the main window's menu bar shows its menus: the user is never left
// with an empty menu bar until a window is clicked.
#include "evaluation/forms/Form_QZB.h"
#include "frame/forms/Form_Start.h"
#include "frame/forms/Form_menu.h"
#include "platform/gui/ChildWindow.h"
#include "platform/gui/MdiFrame.h"
#include "platform/gui/ProgramEnd.h"
#include "platform/gui/UiScript.h"
#include "shared/SharedState.h"
#include "TempProgramFolder.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

int activations = 0;

// Three windows, each with a menu of its own caption, so that the menu bar
// tells which one is active.
template <class T>
class Menued : public ChildForm<T> {
protected:
    Menued(const char* name, const char* menu)
        : ChildForm<T>({.name = QString::fromLatin1(name), .caption = QString::fromLatin1(name),
                        .clientWidth = 3000, .clientHeight = 1200})
    {
        QMenu* m = this->AddMenu(QStringLiteral("menu_file"), QString::fromUtf8(menu));
        this->AddMenuItem(m, QStringLiteral("menu_item"), QStringLiteral("項目"), nullptr);
    }
    void Form_Activate() override { ++activations; }
};

class Form_First : public Menued<Form_First> {
public:
    Form_First() : Menued("Form_First", "一番目(&1)") {}
};
class Form_Second : public Menued<Form_Second> {
public:
    Form_Second() : Menued("Form_Second", "二番目(&2)") {}
};
class Form_Third : public Menued<Form_Third> {
public:
    Form_Third() : Menued("Form_Third", "三番目(&3)") {}
};

QStringList menuBarCaptions()
{
    QStringList captions;
    for (QAction* a : MdiFrame::Current()->menuBar()->actions())
        captions << a->text();
    return captions;
}

class NextActive : public testing::Test {
protected:
    void SetUp() override
    {
        activations = 0;
        MdiFrame::Ensure().resize(900, 700);
        MdiFrame::Current()->show();
        MdiFrame::Current()->activateWindow();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        Form_First::unload();
        Form_Second::unload();
        Form_Third::unload();
        MdiFrame::DestroyCurrent();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static void showAll()
    {
        Form_First::instance().Show();
        Form_Second::instance().Show();
        Form_Third::instance().Show();
        QApplication::processEvents();
    }
    TempProgramFolder folder{false};
};

} // namespace

TEST_F(NextActive, TheTopmostShownWindowTakesOverWhateverWayTheActiveOneGoes)
{
    struct Case {
        const char* way;
        std::function<void()> close; // closes the active Form_Third
    } cases[] = {
        {"unloaded by code", [] { Form_Third::unload(); }},
        {"close box", [] { Form_Third::instance().SubWindow()->close(); }},
        {"system menu", [] {
             // The system menu's close entry goes the way of the close box.
             for (QAction* a : Form_Third::instance().SubWindow()->systemMenu()->actions())
                 if (a->shortcut() == QKeySequence(QKeySequence::Close) || a->text().contains(QLatin1String("Close")))
                     a->trigger();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        showAll();
        ASSERT_EQ(MdiFrame::Current()->ActiveChild(), &Form_Third::instance());
        activations = 0;
        c.close();
        QApplication::processEvents();
        EXPECT_FALSE(Form_Third::isLoaded());
        EXPECT_EQ(MdiFrame::Current()->ActiveChild(), &Form_Second::instance());
        EXPECT_EQ(MdiFrame::Current()->ClientArea()->activeSubWindow(), Form_Second::instance().SubWindow());
        EXPECT_EQ(menuBarCaptions(), QStringList{QStringLiteral("二番目(&2)")});
        EXPECT_EQ(activations, 1); // its activation procedure ran, once
        Form_First::unload();
        Form_Second::unload();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(NextActive, AHiddenWindowIsPassedOverAndTheLastOneLeavesAnEmptyBar)
{
    showAll();
    Form_Second::instance().Hide(); // Form_Third stays active
    ASSERT_EQ(MdiFrame::Current()->ActiveChild(), &Form_Third::instance());
    Form_Third::unload();
    QApplication::processEvents();
    EXPECT_EQ(MdiFrame::Current()->ActiveChild(), &Form_First::instance());
    EXPECT_EQ(menuBarCaptions(), QStringList{QStringLiteral("一番目(&1)")});
    EXPECT_FALSE(Form_Second::instance().Visible());

    // Unloading a window that is not active leaves the active one as it is.
    Form_Second::unload();
    QApplication::processEvents();
    EXPECT_EQ(MdiFrame::Current()->ActiveChild(), &Form_First::instance());

    Form_First::unload();
    QApplication::processEvents();
    EXPECT_EQ(MdiFrame::Current()->ActiveChild(), nullptr);
    EXPECT_TRUE(menuBarCaptions().isEmpty());
}

TEST_F(NextActive, OnlyHiddenWindowsLeftMeansNoneIsActive)
{
    showAll();
    Form_First::instance().Hide();
    Form_Second::instance().Hide();
    activations = 0;
    Form_Third::unload();
    QApplication::processEvents();
    EXPECT_EQ(MdiFrame::Current()->ActiveChild(), nullptr);
    EXPECT_TRUE(menuBarCaptions().isEmpty());
    EXPECT_EQ(activations, 0);
    // Shown again, a hidden window is active with its menus.
    Form_First::instance().Show();
    QApplication::processEvents();
    EXPECT_EQ(MdiFrame::Current()->ActiveChild(), &Form_First::instance());
    EXPECT_EQ(menuBarCaptions(), QStringList{QStringLiteral("一番目(&1)")});
}

// The program's own windows: the points window closed with its button over
// the launcher gives the launcher back with its menus.
TEST(NextActiveInTheProgram, ClosingThePointsWindowGivesTheLauncherItsMenus)
{
    TempProgramFolder folder;
    UiScript::Session script;
    ResetSharedState();
    ProgramEnd::Reset();
    Form_menu& menu = Form_menu::instance();
    menu.show();
    menu.activateWindow();
    QApplication::processEvents();
    const QStringList launcherMenus = menuBarCaptions();
    ASSERT_FALSE(launcherMenus.isEmpty());
    Form_QZB::instance().Show();
    QApplication::processEvents();
    ASSERT_EQ(menu.ActiveChild(), &Form_QZB::instance());
    ASSERT_NE(menuBarCaptions(), launcherMenus);
    Form_QZB::instance().Cmd_OK->click();
    QApplication::processEvents();
    EXPECT_EQ(menu.ActiveChild(), &Form_Start::instance());
    // The same menus; while the launcher's buttons are greyed the titles keep
    // the keys the buttons mark.
    auto unmarked = [](QStringList captions) { return captions.replaceInStrings(QStringLiteral("&"), QString()); };
    EXPECT_EQ(unmarked(menuBarCaptions()), unmarked(launcherMenus));
    Form_menu::DestroyInstance();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ProgramEnd::Reset();
    ResetSharedState();
}
