/*
 * Reads numbers from text and narrows them to smaller types, giving an empty optional where a
 * value does not fit. scanNumber does the parsing for both leadingNumber, which accepts text after
 * the number, and parseNumber, which does not. The integer conversions of text first look for a
 * hexadecimal bit pattern, then fall back to parseNumber and the rounding range check of
 * roundInto. roundHalfUp stands apart and rounds a double to a number of decimals.
 */
#include "platform/text/Numbers.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>

namespace {

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r')
        || c == QLatin1Char('\n');
}

// ASCII digits alone count, so full-width digits end a number and the casts to char in scanNumber
// lose nothing.
bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

int hexValue(QChar c)
{
    if (isDigit(c))
        return c.unicode() - '0';
    if (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
        return c.unicode() - 'a' + 10;
    if (c >= QLatin1Char('A') && c <= QLatin1Char('F'))
        return c.unicode() - 'A' + 10;
    return -1;
}

// Reads with the C locale's decimal point whatever the process locale; too
// large a number gives an infinity (which no integer conversion accepts).
double toDoubleC(const QByteArray& ascii)
{
    // Made on the first call and kept for the life of the process. Passing it to strtod_l leaves
    // the process locale as it is.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return strtod_l(ascii.constData(), nullptr, c);
}

// Reads a number starting at `pos`; returns the position after it, or -1
// when no number starts there.
qsizetype scanNumber(const QString& text, qsizetype pos, double* value)
{
    const qsizetype n = text.size();
    // Hexadecimal digits add up to a non-negative value of any length: "&hFF" is 15 * 16 + 15 =
    // 255. The signed reading of bit patterns is done by hexPattern's callers instead. No sign may
    // stand before the "&".
    if (pos + 1 < n && text[pos] == QLatin1Char('&')
        && (text[pos + 1] == QLatin1Char('h') || text[pos + 1] == QLatin1Char('H'))) {
        qsizetype i = pos + 2;
        double v = 0;
        while (i < n && hexValue(text[i]) >= 0)
            v = v * 16 + hexValue(text[i++]);
        if (i == pos + 2)
            return -1;
        *value = v;
        return i;
    }
    qsizetype i = pos;
    QByteArray ascii;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        ascii += static_cast<char>(text[i++].unicode());
    // Counts digits on both sides of the point together, so "5." and ".5" are numbers while "."
    // and "-" are not.
    qsizetype mantissaDigits = 0;
    while (i < n && isDigit(text[i])) {
        ascii += static_cast<char>(text[i++].unicode());
        ++mantissaDigits;
    }
    if (i < n && text[i] == QLatin1Char('.')) {
        ascii += '.';
        ++i;
        while (i < n && isDigit(text[i])) {
            ascii += static_cast<char>(text[i++].unicode());
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0)
        return -1;
    // Exponent: E or D, optional sign, at least one digit; otherwise the
    // number ends before the letter.
    if (i < n) {
        const QChar e = text[i].toUpper();
        if (e == QLatin1Char('E') || e == QLatin1Char('D')) {
            // The exponent is gathered apart and joined on once a digit is found. "1D3" gives
            // 1000, with the D turned into the "e" that strtod_l reads; "12e" gives 12 and leaves
            // the position at the "e", which makes parseNumber refuse the text.
            qsizetype j = i + 1;
            QByteArray exp = "e";
            if (j < n && (text[j] == QLatin1Char('+') || text[j] == QLatin1Char('-')))
                exp += static_cast<char>(text[j++].unicode());
            const qsizetype digitsStart = j;
            while (j < n && isDigit(text[j]))
                exp += static_cast<char>(text[j++].unicode());
            if (j > digitsStart) {
                ascii += exp;
                i = j;
            }
        }
    }
    *value = toDoubleC(ascii);
    return i;
}

qsizetype skipBlanks(const QString& text, qsizetype pos)
{
    while (pos < text.size() && isBlank(text[pos]))
        ++pos;
    return pos;
}

// An exact half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4. For -2.5 the floor is -3,
// which is odd, so the result is -2.
double roundHalfEven(double value)
{
    const double down = std::floor(value);
    const double diff = value - down;
    if (diff < 0.5)
        return down;
    if (diff > 0.5)
        return down + 1;
    return std::fmod(down, 2.0) == 0 ? down : down + 1;
}

template <typename T>
std::optional<T> roundInto(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    // The range is checked on the rounded value, before the cast, which would be undefined outside
    // it. For int16_t, 32767.4 gives 32767, but 32767.5 rounds to 32768 and is refused; for a
    // byte, -0.5 rounds to 0 and is accepted.
    const double r = roundHalfEven(value);
    if (r < static_cast<double>(std::numeric_limits<T>::min())
        || r > static_cast<double>(std::numeric_limits<T>::max()))
        return std::nullopt;
    return static_cast<T>(r);
}

} // namespace

// Reads as far as the number goes: "12abc" gives 12. Text without a number gives 0, so the caller
// cannot tell it from a real zero.
double Numbers::leadingNumber(const QString& text)
{
    double value = 0;
    if (scanNumber(text, skipBlanks(text, 0), &value) < 0)
        return 0;
    return value;
}

std::optional<double> Numbers::parseNumber(const QString& text)
{
    double value = 0;
    const qsizetype end = scanNumber(text, skipBlanks(text, 0), &value);
    // The failure test must come first, since skipBlanks would otherwise index the text at -1.
    if (end < 0 || skipBlanks(text, end) != text.size())
        return std::nullopt;
    return value;
}

std::optional<int16_t> Numbers::toInt16(double value) { return roundInto<int16_t>(value); }
std::optional<int32_t> Numbers::toInt32(double value) { return roundInto<int32_t>(value); }
std::optional<uint8_t> Numbers::toByte(double value) { return roundInto<uint8_t>(value); }

namespace {

// A whole text "&h" + 1..8 hexadecimal digits (blanks around it allowed) is a
// 32-bit pattern, as the original's conversions read it: "&hFFFF" into a
// 16-bit value is -1, "&hFFFFFFFF" into a 32-bit value is -1. Other texts
// give no pattern; `isHex` tells whether the text was meant as hexadecimal.
std::optional<uint32_t> hexPattern(const QString& text, bool* isHex)
{
    const QString t = text.trimmed();
    *isHex = t.startsWith(QLatin1String("&h"), Qt::CaseInsensitive);
    // The sizes include the two characters of the prefix. At most eight digits remain, so the sum
    // below cannot overflow 32 bits.
    if (!*isHex || t.size() < 3 || t.size() > 10)
        return std::nullopt;
    uint32_t value = 0;
    for (qsizetype i = 2; i < t.size(); ++i) {
        const int digit = hexValue(t[i]);
        if (digit < 0)
            return std::nullopt;
        value = value * 16 + uint32_t(digit);
    }
    return value;
}

} // namespace

std::optional<int16_t> Numbers::textToInt16(const QString& text)
{
    bool isHex = false;
    // Branches on isHex, not on the result, so a malformed pattern fails here instead of reaching
    // parseNumber. That would read "&hFFFF" as 65535, outside the range, while the cast through
    // uint16_t gives -1.
    if (const auto hex = hexPattern(text, &isHex); isHex)
        return hex && *hex <= 0xFFFF ? std::optional<int16_t>(int16_t(uint16_t(*hex))) : std::nullopt;
    const auto v = parseNumber(text);
    return v ? toInt16(*v) : std::nullopt;
}

std::optional<int32_t> Numbers::textToInt32(const QString& text)
{
    bool isHex = false;
    // All 32 bits are accepted, so "&h80000000" and above turn negative.
    if (const auto hex = hexPattern(text, &isHex); isHex)
        return hex ? std::optional<int32_t>(int32_t(*hex)) : std::nullopt;
    const auto v = parseNumber(text);
    return v ? toInt32(*v) : std::nullopt;
}

std::optional<uint8_t> Numbers::textToByte(const QString& text)
{
    bool isHex = false;
    // A byte has no sign, so "&hFF" is 255; patterns above that are refused.
    if (const auto hex = hexPattern(text, &isHex); isHex)
        return hex && *hex <= 0xFF ? std::optional<uint8_t>(uint8_t(*hex)) : std::nullopt;
    const auto v = parseNumber(text);
    return v ? toByte(*v) : std::nullopt;
}

std::optional<float> Numbers::textToSingle(const QString& text)
{
    bool isHex = false;
    // The pattern is taken as a signed 32-bit integer before it becomes a float: "&hFFFFFFFF"
    // gives -1.
    if (const auto hex = hexPattern(text, &isHex); isHex)
        return hex ? std::optional<float>(float(int32_t(*hex))) : std::nullopt;
    const auto v = parseNumber(text);
    // Compared as double before narrowing, so a value beyond the float range is refused and does
    // not become an infinity.
    if (!v || !std::isfinite(*v) || std::fabs(*v) > std::numeric_limits<float>::max())
        return std::nullopt;
    return static_cast<float>(*v);
}

std::optional<bool> Numbers::textToBool(const QString& text)
{
    // The two words are tried first, in any case and with blanks around them. Other text must be
    // wholly a number, where zero is false and other values are true; hexadecimal text takes this
    // path as well.
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    const auto v = parseNumber(text);
    if (!v || std::isnan(*v))
        return std::nullopt;
    return *v != 0;
}

// Halves go towards positive infinity: with no decimals, 2.5 gives 3 but -2.5 gives -2.
// DecimalDigits::roundToDecimals takes -2.5 to -3, so the two are not interchangeable.
double Numbers::roundHalfUp(double x, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::floor(x * scale + 0.5) / scale;
}
