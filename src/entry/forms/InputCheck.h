#pragma once
// The score-sheet window's check "チェック" (menu "入力情報"): scores the
// shown game, then lists the night's unfinished games in the input
// information window Form_INFO, which it shows. The export of a night file
// and the hand-off to the evaluation run it and read the result from
// Form_INFO's Txt_INFO, which it also returns.
#include <QString>

class ScoreSheetModel;

namespace InputCheck {

QString Cmd_INFO_Click(ScoreSheetModel& model);

// Whether the last check found nothing to report.
bool NothingUnfinished();

}
