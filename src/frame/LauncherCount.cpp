#include "frame/LauncherCount.h"

#include "platform/ProgramFolder.h"

int32_t CountStoredGames()
{
    ProgramFolder::makeCurrent();
    // The database layer is not in place yet: nothing can be counted.
    return 0;
}
