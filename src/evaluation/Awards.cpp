/*
 * Turns the finished rankings of a night into display text. Winners and lists both pick a ranking
 * and its matching value by award number, so the two switches must stay in step. The results are
 * only read and must be ranked first: ranks still at 0 match no place and give awards 0 to 4 no
 * winner.
 */
#include "evaluation/Awards.h"

#include "platform/text/Format.h"
#include "platform/text/NumberForms.h"

#include <algorithm>

namespace {

const QString Others = QStringLiteral(" 他");
const QString CrLf = QStringLiteral("\r\n");

const std::vector<int16_t>& rankingOf(const NightResults& r, int award)
{
    switch (award) {
    case 0: return r.TopRank;
    case 1: return r.HiGameRank;
    case 2: return r.StrikeRank;
    case 3: return r.SpareRank;
    default: return r.AverageRank;
    }
}

double valueOf(const NightResults& r, int award, int p)
{
    switch (award) {
    case 0: return r.BestHdcpGames[p][1];
    case 1: return r.BestScratchGames[p][1];
    case 2: return r.StrikeTotal[p];
    case 3: return r.SpareTotal[p];
    default: return r.AverageScore[p];
    }
}

}

std::array<AwardWinner, 6> AwardWinners(const NightResults& r)
{
    std::array<AwardWinner, 6> winners;
    for (int k = 0; k <= 4; ++k) {
        const std::vector<int16_t>& rank = rankingOf(r, k);
        AwardWinner& w = winners[k];
        for (int p = 1; p <= r.N; ++p) {
            if (rank[p] != 1)
                continue;
            if (w.Name.isEmpty()) {
                w.Name = r.Names[p];
                w.Value = NumberForms::plain(valueOf(r, k, p));
            } else if (k == 0) {
                w.Name += Others;
            } else {
                // A third winner finds five characters plus the suffix here; cutting back to five
                // first keeps the suffix from piling up.
                w.Name = w.Name.left(5) + Others;
            }
        }
    }
    // Booby prize: the highest average rank below the last, the first player among equals.
    int booby = 0;
    // A player alone in last place has rank N and is passed over: ranks 1, 2, 3 give the prize to
    // rank 2. When the last place is shared, as in 1, 2, 2, its first player wins. A single player
    // gets none.
    for (int p = 1; p <= r.N; ++p)
        if (r.AverageRank[p] < r.N && (booby == 0 || r.AverageRank[p] > r.AverageRank[booby]))
            booby = p;
    if (booby != 0) {
        winners[5].Name = r.Names[booby];
        winners[5].Value = NumberForms::plain(r.AverageScore[booby]);
    }
    return winners;
}

Best10List Best10Lines(const NightResults& r, int award, bool perGame)
{
    Best10List list;
    const std::vector<int16_t>& rank = rankingOf(r, award);
    const int last = std::min(11, r.N);
    // Ties skip places, so ranks 1, 1, 3 give two lines for place 1 and none for place 2.
    for (int place = 1; place <= last; ++place)
        for (int p = 1; p <= r.N; ++p) {
            if (rank[p] != place)
                continue;
            const double value = valueOf(r, award, p);
            QString text;
            if (award <= 1)
                text = NumberForms::blankSigned(int(value));
            else if (award <= 3)
                text = perGame ? Format(value, QStringLiteral(" 0.00")) : NumberForms::plain(value);
            else
                text = Format(value, QStringLiteral(" 000.0"));
            list.Names += r.Names[p] + CrLf;
            list.Values += text + CrLf;
        }
    return list;
}
