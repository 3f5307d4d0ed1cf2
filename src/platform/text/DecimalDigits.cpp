/*
 * Turns a floating-point value into a string of decimal digits plus the position of its point, so
 * that scaling, rounding and writing are done on decimal text. fromDouble fixes the number of
 * significant digits once; shift and roundToDecimals then change the digits in place, and the
 * const methods read them out. Zero is the empty digit string, and trailing zeros are stripped
 * after each step that can create them, so emptiness is a reliable test for zero.
 */
#include "platform/text/DecimalDigits.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {
void stripTrailingZeros(std::string& digits)
{
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
}
}

DecimalDigits DecimalDigits::fromDouble(double value, int significant)
{
    DecimalDigits d;
    d.negative = std::signbit(value);
    if (!std::isfinite(value)) {
        d.finite = false;
        d.nan = std::isnan(value);
        return d;
    }
    if (value == 0)
        return d;
    // "d.dddde+XX" (or "de+XX" for one significant digit), whatever the locale
    char buf[64];
    // A precision of significant - 1 plus the digit before the point gives the wanted count. With
    // 15 digits, 0.1 + 0.2 prints as 3.00000000000000e-01, which becomes digits "3" and pointPos
    // 0.
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value),
                                   std::chars_format::scientific, significant - 1);
    const std::string text(buf, res.ptr);
    const auto e = text.find('e');
    for (size_t i = 0; i < e; ++i)
        if (text[i] != '.')
            d.digits += text[i];
    d.pointPos = std::atoi(text.c_str() + e + 1) + 1;
    stripTrailingZeros(d.digits);
    // Leading zeros cannot occur: %e puts a non-zero digit first.
    return d;
}

void DecimalDigits::shift(int n)
{
    // Zero keeps pointPos at 0, as it has no digits to move.
    if (!digits.empty())
        pointPos += n;
}

void DecimalDigits::roundToDecimals(int n)
{
    if (digits.empty())
        return;
    // Index of the first digit to drop. For 2.345 and n = 2, pointPos is 1, so keep is 3; the '5'
    // there turns "234" into "235".
    const long keep = static_cast<long>(pointPos) + n;
    if (keep >= static_cast<long>(digits.size()))
        return;
    // The first digit lies at least one place beyond the rounding place, so the value is under
    // half a unit and becomes zero. When keep is 0 the first digit still decides: 0.5 to no
    // decimals gives 1.
    if (keep < 0) {
        digits.clear();
        return;
    }
    const bool up = digits[static_cast<size_t>(keep)] >= '5';
    digits.resize(static_cast<size_t>(keep));
    if (up) {
        long i = keep - 1;
        for (; i >= 0; --i) {
            if (digits[static_cast<size_t>(i)] == '9') {
                digits[static_cast<size_t>(i)] = '0';
            } else {
                ++digits[static_cast<size_t>(i)];
                break;
            }
        }
        // The carry ran through every kept digit, or none was kept. 9.99 to one decimal goes from
        // "99" to "00", then "100" with pointPos 2, which is stripped to "1" and means 10.
        if (i < 0) {
            digits.insert(digits.begin(), '1');
            ++pointPos;
        }
    }
    stripTrailingZeros(digits);
}

std::string DecimalDigits::integerPart() const
{
    if (digits.empty() || pointPos <= 0)
        return {};
    std::string out = digits.substr(0, static_cast<size_t>(pointPos));
    // Puts back the zeros that stripping removed: "15" with pointPos 4 gives "1500".
    out.resize(static_cast<size_t>(pointPos), '0');
    return out;
}

std::string DecimalDigits::fractionPart(int n) const
{
    std::string out;
    for (int i = 0; i < n; ++i) {
        // Negative for the zeros between the point and the first digit: 0.05 has digits "5" and
        // pointPos -1, so two decimals read "05".
        const long index = static_cast<long>(pointPos) + i;
        out += (index >= 0 && index < static_cast<long>(digits.size()))
                   ? digits[static_cast<size_t>(index)] : '0';
    }
    return out;
}

std::string DecimalDigits::shortest(bool leadingZero, int significant) const
{
    if (nan)
        return "NaN";
    if (!finite)
        return negative ? "-Infinity" : "Infinity";
    if (digits.empty())
        return "0";
    std::string out = negative ? "-" : "";
    const int exponent = pointPos - 1;
    if (exponent >= significant || exponent < -4) {
        out += digits[0];
        if (digits.size() > 1)
            out += "." + digits.substr(1);
        char buf[16];
        std::snprintf(buf, sizeof buf, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        return out + buf;
    }
    const std::string whole = integerPart();
    // Zero or negative for whole numbers, where no point is written.
    const int decimals = static_cast<int>(digits.size()) - pointPos;
    if (whole.empty())
        out += leadingZero ? "0" : "";
    else
        out += whole;
    if (decimals > 0)
        out += "." + fractionPart(decimals);
    return out;
}
