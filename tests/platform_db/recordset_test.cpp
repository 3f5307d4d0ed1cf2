// Moving, finding, narrowing and sorting a recordset, and writing through
// tables and through the joined statements of the score book and the score
// editor, on the club of the fixture.
#include "ClubDatabase.h"

#include <QDate>

using dao::DbError;
using dao::RecordsetType;

namespace {

const QString BoxColumns = QStringLiteral(
    "マーク.M11, マーク.M12, マーク.M21, マーク.M22, マーク.M31, マーク.M32, マーク.M41, マーク.M42, マーク.M51, "
    "マーク.M52, マーク.M61, マーク.M62, マーク.M71, マーク.M72, マーク.M81, マーク.M82, マーク.M91, マーク.M92, "
    "マーク.M01, マーク.M02, マーク.M03");
const QString GameJoin = QStringLiteral(
    "FROM シーズン RIGHT JOIN (マーク INNER JOIN (選手 INNER JOIN (試合 INNER JOIN (会場 RIGHT JOIN データ項目 ON "
    "会場.会場ID = データ項目.会場ID) ON 試合.試合ID = データ項目.試合ID) ON 選手.選手ID = データ項目.選手ID) ON "
    "マーク.ID = データ項目.ID) ON シーズン.シーズンID = 試合.シーズンID");

// The score book's listing.
QString scoreBookListing()
{
    return QStringLiteral("SELECT DISTINCTROW データ項目.ID, マーク.S1, マーク.S2, マーク.S3, マーク.S4, マーク.S5, "
                          "マーク.S6, マーク.S7, マーク.S8, マーク.S9, 選手.選手名, 試合.シーズンID, 試合.試合, "
                          "データ項目.ｹﾞｰﾑ, データ項目.優Ｐ, データ項目.入賞, データ項目.S10, データ項目.競技点, ")
           + BoxColumns
           + QStringLiteral(", データ項目.試合日, 会場.会場名, データ項目.試合ID, データ項目.選手ID, "
                            "シーズン.シーズン名 ")
           + GameJoin + QStringLiteral(" ORDER BY 試合.シーズンID, 試合.試合, データ項目.ｹﾞｰﾑ;");
}

// The score editor's list of one match (and player, when not 0).
QString scoreEditorList(int match, int player)
{
    QString sql = QStringLiteral(
        "SELECT DISTINCTROW データ項目.ID, データ項目.試合ID, マーク.試合ID, データ項目.ｹﾞｰﾑ, マーク.ｹﾞｰﾑ, 選手.選手名, "
        "データ項目.選手ID, マーク.選手ID, データ項目.優Ｐ, データ項目.上位, データ項目.S10, マーク.S10, データ項目.ST, "
        "データ項目.SP, データ項目.SPF, データ項目.ｽﾌﾟﾘｯﾄ, データ項目.当日, データ項目.入賞, データ項目.競技点, "
        "データ項目.HCP, データ項目.人数, データ項目.順位, データ項目.会場ID, データ項目.試合日, ")
        + BoxColumns
        + QStringLiteral(", マーク.S1, マーク.S2, マーク.S3, マーク.S4, マーク.S5, マーク.S6, マーク.S7, マーク.S8, "
                         "マーク.S9, マーク.S10, 会場.会場名, シーズン.シーズン名, 試合.試合 ")
        + GameJoin + QStringLiteral(" WHERE (((データ項目.試合ID)=%1").arg(match);
    if (player != 0)
        sql += QStringLiteral(") AND ((データ項目.選手ID)=%1").arg(player);
    return sql + QStringLiteral(")) ORDER BY データ項目.試合ID, データ項目.ｹﾞｰﾑ, データ項目.選手ID;");
}

}

class Recordsets : public ClubDatabase {};

