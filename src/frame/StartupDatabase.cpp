#include "frame/StartupDatabase.h"

// The database layer is not in place yet: the check passes and the scans keep
// the ranges read from the settings store.

bool StartupDatabaseCheck()
{
    return true;
}

void ScanSeasonRange()
{
}

void ScanMatchRange()
{
}
