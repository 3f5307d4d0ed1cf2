#include "entry/forms/ScoreEntryLink.h"

#include "entry/forms/Form_INFO.h"
#include "entry/forms/Form_Player.h"
#include "entry/forms/NightSetupOpener.h"
#include "entry/forms/form_main.h"
#include "entry/score/ScoreSheetModel.h"
#include "platform/gui/UserInterface.h"
#include "shared/SharedState.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace ScoreEntryLink {

bool Show()
{
    form_main& window = form_main::instance();
    // The strike and spare marks are the configured ones; they are set before
    // the activation scores the shown game with them.
    window.Model().setMarkCaption(MarkCode::Strike, SpearMarks[10]);
    window.Model().setMarkCaption(MarkCode::Spare, SpearMarks[9]);
    if (auto* quickStrike = window.findChild<QAbstractButton*>(QStringLiteral("cmd_MDS(0)")))
        quickStrike->setText(SpearMarks[10]);
    window.Show();
    return true;
}

void HandOff(const QString& slotName, const QString& gameText)
{
    form_main* window = form_main::loadedInstance();
    if (!window)
        return;
    window->Txt_SEN->setText(slotName);
    window->Txt_GAM->setText(gameText);
    window->clear_score();
}

bool ConfirmAbandon()
{
    return Ui::MsgBox(QStringLiteral("入力したデータを全て消し、メニューに戻ります。\rよろしいですか？"),
                      {.buttons = Ui::Buttons::OkCancel,
                       .icon = Ui::Icon::Exclamation,
                       .defaultButton = 2,
                       .systemModal = true})
           == Ui::Answer::Ok;
}

void AbandonNight()
{
    // Every window of the night goes, the list of its unfinished games too.
    Form_Player::unload();
    form_main::unload();
    Form_INFO::unload();
    ShowLauncher();
}

}
