#pragma once
// The settings that start-up copies from the settings store into shared state,
// and the conversions of stored text into numbers that every reader uses.
// A text that does not convert, or does not fit the target, gives no value:
// start-up then keeps what the target held before.
#include <QString>

#include <cstdint>
#include <optional>

namespace SettingText {
// A number as text: blanks around it allowed, decimal (with fraction or
// exponent) or "&h" followed by hexadecimal digits. Whole-number targets round
// a fraction to the nearest whole number, a half to the even neighbour.
std::optional<float> ToSingle(const QString& text);
std::optional<int16_t> ToInteger(const QString& text);
std::optional<int32_t> ToLong(const QString& text);
std::optional<uint8_t> ToByte(const QString& text);
// The decimal text of a single-precision value as the store keeps it ("25", "10800", "1234.5").
QString FromSingle(float value);
}

namespace StartupSettings {

// The main window's edges and size in twips.
struct MainGeometry {
    float Left = 0;
    float Top = 0;
    float Width = 0;
    float Height = 0;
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
