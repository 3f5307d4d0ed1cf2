#pragma once
// What the lineup asks of the score-sheet window form_main. The window's
// lifecycle (loading with its recovery offer, the night's name and game boxes,
// clear_score) is built elsewhere; until then these calls do nothing.
#include <QString>

namespace ScoreEntryLink {

// Shows form_main (loading it when needed), which activates it, and sets its
// mark buttons from SpearMarks: Cmd_MARK(10) = SpearMarks(10), Cmd_MARK(20) =
// SpearMarks(9), cmd_MDS(0) = SpearMarks(10). False when the window could not
// be shown.
bool Show();

// The lineup's hand-off when it loses the activation: the name box Txt_SEN
// gets the slot's 10-character name, the game box Txt_GAM the game text
// (" 1"), and clear_score blanks the sheet before the next one is shown.
void HandOff(const QString& slotName, const QString& gameText);

}
