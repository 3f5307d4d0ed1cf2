// A second look at mark entry and scoring: the hard cases of the frame rules,
// the bonuses around fouls and the tenth frame, and the split markings that
// scoring keeps or takes off, each worked out by hand from the bowling rules
// and this program's own entry rules.
#include "SheetFixture.h"

namespace {

std::string Name(std::string n)
{
    for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
}

// What a box shows, in the notation of SheetFixture ("." for an empty box).
char ShownMark(const QString& t)
{
    if (t == EmptyBoxText) return '.';
    if (t == "＊") return 'X';
    if (t == "／") return '/';
    if (t == "－") return '-';
    if (t == "Ｆ") return 'F';
    if (t == "Ｇ") return 'G';
    if (t.size() == 1 && t[0].unicode() >= 0xFF11 && t[0].unicode() <= 0xFF19)
        return static_cast<char>('0' + t[0].unicode() - 0xFF10);
    return '?';
}

// Frames 1..9 open with nine pins each (81), then the tenth frame's steps.
std::string Tenth(const char* steps)
{
    return std::string("9 - 9 - 9 - 9 - 9 - 9 - 9 - 9 - 9 - ") + steps;
}

// ---- Frame rules --------------------------------------------------------------------

struct EntryCase {
    std::string name;
    std::string steps;
    int from;           // first box of `shown`
    const char* shown;  // what the boxes from `from` on show afterwards
    int cursor;         // CurBox and the focused box once the last step is done
    int total;          // scratch total, FrameScore[10]
};

const EntryCase EntryCases[] = {
    // frames 1..9
    {"empty mark after a strike passes the sum test", "X @1 E", 0, "X..", 2, 10},
    {"nine after a foul", "F 9", 0, "F9", 2, 9},
    {"spare after a gutter", "G / 5", 0, "G/5", 3, 20},
    {"spare after an empty first ball fells ten", "@1 / 5", 0, "./5", 3, 20},
    {"nine and nine refused", "9 9", 0, "9.", 1, 9},
    // tenth frame, first ball
    {"tenth empty mark as first ball refused", Tenth("E"), 18, "...", 18, 81},
    {"tenth foul as first ball", Tenth("F"), 18, "F..", 19, 81},
    // tenth frame, second ball after a first ball that is not a strike
    {"tenth gutter then nine", Tenth("G 9"), 18, "G9.", 19, 90},
    {"tenth nine and nine refused", Tenth("9 9"), 18, "9..", 19, 90},
    {"tenth count after a foul", Tenth("F 5"), 18, "F5.", 19, 86},
    {"tenth count after an empty first ball", Tenth("@19 5"), 18, ".5.", 19, 86},
    {"tenth spare after an empty first ball", Tenth("@19 / 5"), 18, "./5", 20, 96},
    {"tenth empty mark as second ball stays", Tenth("7 E"), 18, "7..", 19, 88},
    // A foul in box 19 goes to box NextBox: past the last box it is the focus
    // sink (box 0), also when repeated entries took NextBox beyond it.
    {"tenth foul after an open frame follows NextBox", Tenth("7 2 F"), 18, "7F.", 0, 88},
    {"tenth foul with NextBox past the boxes", Tenth("7 2 1 F"), 18, "7F.", 0, 88},
    // A foul on the second ball closes an open tenth frame: a third ball left
    // from a spare entered before has no place in it any more.
    {"tenth foul over a spare takes the third ball out", Tenth("7 / 5 @19 F"), 18, "7F.", 18, 88},
    // tenth frame, third ball after a spare
    {"gutter on a fresh rack after a spare", Tenth("7 / G"), 18, "7/G", 20, 91},
    {"foul on a fresh rack after a spare", Tenth("7 / F"), 18, "7/F", 20, 91},
    {"empty mark after a spare refused", Tenth("7 / E"), 18, "7/.", 20, 91},
    // tenth frame after a strike
    {"strike, empty mark refused", Tenth("X E"), 18, "X..", 19, 91},
    {"strike, strike, gutter", Tenth("X X G"), 18, "XXG", 20, 101},
    {"strike, strike, foul", Tenth("X X F"), 18, "XXF", 20, 101},
    {"strike, strike, spare refused", Tenth("X X /"), 18, "XX.", 20, 101},
    {"strike, strike, empty mark refused", Tenth("X X E"), 18, "XX.", 20, 101},
    {"strike, count, empty mark refused", Tenth("X 3 E"), 18, "X3.", 20, 94},
    {"strike, count, nine to make nine", Tenth("X 3 6"), 18, "X36", 20, 100},
    {"strike, nine, nine refused", Tenth("X 9 9"), 18, "X9.", 20, 100},
    {"strike, nine, spare", Tenth("X 9 /"), 18, "X9/", 20, 101},
    {"strike, foul, spare fells ten", Tenth("X F /"), 18, "XF/", 20, 101},
    {"strike, foul, miss", Tenth("X F -"), 18, "XF-", 20, 91},
    {"strike, foul, gutter refused", Tenth("X F G"), 18, "XF.", 20, 91},
};

void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.steps; }

} // namespace

