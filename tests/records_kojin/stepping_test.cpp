// The single-row moves of the navigation buttons, at and near both ends.
#include "records/KojinStepping.h"

#include <gtest/gtest.h>

using Kojin::Step;

TEST(KojinStepping, MovesOfEachButton)
{
    struct Case {
        Step step;
        int recNo, rows;
        int moves;
    };
    const Case cases[] = {
        {Step::BackTen, 5, 25, -4},   {Step::BackTen, 15, 25, -10}, {Step::BackTen, 11, 25, -10},
        {Step::BackTen, 1, 25, 0},    {Step::ForwardTen, 20, 25, 5}, {Step::ForwardTen, 3, 25, 10},
        {Step::ForwardTen, 15, 25, 10}, {Step::ForwardTen, 25, 25, 0}, {Step::ForwardTen, 1, 1, 0},
        {Step::Back, 1, 25, 0},       {Step::Back, 2, 25, -1},      {Step::Forward, 25, 25, 0},
        {Step::Forward, 24, 25, 1},   {Step::First, 7, 25, 0},      {Step::Last, 7, 25, 0},
        // A long list read only in part: any count from recNo + 10 on gives ten.
        {Step::ForwardTen, 150000, 150011, 10}, {Step::ForwardTen, 100, 110, 10},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Kojin::SingleMoves(c.step, c.recNo, c.rows), c.moves)
            << int(c.step) << " from " << c.recNo << " of " << c.rows;
}
