// Moves between games and occupied slots, with the handicap check.
#include "PinFixture.h"

#include "entry/Lineup.h"

namespace {

// Only BoxCode is written; the record's other fields stay as they are. A short string is padded
// with empty boxes, so "72" fills boxes 0 and 1 and empties the other nineteen.
void SetMarks(SheetRec& rec, const char* marks)
{
    // One character per box 0..20 ("." empty), with the texts the boxes show.
    const QString m = QString::fromLatin1(marks);
    for (int b = 0; b <= 20; ++b) {
        const QChar c = b < m.size() ? m[b] : QChar('.');
        uint8_t code = MarkCode::Empty;
        switch (c.unicode()) {
        case '.': code = MarkCode::Empty; break;
        case 'X': code = MarkCode::Strike; break;
        case '/': code = MarkCode::Spare; break;
        case '-': code = MarkCode::Miss; break;
        case 'F': code = MarkCode::Foul; break;
        case 'G': code = MarkCode::Gutter; break;
        default: code = uint8_t(c.digitValue());
        }
        rec.BoxCode[b] = code;
    }
}

TEST(EntryEndMark, HowFarAGameIsEntered)
{
    struct Case {
        const char* marks;
        int end;
    };
    // The result is the number, counted from one, of the first box still to be filled, or 99 if
    // there is none. The empty box after a strike in frames 1 to 9 does not count: in the last row
    // box 3 is passed over and box 6 gives 7. An open tenth frame and a strike still short of its
    // third ball both give 21, so this number alone cannot tell them apart.
    const Case cases[] = {
        {"", 1},
        {"72", 3},
        {"9-X.7/F9X.X.81G/62X5/", 99},
        {"9-X.7/F9X.X.81G/6272.", 21},
        {"9-X.7/F9X.X.81G/62X5.", 21},
        {"9-X.7/F9X.X.81G/62X..", 20},
        {"9-X.7/..X.X.81G/6272.", 7},
    };
    for (const Case& c : cases) {
        SheetRec rec;
        SetMarks(rec, c.marks);
        EXPECT_EQ(EntryEndMark(rec), c.end) << c.marks;
    }
}

class Moves : public PinFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first because it creates the navigation object whose callbacks are
        // set below.
        PinFixture::SetUp();
        Lineup::CreateEmpty();
        for (int slot : {0, 1, 2, 8, 26})
            Lineup::Place(slot, int16_t(100 + slot), QStringLiteral("選手%1").arg(slot), 0);
        // Navigation shares the beep counter with the pin input, so a test's count covers both.
        navigation->beep = [this] { ++beeps; };
        navigation->message = [this](const QString& text) { messages << text; };
        // The display's part of a move: the boxes blanked, then the new
        // record's own marks shown and the cursor on box 0.
        navigation->clearScore = [this] {
            ++clears;
            for (int b = 0; b <= 21; ++b) model->setBoxText(b, EmptyBoxText);
        };
        navigation->newScore = [this] {
            // CurSlot and CurGame already name the new record when this runs, so the pair tells
            // where the move ended.
            shown.push_back({CurSlot, CurGame});
            for (int b = 0; b <= 20; ++b) model->setBoxText(b, rec().BoxMark[b].left(2));
            model->Cmd_KEISAN_Click();
            model->setFocusToBox(0);
        };
    }

    // Enters a game through the mark buttons into the shown record.
    void enterMarks(std::initializer_list<int> codes)
    {
        // Each click also moves the cursor on, so the codes fill the boxes from wherever the
        // cursor stands. 10 is a strike, 19 a miss and 20 a spare; a strike before the tenth frame
        // uses up both boxes.
        for (int code : codes) model->Cmd_MARK_Click(code);
    }

    // FrameScore[11] of the shown record holds the handicap, so CurSlot and CurGame must be set
    // before the call.
    void handicap(int value)
    {
        rec().FrameScore[11] = int16_t(value);
        model->Cmd_KEISAN_Click();
    }

    // Expects exactly one message and one beep since the last reset, then clears both so that it
    // can be called after each of several moves. The shown and clears records are not reset here:
    // they must still be empty from the start.
    void expectRefused(const char* what)
    {
        EXPECT_EQ(messages.size(), 1) << what;
        if (!messages.isEmpty()) EXPECT_EQ(messages.last(), QStringLiteral("ハンデを入力してください")) << what;
        EXPECT_EQ(beeps, 1) << what;
        // The cursor is back on the box it was on.
        EXPECT_EQ(model->focusedBox(), CurBox) << what;
        EXPECT_TRUE(shown.empty()) << what;
        EXPECT_EQ(clears, 0) << what;
        messages.clear();
        beeps = 0;
    }

    QStringList messages;
    std::vector<std::pair<int, int>> shown;
    int clears = 0;
};

