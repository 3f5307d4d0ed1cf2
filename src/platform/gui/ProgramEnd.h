#pragma once
// Ending the program at once: no window runs its unload procedures, every window
// disappears and the event loop ends. A test observes the end instead of
// exiting: HasEnded() tells that End() was called.
namespace ProgramEnd {
void End(int exitCode = 0);
bool HasEnded();
int ExitCode();
void Reset(); // tests: the program runs again
}
