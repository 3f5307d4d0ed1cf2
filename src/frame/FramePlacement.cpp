/*
 * Shifts a client corner so that its frame starts on the available screen.
 */
#include "frame/FramePlacement.h"

#include <algorithm>

QPoint FramePlacement::ClientTopLeftOnScreen(const QRect& client, const QMargins& frame, const QRect& available)
{
    if (available.isEmpty())
        return client.topLeft();
    // With available left 0 and frame left 8, a client at 3 moves to 8.
    const int x = std::max(client.left(), available.left() + frame.left());
    const int y = std::max(client.top(), available.top() + frame.top());
    return {x, y};
}
