/*
 * Sets up the arrays of a night's results and answers two questions about its games: whether one
 * was bowled and which one represents a player.
 */
#include "evaluation/NightResults.h"


bool GamePlayed(const GameResult& game)
{
    if (game.FrameScore[10] > 0)
        return true;
    for (int box = 0; box <= 19; ++box)
        if (game.BoxCode[box] != MarkCode::Empty)
            return true;
    return false;
}

void NightResults::Allocate(int n, int g)
{
    N = n;
    G = g;
    GameResults.assign(n + 1, std::vector<GameResult>(g + 1));
    // GameResult starts with four blanks in Prize, so the text has to be emptied explicitly.
    for (auto& row : GameResults)
        for (GameResult& game : row)
            game.Prize.clear();
    Names.assign(n + 1, QString());
    BestHdcpGames.assign(n + 1, std::vector<int16_t>(g + 1, 0));
    BestScratchGames.assign(n + 1, std::vector<int16_t>(g + 1, 0));
    BestGameCount.assign(n + 1, 0);
    for (auto* ranks : {&TopRank, &HiGameRank, &StrikeRank, &SpareRank, &AverageRank, &NightPlace})
        ranks->assign(n + 1, 0);
    for (auto* values : {&StrikeTotal, &SpareTotal, &AverageScore})
        values->assign(n + 1, 0.0);
}

const GameResult& NightResults::Representative(int p) const
{
    for (int g = 1; g <= G; ++g)
        if (GameResults[p][g].HdcpBest == 1)
            return GameResults[p][g];
    // Reached only when no column is marked, as before Kojin has run; the last column then stands
    // in.
    return GameResults[p][G];
}
