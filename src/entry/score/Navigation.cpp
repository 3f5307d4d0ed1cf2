/*
 * Moves the shared CurGame and CurSlot and has the window redraw through its callbacks. A move
 * first runs finishShownGame while both still point at the shown game; only when that agrees are
 * they changed, between or before clearScore and newScore.
 */
#include "entry/score/Navigation.h"

#include "entry/score/PinInput.h"
#include "entry/score/ScoreSheetModel.h"
#include "platform/text/Numbers.h"

int EntryEndMark(const SheetRec& rec)
{
    // A strike leaves its second box empty, so one empty box is no end: with strikes in boxes 0
    // and 2 only, the first empty pair is 3 and 4 and the result is 4.
    for (int i = 0; i <= 20; ++i)
        if (rec.BoxCode[i] == MarkCode::Empty && rec.BoxCode[i + 1] == MarkCode::Empty) return i + 1;
    return 99;
}

bool HandicapRefusesLeaving(const SheetRec& rec, const QString& handicapText, uint8_t askForHandicap)
{
    if (askForHandicap != 1 || Numbers::leadingNumber(handicapText) >= 0) return false;
    const int end = EntryEndMark(rec);
    // With end 21, 7 and 2 in the tenth frame make 9, a finished game; 7 and a spare make 10 and
    // still await a third ball.
    return end == 99 || (end == 21 && rec.BoxPins[18] + rec.BoxPins[19] < 10);
}

EntryNavigation::EntryNavigation(ScoreSheetModel& model, PinInput& pins) : model_(model), pins_(pins) {}

void EntryNavigation::doBeep()
{
    if (beep) beep();
}

bool EntryNavigation::finishShownGame(bool convertAlways)
{
    // Index 2 converts the rack without changing the frame. This must precede the rescoring, as
    // the handicap check reads the resulting codes and pins.
    if (convertAlways || !model_.isMarkMode()) pins_.Cmd_moveflame_Click(2);
    model_.Cmd_KEISAN_Click();
    if (!HandicapRefusesLeaving(Sheet(CurSlot, CurGame), model_.scoreText(11), HcpMynas)) return true;
    doBeep();
    if (message) message(EnterHandicapMessage);
    NextBox = -1;
    return false;
}

void EntryNavigation::Pct_moveGAM_Click(int index)
{
    ScoreSheetModel::Operation op(model_);
    if (!finishShownGame(true)) return;
    if (clearScore) clearScore();
    const int game = CurGame + (index == 0 ? -1 : 1);
    if (game < 0 || game > MaxGame) {
        // From the last game the next one is the first; before the first it stays.
        doBeep();
        CurGame = 0;
    } else {
        CurGame = static_cast<int16_t>(game);
    }
    if (newScore) newScore();
}

void EntryNavigation::Pct_moveSEN_Click(int index)
{
    static constexpr int Steps[] = {-1, 1, -6, 6};
    if (index < 0 || index > 3) return;
    ScoreSheetModel::Operation op(model_);
    if (!finishShownGame(false)) return;
    const int16_t remembered = CurSlot;
    const int step = Steps[index];
    int slot = CurSlot;
    for (;;) {
        slot += step;
        if (slot < 0) {
            doBeep();
            CurSlot = remembered;
            return;
        }
        if (slot > LastSlot) {
            // Past the last slot the move shows slot 0, occupied or not.
            doBeep();
            slot = 0;
            break;
        }
        // Empty slots are passed over by the full step, so +6 from slot 1 tries 7, then 13.
        if (size_t(slot) < SlotPlayerID.size() && SlotPlayerID[slot] != -1) break;
    }
    CurSlot = static_cast<int16_t>(slot);
    if (clearScore) clearScore();
    if (newScore) newScore();
}

void EntryNavigation::Label2_Click(int index)
{
    if (index == 0) Pct_moveGAM_Click(1);
    else if (index == 4) Pct_moveGAM_Click(0);
}
