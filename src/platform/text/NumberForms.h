#pragma once
// The number texts the program writes without a mask:
// - plain: "3", "-5", "0.5" (criteria, score boxes, file names, messages);
// - blankSigned: one blank in the place of the sign when not negative
//   (" 3", "-5", " .5"), the form of number boxes with room for a sign;
// - numberItem: a number written as a fragment of a page line, blankSigned
//   followed by one blank (" 3 ", "-4 ", " .5 ").
// Whole numbers never show a decimal point. A double shows up to 15
// significant digits, a single-precision value up to 7; the exponent form
// ("1E+15") is used from those digit counts on and below 0.0001.
#include <QString>

#include <cstdint>

namespace NumberForms {

QString plain(int value);
QString plain(qint64 value);
QString plain(double value);
QString plainSingle(float value);

QString blankSigned(int value);
QString blankSigned(qint64 value);
QString blankSigned(double value);
QString blankSignedSingle(float value);

QString numberItem(int value);
QString numberItem(qint64 value);
QString numberItem(double value);
QString numberItemSingle(float value);

}
