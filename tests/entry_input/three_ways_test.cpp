// One table of whole games, each entered three ways: by the mark buttons, by
// the pins (the pin panel's clicks and quick buttons), and by the keyboard
// (marks typed in mark input, and the pin script typed in pin input). Every
// way must leave the same marks, codes, kinds and scores.
#include "PinFixture.h"

namespace {

struct GameRow {
    const char* name;
    const char* marks;  // mark buttons: "G" "1".."9" "X" "-" "/" "F", "S" the split button
    const char* pins;   // pin script (PinFixture.h)
    std::array<int, 10> running;
};

const GameRow Games[] = {
    {"splits, fouls on either ball, gutter spare, tenth strike and spare",
     "9 - X S 8 / F 9 7 F X X G / 6 2 X 7 /",
     "4 4 .  X  1 4 .  F 4 .  q 1 2 O F  X  X  G .  s e 3 4 3 4 .  X a q w",
     {9, 29, 39, 48, 55, 75, 95, 111, 119, 139}},
    {"perfect game",
     "X X X X X X X X X X X X",
     "X X X X X X X X X X X X",
     {30, 60, 90, 120, 150, 180, 210, 240, 270, 300}},
    {"foul spare, gutter miss, split open frame, tenth spare and a third ball",
     "7 2 F / G - S 6 2 X 9 / 8 1 1 / X 8 / 7",
     "e 3 4 e .  F .  G -  q e 1 4 e 4 .  X  1 .  a 2 2 .  a s q w e 1 2 3 4 .  X  e 4 .  q 1 2",
     {9, 19, 19, 27, 47, 65, 74, 94, 114, 131}},
    {"strikes into the tenth, then a count and a foul after the strike",
     "X X X X X X X X X X 9 F",
     "X X X X X X X X X X w F",
     {30, 60, 90, 120, 150, 180, 210, 240, 269, 288}},
    {"first-ball foul, a split spare, head pin left, tenth strike strike seven",
     "F 8 9 - S 8 / X X 5 3 X X X X X 7",
     "F 3 4 .  1 1 .  w 1 .  X  X  z a q 1 2 1 2 .  X  X  X  X X q 1 2",
     {8, 17, 37, 62, 80, 88, 118, 148, 178, 205}},
    {"open frames, tenth spare and a strike",
     "7 2 7 2 7 2 7 2 7 2 7 2 7 2 7 2 7 2 9 / X",
     "q 1 2 2 .  q 1 2 2 .  q 1 2 2 .  q 1 2 2 .  q 1 2 2 .  q 1 2 2 .  q 1 2 2 .  q 1 2 2 .  "
     "q 1 2 2 .  4 .  X",
     {9, 18, 27, 36, 45, 54, 63, 72, 81, 101}},
    {"nine strikes and an open tenth frame",
     "X X X X X X X X X 7 2",
     "X X X X X X X X X q 1 2 2 .",
     {30, 60, 90, 120, 150, 180, 210, 237, 256, 265}},
};

struct Result {
    QStringList marks;      // BoxMark 0..20
    QStringList texts;      // what the boxes show
    std::vector<int> codes;
    std::vector<int> kinds; // as counts read them
    std::vector<int> scores; // FrameScore 0..11
    std::vector<bool> splitColour;
    bool operator==(const Result&) const = default;
};

void PrintTo(const Result& r, std::ostream* os)
{
    *os << "marks " << r.marks.join('|').toStdString() << "\n  texts " << r.texts.join('|').toStdString()
        << "\n  codes";
    for (int c : r.codes) *os << ' ' << c;
    *os << "\n  kinds";
    for (int k : r.kinds) *os << ' ' << k;
    *os << "\n  scores";
    for (int s : r.scores) *os << ' ' << s;
}

enum class Way { MarkButtons, MarkKeys, Pins, PinKeys };

class ThreeWays : public PinFixture {
protected:
    void restart()
    {
        keyboard.reset();
        navigation.reset();
        pins.reset();
        model.reset();
        SetUp();
    }