class IndependentEntryCheck : public SheetFixture, public testing::WithParamInterface<EntryCase> {};

TEST_P(IndependentEntryCheck, BoxesCursorAndTotal)
{
    const EntryCase& c = GetParam();
    enter(QString::fromStdString(c.steps));
    std::string shown;
    for (int b = c.from; b < c.from + static_cast<int>(strlen(c.shown)); ++b) {
        shown += ShownMark(model->boxText(b));
        // The record holds what the box shows.
        EXPECT_EQ(rec().BoxCode[b] == MarkCode::Empty, c.shown[b - c.from] == '.') << "box " << b;
    }
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(CurBox, c.cursor);
    EXPECT_EQ(model->focusedBox(), c.cursor);
    EXPECT_EQ(rec().FrameScore[10], c.total);
}

INSTANTIATE_TEST_SUITE_P(Rules, IndependentEntryCheck, testing::ValuesIn(EntryCases),
                         [](const auto& info) { return Name(info.param.name); });

// ---- Bonuses ------------------------------------------------------------------------

namespace {

struct BonusCase {
    const char* name;
    const char* boxes; // boxes 0..20 in the notation of SheetFixture::boxes()
    std::vector<int> running;
};

const BonusCase BonusCases[] = {
    {"strike then foul and a count", "X.F5", {15, 20, 20, 20, 20, 20, 20, 20, 20, 20}},
    // a nine let into a strike's second box counts for nothing
    {"strike with a nine in its second box", "X934", {17, 24, 24, 24, 24, 24, 24, 24, 24, 24}},
    {"frames 8 and 9 strikes, open tenth", "9-9-9-9-9-9-9-X.X.72.",
     {9, 18, 27, 36, 45, 54, 63, 90, 109, 118}},
    {"frame 8 strike, frame 9 spare", "9-9-9-9-9-9-9-X.5/9-.",
     {9, 18, 27, 36, 45, 54, 63, 83, 102, 111}},
    {"frame 9 strike, tenth spare", "9-9-9-9-9-9-9-9-X.7/5",
     {9, 18, 27, 36, 45, 54, 63, 72, 92, 107}},
    {"frame 9 strike, tenth foul and spare", "9-9-9-9-9-9-9-9-X.F/5",
     {9, 18, 27, 36, 45, 54, 63, 72, 92, 107}},
    {"frame 9 strike, tenth two strikes and a count", "9-9-9-9-9-9-9-9-X.XX5",
     {9, 18, 27, 36, 45, 54, 63, 72, 102, 127}},
    {"frame 9 spare, tenth foul", "9-9-9-9-9-9-9-9-5/F5.",
     {9, 18, 27, 36, 45, 54, 63, 72, 82, 87}},
    {"tenth strike, foul, spare", "9-9-9-9-9-9-9-9-9-XF/",
     {9, 18, 27, 36, 45, 54, 63, 72, 81, 101}},
    {"tenth foul, spare, count", "9-9-9-9-9-9-9-9-9-F/5",
     {9, 18, 27, 36, 45, 54, 63, 72, 81, 96}},
    {"tenth empty first ball, spare, count", "9-9-9-9-9-9-9-9-9-./5",
     {9, 18, 27, 36, 45, 54, 63, 72, 81, 96}},
};

void PrintTo(const BonusCase& c, std::ostream* os) { *os << c.boxes; }

} // namespace

class IndependentBonusCheck : public SheetFixture, public testing::WithParamInterface<BonusCase> {};

TEST_P(IndependentBonusCheck, RunningScores)
{
    const BonusCase& c = GetParam();
    rec().FrameScore[11] = 7;
    boxes(c.boxes);
    EXPECT_EQ(runningScores(), c.running);
    EXPECT_EQ(rec().FrameScore[0], c.running[9] + 7);
}

INSTANTIATE_TEST_SUITE_P(Games, IndependentBonusCheck, testing::ValuesIn(BonusCases),
                         [](const auto& info) { return Name(info.param.name); });

// ---- Split markings -------------------------------------------------------------------

