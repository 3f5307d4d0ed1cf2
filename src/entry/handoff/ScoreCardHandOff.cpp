#include "entry/handoff/ScoreCardHandOff.h"

#include "entry/score/BoxCounts.h"

#include <algorithm>

namespace ScoreCardHandOff {

namespace {

int LastSlotOfSheet()
{
    return std::min<int>({LastSlot, Sheet.lastSlot(), int(SlotPlayerID.size()) - 1});
}

int LastGameOfSheet() { return std::min<int>(MaxGame, Sheet.maxGame()); }

}

// Entries in a slot without a player never count as data. With a player, a positive FrameScore[10]
// is enough even if boxes 0 to 19 are all empty.
bool GameHoldsData(int slot, int game)
{
    if (SlotPlayerID[slot] == -1) return false;
    const SheetRec& rec = Sheet(slot, game);
    if (rec.FrameScore[10] > 0) return true;
    for (int b = 0; b <= 19; ++b)
        if (rec.BoxCode[b] != MarkCode::Empty) return true;
    return false;
}

// The player ID comes from the caller, not from the record, and the box kind is worked out anew by
// CountedBoxKind. Box 21 is set to zero because the copy ends at box 20.
ScoreCard CardOf(const SheetRec& rec, int16_t playerId)
{
    ScoreCard card;
    card.PlayerName = rec.PlayerName;
    card.PlayerID = playerId;
    for (int b = 0; b <= 20; ++b) {
        card.BoxMark[b] = rec.BoxMark[b];
        card.BoxCode[b] = rec.BoxCode[b];
        card.BoxKind[b] = CountedBoxKind(rec, b);
        card.PinsLeft[b] = rec.PinsLeft[b];
    }
    card.BoxCode[21] = 0;
    card.PinsLeft[21] = 0;
    card.FrameScore = rec.FrameScore;
    card.VenueID = rec.VenueID;
    card.Year = rec.Year;
    card.Month = rec.Month;
    card.Day = rec.Day;
    return card;
}

namespace {

// A record is stamped with the night's venue and date only when it is shown;
// games brought in from another night's file and never shown still carry
// that file's. Every game of the night is stored as the night's.
ScoreCard NightCardOf(const SheetRec& rec, int16_t playerId)
{
    ScoreCard card = CardOf(rec, playerId);
    card.VenueID = KaijoID;
    card.Year = SiaiYear;
    card.Month = uint8_t(SiaiMonth);
    card.Day = uint8_t(SiaiDay);
    return card;
}

}

void ANA()
{
    const int lastSlot = LastSlotOfSheet();
    const int lastGame = LastGameOfSheet();
    SlotPlayed.assign(size_t(std::max(LastSlot + 1, 0)), false);
    PlayersInGame.assign(size_t(std::max(MaxGame + 2, 1)), 0);
    GameCount = 0;
    ScoreCards.clear();

    // Columns: the games that hold data for at least one slot, in game order.
    std::vector<int> columns;
    std::vector<int> players;
    for (int g = 0; g <= lastGame; ++g) {
        int count = 0;
        for (int s = 0; s <= lastSlot; ++s)
            if (GameHoldsData(s, g)) ++count;
        if (count > 0) {
            columns.push_back(g);
            players.push_back(count);
        }
    }
    if (columns.empty()) return;

    // Rows: the slots with data in some column, in slot order.
    std::vector<int> rows;
    for (int s = 0; s <= lastSlot; ++s) {
        const bool played = std::any_of(columns.begin(), columns.end(), [s](int g) { return GameHoldsData(s, g); });
        if (!played) continue;
        SlotPlayed[s] = true;
        rows.push_back(s);
    }

    PlayersInGame[0] = uint8_t(rows.size());
    GameCount = uint8_t(columns.size());
    for (size_t k = 0; k < columns.size(); ++k) PlayersInGame[k + 1] = uint8_t(players[k]);

    // Row 0 and column 0 are not used: cards are addressed (1..N, 1..G).
    ScoreCards.assign(rows.size() + 1, std::vector<ScoreCard>(columns.size() + 1));
    for (size_t p = 0; p < rows.size(); ++p)
        for (size_t k = 0; k < columns.size(); ++k)
            ScoreCards[p + 1][k + 1] = NightCardOf(Sheet(rows[p], columns[k]), SlotPlayerID[rows[p]]);
}

}
