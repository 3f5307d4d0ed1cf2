#pragma once
// The decimal digits of a floating-point value, for writing numbers and
// formatting them with masks. A value is first taken to a fixed number of
// significant digits (15 for double, 7 for single precision), as the
// program's number texts always were, so that 0.1 + 0.2 writes as 0.3 and
// 2.345 rounds to 2.35; rounding to a number of decimals is then done on the
// decimal digits, a half away from zero.
#include <string>

struct DecimalDigits {
    bool negative = false;
    bool finite = true;
    bool nan = false;
    // Significant digits without leading or trailing zeros; empty for zero.
    std::string digits;
    // Value = 0.d1d2d3... x 10^pointPos: the count of digits before the point.
    int pointPos = 0;

    static DecimalDigits fromDouble(double value, int significant);
    bool isZero() const { return digits.empty(); }
    // Multiplies by 10^n (n may be negative); exact on the digits.
    void shift(int n);
    // Rounds to n digits after the point, a half away from zero.
    void roundToDecimals(int n);
    // Integer digits without leading zeros; empty when the whole part is 0.
    std::string integerPart() const;
    // Exactly n digits after the point.
    std::string fractionPart(int n) const;
    // Shortest text: "25", "0.5" / ".5", "1.5E+20"; `leadingZero` chooses
    // between "0.5" and ".5"; exponent form from `significant` integer
    // digits on, and for values below 0.0001 ("1E-05").
    std::string shortest(bool leadingZero, int significant) const;
};