TEST_F(Recordsets, MovingAndTheEndsOfTheRows)
{
    auto db = open();
    auto rs = db->OpenRecordset("試合", RecordsetType::Snapshot);
    EXPECT_EQ(rs->RecordCount(), 3);
    EXPECT_FALSE(rs->AtBOF());
    EXPECT_EQ(rs->AbsolutePosition(), 0);
    rs->MoveLast();
    EXPECT_EQ(rs->Field("試合ID").toInt(), 3);
    rs->MoveNext();
    EXPECT_TRUE(rs->AtEOF());
    EXPECT_EQ(rs->AbsolutePosition(), -1);
    EXPECT_THROW(rs->Field("試合ID"), DbError);
    EXPECT_THROW(rs->MoveNext(), DbError);
    rs->MovePrevious();
    EXPECT_EQ(rs->Field(0).toInt(), 3);
    rs->Move(-5);
    EXPECT_TRUE(rs->AtBOF());
    EXPECT_THROW(rs->MovePrevious(), DbError);
    rs->SetAbsolutePosition(1);
    EXPECT_EQ(rs->Field("試合ID").toInt(), 2);
    EXPECT_THROW(rs->SetAbsolutePosition(3), DbError);
    EXPECT_EQ(rs->Field("試合日").toDate(), QDate(2023, 5, 6));

    auto empty = db->OpenRecordset("SELECT * FROM 試合 WHERE 試合ID > 10");
    EXPECT_TRUE(empty->AtBOF());
    EXPECT_TRUE(empty->AtEOF());
    EXPECT_THROW(empty->MoveLast(), DbError);
    EXPECT_THROW(empty->Bookmark(), DbError);
}

TEST_F(Recordsets, BookmarksReturnToTheirRow)
{
    auto db = open();
    auto rs = db->OpenRecordset(scoreBookListing());
    rs->SetAbsolutePosition(4);
    const QString mark = rs->Bookmark();
    const int id = rs->Field("id").toInt();
    rs->MoveLast();
    EXPECT_EQ(rs->RecordCount(), 12);
    rs->SetBookmark(mark);
    EXPECT_EQ(rs->Field("ID").toInt(), id);
    EXPECT_EQ(rs->AbsolutePosition(), 4);
    // A row's bookmark stays valid after the set is read again.
    rs->Requery();
    rs->SetBookmark(mark);
    EXPECT_EQ(rs->Field("ID").toInt(), id);
    EXPECT_THROW(rs->SetBookmark("no such row"), DbError);

    // Rows without keys (an aggregate) have bookmarks of their own.
    auto standings = db->OpenRecordset("通算成績");
    standings->MoveLast();
    const QString last = standings->Bookmark();
    standings->MoveFirst();
    standings->SetBookmark(last);
    EXPECT_EQ(standings->AbsolutePosition(), 5);
}

TEST_F(Recordsets, FindFirstNextAndNoMatch)
{
    auto db = open();
    auto rs = db->OpenRecordset("選手", RecordsetType::Snapshot);
    rs->SetAbsolutePosition(2);
    struct Case {
        const char* criteria;
        bool found;
        int id;
    } cases[] = {
        {"選手名 = 'O''Brien'", true, 4},
        {"選手名 = \"O'Brien\"", true, 4},
        {"[選手名]='o''brien'", true, 4},   // texts compare without case
        {"選手名 = '高橋'", true, 3},         // the first of 高橋 and "高橋  "
        {"選手id=6 AND 選手名 = '高橋'", true, 6},
        {"選手ID = 12 ", false, 2},          // no match leaves the current row where it was
        {"選手名 = 'OBrien'", false, 2},
        {"初参加 Is Null", true, 0},
        {"初参加 Is Null and 選手ID <> 0", true, 5},
        {"選手ID > 3 and (初参加 = '2023' or 初参加 = '2022')", true, 4},
        {"選手ID Between 5 And 6", true, 5},
        {"選手名 Like 'O*'", true, 4},
    };
    for (const Case& c : cases) {
        rs->SetAbsolutePosition(2);
        rs->FindFirst(c.criteria);
        EXPECT_EQ(rs->NoMatch(), !c.found) << c.criteria;
        EXPECT_EQ(rs->Field("選手ID").toInt(), c.id) << c.criteria;
    }
    rs->FindFirst("選手名 = '高橋'");
    rs->FindNext("選手名 = '高橋'");
    EXPECT_EQ(rs->Field("選手ID").toInt(), 6);
    rs->FindNext("選手名 = '高橋'");
    EXPECT_TRUE(rs->NoMatch());
    rs->FindLast("選手ID < 4");
    EXPECT_EQ(rs->Field("選手ID").toInt(), 3);
    rs->FindPrevious("選手ID < 4");
    EXPECT_EQ(rs->Field("選手ID").toInt(), 2);

    EXPECT_THROW(rs->FindFirst("no_such_field = 1"), DbError);
    EXPECT_THROW(rs->FindFirst("選手ID = "), DbError);
    EXPECT_THROW(rs->FindFirst("選手名 = 'unterminated"), DbError);
}

