#pragma once
// The calculation of a night, without any window: the per-player statistics
// (Kojin), then the ranks, placings and points (Zentai). The evaluation
// window runs both on the hand-off's cards and shows what they give.
#include "evaluation/NightResults.h"

#include <QString>

#include <stdexcept>
#include <vector>

// A calculation that cannot be completed; the message says why, in the
// words the user is shown.
class EvaluationError : public std::runtime_error {
public:
    explicit EvaluationError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

using CardBlock = std::vector<std::vector<ScoreCard>>; // [1..N][1..G], as ScoreCards

// Copies the cards of rows 1..N and columns 1..G into the results, marks each
// player's best games, lists his five best and counts strikes, spares,
// missed spares and splits. The results must be allocated for N and G.
void Kojin(NightResults& results, const CardBlock& cards, const EvaluationOptions& options);

// Ranks every game, marks the upper halves, ranks the night five ways, places
// every player by the points target and puts the placing text and the points
// on his representative game. `playersInGame` as PlayersInGame. Throws
// EvaluationError when a typed number of points does not fit.
void Zentai(NightResults& results, const std::vector<uint8_t>& playersInGame, int32_t siaiID,
            const EvaluationOptions& options);

// Allocate, Kojin and Zentai on the hand-off's block: N = playersInGame[0], G = gameCount.
NightResults CalculateNight(const CardBlock& cards, const std::vector<uint8_t>& playersInGame, int gameCount,
                            int32_t siaiID, const EvaluationOptions& options);

// The placing text of a place: "１着" .. "９着", then "10着", "11着" ...,
// exactly four characters, blank-padded.
QString PlacingText(int place);

// Points of a place among n players by the top-weighted table.
int TopWeightedPoints(int place, int n);
