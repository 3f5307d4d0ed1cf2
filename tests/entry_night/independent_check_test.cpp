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
#include "NightFixture.h"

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

}
