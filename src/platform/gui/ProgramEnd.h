#pragma once
// Ending the program at once: no window runs its unload procedures, every window
// disappears and the event loop ends. A test observes the end instead of
// exiting: HasEnded() tells that End() was called.
#include <functional>

namespace ProgramEnd {
// Work that must be done before the program ends (a window's pending edit
// written): End runs it, in the order added, before any window disappears.
void AddBeforeEnd(std::function<void()> work);
void End(int exitCode = 0);
bool HasEnded();
int ExitCode();
void Reset(); // tests: the program runs again
}
