// The six moves through the stored nights, at both ends of the list.
#include "flash/MatchStepping.h"
#include "FlashFixture.h"

#include <gtest/gtest.h>

using MatchStepping::Step;

TEST(MatchStepping, MovesStopAtBothEnds)
{
    struct Case {
        int position, count, move;
        int expected;
    } cases[] = {
        {0, 30, MatchStepping::Previous, 0},    // "<" at the first row does nothing
        {29, 30, MatchStepping::Next, 29},      // ">" at the last row does nothing
        {5, 30, MatchStepping::Previous, 4},
        {5, 30, MatchStepping::Next, 6},
        {9, 30, MatchStepping::BackTen, 0},     // "《" from the first ten rows: the first
        {10, 30, MatchStepping::BackTen, 0},
        {15, 30, MatchStepping::BackTen, 5},
        {18, 30, MatchStepping::ForwardTen, 28},
        {19, 30, MatchStepping::ForwardTen, 29}, // "》" from the last eleven rows: the last
        {28, 30, MatchStepping::ForwardTen, 29},
        {0, 30, MatchStepping::ForwardTen, 10},
        {17, 30, MatchStepping::First, 0},
        {17, 30, MatchStepping::Last, 29},
        {0, 1, MatchStepping::ForwardTen, 0},   // a single night
        {0, 1, MatchStepping::BackTen, 0},
        {0, 1, MatchStepping::Next, 0},
        {-1, 3, MatchStepping::Next, 1},        // nothing shown yet counts as the first row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.position << " of " << c.count << ", move " << c.move);
        EXPECT_EQ(Step(c.position, c.count, c.move), c.expected);
    }
}

TEST(MatchStepping, NoMoveInAnEmptyList)
{
    for (int move = 0; move < 6; ++move)
        EXPECT_EQ(Step(-1, 0, move), std::nullopt);
}

class StoredNights : public FlashTest {};

TEST_F(StoredNights, ComeByMatchIdWithTheirSeasonAndNumber)
{
    // A night saved with a lower ID after the others still comes first.
    db()->ExecuteScript(QStringLiteral("INSERT INTO 試合 (試合ID, シーズンID, 試合) VALUES (0, 1, 0);"));
    const QVector<FlashNight> nights = MatchStepping::StoredNights(*db());
    const QVector<FlashNight> expected{{0, 1, 0}, {1, 1, 1}, {2, 1, 2}, {3, 2, 1}};
    EXPECT_EQ(nights, expected);
}

TEST_F(StoredNights, NamesAreMadeFromTheNightsNumbers)
{
    const FlashNight night{40, 3, 12};
    EXPECT_EQ(FlashNames::PageFileName(night), QStringLiteral("news3_12.htm"));
    EXPECT_EQ(FlashNames::DefaultTitle(night), QStringLiteral("News3-12"));
    EXPECT_EQ(FlashNames::DefaultHeading(night), QStringLiteral("第3シーズン　第12試合のニュースです。"));
    EXPECT_EQ(FlashNames::ResultFilePath(night), folder_->file(QStringLiteral("SD-3-12.txt")));
}
