#include "SheetFixture.h"

#include "entry/score/BoxCounts.h"

TEST_F(SheetFixture, InitEmptiesEveryRecordAndKeepsHandicaps)
{
    enter("X 7 /");
    Sheet(35, 3).BoxCode[4] = 7;
    Sheet(35, 3).PinsLeft[4] = 12;
    Sheet(35, 3).FrameScore[5] = 44;
    Sheet(35, 3).FrameScore[11] = -7;
    Sheet(35, 3).PlayerName = "ABC       ";
    int pictureLoads = 0;
    model->loadPinPictures = [&] { ++pictureLoads; };

    model->INIT();

    for (int slot = 0; slot <= 35; ++slot) {
        for (int game = 0; game <= 3; ++game) {
            const SheetRec& r = Sheet(slot, game);
            for (int b = 0; b < BoxCount; ++b) {
                ASSERT_EQ(r.BoxCode[b], MarkCode::Empty);
                ASSERT_EQ(r.BoxKind[b], BoxKindValue::NotEntered);
                ASSERT_EQ(r.PinsLeft[b], -1);
                ASSERT_EQ(r.BoxPins[b], 0);
                ASSERT_EQ(r.BoxMark[b], EmptyBoxText);
            }
            for (int k = 0; k <= 10; ++k) ASSERT_EQ(r.FrameScore[k], 0);
        }
    }
    EXPECT_EQ(Sheet(35, 3).FrameScore[11], -7);
    EXPECT_EQ(Sheet(35, 3).PlayerName, "ABC       ");
    for (int b = 0; b <= 20; ++b) EXPECT_EQ(model->boxText(b), EmptyBoxText);
    EXPECT_EQ(pictureLoads, 1);
}

TEST_F(SheetFixture, FrameOfTheCurrentBox)
{
    struct Case {
        const char* tenth; // boxes 18, 19
        int box;
        int frame;
        int cursor;
    };
    const Case cases[] = {
        {"..", 0, 0, 0},  {"..", 1, 0, 1},   {"..", 17, 8, 17}, {"..", 18, 9, 18},
        {"X.", 19, 10, 19}, {"7.", 19, 9, 19}, {"..", 19, 9, 19},
        {"XX", 20, 11, 20}, {"X3", 20, 10, 20}, {"7/", 20, 10, 20},
        {"72", 20, 9, 18}, {"..", 20, 9, 18},
    };
    for (const Case& c : cases) {
        rec().BoxCode[18] = static_cast<uint8_t>(MarkCodeOf(c.tenth[0]));
        rec().BoxCode[19] = static_cast<uint8_t>(MarkCodeOf(c.tenth[1]));
        CurBox = static_cast<int16_t>(c.box);
        model->CurFrame = -1;
        model->fl_check();
        EXPECT_EQ(model->CurFrame, c.frame) << c.tenth << " box " << c.box;
        EXPECT_EQ(CurBox, c.cursor) << c.tenth << " box " << c.box;
        EXPECT_EQ(model->focusedBox(), c.cursor == 18 && c.box == 20 ? 18 : 0) << c.tenth;
        model->setFocusToBox(0);
    }
    // The focus sink leaves the frame as it was.
    model->CurFrame = 4;
    CurBox = 21;
    model->fl_check();
    EXPECT_EQ(model->CurFrame, 4);
}

TEST_F(SheetFixture, ClearMarkEmptiesTextAndCodeOnly)
{
    enter("X");
    CurBox = 0;
    rec().PinsLeft[0] = 0;
    NextBox = 9;
    model->Clear_Mark();
    EXPECT_EQ(model->boxText(0), EmptyBoxText);
    EXPECT_EQ(rec().BoxCode[0], MarkCode::Empty);
    EXPECT_EQ(NextBox, 0);
    EXPECT_EQ(rec().BoxKind[0], BoxKindValue::Strike);
    EXPECT_EQ(rec().BoxPins[0], 10);
    EXPECT_EQ(rec().PinsLeft[0], 0);
    // Scoring does not lower the kind; a new mark does.
    model->Cmd_KEISAN_Click();
    EXPECT_EQ(rec().BoxKind[0], BoxKindValue::Strike);
    enter("7");
    EXPECT_EQ(rec().BoxKind[0], BoxKindValue::Plain);
}

// ---- Input focus -----------------------------------------------------------------------

