#include "entry/forms/ScoreEntryLink.h"

#include "entry/forms/form_main.h"
#include "entry/score/ScoreSheetModel.h"
#include "shared/SharedState.h"

namespace ScoreEntryLink {

bool Show()
{
    form_main& window = form_main::instance();
    // The strike and spare marks are the configured ones.
    window.Model().setMarkCaption(MarkCode::Strike, SpearMarks[10]);
    window.Model().setMarkCaption(MarkCode::Spare, SpearMarks[9]);
    window.Show();
    return true;
}

void HandOff(const QString& slotName, const QString& gameText)
{
    // The score-sheet window's name and game boxes come with its navigation.
    (void)slotName;
    (void)gameText;
}

}
