#pragma once
// Colours as the program keeps them: 24-bit values with red in the low byte,
// green in the middle byte and blue in the high byte (0x00BBGGRR), as in the
// settings store and the score sheet, turned into and out of Qt's colours.
#include <QColor>

#include <cstdint>

namespace BgrColor {

inline QColor ToQColor(int32_t color)
{
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

inline int32_t FromQColor(const QColor& color)
{
    return int32_t(color.red() | (color.green() << 8) | (color.blue() << 16));
}

}