TEST_F(SheetFixture, FocusMovesWhenTheOperationEnds)
{
    std::vector<int> rebuilt;
    model->rebuildPinPanel = [&] { rebuilt.push_back(CurBox); };
    {
        ScoreSheetModel::Operation op(*model);
        model->setFocusToBox(5);
        model->setFocusToBox(7); // the last request wins
        EXPECT_EQ(CurBox, 0);
        EXPECT_EQ(model->focusedBox(), 0);
    }
    EXPECT_EQ(CurBox, 7);
    EXPECT_EQ(NextBox, 7);
    EXPECT_EQ(model->CurFrame, 3);
    EXPECT_EQ(model->focusedBox(), 7);
    EXPECT_EQ(rebuilt, std::vector<int>{7});
    for (int f = 0; f < FrameDiagramCount; ++f)
        EXPECT_EQ(model->diagramColor(f), f == 3 ? NormalBoxColor : BlankPinColor);

    // The handler runs again for the box that already has the focus.
    NextBox = 12;
    model->setFocusToBox(7);
    EXPECT_EQ(NextBox, 7);
    EXPECT_EQ(rebuilt.size(), 2u);

    // A user's click on the box that has the focus is no focus move.
    NextBox = 12;
    model->boxReceivedFocus(7);
    EXPECT_EQ(NextBox, 12);
    // After a button took the focus, clicking the box moves it back.
    model->focusLeavesBoxes();
    EXPECT_EQ(model->focusedBox(), -1);
    model->boxReceivedFocus(7);
    EXPECT_EQ(NextBox, 7);
}

TEST_F(SheetFixture, FocusSinkHandsOnToTheFirstBox)
{
    enter("X X X X X X X X X X X X");
    model->boxReceivedFocus(21); // Tab from box 20
    EXPECT_EQ(CurBox, 0);
    EXPECT_EQ(NextBox, 0);
    EXPECT_EQ(model->focusedBox(), 0);
    EXPECT_EQ(model->CurFrame, 0);
}

TEST_F(SheetFixture, LeavingABoxRewritesItsTextFromTheRecord)
{
    enter("3 5");
    model->setBoxText(0, "zz");
    model->boxReceivedFocus(4);
    EXPECT_EQ(model->boxText(0), "zz"); // box 2 lost the focus, not box 0
    model->boxReceivedFocus(0);
    model->setBoxText(0, "zz");
    model->boxReceivedFocus(4);
    EXPECT_EQ(model->boxText(0), "３");

    // A split-marked count shows its split mark; a box without a split mark
    // (here an empty one) shows its button.
    model->boxReceivedFocus(0);
    model->Cmd_spl_Click();
    model->boxReceivedFocus(4);
    EXPECT_EQ(model->boxText(0), "3s");
    model->Cmd_spl_Click(); // box 4 is empty
    model->boxReceivedFocus(6);
    EXPECT_EQ(model->boxText(4), EmptyBoxText);
}

TEST_F(SheetFixture, ChangesAreAnnouncedOncePerOperation)
{
    int announced = 0;
    QObject::connect(model.get(), &ScoreSheetModel::changed, [&] { ++announced; });
    enter("X");
    EXPECT_EQ(announced, 1);
    model->setMarkCaption(MarkCode::Strike, "Ｘ");
    EXPECT_EQ(announced, 2);
}

// ---- Counting marks ----------------------------------------------------------------------

TEST_F(SheetFixture, CountsSeeNoMarkInAnEmptiedBox)
{
    // A strike in box 0 over an entered spare leaves kind 3 in the empty box 1;
    // a tenth frame changed from three strikes to an open frame leaves kind 4
    // in the empty box 20.
    enter("7 / @0 X 9 - 9 - 9 - 9 - 9 - 9 - 9 - 9 - X X X @18 7 2");
    ASSERT_EQ(rec().BoxCode[1], MarkCode::Empty);
    ASSERT_EQ(rec().BoxCode[20], MarkCode::Empty);
    EXPECT_EQ(rec().BoxKind[1], BoxKindValue::Spare);  // as entry leaves it
    EXPECT_EQ(rec().BoxKind[20], BoxKindValue::Strike);
    EXPECT_EQ(CountedBoxKind(rec(), 1), BoxKindValue::NotEntered);
    EXPECT_EQ(CountedBoxKind(rec(), 20), BoxKindValue::NotEntered);

    const MarkCounts counts = CountMarks(rec());
    EXPECT_EQ(counts.strikes, 1);
    EXPECT_EQ(counts.spares, 0);
    EXPECT_EQ(counts.splits, 0);

    SetUp();
    enter("X X X X X X X X X X X X");
    EXPECT_EQ(CountMarks(rec()).strikes, 12);
    SetUp();
    enter("8 @0 S @1 / 5 / 5 / 5 / 5 / 5 / 5 / 5 / 5 / 5 / 5");
    EXPECT_EQ(CountMarks(rec()).spares, 10);
    EXPECT_EQ(CountMarks(rec()).splits, 1);

    ScoreCard card;
    card.BoxCode.fill(MarkCode::Empty);
    card.BoxKind.fill(BoxKindValue::Strike);
    card.BoxCode[4] = MarkCode::Strike;
    EXPECT_EQ(CountMarks(card).strikes, 1);
}
