#pragma once
// The statement texts of the windows as the program sends them (the original
// engine's dialect, as the Parts write them), and the same queries written
// for SQLite by hand, as a bare program would send them. The hand-written
// lists end their order with the game's ID, so that rows equal in the
// window's order come in one order (the layer orders them so too) and a
// first screen holds the same rows on both sides.
#include <QString>

namespace ProgramText {
// Score book listing (as written), before narrowing.
QString scoreBookListing();
// The score book's criterion for player p (0 everybody) and match mode 0/1/2 with season s or match n.
QString scoreBookCriterion(int player, int mode, int season, int match);
// Individual records' game list i (0..7) for one player, or for everybody when player is 0.
QString gameList(int list, int player);
QString seasonStandings(int season);
QString matchRangeStandings(int low, int high);
}

namespace BareText {
QString scoreBookListing(int player, int mode, int season, int match);
QString gameList(int list, int player);
QString seasonStandings();      // season as parameter 1
QString matchRangeStandings();  // low and high as parameters 1 and 2
}
