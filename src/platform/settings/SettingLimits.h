#pragma once
// The ranges of the values kept in the settings store, in one place: start-up
// brings every value it reads into shared state into them, and the settings
// dialog checks what the user types against the same ranges. A settings file
// edited by hand or damaged can then never crash or misplace anything.
//
// Two kinds of value:
// - quantities (games per night, the season and match ranges, window edges
//   and sizes) are brought to the nearest end of their range;
// - choices (flags, bit sets, option numbers, colours, marks) outside their
//   range are not used at all: the reader treats them as a text that is no
//   number, which keeps what the target held before.
#include <QString>

#include <cstdint>
#include <optional>

namespace SettingLimits {

// Games per night: MaxGame is the last game index, so games = MaxGame + 1.
// At least one game; at most 255, the most a night's game count holds.
inline constexpr int LowestGamesPerNight = 1;
inline constexpr int HighestGamesPerNight = 255;
int16_t MaxGame(double value);
bool GamesPerNightFit(double games);

// Season IDs (16 bits) and match IDs (held in 16 bits by the evaluation and
// the scroll bars) of the statistics range. The ranges size arrays indexed
// 0 .. max, so neither end is negative; the upper end is at least 1 ("not
// chosen" until a scan or a saved night widens it).
inline constexpr int HighestSeason = 32767;
inline constexpr int HighestMatch = 32767;
int16_t SeasonMax(double value);
int16_t SeasonMin(double value);
int32_t MatchMax(double value);
int32_t MatchMin(double value);

// HcpMynas: 0 or 1. DataOpt1: bits 0 and 1; DataOpt2: bits 0 to 2;
// DataOpt3 and DataOpt4: 0, 1 or 2.
std::optional<uint8_t> Flag(double value);
std::optional<uint8_t> DataOpt1(double value);
std::optional<uint8_t> DataOpt2(double value);
std::optional<uint8_t> Choice3(double value);

// A colour value 0x00BBGGRR: 0 .. 0xFFFFFF.
std::optional<int32_t> Colour(double value);
// A page colour kept as its text: the text when it reads as a colour.
std::optional<QString> ColourText(const QString& text);

// A mark symbol: one double-byte character or at most two single-byte ones
// (the marks column of the database holds two characters), in code page 932
// widths; the settings dialog limits a typed mark the same way. An empty text
// gives no mark.
std::optional<QString> Mark(const QString& text);
QString LimitMark(const QString& text);

// Window geometry in twips against the screen (its size in twips; 0 when
// unknown, and then only the lower ends apply).
inline constexpr float LowestMainWidth = 2880;
inline constexpr float LowestMainHeight = 2160;
struct Rect {
    float Left = 0, Top = 0, Width = 0, Height = 0;
};
// The main window: its size within the screen, its edges so that the whole
// window is on the screen.
Rect MainWindow(const Rect& wanted, float screenWidth, float screenHeight);
// A child window's edge: never less than `lowest` (25 twips), never so far
// right or down that less than half an inch of it can be on the screen.
float ChildEdge(float value, float lowest, float screenExtent);
// A child window's size: between `lowest` and the screen's extent.
float ChildSize(float value, float lowest, float screenExtent);

}
