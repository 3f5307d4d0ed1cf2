// The career totals the database keeps per player (通算集計) follow every
// append, edit and delete of a game row and agree with 通算成績.
#include "StoreFixture.h"

using CareerTotals = StoreFixture;

namespace {

const QString Kept = "SELECT 選手ID, ゲーム, 上位, 優Ｐ計, ST, スペア, 合計点 FROM 通算集計 WHERE ゲーム > 0 ORDER BY 選手ID";
// A sum over nothing but empty values is Null in 通算成績 and 0 in the totals.
const QString Summed = "SELECT 選手ID, ゲーム, coalesce(上位, 0), coalesce(優Ｐ計, 0), coalesce(ST, 0), "
                       "coalesce(スペア, 0), coalesce(合計点, 0) FROM 通算成績 WHERE 選手ID IS NOT NULL ORDER BY 選手ID";

}

TEST_F(CareerTotals, FollowEveryChangeOfTheGameRows)
{
    db()->ExecuteScript(
        "INSERT INTO データ項目 (ID, 選手ID, 試合ID, ｹﾞｰﾑ, 優Ｐ, 上位, S10, ST, SP) VALUES "
        "(1, 1, 1, 1, 15, 1, 200, 6, 3), (2, 2, 1, 1, 0, 0, 150, 2, 4), (3, 1, 2, 1, 8, 1, 180, 4, 5), "
        "(4, 3, 2, 1, NULL, NULL, 120, NULL, 1), (5, NULL, 2, 1, 0, 1, 100, 1, 1), (6, 9, 2, 1, 3, 1, 90, 1, 0);");
    EXPECT_EQ(rows(Kept), rows(Summed));
    EXPECT_EQ(rows(Kept), (QStringList{"1|2|2|23|10|8|380", "2|1|0|0|2|4|150", "3|1|0|0|0|1|120", "9|1|1|3|1|0|90"}));

    // An edited score, a game given to another player, a game without a player given to one.
    db()->Execute("UPDATE データ項目 SET S10 = 210, ST = 7 WHERE ID = 1");
    db()->Execute("UPDATE データ項目 SET 選手ID = 2 WHERE ID = 3");
    db()->Execute("UPDATE データ項目 SET 選手ID = 4 WHERE ID = 5");
    db()->Execute("UPDATE データ項目 SET 順位 = 3 WHERE ID = 2");
    EXPECT_EQ(rows(Kept), rows(Summed));
    EXPECT_EQ(rows(Kept), (QStringList{"1|1|1|15|7|3|210", "2|2|1|8|6|9|330", "3|1|0|0|0|1|120", "4|1|1|0|1|1|100",
                                       "9|1|1|3|1|0|90"}));

    // Deleted games, and a player who loses all of them.
    db()->Execute("DELETE FROM データ項目 WHERE ID IN (1, 6)");
    db()->Execute("UPDATE データ項目 SET 選手ID = NULL WHERE ID = 4");
    EXPECT_EQ(rows(Kept), rows(Summed));
    EXPECT_EQ(rows(Kept), (QStringList{"2|2|1|8|6|9|330", "4|1|1|0|1|1|100"}));

    // A stored night adds its games.
    const NightResults r = NightCards::Calculate(NightCards::MakeNight(
        {{NightCards::Scored("佐藤", 1, 150)}, {NightCards::Scored("鈴木", 2, 160)}}));
    StoreNight("skorvik.mdb", r, night());
    EXPECT_EQ(rows(Kept), rows(Summed));
}