namespace {

struct MarkingCase {
    const char* name;
    std::string steps; // end with the marked box current; then the game is scored
    int box;
    bool stillMarked;
    int kind;
    const char* text;
    int code;
    int total;
};

const MarkingCase MarkingCases[] = {
    {"spare keeps its kind", "7 / @1 S", 1, false, BoxKindValue::Spare, "／", MarkCode::Spare, 10},
    {"empty box is refused", "@0 S", 0, false, BoxKindValue::Plain, "\u3000", MarkCode::Empty, 0},
    {"count re-entered over the marking keeps it", "8 @0 S @0 7 @0", 0, true, BoxKindValue::Split, "7s",
     7, 7},
    {"box 19 after a strike: nine refused", Tenth("X 9 @19 S"), 19, false, BoxKindValue::Plain,
     "\u3000", MarkCode::Empty, 91},
    {"box 19 after a strike: gutter loses it", Tenth("X G @19 S"), 19, false, BoxKindValue::Plain,
     "Ｇ", MarkCode::Gutter, 91},
    {"box 20 after two strikes: eight kept", Tenth("X X 8 S"), 20, true, BoxKindValue::Split, "8s", 8,
     109},
    {"box 20 after two strikes: strike loses it", Tenth("X X X S"), 20, false, BoxKindValue::Strike,
     "＊", MarkCode::Strike, 111},
    {"box 20 after strike and count: spare loses it", Tenth("X 3 / S"), 20, false,
     BoxKindValue::Spare, "／", MarkCode::Spare, 101},
};

void PrintTo(const MarkingCase& c, std::ostream* os) { *os << c.steps; }

} // namespace

class IndependentSplitCheck : public SheetFixture, public testing::WithParamInterface<MarkingCase> {};

TEST_P(IndependentSplitCheck, ScoringKeepsOrTakesTheMarking)
{
    const MarkingCase& c = GetParam();
    enter(QString::fromStdString(c.steps));
    ASSERT_EQ(CurBox, c.box);
    ASSERT_EQ(model->boxColor(c.box), SplitBoxColor);
    model->Cmd_KEISAN_Click();
    EXPECT_EQ(model->boxColor(c.box), c.stillMarked ? SplitBoxColor : NormalBoxColor);
    EXPECT_EQ(rec().BoxKind[c.box], c.kind);
    EXPECT_EQ(model->boxText(c.box), QString(c.text));
    EXPECT_EQ(rec().BoxMark[c.box], QString(c.text));
    EXPECT_EQ(rec().BoxCode[c.box], c.code);
    EXPECT_EQ(rec().FrameScore[10], c.total);
    EXPECT_EQ(CurBox, c.box);
}

INSTANTIATE_TEST_SUITE_P(Cases, IndependentSplitCheck, testing::ValuesIn(MarkingCases),
                         [](const auto& info) { return Name(info.param.name); });

// ---- Kinds, frame lookup, box clicks and leaving a box ----------------------------------------

TEST_F(SheetFixture, KindsAfterEntriesOverOlderMarks)
{
    struct Case {
        std::string steps;
        int box;
        int kind;
        int code;
    };
    const Case cases[] = {
        // a refused mark still resets the kind of what the box held
        {"X @0 /", 0, BoxKindValue::Plain, MarkCode::Empty},
        // the strike's empty partner was never entered
        {"X", 1, BoxKindValue::NotEntered, MarkCode::Empty},
        // a foul in box 19 under a strike, and under a refused spare
        {Tenth("X F @19 X"), 19, BoxKindValue::Strike, MarkCode::Strike},
        {Tenth("X F @19 /"), 19, BoxKindValue::Foul, MarkCode::Empty},
    };
    for (const Case& c : cases) {
        SetUp();
        enter(QString::fromStdString(c.steps));
        EXPECT_EQ(rec().BoxKind[c.box], c.kind) << c.steps;
        EXPECT_EQ(rec().BoxCode[c.box], c.code) << c.steps;
    }
}

TEST_F(SheetFixture, ThirdBallAfterASpareOnAnEmptyFirstBallOrAfterAnEmptyStrikeRack)
{
    for (const char* tenth : {"./", "X."}) {
        rec().BoxCode[18] = static_cast<uint8_t>(MarkCodeOf(QChar(tenth[0])));
        rec().BoxCode[19] = static_cast<uint8_t>(MarkCodeOf(QChar(tenth[1])));
        CurBox = 20;
        model->fl_check();
        EXPECT_EQ(model->CurFrame, 10) << tenth;
        EXPECT_EQ(CurBox, 20) << tenth;
    }
}

TEST_F(SheetFixture, ClickOnTheLastTwoBoxesLeavesNextBox)
{
    for (int box : {19, 20, 21}) {
        NextBox = 7;
        model->Txt_MARK_Click(box);
        EXPECT_EQ(NextBox, box < 20 ? box : 7) << box;
    }
}

TEST_F(SheetFixture, LeavingASplitMarkedBoxWithoutASplitMarkShowsItsButton)
{
    // Between the split button and the next scoring a box of any code can be
    // marked; only counts of one to eight have a split mark.
    for (int code : {0, 9, 10, 19, 20, 21}) {
        rec().BoxCode[5] = static_cast<uint8_t>(code);
        rec().BoxKind[5] = BoxKindValue::Split;
        model->Txt_MARK_LostFocus(5);
        EXPECT_EQ(model->boxText(5), model->markCaption(code)) << code;
    }
}
