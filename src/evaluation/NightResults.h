#pragma once
// The results of one calculation of the night: one GameResult per player row
// and game column, each player's best games, the night's rankings, placings
// and points. A calculation fills a fresh NightResults from the score cards
// of the hand-off (ScoreCards, PlayersInGame, GameCount); the save writes the
// results of the last complete calculation. Rows 1..N and columns 1..G are
// used, row 0 and column 0 are not, as in ScoreCards.
#include "shared/SharedState.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

// One player's result in one game column of the night.
struct GameResult {
    int16_t PlayerID = 0;
    int32_t SiaiID = 0;            // the night's match ID (試合ID)
    uint8_t Game = 0;              // game column 1..G (ｹﾞｰﾑ)
    int16_t Points = 0;            // championship points (優Ｐ)
    uint8_t Upper = 0;             // 1: upper half of this game (上位)
    std::array<int16_t, 12> FrameScore{}; // [0] with handicap, [1..10] running, [11] handicap
    uint8_t Strikes = 0;
    uint8_t Spares = 0;
    uint8_t SpareMisses = 0;
    uint8_t Splits = 0;
    int16_t ScratchBest = 0;       // 1 on the player's best scratch game (当日)
    int16_t HdcpBest = 0;          // 1 on the player's representative game
    QString Prize = QStringLiteral("    "); // placing text, exactly 4 characters (入賞)
    uint8_t Players = 0;           // players of this game (人数)
    uint8_t Rank = 0;              // rank by scratch score in this game (順位)
    std::array<QString, 21> BoxMark;
    std::array<int16_t, 21> BoxKind{};
    std::array<uint8_t, 21> BoxCode{};
    int16_t VenueID = 0;
    int16_t Year = 0;
    uint8_t Month = 0;
    uint8_t Day = 0;
    std::array<int32_t, 21> PinsLeft{};
};

// Whether the player bowled this game: one of ball boxes 0..19 holds a mark
// (box 20 is never bowled on its own) or the game has a score, the test by
// which the hand-off counts the game's players. A kind left on an emptied box
// (code 30) makes no game. A game that was not bowled is neither ranked nor
// stored.
bool GamePlayed(const GameResult& game);

// How the night is counted and ranked: the evaluation window's choices.
struct EvaluationOptions {
    bool SplitIsNoMiss = false;        // Chk_rule(0): a split is no missed spare
    bool PerGameStrikesSpares = false; // Chk_STSP: strike and spare values per game
    bool AverageWithHandicap = false;  // Chk_HCP: average (and booby) with handicap
    int PntTarget = 0;                 // Opt_PntTarget: 0 best with handicap, 1 best scratch, 2 average
    int PntCalc = 0;                   // Opt_PntCalc: 0 top-weighted, 1 linear, 2 typed
    std::array<QString, 30> TypedPoints; // Txt_Pnt(0..29): places 1..29, and 30 and below

    EvaluationOptions() { TypedPoints.fill(QStringLiteral("0")); }
};

struct NightResults {
    int N = 0; // players (PlayersInGame(0))
    int G = 0; // game columns (GameCount)

    std::vector<std::vector<GameResult>> GameResults; // (0..N, 0..G)
    std::vector<QString> Names;                       // (0..N): from the first card, 10 characters

    // (p, k), k = 1 .. min(5, G): the score with handicap of the player's
    // k-th best game by score with handicap, and the scratch score of his
    // k-th best game by scratch score (the same game unless his handicap
    // changed between games). Only bowled games are listed: BestGameCount(p)
    // of them in each.
    std::vector<std::vector<int16_t>> BestHdcpGames;
    std::vector<std::vector<int16_t>> BestScratchGames;
    std::vector<int> BestGameCount;

    // Rankings of the night, (0..N).
    std::vector<int16_t> TopRank, HiGameRank, StrikeRank, SpareRank, AverageRank, NightPlace;
    std::vector<double> StrikeTotal, SpareTotal, AverageScore;

    // Fresh arrays for n players and g games: every member zero, texts empty.
    void Allocate(int n, int g);
    // The game holding HdcpBest 1: the player's representative game.
    const GameResult& Representative(int p) const;
};
