/*
 * Moves a window to the right edge of its opener's frame if the two overlap and the parent has
 * room.
 */
#include "platform/gui/PlaceBeside.h"

#include "platform/gui/ChildWindow.h"
#include "platform/gui/Twips.h"

#include <QMdiSubWindow>

namespace Placement {

bool PlaceBeside(ChildWindow& window, const ChildWindow* opener)
{
    QMdiSubWindow* own = window.SubWindow();
    if (!opener || !opener->Visible() || !opener->SubWindow() || !own || !own->parentWidget())
        return false;
    const QRect beside = opener->SubWindow()->geometry();
    if (!own->geometry().intersects(beside))
        return false;
    // QRect::right() is the last column inside: an opener at 0, 300 wide, gives 299, so a 200 wide
    // window needs a 500 wide parent.
    if (beside.right() + 1 + own->width() > own->parentWidget()->width())
        return false;
    // From the opener's frame in pixels, so that rounding twips cannot leave them overlapping.
    window.Move(float(Twips::FromPixelsX(beside.right() + 1)), opener->Top());
    return true;
}

}
