// The main window's first placement keeps its frame (title bar and close box)
// on the screen: a client area stored near the screen's corner is moved just
// enough for the frame to fit above and left of it.
#include "frame/FramePlacement.h"

#include <gtest/gtest.h>

namespace {

TEST(FramePlacement, TheFrameOfTheFirstPlacementStaysOnTheScreen)
{
    const QMargins frame(3, 22, 3, 3); // a window manager's frame: title bar above
    const QRect screen(0, 0, 1280, 1024);
    struct Case {
        QRect client;
        QRect available;
        QPoint topLeft;
    };
    const Case cases[] = {
        {{2, 2, 1152, 922}, screen, {3, 22}},              // the first start's 25, 25 twips
        {{200, 150, 800, 600}, screen, {200, 150}},        // already whole: left as it is
        {{-40, 300, 800, 600}, screen, {3, 300}},          // off the left edge
        {{1200, 900, 800, 600}, screen, {1200, 900}},      // past the right or bottom: the user's place
        {{10, 10, 800, 600}, {0, 30, 1280, 994}, {10, 52}}, // below a panel at the top
        {{2, 2, 800, 600}, QRect(), {2, 2}},               // no screen known
    };
    for (const Case& c : cases)
        EXPECT_EQ(FramePlacement::ClientTopLeftOnScreen(c.client, frame, c.available), c.topLeft)
            << c.client.x() << "," << c.client.y();
    // Without a frame (no window manager) nothing moves.
    EXPECT_EQ(FramePlacement::ClientTopLeftOnScreen({2, 2, 800, 600}, QMargins(), screen), QPoint(2, 2));
}

}
