// The score-sheet window shows the current slot's game: when the lineup
// chooses another slot, in every state of a game, with its handicap bar.
#include "SheetWindowFixture.h"

#include "entry/forms/RisingScrollBar.h"

namespace {

class SheetDisplay : public SheetWindowTest {};

const QString E = EmptyBoxText;

TEST_F(SheetDisplay, TheSheetFollowsTheLineupAndNeverScoresOneSlotFromAnothersBoxes)
{
    // Slot A (lane 1, position 1): a whole game.
    marks("9 - X 7 / F 9 X X 8 1 G / 6 2 X 7 /");
    const SheetRec a = Sheet(0, 0);
    ASSERT_EQ(a.FrameScore[10], 148);

    // The lineup chooses slot B: the sheet shows B's empty game at once.
    chooseSlot(1, 2);
    EXPECT_EQ(CurSlot, 1);
    EXPECT_EQ(sheet().Txt_SEN->text(), QStringLiteral("鈴木        "));
    EXPECT_EQ(sheet().Txt_junban->text(), QStringLiteral(" 2"));
    EXPECT_EQ(boxTexts(), QStringList(21, E));
    EXPECT_EQ(sheet().Txt_score[11]->text(), QStringLiteral("20"));
    marks("7");
    EXPECT_EQ(Sheet(1, 0).BoxCode[0], 7);
    EXPECT_EQ(Sheet(1, 0).FrameScore[10], 7);

    // Back to A: its game is whole, shown as it was entered.
    chooseSlot(1, 1);
    EXPECT_EQ(codes(Sheet(0, 0)), codes(a));
    EXPECT_EQ(Sheet(0, 0).FrameScore, a.FrameScore);
    EXPECT_EQ(sheet().Txt_score[10]->text(), QStringLiteral(" 148"));
    EXPECT_EQ(sheet().Txt_MARK[20]->text(), QStringLiteral("／"));

    // Even a mark that reaches the sheet before it is shown again (the lineup
    // chose slot C, the sheet was not activated) goes into C's own game.
    lineup().Grd_LN->ClickCell(1, 3);
    ASSERT_EQ(CurSlot, 2);
    sheet().Cmd_MARK(MarkCode::Strike)->click();
    EXPECT_EQ(codes(Sheet(0, 0)), codes(a));
    EXPECT_EQ(Sheet(0, 0).FrameScore, a.FrameScore);
    EXPECT_EQ(Sheet(2, 0).BoxCode[0], MarkCode::Strike);
    EXPECT_EQ(Sheet(2, 0).FrameScore[10], 10);
    EXPECT_EQ(Sheet(1, 0).BoxCode[0], 7);
}

TEST_F(SheetDisplay, AGameInEveryState)
{
    // Empty: the cursor on box 0, every score 0, the scratch total blank.
    sheet().New_score();
    QApplication::processEvents();
    EXPECT_EQ(sheet().Model().focusedBox(), 0);
    EXPECT_TRUE(sheet().Txt_MARK[0]->hasFocus());
    EXPECT_EQ(scoreTexts(), QStringList({"10", "0", "0", "0", "0", "0", "0", "0", "0", "0", "    ", "10"}));
    for (int f = 0; f < 10; ++f)
        EXPECT_TRUE(sheet().Pct_flame[f]->isEnabled()) << f;
    EXPECT_FALSE(sheet().Pct_flame[10]->isEnabled());
    EXPECT_FALSE(sheet().Pct_flame[11]->isEnabled());

    // Half entered up to a strike in frame 3, with a split first ball in
    // frame 2: the cursor goes to box 6, not to the empty partner of the
    // strike; the split shows its mark on the split colour.
    marks("9 - 7");
    sheet().Model().boxReceivedFocus(2);
    marks("S");
    sheet().Model().boxReceivedFocus(3);
    marks("2 X");
    chooseSlot(1, 2);
    chooseSlot(1, 1);
    EXPECT_EQ(sheet().Model().focusedBox(), 6);
    EXPECT_EQ(CurBox, 6);
    EXPECT_EQ(NextBox, 6);
    EXPECT_EQ(boxTexts(6), QStringList({"９", "－", "7s", "２", "＊", E, E}));
    EXPECT_EQ(sheet().Model().boxColor(2), SplitBoxColor);
    EXPECT_EQ(sheet().Txt_MARK[2]->palette().color(QPalette::Base), QColor(0xFF, 0xC0, 0xC0));
    EXPECT_EQ(sheet().Model().boxColor(3), NormalBoxColor);
    EXPECT_EQ(scoreTexts(), QStringList({"38", "9", "18", "28", "28", "28", "28", "28", "28", "28", "  28", "10"}));
    picture(QStringLiteral("sheet_half_entered.png"));

    // Finished: the focus passes box 21 on to box 0; frames 10 and 11 take clicks.
    marks("X X X X X X X X X");
    EXPECT_EQ(Sheet(0, 0).FrameScore[10], 258);
    chooseSlot(1, 2);
    chooseSlot(1, 1);
    EXPECT_EQ(sheet().Model().focusedBox(), 0);
    EXPECT_EQ(CurBox, 0);
    EXPECT_TRUE(sheet().Pct_flame[10]->isEnabled());
    EXPECT_TRUE(sheet().Pct_flame[11]->isEnabled());
    EXPECT_EQ(sheet().Txt_score[0]->text(), QStringLiteral("268"));
}

TEST_F(SheetDisplay, EveryShownRecordIsStampedAndHighlightedInTheLineup)
{
    chooseSlot(1, 3);
    const SheetRec& r = Sheet(2, 0);
    EXPECT_EQ(r.VenueID, 1);
    EXPECT_EQ(r.Year, 2002);
    EXPECT_EQ(r.Month, 1);
    EXPECT_EQ(r.Day, 26);
    EXPECT_TRUE(lineup().Grd_LN->CellSelected(1, 3));

    // Another slot shown from the sheet (as a move does) moves the lineup's
    // highlight, not its current cell.
    CurSlot = 1;
    sheet().New_score();
    EXPECT_TRUE(lineup().Grd_LN->CellSelected(1, 2));
    EXPECT_FALSE(lineup().Grd_LN->CellSelected(1, 3));
    EXPECT_EQ(lineup().Grd_LN->Col(), 3);
    EXPECT_EQ(Sheet(1, 0).VenueID, 1);
    EXPECT_EQ(Sheet(0, 1).VenueID, 0);

    // A slot without a player shows slot 0.
    CurSlot = 20;
    sheet().New_score();
    EXPECT_EQ(CurSlot, 0);
    EXPECT_EQ(sheet().Txt_junban->text(), QStringLiteral(" 1"));
    EXPECT_EQ(sheet().Txt_SEN->text(), QStringLiteral("佐藤        "));
}

TEST_F(SheetDisplay, HandicapsInAndOutsideTheBarsRange)
{
    marks("X X X X X X X X X 7 2");
    ASSERT_EQ(Sheet(0, 0).FrameScore[10], 265);
    struct Case {
        int handicap;
        int bar;
        const char* shown;
        const char* total;
    };
    const Case cases[] = {
        {10, 10, "10", "275"}, {-5, -5, "-5", "260"}, {0, 0, "0", "265"},
        {250, 200, "250", "515"}, {-150, -100, "-150", "115"},
    };
    for (const Case& c : cases) {
        for (int g = 0; g <= MaxGame; ++g)
            Sheet(0, g).FrameScore[11] = int16_t(c.handicap);
        sheet().New_score();
        EXPECT_EQ(sheet().VSc_Hcp->Value(), c.bar) << c.handicap;
        // Showing the game never changes its handicap, whatever the bar can show.
        EXPECT_EQ(Sheet(0, 0).FrameScore[11], c.handicap);
        EXPECT_EQ(sheet().Txt_score[11]->text(), QString::fromUtf8(c.shown)) << c.handicap;
        EXPECT_EQ(sheet().Txt_score[0]->text(), QString::fromUtf8(c.total)) << c.handicap;
        EXPECT_EQ(Sheet(0, 0).FrameScore[0], QString::fromUtf8(c.total).toInt()) << c.handicap;
    }

    // Moving the bar changes the shown game's handicap and total.
    Sheet(0, 0).FrameScore[11] = 0;
    sheet().New_score();
    sheet().VSc_Hcp->SetValue(15);
    EXPECT_EQ(sheet().Txt_score[11]->text(), QStringLiteral(" 15"));
    EXPECT_EQ(sheet().Txt_score[0]->text(), QStringLiteral("280"));
    EXPECT_EQ(Sheet(0, 0).FrameScore[11], 15);
    EXPECT_EQ(Sheet(0, 0).FrameScore[0], 280);
    EXPECT_EQ(Sheet(0, 1).FrameScore[11], -150);
    // The bar's top end is 200 and its bottom -100; a step of 1, a page of 10.
    EXPECT_EQ(sheet().VSc_Hcp->Max(), 200);
    EXPECT_EQ(sheet().VSc_Hcp->Min(), -100);
    sheet().VSc_Hcp->triggerAction(QAbstractSlider::SliderPageStepSub); // towards the top
    EXPECT_EQ(Sheet(0, 0).FrameScore[11], 25);
    sheet().VSc_Hcp->triggerAction(QAbstractSlider::SliderSingleStepAdd); // towards the bottom
    EXPECT_EQ(Sheet(0, 0).FrameScore[11], 24);
}

TEST_F(SheetDisplay, FrameDiagramsFromTheRecordedPins)
{
    SheetRec& r = Sheet(0, 0);
    // Frame 1 in pin mode as 7 and a spare: pins 7, 8, 9 stood after the
    // first ball. Frame 2 in mark mode: no masks. Frame 3 an open frame that
    // left pin 10 standing; frame 4 a strike.
    r.BoxCode[0] = 7; r.BoxCode[1] = MarkCode::Spare;
    r.PinsLeft[0] = 64 + 128 + 256; r.PinsLeft[1] = 0;
    r.BoxCode[2] = 8; r.BoxCode[3] = 1;
    r.BoxCode[4] = 8; r.BoxCode[5] = 1;
    r.PinsLeft[4] = 256 + 512; r.PinsLeft[5] = 512;
    r.BoxCode[6] = MarkCode::Strike; r.PinsLeft[6] = 0;
    // Tenth frame strike, 7 and spare: extension frame 1 from boxes 19 and 20.
    r.BoxCode[18] = MarkCode::Strike; r.PinsLeft[18] = 0;
    r.BoxCode[19] = 7; r.PinsLeft[19] = 1 + 2 + 4;
    r.BoxCode[20] = MarkCode::Spare; r.PinsLeft[20] = 0;
    sheet().New_score();
    const ScoreSheetModel& m = sheet().Model();
    auto pin = [&](int frame, int p) { return m.pinColor(frame * 10 + p - 1); };
    for (int p = 1; p <= 10; ++p) {
        EXPECT_EQ(pin(0, p), p >= 7 && p <= 9 ? Pin2Color : Pin1Color) << p;
        EXPECT_EQ(pin(1, p), BlankPinColor) << p;
        EXPECT_EQ(pin(2, p), p == 10 ? Pin3Color : p == 9 ? Pin2Color : Pin1Color) << p;
        EXPECT_EQ(pin(3, p), Pin1Color) << p;
        EXPECT_EQ(pin(9, p), Pin1Color) << p;
        EXPECT_EQ(pin(10, p), p <= 3 ? Pin2Color : Pin1Color) << p;
        EXPECT_EQ(pin(11, p), BlankPinColor) << p;
    }
}

} // namespace
