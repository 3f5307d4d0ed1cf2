#pragma once
// What the lineup and the score-sheet window ask of each other: opening score
// entry, the lineup's hand-off each time it loses the activation, and
// abandoning the night back to the launcher.
#include <QString>

namespace ScoreEntryLink {

// Shows form_main (loading it when needed), which activates it, and sets its
// mark buttons from SpearMarks: Cmd_MARK(10) = SpearMarks(10), Cmd_MARK(20) =
// SpearMarks(9), cmd_MDS(0) = SpearMarks(10). False when the window could not
// be shown.
bool Show();

// The lineup's hand-off when it loses the activation: the name box Txt_SEN
// gets the slot's 10-character name, the game box Txt_GAM the game text
// (" 1"), and clear_score blanks the sheet; the score-sheet window shows the
// chosen slot's game when it becomes active. Nothing happens while the
// score-sheet window is not loaded: loading it here would empty the sheet.
void HandOff(const QString& slotName, const QString& gameText);

// Asks "入力したデータを全て消し、メニューに戻ります。よろしいですか？" (OK and
// Cancel, Cancel preselected); true on OK.
bool ConfirmAbandon();
// Abandons the night: unloads the lineup, the score-sheet window and the input
// information window, and shows the launcher. Nothing is written; the night's
// backup stays where it is.
void AbandonNight();

}
