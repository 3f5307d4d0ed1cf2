// A second look at the night set-up and the lineup: the order in which the
// refusals are checked when several apply at once, window positions under
// both windows' keys, rounding of typed handicaps, names longer than a slot,
// a lineup enlarged by an import, and the hand-off while an entry is open.
#include "entry/Lineup.h"
#include "entry/forms/Form_Player.h"
#include "entry/forms/Form_Siai.h"
#include "entry/forms/NightSetupOpener.h"
#include "entry/forms/RisingScrollBar.h"
#include "frame/forms/Form_Start.h"
#include "platform/gui/data/DataControl.h"
#include "platform/gui/data/DataGrid.h"
#include "platform/gui/data/PlainGrid.h"
#include "platform/settings/SettingsStore.h"
#include "WindowFixtures.h"

#include <QAction>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>

namespace {

using NightIdentity::Boxes;
using NightIdentity::Refusal;

// ---- the OK checks, several faults at once -------------------------------------------

// Matches 1 and 2 of season 1 and match 1 of season 2.
const std::vector<NightIdentity::StoredMatch> Stored{{1, 1, 1}, {2, 1, 2}, {3, 2, 1}};

TEST(NightIdentityOrder, TheFirstFailingCheckIsTheOneReported)
{
    struct Case {
        const char* what;
        Boxes boxes; // match ID, season, year, month, day, venue, match number
        Refusal refusal;
    };
    const Case cases[] = {
        {"match ID 0 with everything else wrong too", {"0", "1", "2001", "13", "40", "300", "1"},
         Refusal::MatchIdBelowOne},
        {"a stored match ID before a stored season and number", {"2", "1", "2031", "07", "09", "1", "1"},
         Refusal::MatchIdTaken},
        {"a stored season and number before a bad date", {"9", "1", "2031", "02", "30", "1", "2"},
         Refusal::MatchNoTaken},
        {"a stored season and number before a bad venue", {"9", "2", "2031", "07", "09", "300", "1"},
         Refusal::MatchNoTaken},
        {"a season written with a fraction is compared as it will be stored", {"9", "1.5", "2031", "07", "09", "1", "1"},
         Refusal::MatchNoTaken},
        {"a bad date alone", {"9", "1", "2031", "02", "30", "1", "3"}, Refusal::BadDateOrVenue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(NightIdentity::CheckAndStore(c.boxes, Stored).refusal, c.refusal);
    }
}

TEST(NightIdentityOrder, NumbersStoredIntoTheIdentityAreRoundedHalfToEven)
{
    ResetSharedState();
    const Boxes boxes{"9.9", "2.5", "2031.5", "6.5", "9.5", "1.5", "4"};
    const auto out = NightIdentity::CheckAndStore(boxes, Stored);
    ASSERT_EQ(out.refusal, Refusal::None);
    EXPECT_EQ(out.matchIdText, QStringLiteral("9")); // the match ID alone is cut
    EXPECT_EQ(SiaiID, 9);
    EXPECT_EQ(SeasonID, 2);
    EXPECT_EQ(SiaiYear, 2032);
    EXPECT_EQ(SiaiMonth, 6);
    EXPECT_EQ(SiaiDay, 10);
    EXPECT_EQ(KaijoID, 2);
}

// ---- lineup arithmetic after an import appended a lane --------------------------------

TEST(LineupAfterImport, NextCellRunsThroughTheAppendedLane)
{
    ResetSharedState();
    LastSlot = 41; // seven lanes
    EXPECT_EQ(Lineup::Next({6, 6}), (Lineup::Cell{7, 1}));
    EXPECT_EQ(Lineup::Next({7, 5}), (Lineup::Cell{7, 6}));
    EXPECT_EQ(Lineup::Next({7, 6}), (Lineup::Cell{1, 1}));
    EXPECT_EQ(Lineup::SlotOf({7, 6}), 41);
}

// ---- window positions ------------------------------------------------------------------

class NightWindowPositions : public NightTest {};

TEST_F(NightWindowPositions, BothWindowsRestoreUnderTheirPrefixAndSaveUnderForm)
{
    struct Case {
        const char* prefix;
        void (*open)();
        void (*close)();
        float (*left)();
        float (*top)();
    };
    const Case cases[] = {
        {"siai", [] { OpenNightSetup(); }, [] { Form_Siai::instance().cmd_back_Click(); },
         [] { return Form_Siai::instance().Left(); }, [] { return Form_Siai::instance().Top(); }},
        {"player", [] { Form_Player::instance().Show(); }, [] { Form_Player::unload(); },
         [] { return Form_Player::instance().Left(); }, [] { return Form_Player::instance().Top(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefix);
        const QString prefix = QString::fromLatin1(c.prefix);
        // Read case-insensitively from "form"; an edge below 25 opens at 25.
        SettingsStore::SaveSetting(QStringLiteral("form"), prefix + QStringLiteral("_left"), QStringLiteral("10"));
        SettingsStore::SaveSetting(QStringLiteral("form"), prefix + QStringLiteral("_top"), QStringLiteral("-40"));
        c.open();
        EXPECT_EQ(c.left(), 25.0f);
        EXPECT_EQ(c.top(), 25.0f);
        c.close();

        SettingsStore::SaveSetting(QStringLiteral("Form"), prefix + QStringLiteral("_Left"), QStringLiteral("600"));
        SettingsStore::SaveSetting(QStringLiteral("Form"), prefix + QStringLiteral("_Top"), QStringLiteral("450"));
        c.open();
        const float left = c.left();
        const float top = c.top();
        EXPECT_NEAR(left, 600.0f, 15.0f); // within a pixel
        EXPECT_NEAR(top, 450.0f, 15.0f);
        SettingsStore::SaveSetting(QStringLiteral("Form"), prefix + QStringLiteral("_left"), QStringLiteral("none"));
        c.close();
        EXPECT_NE(SettingsStore::GetSetting(QStringLiteral("Form"), prefix + QStringLiteral("_left"), QString()),
                  QStringLiteral("none"));
        const float saved = SettingsStore::GetSetting(QStringLiteral("Form"), prefix + QStringLiteral("_left"),
                                                      QString()).toFloat();
        EXPECT_NEAR(saved, left, 0.5f);
    }
}

// ---- the lineup window ------------------------------------------------------------------

// Another window of the program, to take the activation from the lineup.
class Form_Elsewhere : public ChildForm<Form_Elsewhere> {
public:
    Form_Elsewhere() : ChildForm({.name = QStringLiteral("Form_Elsewhere"), .caption = QStringLiteral("他")}) {}
};

class LineupCheck : public LineupTest {};

TEST_F(LineupCheck, RefusalsOfPlacingAreCheckedInTheirOrder)
{
    place(1); // 佐藤 into lane 1, position 1
    place(2); // 鈴木 into lane 1, position 2
    takeBoxes();

    // The all-players row is refused before the header cell is looked at: no beep, the cell stays.
    setCell(0, 3);
    place(0);
    EXPECT_EQ(takeBoxTexts(), QStringList{QStringLiteral("この選手は選択することができません")});
    EXPECT_EQ(UiScript::Beeps(), 0);
    EXPECT_EQ(cell(), (Lineup::Cell{0, 3}));

    // A player already in the lineup, placed onto an occupied cell: the occupied
    // cell is reported, and the player standing there is kept.
    w().Grd_LN->ClickCell(1, 2);
    place(1);
    EXPECT_EQ(takeBoxTexts(),
              QStringList{QStringLiteral("すでに登録された選手がいます。別の場所をクリックしてから入力し直してください。")});
    EXPECT_EQ(SlotPlayerID[1], 2);
    EXPECT_EQ(SlotName[1], QStringLiteral("鈴木        "));
    EXPECT_EQ(text(1, 2), QStringLiteral("鈴木"));
    EXPECT_EQ(cell(), (Lineup::Cell{0, 0}));

    // Clearing with no slot selected leaves the header texts alone.
    w().Pct_ADD_Click(); // only a beep: the cursor goes on along the header row
    EXPECT_EQ(cell(), (Lineup::Cell{0, 1}));
    w().Pct_can_Click();
    EXPECT_EQ(text(0, 1), QStringLiteral("1番目"));
    EXPECT_TRUE(takeBoxes().empty());
}

TEST_F(LineupCheck, APlayerWithoutANameIsNotPlacedButTheCursorMovesOn)
{
    db()->Execute(QStringLiteral("INSERT INTO 選手 (選手ID, 選手名) VALUES (7, '')"));
    db()->Execute(QStringLiteral("INSERT INTO ハンデ (選手ID, シーズンID, ハンデ) VALUES (7, 1, 5)"));
    w().Data_Sensyu->Requery();
    w().Grd_LN->ClickCell(2, 6);
    place(7);
    EXPECT_TRUE(takeBoxes().empty());
    EXPECT_EQ(UiScript::Beeps(), 0);
    EXPECT_EQ(cell(), (Lineup::Cell{3, 1}));
    EXPECT_TRUE(w().Grd_LN->CellSelected(3, 1));
    EXPECT_FALSE(Lineup::InLineup(7));

    // On a header cell the header refusal comes first.
    setCell(2, 0);
    place(7);
    EXPECT_EQ(UiScript::Beeps(), 1);
    EXPECT_EQ(cell(), (Lineup::Cell{0, 1}));
}

TEST_F(LineupCheck, ANameLongerThanASlotIsShownWholeAndCutInTheSlot)
{
    const QString longName = QStringLiteral("ジョン・オ'ブライエン二世");
    db()->Execute(QStringLiteral("INSERT INTO 選手 (選手ID, 選手名) VALUES (7, 'ジョン・オ''ブライエン二世')"));
    db()->Execute(QStringLiteral("INSERT INTO ハンデ (選手ID, シーズンID, ハンデ) VALUES (7, 1, 8)"));
    w().Data_Sensyu->Requery();
    place(7);
    EXPECT_TRUE(takeBoxes().empty());
    EXPECT_EQ(text(1, 1), longName);
    EXPECT_EQ(SlotName[0], longName.left(10));
    EXPECT_EQ(SlotHCP[0], 8);
    Form_Elsewhere::instance().Show();
    QApplication::processEvents();
    EXPECT_EQ(Sheet(0, MaxGame).PlayerName, longName.left(10));
}

TEST_F(LineupCheck, TypedHandicapsAreRoundedHalfToEven)
{
    struct Case {
        const char* typed;
        int stored;
    };
    // Season handicaps, for players 4, 5 and 6 who have none for season 1.
    const Case season[] = {{"12.5", 12}, {"13.5", 14}, {" -2.5 ", -2}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(season[i].typed);
        place(4 + i);
        EXPECT_EQ(takeBoxTexts(), QStringList{QStringLiteral("ハンデを登録してください。")});
        w().Txt_HCP[0]->setText(QString::fromLatin1(season[i].typed));
        w().Cmd_OK_Click(1);
        ASSERT_EQ(w().EntryState(), Form_Player::Entry::None);
        EXPECT_EQ(SlotHCP[i], season[i].stored);
        EXPECT_EQ(Sheet(i, 0).FrameScore[11], season[i].stored);
        auto rs = db()->OpenRecordset(
            QStringLiteral("SELECT ハンデ FROM ハンデ WHERE シーズンID = 1 AND 選手ID = %1").arg(4 + i),
            dao::RecordsetType::Snapshot);
        ASSERT_EQ(rs->RecordCount(), 1);
        EXPECT_EQ(rs->Field(0).toInt(), season[i].stored);
    }

    // The new-player entry starts from the spinner, which the last season entry left at -1.
    w().Cmd_newPlayer_Click();
    EXPECT_EQ(w().Txt_HCP[0]->text(), QStringLiteral("-1"));
    w().Txt_NAME->setText(QStringLiteral("山田"));
    w().Txt_HCP[0]->setText(QStringLiteral("-100.5")); // rounds to -100, inside the newcomer's range
    w().Cmd_OK_Click(0);
    EXPECT_TRUE(takeBoxes().empty());
    EXPECT_EQ(SlotPlayerID[3], 7);
    EXPECT_EQ(SlotHCP[3], -100);
}

TEST_F(LineupCheck, TheHandOffRunsWhileAnEntryIsOpenAndTheEntryStays)
{
    place(1);
    w().Grd_LN->ClickCell(2, 2);
    place(4); // no season-1 handicap: the entry opens on lane 2, position 2
    takeBoxes();
    ASSERT_EQ(w().EntryState(), Form_Player::Entry::SeasonHandicap);
    EXPECT_EQ(QApplication::focusWidget(), w().Txt_HCP[0]);
    Form_Elsewhere::instance().Show();
    QApplication::processEvents();
    EXPECT_EQ(CurSlot, 7);
    EXPECT_EQ(Sheet(0, 2).PlayerName, QStringLiteral("佐藤        "));
    EXPECT_EQ(w().EntryState(), Form_Player::Entry::SeasonHandicap);
    EXPECT_EQ(w().Height(), Form_Player::EntryHeight);

    w().Show();
    QApplication::processEvents();
    w().Txt_HCP[0]->setText(QStringLiteral("3"));
    w().Cmd_OK_Click(1);
    EXPECT_EQ(SlotPlayerID[7], 4);
    EXPECT_EQ(cell(), (Lineup::Cell{2, 3}));
}

TEST_F(LineupCheck, ANewcomerAfterTheLastSixteenBitIdGetsAFreeOne)
{
    db()->Execute(QStringLiteral("INSERT INTO 選手 (選手ID, 選手名) VALUES (32767, '最後')"));
    w().Data_Sensyu->Requery();
    w().Cmd_newPlayer_Click();
    w().Txt_NAME->setText(QStringLiteral("山田"));
    w().Txt_HCP[0]->setText(QStringLiteral("10"));
    w().Cmd_OK_Click(0);
    // Stored under an ID the night can hold, the first free one, and placed as himself.
    EXPECT_EQ(rows(QStringLiteral("選手")), 9);
    EXPECT_EQ(SlotPlayerID[0], 7);
    for (int s = 1; s <= LastSlot; ++s)
        EXPECT_EQ(SlotPlayerID[s], -1) << s;
}

TEST_F(LineupCheck, ScoreEntryWaitsWhileAnEntryIsOpenSoTheNewcomerKeepsHisCell)
{
    place(1); // lane 1, position 1
    w().Grd_LN->ClickCell(2, 3);
    w().Cmd_newPlayer_Click();
    ASSERT_EQ(w().EntryState(), Form_Player::Entry::NewPlayer);
    // Opening score entry for the first time would make lane 1, position 1
    // current and send the newcomer over 佐藤; from the menu too it waits.
    w().menu_score->trigger();
    EXPECT_EQ(cell(), (Lineup::Cell{2, 3}));
    EXPECT_EQ(w().EntryState(), Form_Player::Entry::NewPlayer);
    w().Txt_NAME->setText(QStringLiteral("山田"));
    w().Cmd_OK_Click(0);
    EXPECT_EQ(SlotPlayerID[0], 1);
    EXPECT_EQ(SlotPlayerID[8], 7);
}

// ---- the night set-up window -----------------------------------------------------------

class NightSetupCheck : public NightSetupTest {};

TEST_F(NightSetupCheck, AQuickAddFromTheMenuTakesTheFocusAndKeepsTheNightFromBeingConfirmed)
{
    w().Cmd_New_Click();
    w().HSc_siai->setValue(2); // season 2, the newest, has match 1 only
    w().menu_kaijo->trigger();
    EXPECT_TRUE(w().Txt_ADD[1]->isVisibleTo(&w()));
    EXPECT_EQ(QApplication::focusWidget(), w().Txt_ADD[1]);
    EXPECT_FALSE(w().menu_kaijo->isEnabled());
    EXPECT_TRUE(w().menu_season->isEnabled());

    // While the new venue row is open its ID is not known yet, so the night
    // is not confirmed from the menu either.
    EXPECT_EQ(w().Txt_Siai[5]->text(), QString());
    w().menu_OK->trigger();
    EXPECT_TRUE(takeBoxes().empty());
    EXPECT_TRUE(Form_Siai::isLoaded());
    EXPECT_FALSE(Form_Player::isLoaded());

    w().Txt_ADD[1]->setText(QStringLiteral("駅前ボウル"));
    w().Cmd_Add_OK_Click(1);
    EXPECT_EQ(w().Txt_Siai[5]->text(), QStringLiteral("1"));
    w().menu_OK->trigger();
    EXPECT_TRUE(takeBoxes().empty());
    EXPECT_FALSE(Form_Siai::isLoaded());
    EXPECT_EQ(KaijoID, 1);
}

}
