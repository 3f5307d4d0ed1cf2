// The hand-off to the evaluation: which players and games become cards, in
// which order, and what a card carries.
#include "GameNotation.h"

#include "entry/handoff/ScoreCardHandOff.h"
#include "entry/score/BoxCounts.h"

#include <gtest/gtest.h>

namespace {

// Builds nights directly in the shared sheets, without any window, calls ScoreCardHandOff::ANA and
// checks the shared results. Players with data become rows and games with data become columns,
// both counted from 1 and closed up over gaps. PlayersInGame holds the number of rows in entry 0
// and the players of each column after it, and SlotPlayed keeps the original slot numbers. A
// further call replaces the results of the one before.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

class HandOff : public testing::Test {
protected:
    void SetUp() override
    {
        StartNightWithEmptyLineup();
        MaxGame = 2; // three games
        // The sheets are allocated again for three games, so their codes have to be set to empty
        // once more.
        Sheet.allocate(LastSlot, MaxGame);
        for (int s = 0; s <= LastSlot; ++s)
            for (int g = 0; g <= MaxGame; ++g) SetCodes(Sheet(s, g), QString());
    }

    void place(int slot, int16_t id, const char* name)
    {
        // The handicap is 5 for all players here. The names are copied into the records because
        // the cards are compared with SlotName.
        Lineup::Place(slot, id, QString::fromUtf8(name), 5);
        for (int g = 0; g <= MaxGame; ++g) Sheet(slot, g).PlayerName = SlotName[slot];
    }

    // The total is handed in, not scored from the marks. Call place first: the sum with handicap
    // uses FrameScore[11], so 40 becomes 45 with a handicap of 5.
    void game(int slot, int g, const char* marks, int total)
    {
        SetCodes(Sheet(slot, g), QString::fromLatin1(marks));
        Sheet(slot, g).FrameScore[10] = int16_t(total);
        Sheet(slot, g).FrameScore[0] = int16_t(total + Sheet(slot, g).FrameScore[11]);
    }

    std::vector<int> ids() const
    {
        std::vector<int> v;
        // The first column is enough for the ID, since a game not bowled has a card with the
        // player's data too.
        for (int p = 1; p <= PlayersInGame[0]; ++p) v.push_back(ScoreCards[p][1].PlayerID);
        return v;
    }

