#pragma once
// The settings that start-up copies from the settings store into shared state.
// A text that is no number is skipped: the target keeps what it held before.
// A number is brought into the range the program works with (SettingLimits):
// quantities to the nearest end of their range, choices outside theirs are
// skipped like a text that is no number, marks cut to one mark.
#include <QString>

namespace StartupSettings {

// The main window's edges and size in twips.
// The four values describe one rectangle, the window's client area (inside
// its frame) on the screen: saved as the window stands and restored as saved.
struct MainGeometry {
    float Left = 0;
    float Top = 0;
    float Width = 0;
    float Height = 0;
    // Width or height came from the 90 % rule: then the whole window, frame
    // included, is that share of the screen once the frame is known.
    bool FitWidth = false;
    bool FitHeight = false;
};

// Geometry from `Left`, `Top`, `width`, `height` of section `Setting` over the
// designed one; a width of exactly 9999 becomes 90 % of the screen width, a
// height of exactly 5555 90 % of the screen height (screen size in twips).
MainGeometry ReadMainGeometry(const MainGeometry& designed, float screenWidth, float screenHeight);

// MaxGame, HcpMynas, DataOpt1..4, SrsMax, SrsMin (before the season range scan).
void ReadOptions();
// SiaiMax, SiaiMin (before the match range scan).
void ReadMatchRange();
// SpearMarks 1..10, the eight page colours, the pin pictures and pin colours.
void ReadMarksColoursAndPins();

}
