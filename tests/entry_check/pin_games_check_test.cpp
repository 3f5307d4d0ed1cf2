// Games entered by pins in the score-sheet window, rack by rack, through the
// pin buttons, the quick buttons and the frame buttons: the marks, codes,
// kinds and standing-pin masks each rack leaves, the splits found on first
// balls, and the running score.
#include "CheckFixture.h"

namespace {

using V = std::vector<int>;

class PinGames : public CheckWindowTest {};

// Pin scripts (EntryWindowFixture.h): "zasqwe1234" click pins 1..10, "X" "G"
// "F" "-" "C" the quick buttons, "," "." "O" the frame buttons.
struct Rack {
    const char* what;
    const char* script;
    int first;          // the rack's boxes first..first + size - 1
    V codes;
    V kinds;
    QStringList texts;
    V masks;
    int cursor;         // CurBox afterwards
};

TEST_F(PinGames, AWholeGameRackByRack)
{
    pinInput();
    ASSERT_EQ(CurBox, 0);
    const Rack racks[] = {
        {"7-10 left, both felled: split and spare", "1 4 .", 0, {8, 20}, {2, 3}, {"8s", "／"}, {576, 0}, 2},
        {"a rack started and put back: strike", "z z z .", 2, {10, 30}, {4, 0}, {"＊", "　"}, {0, 0}, 4},
        {"foul button, then 9 and 10 left by the second ball", "F 3 4 .", 4, {21, 8}, {1, 0}, {"Ｆ", "８"},
         {1023, 768}, 6},
        {"gutter button, then the rest felled", "G .", 6, {0, 20}, {0, 3}, {"Ｇ", "／"}, {1023, 0}, 8},
        {"2-8 left (not a split), 8 left standing", "a 2 2 .", 8, {8, 1}, {0, 0}, {"８", "１"}, {130, 128}, 10},
        {"4-6-7-10 left (split), 6 and 10 standing", "q e 1 4 e 4 .", 10, {6, 2}, {2, 0}, {"6s", "２"},
         {616, 544}, 12},
        {"10 left, miss button converts and goes on", "4 -", 12, {9, 19}, {0, 0}, {"９", "－"}, {512, 512}, 14},
        {"strike button", "X", 14, {10, 30}, {4, -1}, {"＊", "　"}, {0, 0}, 16},
        {"strike by a started rack in frame 9", "z z z .", 16, {10, 30}, {4, 0}, {"＊", "　"}, {0, 0}, 18},
        {"strike by a started rack in box 18", "z z z .", 18, {10}, {4}, {"＊"}, {0}, 19},
    };
    for (const Rack& r : racks) {
        SCOPED_TRACE(r.what);
        pins(QString::fromLatin1(r.script));
        const int last = r.first + int(r.codes.size()) - 1;
        EXPECT_EQ(codesOf(r.first, last), r.codes);
        EXPECT_EQ(kinds(r.first, last), r.kinds);
        EXPECT_EQ(texts(r.first, last), r.texts);
        EXPECT_EQ(masks(r.first, last), r.masks);
        EXPECT_EQ(CurBox, r.cursor);
    }
    // Box 19 after the strike: nothing of its rack is recorded yet, so every
    // pin shows the first-ball picture and the first click counts from there.
    EXPECT_EQ(states(), QStringLiteral("0000000000"));
    EXPECT_EQ(shown().BoxCode[19], MarkCode::Empty);

    // Each click in box 19 converts boxes 19 and 20 at once.
    pins(QStringLiteral("a"));
    EXPECT_EQ(texts(19, 20), QStringList({"９", "／"}));
    EXPECT_EQ(masks(19, 20), V({2, 0}));
    EXPECT_EQ(CurBox, 20);
    pins(QStringLiteral("q"));
    EXPECT_EQ(texts(18, 20), QStringList({"＊", "８", "／"}));
    EXPECT_EQ(codesOf(18, 20), V({10, 8, 20}));
    EXPECT_EQ(kinds(18, 20), V({4, 0, 3}));
    EXPECT_EQ(masks(18, 20), V({0, 10, 0}));
    EXPECT_EQ(CurBox, 20);

    EXPECT_EQ(running(), V({20, 38, 46, 64, 73, 81, 90, 120, 148, 168}));
    EXPECT_EQ(score(11), 10);
    EXPECT_EQ(score(0), 178);
    EXPECT_TRUE(sheet().Pct_flame[10]->isEnabled());
    EXPECT_TRUE(sheet().Pct_flame[11]->isEnabled());

    // Shown again (next game and back), the diagrams are painted from the masks.
    key(Qt::Key_PageUp);
    key(Qt::Key_PageDown);
    ASSERT_EQ(CurGame, 0);
    EXPECT_EQ(running(), V({20, 38, 46, 64, 73, 81, 90, 120, 148, 168}));
    auto pinColour = [](int frame, int pin) { return sheet().Model().pinColor(frame * 10 + pin - 1); };
    for (int pin = 1; pin <= 10; ++pin) {
        SCOPED_TRACE(pin);
        EXPECT_EQ(pinColour(0, pin), (pin == 7 || pin == 10) ? Pin2Color : Pin1Color);
        EXPECT_EQ(pinColour(5, pin), (pin == 6 || pin == 10) ? Pin3Color : (pin == 4 || pin == 7) ? Pin2Color
                                                                                                    : Pin1Color);
        EXPECT_EQ(pinColour(2, pin), (pin == 9 || pin == 10) ? Pin3Color : Pin2Color); // foul first ball
        EXPECT_EQ(pinColour(10, pin), (pin == 2 || pin == 4) ? Pin2Color : Pin1Color);
    }
    // A click on frame 6's first box rebuilds its rack from the masks.
    clickBox(10);
    EXPECT_EQ(states(), QStringLiteral("0001021002"));
    clickBox(5);
    EXPECT_EQ(states(), QStringLiteral("1111111122"));
}

struct TenthCase {
    const char* what;
    const char* script;   // after nine open frames (81), in pin input
    V codes;              // boxes 18, 19, 20
    QStringList texts;
    V masks;
    int cursor;
    int total;            // scratch total
};

TEST_F(PinGames, TenthFrameAndItsExtensionRacks)
{
    const TenthCase cases[] = {
        {"4-7-10 left on box 18 (split), spare, then 5 left by the third ball", "q 1 4 . w", {7, 20, 9},
         {"7s", "／", "９"}, {584, 0, 16}, 20, 100},
        {"a second click on a one-ball rack changes nothing", "q 1 4 . w w", {7, 20, 9}, {"7s", "／", "９"},
         {584, 0, 16}, 20, 100},
        {"6-9-10 left (not a split), spare, third ball leaves 7-10 (split)", "3 4 e . 1 4", {7, 20, 8},
         {"７", "／", "8s"}, {800, 0, 576}, 20, 99},
        {"two strikes, third ball leaves 7 then 7-10", "X X 1 4", {10, 10, 8}, {"＊", "＊", "8s"}, {0, 0, 576},
         20, 109},
        {"open tenth: no third ball, the cursor goes back to box 18", "3 3 .", {9, 19, 30}, {"９", "－", "　"},
         {256, 256, -1}, 18, 90},
        {"strike, then 8 left in box 19 and missed by the miss button", "X 2 -", {10, 9, 19}, {"＊", "９", "－"},
         {0, 128, 128}, 20, 100},
        {"three strike buttons", "X X X", {10, 10, 10}, {"＊", "＊", "＊"}, {0, 0, 0}, 20, 111},
    };
    for (const TenthCase& c : cases) {
        SCOPED_TRACE(c.what);
        freshGame();
        nineFrames();
        pinInput();
        pins(QString::fromLatin1(c.script));
        EXPECT_EQ(codesOf(18, 20), c.codes);
        EXPECT_EQ(texts(18, 20), c.texts);
        EXPECT_EQ(masks(18, 20), c.masks);
        EXPECT_EQ(CurBox, c.cursor);
        EXPECT_EQ(score(10), c.total);
    }
}

TEST_F(PinGames, SplitsAreFoundOnFirstBallsOnly)
{
    // Frame 1 leaves 3-4-5 on the first ball (a split, while its mirror 2-5-6
    // is not); frame 2 leaves 2-5-6; frame 3 leaves the sleeper 3-9.
    pinInput();
    pins(QStringLiteral("s q w . a w e . s 3 ."));
    EXPECT_EQ(texts(0, 5), QStringList({"7s", "／", "７", "／", "８", "／"}));
    EXPECT_EQ(kinds(0, 5), V({2, 3, 0, 3, 0, 3}));
    EXPECT_EQ(sheet().Model().boxColor(0), SplitBoxColor);
    EXPECT_EQ(sheet().Model().boxColor(2), NormalBoxColor);
    // The split marking follows the pins when the rack is changed: pin 4 put
    // back to felled leaves 3-5, no split.
    clickBox(0);
    pins(QStringLiteral("q q O"));
    EXPECT_EQ(masks(0, 1), V({20, 0}));
    EXPECT_EQ(texts(0, 1), QStringList({"８", "／"}));
    EXPECT_EQ(shown().BoxKind[0], BoxKindValue::Plain);
    EXPECT_EQ(sheet().Model().boxColor(0), NormalBoxColor);
    // 7-10 standing after the first ball is a split; after the second ball
    // (the head pin felled by it) it is not.
    clickBox(6);
    pins(QStringLiteral("1 4 1 4 ."));
    EXPECT_EQ(texts(6, 7), QStringList({"8s", "－"}));
    clickBox(8);
    pins(QStringLiteral("z 1 4 1 4 ."));
    EXPECT_EQ(texts(8, 9), QStringList({"７", "１"}));
    EXPECT_EQ(kinds(8, 9), V({0, 0}));
    EXPECT_EQ(masks(8, 9), V({577, 576}));
}

struct CorrectionCase {
    const char* what;
    const char* script;   // after nine open frames (81), in pin input; "@n" clicks ball box n
    V codes;              // boxes 18, 19, 20
    QStringList texts;
    V masks;
    int total;
};

// A rack of the tenth frame converted into a strike where its first ball was
// no strike: the balls entered after it were read from the same pins (its
// second ball, and the third ball after a spare) and are no balls now. A
// strike that was there already keeps the balls after it.
TEST_F(PinGames, AStrikeFoundInTheTenthFrameLeavesNoBallOfTheOldReading)
{
    const CorrectionCase cases[] = {
        {"a pin in box 19 clicked by mistake and put back", "X 3 3 3", {10, 10, 30}, {"＊", "＊", "　"},
         {0, 0, -1}, 101},
        {"box 18 taken back to a strike by its pins", "3 . w @18 3 3 O", {10, 30, 30}, {"＊", "　", "　"},
         {0, -1, -1}, 91},
        {"box 18 taken back to a strike by the strike button", "3 . w @18 X", {10, 30, 30}, {"＊", "　", "　"},
         {0, -1, -1}, 91},
        {"a strike in box 18 converted again keeps its bonus balls", "X 2 @18 .", {10, 9, 20},
         {"＊", "９", "／"}, {0, 128, 0}, 101},
        {"a strike in box 19 converted again keeps the third ball", "X X 1 @19 .", {10, 10, 9},
         {"＊", "＊", "９"}, {0, 0, 64}, 110},
    };
    for (const CorrectionCase& c : cases) {
        SCOPED_TRACE(c.what);
        freshGame();
        nineFrames();
        pinInput();
        for (const QString& step : QString::fromLatin1(c.script).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (step.startsWith(QLatin1Char('@'))) clickBox(step.mid(1).toInt());
            else pins(step);
        }
        EXPECT_EQ(codesOf(18, 20), c.codes);
        EXPECT_EQ(texts(18, 20), c.texts);
        EXPECT_EQ(masks(18, 20), c.masks);
        EXPECT_EQ(score(10), c.total);
    }
}

// Mark input: a strike typed over the tenth frame's first ball (or over box
// 19 after a strike) where the ball after it is a spare or a miss. Neither can
// follow a strike, so they go (with the third ball after the spare); a count
// after it can stand and stays for the user to see and overwrite.
TEST_F(PinGames, AStrikeTypedInTheTenthFrameTakesOutBallsThatCannotFollowIt)
{
    struct Case {
        const char* what;
        const char* marks;  // after nine open frames; "@n" clicks ball box n
        V codes;            // boxes 18, 19, 20
        int total;
        int cursor;
    };
    const Case cases[] = {
        {"strike over 7 spare 5", "7 / 5 @18 X", {10, 30, 30}, 91, 19},
        {"strike over 9 miss", "9 - @18 X", {10, 30, 30}, 91, 19},
        {"strike over 7 2 keeps the 2", "7 2 @18 X", {10, 2, 30}, 93, 19},
        {"strike over box 19 holding 3 with a spare after it", "X 3 / @19 X", {10, 10, 30}, 101, 20},
        {"strike over box 19 holding 3 with a miss after it", "X 3 - @19 X", {10, 10, 30}, 101, 20},
        {"strike over box 19 holding 3 with a 5 after it keeps the 5", "X 3 5 @19 X", {10, 10, 5}, 106, 20},
        {"a strike typed again over a strike keeps what follows", "X 8 / @18 X", {10, 8, 20}, 101, 19},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshGame();
        nineFrames();
        for (const QString& m : QString::fromLatin1(c.marks).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (m.startsWith(QLatin1Char('@'))) clickBox(m.mid(1).toInt());
            else marks(m);
        }
        EXPECT_EQ(codesOf(18, 20), c.codes);
        EXPECT_EQ(score(10), c.total);
        EXPECT_EQ(CurBox, c.cursor);
    }
}

struct QuickCase {
    const char* what;
    const char* setup;    // mark buttons after a fresh game ("" none), then pin input
    const char* script;   // pin script; "@n" clicks ball box n
    int first;
    V codes;
    V kinds;
    V masks;
    int cursor;
    const char* states;   // "" not checked
};

TEST_F(PinGames, QuickButtons)
{
    const QuickCase cases[] = {
        {"strike on a fresh frame", "9 - 9 -", "X", 4, {10, 30}, {4, -1}, {0, 0}, 6, ""},
        {"strike pressed on the second box", "9 - 9 -", "q 1 2 O X", 4, {10, 30}, {4, 3}, {0, 0}, 6, ""},
        {"gutter on the first box", "9 - 9 -", "G", 4, {0, 30}, {0, -1}, {1023, 0}, 5, "1111111111"},
        {"gutter on the second box: only the focus", "9 - 9 -", "q 1 2 O G", 4, {7, 20}, {0, 3}, {200, 0}, 5,
         "0001001100"},
        {"foul on the first box", "9 - 9 -", "F", 4, {21, 30}, {1, -1}, {1023, 0}, 5, "1111111111"},
        {"foul on the second box after a converted first ball", "9 - 9 -", "q 1 2 O F", 4, {7, 21}, {0, 1},
         {200, 200}, 6, ""},
        {"foul on the second box before the first is converted", "9 - 9 -", "q 1 2 @5 F @5 O", 4, {7, 21},
         {0, 1}, {200, 200}, 5, ""},
        {"miss with the first ball recorded: converted, next frame", "9 - 9 -", "q 1 2 -", 4, {7, 19}, {0, 0},
         {200, 200}, 6, ""},
        {"miss after a strike: only the focus", "9 - 9 -", "X @4 -", 4, {10, 30}, {4, -1}, {0, 0}, 4, ""},
        {"miss on an unrecorded frame: only the focus", "9 - 9 -", "-", 4, {30, 30}, {-1, -1}, {-1, -1}, 4, ""},
        {"clear frame 3", "9 - 9 -", "q 1 2 O C", 4, {30, 30}, {-1, -1}, {-1, -1}, -1, "0000000000"},
        {"strike in box 18 leaves box 19 unrecorded", "9 - 9 - 9 - 9 - 9 - 9 - 9 - 9 - 9 -", "X", 18,
         {10, 30, 30}, {4, -1, -1}, {0, -1, -1}, 19, "0000000000"},
        {"gutter in box 19 after a strike", "9 - 9 - 9 - 9 - 9 - 9 - 9 - 9 - 9 -", "X G", 18, {10, 0, 30},
         {4, 0, -1}, {0, 1023, 0}, 20, "1111111111"},
        {"foul in box 19 after a strike", "9 - 9 - 9 - 9 - 9 - 9 - 9 - 9 - 9 -", "X F", 18, {10, 21, 30},
         {4, 1, -1}, {0, 1023, 0}, 20, "1111111111"},
        {"foul in box 20 after two strikes", "9 - 9 - 9 - 9 - 9 - 9 - 9 - 9 - 9 -", "X X F", 18, {10, 10, 21},
         {4, 4, 1}, {0, 0, 1023}, 20, "1111111111"},
        {"gutter in box 20 after two strikes", "9 - 9 - 9 - 9 - 9 - 9 - 9 - 9 - 9 -", "X X G", 18, {10, 10, 0},
         {4, 4, 0}, {0, 0, 1023}, 20, "1111111111"},
        {"strike in box 20 after a spare", "9 - 9 - 9 - 9 - 9 - 9 - 9 - 9 - 9 -", "3 . X", 18, {9, 20, 10},
         {0, 3, 4}, {256, 0, 0}, 20, "0000000000"},
        {"miss in box 19 unrecorded after a strike: only the focus", "9 - 9 - 9 - 9 - 9 - 9 - 9 - 9 - 9 -",
         "X -", 18, {10, 30, 30}, {4, -1, -1}, {0, -1, -1}, 19, ""},
        {"miss on a one-ball rack: nothing", "9 - 9 - 9 - 9 - 9 - 9 - 9 - 9 - 9 -", "X X -", 18, {10, 10, 30},
         {4, 4, -1}, {0, 0, -1}, 20, ""},
        {"foul dropped when a pin is put back to the first ball", "9 - 9 -", "F 1 1 O", 4, {1, 20}, {0, 3},
         {959, 0}, 5, ""},
        {"foul in box 18, then 9 left standing in box 19", "9 - 9 - 9 - 9 - 9 - 9 - 9 - 9 - 9 -", "F 3", 18,
         {21, 9, 30}, {1, 0, -1}, {1023, 256, -1}, 19, "1111111121"},
        {"foul in box 20 after a strike and a nine", "9 - 9 - 9 - 9 - 9 - 9 - 9 - 9 - 9 -", "X 2 F", 18,
         {10, 9, 21}, {4, 0, 1}, {0, 128, 128}, 20, "0000000200"},
        {"foul in box 20 after a spare", "9 - 9 - 9 - 9 - 9 - 9 - 9 - 9 - 9 -", "3 . F", 18, {9, 20, 21},
         {0, 3, 1}, {256, 0, 1023}, 20, "1111111111"},
        {"clear in box 20 empties the whole tenth frame", "9 - 9 - 9 - 9 - 9 - 9 - 9 - 9 - 9 -", "q 1 4 . w C",
         18, {30, 30, 30}, {-1, -1, -1}, {-1, -1, -1}, 18, "0000000000"},
    };
    for (const QuickCase& c : cases) {
        SCOPED_TRACE(c.what);
        freshGame();
        marks(QString::fromLatin1(c.setup));
        pinInput();
        for (const QString& step : QString::fromLatin1(c.script).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (step.startsWith(QLatin1Char('@'))) clickBox(step.mid(1).toInt());
            else pins(step);
        }
        const int last = c.first + int(c.codes.size()) - 1;
        EXPECT_EQ(codesOf(c.first, last), c.codes);
        EXPECT_EQ(kinds(c.first, last), c.kinds);
        EXPECT_EQ(masks(c.first, last), c.masks);
        if (c.cursor >= 0) EXPECT_EQ(CurBox, c.cursor);
        if (*c.states) EXPECT_EQ(states(), QString::fromLatin1(c.states));
    }
}

TEST_F(PinGames, ClearBlanksItsDiagramsAndLeavesTheScoreUntilTheNextScoring)
{
    marks(QStringLiteral("9 - 9 -"));
    pinInput();
    pins(QStringLiteral("q 1 2 . X"));
    ASSERT_EQ(score(3), 38);
    clickBox(4);
    pins(QStringLiteral("C"));
    for (int shape = 0; shape < 120; ++shape) {
        if (shape >= 20 && shape < 30) EXPECT_EQ(sheet().Model().pinColor(shape), BlankPinColor) << shape;
    }
    EXPECT_EQ(sheet().Model().pinColor(30), Pin1Color); // frame 4's strike keeps its diagram
    EXPECT_EQ(score(3), 38);
    click(sheet().Cmd_KEISAN);
    EXPECT_EQ(score(3), 18);
    EXPECT_EQ(score(4), 28);

    // The tenth frame's clear blanks diagrams 9, 10 and 11.
    freshGame();
    nineFrames();
    pinInput();
    pins(QStringLiteral("X 2"));
    ASSERT_EQ(texts(18, 20), QStringList({"＊", "９", "／"}));
    pins(QStringLiteral("C"));
    for (int shape = 90; shape < 120; ++shape) EXPECT_EQ(sheet().Model().pinColor(shape), BlankPinColor) << shape;
    EXPECT_EQ(CurBox, 18);
}

TEST_F(PinGames, PicturesOfTheWindowMidRackAndAfterASplit)
{
    pinInput();
    pins(QStringLiteral("1 4 ."));
    ASSERT_EQ(texts(0, 1), QStringList({"8s", "／"}));
    GrabWindow(sheet(), QStringLiteral("check_pin_after_split.png"));
    pins(QStringLiteral("q 1 1 2 2"));
    ASSERT_EQ(states(), QStringLiteral("0001002200"));
    GrabWindow(sheet(), QStringLiteral("check_pin_mid_rack.png"));
    pins(QStringLiteral("O"));
    EXPECT_EQ(texts(2, 3), QStringList({"７", "１"}));
}

}
