/*
 * Builds the program's unmasked number texts in layers: the plain text comes first, the sign place
 * is added to it, and the item forms add a blank behind that. Floating-point values go through
 * DecimalDigits, integers straight through QString::number.
 */
#include "platform/text/NumberForms.h"

#include "platform/text/DecimalDigits.h"

namespace {

constexpr int DoubleDigits = 15;
constexpr int SingleDigits = 7;

// The one count sets both the rounding and the size from which the exponent form is used.
QString floating(double value, int significant, bool leadingZero)
{
    return QString::fromStdString(
        DecimalDigits::fromDouble(value, significant).shortest(leadingZero, significant));
}

// Looks at the finished text, not the value, so negative zero, written "0", gets the blank too.
QString withSignPlace(const QString& text)
{
    return text.startsWith(QLatin1Char('-')) ? text : QLatin1Char(' ') + text;
}

} // namespace

QString NumberForms::plain(int value) { return QString::number(value); }
QString NumberForms::plain(qint64 value) { return QString::number(value); }
QString NumberForms::plain(double value) { return floating(value, DoubleDigits, true); }
// The float is widened to double first; seven digits hide the tail this brings out, so 0.1f is
// written "0.1".
QString NumberForms::plainSingle(float value) { return floating(value, SingleDigits, true); }

QString NumberForms::blankSigned(int value) { return withSignPlace(QString::number(value)); }
QString NumberForms::blankSigned(qint64 value) { return withSignPlace(QString::number(value)); }
QString NumberForms::blankSigned(double value)
{
    // No leading zero here, unlike plain: 0.5 becomes " .5" and -0.5 becomes "-.5".
    return withSignPlace(floating(value, DoubleDigits, false));
}
QString NumberForms::blankSignedSingle(float value)
{
    return withSignPlace(floating(value, SingleDigits, false));
}

QString NumberForms::numberItem(int value) { return blankSigned(value) + QLatin1Char(' '); }
QString NumberForms::numberItem(qint64 value) { return blankSigned(value) + QLatin1Char(' '); }
QString NumberForms::numberItem(double value) { return blankSigned(value) + QLatin1Char(' '); }
QString NumberForms::numberItemSingle(float value)
{
    return blankSignedSingle(value) + QLatin1Char(' ');
}
