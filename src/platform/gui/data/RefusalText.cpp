/*
 * Turns a database error text into a Japanese sentence by stripping the trailing statement and
 * then trying known wordings in turn, the first match deciding. The general sentence for empty or
 * plain ASCII texts comes after them, since it would otherwise swallow the specific cases.
 */
#include "platform/gui/data/RefusalText.h"

#include <QRegularExpression>

namespace {

// The column of "table.column" (or of a bare column name).
QString columnOf(const QString& qualified)
{
    const QString name = qualified.trimmed();
    // The last dot counts, so 選手.選手ID gives 選手ID, and a name without a dot is returned whole.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot >= 0 ? name.mid(dot + 1) : name;
}

bool isPlainAscii(const QString& text)
{
    for (QChar c : text)
        if (c.unicode() > 0x7e)
            return false;
    return true;
}

}

QString RefusalText::Of(const QString& engineMessage)
{
    // The statement the engine ran stands in brackets at the end.
    QString message = engineMessage;
    // The dot must match line breaks too, as a statement may span lines. Left in, Japanese names
    // in the statement would keep an English message from passing the ASCII test below.
    static const QRegularExpression statement(QStringLiteral("\\s*\\[.*\\]\\s*$"),
                                              QRegularExpression::DotMatchesEverythingOption);
    message.remove(statement);

    // The capture stops at a comma or blank, so a constraint over several columns names just the
    // first.
    static const QRegularExpression unique(QStringLiteral("UNIQUE constraint failed: ([^,\\s]+)"));
    static const QRegularExpression notNull(QStringLiteral("NOT NULL constraint failed: ([^,\\s]+)"));
    static const QRegularExpression refused(QStringLiteral("^column (\\S+) refuses the value '(.*)'"));
    if (const auto m = unique.match(message); m.hasMatch())
        return QStringLiteral("%1 は、すでにほかの行で使われています。別の値を入力してください。").arg(columnOf(m.captured(1)));
    if (const auto m = notNull.match(message); m.hasMatch())
        return QStringLiteral("%1 を入力してください。").arg(columnOf(m.captured(1)));
    // Both texts are filled in by one call, so a value such as %1 is not itself taken for a place
    // marker.
    if (const auto m = refused.match(message); m.hasMatch())
        return QStringLiteral("%1 に「%2」は入力できません。").arg(columnOf(m.captured(1)), m.captured(2));
    if (message.contains(QStringLiteral("FOREIGN KEY constraint failed")))
        return QStringLiteral("入力したIDに当たる行がありません。");
    if (message.contains(QStringLiteral("CHECK constraint failed")))
        return QStringLiteral("入力した値は範囲の外です。");
    if (message.contains(QStringLiteral("no longer exists")))
        return QStringLiteral("この行は、すでに削除されています。");
    if (message.trimmed().isEmpty() || isPlainAscii(message))
        return QStringLiteral("入力した値を確かめてください。");
    return message;
}
