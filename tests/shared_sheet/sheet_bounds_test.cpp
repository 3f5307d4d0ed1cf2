// The night's score sheet is always addressable: whatever slot and game
// counts a caller asks for, it holds at least one slot and one game, at most
// the 256 games a night data file can hold and the slots a 16-bit LastSlot
// can name, and a fresh night's MaxGame agrees with the sheet.
#include "entry/NightIdentity.h"
#include "shared/SharedState.h"

#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>

TEST(SheetBounds, CountsOutsideTheRangeAreBroughtIntoIt)
{
    struct Case {
        int lastSlot, maxGame;
        int heldSlot, heldGame; // as held
    } cases[] = {
        {35, 3, 35, 3},
        {35, 255, 35, 255},
        {35, -1, 35, 0},
        {35, -5, 35, 0},
        {35, INT_MIN, 35, 0},
        {35, 256, 35, 255},
        {0, INT_MAX, 0, 255},
        {-1, 3, 0, 3},
        {INT_MIN, -2, 0, 0},
        {40000, 0, 32767, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lastSlot << ", " << c.maxGame);
        SheetArray sheet;
        sheet.allocate(c.lastSlot, c.maxGame);
        EXPECT_EQ(sheet.lastSlot(), c.heldSlot);
        EXPECT_EQ(sheet.maxGame(), c.heldGame);
        EXPECT_EQ(sheet(c.heldSlot, c.heldGame).BoxCode[0], MarkCode::Empty);
        EXPECT_THROW(sheet(c.heldSlot + 1, 0), std::out_of_range);
        EXPECT_THROW(sheet(0, c.heldGame + 1), std::out_of_range);
        EXPECT_THROW(sheet(-1, 0), std::out_of_range);
    }
}

TEST(SheetBounds, EnlargingKeepsTheRecordsAndNeverShrinksOrOverflows)
{
    SheetArray sheet;
    sheet.allocate(5, 1);
    sheet(5, 1).BoxCode[0] = MarkCode::Strike;
    for (auto [lastSlot, maxGame] : {std::pair{-3, -3}, std::pair{2, 0}, std::pair{11, 300}, std::pair{11, INT_MIN}}) {
        SCOPED_TRACE(testing::Message() << lastSlot << ", " << maxGame);
        sheet.enlarge(lastSlot, maxGame);
        EXPECT_EQ(sheet(5, 1).BoxCode[0], MarkCode::Strike);
        EXPECT_GE(sheet.lastSlot(), 5);
        EXPECT_GE(sheet.maxGame(), 1);
        EXPECT_LE(sheet.maxGame(), 255);
    }
    EXPECT_EQ(sheet.lastSlot(), 11);
    EXPECT_EQ(sheet.maxGame(), 255);
    EXPECT_EQ(sheet(11, 255).BoxCode[0], MarkCode::Empty);
}

TEST(SheetBounds, AFreshNightHasTheGamesItsSheetHolds)
{
    for (auto [asked, held] : {std::pair{3, 3}, std::pair{-7, 0}, std::pair{-1, 0}, std::pair{30000, 255}}) {
        SCOPED_TRACE(asked);
        ResetSharedState();
        MaxGame = int16_t(asked);
        NightIdentity::AllocateNight();
        EXPECT_EQ(MaxGame, held);
        EXPECT_EQ(Sheet.maxGame(), held);
        EXPECT_EQ(Sheet.lastSlot(), 35);
        EXPECT_EQ(Sheet(35, MaxGame).BoxCode[0], MarkCode::Empty);
    }
    ResetSharedState();
}