TEST_F(Moves, GamesWrapFromTheLastToTheFirstAndStayOnTheFirst)
{
    navigation->Pct_moveGAM_Click(1);
    EXPECT_EQ(CurGame, 1);
    EXPECT_EQ(beeps, 0);
    EXPECT_EQ(clears, 1);
    // Setting CurGame directly redisplays nothing, so this step adds no entry to the list checked
    // below.
    CurGame = 3;
    navigation->Pct_moveGAM_Click(1);
    EXPECT_EQ(CurGame, 0);
    EXPECT_EQ(beeps, 1);
    // Going back from the first game beeps and stays, yet the game is displayed again. That is the
    // second {0, 0} in the list.
    navigation->Pct_moveGAM_Click(0);
    EXPECT_EQ(CurGame, 0);
    EXPECT_EQ(beeps, 2);
    EXPECT_EQ(shown, (std::vector<std::pair<int, int>>{{0, 1}, {0, 0}, {0, 0}}));

    // The labels and the menu items reach the same moves.
    navigation->Label2_Click(0);
    EXPECT_EQ(CurGame, 1);
    navigation->Label2_Click(4);
    EXPECT_EQ(CurGame, 0);
    // Labels 1 to 3 move nothing. Three moves came before and labels 0 and 4 added one each, which
    // makes five.
    for (int other : {1, 2, 3}) navigation->Label2_Click(other);
    EXPECT_EQ(shown.size(), 5u);
    navigation->menu_game_Click(1);
    EXPECT_EQ(CurGame, 1);
}

TEST_F(Moves, SlotsSkipEmptySlotsAndStopOrWrapAtTheEnds)
{
    struct Case {
        int from;
        int index;
        int to;
        bool beep;
        bool redisplay;
    };
    // Index 0 and 1 step by one slot back and on, 2 and 3 by six. The step is repeated until an
    // occupied slot is found: 8 by 3 tries 14 and 20 and lands on 26.
    const Case cases[] = {
        {0, 1, 1, false, true},
        {2, 1, 8, false, true},   // 3..7 empty
        {8, 3, 26, false, true},  // 14 and 20 empty
        {8, 2, 2, false, true},
        {1, 2, 1, true, false},   // before slot 0: stays, no redisplay
        {0, 0, 0, true, false},
        {26, 1, 0, true, true},   // past the last slot: slot 0
        {26, 3, 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " by " << c.index);
        CurSlot = int16_t(c.from);
        beeps = 0;
        shown.clear();
        navigation->Pct_moveSEN_Click(c.index);
        EXPECT_EQ(CurSlot, c.to);
        EXPECT_EQ(beeps, c.beep ? 1 : 0);
        EXPECT_EQ(shown.size(), c.redisplay ? 1u : 0u);
    }
    // Slot 0 is shown after the last slot even when it is empty.
    Lineup::Clear(0);
    CurSlot = 26;
    navigation->menu_move_Click(1);
    EXPECT_EQ(CurSlot, 0);
}

