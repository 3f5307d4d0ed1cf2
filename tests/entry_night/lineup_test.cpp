// The lineup's slots in shared state, without windows.
#include "entry/Lineup.h"
#include "shared/SharedState.h"

#include <gtest/gtest.h>

namespace {

// Checks how lineup grid cells map to slots and what placing, clearing and handing off a player
// leave in the shared arrays and the sheet. Each test starts from 36 empty slots with games 0 to
// 3, because SetUp resets the globals the tests share.
class LineupSlots : public testing::Test {
protected:
    void SetUp() override
    {
        ResetSharedState();
        MaxGame = 3;
        LastSlot = 35;
        // Takes its dimensions from the two globals, so they must be set first.
        Sheet.allocate(LastSlot, MaxGame);
        Lineup::CreateEmpty();
    }
};

TEST_F(LineupSlots, CellsAndSlotsCorrespond)
{
    EXPECT_EQ(Lineup::SlotOf({1, 1}), 0);
    // Six cells per lane, counted from 1: (2 - 1) * 6 + (3 - 1) = 8.
    EXPECT_EQ(Lineup::SlotOf({2, 3}), 8);
    EXPECT_EQ(Lineup::SlotOf({6, 6}), 35);
    EXPECT_EQ(Lineup::CellOf(8), (Lineup::Cell{2, 3}));
    EXPECT_EQ(Lineup::GridRows(), 7);
    LastSlot = 41; // an import appended a lane
    // 42 slots fill seven lanes, and the header row makes eight.
    EXPECT_EQ(Lineup::GridRows(), 8);
    EXPECT_EQ(Lineup::LastLaneRow(), 7);
}

TEST_F(LineupSlots, NextCellWrapsAtTheLaneEndAndAtTheLastCell)
{
    EXPECT_EQ(Lineup::Next({1, 1}), (Lineup::Cell{1, 2}));
    EXPECT_EQ(Lineup::Next({1, 6}), (Lineup::Cell{2, 1}));
    EXPECT_EQ(Lineup::Next({6, 6}), (Lineup::Cell{1, 1}));
    EXPECT_EQ(Lineup::Next({0, 0}), (Lineup::Cell{0, 1})); // a header cell stays in the header row
}

TEST_F(LineupSlots, AnEmptyLineupHasNoPlayers)
{
    ASSERT_EQ(SlotPlayerID.size(), 36u);
    for (int s = 0; s <= 35; ++s) {
        EXPECT_EQ(SlotPlayerID[s], -1);
        EXPECT_EQ(SlotHCP[s], 0);
        EXPECT_EQ(SlotName[s], QStringLiteral("選手名未入力    "));
    }
}

TEST_F(LineupSlots, PlacingWritesTheHandicapIntoEveryGameOfTheSlotOnly)
{
    // A mark in another element of the same record shows that Place leaves the rest of it alone.
    Sheet(8, 2).FrameScore[5] = 77;
    Lineup::Place(8, 4, QStringLiteral("O'Brien"), 12);
    EXPECT_EQ(SlotPlayerID[8], 4);
    EXPECT_EQ(SlotHCP[8], 12);
    EXPECT_EQ(SlotName[8], QStringLiteral("O'Brien   "));
    for (int g = 0; g <= 3; ++g)
        EXPECT_EQ(Sheet(8, g).FrameScore[11], 12) << g;
    EXPECT_EQ(Sheet(8, 2).FrameScore[5], 77);
    EXPECT_EQ(Sheet(9, 0).FrameScore[11], 0);
    EXPECT_TRUE(Lineup::InLineup(4));
    EXPECT_FALSE(Lineup::InLineup(5));

    Lineup::Place(9, 5, QStringLiteral("ながいながいなまえの選手"), -3);
    // Names are held at exactly ten characters: shorter ones are padded with blanks, and this one
    // of twelve loses its last two.
    EXPECT_EQ(SlotName[9], QStringLiteral("ながいながいなまえの"));
}

TEST_F(LineupSlots, ClearingKeepsTheHandicapAndTheGames)
{
    Lineup::Place(3, 2, QStringLiteral("鈴木"), 20);
    Sheet(3, 1).FrameScore[10] = 150;
    Lineup::Clear(3);
    EXPECT_EQ(SlotPlayerID[3], -1);
    // A cleared slot gets ten blanks, not the placeholder text of a fresh lineup.
    EXPECT_EQ(SlotName[3], QString(10, QLatin1Char(' ')));
    EXPECT_EQ(SlotHCP[3], 20);
    EXPECT_EQ(Sheet(3, 1).FrameScore[10], 150);
    EXPECT_EQ(Sheet(3, 1).FrameScore[11], 20);
}

TEST_F(LineupSlots, HandOffNamesEverySheetAndPicksTheCurrentSlot)
{
    Lineup::Place(7, 1, QStringLiteral("佐藤"), 10);
    Lineup::HandOff({2, 2});
    EXPECT_EQ(CurSlot, 7);
    for (int g = 0; g <= 3; ++g)
        EXPECT_EQ(Sheet(7, g).PlayerName, QStringLiteral("佐藤        "));
    // Slot 0 has no player, yet its sheet is named too.
    EXPECT_EQ(Sheet(0, 0).PlayerName, QStringLiteral("選手名未入力    "));
    // The cell arithmetic alone would give -4 here.
    Lineup::HandOff({0, 3}); // a header cell hands slot 0 over
    EXPECT_EQ(CurSlot, 0);
}

}
