// The lineup window: placing players with their season handicaps, the
// refusals, clearing, the hand-off to score entry and the entry panel for
// newcomers and missing season handicaps. The player list holds the club of
// the fixtures in its table order, so list row n is player n; season 1 has
// handicaps for players 1 (10), 2 (20) and 3 (0).
#include "entry/forms/Form_Player.h"
#include "entry/forms/RisingScrollBar.h"
#include "platform/gui/data/DataControl.h"
#include "platform/gui/data/DataGrid.h"
#include "platform/gui/data/PlainGrid.h"
#include "WindowFixtures.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Another window of the program, to take the activation from the lineup.
class Form_Other : public ChildForm<Form_Other> {
public:
    Form_Other() : ChildForm({.name = QStringLiteral("Form_Other"), .caption = QStringLiteral("他")}) {}
};

// A cleared slot's name is ten spaces, which differs from the placeholder text a new lineup holds.
// The two values tell a slot that was emptied from one that was not used yet.
const QString Blank10(10, QLatin1Char(' '));

class LineupWindow : public LineupTest {};

TEST_F(LineupWindow, ANewLineupIsEmptyWithItsHeaders)
{
    EXPECT_EQ(w().Caption(), QStringLiteral("出場選手登録"));
    // Six lanes and six positions plus one header row and one header column give 7 by 7. Row 0 and
    // column 0 are therefore no slots.
    ASSERT_EQ(w().Grd_LN->Rows(), 7);
    ASSERT_EQ(w().Grd_LN->Cols(), 7);
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(text(0, i), QStringLiteral("%1番目").arg(i));
        EXPECT_EQ(text(i, 0), QStringLiteral(" %1ﾚｰﾝ").arg(i));
        for (int c = 1; c <= 6; ++c)
            EXPECT_EQ(text(i, c), QString());
    }
    EXPECT_EQ(cell(), (Lineup::Cell{1, 1}));
    EXPECT_TRUE(w().Grd_LN->CellSelected(1, 1));
    // The slots are one flat list of 6 * 6 = 36 entries. Cell (row, column) belongs to slot (row -
    // 1) * 6 + (column - 1), so (1, 1) is slot 0 and (6, 6) is slot 35.
    ASSERT_EQ(SlotName.size(), 36u);
    for (const QString& name : SlotName)
        EXPECT_EQ(name, QStringLiteral("選手名未入力    "));
    // The list starts on the all-players row, shown in the entry panel's boxes.
    EXPECT_EQ(w().txt_ID->text(), QStringLiteral("0"));
    EXPECT_EQ(w().Txt_NAME->text(), QStringLiteral("全　員"));
    EXPECT_EQ(w().Height(), Form_Player::NormalHeight);
    // isVisibleTo asks whether the button would show if the window did, so the answer does not
    // depend on the window being on screen.
    EXPECT_FALSE(w().Cmd_OK[0]->isVisibleTo(&w()));
    EXPECT_FALSE(w().Cmd_OK[1]->isVisibleTo(&w()));
}

TEST_F(LineupWindow, PlacingWritesTheSlotWithTheSeasonHandicapAndMovesOn)
{
    place(1);
    EXPECT_TRUE(takeBoxes().empty());
    EXPECT_EQ(SlotPlayerID[0], 1);
    EXPECT_EQ(SlotHCP[0], 10);
    // Slot names are padded with spaces to ten characters, here 2 + 8. The grid cell below shows
    // the name without that padding.
    EXPECT_EQ(SlotName[0], QStringLiteral("佐藤        "));
    // MaxGame is the index of the last game, so the loop includes it. The handicap goes into entry
    // 11 of the slot's sheet for all games at once, because a game scored later reads it from its
    // own sheet.
    for (int g = 0; g <= MaxGame; ++g)
        EXPECT_EQ(Sheet(0, g).FrameScore[11], 10) << g;
    EXPECT_EQ(text(1, 1), QStringLiteral("佐藤"));
    EXPECT_EQ(cell(), (Lineup::Cell{1, 2}));
    EXPECT_TRUE(w().Grd_LN->CellSelected(1, 2));

    click(2, 3);
    // Lane 2, position 3 is slot (2 - 1) * 6 + (3 - 1) = 8. The click alone makes it current,
    // before a player is placed.
    EXPECT_EQ(CurSlot, 8);
    // Selecting moves the list to the player without placing him, so the signal on the next line
    // has to do the placing by itself.
    select(2);
    emit w().DBG_Sensyu->RowDblClick(); // a double click places too
    EXPECT_EQ(SlotPlayerID[8], 2);
    EXPECT_EQ(SlotHCP[8], 20);
    EXPECT_EQ(cell(), (Lineup::Cell{2, 4}));

    // Position 6 is the end of a lane. After slot 5 is filled the cursor goes on to position 1 of
    // lane 2, not to a seventh column.
    click(1, 6);
    place(3);
    EXPECT_EQ(SlotPlayerID[5], 3);
    EXPECT_EQ(SlotHCP[5], 0);
    EXPECT_EQ(cell(), (Lineup::Cell{2, 1}));
    click(6, 6);
    // Called directly, without placing anyone, to show the step from the last cell (6, 6) back to
    // the first.
    w().Nextcell();
    EXPECT_EQ(cell(), (Lineup::Cell{1, 1}));
}

