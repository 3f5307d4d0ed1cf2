/*
 * Runs the registered work, records the exit code, hides the top-level windows and leaves the
 * event loop; the flag and code stay set until Reset().
 */
#include "platform/gui/ProgramEnd.h"

#include <QApplication>
#include <QWidget>

#include <vector>

namespace {
bool ended = false;
int code = 0;

std::vector<std::function<void()>>& beforeEnd()
{
    static std::vector<std::function<void()>> work;
    return work;
}
}

void ProgramEnd::AddBeforeEnd(std::function<void()> work)
{
    beforeEnd().push_back(std::move(work));
}

void ProgramEnd::End(int exitCode)
{
    // Runs before ended is set, so HasEnded() can still be false inside the work.
    for (const auto& work : beforeEnd())
        work();
    ended = true;
    code = exitCode;
    for (QWidget* w : QApplication::topLevelWidgets())
        w->hide();
    // Leaves the running event loop; before the loop runs, main() sees HasEnded().
    QCoreApplication::exit(exitCode);
}

bool ProgramEnd::HasEnded() { return ended; }
int ProgramEnd::ExitCode() { return code; }

void ProgramEnd::Reset()
{
    ended = false;
    code = 0;
}
