#include "entry/forms/HandOffCommand.h"

#include "entry/forms/Form_INFO.h"
#include "entry/forms/Form_Player.h"
#include "entry/forms/InputCheck.h"
#include "entry/forms/form_main.h"
#include "entry/NightLimits.h"
#include "entry/handoff/ScoreCardHandOff.h"
#include "entry/score/Navigation.h"
#include "entry/score/ScoreSheetModel.h"
#include "frame/forms/WindowOpeners.h"
#include "platform/gui/UserInterface.h"
#include "platform/text/Numbers.h"
#include "shared/SharedState.h"

namespace HandOffCommand {

namespace {

const QString OnePlayerQuestion = QStringLiteral(
    "一人しか入力されていません。\r"
    "一人でも記録しますか？\r"
    "  ------------------------------------------ \r"
    " [はい] を選ぶと、次に進みます。\r"
    "[いいえ]を選ぶと、スコア入力に戻ります。");

// Uses loadedInstance, so a window that is not loaded is skipped.
void HideEntryWindows()
{
    if (form_main* sheet = form_main::loadedInstance()) sheet->Hide();
    if (Form_Player* lineup = Form_Player::loadedInstance()) lineup->Hide();
    if (Form_INFO* info = Form_INFO::loadedInstance()) info->Hide();
}

} // namespace

void Cmd_TOKEI_Click(ScoreSheetModel& model)
{
    if (HcpMynas == 1 && Numbers::leadingNumber(model.scoreText(11)) < 0) {
        Ui::Beep();
        Ui::MsgBox(EnterHandicapMessage);
        NextBox = -1;
        return;
    }
    model.Cmd_KEISAN_Click();
    InputCheck::Cmd_INFO_Click(model);
    if (!InputCheck::NothingUnfinished()
        && Ui::MsgBox(QStringLiteral("入力していないデータを入力してください"),
                      {.buttons = Ui::Buttons::YesNo, .icon = Ui::Icon::Exclamation, .defaultButton = 1})
               == Ui::Answer::Yes)
        return;

    // A night the evaluation cannot count is not handed over: it would be stored in part.
    if (const std::optional<QString> refusal = NightLimits::HandOffRefusal()) {
        Ui::Beep();
        Ui::MsgBox(*refusal);
        return;
    }
    ScoreCardHandOff::ANA();
    if (PlayersInGame[0] <= 1
        && Ui::MsgBox(OnePlayerQuestion, {.buttons = Ui::Buttons::YesNo, .icon = Ui::Icon::Question, .defaultButton = 1})
               != Ui::Answer::Yes)
        return;

    // The entry windows step aside only when the evaluation has opened.
    if (WindowOpeners::OpenNightEvaluation()) HideEntryWindows();
}

void Cmd_Kojin_Click()
{
    // The sign is tested before the casts, since -1 as size_t would be huge; both containers are
    // indexed by the same slot.
    if (CurSlot < 0 || size_t(CurSlot) >= SlotPlayerID.size() || size_t(CurSlot) >= SlotName.size()) return;
    WindowOpeners::OpenPlayerRecordsOn(SlotPlayerID[CurSlot], SlotName[CurSlot]);
}

}