TEST_F(LineupWindow, RefusalsOfPlacingChangeNothing)
{
    // The all-players row: a message without a beep.
    place(0);
    auto shown = takeBoxes();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, QStringLiteral("この選手は選択することができません"));
    EXPECT_EQ(UiScript::Beeps(), 0);

    // An occupied cell: beep, message, and no slot selected afterwards.
    place(1);
    // Placing player 1 moved the cursor on to (1, 2), so the test has to go back to reach the
    // occupied cell.
    click(1, 1);
    place(2);
    shown = takeBoxes();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, QStringLiteral("すでに登録された選手がいます。別の場所をクリックしてから入力し直してください。"));
    // The beep count runs on through the whole test, and beepsBefore is its value when the box
    // appeared. A 1 here means that the beep came before the message.
    EXPECT_EQ(shown[0].beepsBefore, 1);
    // Cell (0, 0) is a header cell and stands for no slot. It keeps a repeated command from
    // hitting the occupied cell again until the user has clicked somewhere.
    EXPECT_EQ(cell(), (Lineup::Cell{0, 0}));
    EXPECT_EQ(SlotPlayerID[0], 1);

    // Placing again without a click on a slot only beeps; the cursor stays in the header row.
    w().Pct_ADD_Click();
    EXPECT_TRUE(takeBoxes().empty());
    EXPECT_EQ(UiScript::Beeps(), 2);
    EXPECT_EQ(cell(), (Lineup::Cell{0, 1}));

    // A player already in the lineup: beep, message, the empty cell is cleared.
    click(1, 3);
    place(1);
    shown = takeBoxes();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, QStringLiteral("この選手はすでに登録されています。"));
    EXPECT_EQ(shown[0].beepsBefore, 3);
    // The refused placing still writes to slot 2: its ID is -1 and its name becomes ten spaces
    // instead of the placeholder. The cursor does not move on, so another player can be placed
    // there straight away.
    EXPECT_EQ(SlotPlayerID[2], -1);
    EXPECT_EQ(SlotName[2], Blank10);
    EXPECT_EQ(cell(), (Lineup::Cell{1, 3}));
    EXPECT_FALSE(Lineup::InLineup(2));
    // The fixture starts with five handicap rows, so none of the refusals has stored one.
    EXPECT_EQ(rows(QStringLiteral("ハンデ")), 5);
}

TEST_F(LineupWindow, ClearingASlotKeepsItsGames)
{
    place(2);
    // A value from a game already played, put straight into the sheet, to see that clearing the
    // slot leaves it alone.
    Sheet(0, 1).FrameScore[10] = 140;
    click(1, 1);
    w().Pct_can->click();
    EXPECT_EQ(text(1, 1), QString());
    EXPECT_EQ(SlotPlayerID[0], -1);
    EXPECT_EQ(SlotName[0], Blank10);
    // Clearing resets the ID and the name but not the handicap. The 20 stays here and in entry 11
    // of the sheet until another player is placed in the slot.
    EXPECT_EQ(SlotHCP[0], 20);
    EXPECT_EQ(Sheet(0, 1).FrameScore[10], 140);
    EXPECT_EQ(Sheet(0, 1).FrameScore[11], 20);
    EXPECT_EQ(cell(), (Lineup::Cell{1, 1}));
    // The check for duplicates would refuse player 2 if he still counted as placed. That he is
    // accepted shows that the ID of -1 is enough to release him.
    place(2); // the slot is free again
    EXPECT_EQ(SlotPlayerID[0], 2);
}