TEST_F(Moves, HandicapCheckRefusesLeavingAFinishedGameWithANegativeHandicap)
{
    // Nine open frames of 9 and a miss, two codes each, which leave the cursor on box 18 for the
    // tenth frame.
    const std::initializer_list<int> nine = {9, 19, 9, 19, 9, 19, 9, 19, 9, 19, 9, 19, 9, 19, 9, 19, 9, 19};
    auto game = [&](std::initializer_list<int> tenth) {
        std::vector<int> all(nine);
        all.insert(all.end(), tenth);
        return all;
    };
    struct Row {
        std::vector<int> marks;
        bool refused;
        const char* what;
    };
    // Rows to be refused must come before the others. Accepted moves beep at the ends, and beeps
    // is not reset between rows, so a refused row placed later would not find the single beep it
    // expects. The second and third rows both leave box 20 empty, but only the open frame is
    // finished.
    const Row rows[] = {
        {game({10, 7, 20}), true, "three balls in the tenth"},
        {game({7, 2}), true, "open tenth frame"},
        {game({10, 7}), false, "strike without its third ball"},
        {game({7, 20}), false, "spare without its third ball"},
        {{9, 19, 9}, false, "still being entered"},
    };
    HcpMynas = 1;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Sheet.allocate(LastSlot, MaxGame);
        model->INIT();
        // Slot 1 has occupied neighbours on both sides, so a one-slot move either way has
        // somewhere to go.
        CurSlot = 1;
        CurGame = 0;
        model->setFocusToBox(0);
        shown.clear();
        clears = 0;
        for (int code : row.marks) model->Cmd_MARK_Click(code);
        handicap(-5);
        // Moves 0 and 1 are the two game buttons, 2 to 5 the four slot buttons.
        for (int move = 0; move < 6; ++move) {
            if (move < 2) navigation->Pct_moveGAM_Click(move);
            else navigation->Pct_moveSEN_Click(move - 2);
            if (row.refused) {
                expectRefused(row.what);
                EXPECT_EQ(CurSlot, 1);
                EXPECT_EQ(CurGame, 0);
            } else {
                EXPECT_TRUE(messages.isEmpty());
                // An accepted move has left the game, so it is put back and shown again for the
                // next button to start from the same place.
                CurSlot = 1;
                CurGame = 0;
                navigation->newScore();
            }
        }
    }

    // A handicap of 0 or the setting off: never refused.
    Sheet.allocate(LastSlot, MaxGame);
    model->INIT();
    // CurGame is still 0 here, as the last row left it.
    CurSlot = 1;
    model->setFocusToBox(0);
    for (int code : game({7, 2})) model->Cmd_MARK_Click(code);
    handicap(0);
    navigation->Pct_moveGAM_Click(1);
    EXPECT_EQ(CurGame, 1);
    CurGame = 0;
    navigation->newScore();
    handicap(-5);
    HcpMynas = 0;
    navigation->Pct_moveSEN_Click(1);
    EXPECT_EQ(CurSlot, 2);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(Moves, AGameWithAGapCanAlwaysBeLeft)
{
    HcpMynas = 1;
    // Frames 1 to 3 and 5 to 10 entered, frame 4 left out.
    enterMarks({9, 19, 9, 19, 9, 19});
    // Skipping boxes 6 and 7 makes the gap. The remaining codes fill boxes 8 to 20, ending in a
    // full tenth frame that would be refused without the gap.
    model->setFocusToBox(8);
    enterMarks({9, 19, 9, 19, 9, 19, 9, 19, 9, 19, 10, 7, 20});
    handicap(-5);
    ASSERT_EQ(EntryEndMark(rec()), 7);
    navigation->Pct_moveGAM_Click(1);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(CurGame, 1);
}

TEST_F(Moves, ARefusedMoveStillConvertsTheRackAndRescores)
{
    HcpMynas = 1;
    pinMode();
    pinSteps("X X X X X X X X X");
    handicap(-5);
    // The tenth frame by pins, not yet converted: pin 10 stands, then falls.
    pinSteps("4 4 .");
    ASSERT_EQ(CurBox, 18); // an open tenth frame has no third ball
    // Pin 6 left standing as well, not converted before the move.
    pinSteps("e e");
    // Box 18 still shows the count from the earlier conversion, which proves that the later change
    // to 8 comes from the move itself.
    ASSERT_EQ(rec().BoxMark[18], QStringLiteral("９"));
    navigation->Pct_moveSEN_Click(1);
    expectRefused("open tenth frame by pins");
    EXPECT_EQ(rec().BoxMark[18], QStringLiteral("８"));
    EXPECT_EQ(rec().BoxCode[19], MarkCode::Miss);
    // The first seven strikes give 210, the eighth 28, the ninth 18 and the tenth frame 8,
    // together 264. With the old 9 it would be 267. The handicap of -5 is not part of this total.
    EXPECT_EQ(rec().FrameScore[10], 264);
    EXPECT_EQ(model->scoreText(10), QStringLiteral("264"));
}

TEST_F(Moves, TheMoveLeavesTheShownGameWholeAndShowsTheNextOne)
{
    enterMarks({7, 20, 10, 9, 19});
    navigation->Pct_moveSEN_Click(1);
    enterMarks({5, 4});
    navigation->Pct_moveSEN_Click(0);
    EXPECT_EQ(CurSlot, 0);
    // The spare counts 10 + 10, the strike 10 + 9 + 0 and the open frame 9: 20, 39, 48.
    EXPECT_EQ(Sheet(0, 0).FrameScore[3], 48);
    EXPECT_EQ(Sheet(1, 0).FrameScore[1], 9);
    // Slot 0 has its strike in box 2, so an empty box here shows that no mark was carried over to
    // the next record.
    EXPECT_EQ(Sheet(1, 0).BoxCode[2], MarkCode::Empty);
}

}
