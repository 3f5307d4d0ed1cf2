/*
 * Answers the questions the player grids ask before they let a change through: whether the row
 * stands for everybody, whether the column is fixed there, and whether a typed value suits a
 * player.
 */
#include "entry/RegistryRules.h"

#include "entry/PlayerNames.h"
#include "platform/text/Numbers.h"

namespace RegistryRules {

bool IsEverybodyRow(const QVariant& playerId)
{
    bool ok = false;
    const qlonglong id = playerId.toLongLong(&ok);
    // toLongLong also gives 0 for a value it cannot convert, so 0 means everybody only when ok is
    // set.
    return ok && id == EverybodyPlayerID;
}

bool IsProtectedField(const QString& field)
{
    return field.compare(QStringLiteral("選手ID"), Qt::CaseInsensitive) == 0
           || field.compare(QStringLiteral("選手名"), Qt::CaseInsensitive) == 0;
}

QString EverybodyRowMessage()
{
    return QStringLiteral("選手ID 0 の「全　員」は全選手を表す行のため、\r\n"
                          "選手IDと選手名の変更や削除はできません。");
}

std::optional<QString> PlayerValueRefusal(const QString& field, const QString& text)
{
    if (field.compare(QStringLiteral("選手名"), Qt::CaseInsensitive) == 0)
        return PlayerNames::Refusal(text);
    // The message is asked for with 0, an ID that IdRefusal turns down in any case, so 40000 and
    // -5 give the same text.
    if (field.compare(QStringLiteral("選手ID"), Qt::CaseInsensitive) == 0) {
        // A text that is no number is left to the column, which refuses it.
        if (const std::optional<double> id = Numbers::parseNumber(text))
            if (!(*id >= PlayerNames::LowestID && *id <= PlayerNames::HighestID))
                return PlayerNames::IdRefusal(PlayerNames::LowestID - 1);
    }
    return std::nullopt;
}

}
