#include "platform/gui/ProgramEnd.h"

#include <QApplication>
#include <QWidget>

namespace {
bool ended = false;
int code = 0;
}

void ProgramEnd::End(int exitCode)
{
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
