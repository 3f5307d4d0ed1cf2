#include "SheetFixture.h"

namespace {

// A sequence of steps and what the boxes hold afterwards. `shown` lists the
// texts of boxes from `from` on ("." for an empty box); `cursor` is CurBox
// once the last step has finished.
struct EntryCase {
    std::string name;
    std::string steps;
    int from;
    const char* shown;
    int cursor;
};

QString Shown(ScoreSheetModel& m, int from, int count)
{
    QString s;
    for (int b = from; b < from + count; ++b) {
        const QString t = m.boxText(b);
        if (t == EmptyBoxText) s += '.';
        else if (t == "＊") s += 'X';
        else if (t == "／") s += '/';
        else if (t == "－") s += '-';
        else if (t == "Ｆ") s += 'F';
        else if (t == "Ｇ") s += 'G';
        else if (t.size() == 1 && t[0].unicode() >= 0xFF11 && t[0].unicode() <= 0xFF19)
            s += QChar('0' + t[0].unicode() - 0xFF10);
        else s += '?';
    }
    return s;
}

// Frames 1..9 open (81 pins), then the tenth frame's steps.
std::string Tenth(const char* steps)
{
    return std::string("9 - 9 - 9 - 9 - 9 - 9 - 9 - 9 - 9 - ") + steps;
}

const EntryCase Cases[] = {
    // frames 1..9, first ball
    {"strike leaves the second box empty", "9 - 9 - X", 4, "X.", 6},
    {"count moves to the second ball", "7", 0, "7.", 1},
    {"foul as first ball", "F", 0, "F.", 1},
    {"gutter as first ball", "G", 0, "G.", 1},
    {"spare as first ball refused", "/", 0, "..", 0},
    {"miss as first ball refused", "-", 0, "..", 0},
    {"empty mark as first ball refused", "E", 0, "..", 0},
    {"strike over a spare empties the spare", "7 / @0 X", 0, "X..", 2},
    // frames 1..9, second ball
    {"counts over ten refused", "7 5", 0, "7.", 1},
    {"counts of ten refused", "7 3", 0, "7.", 1},
    {"spare accepted", "7 /", 0, "7/.", 2},
    {"gutter then nine", "G 9", 0, "G9", 2},
    {"second-ball gutter refused", "7 G", 0, "7.", 1},
    {"second-ball strike refused", "7 X", 0, "7.", 1},
    {"miss after a count", "7 -", 0, "7-", 2},
    {"foul after a count", "7 F", 0, "7F", 2},
    {"count after a foul", "F 5", 0, "F5", 2},
    {"count after an empty first ball", "@1 5", 0, ".5", 2},
    {"empty mark as second ball moves on", "7 E", 0, "7.", 2},
    {"spare after a strike refused", "X @1 /", 0, "X.", 1},
    {"miss after a strike refused", "X @1 -", 0, "X.", 1},
    {"foul after a strike refused", "X @1 F", 0, "X.", 1},
    {"one after a strike refused", "X @1 1", 0, "X.", 1},
    {"eight after a strike refused", "X @1 8", 0, "X.", 1},
    {"nine after a strike passes the sum test", "X @1 9", 0, "X9", 2},
    {"a refused box keeps the cursor for the next try", "7 5 /", 0, "7/", 2},
    // tenth frame, first ball
    {"tenth spare as first ball refused", Tenth("/"), 18, "...", 18},
    {"tenth miss as first ball refused", Tenth("-"), 18, "...", 18},
    {"tenth count", Tenth("7"), 18, "7..", 19},
    {"tenth strike", Tenth("X"), 18, "X..", 19},
    // tenth frame after a first-ball count
    {"open tenth: no third ball", Tenth("7 2"), 18, "72.", 19},
    {"tenth counts of ten refused", Tenth("7 3"), 18, "7..", 19},
    {"tenth second-ball gutter refused", Tenth("7 G"), 18, "7..", 19},
    {"tenth second-ball strike refused", Tenth("7 X"), 18, "7..", 19},
    {"tenth miss after a count", Tenth("7 -"), 18, "7-.", 19},
    {"tenth spare goes to the third ball", Tenth("7 /"), 18, "7/.", 20},
    {"third ball after a spare", Tenth("7 / 5"), 18, "7/5", 20},
    {"strike after a spare", Tenth("7 / X"), 18, "7/X", 20},
    {"miss after a spare refused", Tenth("7 / -"), 18, "7/.", 20},
    {"spare after a spare refused", Tenth("7 / /"), 18, "7/.", 20},
    {"third ball replaced in place", Tenth("7 / 5 6"), 18, "7/6", 20},
    // foul in box 19 after a count: the focus goes to box 20, which has no
    // ball in an open frame and sends it back to box 18
    {"tenth foul after a count", Tenth("7 F"), 18, "7F.", 18},
    // tenth frame after a strike
    {"strike, strike, strike", Tenth("X X X"), 18, "XXX", 20},
    {"strike, strike, count", Tenth("X X 7"), 18, "XX7", 20},
    {"strike, strike, miss refused", Tenth("X X -"), 18, "XX.", 20},
    {"strike, count goes to box 20", Tenth("X 3"), 18, "X3.", 20},
    {"strike, count: counts of ten refused", Tenth("X 3 7"), 18, "X3.", 20},
    {"strike, count, spare", Tenth("X 3 /"), 18, "X3/", 20},
    {"strike, count, miss", Tenth("X 3 -"), 18, "X3-", 20},
    {"strike, count, foul", Tenth("X 3 F"), 18, "X3F", 20},
    {"strike, count: second-ball gutter refused", Tenth("X 3 G"), 18, "X3.", 20},
    {"strike, count: second-ball strike refused", Tenth("X 3 X"), 18, "X3.", 20},
    {"strike, then spare refused", Tenth("X /"), 18, "X..", 19},
    {"strike, then miss refused", Tenth("X -"), 18, "X..", 19},
    {"strike, gutter, nine", Tenth("X G 9"), 18, "XG9", 20},
    {"strike, foul, count", Tenth("X F 9"), 18, "XF9", 20},
    {"re-entering box 19 after a strike empties box 20", Tenth("X X X @19 5"), 18, "X5.", 20},
};

void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.steps; }

} // namespace

