#include "entry/forms/NightSetupOpener.h"

#include "entry/forms/Form_Siai.h"
#include "platform/gui/ChildWindow.h"
#include "platform/gui/MdiFrame.h"

void OpenNightSetup()
{
    Form_Siai::instance().Show();
}

void ShowLauncher()
{
    if (MdiFrame* frame = MdiFrame::Current())
        if (ChildWindow* launcher = frame->LoadedChild(QStringLiteral("Form_Start")))
            launcher->Show();
}
