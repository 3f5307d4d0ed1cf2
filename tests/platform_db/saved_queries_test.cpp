// The twelve saved queries of the delivered database on the club of the
// fixture, and writing through the updatable ones.
#include "ClubDatabase.h"

#include <QDate>

using dao::DbError;
using dao::RecordsetType;

class SavedQueries : public ClubDatabase {};

TEST_F(SavedQueries, StandingsQueriesGiveTheirRowsInOrder)
{
    auto db = open();
    auto career = db->OpenRecordset("通算成績", RecordsetType::Snapshot);
    // Every game row counts, game 14 (no 試合 row) and game 13 (no player) too.
    EXPECT_EQ(columnOf(*career, "選手名"), QStringList({"佐藤", "鈴木", "O'Brien", "高橋", "高橋  ", "<null>"}));
    EXPECT_EQ(columnOf(*career, "ゲーム"), QStringList({"5", "3", "2", "2", "1", "1"}));
    career->MoveFirst();
    EXPECT_EQ(career->Field("選手ID").toInt(), 1);
    EXPECT_EQ(career->Field("優P計").toInt(), 37);
    EXPECT_DOUBLE_EQ(career->Field("平均点").toDouble(), 156.0);
    // The twelve fields of the standings grid, under every spelling the readers use.
    for (const char* name : {"選手名", "ゲーム", "優Ｐ計", "上位", "上位率", "合計点", "平均点", "ST", "st平均", "スペア",
                             "スペアミス", "スペア率"})
        EXPECT_TRUE(career->HasField(name)) << name;

    // The career milestones read one player's row with a criterion in the statement.
    auto one = db->OpenRecordset("SELECT * FROM 通算成績 where 選手ID=2");
    ASSERT_EQ(one->RecordCount(), 1);
    EXPECT_EQ(one->Field("合計点").toInt(), 550);

    auto season = db->OpenRecordset("SELECT * FROM シーズン成績２ WHERE シーズンID =1");
    EXPECT_EQ(columnOf(*season, "選手名"), QStringList({"鈴木", "佐藤", "O'Brien", "高橋", "高橋  "}));
    EXPECT_EQ(columnOf(*season, "シーズンID"), QStringList({"1", "1", "1", "1", "1"}));
    auto season2 = db->OpenRecordset("SELECT * FROM シーズン成績2 WHERE シーズンID =2");
    EXPECT_EQ(columnOf(*season2, "選手id"), QStringList({"1", "4", "9"}));
}

TEST_F(SavedQueries, PlayerSeasonAndCareerTables)
{
    auto db = open();
    auto seasons = db->OpenRecordset("SELECT * FROM 選手別成績２ where 選手ID=1", RecordsetType::Snapshot);
    EXPECT_EQ(columnOf(*seasons, "シーズンID"), QStringList({"1", "2"}));
    EXPECT_EQ(columnOf(*seasons, "ｹﾞｰﾑ数"), QStringList({"3", "1"}));

    // A player of one season has one season row and the same totals over his career.
    auto onlySeason = db->OpenRecordset("SELECT * FROM 選手別成績２ where 選手ID=2");
    auto onlyCareer = db->OpenRecordset("SELECT * FROM 選手別通算成績２ where 選手ID=2");
    ASSERT_EQ(onlySeason->RecordCount(), 1);
    ASSERT_EQ(onlyCareer->RecordCount(), 1);
    for (const char* f : {"ゲーム数", "優P計", "上位", "合計点", "st", "スペア", "スペアミス"})
        EXPECT_EQ(onlySeason->Field(f), onlyCareer->Field(f)) << f;
    EXPECT_DOUBLE_EQ(onlySeason->Field("スペア率").toDouble(), onlyCareer->Field("スペア率").toDouble());
    EXPECT_EQ(onlyCareer->Field("シーズンID").toInt(), 1); // the number of seasons played

    auto everybody = db->OpenRecordset("SELECT * FROM 全選手成績２");
    EXPECT_EQ(columnOf(*everybody, "シーズンID"), QStringList({"1", "2"}));
    EXPECT_EQ(columnOf(*everybody, "ゲーム数"), QStringList({"10", "3"}));
    auto total = db->OpenRecordset("SELECT * FROM 全選手通算成績２");
    ASSERT_EQ(total->RecordCount(), 1);
    EXPECT_EQ(total->Field("ゲーム数").toInt(), 14);
    EXPECT_EQ(total->Field("シーズンID").toInt(), 2);
}

