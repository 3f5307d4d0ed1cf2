// Storing a night: the rows of the four tables, the IDs of the player-games,
// the night's winner, and the career records reached.
#include "StoreFixture.h"

using namespace NightCards;

namespace {

// 佐藤 (handicap 10) and 鈴木, two games each.
//   佐藤: "X.X.9/9-..." 146 and "9-..." 90; 鈴木: 150 (scored) and a spare game.
Night smallNight()
{
    return MakeNight({
        {Card("佐藤", 1, "X.X.9/9-9-9-9-9-9-9-", 10), Card("佐藤", 1, "9-9-9-9-9-9-9-9-9-9-", 10)},
        {Scored("鈴木", 2, 150), Card("鈴木", 2, "9/9/9/9/9/9/9/9/9/9/9")},
    });
}

}

using NightStore = StoreFixture;

TEST_F(NightStore, EveryPlayerGameIsThreeRowsUnderOneNewId)
{
    const NightResults r = Calculate(smallNight(), {}, 12);
    const StoredNight stored = StoreNight("skorvik.mdb", r, night());
    EXPECT_EQ(stored.Players, 2);
    EXPECT_EQ(stored.GamesWritten, 4);
    EXPECT_TRUE(stored.RecordText.isEmpty());

    const QStringList ids{"1", "2", "3", "4"};
    EXPECT_EQ(rows("SELECT ID FROM マーク ORDER BY ID"), ids);
    EXPECT_EQ(rows("SELECT ID FROM フレーム ORDER BY ID"), ids);
    EXPECT_EQ(rows("SELECT ID FROM データ項目 ORDER BY ID"), ids);
    // In player and game order, one player-game per ID.
    const QStringList games{"1|1|1", "2|1|2", "3|2|1", "4|2|2"};
    EXPECT_EQ(rows("SELECT ID, 選手ID, ｹﾞｰﾑ FROM マーク ORDER BY ID"), games);
    EXPECT_EQ(rows("SELECT ID, 選手ID, ゲーム FROM フレーム ORDER BY ID"), games);
    EXPECT_EQ(rows("SELECT ID, 選手ID, ｹﾞｰﾑ FROM データ項目 ORDER BY ID"), games);

    // 佐藤's first game, by hand: X X 9/ then nine-counts; 29 + 20 + 19 + 9 ... = 146.
    EXPECT_EQ(rows("SELECT 選手ID, 試合ID, ｹﾞｰﾑ, S1, S2, S3, S4, S9, S10, M11, M12, M21, M22, M31, M32, M41, M42, "
                   "M01, M02, M03 FROM マーク WHERE ID = 1"),
              QStringList{"1|12|1|29|49|68|77|122|131|＊|　|＊|　|９|／|９|－|９|－|　"});
    EXPECT_EQ(rows("SELECT Flms11, Flms12, Flms21, Flms31, Flms32, Flms41, Flms42, Flms01, Flms02, Flms03, "
                   "pin11, pin12, pin31, pin03 FROM フレーム WHERE ID = 1"),
              QStringList{"10|30|10|9|20|9|19|9|19|30|0|-1|-1|-1"});
    // Statistics: 佐藤's first game has 2 strikes, 1 spare and 7 missed
    // spares and is his best with handicap: second place, no points of two.
    // 鈴木's spare game (190) is first place: 11 points.
    EXPECT_EQ(rows("SELECT 選手ID, 試合ID, ｹﾞｰﾑ, 優Ｐ, 上位, S10, ST, SP, SPF, ｽﾌﾟﾘｯﾄ, 当日, 入賞, 競技点, HCP, "
                   "人数, 順位, 試合日, 会場ID FROM データ項目 ORDER BY ID"),
              (QStringList{"1|12|1|0|0|131|2|1|7|0|1|２着  |141|10|2|2|2031-07-09|1",
                           "1|12|2|0|0|90|0|0|10|0|0|    |100|10|2|2|2031-07-09|1",
                           "2|12|1|0|1|150|0|0|1|0|0|    |150|0|2|1|2031-07-09|1",
                           "2|12|2|11|1|190|0|10|0|0|1|１着  |190|0|2|1|2031-07-09|1"}));
    EXPECT_EQ(rows("SELECT 試合ID, シーズンID, 試合, １着ID, S10, 競技点, 試合日 FROM 試合"),
              QStringList{"12|2|5|2|190|190|2031-07-09"});
    // The placing text compares without its trailing blanks.
    EXPECT_EQ(rows("SELECT ID FROM データ項目 WHERE 入賞 = '１着'"), QStringList{"4"});
}

TEST_F(NightStore, GamesNotBowledAreNotStored)
{
    const Night n = MakeNight({
        {Scored("佐藤", 1, 150), NotBowled("佐藤", 1), Scored("佐藤", 1, 170)},
        {Scored("鈴木", 2, 160), Scored("鈴木", 2, 140), Scored("鈴木", 2, 130)},
    });
    const StoredNight stored = StoreNight("skorvik.mdb", Calculate(n), night());
    EXPECT_EQ(stored.GamesWritten, 5);
    EXPECT_EQ(rows("SELECT 選手ID, ｹﾞｰﾑ FROM データ項目 ORDER BY ID"),
              (QStringList{"1|1", "1|3", "2|1", "2|2", "2|3"}));
    EXPECT_EQ(count("マーク"), 5);
    EXPECT_EQ(count("フレーム"), 5);
}

