#pragma once
// The score-sheet window's last two commands: "統計へ (&Save)" hands the
// entered night to the evaluation, "選手情報 (&Info)" opens the individual
// records on the shown slot's player.
class ScoreSheetModel;

namespace HandOffCommand {

// Cmd_TOKEI_Click: the handicap of the shown game checked, the game scored,
// the unfinished games listed (and the user asked whether to go back to
// them), the night condensed into ScoreCards (ANA), a night of one player or
// none confirmed; then the evaluation opens and the entry windows (form_main,
// the lineup, Form_INFO) are hidden. The entry windows stay as they are when
// the evaluation cannot open.
void Cmd_TOKEI_Click(ScoreSheetModel& model);

// Cmd_Kojin_Click: the individual records on the shown slot's player.
void Cmd_Kojin_Click();

}