class MarkEntry : public SheetFixture, public testing::WithParamInterface<EntryCase> {};

TEST_P(MarkEntry, FrameRules)
{
    const EntryCase& c = GetParam();
    enter(QString::fromStdString(c.steps));
    const int count = static_cast<int>(strlen(c.shown));
    EXPECT_EQ(Shown(*model, c.from, count), QString(c.shown));
    EXPECT_EQ(CurBox, c.cursor);
    EXPECT_EQ(model->focusedBox(), c.cursor);
    // The record agrees with what is shown.
    for (int b = c.from; b < c.from + count; ++b) {
        if (c.shown[b - c.from] == '.') EXPECT_EQ(rec().BoxCode[b], MarkCode::Empty) << "box " << b;
        else EXPECT_NE(rec().BoxCode[b], MarkCode::Empty) << "box " << b;
    }
}

INSTANTIATE_TEST_SUITE_P(Rules, MarkEntry, testing::ValuesIn(Cases), [](const auto& info) {
    std::string n = info.param.name;
    for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

TEST_F(SheetFixture, WholeGamesEnteredMarkByMark)
{
    struct Game {
        const char* steps;
        int total;
        int lastCursor;
    };
    const Game games[] = {
        {"X X X X X X X X X X X X", 300, 20},
        {"5 / 5 / 5 / 5 / 5 / 5 / 5 / 5 / 5 / 5 / 5", 150, 20},
        {"9 - 9 - 9 - 9 - 9 - 9 - 9 - 9 - 9 - 7 2", 90, 19},
        {"F / X G 9 7 - X X 8 1 6 / X X 9 /", 180, 20},
    };
    for (const Game& g : games) {
        SetUp();
        enter(g.steps);
        EXPECT_EQ(rec().FrameScore[10], g.total) << g.steps;
        EXPECT_EQ(model->scoreText(10), QString::number(g.total)) << g.steps;
        EXPECT_EQ(CurBox, g.lastCursor) << g.steps;
    }
}

TEST_F(SheetFixture, FoulInTheTenthKeepsItsKindUnderACount)
{
    enter(Tenth("X F").c_str());
    EXPECT_EQ(rec().BoxKind[19], BoxKindValue::Foul);
    enter("@19 3");
    EXPECT_EQ(rec().BoxCode[19], 3);
    EXPECT_EQ(rec().BoxKind[19], BoxKindValue::Foul);
    // Box 18 and the boxes of frames 1..9 take kind 0 under a new mark.
    enter("@0 F @0 7");
    EXPECT_EQ(rec().BoxKind[0], BoxKindValue::Plain);
}

TEST_F(SheetFixture, NoThirdBallInAnOpenTenthFrame)
{
    enter(Tenth("7 2").c_str());
    // Clicking box 20 sends the cursor back to the frame's first ball.
    enter("@20");
    EXPECT_EQ(CurBox, 18);
    EXPECT_EQ(model->CurFrame, 9);

    // An operation that puts the cursor on box 20 itself: every mark is refused.
    for (const char* mark : {"5", "X", "F", "-"}) {
        CurBox = 20;
        enter(mark);
        EXPECT_EQ(rec().BoxCode[20], MarkCode::Empty) << mark;
        EXPECT_EQ(model->boxText(20), EmptyBoxText) << mark;
        EXPECT_EQ(CurBox, 18) << mark;
    }
    EXPECT_EQ(rec().FrameScore[10], 90);
}

TEST_F(SheetFixture, MarksTypedOverAFrameForgetItsPins)
{
    for (int pin = 0; pin < 10; ++pin) model->setPinColor(10 + pin, 0x123456);
    rec().PinsLeft[2] = 64;
    rec().PinsLeft[3] = 0;
    enter("9 - 7");
    EXPECT_EQ(rec().PinsLeft[2], -1);
    EXPECT_EQ(rec().PinsLeft[3], -1);
    for (int pin = 0; pin < 10; ++pin) EXPECT_EQ(model->pinColor(10 + pin), BlankPinColor);

    // A strike records its mask 0 only in pin mode.
    enter("@4 X");
    EXPECT_EQ(rec().PinsLeft[4], -1);
    model->setModeCaption(PinModeCaption);
    rec().PinsLeft[7] = 5;
    enter("@6 X");
    EXPECT_EQ(rec().PinsLeft[6], 0);
    EXPECT_EQ(rec().PinsLeft[7], 5);
}

TEST_F(SheetFixture, TenthFrameMasksFollowTheRack)
{
    // After a strike in box 18 the marks of boxes 19 and 20 belong to the
    // extension frame: their masks are forgotten, not those of the tenth.
    enter(Tenth("X").c_str());
    rec().PinsLeft[18] = 0;
    rec().PinsLeft[19] = 7;
    rec().PinsLeft[20] = 7;
    enter("3");
    EXPECT_EQ(model->CurFrame, 10);
    EXPECT_EQ(rec().PinsLeft[18], 0);
    EXPECT_EQ(rec().PinsLeft[19], -1);
    EXPECT_EQ(rec().PinsLeft[20], -1);
}

TEST_F(SheetFixture, EveryEntryRaisesNextBox)
{
    enter(Tenth("X X X").c_str());
    EXPECT_EQ(NextBox, 20);
    enter("7 8");
    EXPECT_EQ(NextBox, 22);
    EXPECT_EQ(CurBox, 20);
}

TEST_F(SheetFixture, BoxArrows)
{
    enter("7 / 5"); // cursor on box 3
    enter("<");
    EXPECT_EQ(CurBox, 2);
    enter("< < <");
    EXPECT_EQ(CurBox, 0);
    enter(">");
    EXPECT_EQ(CurBox, 1);

    // Past the last box after entries in box 20: back goes to box 20, forward
    // to the focus sink, which hands on to box 0.
    SetUp();
    enter(Tenth("X X X 7 8").c_str());
    ASSERT_EQ(NextBox, 22);
    enter("<");
    EXPECT_EQ(CurBox, 20);
    enter("7 8 >");
    EXPECT_EQ(CurBox, 0);

    // After a move refused by the handicap check NextBox is -1.
    NextBox = -1;
    enter("<");
    EXPECT_EQ(CurBox, 0);
    NextBox = -1;
    enter(">");
    EXPECT_EQ(CurBox, 0);
}

TEST_F(SheetFixture, ArrowsRunTheRackConversionFirst)
{
    std::vector<int> calls;
    model->moveflame = [&](int index) {
        calls.push_back(index);
        model->setFocusToBox(CurBox);
    };
    enter("7 > <");
    EXPECT_EQ(calls, (std::vector<int>{2, 2}));
    EXPECT_EQ(CurBox, 1);
}

// A first ball typed again over an open frame must not leave a frame of more
// than ten pins: the second count that no longer fits is taken out.
TEST_F(SheetFixture, FirstBallTypedAgainDropsASecondCountThatNoLongerFits)
{
    struct Case {
        const char* steps;
        int firstBox;
        uint8_t first, second;
        int frameScore;
    } cases[] = {
        {"7 2 @0 9", 0, 9, MarkCode::Empty, 9},       // 9 + 2 > 10: the 2 goes
        {"7 2 @0 8", 0, 8, MarkCode::Empty, 8},      // 8 + 2 = 10 needs the spare button: goes too
        {"7 2 @0 5", 0, 5, 2, 7},                    // still fits: kept
        {"7 / @0 9", 0, 9, MarkCode::Spare, 10},     // a spare takes the rest: kept
        {"G 9 @0 F", 0, 21, 9, 9},                   // a foul felled nothing: kept
    };
    for (const Case& c : cases) {
        SetUp();
        enter(c.steps);
        EXPECT_EQ(rec().BoxCode[c.firstBox], c.first) << c.steps;
        EXPECT_EQ(rec().BoxCode[c.firstBox + 1], c.second) << c.steps;
        EXPECT_EQ(rec().FrameScore[1], c.frameScore) << c.steps;
    }

    // The tenth frame: 7 2, then 9 over the 7 empties boxes 19 and 20.
    SetUp();
    enter("X X X X X X X X X 7 2 @18 9");
    EXPECT_EQ(rec().BoxCode[18], 9);
    EXPECT_EQ(rec().BoxCode[19], MarkCode::Empty);
    EXPECT_EQ(rec().BoxCode[20], MarkCode::Empty);
}
