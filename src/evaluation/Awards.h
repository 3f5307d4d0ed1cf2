#pragma once
// The night's six awards and the Best 10 lists, as the award window shows
// them: 0 top prize (best game with handicap), 1 high game (scratch), 2 most
// strikes, 3 most spares, 4 best average, 5 booby prize.
#include "evaluation/NightResults.h"

#include <QString>

#include <array>

struct AwardWinner {
    QString Name;  // Txt_NAME(k): empty when nobody wins it
    QString Value; // Txt_Ten(k)
};

// The winners of the six awards of a calculation. Several players sharing a
// first place show as the first one's name followed by " 他": the top prize
// adds " 他" for every further winner, the others keep the first five
// characters and one " 他".
std::array<AwardWinner, 6> AwardWinners(const NightResults& results);

struct Best10List {
    QString Names;  // Txt_B10(0): one name and CR LF per line
    QString Values; // Txt_B10(1)
};

// The Best 10 list of award k (0..4): ranks 1 to 11, every player of a rank in
// row order. `perGame` is the state of Chk_STSP when the list is filled.
Best10List Best10Lines(const NightResults& results, int award, bool perGame);
