// The hand-off of a night with gaps to the evaluation: games entered through
// the score sheet's mark entry, then condensed into ScoreCards, PlayersInGame,
// GameCount and SlotPlayed.
#include "EmptyNight.h"

#include "entry/Lineup.h"
#include "entry/handoff/ScoreCardHandOff.h"
#include "entry/score/ScoreSheetModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using V = std::vector<int>;

class NightWithGaps : public testing::Test {
protected:
    void SetUp() override
    {
        StartEmptyNight();
        MaxGame = 2; // three games
        Sheet.allocate(LastSlot, MaxGame);
        Lineup::CreateEmpty();
        model = std::make_unique<ScoreSheetModel>();
        model->INIT();
    }

    void place(int slot, int16_t id, int16_t handicap)
    {
        Lineup::Place(slot, id, QStringLiteral("選手%1").arg(id), handicap);
        for (int g = 0; g <= MaxGame; ++g) Sheet(slot, g).PlayerName = SlotName[slot];
    }

    // Shows the record and enters marks from box `from` on, as the mark
    // buttons do: "G" gutter, digits, "X" strike, "-" miss, "/" spare, "F" foul.
    void enter(int slot, int game, const char* marks, int from = 0)
    {
        CurSlot = slot;
        CurGame = game;
        model->clear_score();
        model->ShowRecord();
        model->setFocusToBox(from);
        for (const QString& m : QString::fromLatin1(marks).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            int code = 0;
            switch (m[0].unicode()) {
            case 'G': code = MarkCode::Gutter; break;
            case 'X': code = MarkCode::Strike; break;
            case '-': code = MarkCode::Miss; break;
            case '/': code = MarkCode::Spare; break;
            case 'F': code = MarkCode::Foul; break;
            default: code = m[0].digitValue();
            }
            model->Cmd_MARK_Click(code);
        }
    }

    static V ids()
    {
        V v;
        for (int p = 1; p <= PlayersInGame[0]; ++p) v.push_back(ScoreCards[p][1].PlayerID);
        return v;
    }
    static V totals(int p)
    {
        V v;
        for (int k = 1; k <= GameCount; ++k) v.push_back(ScoreCards[p][k].FrameScore[10]);
        return v;
    }
    static V counts()
    {
        V v;
        for (int k = 0; k <= MaxGame + 1; ++k) v.push_back(PlayersInGame[k]);
        return v;
    }

    std::unique_ptr<ScoreSheetModel> model;
};

