/*
 * Decides whether a night stays within MaxPlayers and MaxGames, reading the shared lineup and
 * MaxGame without changing them. Each refusal function returns the message to show, or nullopt to
 * go ahead. The messages say the data is unchanged, so callers must ask before they write
 * anything.
 */
#include "entry/NightLimits.h"

#include "shared/SharedState.h"

#include <algorithm>

namespace NightLimits {

namespace {

QString playersMessage(qint64 players)
{
    return QStringLiteral("１回の試合で記録できる選手は%1人までです。\r"
                          "このままでは%2人になるため、受け付けません。\r"
                          "入力したデータは変更されていません。")
        .arg(MaxPlayers)
        .arg(players);
}

QString gamesMessage(qint64 games)
{
    return QStringLiteral("１回の試合で記録できるゲーム数は%1ゲームまでです。\r"
                          "このままでは%2ゲームになるため、受け付けません。\r"
                          "入力したデータは変更されていません。")
        .arg(MaxGames)
        .arg(games);
}

} // namespace

int PlayersInLineup()
{
    // The smaller bound keeps the loop inside the array; a LastSlot of −1 counts nobody.
    const int last = std::min<int>(LastSlot, int(SlotPlayerID.size()) - 1);
    int players = 0;
    for (int s = 0; s <= last; ++s)
        if (SlotPlayerID[s] != -1)
            ++players;
    return players;
}

std::optional<QString> PlacingRefusal()
{
    if (PlayersInLineup() + 1 > MaxPlayers)
        return playersMessage(PlayersInLineup() + 1);
    return std::nullopt;
}

std::optional<QString> ImportRefusal(const NightFiles::NightData& night)
{
    qint64 players = PlayersInLineup();
    for (const NightFiles::PlayerBlock& block : night.players)
        if (block.playerId != -1)
            ++players;
    if (players > MaxPlayers)
        return playersMessage(players);
    // MaxGame is the highest game index, hence + 1. The longer side counts, not the sum: MaxGame 9
    // and 12 imported games give 12.
    const qint64 games = std::max<qint64>(qint64(MaxGame) + 1, night.games);
    if (games > MaxGames)
        return gamesMessage(games);
    return std::nullopt;
}

// Checks the lineup as it stands, with no player added.
std::optional<QString> HandOffRefusal()
{
    if (PlayersInLineup() > MaxPlayers)
        return playersMessage(PlayersInLineup());
    if (qint64(MaxGame) + 1 > MaxGames)
        return gamesMessage(qint64(MaxGame) + 1);
    return std::nullopt;
}

}
