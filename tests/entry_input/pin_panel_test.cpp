// The pin panel step by step: the pin states, pictures, diagram colours and
// masks of a rack as it is started and clicked, the racks of the tenth frame
// and its extensions, the mode switch and the frame diagrams.
#include "PinFixture.h"

namespace {

class PinPanelSteps : public PinFixture {
protected:
    void SetUp() override
    {
        PinFixture::SetUp();
        pinMode();
    }
    QString pictures() const
    {
        QString s;
        for (int pin = 0; pin < 10; ++pin) {
            const QString p = pins->pinPicture(pin);
            s += p == Pin1Name ? '1' : p == Pin2Name ? '2' : p == Pin3Name ? '3' : '?';
        }
        return s;
    }
    // Diagram colours of frame f: "." blank, "1".."3" the pin colours.
    QString diagram(int frame) const
    {
        QString s;
        for (int pin = 0; pin < 10; ++pin) {
            const int32_t c = model->pinColor(frame * 10 + pin);
            s += c == BlankPinColor ? '.' : c == Pin1Color ? '1' : c == Pin2Color ? '2' : c == Pin3Color ? '3' : '?';
        }
        return s;
    }
    std::pair<int, int> masks(int first) const { return {rec().PinsLeft[first], rec().PinsLeft[first + 1]}; }
    using PinFixture::rec;
    const SheetRec& rec() const { return Sheet(CurSlot, CurGame); }
};

TEST_F(PinPanelSteps, ARackIsStartedByItsFirstClickAndCycledThroughThreeStates)
{
    pinSteps("X X"); // frames 1 and 2
    ASSERT_EQ(CurBox, 4);
    // Never recorded: first-ball pictures, blank diagram, all states 0.
    EXPECT_EQ(states(), "0000000000");
    EXPECT_EQ(pictures(), "1111111111");
    EXPECT_EQ(diagram(2), "..........");
    EXPECT_EQ(model->diagramColor(2), NormalBoxColor); // the current frame is highlighted
    EXPECT_EQ(model->diagramColor(1), BlankPinColor);

    pinSteps("1"); // pin 7
    EXPECT_EQ(diagram(2), "1111112111");
    EXPECT_EQ(states(), "0000001000");
    EXPECT_EQ(pictures(), "1111112111");
    EXPECT_EQ(masks(4), std::make_pair(64, 0));
    EXPECT_EQ(rec().BoxCode[4], MarkCode::Empty);
    EXPECT_EQ(rec().BoxKind[4], BoxKindValue::NotEntered);
    EXPECT_EQ(rec().BoxCode[5], MarkCode::Empty);

    pinSteps("1");
    EXPECT_EQ(states(), "0000002000");
    EXPECT_EQ(diagram(2), "1111113111");
    EXPECT_EQ(masks(4), std::make_pair(64, 64));
    pinSteps("1");
    EXPECT_EQ(states(), "0000000000");
    EXPECT_EQ(pictures(), "1111111111");
    EXPECT_EQ(masks(4), std::make_pair(0, 0));
    // Nothing is converted on boxes 0..18 until the user converts.
    EXPECT_EQ(rec().BoxCode[4], MarkCode::Empty);
    EXPECT_EQ(CurBox, 4);
}

TEST_F(PinPanelSteps, TheRackIsRebuiltFromItsMasksAtEveryFocusChange)
{
    rec().PinsLeft[6] = 1023; // a foul's first ball
    rec().PinsLeft[7] = 0;
    clickBox(6);
    EXPECT_EQ(states(), "1111111111");
    EXPECT_EQ(pictures(), "2222222222");
    EXPECT_EQ(diagram(3), "2222222222");
    rec().PinsLeft[7] = 1023;
    clickBox(7);
    EXPECT_EQ(states(), "2222222222");
    EXPECT_EQ(pictures(), "3333333333");

    // A first mask not recorded: shown blank, and the second forgotten too.
    rec().PinsLeft[8] = -1;
    rec().PinsLeft[9] = 64;
    clickBox(9);
    EXPECT_EQ(states(), "0000000000");
    EXPECT_EQ(diagram(4), "..........");
    EXPECT_EQ(rec().PinsLeft[9], -1);

    // The pins in progress survive a look at another box.
    clickBox(8);
    pinSteps("1 4 4");
    clickBox(2);
    clickBox(9);
    EXPECT_EQ(states(), "0000001002");
    EXPECT_EQ(diagram(4), "1111112113");
}

TEST_F(PinPanelSteps, ConvertingARack)
{
    struct Case {
        const char* script;   // on frame 3, after two strikes
        const char* marks;    // boxes 4 and 5 afterwards
        int cursor;
    };
    const Case cases[] = {
        {"1 4 O", "8s/", 5},        // 7-10 split, both felled by the second ball
        {"4 1 1 O", "8s1", 5},      // pin 10 felled by the second ball, pin 7 left
        {"1 1 4 4 O", "8s-", 5},    // both left: a miss
        {"1 1 1 O", "X.", 5},       // every pin back to the first ball: a strike
        {"1 1 1 .", "X.", 6},       // the next-frame button goes on to frame 4
        {"F O", "F/", 5},           // a recorded foul stays; ten pins for the second ball
        {"F 1 1 O", "1/", 5},       // one pin clicked through: no longer a foul
        {"q 1 2 .", "7/", 6},       // three pins felled by the second ball
        {"q q 1 1 2 2 .", "7-", 6}, // three pins left standing after both balls
        {"q 1 2 -", "7-", 6},       // the miss button: the second ball fells none, on to the next frame
        {"q w e q w e .", "7s-", 6}, // 4-5-6 is a split
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        SetUp();
        pinSteps(QStringLiteral("X X ") + c.script);
        QString shown;
        for (int b = 4; b <= 5; ++b) {
            const QString t = rec().BoxMark[b];
            shown += t == EmptyBoxText ? QStringLiteral(".") : t == "＊" ? QStringLiteral("X")
                : t == "／" ? QStringLiteral("/") : t == "－" ? QStringLiteral("-") : t == "Ｆ" ? QStringLiteral("F")
                : t.size() == 1 && t[0].unicode() >= 0xFF10 ? QString(QChar('0' + t[0].unicode() - 0xFF10)) : t;
        }
        EXPECT_EQ(shown, QString::fromLatin1(c.marks));
        EXPECT_EQ(CurBox, c.cursor);
    }
}

TEST_F(PinPanelSteps, QuickButtonsThatOnlyGiveTheFocusBack)
{
    // Miss on a frame not recorded, miss after a strike, gutter on a second box.
    pinSteps("-");
    EXPECT_EQ(CurBox, 0);
    EXPECT_EQ(rec().BoxCode[1], MarkCode::Empty);
    pinSteps("X");
    clickBox(1);
    pinSteps("-");
    EXPECT_EQ(CurBox, 1);
    EXPECT_EQ(rec().BoxCode[1], MarkCode::Empty);
    clickBox(2);
    pinSteps("1 2");
    clickBox(3);
    pinSteps("G");
    EXPECT_EQ(CurBox, 3);
    EXPECT_EQ(rec().BoxCode[3], MarkCode::Empty);
    EXPECT_EQ(masks(2), std::make_pair(192, 0));

    // The gutter on box 20, the second ball of the rack after a tenth-frame
    // strike, is no ball of that rack either: box 19 keeps its count.
    Sheet.allocate(LastSlot, MaxGame);
    SetUp();
    pinSteps("X X X X X X X X X X a");
    ASSERT_EQ(CurBox, 20);
    pinSteps("G");
    EXPECT_EQ(CurBox, 20);
    EXPECT_EQ(rec().BoxMark[19], QStringLiteral("９"));
    EXPECT_EQ(rec().BoxCode[20], MarkCode::Spare);
    EXPECT_EQ(masks(19), std::make_pair(2, 0));
    pinSteps("O");
    EXPECT_EQ(rec().BoxMark[19], QStringLiteral("９"));
}

TEST_F(PinPanelSteps, ARackStartedOverAPartRecordReadsAsAllFelled)
{
    // A rack whose second ball was never recorded shows every pin standing;
    // the first click starts the rack afresh, with all ten pins down.
    rec().PinsLeft[4] = 64;
    rec().PinsLeft[5] = -1;
    clickBox(4);
    EXPECT_EQ(states(), "2222222222");
    pinSteps("s");
    EXPECT_EQ(states(), "0010000000");
    EXPECT_EQ(masks(4), std::make_pair(4, 0));
    pinSteps("O");
    EXPECT_EQ(rec().BoxMark[4], QStringLiteral("９"));
    EXPECT_EQ(rec().BoxCode[5], MarkCode::Spare);
}

TEST_F(PinPanelSteps, ClearEmptiesOneFrameOrTheWholeTenth)
{
    pinSteps("X X X X 1 4 .");
    ASSERT_EQ(rec().BoxKind[8], BoxKindValue::Split);
    const int16_t total = rec().FrameScore[10];
    clickBox(8);
    pinSteps("C");
    EXPECT_EQ(diagram(4), "..........");
    EXPECT_EQ(diagram(3), "1111111111");
    EXPECT_EQ(masks(8), std::make_pair(-1, -1));
    EXPECT_EQ(rec().BoxCode[8], MarkCode::Empty);
    EXPECT_EQ(rec().BoxKind[9], BoxKindValue::NotEntered);
    EXPECT_EQ(model->boxText(8), QString());
    EXPECT_EQ(model->boxColor(8), NormalBoxColor);
    EXPECT_EQ(rec().FrameScore[10], total); // not rescored until the next scoring

    Sheet.allocate(LastSlot, MaxGame);
    SetUp();
    pinSteps("X X X X X X X X X X X X");
    clickBox(19);
    pinSteps("C");
    for (int b = 18; b <= 20; ++b) {
        EXPECT_EQ(rec().BoxCode[b], MarkCode::Empty) << b;
        EXPECT_EQ(rec().PinsLeft[b], -1) << b;
    }
    EXPECT_EQ(diagram(9) + diagram(10) + diagram(11), QString(30, '.'));
    EXPECT_EQ(diagram(8), "1111111111");
    EXPECT_EQ(CurBox, 18);
}

TEST_F(PinPanelSteps, TheTenthFramesExtensionRacks)
{
    pinSteps("X X X X X X X X X");
    ASSERT_EQ(CurBox, 18);
    // In box 18 nothing is converted until OK.
    pinSteps("a q");
    EXPECT_EQ(rec().BoxCode[18], MarkCode::Empty);
    // Pins back to a strike, converted: box 19 starts a new rack, not recorded.
    pinSteps("a a q q .");
    EXPECT_EQ(rec().BoxCode[18], MarkCode::Strike);
    EXPECT_EQ(CurBox, 19);
    EXPECT_EQ(model->CurFrame, 10);
    EXPECT_EQ(rec().PinsLeft[19], -1);
    EXPECT_EQ(diagram(10), "..........");
    // OK on the untouched rack enters nothing.
    pinSteps("O");
    EXPECT_EQ(rec().BoxCode[19], MarkCode::Empty);
    EXPECT_EQ(rec().BoxCode[20], MarkCode::Empty);

    // Pins 2 and 4 stand after box 19's ball and box 20's ball fells them:
    // the first click converts both boxes and moves the cursor to box 20.
    pinSteps("a");
    EXPECT_EQ(rec().BoxMark[19], QStringLiteral("９"));
    EXPECT_EQ(rec().BoxCode[20], MarkCode::Spare);
    EXPECT_EQ(CurBox, 20);
    pinSteps("q");
    EXPECT_EQ(rec().BoxMark[19], QStringLiteral("８"));
    EXPECT_EQ(rec().BoxCode[20], MarkCode::Spare);
    EXPECT_EQ(rec().FrameScore[10], 288);
    EXPECT_TRUE(model->frameClickable(10));
    EXPECT_TRUE(model->frameClickable(11));
    EXPECT_EQ(masks(19), std::make_pair(10, 0));

    // A foul for box 20 instead: pins 2 and 4 stand, the foul stays.
    pinSteps("F");
    EXPECT_EQ(rec().BoxCode[20], MarkCode::Foul);
    EXPECT_EQ(states(), "0202000000");
    EXPECT_EQ(rec().PinsLeft[20], 10);
    clickBox(19);
    EXPECT_EQ(states(), "0202000000");
    // Pin 2 clicked on to "felled by the second ball": a count replaces the
    // foul. The box keeps the foul's kind, but a later look at the box does
    // not turn the count back into a foul.
    pinSteps("a a");
    EXPECT_EQ(rec().BoxMark[19], QStringLiteral("８"));
    EXPECT_EQ(rec().BoxMark[20], QStringLiteral("１"));
    EXPECT_EQ(rec().BoxKind[20], BoxKindValue::Foul);
    clickBox(2);
    clickBox(20);
    EXPECT_EQ(rec().BoxCode[20], 1);
    EXPECT_EQ(states(), "0102000000");
}

TEST_F(PinPanelSteps, ExtensionFrameTwoHasNoThirdState)
{
    pinSteps("X X X X X X X X X X X");
    ASSERT_EQ(CurBox, 20);
    EXPECT_EQ(model->CurFrame, 11);
    pinSteps("3");
    EXPECT_EQ(rec().BoxMark[20], QStringLiteral("９"));
    pinSteps("3"); // state 1 on a one-ball rack: nothing
    EXPECT_EQ(states(), "0000000010");
    EXPECT_EQ(rec().PinsLeft[20], 256);
    EXPECT_EQ(rec().BoxMark[20], QStringLiteral("９"));

    pinSteps("F");
    EXPECT_EQ(pictures(), "2222222222");
    EXPECT_EQ(rec().PinsLeft[20], 1023);
    EXPECT_EQ(rec().BoxMark[20], QStringLiteral("Ｆ"));
    EXPECT_EQ(rec().FrameScore[10], 290);
}

TEST_F(PinPanelSteps, TheTenthFramesSecondBoxConvertsAtEveryClick)
{
    // A "７" entered in mark input in box 18, then pin input on box 19: each
    // click on one of the three remaining pins converts boxes 18 and 19.
    pins->Cmd_Mode_Click();
    for (int f = 0; f < 9; ++f) model->Cmd_MARK_Click(MarkCode::Strike);
    model->Cmd_MARK_Click(7);
    ASSERT_EQ(CurBox, 19);
    pins->Cmd_Mode_Click();
    pinSteps("q");
    EXPECT_EQ(rec().BoxMark[18], QStringLiteral("９"));
    EXPECT_EQ(rec().BoxCode[19], MarkCode::Spare);
    pinSteps("1 2");
    EXPECT_EQ(rec().BoxMark[18], QStringLiteral("７"));
    EXPECT_EQ(rec().BoxCode[19], MarkCode::Spare);
    EXPECT_EQ(CurBox, 19); // the last box converted
    EXPECT_TRUE(model->frameClickable(10));
    pinSteps(".");
    EXPECT_EQ(CurBox, 20);

    // A tenth frame whose strike was entered in mark input (mask -1): the
    // pins of box 19 go into boxes 19 and 20, and box 18 keeps its strike.
    Sheet.allocate(LastSlot, MaxGame);
    SetUp();
    pins->Cmd_Mode_Click();
    for (int f = 0; f < 10; ++f) model->Cmd_MARK_Click(MarkCode::Strike);
    ASSERT_EQ(CurBox, 19);
    ASSERT_EQ(rec().PinsLeft[18], -1);
    pins->Cmd_Mode_Click();
    clickBox(19);
    pinSteps("e");
    EXPECT_EQ(rec().BoxCode[18], MarkCode::Strike);
    EXPECT_EQ(rec().BoxMark[19], QStringLiteral("９"));
    EXPECT_EQ(rec().BoxCode[20], MarkCode::Spare);
}

TEST_F(PinPanelSteps, FrameDiagramClicks)
{
    pinSteps("X X 1 4 .");
    pins->Pct_flame_Click(1);
    EXPECT_EQ(CurBox, 2);
    EXPECT_EQ(model->CurFrame, 1);
    pins->Pct_flame_Click(10);
    EXPECT_EQ(CurBox, 18); // box 20 of a tenth frame not bowled goes back to box 18
    EXPECT_EQ(beeps, 0);
    pins->Pct_flame_Click(11);
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(newScores, 1);
}

TEST_F(PinPanelSteps, ModeSwitchMovesThePanelsAndLeavesThePinsAlone)
{
    EXPECT_FALSE(model->isMarkMode());
    EXPECT_EQ(pins->pinPanelLeft(), 0);
    EXPECT_EQ(pins->markPanelLeft(), PinInput::PanelShift);
    pinSteps("1");
    pins->Cmd_Mode_Click();
    EXPECT_EQ(model->modeCaption(), MarkModeCaption);
    EXPECT_EQ(pins->markPanelLeft(), 0);
    EXPECT_EQ(pins->pinPanelLeft(), 4000);
    EXPECT_EQ(pictures(), "1111112111");
    // In mark input a focus change highlights the diagram, pictures stay.
    clickBox(4);
    EXPECT_EQ(model->diagramColor(2), NormalBoxColor);
    EXPECT_EQ(pictures(), "1111112111");
    pins->Cmd_Mode_Click();
    EXPECT_EQ(model->modeCaption(), PinModeCaption);
    EXPECT_EQ(pins->pinPanelLeft(), 0);

    // In mark input OK, previous and next convert nothing; OK gives the
    // focus back, previous and next move by frames.
    pins->Cmd_Mode_Click();
    clickBox(0);
    rec().PinsLeft[0] = 64;
    pinSteps("O");
    EXPECT_EQ(rec().BoxCode[0], MarkCode::Empty);
    EXPECT_EQ(CurBox, 0);
    pinSteps(". .");
    EXPECT_EQ(CurBox, 4);
    pinSteps(",");
    EXPECT_EQ(CurBox, 2);
}

TEST_F(PinPanelSteps, TabFromBox20GoesToBox0)
{
    pinSteps("X X X X X X X X X X X X");
    model->boxReceivedFocus(21);
    EXPECT_EQ(CurBox, 0);
    EXPECT_EQ(model->focusedBox(), 0);
}

}
