// The save while another program holds the database's write lock: it waits
// for the lock as every statement does and stores the night once the lock is
// given back; a lock that stays is reported as the database being busy, with
// nothing stored.
#include "../evaluation/StoreFixture.h"

#include "platform/db/DbError.h"

#include <QElapsedTimer>

#include <atomic>
#include <chrono>
#include <thread>

using namespace NightCards;

namespace {

Night twoPlayers()
{
    return MakeNight({{Card("佐藤", 1, "X.X.9/9-9-9-9-9-9-9-", 10)}, {Card("鈴木", 2, "9/9/9/9/9/9/9/9/9/9/9")}});
}

// Another program: a connection of its own that writes a row and holds the
// write lock for `holdMs` before it commits.
class OtherProgram {
public:
    OtherProgram(const QString& path, int holdMs)
        : thread_([this, path, holdMs] {
              sqlite3* db = nullptr;
              sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
              sqlite3_exec(db, "BEGIN IMMEDIATE; UPDATE 選手 SET 本名 = 'x' WHERE 選手ID = 4;", nullptr, nullptr, nullptr);
              locked_ = true;
              std::this_thread::sleep_for(std::chrono::milliseconds(holdMs));
              sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
              sqlite3_close(db);
          })
    {
        while (!locked_)
            std::this_thread::yield();
    }
    ~OtherProgram() { thread_.join(); }

private:
    std::atomic<bool> locked_{false};
    std::thread thread_;
};

using SaveLock = StoreFixture;

TEST_F(SaveLock, TheSaveWaitsForALockThatIsGivenBack)
{
    const NightResults r = Calculate(twoPlayers(), {}, 12);
    OtherProgram other(folder_->file("skorvik.mdb"), 400);
    const StoredNight stored = StoreNight("skorvik.mdb", r, night());
    EXPECT_EQ(stored.GamesWritten, 2);
    EXPECT_EQ(count("データ項目"), 2);
}

TEST_F(SaveLock, ALockThatStaysIsReportedAsBusyAndNothingIsStored)
{
    const NightResults r = Calculate(twoPlayers(), {}, 12);
    OtherProgram other(folder_->file("skorvik.mdb"), 6500);
    QElapsedTimer waited;
    waited.start();
    EXPECT_THROW(StoreNight("skorvik.mdb", r, night()), dao::DbBusy);
    EXPECT_GE(waited.elapsed(), 4000);
    EXPECT_EQ(count("データ項目"), 0);
}

}
