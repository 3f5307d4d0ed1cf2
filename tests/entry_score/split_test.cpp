/*
 * Checks which leaves count as splits and how a box's split marking is set, toggled, kept or
 * dropped. The expected set is rebuilt from pin neighbourhoods and compared with IsSplitLeave mask
 * by mask. In a mask pin p is bit p - 1, so pins 2, 5 and 6 give 2 + 16 + 32 = 50. The sheet tests
 * type steps through enter(), where @n puts the cursor on box n and S presses the split button,
 * then compare the box colour with the record. Colour and BoxKind are checked apart because
 * scoring can reset one and leave the other.
 */
#include "SheetFixture.h"

#include "entry/score/SplitLeaves.h"

#include <set>

namespace {

// The split leaves derived from their description: the head pin down, at least
// two pins standing, the standing pins in two or more groups, where two pins
// are joined when they are diagonal neighbours, when they stand side by side
// with the pin in front of the gap standing, or for 2-8 and 3-9; without the 22
// leaves that are not counted as splits.
std::set<int> DerivedSplitLeaves()
{
    const int diagonal[][2] = {{1, 2}, {1, 3}, {2, 4}, {2, 5}, {3, 5}, {3, 6},
                               {4, 7}, {4, 8}, {5, 8}, {5, 9}, {6, 9}, {6, 10}};
    const int sideBySide[][3] = {{2, 3, 1}, {4, 5, 2}, {5, 6, 3}, {7, 8, 4}, {8, 9, 5}, {9, 10, 6}};
    const int behind[][2] = {{2, 8}, {3, 9}};
    const std::set<int> notSplits = {50,  58,  302, 426, 430, 466, 682, 686, 794, 810, 814,
                                     838, 840, 842, 846, 866, 892, 932, 982, 986, 1002, 1008};
    std::set<int> leaves;
    for (int m = 0; m < 1024; ++m) {
        auto up = [m](int pin) { return (m >> (pin - 1)) & 1; };
        if (up(1) || __builtin_popcount(m) < 2) continue;
        int group[11];
        for (int p = 1; p <= 10; ++p) group[p] = p;
        // Merges whole groups by relabelling, so joins chain: 2-4 and then 4-8 put all three pins
        // together. A fallen pin never joins, so it cannot bridge two standing ones. Both labels
        // are copied first because the loop overwrites group[a] itself.
        auto join = [&](int a, int b) {
            if (!up(a) || !up(b)) return;
            const int from = group[a], to = group[b];
            for (int p = 1; p <= 10; ++p)
                if (group[p] == from) group[p] = to;
        };
        for (auto& d : diagonal) join(d[0], d[1]);
        for (auto& s : sideBySide)
            if (up(s[2])) join(s[0], s[1]);
        for (auto& b : behind) join(b[0], b[1]);
        // Distinct labels among standing pins are the groups. Mask 28 (pins 3, 4, 5) joins 3-5,
        // but 4-5 needs pin 2, which is down, so two groups remain and it is a split.
        std::set<int> groups;
        for (int p = 1; p <= 10; ++p)
            if (up(p)) groups.insert(group[p]);
        if (groups.size() >= 2) leaves.insert(m);
    }
    EXPECT_EQ(leaves.size(), 387u);
    // Each exception must first have been derived as a split, so a mistyped mask fails here
    // instead of being erased without effect; 387 - 22 leaves 365. EXPECT is used because a fatal
    // ASSERT cannot stand in a function that returns a value.
    for (int m : notSplits) {
        EXPECT_TRUE(leaves.count(m)) << m;
        leaves.erase(m);
    }
    return leaves;
}

int Mirror(int m)
{
    // Indexed by pin number, with entry 0 as filler. Pins 1 and 5 stay in place, so Mirror(50),
    // pins 2, 5, 6, gives pins 3, 5, 4, which is 28.
    const int mirrorOf[11] = {0, 1, 3, 2, 6, 5, 4, 10, 9, 8, 7};
    int r = 0;
    for (int p = 1; p <= 10; ++p)
        if ((m >> (p - 1)) & 1) r |= 1 << (mirrorOf[p] - 1);
    return r;
}

} // namespace

