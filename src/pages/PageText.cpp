/*
 * Turns names, database values and digits into the text forms that page lines need. PlainText and
 * NumberItem choose the number form by the type held in the QVariant, EscapeHtml works character
 * by character, and the two width helpers fit a text to its cell.
 */
#include "pages/PageText.h"

#include "platform/text/Cp932.h"
#include "platform/text/NumberForms.h"
#include "platform/text/TextWidth.h"
#include "platform/text/WideNarrow.h"

#include <cmath>

namespace Pages {

QString EscapeHtml(const QString& text)
{
    QString out;
    out.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        switch (c.unicode()) {
        // Each continue goes on with the for loop, past the code page test. Because the input is
        // walked once, the & of a written entity is not escaped again.
        case '&': out += QLatin1String("&amp;"); continue;
        case '<': out += QLatin1String("&lt;"); continue;
        case '>': out += QLatin1String("&gt;"); continue;
        case '"': out += QLatin1String("&quot;"); continue;
        default: break;
        }
        if (c.unicode() < 0x80) {
            out += c;
            continue;
        }
        // A surrogate pair is one character of the text.
        const bool pair = c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        const QString one = pair ? text.mid(i, 2) : QString(c);
        if (Cp932::canEncode(one)) {
            out += one;
        } else {
            // A pair gives one reference to the whole code point, such as &#128512; for U+1F600,
            // not two for its halves.
            const char32_t code = pair ? QChar::surrogateToUcs4(c, text.at(i + 1)) : c.unicode();
            out += QStringLiteral("&#%1;").arg(uint(code));
        }
        // Steps over the low half, which has been written with the high one.
        if (pair)
            ++i;
    }
    return out;
}

QString WideFixed(const QString& text, int n)
{
    return TextWidth::fitToChars(WideNarrow::toWide(text), n);
}

QString RightInThree(const QString& digits)
{
    // Three characters need at least one digit: "5" gives "  5", but an empty text gives only the
    // two blanks.
    return (QStringLiteral("  ") + digits).right(3);
}

QString PlainText(const QVariant& value)
{
    // Tested before the type, because a null number would otherwise convert to 0 and be written as
    // a digit.
    if (value.isNull())
        return QString();
    switch (value.typeId()) {
    case QMetaType::Int: return NumberForms::plain(value.toInt());
    case QMetaType::LongLong: return NumberForms::plain(value.toLongLong());
    case QMetaType::Double: return NumberForms::plain(value.toDouble());
    default: return value.toString();
    }
}

QString NumberItem(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int: return NumberForms::numberItem(value.toInt());
    case QMetaType::LongLong: return NumberForms::numberItem(value.toLongLong());
    case QMetaType::Double: return NumberForms::numberItem(value.toDouble());
    default: break;
    }
    if (value.isNull())
        return QStringLiteral(" ");
    // Other types go through their text: " 12 " is written as 12, a text that is no number as 0.
    bool ok = false;
    const double d = value.toString().trimmed().toDouble(&ok);
    return NumberForms::numberItem(ok ? d : 0.0);
}

}
