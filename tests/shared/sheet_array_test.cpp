/*
 * Checks that a new score sheet starts blank and keeps its written records when it grows.
 */
#include "shared/SharedState.h"

#include <gtest/gtest.h>

TEST(SheetArray, FreshRecordsAreEmptyAndEnlargingKeepsContents)
{
    SheetArray sheet;
    sheet.allocate(35, 3);
    EXPECT_EQ(sheet(0, 0).BoxCode[5], MarkCode::Empty);
    EXPECT_EQ(sheet(35, 3).BoxKind[21], BoxKindValue::NotEntered);
    EXPECT_EQ(sheet(35, 3).PinsLeft[0], -1);
    EXPECT_EQ(sheet(35, 3).BoxMark[0], EmptyBoxText);

    sheet(4, 2).FrameScore[11] = 17;
    sheet.enlarge(41, 5);
    EXPECT_EQ(sheet(4, 2).FrameScore[11], 17);
    EXPECT_EQ(sheet(41, 5).BoxCode[0], MarkCode::Empty);
    // Sizes are given as last indices, not counts: after enlarge(41, 5), slot 41 and game 5 exist,
    // while 42 and 6 throw.
    EXPECT_THROW(sheet(42, 0), std::out_of_range);
    EXPECT_THROW(sheet(0, 6), std::out_of_range);
}
