// The night set-up window: opening allocates the night, the new-match command,
// the OK checks with their messages, the quick adds and the ways out.
#include "frame/forms/Form_Start.h"
#include "entry/forms/Form_Player.h"
#include "entry/forms/Form_Siai.h"
#include "entry/forms/NightSetupOpener.h"
#include "entry/forms/RisingScrollBar.h"
#include "platform/gui/data/DataControl.h"
#include "platform/gui/data/DataGrid.h"
#include "platform/gui/data/PlainGrid.h"
#include "platform/settings/SettingsStore.h"
#include "WindowFixtures.h"

#include <QAction>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>

namespace {

class NightSetup : public NightSetupTest {};

TEST_F(NightSetup, OpeningAllocatesAFreshNightAndShowsTheFirstRows)
{
    EXPECT_TRUE(w().Visible());
    EXPECT_EQ(QApplication::focusWidget(), w().Cmd_New);
    EXPECT_EQ(LastSlot, 35);
    EXPECT_EQ(Sheet.lastSlot(), 35);
    EXPECT_EQ(Sheet.maxGame(), 3);
    EXPECT_EQ(w().Caption(), QStringLiteral("試合データ設定"));

    // The boxes are told apart by index: 0 match ID, 1 season, 2 year, 3 month, 4 day, 5 venue, 6
    // match number. At first only the match ID can be typed; the new-match command enables the
    // others.
    EXPECT_TRUE(w().Txt_Siai[0]->isEnabled());
    for (int i = 1; i <= 6; ++i)
        EXPECT_FALSE(w().Txt_Siai[i]->isEnabled()) << i;
    EXPECT_FALSE(w().cmd_siaiOK->isEnabled());
    EXPECT_FALSE(w().menu_OK->isEnabled());
    EXPECT_TRUE(w().HSc_siai->isEnabled());
    // The match number box is read-only, so the user sets it through the scroll bar beside it.
    EXPECT_TRUE(w().Txt_Siai[6]->isReadOnly());
    EXPECT_FALSE(w().Txt_ADD[0]->isVisibleTo(&w()));

    // Seasons newest first; the ID boxes show the current rows.
    EXPECT_EQ(w().DBGrid1->CellText(0, 0), QStringLiteral("2"));
    EXPECT_EQ(box(1), QStringLiteral("2"));
    EXPECT_EQ(box(5), QStringLiteral("1"));
    // With the newest season on top, row 1 is season 1. The click moves the current row, and the
    // ID box follows it.
    ASSERT_TRUE(w().DBGrid1->ClickLine(1));
    EXPECT_EQ(box(1), QStringLiteral("1"));
    ASSERT_TRUE(w().DBGrid2->ClickLine(1));
    EXPECT_EQ(box(5), QStringLiteral("2"));
}

TEST_F(NightSetup, NewMatchTakesTheNextIdAndTodayOnce)
{
    w().menu_newgame->trigger();
    // The stored matches go up to ID 3. The new ID goes into shared state at once and not only
    // when OK is pressed.
    EXPECT_EQ(box(0), QStringLiteral("4"));
    EXPECT_EQ(SiaiID, 4);
    EXPECT_EQ(box(2), QStringLiteral("2031"));
    // Month and day are shown with two digits, while the spinners hold the plain numbers 7 and 9.
    EXPECT_EQ(box(3), QStringLiteral("07"));
    EXPECT_EQ(box(4), QStringLiteral("09"));
    // The year spinner reaches today's year.
    EXPECT_EQ(w().VSc_ymd[0]->Value(), 2031);
    EXPECT_EQ(w().VSc_ymd[1]->Value(), 7);
    EXPECT_EQ(w().VSc_ymd[2]->Value(), 9);
    // The match number starts at 1 whatever the season already holds. Whether it is free is
    // checked by OK.
    EXPECT_EQ(box(6), QStringLiteral("1"));
    for (int i = 0; i <= 6; ++i)
        EXPECT_TRUE(w().Txt_Siai[i]->isEnabled()) << i;
    EXPECT_TRUE(w().cmd_siaiOK->isEnabled());
    EXPECT_TRUE(w().menu_OK->isEnabled());
    EXPECT_FALSE(w().Cmd_New->isEnabled());
    EXPECT_FALSE(w().menu_newgame->isEnabled());

    // Used once per opening.
    w().Txt_Siai[0]->setText(QStringLiteral("77"));
    // The disabled button cannot be clicked, so the handler is called directly. The typed 77 would
    // be replaced by a new ID if the command ran a second time.
    w().Cmd_New_Click();
    EXPECT_EQ(box(0), QStringLiteral("77"));
}

TEST_F(NightSetup, AnEmptyMatchTableStartsAtOne)
{
    db()->Execute(QStringLiteral("DELETE FROM 試合"));
    w().Cmd_New->click();
    // With no rows there is no highest ID; it counts as 0, and 0 + 1 gives 1.
    EXPECT_EQ(box(0), QStringLiteral("1"));
}

TEST_F(NightSetup, SpinnersRiseUpwardsAndWriteTheirBoxes)
{
    w().Cmd_New_Click();
    RisingScrollBar* month = w().VSc_ymd[1];
    // On these spinners the subtracting step means up, so the month goes from 7 to 8.
    month->triggerAction(QAbstractSlider::SliderSingleStepSub); // the up arrow
    EXPECT_EQ(box(3), QStringLiteral("08"));
    month->triggerAction(QAbstractSlider::SliderSingleStepAdd); // the down arrow
    EXPECT_EQ(box(3), QStringLiteral("07"));
    // A value set from code writes its box just as the arrows do.
    w().VSc_ymd[2]->SetValue(31);
    EXPECT_EQ(box(4), QStringLiteral("31"));
    w().VSc_ymd[0]->SetValue(2099);
    EXPECT_EQ(box(2), QStringLiteral("2099"));
    // 2099 is the upper end of the year, so a further step up changes neither the spinner nor the
    // box.
    w().VSc_ymd[0]->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(box(2), QStringLiteral("2099")); // the top end

    w().HSc_siai->triggerAction(QAbstractSlider::SliderPageStepAdd); // a click on the track
    // A page step is ten, so the number goes from 1 to 11, and the single step after it gives 12.
    EXPECT_EQ(box(6), QStringLiteral("11"));
    w().HSc_siai->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(box(6), QStringLiteral("12"));
}

TEST_F(NightSetup, RefusalsBeepShowTheirMessageAndKeepTheWindowOpen)
{
    w().Cmd_New_Click();
    ASSERT_TRUE(w().DBGrid1->ClickLine(1)); // season 1, which holds matches 1 and 2
    // Number 3 is free in season 1. Together with the new match ID this makes all boxes valid, so
    // each case fails only through the box it changes.
    w().HSc_siai->setValue(3);
    struct Case {
        const char* what;
        int boxIndex;
        const char* text;
        const char* message;
        // The box that gets the focus is not always the one that was wrong: a bad venue sends the
        // user to the month, box 3, because it shares the check with the date.
        int focusBox;
    };
    const Case cases[] = {
        {"match ID 0", 0, "0", "試合番号は１以上の整数を入力してください", 0},
        {"text as match ID", 0, "abc", "試合番号は１以上の整数を入力してください", 0},
        {"stored match ID", 0, "3", "試合番号が重複しています", 0},
        {"beyond the 16-bit match IDs", 0, "40000", "試合番号は３２７６７以下の整数を入力してください", 0},
        {"stored season and number", 6, "2", "シーズン中の試合番号が重複しています", 6},
        {"13th month", 3, "13", "正しい日付を入力してください", 3},
        {"venue 300", 5, "300", "正しい日付を入力してください", 3},
        {"season beyond 16 bits", 1, "70000", "シーズンを正しく入力してください", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString before = box(c.boxIndex);
        // The text goes straight into the box, also for the match number, which the user cannot
        // type. The checks read the box and not the scroll bar.
        w().Txt_Siai[c.boxIndex]->setText(QString::fromUtf8(c.text));
        w().cmd_siaiOK->click();
        const auto shown = takeBoxes();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, QString::fromUtf8(c.message));
        // Equal counts mean that no beep followed the message.
        EXPECT_EQ(shown[0].beepsBefore, UiScript::Beeps()); // the beep came first
        EXPECT_TRUE(Form_Siai::isLoaded());
        EXPECT_FALSE(Form_Player::isLoaded());
        EXPECT_EQ(QApplication::focusWidget(), w().Txt_Siai[c.focusBox]);
        // The old text is put back, or the next case would fail on this box too.
        w().Txt_Siai[c.boxIndex]->setText(before);
    }
    EXPECT_EQ(UiScript::Beeps(), int(std::size(cases)));
    EXPECT_EQ(rows(QStringLiteral("試合")), 3);
}

TEST_F(NightSetup, OkStoresTheIdentityClosesAndOpensTheLineup)
{
    // A lineup window left from an earlier night gives way to a fresh one.
    Form_Player::instance().Grd_LN->SetTextMatrix(1, 1, QStringLiteral("前の夜"));
    // A player left in slot 0, like the text in the grid above, has to be gone once the new lineup
    // opens.
    SlotPlayerID[0] = 1;
    w().Cmd_New_Click();
    ASSERT_TRUE(w().DBGrid1->ClickLine(1));
    ASSERT_TRUE(w().DBGrid2->ClickLine(1));
    w().Txt_Siai[0]->setText(QStringLiteral("12.7"));
    w().HSc_siai->setValue(2); // match 2 of season 1 is stored, of season 2 it is not
    // The box decides, not the current row of the list: season 1 is still selected there, yet
    // season 2 is stored. With season 1 the number 2 would be refused as taken.
    w().Txt_Siai[1]->setText(QStringLiteral("2")); // typed over the list's choice
    w().menu_OK->trigger();
    EXPECT_TRUE(takeBoxes().empty());
    EXPECT_EQ(SiaiID, 12);
    EXPECT_EQ(SeasonID, 2);
    EXPECT_EQ(SiaiNo, 2);
    EXPECT_EQ(KaijoID, 2);
    EXPECT_EQ(SiaiYear, 2031);
    EXPECT_EQ(SiaiMonth, 7);
    EXPECT_EQ(SiaiDay, 9);
    EXPECT_FALSE(Form_Siai::isLoaded());
    EXPECT_TRUE(Form_Player::isLoaded());
    EXPECT_TRUE(Form_Player::instance().Visible());
    EXPECT_EQ(Form_Player::instance().Grd_LN->TextMatrix(1, 1), QString());
    // Opening the lineup has also reset the slots in shared state, not only the grid of the
    // window.
    EXPECT_EQ(SlotPlayerID[0], -1);
    EXPECT_FALSE(Form_Start::instance().Visible());
    // Nothing of the night is stored yet, and the typed season changed no season row.
    EXPECT_EQ(rows(QStringLiteral("試合")), 3);
    EXPECT_EQ(column(QStringLiteral("シーズン"), QStringLiteral("シーズンID")), QStringList({"1", "2"}));
    // GetSetting returns its last argument when nothing is stored, so any other answer shows that
    // closing the window saved its position.
    EXPECT_NE(SettingsStore::GetSetting(QStringLiteral("form"), QStringLiteral("siai_Left"), QStringLiteral("none")),
              QStringLiteral("none"));
}

TEST_F(NightSetup, QuickAddOfASeasonStoresItAndReturnsToTheNewestSeason)
{
    w().Cmd_New_Click();
    w().menu_season->trigger();
    EXPECT_TRUE(w().Txt_ADD[0]->isVisibleTo(&w()));
    EXPECT_TRUE(w().Cmd_Add_OK[0]->isVisibleTo(&w()));
    // Both lists are locked while an add is open, so the current rows cannot change under it. OK
    // is disabled as well.
    EXPECT_FALSE(w().DBGrid1->isEnabled());
    EXPECT_FALSE(w().DBGrid2->isEnabled());
    EXPECT_FALSE(w().cmd_siaiOK->isEnabled());
    EXPECT_FALSE(w().menu_season->isEnabled());
    // The menu entry is disabled, but the button for the same command stays enabled during the
    // add.
    EXPECT_TRUE(w().Cmd_Add[0]->isEnabled());

    // An empty name only beeps; the add stays open.
    w().Cmd_Add_OK[0]->click();
    EXPECT_EQ(UiScript::Beeps(), 1);
    EXPECT_TRUE(takeBoxes().empty());
    EXPECT_TRUE(w().Txt_ADD[0]->isVisibleTo(&w()));

    // The single quotes are part of the name and have to arrive in the table unchanged.
    w().Txt_ADD[0]->setText(QStringLiteral("第3期 'O''"));
    w().Cmd_Add_OK[0]->click();
    EXPECT_EQ(column(QStringLiteral("シーズン"), QStringLiteral("シーズン名")).last(), QStringLiteral("第3期 'O''"));
    EXPECT_EQ(column(QStringLiteral("シーズン"), QStringLiteral("シーズンID")).last(), QStringLiteral("3"));
    // The new season has the highest ID, and the list puts the highest first, so it stands in row
    // 0 and its ID appears in the box.
    EXPECT_EQ(w().DBGrid1->Row(), 0);
    EXPECT_EQ(w().DBGrid1->CellText(0, 2), QStringLiteral("第3期 'O''"));
    EXPECT_EQ(box(1), QStringLiteral("3"));
    EXPECT_FALSE(w().Txt_ADD[0]->isVisibleTo(&w()));
    EXPECT_TRUE(w().DBGrid1->isEnabled());
    EXPECT_TRUE(w().DBGrid2->isEnabled());
    EXPECT_TRUE(w().cmd_siaiOK->isEnabled());
    EXPECT_TRUE(w().menu_season->isEnabled());
}

TEST_F(NightSetup, QuickAddOfAVenueReturnsToTheFirstVenue)
{
    // Row 1 is chosen first, otherwise the return to row 0 below would prove nothing.
    ASSERT_TRUE(w().DBGrid2->ClickLine(1));
    w().Cmd_Add[1]->click();
    w().Txt_ADD[1]->setText(QStringLiteral("駅前ボウル"));
    w().Cmd_Add_OK_Click(1);
    EXPECT_EQ(column(QStringLiteral("会場"), QStringLiteral("会場名")),
              QStringList({"中央ボウル", "北ボウル", "駅前ボウル"}));
    // Venues are listed from the lowest ID up, so the new one is at the end. The list goes to the
    // first venue and not to the one just added.
    EXPECT_EQ(w().DBGrid2->Row(), 0);
    EXPECT_EQ(box(5), QStringLiteral("1"));

    // Committed without the new-match command, OK is enabled and checks the box as typed.
    EXPECT_TRUE(w().cmd_siaiOK->isEnabled());
    // Closing the add has enabled OK although the new-match command was not used. The match ID was
    // not filled in, so it fails the very first check.
    w().cmd_siaiOK->click();
    EXPECT_EQ(takeBoxTexts(), QStringList{QStringLiteral("試合番号は１以上の整数を入力してください")});
}

TEST_F(NightSetup, LeavingWithAnOpenAddStoresATypedNameOnly)
{
    w().Cmd_Add_Click(1);
    w().Txt_ADD[1]->setText(QStringLiteral("駅前ボウル"));
    // The second add is opened while the first still holds a typed name, so both kinds are covered
    // before the window is left.
    w().Cmd_Add_Click(0); // nothing typed for the season
    w().cmd_back->click();
    EXPECT_FALSE(Form_Siai::isLoaded());
    EXPECT_TRUE(Form_Start::instance().Visible());
    // Two venues were there before, and the typed one makes three. The season add without a name
    // leaves no empty row behind.
    EXPECT_EQ(rows(QStringLiteral("会場")), 3);
    EXPECT_EQ(rows(QStringLiteral("シーズン")), 2);
}

TEST_F(NightSetup, AnEditInTheSeasonListIsStoredWhenTheListIsLeft)
{
    ASSERT_TRUE(w().DBGrid1->TypeIntoCell(1, 1, QStringLiteral("2023春")));
    // Typing changes the list but not yet the table, which still has the old text. Row 1 of the
    // list is season 1, the first row of the table.
    EXPECT_EQ(column(QStringLiteral("シーズン"), QStringLiteral("シーズン時期")).first(), QStringLiteral("2023前期"));
    // The signal is raised by hand in place of a real change of focus. Leaving the list is what
    // writes the pending edit.
    emit w().DBGrid1->LostFocus();
    EXPECT_EQ(column(QStringLiteral("シーズン"), QStringLiteral("シーズン時期")).first(), QStringLiteral("2023春"));

    // An edit still pending when the window closes by its frame is stored too,
    // and the launcher comes back.
    ASSERT_TRUE(w().DBGrid2->TypeIntoCell(0, 1, QStringLiteral("中央レーン")));
    // Closing by the frame does not go through the back button, so storing the edit and showing
    // the launcher must be tied to the closing itself.
    w().SubWindow()->close();
    EXPECT_FALSE(Form_Siai::isLoaded());
    EXPECT_EQ(column(QStringLiteral("会場"), QStringLiteral("会場名")).first(), QStringLiteral("中央レーン"));
    EXPECT_TRUE(Form_Start::instance().Visible());
}

TEST_F(NightSetup, ReopeningAllocatesAgainAndHelpOpensItsPage)
{
    // A mark in the sheet shows at which moment the night is allocated: going back keeps it, and
    // opening the set-up again wipes it.
    Sheet(3, 1).FrameScore[0] = 123;
    w().menu_help->trigger();
    ASSERT_EQ(UiScript::StartedPrograms().size(), 1u);
    EXPECT_TRUE(UiScript::StartedPrograms()[0].argument.endsWith(QStringLiteral("\\svh_siai.htm")));
    EXPECT_TRUE(QFile::exists(QStringLiteral(SKV_PROGRAM_DIR "/svh_siai.htm"))); // delivered beside the program
    w().menu_back->trigger();
    EXPECT_EQ(Sheet(3, 1).FrameScore[0], 123); // the way back leaves the sheet alone
    OpenNightSetup();
    EXPECT_EQ(Sheet(3, 1).FrameScore[0], 0);
}

}
