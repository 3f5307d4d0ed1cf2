// A save is all or nothing: a write the database refuses, or a process killed
// in the middle of a save, leaves either the whole night or none of it.
#include "StoreFixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <csignal>
#include <iostream>
#include <sys/wait.h>
#include <unistd.h>

using namespace NightCards;

namespace {

Night twoByTwo()
{
    return MakeNight({{Scored("佐藤", 1, 150), Scored("佐藤", 1, 170)},
                      {Scored("鈴木", 2, 160), Scored("鈴木", 2, 140)}});
}

}

class NightStoreFailure : public StoreFixture {
protected:
    // Every insert into one of the four tables counts down `fault.n`; the one
    // that brings it to 0 is refused by the database.
    void armFaults()
    {
        QString script = "CREATE TABLE fault (n INTEGER); INSERT INTO fault VALUES (-1);";
        for (const char* table : {"マーク", "フレーム", "データ項目", "試合"})
            script += QStringLiteral("CREATE TRIGGER fault_%1 BEFORE INSERT ON %1 BEGIN "
                                     "UPDATE fault SET n = n - 1; "
                                     "SELECT RAISE(ABORT, 'simulated failure') WHERE (SELECT n FROM fault) = 0; END;")
                          .arg(table);
        db()->ExecuteScript(script);
    }
};

TEST_F(NightStoreFailure, AFailureAtAnyWriteLeavesTheDatabaseAsItWas)
{
    armFaults();
    // An earlier night, so that the file holds rows and used counters.
    StoreNight("skorvik.mdb", Calculate(twoByTwo(), {}, 1), night(1, 2, 1));
    const NightResults r = Calculate(twoByTwo(), {}, 12);
    const int writes = 4 * 3 + 1;
    for (int failing = 1; failing <= writes; ++failing) {
        SCOPED_TRACE(failing);
        db()->Execute(QStringLiteral("UPDATE fault SET n = %1").arg(failing));
        const QStringList before = databaseContent();
        EXPECT_THROW(StoreNight("skorvik.mdb", r, night()), dao::DbError);
        EXPECT_EQ(databaseContent(), before);
        EXPECT_FALSE(QFileInfo::exists("skorvik.mdb-journal"));
    }
    // With nothing refused the same results are stored whole, under the next IDs.
    db()->Execute("UPDATE fault SET n = -1");
    EXPECT_EQ(StoreNight("skorvik.mdb", r, night()).GamesWritten, 4);
    EXPECT_EQ(rows("SELECT ID FROM データ項目 WHERE 試合ID = 12 ORDER BY ID"), (QStringList{"5", "6", "7", "8"}));
    EXPECT_EQ(rows("SELECT ID FROM マーク WHERE 試合ID = 12 ORDER BY ID"), (QStringList{"5", "6", "7", "8"}));
    EXPECT_EQ(rows("SELECT 試合ID FROM 試合 ORDER BY 試合ID"), (QStringList{"1", "12"}));
}

TEST_F(NightStoreFailure, AMatchIdStoredAlreadyStoresNothing)
{
    StoreNight("skorvik.mdb", Calculate(twoByTwo(), {}, 12), night());
    const QStringList before = databaseContent();
    EXPECT_THROW(StoreNight("skorvik.mdb", Calculate(twoByTwo(), {}, 12), night()), dao::DbError);
    EXPECT_EQ(databaseContent(), before);
}

TEST_F(NightStoreFailure, AKilledSaveLeavesWholeNightsOnly)
{
    const NightResults r = Calculate(FullNight(), {}, 1);
    // How long one save takes here: the kills below fall at different points of a save.
    QElapsedTimer timer;
    timer.start();
    StoreNight("skorvik.mdb", r, night(1, 1, 1));
    const qint64 saveUs = std::max<qint64>(timer.nsecsElapsed() / 1000, 1000);

    // A child process stores nights until it is killed; each kill comes at
    // another point of a save.
    int stored = 0, interrupted = 0;
    for (int attempt = 0; attempt < 8; ++attempt) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            NightResults mine = r;
            for (int32_t id = 1000 * (attempt + 1);; ++id) {
                for (int p = 1; p <= mine.N; ++p)
                    for (int g = 1; g <= mine.G; ++g)
                        mine.GameResults[p][g].SiaiID = id;
                try {
                    StoreNight("skorvik.mdb", mine, night(id, 1, int16_t(id % 30000)));
                } catch (...) {
                    _exit(3);
                }
            }
        }
        usleep(useconds_t(saveUs * (2 + attempt) * 37 % (saveUs * 3) + saveUs / 2));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving process ended on its own: " << WEXITSTATUS(status);
        // A journal left behind: the kill fell inside a save's transaction.
        if (QFileInfo("skorvik.mdb-journal").size() > 0)
            ++interrupted;
        // Opening the database rolls an interrupted save back.
        stored = int(rows("SELECT 試合ID FROM 試合").size());
    }
    EXPECT_GT(interrupted, 0) << "no kill fell inside a save";
    std::cout << "one save: " << saveUs << " us; nights stored: " << stored << "; saves interrupted: " << interrupted
              << " of 8\n";

    auto database = db();
    // Every stored night has all its 144 player-games in each table, and no
    // player-game belongs to a night that was not stored.
    const QStringList nights = rows("SELECT 試合ID FROM 試合");
    stored = int(nights.size());
    for (const char* table : {"マーク", "フレーム", "データ項目"}) {
        EXPECT_EQ(rows(QStringLiteral("SELECT Count(*) FROM %1").arg(table)), QStringList{QString::number(144 * stored)})
            << table;
        EXPECT_EQ(rows(QStringLiteral("SELECT Count(*) FROM %1 WHERE 試合ID NOT IN (SELECT 試合ID FROM 試合)").arg(table)),
                  QStringList{"0"})
            << table;
    }
    EXPECT_EQ(rows("SELECT Count(*) FROM データ項目 AS d INNER JOIN マーク AS m ON m.ID = d.ID "
                   "INNER JOIN フレーム AS f ON f.ID = d.ID WHERE m.試合ID = d.試合ID AND f.試合ID = d.試合ID"),
              QStringList{QString::number(144 * stored)});
    EXPECT_GT(stored, 0) << "no save completed before a kill: the test saw only empty databases";
}