    std::vector<int> totals(int p) const
    {
        std::vector<int> v;
        for (int k = 1; k <= GameCount; ++k) v.push_back(ScoreCards[p][k].FrameScore[10]);
        return v;
    }
};

TEST_F(HandOff, NightWithGapsBecomesRowsOfPlayersAndColumnsOfGamesWithData)
{
    place(0, 11, "山田");
    place(1, 12, "鈴木");
    place(7, 17, "佐藤");    // only game 3
    place(9, 19, "田中");    // nothing entered
    game(0, 0, "9-X.7/F9X.X.81G/6272.", 139);
    game(1, 0, "72", 9);     // stopped after one frame: still a game with data
    game(0, 2, "XXXXXXXXXXXXXXXXXXXXX", 300);
    game(7, 2, "9-9-9-9-9-9-9-9-9-9-.", 90);
    SetCodes(Sheet(3, 1), "7");  // a slot without a player: never a card

    ScoreCardHandOff::ANA();
    // Game 2 holds just the mark in the slot without a player, so it gives no column.
    EXPECT_EQ(GameCount, 2);
    EXPECT_EQ(PlayersInGame[0], 3);
    // Three rows; column 1 is game 1 with slots 0 and 1, column 2 is game 3 with slots 0 and 7,
    // and the third column is unused.
    EXPECT_EQ(std::vector<int>(PlayersInGame.begin(), PlayersInGame.end()), (std::vector<int>{3, 2, 2, 0}));
    EXPECT_EQ(ids(), (std::vector<int>{11, 12, 17}));
    EXPECT_EQ(totals(1), (std::vector<int>{139, 300})); // columns: games 1 and 3
    EXPECT_EQ(totals(2), (std::vector<int>{9, 0}));
    EXPECT_EQ(totals(3), (std::vector<int>{0, 90}));
    // The card of a game not bowled is the player's record without marks.
    const ScoreCard& none = ScoreCards[3][1];
    EXPECT_EQ(none.PlayerName, SlotName[7]);
    EXPECT_EQ(none.PlayerID, 17);
    EXPECT_EQ(none.FrameScore[11], 5);
    EXPECT_TRUE(std::all_of(none.BoxCode.begin(), none.BoxCode.begin() + 21, [](uint8_t c) { return c == 30; }));
    // The flags go by slot, not by row, so the third player sets entry 7.
    EXPECT_EQ(SlotPlayed, [] {
        std::vector<bool> v(36, false);
        v[0] = v[1] = v[7] = true;
        return v;
    }());
}

TEST_F(HandOff, NothingEnteredGivesNoPlayerAndNoGame)
{
    place(0, 11, "山田");
    ScoreCardHandOff::ANA();
    EXPECT_EQ(GameCount, 0);
    EXPECT_EQ(PlayersInGame[0], 0);
    // The size follows the three possible games plus entry 0, even when nothing was entered.
    EXPECT_EQ(PlayersInGame.size(), 4u);
    EXPECT_TRUE(ScoreCards.empty());
}

TEST_F(HandOff, APlayerWhoseEntriesStartAfterTheFirstBallIsARowOfTheColumnsHeIsCountedIn)
{
    // Gutter and miss from box 2 on: a score of 0 and an empty box 0.
    place(4, 14, "高橋");
    place(5, 15, "伊藤");
    game(4, 1, "..G-G-", 0);
    game(5, 1, "9-", 9);
    ScoreCardHandOff::ANA();
    // Game 2 is the one game with data and moves up to column 1.
    EXPECT_EQ(GameCount, 1);
    EXPECT_EQ(PlayersInGame[1], 2);
    EXPECT_EQ(PlayersInGame[0], 2);
    EXPECT_EQ(ids(), (std::vector<int>{14, 15}));
}

TEST_F(HandOff, CardsCarryTheRecordAndNoKindOfAnEmptiedBox)
{
    place(2, 21, "渡辺");
    SheetRec& r = Sheet(2, 0);
    game(2, 0, "X.8/", 40);
    r.BoxMark[0] = QStringLiteral("＊");
    r.BoxMark[2] = QStringLiteral("8s");
    r.BoxKind[0] = BoxKindValue::Strike;
    r.BoxKind[2] = BoxKindValue::Split;
    r.BoxKind[3] = BoxKindValue::Spare;
    r.BoxKind[1] = BoxKindValue::Strike;  // an emptied box that held a strike
    r.BoxKind[20] = BoxKindValue::Spare;  // box 20 of a changed tenth frame
    r.PinsLeft[2] = 576;
    r.PinsLeft[21] = 7;
    r.VenueID = 3;
    r.Year = 2002;
    r.Month = 1;
    r.Day = 26;
    // The night's own venue and date, with which a shown record is stamped.
    KaijoID = 3;
    SiaiYear = 2002;
    SiaiMonth = 1;
    SiaiDay = 26;
    ScoreCardHandOff::ANA();
    const ScoreCard& c = ScoreCards[1][1];
    EXPECT_EQ(c.PlayerName, SlotName[2]);
    EXPECT_EQ(c.BoxMark[2], QStringLiteral("8s"));
    EXPECT_EQ(c.BoxCode[0], MarkCode::Strike);
    EXPECT_EQ(c.BoxKind[0], BoxKindValue::Strike);
    EXPECT_EQ(c.BoxKind[1], BoxKindValue::NotEntered);
    EXPECT_EQ(c.BoxKind[2], BoxKindValue::Split);
    EXPECT_EQ(c.BoxKind[20], BoxKindValue::NotEntered);
    EXPECT_EQ(c.PinsLeft[2], 576);
    EXPECT_EQ(c.PinsLeft[21], 0);
    EXPECT_EQ(c.BoxCode[21], 0);
    EXPECT_EQ(c.FrameScore[0], 45);
    EXPECT_EQ(c.FrameScore[11], 5);
    EXPECT_EQ(c.VenueID, 3);
    EXPECT_EQ(c.Year, 2002);
    EXPECT_EQ(c.Month, 1);
    EXPECT_EQ(c.Day, 26);
    const MarkCounts counts = CountMarks(c);
    EXPECT_EQ(counts.strikes, 1);
    EXPECT_EQ(counts.spares, 1);
    EXPECT_EQ(counts.splits, 1);
}

TEST_F(HandOff, EveryHandOffRebuildsTheBlock)
{
    place(0, 11, "山田");
    place(1, 12, "鈴木");
    game(0, 0, "72", 9);
    game(1, 1, "81", 9);
    ScoreCardHandOff::ANA();
    // These are copies, so the second call cannot change what it is compared with.
    const auto first = ScoreCards;
    const auto counts = PlayersInGame;
    ScoreCardHandOff::ANA();
    EXPECT_EQ(PlayersInGame, counts);
    ASSERT_EQ(ScoreCards.size(), first.size());
    EXPECT_EQ(ids(), (std::vector<int>{11, 12}));

    // Back in entry, one game cleared: the next hand-off forgets it.
    game(1, 1, "", 0);
    ScoreCardHandOff::ANA();
    EXPECT_EQ(PlayersInGame[0], 1);
    EXPECT_EQ(GameCount, 1);
    // One player gives size 2, because row 0 is not used for a player.
    EXPECT_EQ(ScoreCards.size(), 2u);
    EXPECT_FALSE(SlotPlayed[1]);
}

}
