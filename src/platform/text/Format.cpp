/*
 * Writes a number or a text through a mask. The mask is first split into tokens, which settles
 * escapes once, and the presence of an unescaped "@" or "&" then decides between the text path and
 * the number path. The number path takes the value to 15 significant digits, applies the percent
 * shift, rounds to the mask's decimals and hands the digits out to the places from left to right.
 * The Format overloads convert their argument where the chosen path needs the other kind.
 */
#include "platform/text/Format.h"

#include "platform/text/DecimalDigits.h"
#include "platform/text/NumberForms.h"
#include "platform/text/Numbers.h"

#include <vector>

namespace {

struct Token {
    QChar c;
    bool literal; // escaped with "\": never a placeholder
};

// An escaped character becomes one literal token, so later steps need not look at backslashes. A
// lone backslash at the end gives no token.
std::vector<Token> tokenize(const QString& mask)
{
    std::vector<Token> tokens;
    for (qsizetype i = 0; i < mask.size(); ++i) {
        if (mask[i] == QLatin1Char('\\')) {
            if (i + 1 < mask.size())
                tokens.push_back({mask[++i], true});
        } else {
            tokens.push_back({mask[i], false});
        }
    }
    return tokens;
}

bool is(const Token& t, char c)
{
    return !t.literal && t.c == QLatin1Char(c);
}

bool isDigitPlace(const Token& t)
{
    return is(t, '0') || is(t, '#');
}

bool isTextMask(const std::vector<Token>& tokens)
{
    for (const Token& t : tokens)
        if (is(t, '@') || is(t, '&'))
            return true;
    return false;
}

QString formatText(const QString& text, const std::vector<Token>& tokens)
{
    // The whole mask is scanned before anything is written, because "!" may stand anywhere and the
    // number of places decides where the text starts.
    bool leftFill = false;
    qsizetype places = 0;
    for (const Token& t : tokens) {
        if (is(t, '!'))
            leftFill = true;
        if (is(t, '@') || is(t, '&'))
            ++places;
    }
    const qsizetype length = text.size();
    const qsizetype extra = length > places ? length - places : 0;
    QString out;
    if (!leftFill)
        out += text.left(extra);
    qsizetype place = 0;
    for (const Token& t : tokens) {
        if (is(t, '!'))
            continue;
        // Right-aligned, "AB" in "@@@@" gives the indexes -2, -1, 0 and 1, so two blanks come
        // first. "ABCDE" in "@@@" starts at index 2, after "AB" was already written as the extra
        // part.
        if (is(t, '@') || is(t, '&')) {
            // The character of this place: from the left, or from the right.
            const qsizetype index = leftFill ? place : length - places + place;
            ++place;
            if (index >= 0 && index < length)
                out += text[index];
            else if (is(t, '@'))
                out += QLatin1Char(' ');
            continue;
        }
        out += t.c;
    }
    if (leftFill)
        out += text.mid(places);
    return out;
}

// Digit places are counted before writing, since the first integer place must know how many digits
// come before it. Places before the first point take integer digits and those after it fraction
// digits; a further point is written as an ordinary character.
QString formatNumber(double value, const std::vector<Token>& tokens)
{
    // Split at the first decimal point; note the places on either side.
    qsizetype point = -1;
    bool percent = false;
    for (qsizetype i = 0; i < static_cast<qsizetype>(tokens.size()); ++i) {
        if (point < 0 && is(tokens[i], '.'))
            point = i;
        if (is(tokens[i], '%'))
            percent = true;
    }
    const qsizetype intEnd = point < 0 ? static_cast<qsizetype>(tokens.size()) : point;
    int intPlaces = 0;
    for (qsizetype i = 0; i < intEnd; ++i)
        if (isDigitPlace(tokens[i]))
            ++intPlaces;
    // Points into the tokens, which must not be resized while these pointers are in use.
    std::vector<const Token*> fracPlaces;
    if (point >= 0)
        for (qsizetype i = point + 1; i < static_cast<qsizetype>(tokens.size()); ++i)
            if (isDigitPlace(tokens[i]))
                fracPlaces.push_back(&tokens[i]);
    const int decimals = static_cast<int>(fracPlaces.size());

    DecimalDigits d = DecimalDigits::fromDouble(value, 15);
    // Infinities and NaN have no digits to place, so the mask is ignored.
    if (!d.finite)
        return NumberForms::plain(value);
    // Must come before the rounding, as it moves digits over the point: 0.125 with "0%" becomes
    // 12.5 and then "13%", where rounding first would give 0.
    if (percent)
        d.shift(2);
    d.roundToDecimals(decimals);
    const std::string whole = d.integerPart();
    const std::string fraction = d.fractionPart(decimals);

    // Which fraction places show their digit: "0" always; "#" up to the last
    // significant digit or when a "0" place follows.
    std::vector<bool> showFraction(fracPlaces.size(), false);
    {
        int lastSignificant = -1;
        for (int i = 0; i < decimals; ++i)
            if (fraction[static_cast<size_t>(i)] != '0')
                lastSignificant = i;
        bool zeroAfter = false;
        // Runs from the right so that a "0" place also turns on the "#" places before it. For 1.5,
        // "0.0##" shows just the 5; for 2, "0.#0" shows both zeros.
        for (int i = decimals - 1; i >= 0; --i) {
            const bool zeroPlace = is(*fracPlaces[static_cast<size_t>(i)], '0');
            showFraction[static_cast<size_t>(i)] = zeroPlace || zeroAfter || i <= lastSignificant;
            zeroAfter = zeroAfter || zeroPlace;
        }
    }

    // Leading digits for which the mask has no place. 1234 with "0-0" has "12" in excess, written
    // together with the first place, giving "123-4".
    const int wholeLength = static_cast<int>(whole.size());
    const QString extraDigits = wholeLength > intPlaces
        ? QString::fromStdString(whole.substr(0, static_cast<size_t>(wholeLength - intPlaces)))
        : QString();
    // With no integer places the digits go before the point, or before a
    // "%" / at the end when there is no point.
    qsizetype extraAt = -1;
    // For ".00" and 12.5 this is the index of the point, giving "12.50". It stays -1 when there
    // are integer places, so the extra digits are not written twice.
    if (intPlaces == 0) {
        extraAt = point;
        if (extraAt < 0)
            for (qsizetype i = 0; i < static_cast<qsizetype>(tokens.size()); ++i)
                if (is(tokens[i], '%')) {
                    extraAt = i;
                    break;
                }
        if (extraAt < 0)
            extraAt = static_cast<qsizetype>(tokens.size());
    }

    QString out;
    int intPlace = 0;
    size_t fracPlace = 0;
    // Goes one step past the last token, so that extra digits can also be put at the end of the
    // mask.
    for (qsizetype i = 0; i <= static_cast<qsizetype>(tokens.size()); ++i) {
        if (i == extraAt)
            out += extraDigits;
        if (i == static_cast<qsizetype>(tokens.size()))
            break;
        const Token& t = tokens[static_cast<size_t>(i)];
        if (i < intEnd && isDigitPlace(t)) {
            if (intPlace == 0)
                out += extraDigits;
            // Lines the places up with the end of the whole part. 5 with "000" gives -2, -1 and 0,
            // hence "005"; a "#" at a negative index writes nothing.
            const int index = wholeLength - intPlaces + intPlace;
            ++intPlace;
            if (index >= 0)
                out += QLatin1Char(whole[static_cast<size_t>(index)]);
            else if (is(t, '0'))
                out += QLatin1Char('0');
        } else if (i > point && point >= 0 && isDigitPlace(t)) {
            if (showFraction[fracPlace])
                out += QLatin1Char(fraction[fracPlace]);
            ++fracPlace;
        } else {
            out += t.c;
        }
    }
    // Tested after rounding: -0.4 with "0" has no digits left and is written "0".
    if (d.negative && !d.isZero())
        out.prepend(QLatin1Char('-'));
    return out;
}

} // namespace

QString Format(double value, const QString& mask)
{
    if (mask.isEmpty())
        return NumberForms::plain(value);
    const std::vector<Token> tokens = tokenize(mask);
    if (isTextMask(tokens))
        return formatText(NumberForms::plain(value), tokens);
    return formatNumber(value, tokens);
}

// The text is parsed just for a number mask. Text that is not wholly a number, such as "12abc",
// comes back as it was.
QString Format(const QString& text, const QString& mask)
{
    if (mask.isEmpty())
        return text;
    const std::vector<Token> tokens = tokenize(mask);
    if (isTextMask(tokens))
        return formatText(text, tokens);
    if (const auto number = Numbers::parseNumber(text))
        return formatNumber(*number, tokens);
    return text;
}
