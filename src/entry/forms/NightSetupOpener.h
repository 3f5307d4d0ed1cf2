#pragma once
// The launcher's way into a night: shows the night set-up window Form_Siai,
// which allocates the night's score sheet when it loads.
void OpenNightSetup();

// Shows the launcher Form_Start again when it is loaded (the set-up's way back).
void ShowLauncher();