    Result enter(Way way, const GameRow& row)
    {
        restart();
        const QString marks = QString::fromUtf8(row.marks);
        const QString script = QString::fromUtf8(row.pins);
        switch (way) {
        case Way::MarkButtons:
            for (const QString& step : marks.split(' ', Qt::SkipEmptyParts)) {
                // A button takes the focus from the ball box before it acts.
                model->focusLeavesBoxes();
                if (step == "S") model->Cmd_spl_Click();
                else model->Cmd_MARK_Click(MarkCodeOf(step[0]));
            }
            break;
        case Way::MarkKeys: {
            QString typed;
            for (const QString& step : marks.split(' ', Qt::SkipEmptyParts))
                typed += step == "S" ? QStringLiteral("+") : step == "X" ? QStringLiteral("*") : step;
            type(typed);
            break;
        }
        case Way::Pins:
            pinMode();
            pinSteps(script);
            break;
        case Way::PinKeys:
            pinMode();
            for (const QString& step : script.split(' ', Qt::SkipEmptyParts)) {
                // OK and box clicks have no key; the quick buttons and moves do.
                if (step == "O" || step.startsWith('@')) pinSteps(step);
                else type(step == "X" ? QStringLiteral("x") : step == "-" ? QStringLiteral("m") : step);
            }
            break;
        }
        model->Cmd_KEISAN_Click();
        Result r;
        const SheetRec& s = rec();
        for (int b = 0; b <= 20; ++b) {
            r.marks << s.BoxMark[b];
            r.texts << model->boxText(b);
            r.codes.push_back(s.BoxCode[b]);
            r.kinds.push_back(CountedBoxKind(s, b));
            r.splitColour.push_back(model->boxColor(b) == SplitBoxColor);
            EXPECT_GE(s.PinsLeft[b], -1) << "box " << b;
            EXPECT_LE(s.PinsLeft[b], 1023) << "box " << b;
        }
        for (int k = 0; k <= 11; ++k) r.scores.push_back(s.FrameScore[k]);
        return r;
    }

    static int MarkCodeOf(QChar c)
    {
        switch (c.unicode()) {
        case 'G': return MarkCode::Gutter;
        case 'X': return MarkCode::Strike;
        case '-': return MarkCode::Miss;
        case '/': return MarkCode::Spare;
        case 'F': return MarkCode::Foul;
        default: return c.digitValue();
        }
    }
};

TEST_F(ThreeWays, EveryGameGivesTheSameSheetByButtonsPinsAndKeys)
{
    for (const GameRow& row : Games) {
        SCOPED_TRACE(row.name);
        const Result buttons = enter(Way::MarkButtons, row);
        std::vector<int> running(buttons.scores.begin() + 1, buttons.scores.begin() + 11);
        EXPECT_EQ(running, std::vector<int>(row.running.begin(), row.running.end()));
        EXPECT_EQ(buttons.scores[0], row.running[9]);
        EXPECT_EQ(enter(Way::MarkKeys, row), buttons) << "typed in mark input";
        EXPECT_EQ(enter(Way::Pins, row), buttons) << "by the pins";
        EXPECT_EQ(enter(Way::PinKeys, row), buttons) << "pins typed in pin input";
    }
}

TEST_F(ThreeWays, PinsRecordTheStandingPinsOfEveryBall)
{
    // The first game by pins: the masks are the pins left standing.
    enter(Way::Pins, Games[0]);
    const SheetRec& s = rec();
    const std::vector<int> masks(s.PinsLeft.begin(), s.PinsLeft.begin() + 21);
    // 9 - (pin 10) | X | 8 / (7-10) | F 9 (10) | 7 F (4-7-8) | X | X | G / | 6 2 (3-6-9-10, then 9-10) | X, 7 / (2-4-5)
    EXPECT_EQ(masks, (std::vector<int>{512, 512, 0, 0, 576, 0, 1023, 512, 200, 200, 0, 0, 0, 0, 1023, 0,
                                       804, 768, 0, 26, 0}));
    EXPECT_EQ(s.BoxKind[4], BoxKindValue::Split);
    EXPECT_EQ(s.BoxMark[4], QStringLiteral("8s"));
}

}