TEST_F(NightStore, TheLaterOfTwoWinnersIsTheNightsWinner)
{
    const Night n = MakeNight({{Scored("佐藤", 1, 200)}, {Scored("鈴木", 2, 190, 10)}, {Scored("高橋", 3, 150)}});
    const NightResults r = Calculate(n);
    ASSERT_EQ(r.Representative(1).Prize, "１着  ");
    ASSERT_EQ(r.Representative(2).Prize, "１着  ");
    StoreNight("skorvik.mdb", r, night());
    EXPECT_EQ(rows("SELECT １着ID, S10, 競技点 FROM 試合"), QStringList{"2|190|200"});
}

TEST_F(NightStore, IdsAreNeverTakenTwice)
{
    // A stored night whose games were deleted again: their IDs stay used.
    StoreNight("skorvik.mdb", Calculate(smallNight()), night(12));
    db()->Execute("DELETE FROM データ項目");
    db()->Execute("DELETE FROM マーク");
    ASSERT_EQ(count("フレーム"), 0); // a deleted game takes its frame row with it
    StoreNight("skorvik.mdb", Calculate(smallNight(), {}, 13), night(13, 2, 6));
    EXPECT_EQ(rows("SELECT ID FROM データ項目 ORDER BY ID"), (QStringList{"5", "6", "7", "8"}));

    // Counters out of step (a database whose データ項目 got ahead of マーク): the
    // night's games take IDs that none of the three tables holds.
    db()->ExecuteScript("INSERT INTO データ項目 (ID, 選手ID, 試合ID, ｹﾞｰﾑ) VALUES (20, 4, 3, 1);");
    StoreNight("skorvik.mdb", Calculate(smallNight(), {}, 14), night(14, 2, 7));
    EXPECT_EQ(rows("SELECT ID FROM マーク WHERE 試合ID = 14 ORDER BY ID"), (QStringList{"21", "22", "23", "24"}));
    EXPECT_EQ(rows("SELECT ID FROM フレーム WHERE 試合ID = 14 ORDER BY ID"), (QStringList{"21", "22", "23", "24"}));
    EXPECT_EQ(rows("SELECT ID FROM データ項目 WHERE 試合ID = 14 ORDER BY ID"), (QStringList{"21", "22", "23", "24"}));
}

class CareerRecordsOfTheSave : public StoreFixture, public testing::WithParamInterface<bool> {};

// With the totals the database keeps, and without them (a database made before
// they were kept), the save finds the same records.
INSTANTIATE_TEST_SUITE_P(NightStore, CareerRecordsOfTheSave, testing::Values(true, false),
                         [](const auto& info) { return info.param ? "KeptTotals" : "SummedGames"; });

TEST_P(CareerRecordsOfTheSave, RecordsReachedByTheNightsGames)
{
    if (!GetParam())
        db()->ExecuteScript("DROP TRIGGER 通算集計_追加; DROP TRIGGER 通算集計_削除; DROP TRIGGER 通算集計_編集; "
                            "DROP TABLE 通算集計;");
    // 佐藤's career before the night: 48 games, 49 in the upper half, 90
    // points, 45 strikes, 95 spares, 4950 pins.
    db()->ExecuteScript(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 48) "
        "INSERT INTO データ項目 (選手ID, 試合ID, ｹﾞｰﾑ, 優Ｐ, 上位, S10, ST, SP) "
        "SELECT 1, 1, 1, CASE i WHEN 1 THEN 90 ELSE 0 END, CASE i WHEN 1 THEN 2 ELSE 1 END, "
        "CASE i WHEN 1 THEN 4950 - 47 * 100 ELSE 100 END, CASE i WHEN 1 THEN 45 ELSE 0 END, "
        "CASE i WHEN 1 THEN 95 ELSE 0 END FROM n;");
    ASSERT_EQ(rows("SELECT ゲーム, 上位, 優Ｐ計, ST, スペア, 合計点 FROM 通算成績 WHERE 選手ID = 1"),
              QStringList{"48|49|90|45|95|4950"});

    // Game 1: six strikes, 204, first place worth 60 typed points, upper half.
    // Game 2: nine spares, 180, upper half.
    const Night n = MakeNight({
        {Card("佐藤", 1, "X.X.X.X.X.X.9-9-9-9-"), Card("佐藤", 1, "9/9/9/9/9/9/9/9/9/9-")},
        {Card("鈴木", 2, "9-9-9-9-9-9-9-9-9-9-"), Card("鈴木", 2, "9-9-9-9-9-9-9-9-9-9-")},
    });
    EvaluationOptions typed;
    typed.PntCalc = 2;
    typed.TypedPoints[0] = "60";
    const NightResults r = Calculate(n, typed);
    ASSERT_EQ(r.GameResults[1][1].FrameScore[10], 204);
    ASSERT_EQ(r.GameResults[1][2].FrameScore[10], 180);
    const StoredNight stored = StoreNight("skorvik.mdb", r, night());
    const QString name = QStringLiteral("佐藤").leftJustified(10);
    EXPECT_EQ(stored.RecordText, "通算上位数‥‥‥50上位　　" + name + "\r\n"
                                 "通算ポイント数‥‥150ｐ　　" + name + "\r\n"
                                 "通算ストライク数‥50個　　" + name + "\r\n"
                                 "通算合計点数‥‥5000点　　" + name + "\r\n"
                                 "通算ゲーム数‥50ゲーム　　" + name + "\r\n"
                                 "通算スペア数‥‥‥100個　　" + name + "\r\n");
}
