// Zentai: ranks, placings and points of the night.
#include "evaluation/NightCalculation.h"

#include "platform/text/Numbers.h"
#include "platform/text/TextWidth.h"

#include <algorithm>
#include <cmath>

namespace {

// Same width as PlacingText, so Prize holds four characters with or without a placing.
const QString FourBlanks = QStringLiteral("    ");

// Competition ranking: 1 plus the number of players that `ahead` puts in front.
template <class Ahead>
std::vector<int16_t> rankPlayers(int n, Ahead ahead)
{
    // Slot 0 stays unused so that ranks are indexed by player row. Equal players share a rank and
    // the following ranks are skipped: scores 200, 180, 180, 150 give 1, 2, 2, 4.
    std::vector<int16_t> rank(n + 1, 0);
    for (int p = 1; p <= n; ++p) {
        int before = 0;
        for (int q = 1; q <= n; ++q)
            if (q != p && ahead(q, p))
                ++before;
        rank[p] = int16_t(1 + before);
    }
    return rank;
}

// Whether q is ahead of p on (best, second, third) game: a game beats no game.
bool aheadOnBestGames(const NightResults& r, const std::vector<std::vector<int16_t>>& best, int q, int p)
{
    // The rows of best hold only G + 1 entries, so a night of one or two games must not be
    // compared down to the third level.
    const int levels = std::min(3, r.G);
    for (int k = 1; k <= levels; ++k) {
        const bool hasQ = k <= r.BestGameCount[q], hasP = k <= r.BestGameCount[p];
        if (hasQ != hasP)
            return hasQ;
        // Neither player has a game at this level and all earlier levels were equal, so they tie.
        if (!hasQ)
            return false;
        if (best[q][k] != best[p][k])
            return best[q][k] > best[p][k];
    }
    return false;
}

// Relies on Players having been set by Zentai. Games that were not bowled never push another
// player down.
void rankGames(NightResults& r)
{
    for (int g = 1; g <= r.G; ++g)
        for (int p = 1; p <= r.N; ++p) {
            GameResult& game = r.GameResults[p][g];
            int higher = 0;
            for (int q = 1; q <= r.N; ++q) {
                const GameResult& other = r.GameResults[q][g];
                if (q != p && GamePlayed(other) && other.FrameScore[10] > game.FrameScore[10])
                    ++higher;
            }
            game.Rank = uint8_t(1 + higher);
            // Dividing by 2.0 keeps the half: with 5 players the limit is 2.5, so ranks 1 and 2
            // are upper; with 4 players it is 2, giving the same ranks. Players tied on the last
            // upper rank all count.
            game.Upper = game.Players / 2.0 >= game.Rank ? 1 : 0;
        }
}

void totalNight(NightResults& r, const EvaluationOptions& options)
{
    for (int p = 1; p <= r.N; ++p) {
        int games = 0;
        double strikes = 0, spares = 0, pins = 0;
        for (int g = 1; g <= r.G; ++g) {
            const GameResult& game = r.GameResults[p][g];
            if (!GamePlayed(game))
                continue;
            ++games;
            strikes += game.Strikes;
            spares += game.Spares;
            pins += game.FrameScore[options.AverageWithHandicap ? 0 : 10];
        }
        // Without a bowled game pins stays 0, so this test also prevents a division by zero games.
        if (pins != 0)
            pins /= games;
        // With 8 strikes in 3 games, 800 / 3 is cut to 266 and gives 2.66, not 2.67. The rankings
        // compare these cut values, so players who differ only beyond two decimals tie.
        if (options.PerGameStrikesSpares) {
            // Per game, cut (not rounded) to two decimals.
            if (strikes != 0)
                strikes = std::floor(strikes * 100 / games) / 100;
            if (spares != 0)
                spares = std::floor(spares * 100 / games) / 100;
        }
        r.StrikeTotal[p] = strikes;
        r.SpareTotal[p] = spares;
        r.AverageScore[p] = pins;
    }
}

int16_t pointsFor(int place, int n, const EvaluationOptions& options)
{
    switch (options.PntCalc) {
    case 1:
        return int16_t(n - place + 1);
    case 2: {
        const QString& typed = options.TypedPoints[std::min(place, 30) - 1];
        const double number = Numbers::leadingNumber(typed);
        const auto points = Numbers::toInt16(number);
        if (!points)
            throw EvaluationError(QStringLiteral("%1のポイント「%2」が%3。\r"
                                                 "-32768 から 32767 までの数を入力してください。")
                                      .arg(place >= 30 ? QStringLiteral("30着以下") : PlacingText(place).trimmed(),
                                           typed.trimmed(),
                                           number < 0 ? QStringLiteral("小さすぎます") : QStringLiteral("大きすぎます")));
        return *points;
    }
    default:
        return int16_t(TopWeightedPoints(place, n));
    }
}

}

