/*
 * Measures, cuts and pads texts by UTF-16 units or by code page 932 bytes. Byte widths are the
 * length of what Cp932::encode returns, and both fit functions cut first and then pad whatever the
 * cut left.
 */
#include "platform/text/TextWidth.h"

#include "platform/text/Cp932.h"

namespace {
// Characters of a text as code point lengths (1 or 2 UTF-16 units).
int unitLength(const QString& text, qsizetype i)
{
    return (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ? 2 : 1;
}
}

bool TextWidth::isDoubleByte(QChar c)
{
    // ASCII and half-width katakana (U+FF61 to U+FF9F) are answered without encoding.
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xFF61 && u <= 0xFF9F))
        return false;
    return Cp932::encode(QString(c)).size() == 2;
}

int TextWidth::byteWidth(const QString& text)
{
    return static_cast<int>(Cp932::encode(text).size());
}

QString TextWidth::cutToChars(const QString& text, int n)
{
    if (n <= 0)
        return {};
    if (text.size() <= n)
        return text;
    // The text is longer than n here, so text[end] exists.
    qsizetype end = n;
    // Do not keep half of a surrogate pair.
    if (text[end - 1].isHighSurrogate() && text[end].isLowSurrogate())
        --end;
    return text.left(end);
}

QString TextWidth::fitToChars(const QString& text, int n)
{
    QString out = cutToChars(text, n);
    if (out.size() < n)
        out += QString(n - out.size(), QLatin1Char(' '));
    return out;
}

QString TextWidth::cutToBytes(const QString& text, int n)
{
    int bytes = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        const int len = unitLength(text, i);
        // A surrogate pair is measured as one piece; the first piece that does not fit ends the
        // cut, even if a narrower one follows.
        const int w = byteWidth(text.mid(i, len));
        if (bytes + w > n)
            break;
        bytes += w;
        i += len;
    }
    return text.left(i);
}

QString TextWidth::fitToBytes(const QString& text, int n)
{
    QString out = cutToBytes(text, n);
    // With n = 3, "あい" is cut to "あ" (2 bytes) and gets one blank.
    const int w = byteWidth(out);
    if (w < n)
        out += QString(n - w, QLatin1Char(' '));
    return out;
}
