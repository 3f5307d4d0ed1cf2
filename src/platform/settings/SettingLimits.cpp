/*
 * Brings numbers and texts from the settings into the ranges the program can work with. Quantities
 * and window geometry always yield a usable value, by clamping to the nearer end, while choices,
 * colours and marks yield an empty optional when they don't fit, which the caller must handle. The
 * public functions mostly just supply the limits to three small helpers.
 */
#include "platform/settings/SettingLimits.h"

#include "platform/text/Numbers.h"
#include "platform/text/TextWidth.h"

#include <algorithm>
#include <cmath>

namespace {

// Rounded as every stored whole number is (half to even), then held to [lo, hi].
// A value that is no finite number is taken as the nearer end it lies beyond.
long long wholeWithin(double value, long long lo, long long hi)
{
    if (std::isnan(value))
        return lo;
    // Clamped before the cast, because converting an infinite or too large double to an integer is
    // undefined. Halves then go to the even number: 2.5 becomes 2 and 3.5 becomes 4.
    const double held = std::clamp(value, double(lo), double(hi));
    return std::clamp(static_cast<long long>(std::nearbyint(held)), lo, hi);
}

std::optional<uint8_t> wholeInside(double value, int lo, int hi)
{
    const std::optional<uint8_t> b = Numbers::toByte(value);
    if (!b || *b < lo || *b > hi)
        return std::nullopt;
    return b;
}

float within(float value, float lo, float hi)
{
    if (std::isnan(value))
        return lo;
    // std::clamp requires that the upper end is not below the lower one. A small screen can make
    // it so, and then the lower end wins.
    return std::clamp(value, lo, std::max(lo, hi));
}

} // namespace

int16_t SettingLimits::MaxGame(double value)
{
    // The limits are shifted from a count to a last index, 0 to 254: a value of 300 becomes 254,
    // which means 255 games.
    return int16_t(wholeWithin(value, LowestGamesPerNight - 1, HighestGamesPerNight - 1));
}

bool SettingLimits::GamesPerNightFit(double games)
{
    return games >= LowestGamesPerNight && games <= HighestGamesPerNight;
}

int16_t SettingLimits::SeasonMax(double value) { return int16_t(wholeWithin(value, 1, HighestSeason)); }
int16_t SettingLimits::SeasonMin(double value) { return int16_t(wholeWithin(value, 0, HighestSeason)); }
int32_t SettingLimits::MatchMax(double value) { return int32_t(wholeWithin(value, 1, HighestMatch)); }
int32_t SettingLimits::MatchMin(double value) { return int32_t(wholeWithin(value, 0, HighestMatch)); }

std::optional<uint8_t> SettingLimits::Flag(double value) { return wholeInside(value, 0, 1); }
std::optional<uint8_t> SettingLimits::DataOpt1(double value) { return wholeInside(value, 0, 3); }
std::optional<uint8_t> SettingLimits::DataOpt2(double value) { return wholeInside(value, 0, 7); }
std::optional<uint8_t> SettingLimits::Choice3(double value) { return wholeInside(value, 0, 2); }

std::optional<int32_t> SettingLimits::Colour(double value)
{
    const std::optional<int32_t> v = Numbers::toInt32(value);
    if (!v || *v < 0 || *v > 0xFFFFFF)
        return std::nullopt;
    return v;
}

std::optional<QString> SettingLimits::ColourText(const QString& text)
{
    const std::optional<int32_t> v = Numbers::textToInt32(text);
    if (!v || !Colour(*v))
        return std::nullopt;
    // The text is returned as it was typed, not rewritten from the number.
    return text;
}

// Cuts a text to the width of one mark: "abc" gives "ab", while "あb" gives "あ" and "aあ" gives "a",
// since a double-byte character can't share the mark with another.
QString SettingLimits::LimitMark(const QString& text)
{
    if (text.isEmpty())
        return text;
    // One character, or two when both are single-byte; a surrogate pair is
    // one character (not in the code page, so written as one "?").
    const qsizetype first = text.at(0).isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate() ? 2 : 1;
    const QString head = text.left(first);
    if (first == 2 || TextWidth::isDoubleByte(head.at(0)) || text.size() == first)
        return head;
    const QChar second = text.at(first);
    if (second.isSurrogate() || TextWidth::isDoubleByte(second))
        return head;
    return head + second;
}

std::optional<QString> SettingLimits::Mark(const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    return LimitMark(text);
}

// The size is settled before the edges, whose upper ends depend on it: on a screen 20000 wide, a
// window 15000 wide wanted at 8000 is moved to 5000. If the lowest size exceeds the screen, the
// upper end turns negative and the edge becomes 0.
SettingLimits::Rect SettingLimits::MainWindow(const Rect& wanted, float screenWidth, float screenHeight)
{
    Rect r = wanted;
    const bool known = screenWidth > 0 && screenHeight > 0;
    r.Width = within(r.Width, LowestMainWidth, known ? std::max(screenWidth, LowestMainWidth) : 1e7f);
    r.Height = within(r.Height, LowestMainHeight, known ? std::max(screenHeight, LowestMainHeight) : 1e7f);
    r.Left = within(r.Left, 0, known ? screenWidth - r.Width : 1e7f);
    r.Top = within(r.Top, 0, known ? screenHeight - r.Height : 1e7f);
    return r;
}

float SettingLimits::ChildEdge(float value, float lowest, float screenExtent)
{
    constexpr float Visible = 720; // half an inch of the window stays reachable
    // On a screen 15360 wide the edge may go up to 14640. An extent of 0 leaves just a very large
    // upper end.
    return within(value, lowest, screenExtent > 0 ? screenExtent - Visible : 1e7f);
}

float SettingLimits::ChildSize(float value, float lowest, float screenExtent)
{
    return within(value, lowest, screenExtent > 0 ? screenExtent : 1e7f);
}
