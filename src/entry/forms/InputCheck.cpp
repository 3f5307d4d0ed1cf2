#include "entry/forms/InputCheck.h"

#include "entry/forms/Form_INFO.h"
#include "entry/handoff/InputInformation.h"
#include "entry/score/ScoreSheetModel.h"
#include "platform/gui/MultiLineTextBox.h"

namespace InputCheck {

QString Cmd_INFO_Click(ScoreSheetModel& model)
{
    Form_INFO& info = Form_INFO::instance();
    info.Show();
    info.Txt_INFO->SetText(QString());
    // The shown game is scored first, so that the list sees its last entries.
    model.Cmd_KEISAN_Click();
    info.Txt_INFO->SetText(InputInformation::UnfinishedGames());
    return info.Txt_INFO->Text();
}

bool NothingUnfinished()
{
    return Form_INFO::isLoaded() && Form_INFO::instance().Txt_INFO->Text() == InputInformation::NothingUnfinished;
}

}
