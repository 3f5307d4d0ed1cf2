/*
 * Decides which names and IDs a player may have, and what a name becomes once the night files have
 * held it. Refusal judges the name without its padding, so trailing blanks neither disguise the
 * everybody name nor count towards the length, and the first check that fails supplies the
 * message.
 */
#include "entry/PlayerNames.h"

#include "platform/text/Cp932.h"
#include "platform/text/TextWidth.h"

namespace PlayerNames {

QString Trimmed(const QString& name)
{
    QString t = name;
    // Only the ordinary blank is cut; a full-width one, like that inside EverybodyName, stays.
    while (t.endsWith(QLatin1Char(' ')))
        t.chop(1);
    return t;
}

bool IsEverybodyName(const QString& name)
{
    return Trimmed(name) == EverybodyName;
}

bool HasControlCharacter(const QString& name)
{
    for (const QChar c : name)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return true;
    return false;
}

std::optional<QString> Refusal(const QString& name)
{
    const QString t = Trimmed(name);
    if (HasControlCharacter(t))
        return QStringLiteral("選手名に改行やタブなどの制御文字は使えません。");
    if (IsEverybodyName(t))
        return QStringLiteral("「全　員」は全選手を表す名前のため、選手名には使えません。");
    // Tests whole characters: a surrogate pair at index 3 gives n = 2 and the next pass starts at
    // 5, so the message quotes the full character.
    for (qsizetype i = 0; i < t.size(); ++i) {
        const qsizetype n = t[i].isHighSurrogate() && i + 1 < t.size() ? 2 : 1;
        const QString c = t.mid(i, n);
        if (!Cp932::canEncode(c))
            return QStringLiteral("選手名の「%1」は試合のデータファイルに書き込めない文字のため、使えません。\r"
                                  "別の文字に置き換えてください。")
                .arg(c);
        i += n - 1;
    }
    if (t.size() > Length)
        return QStringLiteral("選手名は%1文字までです。\r"
                              "試合のデータファイルには%1文字までしか書き込めないため、\r"
                              "長い名前は別の選手と取り違えられるおそれがあります。")
            .arg(Length);
    return std::nullopt;
}

bool UsableID(qint64 id)
{
    return id >= LowestID && id <= HighestID;
}

std::optional<QString> IdRefusal(qint64 id)
{
    if (UsableID(id))
        return std::nullopt;
    return QStringLiteral("選手IDは%1から%2までの数にしてください。").arg(LowestID).arg(HighestID);
}

QString FileForm(const QString& name)
{
    const QString written = TextWidth::fitToChars(name, Length);
    return TextWidth::fitToChars(Cp932::decode(Cp932::encode(written)), Length);
}

}
