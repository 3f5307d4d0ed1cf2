#include "entry/forms/ScoreEntryLink.h"

namespace ScoreEntryLink {

bool Show()
{
    // The score-sheet window's lifecycle is not wired yet.
    return false;
}

void HandOff(const QString& slotName, const QString& gameText)
{
    (void)slotName;
    (void)gameText;
}

}
