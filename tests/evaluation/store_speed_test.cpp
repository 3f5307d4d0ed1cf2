// The time a full night's save takes on a long history (20 years, about 1,000
// nights, 150,000 player-games). SKV_HISTORY may name a history made by
// `make bench` (build/bench/history-*.mdb), which is copied; without it one is
// made here. Run with --gtest_also_run_disabled_tests.
#include "StoreFixture.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

using namespace NightCards;

namespace {

// Fills the tables with set-based inserts driven by recursive counters, so 150,000 games need no
// loop here. A player-game has the same ID in データ項目, マーク and フレーム, and all three derive player,
// match and game number from it with the same formulas: ID 151 is player 152, match 2, game 3.
// Matches fall 50 to a season, so match 51 opens season 2. Players 1 to 4 are not inserted, though
// games refer to them, so they must exist already.
void makeHistory(dao::Database& db)
{
    db.ExecuteScript(QStringLiteral(R"(
BEGIN;
WITH RECURSIVE n(i) AS (SELECT 5 UNION ALL SELECT i + 1 FROM n WHERE i < 200)
INSERT INTO 選手 (選手ID, 選手名) SELECT i, 'player ' || i FROM n;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000)
INSERT INTO 試合 (試合ID, シーズンID, 試合, S10, 競技点, 試合日)
SELECT i, (i - 1) / 50 + 1, (i - 1) % 50 + 1, 0, 0, date('2005-01-01', '+' || (i * 7) || ' days') FROM n;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 150000)
INSERT INTO データ項目 (ID, 選手ID, 試合ID, ｹﾞｰﾑ, 優Ｐ, 上位, S10, ST, SP, SPF, ｽﾌﾟﾘｯﾄ, 当日, 入賞, 競技点, HCP, 人数, 順位, 試合日, 会場ID)
SELECT i, i % 200 + 1, (i - 1) / 150 + 1, (i - 1) % 4 + 1, i % 10, i % 2, 100 + i % 150, i % 6, i % 5, i % 3, i % 2, 0, '', 0, i % 30, 36, i % 36 + 1, '2010-01-01', 1 FROM n;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 150000)
INSERT INTO マーク (ID, 選手ID, 試合ID, ｹﾞｰﾑ, S1, S2, S3, S4, S5, S6, S7, S8, S9, S10, M11, M12, M21, M22, M31, M32, M41, M42, M51, M52, M61, M62, M71, M72, M81, M82, M91, M92, M01, M02, M03)
SELECT i, i % 200 + 1, (i - 1) / 150 + 1, (i - 1) % 4 + 1, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100,
 '7', '／', '＊', '　', '8', '1', '9', '－', '6', '3', '7', '／', '＊', '　', '5', '4', '8', '／', '9', '－', '　' FROM n;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 150000)
INSERT INTO フレーム SELECT i, i % 200 + 1, (i - 1) / 150 + 1, (i - 1) % 4 + 1,
 7, 20, 10, 30, 8, 1, 9, 19, 6, 3, 7, 20, 10, 30, 5, 4, 8, 20, 9, 19, 30,
 7, 0, 1023, 0, 12, 4, 0, 0, 3, 0, 96, 0, 1023, 0, 48, 0, 5, 0, 0, 0, 0 FROM n;
COMMIT;
)"));
}

}

class NightStoreSpeed : public StoreFixture {};

TEST_F(NightStoreSpeed, DISABLED_AFullNightOnALongHistory)
{
    const QString history = qEnvironmentVariable("SKV_HISTORY");
    if (!history.isEmpty()) {
        // QFile::copy does not overwrite an existing file, so the fixture's database has to go
        // first.
        ASSERT_TRUE(QFile::remove(folder_->file("skorvik.mdb")));
        ASSERT_TRUE(QFile::copy(history, folder_->file("skorvik.mdb"))) << history.toStdString();
    } else {
        makeHistory(*db());
    }
    const int games = rows("SELECT Count(*) FROM データ項目").value(0).toInt();
    // Starts above the highest stored match, because saving a match ID that is already stored
    // throws.
    const int32_t firstMatch = rows("SELECT Max(試合ID) FROM 試合").value(0).toInt() + 1;

    std::vector<double> ms;
    for (int rep = 0; rep < 9; ++rep) {
        const int32_t match = firstMatch + rep;
        // Calculated before the timer starts, so only the save is measured.
        const NightResults r = Calculate(FullNight(), {}, match);
        QElapsedTimer timer;
        timer.start();
        // Each save stays in the database, so later repetitions run on a history 144 games longer
        // than the one before.
        const StoredNight stored = StoreNight("skorvik.mdb", r, night(match, 900, int16_t(rep + 1)));
        ms.push_back(timer.nsecsElapsed() / 1e6);
        ASSERT_EQ(stored.GamesWritten, 144);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("a night of 36 x 4 saved on %d stored games: median %.1f ms, slowest %.1f ms\n", games,
                ms[ms.size() / 2], ms.back());
    // With nine sorted times, index 4 is the median, so up to four slow outliers cannot fail the
    // test; the slowest is only printed.
    EXPECT_LT(ms[ms.size() / 2], 30.0);
}