TEST(SplitLeavesTest, TheWholeSet)
{
    const std::set<int> derived = DerivedSplitLeaves();
    ASSERT_EQ(derived.size(), 365u);
    std::map<int, int> bySize;
    // Runs past both ends of the ten-pin range, so negative masks and masks of 1024 and above must
    // be answered with false.
    for (int m = -2; m < 1100; ++m) {
        const bool expected = derived.count(m) > 0;
        ASSERT_EQ(IsSplitLeave(m), expected) << "mask " << m;
        if (expected) ++bySize[__builtin_popcount(m)];
    }
    EXPECT_EQ(bySize, (std::map<int, int>{{2, 24}, {3, 67}, {4, 104}, {5, 93}, {6, 57}, {7, 17}, {8, 3}}));
    EXPECT_EQ(*derived.begin(), 6);
    EXPECT_EQ(*derived.rbegin(), 1014);

    // Not left-right symmetric: of the leaves taken out, twenty are mirror
    // images of splits, two are their own mirror images.
    int mirrored = 0, selfMirrored = 0;
    for (int m : {50, 58, 302, 426, 430, 466, 682, 686, 794, 810, 814, 838, 840, 842, 846, 866,
                  892, 932, 982, 986, 1002, 1008}) {
        // The two self-mirrored masks, 430 and 982, do not count here, since their mirror image is
        // the same excluded leave.
        if (IsSplitLeave(Mirror(m))) ++mirrored;
        if (Mirror(m) == m) ++selfMirrored;
    }
    EXPECT_EQ(mirrored, 20);
    EXPECT_EQ(selfMirrored, 2);
    EXPECT_TRUE(IsSplitLeave(28));
    EXPECT_FALSE(IsSplitLeave(50));
}

TEST_F(SheetFixture, SplitCheckMarksTheBoxFromItsStandingPins)
{
    struct Case {
        int mask;
        bool split;
    };
    const Case cases[] = {{576, true}, {40, true},  {6, true},    {48, true},  {28, true},
                          {130, false}, {260, false}, {50, false}, {1023, false}, {577, false},
                          {64, false}, {0, false},   {-1, false}};
    for (const Case& c : cases) {
        // Starting from both states proves that the check sets a missing marking and also clears a
        // stale one.
        for (bool markedBefore : {false, true}) {
            CurBox = 4;
            rec().PinsLeft[4] = c.mask;
            rec().BoxKind[4] = markedBefore ? BoxKindValue::Split : BoxKindValue::Plain;
            model->setBoxColor(4, markedBefore ? SplitBoxColor : NormalBoxColor);
            model->split_check();
            EXPECT_EQ(model->boxColor(4), c.split ? SplitBoxColor : NormalBoxColor) << c.mask;
            EXPECT_EQ(rec().BoxKind[4], c.split ? BoxKindValue::Split : BoxKindValue::Plain) << c.mask;
            model->split_check(); // a second run changes nothing
            EXPECT_EQ(model->boxColor(4), c.split ? SplitBoxColor : NormalBoxColor) << c.mask;
        }
    }
}

TEST_F(SheetFixture, SplitButtonToggles)
{
    // Entering the 8 moves the cursor on, so @0 returns to its box before S. The second S needs no
    // move because the button leaves the cursor there.
    enter("8 @0 S");
    EXPECT_EQ(model->boxColor(0), SplitBoxColor);
    EXPECT_EQ(rec().BoxKind[0], BoxKindValue::Split);
    enter("S");
    EXPECT_EQ(model->boxColor(0), NormalBoxColor);
    EXPECT_EQ(rec().BoxKind[0], BoxKindValue::Plain);
}

// ---- Split markings as scoring keeps or refuses them -----------------------------------------

