/*
 * Converts texts between full-width and half-width forms, one UTF-16 unit at a time. toWide works
 * from a code offset, the sign list and the katakana list, looking one unit ahead for a voiced or
 * semi-voiced mark. toNarrow looks each unit up in a table built once from the same helpers, so a
 * change to them reaches both directions.
 */
#include "platform/text/WideNarrow.h"

#include <QHash>

namespace {

// Full-width forms of U+FF61 .. U+FF9F in code order.
const QString& halfKanaTargets()
{
    // Indexed by code minus HalfKanaFirst, so it needs exactly 63 characters in this order.
    static const QString targets = QStringLiteral(
        "。「」、・ヲァィゥェォャュョッ"
        "ーアイウエオカキクケコサシスセソ"
        "タチツテトナニヌネノハヒフヘホマ"
        "ミムメモヤユヨラリルレロワン゛゜");
    return targets;
}

constexpr char16_t HalfKanaFirst = 0xFF61;
constexpr char16_t HalfKanaLast = 0xFF9F;
constexpr char16_t HalfVoiced = 0xFF9E;      // ﾞ
constexpr char16_t HalfSemiVoiced = 0xFF9F;  // ﾟ
constexpr char16_t KanaU = 0x30A6;           // ウ
constexpr char16_t KanaVu = 0x30F4;          // ヴ

// Letters that take a voiced mark as the next code point (カ -> ガ ...).
bool takesVoiced(char16_t c)
{
    // カ (U+30AB) to チ (U+30C1) step by two; the small ッ at U+30C3 breaks that rhythm, so ツ, テ and
    // ト are listed singly. ハ to ホ step by three, because each is followed by its voiced and
    // semi-voiced forms.
    return (c >= 0x30AB && c <= 0x30C1 && (c - 0x30AB) % 2 == 0)     // カ..チ
        || c == 0x30C4 || c == 0x30C6 || c == 0x30C8                // ツ テ ト
        || (c >= 0x30CF && c <= 0x30DB && (c - 0x30CF) % 3 == 0);   // ハ..ホ
}

bool takesSemiVoiced(char16_t c)
{
    return c >= 0x30CF && c <= 0x30DB && (c - 0x30CF) % 3 == 0;
}

// Signs whose full-width form is the one code page 932 holds.
char16_t wideSign(char16_t c)
{
    switch (c) {
    case u'"': return u'”';
    case u'\'': return u'’';
    case u'\\': return u'￥';
    case u'~': return u'￣';
    // 0 means no special form, which lets toWide fall through to the general ASCII offset.
    default: return 0;
    }
}

const QHash<char16_t, QString>& narrowTable()
{
    static const QHash<char16_t, QString> table = [] {
        QHash<char16_t, QString> t;
        for (char16_t c = 0x21; c <= 0x7E; ++c)
            t.insert(static_cast<char16_t>(c + 0xFEE0), QString(QChar(c)));
        // Added beside the plain offset forms, so "＂" and "”" both narrow to the same quote.
        for (char16_t c : {u'"', u'\'', u'\\', u'~'})
            t.insert(wideSign(c), QString(QChar(c)));
        t.insert(0x3000, QStringLiteral(" "));
        const QString& kana = halfKanaTargets();
        for (char16_t h = HalfKanaFirst; h <= HalfKanaLast; ++h) {
            const char16_t full = kana[h - HalfKanaFirst].unicode();
            t.insert(full, QString(QChar(h)));
            if (takesVoiced(full))
                t.insert(static_cast<char16_t>(full + 1), QString(QChar(h)) + QChar(HalfVoiced));
            if (takesSemiVoiced(full))
                t.insert(static_cast<char16_t>(full + 2), QString(QChar(h)) + QChar(HalfSemiVoiced));
        }
        // ヴ does not directly follow ウ (U+30A7 is ェ), so the full + 1 rule cannot produce it.
        t.insert(KanaVu, QStringLiteral("ｳﾞ"));
        return t;
    }();
    return table;
}

} // namespace

QString WideNarrow::toWide(const QString& text)
{
    QString out;
    out.reserve(text.size());
    const QString& kana = halfKanaTargets();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == u' ') {
            out += QChar(0x3000);
        } else if (const char16_t sign = wideSign(c)) {
            out += QChar(sign);
        } else if (c >= 0x21 && c <= 0x7E) {
            out += QChar(static_cast<char16_t>(c + 0xFEE0));
        } else if (c >= HalfKanaFirst && c <= HalfKanaLast) {
            const char16_t full = kana[c - HalfKanaFirst].unicode();
            // The 0 at the end of the text matches neither mark.
            const char16_t next = i + 1 < text.size() ? text[i + 1].unicode() : 0;
            if (next == HalfVoiced && full == KanaU) {
                out += QChar(KanaVu);
                // The mark is used up here; without this step it would be written again as "゛".
                ++i;
            } else if (next == HalfVoiced && takesVoiced(full)) {
                out += QChar(static_cast<char16_t>(full + 1));
                ++i;
            } else if (next == HalfSemiVoiced && takesSemiVoiced(full)) {
                out += QChar(static_cast<char16_t>(full + 2));
                ++i;
            } else {
                out += QChar(full);
            }
        } else {
            out += text[i];
        }
    }
    return out;
}

QString WideNarrow::toNarrow(const QString& text)
{
    const auto& table = narrowTable();
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        // Surrogates are not keys of the table, so pairs pass through unchanged.
        const auto it = table.constFind(c.unicode());
        if (it != table.constEnd())
            out += *it;
        else
            out += c;
    }
    return out;
}