TEST_F(NightWithGaps, OnlyPlayersWhoPlayedAndGamesThatHoldDataBecomeCards)
{
    place(0, 11, 10);
    place(1, 12, 20);
    place(2, 16, 5);     // enters nothing, but every game of his is shown
    place(7, 13, 0);
    place(8, 14, 0);
    place(9, 15, 0);
    enter(0, 0, "9 - 9 - 9 - 9 - 9 - 9 - 9 - 9 - 9 - 9 -");
    enter(0, 2, "X X X X X X X X X X X X");
    enter(1, 2, "7 2");                     // only the third game
    enter(7, 0, "G 9");
    enter(7, 2, "9 -");
    enter(8, 0, "G -", 2);                  // entries start at box 2, score 0
    enter(9, 0, "X");
    model->setFocusToBox(0);
    model->Clear_Mark();                    // box 0 emptied, its kind stays a strike's
    model->setFocusToBox(2);
    model->Cmd_MARK_Click(9);
    model->Cmd_MARK_Click(MarkCode::Miss);
    ASSERT_EQ(Sheet(9, 0).BoxCode[0], MarkCode::Empty);
    ASSERT_EQ(Sheet(9, 0).BoxKind[0], BoxKindValue::Strike);
    ASSERT_EQ(Sheet(9, 0).FrameScore[10], 9);
    // Marks in a slot without a player: the second game holds no data.
    CurSlot = 3;
    CurGame = 1;
    model->clear_score();
    model->setFocusToBox(0);
    model->Cmd_MARK_Click(8);
    ASSERT_EQ(Sheet(3, 1).BoxCode[0], 8);
    for (int g = 0; g <= MaxGame; ++g) {
        CurSlot = 2;
        CurGame = g;
        model->clear_score();
        model->ShowRecord();
        ASSERT_EQ(Sheet(2, g).FrameScore[0], 5);
    }

    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run == 0 ? "first hand-off" : "second hand-off");
        ScoreCardHandOff::ANA();
        ASSERT_EQ(GameCount, 2);
        // Column 1 is game 1 (slots 0, 7, 8, 9), column 2 game 3 (slots 0, 1, 7).
        EXPECT_EQ(counts(), V({5, 4, 3, 0}));
        EXPECT_EQ(ids(), V({11, 12, 13, 14, 15}));
        EXPECT_EQ(totals(1), V({90, 300}));
        EXPECT_EQ(totals(2), V({0, 9}));
        EXPECT_EQ(totals(3), V({9, 9}));
        EXPECT_EQ(totals(4), V({0, 0}));
        EXPECT_EQ(totals(5), V({9, 0}));
        EXPECT_EQ(ScoreCards[1][2].FrameScore[0], 310);
        EXPECT_EQ(ScoreCards[1][2].FrameScore[11], 10);
        for (int slot = 0; slot <= LastSlot; ++slot) {
            const bool played = slot == 0 || slot == 1 || slot == 7 || slot == 8 || slot == 9;
            EXPECT_EQ(bool(SlotPlayed[slot]), played) << slot;
        }

        // 鈴木's first game was never bowled: a card without marks, with his
        // name, ID and handicap.
        const ScoreCard& unplayed = ScoreCards[2][1];
        EXPECT_EQ(unplayed.PlayerID, 12);
        EXPECT_EQ(unplayed.PlayerName, SlotName[1]);
        EXPECT_EQ(unplayed.FrameScore[11], 20);
        for (int b = 0; b <= 20; ++b) {
            EXPECT_EQ(unplayed.BoxCode[b], MarkCode::Empty) << b;
            EXPECT_EQ(unplayed.BoxKind[b], BoxKindValue::NotEntered) << b;
        }
        // The slot whose entries start at box 2 carries them.
        EXPECT_EQ(ScoreCards[4][1].BoxCode[0], MarkCode::Empty);
        EXPECT_EQ(ScoreCards[4][1].BoxCode[2], MarkCode::Gutter);
        EXPECT_EQ(ScoreCards[4][1].BoxCode[3], MarkCode::Miss);
        // The emptied box does not hand on the strike it held.
        EXPECT_EQ(ScoreCards[5][1].BoxCode[0], MarkCode::Empty);
        EXPECT_NE(ScoreCards[5][1].BoxKind[0], BoxKindValue::Strike);
        EXPECT_EQ(ScoreCards[5][1].BoxCode[2], 9);
        // Box 21 is never a ball.
        for (int p = 1; p <= PlayersInGame[0]; ++p)
            for (int k = 1; k <= GameCount; ++k) {
                EXPECT_EQ(ScoreCards[p][k].BoxCode[21], 0);
                EXPECT_EQ(ScoreCards[p][k].PinsLeft[21], 0);
            }
        // The twelve strikes' card keeps its marks and kinds.
        EXPECT_EQ(ScoreCards[1][2].BoxCode[18], MarkCode::Strike);
        EXPECT_EQ(ScoreCards[1][2].BoxKind[20], BoxKindValue::Strike);
        EXPECT_EQ(ScoreCards[1][2].BoxMark[20], QStringLiteral("＊"));
    }
}

TEST_F(NightWithGaps, NothingEnteredGivesNoCardsAndShownGamesDoNotCount)
{
    place(0, 11, 10);
    place(1, 12, 0);
    for (int g = 0; g <= MaxGame; ++g) {
        CurSlot = 0;
        CurGame = g;
        model->clear_score();
        model->ShowRecord();
        model->Cmd_KEISAN_Click();
    }
    ScoreCardHandOff::ANA();
    EXPECT_EQ(GameCount, 0);
    EXPECT_EQ(PlayersInGame[0], 0);
    EXPECT_EQ(counts(), V({0, 0, 0, 0}));

    // One ball in the last game only: one column, one row.
    enter(1, 2, "G");
    ScoreCardHandOff::ANA();
    EXPECT_EQ(GameCount, 1);
    EXPECT_EQ(counts(), V({1, 1, 0, 0}));
    EXPECT_EQ(ids(), V({12}));
}

}
