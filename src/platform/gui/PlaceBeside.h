#pragma once
// A window that is used together with the window it was opened from (the
// radar chart beside the standings whose rows it draws, the trend graph beside
// the individual records whose player it draws) must not open over that
// window: where it would
// cover it, it is moved to the opener's right, top edges level, when the main
// window has room there. A place the user chose that leaves the opener free is
// kept, and without room nothing moves.
class ChildWindow;

namespace Placement {

// True when the window was moved. An opener that is not shown is no reason to move.
bool PlaceBeside(ChildWindow& window, const ChildWindow* opener);

}