TEST_F(SavedQueries, GameRowsScoreBookAndPerMatchStatistics)
{
    auto db = open();
    auto source = db->OpenRecordset("多シーズン成績の元");
    EXPECT_EQ(source->RecordCount(), 14);
    for (const char* f : {"シーズンID", "ｹﾞｰﾑ", "優Ｐ", "上位", "S10", "ST", "SP", "SPF"})
        EXPECT_TRUE(source->HasField(f)) << f;

    // Games with their player and night, by season, match number and game.
    auto book = db->OpenRecordset("スコアブック");
    EXPECT_EQ(columnOf(*book, "ID"), QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}));
    book->FindFirst("試合ID = 3 and 選手ID = 1");
    ASSERT_FALSE(book->NoMatch());
    EXPECT_EQ(book->Field("シーズン名").toString(), "第2期");
    EXPECT_EQ(book->Field("ゲーム").toInt(), 1);
    EXPECT_EQ(book->Field("優p").toInt(), 15);
    EXPECT_EQ(book->Field("s10").toInt(), 190);
    EXPECT_EQ(book->Field("m11").toString(), "＊");
    EXPECT_EQ(book->Field("入賞").toString(), "１着  ");
    EXPECT_TRUE(book->Field("会場名").isNull());
    for (const char* f : {"選手名", "試合", "競技点", "m03", "m92"})
        EXPECT_TRUE(book->HasField(f)) << f;

    auto perMatch = db->OpenRecordset("＿各試合のデータ項目統計");
    EXPECT_EQ(perMatch->RecordCount(), 11);
    perMatch->FindFirst("選手名 = '佐藤' and 試合ID = 1");
    ASSERT_FALSE(perMatch->NoMatch());
    EXPECT_EQ(perMatch->Field("G数").toInt(), 2); // the column is spelled Ｇ数
    EXPECT_EQ(perMatch->Field("得点計").toInt(), 350);
    EXPECT_EQ(perMatch->Field("最高点").toInt(), 200);
    EXPECT_EQ(perMatch->Field("上位計").toInt(), 2);
    EXPECT_DOUBLE_EQ(perMatch->Field("ST最大").toDouble(), 4.5);
    EXPECT_EQ(perMatch->Field("試合日").toDate(), QDate(2023, 4, 1));
}

TEST_F(SavedQueries, RegistryQueriesListTheirRows)
{
    auto db = open();
    auto seasons = db->OpenRecordset("シーズン降順");
    EXPECT_EQ(columnOf(*seasons, "シーズンID"), QStringList({"2", "1"}));
    EXPECT_EQ(seasons->FieldCount(), 3);

    auto handicaps = db->OpenRecordset("選手名とHDCP");
    EXPECT_EQ(handicaps->FieldCount(), 6);
    EXPECT_EQ(columnOf(*handicaps, "選手名"), QStringList({"佐藤", "鈴木", "高橋", "佐藤", "O'Brien"}));
    EXPECT_EQ(columnOf(*handicaps, "シーズン時期"), QStringList({"2023前期", "2023前期", "2023前期", "2023後期", "2023後期"}));

    // Every player at least once; those without handicap rows with Null season and handicap.
    auto players = db->OpenRecordset("他データ読み込み用ダイナ");
    ASSERT_EQ(players->FieldCount(), 4);
    EXPECT_EQ(columnOf(*players, "選手ID"), QStringList({"0", "1", "1", "2", "3", "4", "5", "6"}));
    players->FindFirst("選手名 = '渡辺'");
    ASSERT_FALSE(players->NoMatch());
    EXPECT_TRUE(players->Field(2).isNull());
    EXPECT_TRUE(players->Field(3).isNull());
    // Searched by ID, by name and by both; a name in its ten-character form matches too.
    players->FindFirst("選手ID = 4");
    EXPECT_FALSE(players->NoMatch());
    players->FindFirst("選手名 = 'O''Brien   '");
    EXPECT_EQ(players->Field(0).toInt(), 4);
    players->FindFirst("選手名 = 'O''Brien' and 選手ID = 5");
    EXPECT_TRUE(players->NoMatch());
}

TEST_F(SavedQueries, SeasonQuickAddNumbersTheSeason)
{
    auto db = open();
    auto seasons = db->OpenRecordset("シーズン降順");
    seasons->AddNew();
    seasons->SetField("シーズン名", "第3期");
    seasons->Update();
    // The new row is current and carries the number the database gave it.
    EXPECT_EQ(seasons->Field("シーズンID").toInt(), 3);
    EXPECT_EQ(seasons->Bookmark(), seasons->LastModified());
    auto table = db->OpenRecordset("SELECT シーズン名 FROM シーズン WHERE シーズンID = 3");
    ASSERT_EQ(table->RecordCount(), 1);
    EXPECT_EQ(table->Field(0).toString(), "第3期");
}

