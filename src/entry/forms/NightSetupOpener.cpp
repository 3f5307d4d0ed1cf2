/*
 * Reaches both windows through static accessors, so callers need neither form's header.
 */
#include "entry/forms/NightSetupOpener.h"

#include "entry/forms/Form_Siai.h"
#include "frame/forms/Form_Start.h"

void OpenNightSetup()
{
    Form_Siai::instance().Show();
}

void ShowLauncher()
{
    if (Form_Start* launcher = Form_Start::loadedInstance())
        launcher->Show();
}
