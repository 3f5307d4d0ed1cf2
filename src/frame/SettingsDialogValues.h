#pragma once
// What the settings dialog edits, apart from its window: the values its
// controls hold, filled from the shared state, checked, and then saved for
// good (shared state and settings store) or applied for this run only (shared
// state; the pictures, pin colours and browser stay as they were).
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace SettingsDialogValues {

inline const QString DefaultBrowser = QStringLiteral("c:\\Program Files\\Internet Explorer\\Iexplore.exe");

struct Values {
    std::array<QString, 10> marks;      // Txt_Spl 0..9: split 1..8, spare, strike
    QString games;                      // KAZ: games per night as typed
    bool hcpPrompt = false;             // Chk_HCP 0
    bool showAwards = false;            // Chk_Data 0
    bool showPoints = false;            // Chk_Data 1
    bool splitsNotMissed = false;       // Chk_rule 0
    bool strikeSpareByAverage = false;  // Chk_STSP
    bool averageWithHandicap = false;   // Chk_HCP 1
    int pointsTarget = -1;              // selected Opt_PntTarget, -1 none
    int pointsMethod = -1;              // selected Opt_PntCalc, -1 none
    std::array<QString, 3> pinNames;    // lbl_pin 0..2
    std::array<int32_t, 3> pinColors{}; // lbl_pin 3..5
    QString browser;                    // Txt_dir
};

// The controls' values as the dialog opens: the shared state, and the stored
// browser (which has no shared value).
Values FromSharedState();

// The mark limit of a mark box (SettingLimits::LimitMark): one double-byte
// character of code page 932, or at most two single-byte characters
// ("ストライク" keeps "ス", "abc" keeps "ab", "aス" keeps "a"); an empty text
// stays empty.
QString LimitMark(const QString& text);

// What the dialog refuses before it applies anything, with the control to
// correct.
enum class Control { Games, Mark };
struct Refusal {
    Control control = Control::Games;
    int index = 0;        // the mark box
    QString message;
};
// Games per night must be a whole number in the range of SettingLimits
// (1 to 255; full-width digits allowed); no mark may be empty; no two marks may be the same, nor a
// mark the same as a fixed box text (Ｇ, １..９, －, Ｆ), compared as stored
// marks are read back by the score book and the pages (full-width, first two
// characters), since a stored game's marks could no longer be told apart.
std::optional<Refusal> Check(const Values& values);

// The games count of a checked value.
int GamesPerNight(const Values& values);

// Saves every value in the settings store and sets the shared state from it
// (the dialog's Save). The values must have passed Check.
void Save(const Values& values);
// Sets the games per night, the handicap prompt, the four evaluation options
// and the marks (their first two characters) in the shared state only.
void ApplyForThisRun(const Values& values);

}
