// The night's result windows over the evaluation: closing one of them leaves
// the window under it active with its menus, never a hidden window of the
// night nor an empty menu bar.
#include "../evaluation_window/EvaluationWindowFixture.h"

#include <QAction>
#include <QMenuBar>
#include <QPushButton>

namespace {

QStringList menuBarCaptions()
{
    QStringList captions;
    for (QAction* a : MdiFrame::Current()->menuBar()->actions())
        captions << a->text();
    return captions;
}

QStringList ownMenus(ChildWindow& w)
{
    QStringList captions;
    for (QAction* a : w.MenuBarActions())
        captions << a->text();
    return captions;
}

} // namespace

TEST_F(EvaluationWindow, ClosingTheResultWindowsHandsTheMenuBarOnDownTheStack)
{
    MdiFrame::Current()->activateWindow();
    DataOpt1 = 3;
    Form_Data& w = Form_Data::instance();
    w.Show();
    w.Cmd_Data_Click();
    QApplication::processEvents();
    ASSERT_EQ(MdiFrame::Current()->ActiveChild(), &Form_QZB::instance());

    Form_QZB::instance().Cmd_OK->click();
    QApplication::processEvents();
    ASSERT_EQ(MdiFrame::Current()->ActiveChild(), &Form_NormalDATA::instance());
    EXPECT_EQ(menuBarCaptions(), ownMenus(Form_NormalDATA::instance()));

    Form_NormalDATA::instance().SubWindow()->close(); // its close box
    QApplication::processEvents();
    ASSERT_EQ(MdiFrame::Current()->ActiveChild(), &w);
    EXPECT_EQ(menuBarCaptions(), ownMenus(w));
    EXPECT_FALSE(menuBarCaptions().isEmpty());
}