TEST_F(Recordsets, FilterAndSortOpenANewSet)
{
    auto db = open();
    auto perMatch = db->OpenRecordset("＿各試合のデータ項目統計");
    perMatch->SetSort("得点計 DESC");
    perMatch->SetFilter("選手名 = 'O''Brien'");
    auto list = perMatch->OpenRecordset();
    EXPECT_EQ(columnOf(*list, "得点計"), QStringList({"170", "150"}));
    EXPECT_EQ(perMatch->RecordCount(), 11); // the first set keeps its rows
    EXPECT_TRUE(list->Updatable() == false);

    perMatch->SetFilter(QString());
    perMatch->SetSort("最高点 ASC, 試合ID DESC");
    auto ascending = perMatch->OpenRecordset();
    EXPECT_EQ(ascending->RecordCount(), 11);
    EXPECT_EQ(columnOf(*ascending, "最高点").first(), "100");
    EXPECT_EQ(columnOf(*ascending, "試合ID").first(), "7");

    // The individual records sort the player table by ID into a snapshot.
    auto players = db->OpenRecordset("選手", RecordsetType::Snapshot);
    players->SetSort("選手ID DESC");
    auto sorted = players->OpenRecordset(RecordsetType::Snapshot);
    EXPECT_EQ(columnOf(*sorted, "選手ID"), QStringList({"6", "5", "4", "3", "2", "1", "0"}));

    // A narrowed dynaset of a table stays updatable; a set opened from it narrows further.
    auto games = db->OpenRecordset("データ項目");
    games->SetFilter("選手ID = 1 ");
    auto mine = games->OpenRecordset();
    EXPECT_EQ(mine->RecordCount(), 5);
    mine->SetFilter("試合ID = 1");
    EXPECT_EQ(mine->OpenRecordset()->RecordCount(), 2);
    mine->MoveFirst();
    mine->Edit();
    mine->SetField("HCP", 11);
    mine->Update();
    EXPECT_EQ(db->OpenRecordset("SELECT HCP FROM データ項目 WHERE ID = 1")->Field(0).toInt(), 11);
    perMatch->SetSort("no_such_field"); // the text is checked when a set is opened with it
    EXPECT_THROW(perMatch->OpenRecordset(), DbError);
}