TEST_F(LineupWindow, LeavingTheWindowHandsTheNamesAndTheSlotToScoreEntry)
{
    place(1);
    place(3);
    click(1, 2);
    Form_Other::instance().Show();
    // The change of active window may arrive through the event queue. The hand-off hangs on it, so
    // the events have to run before the results are read.
    QApplication::processEvents();
    EXPECT_EQ(CurSlot, 1);
    for (int g = 0; g <= MaxGame; ++g) {
        EXPECT_EQ(Sheet(0, g).PlayerName, QStringLiteral("佐藤        "));
        EXPECT_EQ(Sheet(1, g).PlayerName, QStringLiteral("高橋        "));
        // Slot 2 was not filled. Its placeholder text is handed over as a name like the others, so
        // the sheet has a name for empty slots too.
        EXPECT_EQ(Sheet(2, g).PlayerName, QStringLiteral("選手名未入力    "));
    }

    // With a header cell current, slot 0 is handed over.
    w().Show();
    QApplication::processEvents();
    // SetRow and SetCol move the current cell without a click. For row 0, column 4 the slot
    // formula would give (0 - 1) * 6 + 3 = -3, which is no valid index, hence the fallback to slot
    // 0.
    w().Grd_LN->SetRow(0);
    w().Grd_LN->SetCol(4);
    Form_Other::instance().Show();
    QApplication::processEvents();
    EXPECT_EQ(CurSlot, 0);
}

// Placing is split in two here. The place command finds no handicap for the season and opens the
// entry panel, and the panel's OK stores the handicap and then completes the placing in the same
// cell.
TEST_F(LineupWindow, AMissingSeasonHandicapIsRegisteredAndThePlayerPlaced)
{
    place(4); // O'Brien has a handicap for season 2 only
    EXPECT_EQ(takeBoxTexts(), QStringList{QStringLiteral("ハンデを登録してください。")});
    EXPECT_EQ(w().EntryState(), Form_Player::Entry::SeasonHandicap);
    EXPECT_EQ(w().Height(), Form_Player::EntryHeight);
    EXPECT_TRUE(locked());
    // The panel has one OK button per kind of entry: index 0 registers a newcomer and index 1 a
    // season handicap. Index 2 cancels either of them.
    EXPECT_TRUE(w().Cmd_OK[1]->isVisibleTo(&w()));
    EXPECT_FALSE(w().Cmd_OK[0]->isVisibleTo(&w()));
    EXPECT_EQ(w().Txt_HCP[0]->text(), QStringLiteral("-1"));
    EXPECT_EQ(w().VSc_Sen[1]->Value(), -1);
    EXPECT_EQ(w().txt_ID->text(), QStringLiteral("4"));
    EXPECT_EQ(SlotPlayerID[0], -1);

    // Refused handicaps only beep; the entry stays open and nothing is stored.
    for (const char* typed : {"1000", "-1000", "abc", ""}) {
        // 1000 and -1000 lie just outside the accepted range, whose upper end 999 is used further
        // down. Text that is no number and an empty box are refused in the same way, without the
        // message that the newcomer entry shows.
        SCOPED_TRACE(typed);
        const int beeps = UiScript::Beeps();
        w().Txt_HCP[0]->setText(QString::fromUtf8(typed));
        w().Cmd_OK[1]->click();
        EXPECT_EQ(UiScript::Beeps(), beeps + 1);
        EXPECT_TRUE(takeBoxes().empty());
        EXPECT_EQ(w().EntryState(), Form_Player::Entry::SeasonHandicap);
    }
    EXPECT_EQ(rows(QStringLiteral("ハンデ")), 5);

    // The leading space is accepted. The panel itself writes numbers that are not negative with a
    // space in the place of the sign, as in " 0".
    w().Txt_HCP[0]->setText(QStringLiteral(" 999"));
    w().Cmd_OK_Click(1);
    EXPECT_EQ(w().EntryState(), Form_Player::Entry::None);
    EXPECT_EQ(w().Height(), Form_Player::NormalHeight);
    EXPECT_FALSE(locked());
    // The row is read back from the table, since the slot alone would not show that the handicap
    // was stored for this player and this season.
    auto rs = db()->OpenRecordset(QStringLiteral("SELECT ハンデ FROM ハンデ WHERE 選手ID = 4 AND シーズンID = 1"),
                                  dao::RecordsetType::Snapshot);
    ASSERT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(rs->Field(0).toInt(), 999);
    EXPECT_EQ(SlotPlayerID[0], 4);
    EXPECT_EQ(SlotHCP[0], 999);
    EXPECT_EQ(SlotName[0], QStringLiteral("O'Brien   "));
    EXPECT_EQ(Sheet(0, 3).FrameScore[11], 999);
    EXPECT_EQ(text(1, 1), QStringLiteral("O'Brien"));
    EXPECT_EQ(cell(), (Lineup::Cell{1, 2}));

    // Taken as it stands: the entry starts at -1.
    place(5);
    takeBoxes();
    // On this scroll bar the subtracting step raises the value, so -1 becomes 0 and the adding
    // step brings it back to -1.
    w().VSc_Sen[1]->triggerAction(QAbstractSlider::SliderSingleStepSub); // up: 0
    EXPECT_EQ(w().Txt_HCP[0]->text(), QStringLiteral(" 0"));
    w().VSc_Sen[1]->triggerAction(QAbstractSlider::SliderSingleStepAdd); // down: -1
    w().Cmd_OK_Click(1);
    // A handicap of -1 is a real value and is stored in the slot as such. It must not be taken as
    // a sign that the handicap is missing; only an ID of -1 marks an empty slot.
    EXPECT_EQ(SlotHCP[1], -1);
}

