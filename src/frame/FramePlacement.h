#pragma once
// The main window's first placement in a run: the stored edges are those of
// the client area, so under a window manager the title bar stands above them.
// Where that would put the title bar (and its close box) off the screen, the
// window is moved down and right just enough to show the whole frame.
#include <QMargins>
#include <QPoint>
#include <QRect>

namespace FramePlacement {

// The client area's top-left corner that keeps the frame's top and left
// edges inside `available` (the screen without panels); `client` as placed.
QPoint ClientTopLeftOnScreen(const QRect& client, const QMargins& frame, const QRect& available);

}
