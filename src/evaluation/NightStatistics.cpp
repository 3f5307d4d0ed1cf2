// Kojin: the per-player statistics of the night.
#include "evaluation/NightCalculation.h"

#include "entry/score/BoxCounts.h"
#include "platform/text/TextWidth.h"

#include <algorithm>

namespace {

void copyCard(GameResult& r, const ScoreCard& c)
{
    r.PlayerID = c.PlayerID;
    r.Year = c.Year;
    r.Month = c.Month;
    r.Day = c.Day;
    r.VenueID = c.VenueID;
    for (int box = 0; box <= 20; ++box) {
        r.BoxMark[box] = c.BoxMark[box];
        r.BoxKind[box] = c.BoxKind[box];
        r.BoxCode[box] = c.BoxCode[box];
        r.PinsLeft[box] = c.PinsLeft[box];
    }
    r.FrameScore = c.FrameScore;
}

// Whether column `later` comes before column `earlier` (earlier < later) in
// the player's order of games: a bowled game before one that was not, then the
// higher score, and among equal scores the later column.
bool laterComesFirst(const GameResult& earlier, const GameResult& later, int scoreIndex)
{
    const bool playedEarlier = GamePlayed(earlier), playedLater = GamePlayed(later);
    if (playedEarlier != playedLater)
        return playedLater;
    return earlier.FrameScore[scoreIndex] <= later.FrameScore[scoreIndex];
}

void markBestGames(std::vector<GameResult>& games, int g)
{
    for (int i = 1; i <= g; ++i) {
        games[i].ScratchBest = int16_t(2 - g);
        games[i].HdcpBest = int16_t(2 - g);
    }
    for (int a = 1; a <= g; ++a)
        for (int b = a + 1; b <= g; ++b) {
            ++(laterComesFirst(games[a], games[b], 10) ? games[b] : games[a]).ScratchBest;
            ++(laterComesFirst(games[a], games[b], 0) ? games[b] : games[a]).HdcpBest;
        }
}

uint8_t missedSpares(const GameResult& game, bool splitIsNoMiss)
{
    const auto kind = [&](int box) { return CountedBoxKind(game, box); };
    using namespace BoxKindValue;
    int misses = 0;
    if (splitIsNoMiss) {
        // A chance is a first ball of a rack that left pins and was no split.
        for (int box = 0; box <= 19; ++box) {
            const int16_t k = kind(box);
            if (k == NotEntered || k == Split || k == Spare || k == Strike)
                continue;
            const bool firstBall = (box % 2 == 0) || (box == 19 && kind(18) == Strike);
            if (firstBall && kind(box + 1) != Spare)
                ++misses;
        }
    } else {
        // Every rack whose first ball left pins (splits included) and was not spared.
        for (int box = 1; box <= 19; box += 2) {
            if (kind(box - 1) == NotEntered)
                continue;
            if (kind(box - 1) != Strike && kind(box) != Spare)
                ++misses;
        }
        if (kind(18) == Strike && kind(19) != NotEntered && kind(19) != Strike && kind(20) != Spare)
            ++misses;
    }
    return uint8_t(misses);
}

}

void Kojin(NightResults& r, const CardBlock& cards, const EvaluationOptions& options)
{
    const int n = r.N, g = r.G;
    for (int p = 1; p <= n; ++p) {
        r.Names[p] = TextWidth::fitToChars(cards[p][1].PlayerName, 10);
        std::vector<GameResult>& games = r.GameResults[p];
        for (int col = 1; col <= g; ++col)
            copyCard(games[col], cards[p][col]);

        markBestGames(games, g);

        // The five best games with handicap and the five best scratch games,
        // each in its own order: a handicap changed between games must not
        // make a lower scratch game the high game. Games not bowled are not
        // listed; both lists hold the same number of games.
        int listed = 0;
        for (int col = 1; col <= g; ++col) {
            if (!GamePlayed(games[col]))
                continue;
            const int k = 2 - games[col].HdcpBest;
            if (k >= 1 && k <= 5) {
                r.BestHdcpGames[p][k] = games[col].FrameScore[0];
                listed = std::max(listed, k);
            }
            const int s = 2 - games[col].ScratchBest;
            if (s >= 1 && s <= 5)
                r.BestScratchGames[p][s] = games[col].FrameScore[10];
        }
        r.BestGameCount[p] = listed;

        for (int col = 1; col <= g; ++col) {
            GameResult& game = games[col];
            const MarkCounts counts = CountMarks(game);
            game.Strikes = uint8_t(counts.strikes);
            game.Spares = uint8_t(counts.spares);
            game.Splits = uint8_t(counts.splits);
            game.SpareMisses = missedSpares(game, options.SplitIsNoMiss);
        }
    }
}
