#pragma once
// What the registry windows refuse on their own. The player row with ID 0
// ("全　員") stands for everybody in the pickers of the records windows and is
// left out of the player-list export, so it may not be deleted, renumbered or
// renamed.
#include <QString>
#include <QVariant>

#include <optional>

namespace RegistryRules {

inline constexpr int EverybodyPlayerID = 0;

// Whether a row with this 選手ID is the everybody row.
bool IsEverybodyRow(const QVariant& playerId);
// Whether changing the column `field` of the everybody row is refused:
// its 選手ID and its 選手名.
bool IsProtectedField(const QString& field);
// Why a change or deletion of the everybody row is refused.
QString EverybodyRowMessage();

// Why a player's value typed into the column `field` of a registry grid is
// refused, or nothing: a 選手名 the night files cannot hold or the everybody
// row's, a 選手ID outside 1..32767.
std::optional<QString> PlayerValueRefusal(const QString& field, const QString& text);

}