TEST_F(Recordsets, AppendingNumbersTheCounterAndRefusedValuesStoreNothing)
{
    auto db = open();
    auto venues = db->OpenRecordset("会場");
    venues->AddNew();
    venues->SetField("会場名", "南ボウル");
    venues->Update();
    EXPECT_EQ(venues->Field("会場ID").toInt(), 3);
    EXPECT_EQ(venues->RecordCount(), 3);
    EXPECT_EQ(venues->AbsolutePosition(), 2);

    auto games = db->OpenRecordset("データ項目");
    struct Refused {
        const char* field;
        QVariant value;
    } refused[] = {
        {"S10", QStringLiteral("abc")},        // not a number
        {"S10", 40000},                        // beyond a 16-bit column
        {"会場ID", 256},                        // a venue is one byte
        {"入賞", QStringLiteral("１０着ab")},  // longer than 4 characters
        {"試合日", QStringLiteral("someday")}, // not a date
    };
    for (const Refused& r : refused) {
        games->AddNew();
        EXPECT_THROW(games->SetField(r.field, r.value), DbError) << r.field;
        games->CancelUpdate();
    }
    // Values are converted as the original engine converted them.
    games->AddNew();
    games->SetField("選手ID", QStringLiteral(" 2 "));
    games->SetField("試合ID", 3);
    games->SetField("S10", 150.5);  // a half goes to the even neighbour
    games->SetField("ST", 2.5);
    games->SetField("SP", QString()); // an empty text is Null
    games->SetField("試合日", QDate(2023, 10, 7));
    games->SetField("入賞", "    ");
    games->Update();
    EXPECT_EQ(games->Field("ID").toInt(), 15);
    EXPECT_EQ(games->Field("S10").toInt(), 150);
    EXPECT_EQ(games->Field("ST").toInt(), 2);
    EXPECT_TRUE(games->Field("SP").isNull());
    EXPECT_EQ(games->Field("試合日").toDate(), QDate(2023, 10, 7));

    // A unique key refuses a duplicate at Update; the stored row is unchanged.
    auto players = db->OpenRecordset("選手");
    players->FindFirst("選手ID = 2");
    players->Edit();
    players->SetField("選手ID", 3);
    EXPECT_THROW(players->Update(), DbError);
    players->CancelUpdate();
    EXPECT_EQ(players->Field("選手ID").toInt(), 2);
    EXPECT_EQ(db->OpenRecordset("SELECT 選手名 FROM 選手 WHERE 選手ID = 2")->Field(0).toString(), "鈴木");
    EXPECT_THROW(players->SetField("選手名", "x"), DbError); // no Edit or AddNew
}

TEST_F(Recordsets, SnapshotsKeepTheirRowsAndDynasetsSeeTheirOwnEdits)
{
    auto db = open();
    auto snapshot = db->OpenRecordset("選手", RecordsetType::Snapshot);
    auto dynaset = db->OpenRecordset("選手");
    dynaset->FindFirst("選手ID = 5");
    dynaset->Edit();
    dynaset->SetField("選手名", "渡部");
    dynaset->Update();
    EXPECT_EQ(dynaset->Field("選手名").toString(), "渡部");
    dynaset->MoveFirst();
    dynaset->FindFirst("選手ID = 5");
    EXPECT_EQ(dynaset->Field("選手名").toString(), "渡部");
    snapshot->FindFirst("選手ID = 5");
    EXPECT_EQ(snapshot->Field("選手名").toString(), "渡辺");
    snapshot->Requery();
    snapshot->FindFirst("選手ID = 5");
    EXPECT_EQ(snapshot->Field("選手名").toString(), "渡部");

    // Moving away drops an edit that was not stored.
    dynaset->Edit();
    dynaset->SetField("選手名", "捨てる");
    dynaset->MoveFirst();
    EXPECT_EQ(dynaset->GetEditMode(), dao::EditMode::None);
    EXPECT_EQ(countRows(*db, "SELECT * FROM 選手 WHERE 選手名 = '捨てる'"), 0);
}