TEST_F(LineupWindow, CancellingAnEntryStoresAndPlacesNothing)
{
    place(4);
    takeBoxes();
    w().Cmd_OK_Click(2);
    EXPECT_EQ(w().EntryState(), Form_Player::Entry::None);
    EXPECT_FALSE(locked());
    EXPECT_EQ(SlotPlayerID[0], -1);
    EXPECT_EQ(rows(QStringLiteral("ハンデ")), 5);

    w().Cmd_newPlayer->click();
    w().Txt_NAME->setText(QStringLiteral("山田"));
    w().Cmd_OK[2]->click();
    EXPECT_EQ(rows(QStringLiteral("選手")), 7);
    // Opening the newcomer entry had replaced the boxes with a new ID and an empty name.
    // Cancelling brings back the list's current row, which is still player 4 from the first half
    // of the test.
    EXPECT_EQ(w().txt_ID->text(), QStringLiteral("4"));
    EXPECT_EQ(w().Txt_NAME->text(), QStringLiteral("O'Brien"));
    EXPECT_TRUE(w().Txt_NAME->isReadOnly());
    EXPECT_EQ(w().Height(), Form_Player::NormalHeight);
}

TEST_F(LineupWindow, ANewcomerIsRegisteredWithHisHandicapAndPlacedAtOnce)
{
    w().Cmd_newPlayer_Click();
    EXPECT_EQ(w().EntryState(), Form_Player::Entry::NewPlayer);
    EXPECT_EQ(w().txt_ID->text(), QStringLiteral("7")); // players 0..6 are registered
    EXPECT_EQ(w().Txt_NAME->text(), QString());
    EXPECT_FALSE(w().Txt_NAME->isReadOnly());
    EXPECT_EQ(w().Txt_HCP[0]->text(), QStringLiteral(" 0"));
    EXPECT_TRUE(w().Cmd_OK[0]->isVisibleTo(&w()));
    EXPECT_EQ(w().Height(), Form_Player::EntryHeight);
    EXPECT_TRUE(locked());
    // The name box gets the focus because the ID and a handicap of 0 are already filled in.
    EXPECT_EQ(QApplication::focusWidget(), w().Txt_NAME);

    struct Bad {
        const char* name;
        const char* handicap;
    };
    // A newcomer's handicap may run from -100 to 200, so -101 and 201 are the first values
    // outside; both ends are accepted further down. This range is narrower than the one for a
    // season handicap. A name made only of spaces counts as empty.
    for (const Bad& bad : {Bad{"", "10"}, Bad{"   ", "10"}, Bad{"山田", "abc"}, Bad{"山田", "201"},
                           Bad{"山田", "-101"}, Bad{"山田", ""}}) {
        SCOPED_TRACE(std::string(bad.name) + "/" + bad.handicap);
        w().Txt_NAME->setText(QString::fromUtf8(bad.name));
        w().Txt_HCP[0]->setText(QString::fromUtf8(bad.handicap));
        const int beeps = UiScript::Beeps();
        w().Cmd_OK[0]->click();
        const auto shown = takeBoxes();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, QStringLiteral("入力条件が満たされていません"));
        EXPECT_EQ(shown[0].beepsBefore, beeps + 1);
        EXPECT_EQ(w().EntryState(), Form_Player::Entry::NewPlayer);
    }
    EXPECT_EQ(rows(QStringLiteral("選手")), 7);

    // A name with quotes is stored as typed.
    const QString name = QStringLiteral("O'Hara 'J'");
    // This name is exactly ten characters long, so the slot name below equals it without padding.
    w().Txt_NAME->setText(name);
    w().Txt_HCP[0]->setText(QStringLiteral("200"));
    w().Cmd_OK_Click(0);
    EXPECT_TRUE(takeBoxes().empty());
    EXPECT_EQ(w().EntryState(), Form_Player::Entry::None);
    EXPECT_EQ(column(QStringLiteral("選手"), QStringLiteral("選手名")).last(), name);
    auto rs = db()->OpenRecordset(QStringLiteral("他データ読み込み用ダイナ"), dao::RecordsetType::Snapshot);
    // Inside the quoted text of a search condition a single quote is written twice. The condition
    // therefore looks for O'Hara 'J' as it was typed.
    rs->FindFirst(QStringLiteral("選手名 = 'O''Hara ''J''' and シーズンID = 1"));
    ASSERT_FALSE(rs->NoMatch());
    EXPECT_EQ(rs->Field(0).toInt(), 7);
    EXPECT_EQ(rs->Field(3).toInt(), 200);

    EXPECT_EQ(SlotPlayerID[0], 7);
    EXPECT_EQ(SlotHCP[0], 200);
    EXPECT_EQ(SlotName[0], QStringLiteral("O'Hara 'J'"));
    EXPECT_EQ(Sheet(0, 2).FrameScore[11], 200);
    EXPECT_EQ(text(1, 1), name);
    EXPECT_EQ(cell(), (Lineup::Cell{1, 2}));
    // The list stands on his row.
    EXPECT_EQ(w().Data_Sensyu->RowCount(), 8);
    // The list was read again after the insert. With players 0 to 6 before him, ID 7 stands in row
    // 7, the eighth.
    EXPECT_EQ(w().DBG_Sensyu->Row(), 7);
    EXPECT_EQ(w().txt_ID->text(), QStringLiteral("7"));

    // The next newcomer gets the next ID.
    w().Cmd_newPlayer_Click();
    EXPECT_EQ(w().txt_ID->text(), QStringLiteral("8"));
    w().Txt_NAME->setText(QStringLiteral("山田"));
    w().Txt_HCP[0]->setText(QStringLiteral("-100"));
    w().Cmd_OK_Click(0);
    EXPECT_EQ(SlotPlayerID[1], 8);
    EXPECT_EQ(SlotHCP[1], -100);
}