namespace {

struct SplitCase {
    const char* name;
    const char* steps;  // ends with the marked box having the cursor
    const char* score;  // steps that make the game be scored
    int box;
    bool stillMarked;
    int kind;
    const char* text;
    int code;
    int total;
};

// The marked colour survives only on a counted first ball at a full rack: box 19 after a strike,
// box 20 after a spare. A second ball loses the colour but keeps kind Split and its "s" text. A
// nine or a miss is emptied to code 30 and adds nothing. Totals follow the boxes: nine frames of 9
// make 81, and X 8 1 in the tenth makes 100.
const SplitCase SplitCases[] = {
    {"first ball eight", "8 @0 S", "@1 1", 0, true, BoxKindValue::Split, "8s", 8, 9},
    {"first ball one", "1 @0 S", "@1 8", 0, true, BoxKindValue::Split, "1s", 1, 9},
    {"first ball nine is refused", "9 @0 S", "@1 -", 0, false, BoxKindValue::Plain, "\u3000", 30, 0},
    {"miss is refused", "7 - @1 S", "@2 1", 1, false, BoxKindValue::Plain, "\u3000", 30, 8},
    {"strike loses the marking", "X @0 S", "@2 5 1", 0, false, BoxKindValue::Strike, "＊", 10, 22},
    {"foul loses the marking", "F @0 S", "@1 3", 0, false, BoxKindValue::Foul, "Ｆ", 21, 3},
    {"gutter loses the marking", "G @0 S", "@1 3", 0, false, BoxKindValue::Plain, "Ｇ", 0, 3},
    {"second ball keeps its kind", "5 3 @1 S", "@2 1", 1, false, BoxKindValue::Split, "3s", 3, 9},
    {"re-entered as nine", "8 @0 S", "@0 9", 0, false, BoxKindValue::Plain, "９", 9, 9},
    {"box 19 after a strike", "9 - 9 - 9 - 9 - 9 - 9 - 9 - 9 - 9 - X 8 @19 S", "@20 1", 19, true,
     BoxKindValue::Split, "8s", 8, 100},
    {"box 19 of an open tenth", "9 - 9 - 9 - 9 - 9 - 9 - 9 - 9 - 9 - 5 3 @19 S", "@0 9", 19, false,
     BoxKindValue::Split, "3s", 3, 89},
    {"box 20 after a spare", "9 - 9 - 9 - 9 - 9 - 9 - 9 - 9 - 9 - 5 / 7 S", "@18 5", 20, true,
     BoxKindValue::Split, "7s", 7, 98},
    {"box 20 after strike and count", "9 - 9 - 9 - 9 - 9 - 9 - 9 - 9 - 9 - X 5 3 S", "@18 X", 20,
     false, BoxKindValue::Split, "3s", 3, 99},
};

// Must stay in the namespace of SplitCase, where the test library finds it by argument lookup and
// prints the steps of a failing case.
void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.steps; }

} // namespace

class SplitMarking : public SheetFixture, public testing::WithParamInterface<SplitCase> {};

TEST_P(SplitMarking, ScoringKeepsOrRefusesIt)
{
    const SplitCase& c = GetParam();
    enter(c.steps);
    // Confirms that the marking was really set; otherwise the cases that expect it gone could pass
    // without it ever existing.
    ASSERT_EQ(CurBox, c.box);
    ASSERT_EQ(model->boxColor(c.box), SplitBoxColor);
    enter(c.score);
    EXPECT_EQ(model->boxColor(c.box), c.stillMarked ? SplitBoxColor : NormalBoxColor);
    EXPECT_EQ(rec().BoxKind[c.box], c.kind);
    EXPECT_EQ(model->boxText(c.box), QString(c.text));
    EXPECT_EQ(rec().BoxMark[c.box], QString(c.text));
    EXPECT_EQ(rec().BoxCode[c.box], c.code);
    // The score counts only what the boxes hold now.
    EXPECT_EQ(rec().FrameScore[10], c.total);
}

// Test names may hold only letters, digits and underscores and must be unique, so case names must
// still differ after the replacement. The cast keeps isalnum defined for negative char values.
INSTANTIATE_TEST_SUITE_P(Cases, SplitMarking, testing::ValuesIn(SplitCases), [](const auto& info) {
    std::string n = info.param.name;
    for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

TEST_F(SheetFixture, RefusedSplitSendsTheFocusBackAndScoresWithoutTheBall)
{
    enter("9 @0 S");    // a nine can leave no split
    enter("@3");        // the user is on box 3 when the game is scored next
    // Pressing S on the nine is accepted; the refusal comes only with scoring, which empties box 0
    // and must leave the cursor on box 3, not on the refused box.
    model->Cmd_KEISAN_Click();
    EXPECT_EQ(rec().BoxCode[0], MarkCode::Empty);
    EXPECT_EQ(rec().BoxPins[0], 0);
    EXPECT_EQ(rec().FrameScore[10], 0);
    EXPECT_EQ(model->scoreText(10), "0");
    EXPECT_EQ(CurBox, 3);
    EXPECT_EQ(model->focusedBox(), 3);
}
