#pragma once
// The one place through which the launcher opens the windows of the other
// parts of the program. Each function shows its window modeless inside the
// main window and tells whether a window was opened; while a window is not
// part of the program yet, its function opens nothing and gives false, so the
// caller can fall back (the launcher shows itself again, the busy window goes
// away). Adding a window means filling in its function in src/WindowOpeners.cpp,
// which stands beside main.cpp as the program's composition root: the frame
// declares what it opens, and only that file includes every subsystem's windows.
#include <QString>

#include <cstdint>

#include <functional>

namespace WindowOpeners {

bool OpenNightSetup();        // night set-up Form_Siai
bool OpenSettings();          // settings dialog Form_Settei
bool OpenScoreEditor();       // score data editor Form_edit
void CloseScoreEditor();      // unloads Form_edit when it is open (it saves its position)
bool OpenStandings();         // standings Form_Seiseki
bool OpenPlayerRecords();     // individual records Form_Kojin (hides the busy window when active)
// The individual records on one player, from the score sheet's "選手情報":
// shows Form_Kojin on the player's row of its player list, with his ID and
// 10-character name in its player boxes, its game display empty, its player
// grid hidden, its career, season and page buttons enabled, and
// AllPlayersList and AllPlayersSelected 0. The row is found by the player's
// ID. False when he has no row: the window is shown, nothing else changes.
bool OpenPlayerRecordsOn(int16_t playerId, const QString& slotName);
// The night evaluation Form_Data, shown after the hand-off (ScoreCards are set).
bool OpenNightEvaluation();
bool OpenScoreBook();         // score book Form_Score
// The page writers of the score book; they read its controls and list.
bool OpenScoreBookText();     // score-book text export Form_file
bool OpenScoreSheetPage();    // score-sheet page writer Form_HTML
bool OpenScoreCardPage();     // scorecard page writer Form_HTML_ALL
bool OpenMatchStatistics();   // per-match statistics Form_siaiSeiseki
bool OpenFlashReport();       // flash report Form_sokuho
bool OpenPlayerRegistry();    // player registry Form_NewPlayer
bool OpenSeasonRegistry();    // season registry form_srs
bool OpenHandicapRegistry();  // handicap registry form_HDCP
bool OpenTrendGraph();        // per-season trend graph Form_ana_kojin
// Opened by the individual records window.
bool OpenTrendGraphOn(const QString& playerLabel); // Form_ana_kojin, its lbl_sensyu set to the label
bool OpenPlayerPage();        // player page writer Form_HTML_kojin (reads Form_Kojin's player boxes)

// Opened by the standings window.
bool OpenStandingsPage();     // standings page writer Form_HTML2 (reads SeisekiWhen and the standings' boxes)
bool ShowRadarChart();        // radar chart Form_chart of the standings' current row
void HideRadarChart();        // hides Form_chart when it is open
void UnloadRadarChart();      // closes Form_chart when it is open

// Tests: every call of a function above is reported with the function's name
// ("OpenStandings") before it acts. An empty watcher reports nothing.
void SetWatcher(std::function<void(const QString&)> watcher);

}