QString PlacingText(int place)
{
    static const QString wide[] = {QStringLiteral("１着"), QStringLiteral("２着"), QStringLiteral("３着"),
                                   QStringLiteral("４着"), QStringLiteral("５着"), QStringLiteral("６着"),
                                   QStringLiteral("７着"), QStringLiteral("８着"), QStringLiteral("９着")};
    // Places 1 to 9 use a full-width digit and have two characters, 10 to 99 have three; the fit
    // below brings both to four.
    const QString text = place >= 1 && place <= 9 ? wide[place - 1]
                                                  : (QString::number(place) + QStringLiteral("着")).right(3);
    return TextWidth::fitToChars(text, 4);
}

int TopWeightedPoints(int place, int n)
{
    // With 8 players places 1 to 4 get 17, 12, 9 and 1; place 5 would get -1 and is raised to 0.
    int points = place == 1 ? n + 9 : place == 2 ? n + 4 : place == 3 ? n + 1 : n - 2 * place + 1;
    if (points < 0)
        points = 0;
    // Small fields pay fewer places: 5 players give 14 and 9 to the first two only, and 3 players
    // give 12 to the first alone.
    if (n < 6 && place >= 3)
        points = 0;
    if (n <= 3 && place >= 2)
        points = 0;
    return points;
}

// Needs the best-game marks, best lists and mark counts from Kojin. The order inside matters too:
// the per-game fields are reset before games are ranked, and the night totals are computed before
// the rankings that compare them.
void Zentai(NightResults& r, const std::vector<uint8_t>& playersInGame, int32_t siaiID,
            const EvaluationOptions& options)
{
    const int n = r.N;
    for (int p = 1; p <= n; ++p)
        for (int g = 1; g <= r.G; ++g) {
            GameResult& game = r.GameResults[p][g];
            game.SiaiID = siaiID;
            game.Game = uint8_t(g);
            game.Rank = uint8_t(n);
            // A column beyond the end of playersInGame counts as 0 players, which leaves nobody in
            // its upper half.
            game.Players = g < int(playersInGame.size()) ? playersInGame[g] : 0;
            game.Upper = 0;
            game.Points = 0;
            game.Prize = FourBlanks;
        }
    rankGames(r);

    r.TopRank = rankPlayers(n, [&](int q, int p) { return aheadOnBestGames(r, r.BestHdcpGames, q, p); });
    r.HiGameRank = rankPlayers(n, [&](int q, int p) { return aheadOnBestGames(r, r.BestScratchGames, q, p); });
    totalNight(r, options);
    r.AverageRank = rankPlayers(n, [&](int q, int p) { return r.AverageScore[q] > r.AverageScore[p]; });
    r.StrikeRank = rankPlayers(n, [&](int q, int p) { return r.StrikeTotal[q] > r.StrikeTotal[p]; });
    r.SpareRank = rankPlayers(n, [&](int q, int p) { return r.SpareTotal[q] > r.SpareTotal[p]; });

    const std::vector<int16_t>& target = options.PntTarget == 1   ? r.HiGameRank
                                         : options.PntTarget == 2 ? r.AverageRank
                                                                  : r.TopRank;
    r.NightPlace = target;

    for (int p = 1; p <= n; ++p)
        for (int g = 1; g <= r.G; ++g) {
            GameResult& game = r.GameResults[p][g];
            // Kojin's ordering gives the value 1 to exactly one column per player, so the placing
            // and points are entered once however many games were bowled.
            if (game.HdcpBest != 1)
                continue;
            game.Prize = PlacingText(r.NightPlace[p]);
            game.Points = pointsFor(r.NightPlace[p], n, options);
        }
}

NightResults CalculateNight(const CardBlock& cards, const std::vector<uint8_t>& playersInGame, int gameCount,
                            int32_t siaiID, const EvaluationOptions& options)
{
    NightResults r;
    const int n = playersInGame.empty() ? 0 : playersInGame[0];
    if (n < 1 || gameCount < 1)
        throw EvaluationError(QStringLiteral("集計する試合のデータがありません。"));
    // Row 0 is unused, so 4 players need at least 5 rows; the column test below follows the same
    // rule. Kojin indexes the block without checking sizes itself.
    if (int(cards.size()) <= n)
        throw EvaluationError(QStringLiteral("集計する試合のデータがそろっていません。"));
    for (int p = 1; p <= n; ++p)
        if (int(cards[p].size()) <= gameCount)
            throw EvaluationError(QStringLiteral("集計する試合のデータがそろっていません。"));
    r.Allocate(n, gameCount);
    Kojin(r, cards, options);
    Zentai(r, playersInGame, siaiID, options);
    return r;
}
