// The busy window is only its title bar: no close box, no system menu, no
// minimise or maximise button, and no way for the user to close it while
// the work it stands for runs.
#include "frame/forms/Form_Wait.h"
#include "platform/gui/MdiFrame.h"
#include "TempProgramFolder.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QTest>
#include <gtest/gtest.h>

TEST(BusyWindow, ShowsOnlyItsTitleBarAndCannotBeClosedByTheUser)
{
    TempProgramFolder folder{false};
    MdiFrame::Ensure().resize(900, 700);
    MdiFrame::Current()->show();
    Form_Wait& w = Form_Wait::instance();
    w.Show();
    QMdiSubWindow* sub = w.SubWindow();
    const Qt::WindowFlags flags = sub->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    for (auto [flag, what] : {std::pair{Qt::WindowCloseButtonHint, "close box"},
                              std::pair{Qt::WindowSystemMenuHint, "system menu"},
                              std::pair{Qt::WindowMinimizeButtonHint, "minimise button"},
                              std::pair{Qt::WindowMaximizeButtonHint, "maximise button"},
                              std::pair{Qt::WindowContextHelpButtonHint, "help button"}})
        EXPECT_FALSE(flags & flag) << what;
    EXPECT_EQ(sub->systemMenu(), nullptr);
    EXPECT_EQ(sub->windowTitle(), QStringLiteral("処理中です。しばらくお待ちください。"));

    // A close asked for by the title bar (or Ctrl+F4) leaves it shown.
    sub->close();
    QTest::keyClick(sub, Qt::Key_F4, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_TRUE(Form_Wait::isLoaded());
    EXPECT_TRUE(w.Visible());
    // The program takes it away.
    w.Hide();
    EXPECT_FALSE(w.Visible());
    EXPECT_TRUE(Form_Wait::unload());
    MdiFrame::DestroyCurrent();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