TEST_F(LineupWindow, ANewIdTakenMeanwhileIsRefusedWithABeep)
{
    w().Cmd_newPlayer_Click();
    // The entry has already proposed ID 7. This insert takes the ID behind its back, so the clash
    // shows up only when OK tries to store the newcomer.
    db()->Execute(QStringLiteral("INSERT INTO 選手 (選手ID, 選手名) VALUES (7, '別人')"));
    w().Txt_NAME->setText(QStringLiteral("山田"));
    w().Cmd_OK_Click(0);
    EXPECT_EQ(UiScript::Beeps(), 1);
    EXPECT_TRUE(takeBoxes().empty());
    EXPECT_EQ(w().EntryState(), Form_Player::Entry::NewPlayer);
    EXPECT_EQ(column(QStringLiteral("選手"), QStringLiteral("選手名")).last(), QStringLiteral("別人"));
    // The player row is refused before a handicap is written, so no handicap for ID 7 is left
    // behind under the other player's name.
    EXPECT_EQ(rows(QStringLiteral("ハンデ")), 5);
    EXPECT_EQ(SlotPlayerID[0], -1);
}

TEST_F(LineupWindow, ANewcomerNeedsAFreeCell)
{
    const QString refusal = QStringLiteral("あいている選手枠をクリックしてから登録してください。");
    w().Grd_LN->SetRow(0);
    w().Grd_LN->SetCol(1);
    w().Cmd_newPlayer_Click();
    EXPECT_EQ(takeBoxTexts(), QStringList{refusal});
    EXPECT_EQ(w().EntryState(), Form_Player::Entry::None);

    click(6, 6);
    place(1);
    click(6, 6);
    // The cell after (6, 6) is not looked for at the start of the grid. The entry is refused
    // although (1, 1) is free, unlike the cursor after a placing, which does wrap.
    w().Cmd_newPlayer_Click(); // occupied and the last cell
    EXPECT_EQ(takeBoxTexts(), QStringList{refusal});

    // Occupied with a free cell after it: the newcomer goes there.
    click(1, 1);
    place(2);
    click(1, 1);
    w().Cmd_newPlayer_Click();
    EXPECT_TRUE(takeBoxes().empty());
    // The cursor moves when the entry opens, not when OK is pressed. OK then places the newcomer
    // in the current cell.
    EXPECT_EQ(cell(), (Lineup::Cell{1, 2}));
    w().Txt_NAME->setText(QStringLiteral("山田"));
    w().Cmd_OK_Click(0);
    EXPECT_EQ(SlotPlayerID[0], 2);
    EXPECT_EQ(SlotPlayerID[1], 7);

    // Occupied with an occupied cell after it: refused, so no placed player is put out.
    click(1, 1);
    w().Cmd_newPlayer_Click();
    EXPECT_EQ(takeBoxTexts(), QStringList{refusal});
    EXPECT_EQ(SlotPlayerID[1], 7);
}

