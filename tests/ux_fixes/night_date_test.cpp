// Every game handed to the evaluation is a game of this night: it carries the
// night's date and venue, whether it was entered here, shown on the sheet or
// brought in from another night's file and never shown.
#include "../entry_handoff/GameNotation.h"

#include "entry/handoff/ScoreCardHandOff.h"
#include "evaluation/NightCalculation.h"
#include "evaluation/NightStore.h"
#include "platform/db/Database.h"
#include "TempProgramFolder.h"

#include <gtest/gtest.h>

namespace {

TEST(NightDate, EveryCardCarriesTheNightsDateAndVenueWhateverTheSheetWasStampedWith)
{
    StartNightWithEmptyLineup();
    SiaiYear = 2027;
    SiaiMonth = 1;
    SiaiDay = 10;
    KaijoID = 2;
    struct Record {
        int slot, game;
        int16_t venue, year;
        uint8_t month, day;
    };
    // Lane 1 entered and shown here; lane 2 imported from the night of
    // 3 January at another venue, one of its games shown since.
    const Record records[] = {
        {0, 0, 2, 2027, 1, 10}, {0, 1, 2, 2027, 1, 10},
        {6, 0, 1, 2027, 1, 3},  {6, 1, 2, 2027, 1, 10},
        {7, 0, 1, 2027, 1, 3},  {7, 1, 1, 2027, 1, 3},
        {8, 0, 0, 0, 0, 0}, // a record never stamped at all
    };
    const int16_t ids[] = {11, 0, 0, 0, 0, 0, 21, 22, 23};
    for (int s : {0, 6, 7, 8}) {
        Lineup::Place(s, ids[s], QStringLiteral("選手%1").arg(s), 0);
        for (int g = 0; g <= MaxGame; ++g)
            Sheet(s, g).PlayerName = SlotName[s];
    }
    for (const Record& r : records) {
        SheetRec& rec = Sheet(r.slot, r.game);
        SetCodes(rec, QStringLiteral("9-9-9-9-9-9-9-9-9-9-."));
        rec.FrameScore[10] = rec.FrameScore[0] = 90;
        rec.VenueID = r.venue;
        rec.Year = r.year;
        rec.Month = r.month;
        rec.Day = r.day;
    }

    ScoreCardHandOff::ANA();
    ASSERT_EQ(PlayersInGame[0], 4);
    ASSERT_EQ(GameCount, 2);
    for (int p = 1; p <= PlayersInGame[0]; ++p)
        for (int k = 1; k <= GameCount; ++k) {
            SCOPED_TRACE(testing::Message() << "row " << p << " column " << k);
            const ScoreCard& card = ScoreCards[p][k];
            EXPECT_EQ(card.Year, 2027);
            EXPECT_EQ(card.Month, 1);
            EXPECT_EQ(card.Day, 10);
            EXPECT_EQ(card.VenueID, 2);
        }

    // Saved, every game row and the night's row carry the night's date.
    TempProgramFolder folder;
    auto db = dao::Database::Open(QStringLiteral("skorvik.mdb"));
    db->Execute(QStringLiteral("INSERT INTO 選手 (選手ID, 選手名) VALUES (11, 'a'), (21, 'b'), (22, 'c'), (23, 'd')"));
    const NightResults r = CalculateNight(ScoreCards, PlayersInGame, GameCount, 2, EvaluationOptions{});
    const StoredNight stored = StoreNight(QStringLiteral("skorvik.mdb"), r, {2, 1, 2, 2027, 1, 10});
    EXPECT_EQ(stored.GamesWritten, 7);
    auto dates = db->OpenRecordset(QStringLiteral("SELECT DISTINCT 試合日, 会場ID FROM データ項目"), dao::RecordsetType::Snapshot);
    ASSERT_EQ(dates->RecordCount(), 1);
    EXPECT_EQ(dates->Field(0).toDate(), QDate(2027, 1, 10));
    EXPECT_EQ(dates->Field(1).toInt(), 2);
    auto night = db->OpenRecordset(QStringLiteral("SELECT 試合日 FROM 試合 WHERE 試合ID = 2"), dao::RecordsetType::Snapshot);
    ASSERT_EQ(night->RecordCount(), 1);
    EXPECT_EQ(night->Field(0).toDate(), QDate(2027, 1, 10));
}

}
