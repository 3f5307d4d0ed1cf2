// Database maintenance on damaged files and locked ones: damaged indexes are
// rebuilt in the copy; a file it cannot repair is reported as damaged with
// the backup that can take its place and how; a file another program holds
// locked, even against reading, is reported as in use.
#include "frame/DatabaseMaintenance.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "TempProgramFolder.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

using DatabaseMaintenance::Outcome;

// Puts a filled database into a temporary program folder, damages or locks it, runs
// DatabaseMaintenance::Run and checks the outcome, the message and the files left behind. Damage
// is done on raw bytes: a test reads the file, changes a copy in memory and writes it back before
// the run. The fixture keeps no database handle as a member; SetUp and rootPage hold theirs in a
// local variable, so the tests work on the file between openings.
class MaintenanceDamage : public testing::Test {
protected:
    void SetUp() override
    {
        // Enough rows for the tables and their indexes to take pages of their own.
        auto db = dao::Database::Open(QStringLiteral("skorvik.mdb"));
        // Each statement counts i from 1 to 3000. The address is 100 times x, so the player rows
        // alone need over 300,000 bytes. The handicap is i % 50, which gives player 2999 the value
        // 49.
        db->ExecuteScript(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
            "INSERT INTO 選手 (選手ID, 選手名, アドレス) SELECT i, 'player' || i, printf('%.100c', 'x') FROM n;"
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
            "INSERT INTO ハンデ (選手ID, シーズンID, ハンデ) SELECT i, 1, i % 50 FROM n;"));
    }
    QString file(const QString& name) const { return folder_.file(name); }
    // A file that cannot be opened reads as empty, so a comparison with real content then fails
    // instead of stopping the helper.
    QByteArray bytes(const QString& name) const
    {
        QFile f(file(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Returns void because ASSERT_TRUE may only stand in such a function. Truncate matters for the
    // case cut in half: without it the old second half would stay behind the new content.
    void write(const QString& name, const QByteArray& content) const
    {
        QFile f(file(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    }
    // The page of the file where the schema keeps the root of `index`.
    int rootPage(const QString& index) const
    {
        auto db = dao::Database::Open(QStringLiteral("skorvik.mdb"));
        // SQLite lists the first page of each table and index in sqlite_master, counting pages
        // from 1.
        auto rs = db->OpenRecordset(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = '%1'").arg(index),
                                    dao::RecordsetType::Snapshot);
        return rs->Field(0).toInt();
    }
    TempProgramFolder folder_{true};
};

TEST_F(MaintenanceDamage, ADamagedIndexIsRebuiltAndTheNightsKept)
{
    const int page = rootPage(QStringLiteral("ハンデ_選手"));
    // Page 1 holds the file header and the schema. Spoiling it would test another kind of damage,
    // one that the next test expects to be beyond repair.
    ASSERT_GT(page, 1);
    QByteArray content = bytes(QStringLiteral("skorvik.mdb"));
    // The page size the offsets rest on. Page n starts at byte (n - 1) * 4096, so for page 5 the
    // loop leaves bytes 16384 to 16391 and overwrites 16392 to 20479.
    const int size = 4096;
    ASSERT_GE(content.size(), page * size);
    // Keep the page's kind byte, spoil its cells.
    for (int i = (page - 1) * size + 8; i < page * size; ++i) content[i] = char(0x5A);
    write(QStringLiteral("skorvik.mdb"), content);

    const auto result = DatabaseMaintenance::Run(folder_.path());
    EXPECT_EQ(result.outcome, Outcome::Done) << result.detail.toStdString();
    auto db = dao::Database::Open(QStringLiteral("skorvik.mdb"));
    // The row must still be found by its player ID after the rebuild, so an index that is sound
    // but has lost entries would not pass.
    auto check = db->OpenRecordset(QStringLiteral("SELECT * FROM ハンデ WHERE 選手ID = 2999"), dao::RecordsetType::Snapshot);
    EXPECT_FALSE(check->AtEOF());
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db->handle(), "PRAGMA integrity_check", -1, &stmt, nullptr);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "ok");
    sqlite3_finalize(stmt);
}

TEST_F(MaintenanceDamage, AFileItCannotRepairIsToldAsDamagedWithTheBackupToPutBack)
{
    const QByteArray good = bytes(QStringLiteral("skorvik.mdb"));
    QByteArray header = good;
    // These 16 bytes are the signature by which SQLite recognises a database file.
    for (int i = 0; i < 16; ++i) header[i] = 'Z';
    QByteArray schema = good;
    // The file header takes the first 100 bytes and stays intact here; the rest of page 1, where
    // the schema table begins, is spoiled.
    for (int i = 100; i < 4096; ++i) schema[i] = char(0xA5);
    struct Case {
        const char* what;
        QByteArray file;
    } cases[] = {
        {"cut in half", good.left(good.size() / 2)},
        {"damaged header", header},
        {"damaged schema page", schema},
    };
    for (const Case& c : cases) {
        for (const bool withBackup : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (withBackup ? " with backup" : " without backup"));
            // All rounds share one folder, so the backup of the round before has to go first;
            // otherwise a round without a backup would find one. Removing a file that is not there
            // does no harm.
            QFile::remove(file(QStringLiteral("SKORVIK.BAK")));
            if (withBackup) write(QStringLiteral("SKORVIK.BAK"), good);
            write(QStringLiteral("skorvik.mdb"), c.file);

            const auto result = DatabaseMaintenance::Run(folder_.path());
            EXPECT_EQ(result.outcome, Outcome::Damaged) << result.detail.toStdString();
            const QString message = DatabaseMaintenance::Message(result);
            EXPECT_TRUE(message.startsWith(QStringLiteral("データベース（SKORVIK.MDB）が壊れていて、修復できませんでした。")))
                << message.toStdString();
            // The advice depends on whether a backup exists. With one, the user is told to copy it
            // and rename the copy, and the run itself must leave the backup unchanged.
            if (withBackup) {
                EXPECT_TRUE(message.contains(QStringLiteral("SKORVIK.BAK をコピーして、そのコピーの名前を SKORVIK.MDB にしてください。")))
                    << message.toStdString();
                EXPECT_EQ(bytes(QStringLiteral("SKORVIK.BAK")), good);
            } else {
                EXPECT_TRUE(message.contains(QStringLiteral("バックアップ（SKORVIK.BAK）はありません。"))) << message.toStdString();
            }
            // A failed repair must leave the damaged file byte for byte as it was and no half-made
            // new database beside it.
            EXPECT_EQ(bytes(QStringLiteral("skorvik.mdb")), c.file);
            EXPECT_FALSE(QFile::exists(file(QStringLiteral("SKORVIKNEW.MDB"))));
        }
    }
}

TEST_F(MaintenanceDamage, AnExclusiveLockOfAnotherProgramIsToldAsInUse)
{
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file(QStringLiteral("skorvik.mdb")).toUtf8().constData(), &other), SQLITE_OK);
    // In exclusive locking mode a connection keeps its lock after COMMIT, so the file stays locked
    // during the run below. The mode takes hold when the database is next accessed, which is why a
    // real update follows it.
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; "
                                  "UPDATE 選手 SET 本名 = 'x' WHERE 選手ID = 1; COMMIT;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    const QByteArray before = bytes(QStringLiteral("skorvik.mdb"));
    const auto result = DatabaseMaintenance::Run(folder_.path());
    EXPECT_EQ(result.outcome, Outcome::InUse) << result.detail.toStdString();
    EXPECT_TRUE(DatabaseMaintenance::Message(result).contains(QStringLiteral("使用中")));
    // Closing ends the lock, so it must come after Run; closed earlier, there would be nothing in
    // use to report.
    sqlite3_close(other);
    EXPECT_EQ(bytes(QStringLiteral("skorvik.mdb")), before);
}

}