TEST_F(LineupWindow, APlayerTypedIntoTheListIsStoredBeforeHeIsPlaced)
{
    DataGrid* list = w().DBG_Sensyu;
    ASSERT_FALSE(list->CellEditable(1, 1)); // stored players are read-only
    const int append = list->AppendLine();
    // Column 0 is the ID and column 1 the name. An ID typed here may leave a gap after the
    // registered ones, as 20 does after 6.
    ASSERT_TRUE(list->TypeIntoCell(append, 0, QStringLiteral("20")));
    ASSERT_TRUE(list->TypeIntoCell(append, 1, QStringLiteral("木村")));
    EXPECT_EQ(w().txt_ID->text(), QStringLiteral("20"));
    // The order matters: the pending line has to be in the player table before the handicap is
    // looked up, since the registration that follows refers to this ID.
    w().Pct_ADD->click(); // stored first; he has no handicap yet
    EXPECT_EQ(takeBoxTexts(), QStringList{QStringLiteral("ハンデを登録してください。")});
    EXPECT_EQ(column(QStringLiteral("選手"), QStringLiteral("選手ID")).last(), QStringLiteral("20"));
    w().Txt_HCP[0]->setText(QStringLiteral("15"));
    w().Cmd_OK_Click(1);
    EXPECT_EQ(SlotPlayerID[0], 20);
    EXPECT_EQ(SlotHCP[0], 15);
}

TEST_F(LineupWindow, AnUntouchedAppendLineSelectsNoPlayer)
{
    place(1);
    ASSERT_TRUE(w().DBG_Sensyu->ClickLine(w().DBG_Sensyu->AppendLine()));
    // The append line has no ID, so the box is empty. Placing treats that like the all-players row
    // and shows the same message.
    EXPECT_EQ(w().txt_ID->text(), QString());
    w().Pct_ADD_Click();
    EXPECT_EQ(takeBoxTexts(), QStringList{QStringLiteral("この選手は選択することができません")});
    EXPECT_EQ(SlotPlayerID[1], -1);
    EXPECT_EQ(rows(QStringLiteral("選手")), 7);
}

TEST_F(LineupWindow, ScoreEntryAndHelp)
{
    click(3, 4);
    w().menu_score->trigger(); // the first time, lane 1 position 1 becomes current
    EXPECT_EQ(cell(), (Lineup::Cell{1, 1}));
    click(3, 4);
    // The jump to lane 1 position 1 happens on the first opening only, so going back to score
    // entry keeps the cell that was clicked.
    w().Cmd_InpMARK_Click();
    EXPECT_EQ(cell(), (Lineup::Cell{3, 4}));

    w().menu_h->trigger();
    ASSERT_EQ(UiScript::StartedPrograms().size(), 1u);
    EXPECT_TRUE(UiScript::StartedPrograms()[0].argument.endsWith(QStringLiteral("\\svh_play.htm")));
    EXPECT_TRUE(QFile::exists(QStringLiteral(SKV_PROGRAM_DIR "/svh_play.htm"))); // delivered beside the program
}

}