TEST_F(Recordsets, ScoreBookEditsReachTheBaseRowsAndDeletesRemoveTheGame)
{
    auto db = open();
    auto list = db->OpenRecordset(scoreBookListing());
    ASSERT_TRUE(list->Updatable());
    EXPECT_EQ(list->FieldCount(), 44);
    EXPECT_EQ(list->FieldName(11), "シーズンID");
    EXPECT_EQ(list->FieldName(43), "シーズン名");
    // The listing narrowed by the score book's criterion for player 1 in all matches.
    list->SetFilter("選手ID = 1 ");
    auto mine = list->OpenRecordset();
    EXPECT_EQ(columnOf(*mine, "ID"), QStringList({"1", "4", "7", "11"}));

    mine->MoveFirst();
    mine->Edit();
    mine->SetField("S1", 9);      // マーク
    mine->SetField("優p", 3);     // データ項目
    mine->SetField("M12", "９");
    mine->Update();
    EXPECT_EQ(db->OpenRecordset("SELECT S1, M12 FROM マーク WHERE ID = 1")->Field("s1").toInt(), 9);
    EXPECT_EQ(db->OpenRecordset("SELECT 優Ｐ FROM データ項目 WHERE ID = 1")->Field(0).toInt(), 3);
    // The names beside the game belong to other tables; the counter of the game cannot change.
    EXPECT_FALSE(mine->FieldUpdatable(mine->FieldIndex("ID")));

    // Deleting the current row: the game's rows go, its player, match, venue and season stay.
    mine->SetAbsolutePosition(1);
    mine->Delete();
    EXPECT_THROW(mine->Field("ID"), DbError);
    mine->MoveNext();
    EXPECT_EQ(mine->Field("ID").toInt(), 7);
    EXPECT_EQ(mine->RecordCount(), 3);
    EXPECT_EQ(countRows(*db, "SELECT * FROM データ項目 WHERE ID = 4"), 0);
    EXPECT_EQ(countRows(*db, "SELECT * FROM マーク WHERE ID = 4"), 0);
    EXPECT_EQ(countRows(*db, "SELECT * FROM フレーム WHERE ID = 4"), 0);
    EXPECT_EQ(countRows(*db, "選手"), 7);
    EXPECT_EQ(countRows(*db, "試合"), 3);
    EXPECT_EQ(countRows(*db, "会場"), 2);
    EXPECT_EQ(countRows(*db, "シーズン"), 2);

    // Deleting every listed row, as the score book's "全削除" walks the list.
    int deleted = 0;
    for (mine->MoveFirst(); !mine->AtEOF(); mine->MoveNext()) {
        mine->Delete();
        ++deleted;
    }
    EXPECT_EQ(deleted, 3);
    EXPECT_EQ(countRows(*db, "SELECT * FROM データ項目 WHERE 選手ID = 1"), 1); // game 14 was not listed
    EXPECT_EQ(countRows(*db, "スコアブック"), 8);
}

TEST_F(Recordsets, ScoreEditorNamesRepeatedColumnsByTable)
{
    auto db = open();
    auto list = db->OpenRecordset(scoreEditorList(1, 0));
    EXPECT_EQ(columnOf(*list, "ID"), QStringList({"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(list->FieldName(1), "データ項目.試合ID");
    EXPECT_EQ(list->FieldName(2), "マーク.試合ID");
    EXPECT_THROW(list->Field("試合ID"), DbError); // which of the two is meant is not said
    EXPECT_EQ(db->OpenRecordset(scoreEditorList(1, 2))->RecordCount(), 2);

    list->FindFirst("ID = 2");
    list->Edit();
    list->SetField("マーク.ｹﾞｰﾑ", 3);
    list->SetField("データ項目.ゲーム", 3);
    list->SetField("マーク.S10", 181);
    list->SetField("データ項目.s10", 181);
    list->SetField("人数", 4);
    list->Update();
    auto game = db->OpenRecordset("SELECT データ項目.ｹﾞｰﾑ AS a, マーク.ｹﾞｰﾑ AS b, データ項目.S10 AS c, マーク.S10 AS d, 人数 "
                                  "FROM データ項目 INNER JOIN マーク ON マーク.ID = データ項目.ID WHERE データ項目.ID = 2");
    EXPECT_EQ(game->Field("a").toInt(), 3);
    EXPECT_EQ(game->Field("b").toInt(), 3);
    EXPECT_EQ(game->Field("c").toInt(), 181);
    EXPECT_EQ(game->Field("d").toInt(), 181);
    EXPECT_EQ(game->Field("人数").toInt(), 4);

    list->Delete();
    EXPECT_EQ(countRows(*db, "SELECT * FROM データ項目 WHERE ID = 2"), 0);
    EXPECT_EQ(countRows(*db, "SELECT * FROM マーク WHERE ID = 2"), 0);
    EXPECT_EQ(countRows(*db, "SELECT * FROM 選手 WHERE 選手ID = 2"), 1);
}