TEST_F(SavedQueries, HandicapRegistryEditsAddsAndDeletesHandicapRows)
{
    auto db = open();
    auto rs = db->OpenRecordset("選手名とHDCP");
    rs->FindFirst("シーズンID = 2 AND 選手ID = 4");
    rs->Edit();
    rs->SetField("ハンデ", 8);
    rs->Update();
    EXPECT_EQ(db->OpenRecordset("SELECT ハンデ FROM ハンデ WHERE ID = 5")->Field(0).toInt(), 8);

    // The three values typed under the registry's marks; the name and period are looked up.
    rs->AddNew();
    rs->SetField("シーズンID", 2);
    rs->SetField("選手ID", 2);
    rs->SetField("ハンデ", 18);
    rs->Update();
    EXPECT_EQ(rs->Field("選手名").toString(), "鈴木");
    EXPECT_EQ(rs->Field("シーズン時期").toString(), "2023後期");
    EXPECT_EQ(rs->Field("ID").toInt(), 6);
    EXPECT_EQ(countRows(*db, "ハンデ"), 6);

    // A player who does not exist is refused; nothing is stored and the row stays open.
    rs->AddNew();
    rs->SetField("シーズンID", 2);
    rs->SetField("選手ID", 77);
    rs->SetField("ハンデ", 1);
    EXPECT_THROW(rs->Update(), DbError);
    EXPECT_EQ(rs->GetEditMode(), dao::EditMode::Add);
    EXPECT_EQ(countRows(*db, "ハンデ"), 6);
    rs->SetField("選手ID", 3);
    rs->Update();
    EXPECT_EQ(countRows(*db, "ハンデ"), 7);

    // Deleting a row deletes the handicap only, never the player or the season.
    rs->FindFirst("選手ID = 3 and シーズンID = 2");
    rs->Delete();
    EXPECT_EQ(countRows(*db, "ハンデ"), 6);
    EXPECT_EQ(countRows(*db, "選手"), 7);
    EXPECT_EQ(countRows(*db, "シーズン"), 2);
    // The counter of the handicap row cannot be edited.
    rs->MoveFirst();
    rs->Edit();
    EXPECT_THROW(rs->SetField("ID", 99), DbError);
}

TEST_F(SavedQueries, RegisteringThroughTheImportQueryCreatesPlayerAndHandicap)
{
    auto db = open();
    auto rs = db->OpenRecordset("他データ読み込み用ダイナ");
    rs->AddNew();
    rs->SetField(0, 7);
    rs->SetField(1, "伊藤      ");
    rs->SetField(2, 2);
    rs->SetField(3, -3);
    rs->Update();
    auto player = db->OpenRecordset("SELECT * FROM 選手 WHERE 選手ID = 7");
    ASSERT_EQ(player->RecordCount(), 1);
    EXPECT_EQ(player->Field("選手名").toString(), "伊藤      ");
    auto handicap = db->OpenRecordset("SELECT * FROM ハンデ WHERE 選手ID = 7");
    ASSERT_EQ(handicap->RecordCount(), 1);
    EXPECT_EQ(handicap->Field("シーズンID").toInt(), 2);
    EXPECT_EQ(handicap->Field("ハンデ").toInt(), -3);

    // A player ID that exists is refused, and neither row is written.
    rs->AddNew();
    rs->SetField(0, 3);
    rs->SetField(1, "別人");
    rs->SetField(2, 2);
    rs->SetField(3, 0);
    EXPECT_THROW(rs->Update(), DbError);
    EXPECT_EQ(countRows(*db, "選手"), 8);
    EXPECT_EQ(countRows(*db, "ハンデ"), 6);

    // The lineup finds the new player at once; the list re-read shows him.
    rs->CancelUpdate();
    rs->FindFirst("選手ID = 7");
    EXPECT_FALSE(rs->NoMatch());
    rs->Requery();
    EXPECT_EQ(rs->RecordCount(), 9);
}

TEST_F(SavedQueries, NonUpdatableQueriesRefuseWrites)
{
    auto db = open();
    auto standings = db->OpenRecordset("通算成績");
    EXPECT_FALSE(standings->Updatable());
    EXPECT_THROW(standings->AddNew(), DbError);
    EXPECT_THROW(standings->Edit(), DbError);
    EXPECT_THROW(standings->Delete(), DbError);
    auto snapshot = db->OpenRecordset("選手名とHDCP", RecordsetType::Snapshot);
    EXPECT_FALSE(snapshot->Updatable());
    EXPECT_THROW(snapshot->Edit(), DbError);
    EXPECT_THROW(db->OpenRecordset("選手名とHDCP", RecordsetType::Table), DbError);
    EXPECT_THROW(db->OpenRecordset("存在しない表"), DbError);
    EXPECT_THROW(db->OpenRecordset("SELECT * FROM 存在しない表"), DbError);
}
