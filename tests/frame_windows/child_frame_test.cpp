// What every child window gets from the frame: a stored position that can
// always be reached, the title-bar buttons the window declares, the keyboard
// focus when it is shown again, and a menu bar that keeps its place.
#include "platform/gui/ChildWindow.h"
#include "platform/gui/MdiFrame.h"
#include "platform/gui/UserInterface.h"
#include "platform/settings/SettingsStore.h"
#include "TempProgramFolder.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Puts a minimal child window on stored positions far outside the screen and checks where it ends
// up. Each case writes left and top to the store, creates the window, which reads them under its
// position prefix, and unloads it again. The positions are limited as soon as the instance exists,
// without showing it.
class Form_Placed : public ChildForm<Form_Placed> {
public:
    Form_Placed()
        : ChildForm({.name = QStringLiteral("Form_Placed"),
                     .caption = QStringLiteral("置き場所"),
                     .positionPrefix = QStringLiteral("placed"),
                     .clientWidth = 3000,
                     .clientHeight = 1500})
    {
    }
};

class ChildFrame : public testing::Test {
protected:
    void SetUp() override
    {
        MdiFrame::Ensure().resize(900, 700);
        MdiFrame::Current()->show();
    }
    void TearDown() override
    {
        MdiFrame::DestroyCurrent();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    TempProgramFolder folder{false};
};

}

TEST_F(ChildFrame, StoredPositionBeyondTheScreenIsBroughtBack)
{
    const float screenWidth = Ui::ScreenWidth(), screenHeight = Ui::ScreenHeight();
    ASSERT_GT(screenWidth, 1000);
    // Too far right or down stops 720 units short of the edge: a screen 15000 wide gives 14280.
    // Too far left gives 25, and a reachable value such as 400 or 600 stays.
    struct Case {
        const char *left, *top;
        float l, t;
    } cases[] = {
        {"1e30", "3e38", screenWidth - 720, screenHeight - 720},
        {"-1e30", "400", 25, 400},
        {"600", "99999999", 600, screenHeight - 720},
    };
    for (const Case& c : cases) {
        SettingsStore::SaveSetting("form", "placed_Left", c.left);
        SettingsStore::SaveSetting("form", "placed_Top", c.top);
        Form_Placed& w = Form_Placed::instance();
        EXPECT_FLOAT_EQ(w.Left(), c.l) << c.left;
        EXPECT_FLOAT_EQ(w.Top(), c.t) << c.top;
        ASSERT_TRUE(Form_Placed::unload());
        // The old window has to be gone before the next case, which needs a new instance to read
        // its position.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
