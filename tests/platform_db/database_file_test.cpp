// The database file: opening, the delivered database, transactions, repair
// and compaction.
#include "ClubDatabase.h"

#include <QDir>
#include <QFile>
#include <sqlite3.h>

using dao::Database;
using dao::DbError;
using dao::RecordsetType;

TEST(DatabaseFile, OpeningNeverCreatesAFileAndNamesMatchWithoutCase)
{
    TempProgramFolder folder(true);
    EXPECT_THROW(Database::Open("missing.mdb"), DbError);
    EXPECT_FALSE(QFile::exists(folder.file("missing.mdb")));
    // The program spells the file "Skorvik.mdb", "skorvik.mdb" and "SKORVIK.MDB".
    for (const char* name : {"Skorvik.mdb", "SKORVIK.MDB", "skorvik.mdb"})
        EXPECT_NO_THROW(Database::Open(name)->OpenRecordset("フレーム", RecordsetType::Snapshot)) << name;
    EXPECT_NO_THROW(Database::Open(folder.path() + "\\SKORVIK.MDB"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList({"skorvik.mdb"}));
}

TEST(DatabaseFile, AFileThatIsNotADatabaseFails)
{
    TempProgramFolder folder(false);
    QFile text(folder.file("text.mdb"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("this is not a database file, only some text that is long enough to have a header\n");
    text.close();
    EXPECT_THROW(Database::Open("text.mdb"), DbError);
    QFile empty(folder.file("empty.mdb"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    EXPECT_THROW(Database::Open("empty.mdb"), DbError);
    // A database of the older layout lacks フレーム: opening it works, the table does not.
    auto old = Database::Create(folder.file("old.mdb"));
    old->ExecuteScript("CREATE TABLE 選手 (選手ID SMALLINT, 選手名 TEXT(10));");
    EXPECT_THROW(Database::Open("OLD.mdb")->OpenRecordset("フレーム", RecordsetType::Snapshot), DbError);
    EXPECT_THROW(Database::Create(folder.file("OLD.MDB")), DbError);
}

TEST(DatabaseFile, TheDeliveredDatabaseHoldsEverythingAndOnePlayer)
{
    TempProgramFolder folder(true);
    auto db = Database::Open("skorvik.mdb");
    auto players = db->OpenRecordset("選手", RecordsetType::Snapshot);
    ASSERT_EQ(players->RecordCount(), 1);
    EXPECT_EQ(players->Field(0).toInt(), 0);
    EXPECT_EQ(players->Field(1).toString(), QString::fromUtf8("全\u3000員"));
    for (const char* empty : {"シーズン", "会場", "ハンデ", "試合", "データ項目", "マーク", "フレーム"})
        EXPECT_EQ(countRows(*db, empty), 0) << empty;
    for (const char* query : {"シーズン降順", "選手名とHDCP", "他データ読み込み用ダイナ", "通算成績", "シーズン成績２",
                              "選手別成績２", "全選手成績２", "選手別通算成績２", "全選手通算成績２", "多シーズン成績の元",
                              "スコアブック", "＿各試合のデータ項目統計"})
        EXPECT_NO_THROW(db->OpenRecordset(query)) << query;
    // Column order is part of the format where readers go by position.
    const QStringList playerColumns = {"選手ID", "選手名", "初参加", "誕生日", "アドレス", "本名"};
    for (int i = 0; i < playerColumns.size(); ++i)
        EXPECT_EQ(players->FieldName(i), playerColumns[i]);
    auto frames = db->OpenRecordset("フレーム", RecordsetType::Snapshot);
    ASSERT_EQ(frames->FieldCount(), 46);
    EXPECT_EQ(frames->FieldName(3), "ゲーム");
    EXPECT_EQ(frames->FieldName(4), "Flms11");
    EXPECT_EQ(frames->FieldName(22), "Flms01");
    EXPECT_EQ(frames->FieldName(24), "Flms03");
    EXPECT_EQ(frames->FieldName(25), "pin11");
    EXPECT_EQ(frames->FieldName(45), "pin03");
    auto marks = db->OpenRecordset("マーク", RecordsetType::Snapshot);
    EXPECT_EQ(marks->FieldName(14), "M11");
    EXPECT_EQ(marks->FieldName(34), "M03");
    // The import's search for every player finds the everybody row.
    auto dyna = db->OpenRecordset("他データ読み込み用ダイナ");
    dyna->FindFirst("選手ID = 0");
    EXPECT_FALSE(dyna->NoMatch());
}

class Transactions : public ClubDatabase {};

namespace {

// Appends one player-game as the night's save does: マーク, フレーム, データ項目.
void appendGame(Database& db, int player, int match)
{
    auto marks = db.OpenRecordset("マーク");
    marks->AddNew();
    marks->SetField("選手ID", player);
    marks->SetField("試合ID", match);
    marks->SetField("ｹﾞｰﾑ", 1);
    marks->Update();
    auto frames = db.OpenRecordset("フレーム");
    frames->AddNew();
    frames->SetField("選手ID", player);
    frames->SetField("試合ID", match);
    frames->SetField("ゲーム", 1);
    frames->Update();
    auto games = db.OpenRecordset("データ項目");
    games->AddNew();
    games->SetField("選手ID", player);
    games->SetField("試合ID", match);
    games->SetField("ｹﾞｰﾑ", 1);
    games->SetField("S10", 123);
    games->Update();
    // The three rows of the game carry one ID.
    EXPECT_EQ(marks->Field("ID"), frames->Field("ID"));
    EXPECT_EQ(frames->Field("ID"), games->Field("ID"));
}

}

TEST_F(Transactions, ARolledBackNightLeavesNothing)
{
    auto db = open();
    db->BeginTrans();
    appendGame(*db, 1, 4);
    appendGame(*db, 2, 4);
    // What the save reads inside its transaction includes what it wrote.
    EXPECT_EQ(db->OpenRecordset("SELECT * FROM 通算成績 where 選手ID=2")->Field("ゲーム").toInt(), 4);
    db->Rollback();
    EXPECT_EQ(countRows(*db, "データ項目"), 14);
    EXPECT_EQ(countRows(*db, "マーク"), 14);
    EXPECT_EQ(countRows(*db, "フレーム"), 14);
    // The counters were rolled back with the rows, so they stay in step.
    db->BeginTrans();
    appendGame(*db, 1, 4);
    db->CommitTrans();
    EXPECT_EQ(open()->OpenRecordset("SELECT ID FROM データ項目 WHERE 試合ID = 4")->Field(0).toInt(), 15);
    EXPECT_THROW(db->CommitTrans(), DbError);
    EXPECT_THROW(db->Rollback(), DbError);
}

TEST_F(Transactions, AnUnfinishedNightIsGoneWhenTheConnectionCloses)
{
    {
        auto db = open();
        db->BeginTrans();
        appendGame(*db, 1, 4);
        // Another connection sees nothing before the commit.
        EXPECT_EQ(countRows(*open(), "SELECT * FROM データ項目 WHERE 試合ID = 4"), 0);
    } // closed as a crash would close it, without CommitTrans
    EXPECT_EQ(countRows(*open(), "SELECT * FROM データ項目 WHERE 試合ID = 4"), 0);
}

TEST_F(Transactions, NestedTransactionsUndoTheirOwnPart)
{
    auto db = open();
    db->BeginTrans();
    db->Execute("INSERT INTO 会場 (会場名) VALUES ('東ボウル')");
    db->BeginTrans();
    db->Execute("DELETE * FROM 会場 WHERE 会場ID = 1");
    EXPECT_EQ(db->RecordsAffected(), 1);
    db->Rollback();
    db->CommitTrans();
    EXPECT_EQ(countRows(*db, "会場"), 3);
    EXPECT_THROW(db->Execute("SELECT * FROM 会場"), DbError);
}

TEST_F(Transactions, RepairAndCompaction)
{
    EXPECT_NO_THROW(dao::RepairDatabase("SKORVIK.MDB"));
    dao::CompactDatabase("SKORVIK.MDB", "SKORVIKNEW.MDB");
    ASSERT_TRUE(QFile::exists(folder_->file("SKORVIKNEW.MDB")));
    auto copy = Database::Open("SKORVIKNEW.MDB");
    EXPECT_EQ(countRows(*copy, "通算成績"), 6);
    EXPECT_EQ(countRows(*copy, "データ項目"), 14);
    // Counters go on where they were.
    copy->Execute("INSERT INTO ハンデ (選手ID, シーズンID, ハンデ) VALUES (5, 2, 0)");
    EXPECT_EQ(copy->OpenRecordset("SELECT max(ID) AS m FROM ハンデ")->Field("m").toInt(), 6);
    // The target must be a new file; the source must exist.
    EXPECT_THROW(dao::CompactDatabase("skorvik.mdb", "skorviknew.mdb"), DbError);
    EXPECT_THROW(dao::CompactDatabase("nothing.mdb", "other.mdb"), DbError);
    EXPECT_FALSE(QFile::exists(folder_->file("other.mdb")));
    EXPECT_THROW(dao::RepairDatabase("nothing.mdb"), DbError);
}

namespace {

int reversedText(void*, int la, const void* a, int lb, const void* b)
{
    return -QString::fromUtf8(static_cast<const char*>(a), la).compare(QString::fromUtf8(static_cast<const char*>(b), lb));
}

}

TEST_F(Transactions, RepairRebuildsADamagedIndexAndRefusesAnUnreadableFile)
{
    // An index built under another order of names is out of order for the program.
    {
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(folder_->file("skorvik.mdb").toUtf8().constData(), &raw), SQLITE_OK);
        sqlite3_create_collation(raw, "JET", SQLITE_UTF8, nullptr, reversedText);
        ASSERT_EQ(sqlite3_exec(raw, "CREATE INDEX 選手_名前 ON 選手 (選手名)", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(raw);
    }
    dao::RepairDatabase("skorvik.mdb");
    auto db = open();
    auto check = db->OpenRecordset("SELECT * FROM 選手 WHERE 選手名 = 'O''Brien'");
    EXPECT_EQ(check->RecordCount(), 1);
    EXPECT_EQ(countRows(*db, "選手"), 7);

    // Half a file cannot be read, let alone repaired.
    QFile file(folder_->file("skorvik.mdb"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray half = file.read(file.size() / 2);
    file.close();
    QFile broken(folder_->file("broken.mdb"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write(half);
    broken.close();
    EXPECT_THROW(dao::RepairDatabase("broken.mdb"), DbError);
}
