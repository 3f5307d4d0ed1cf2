#pragma once
// Numbers read from texts: the leading number of a box's text, the strict
// number of a settings value or a file item, and their conversion into the
// integer types of the shared state. A conversion that does not fit its type
// gives no value (std::nullopt) instead of wrapping, so that every caller
// has to decide what an out-of-range number means.
#include <QString>

#include <cstdint>
#include <optional>

namespace Numbers {

// The number at the start of the text, as typed into a box: blanks, tabs and
// line breaks before it are skipped; then an optional sign, digits with an
// optional decimal point and an optional exponent ("1e3"), or "&h"/"&H"
// followed by hexadecimal digits. Reading stops at the first character that
// does not belong to the number; a text without a leading number reads as 0.
// Full-width digits are not digits here.
double leadingNumber(const QString& text);

// The whole text as one number (blanks around it allowed), in the forms of
// leadingNumber; anything else, the empty text included, gives no value.
std::optional<double> parseNumber(const QString& text);

// Round to the nearest whole number, a half to the even neighbour (2.5 -> 2,
// 3.5 -> 4, -2.5 -> -2), and check the range of the target type.
std::optional<int16_t> toInt16(double value);
std::optional<int32_t> toInt32(double value);
std::optional<uint8_t> toByte(double value);

// Settings values and file items converted as a whole (parseNumber, then the
// rounding above): "&h10ddff" gives 1105407, "12" gives 12, "abc" nothing.
// A hexadecimal text of at most eight digits is the target's bit pattern
// ("&hFFFF" as a 16-bit value is -1); more digits give nothing.
std::optional<int16_t> textToInt16(const QString& text);
std::optional<int32_t> textToInt32(const QString& text);
std::optional<uint8_t> textToByte(const QString& text);
// Single-precision number (window positions and sizes in twips).
std::optional<float> textToSingle(const QString& text);
// Truth value: "True" / "False" in any case, or a number (0 is false).
std::optional<bool> textToBool(const QString& text);

// Round half up to n decimals: the whole part of x * 10^n + 0.5, divided by
// 10^n (the rounding the page writers apply before formatting).
double roundHalfUp(double x, int decimals);

}
