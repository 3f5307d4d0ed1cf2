// The statements of the standings, the standings page and the flash report's
// statistics tables, run exactly as the program composes them, on the club of
// the fixture: their rows, order and values.
#include "ClubDatabase.h"

#include <cmath>

namespace {

// The eleven statistics fields that follow the name in every standings statement.
const QString StatFields = QStringLiteral(
    "Count(データ項目.ｹﾞｰﾑ) AS ゲーム, Sum(データ項目.優Ｐ) AS 優Ｐ計, Sum(データ項目.上位) AS 上位, "
    "Avg(データ項目.上位) AS 上位率, Sum(データ項目.S10) AS 合計点, Avg(データ項目.S10) AS 平均点, "
    "Sum(データ項目.ST) AS ST, Avg(データ項目.ST) AS ST平均, Sum(データ項目.SP) AS スペア, "
    "Sum(データ項目.SPF) AS ｽﾍﾟｱﾐｽ, ");
const QString JoinedGames = QStringLiteral(
    " FROM 選手 RIGHT JOIN (試合 RIGHT JOIN データ項目 ON 試合.試合ID = データ項目.試合ID) ON 選手.選手ID = "
    "データ項目.選手ID ");
const QString ByPointsThenAverage = QStringLiteral("ORDER BY Sum(データ項目.優Ｐ) DESC , Avg(データ項目.S10) DESC;");

// Standings window, season mode.
QString seasonStatement(int season)
{
    return QStringLiteral("SELECT DISTINCTROW 試合.シーズンID, データ項目.選手ID, 選手.選手名, ") + StatFields
           + QStringLiteral("[スペア]/([スペア]+[ｽﾍﾟｱﾐｽ]+0.000001) AS スペア率") + JoinedGames
           + QStringLiteral("GROUP BY 試合.シーズンID, データ項目.選手ID, 選手.選手名 HAVING (((試合.シーズンID)=%1)) "
                            "ORDER BY 試合.シーズンID, Sum(データ項目.優Ｐ) DESC , Avg(データ項目.S10) DESC;")
                 .arg(season);
}

// Standings window, match-range mode.
QString matchRangeStatement(int low, int high)
{
    return QStringLiteral("SELECT DISTINCTROW First(選手.選手名) AS 選手名, ") + StatFields
           + QStringLiteral("[スペア]/([スペア]+[ｽﾍﾟｱﾐｽ]+0.000001) AS スペア率") + JoinedGames
           + QStringLiteral("WHERE (((試合.試合ID) Between %1 And %2 )) GROUP BY データ項目.選手ID ").arg(low).arg(high)
           + ByPointsThenAverage;
}

// Standings page mode 2, and the flash report's match and career tables
// (two blanks after DISTINCTROW, no 0.000001 in the spare rate).
QString pageRangeStatement(const QString& lowPart, int high)
{
    return QStringLiteral("SELECT DISTINCTROW  First(選手.選手名) AS 選手名, ") + StatFields
           + QStringLiteral("[スペア]/([スペア]+[ｽﾍﾟｱﾐｽ]) AS スペア率") + JoinedGames
           + QStringLiteral("WHERE (((試合.試合ID) Between ") + lowPart + QStringLiteral(" And %1 )) GROUP BY データ項目.選手ID ").arg(high)
           + ByPointsThenAverage;
}

// The flash report's season table: grouped by the player's name.
QString flashSeasonStatement(int season, int matchNumber)
{
    return QStringLiteral("SELECT DISTINCTROW 選手.選手名, ") + StatFields
           + QStringLiteral("[スペア]/([スペア]+[ｽﾍﾟｱﾐｽ]) AS スペア率") + JoinedGames
           + QStringLiteral("WHERE (((試合.シーズンID)=%1) AND ((試合.試合)<=%2)) GROUP BY 選手.選手名 ")
                 .arg(season)
                 .arg(matchNumber)
           + ByPointsThenAverage;
}

}

class DialectStatements : public ClubDatabase {};

TEST_F(DialectStatements, MatchRangeStandingsComeByPointsThenAverage)
{
    auto db = open();
    auto rs = db->OpenRecordset(matchRangeStatement(1, 2));
    // 鈴木 25 points, 佐藤 22, then O'Brien and 高橋 tied at 10 (averages 170 and 125);
    // the other 高橋 (player 6) is a row of his own: the statement groups by player ID.
    EXPECT_EQ(columnOf(*rs, "選手名"), QStringList({"鈴木", "佐藤", "O'Brien", "高橋", "高橋  "}));
    EXPECT_EQ(columnOf(*rs, "ゲーム"), QStringList({"3", "3", "1", "2", "1"}));
    EXPECT_EQ(columnOf(*rs, "優P計"), QStringList({"25", "22", "10", "10", "0"}));
    rs->MoveFirst();
    EXPECT_NEAR(rs->Field("平均点").toDouble(), 550.0 / 3, 1e-9);
    EXPECT_NEAR(rs->Field("st平均").toDouble(), 16.0 / 3, 1e-9);
    EXPECT_NEAR(rs->Field("上位率").toDouble(), 1.0, 1e-9);
    // The alias スペア used in スペア率 is Sum(SP): 9 / (9 + 3 + 0.000001), divided as a fraction.
    EXPECT_NEAR(rs->Field("スペア率").toDouble(), 9.0 / 12, 1e-6);
    EXPECT_EQ(rs->Field("スペアミス").toInt(), 3);
    // O'Brien had neither spares nor misses: the 0.000001 gives a rate of 0.
    rs->MoveNext();
    rs->MoveNext();
    EXPECT_EQ(rs->Field("スペア率").toDouble(), 0.0);
    EXPECT_FALSE(rs->Field("スペア率").isNull());
}

TEST_F(DialectStatements, MatchRangeDropsGamesOutsideTheRangeAndWithoutMatch)
{
    auto db = open();
    // Game 14 belongs to match 7, which has no 試合 row; game 13 to a player not in 選手.
    auto all = db->OpenRecordset(matchRangeStatement(1, 999));
    EXPECT_EQ(columnOf(*all, "選手名"), QStringList({"佐藤", "鈴木", "O'Brien", "高橋", "高橋  ", "<null>"}));
    EXPECT_EQ(columnOf(*all, "ゲーム"), QStringList({"4", "3", "2", "2", "1", "1"}));
    auto none = db->OpenRecordset(matchRangeStatement(4, 6));
    EXPECT_EQ(none->RecordCount(), 0);
    EXPECT_TRUE(none->AtEOF() && none->AtBOF());
}

TEST_F(DialectStatements, SeasonStandingsKeepTheirGroupingColumns)
{
    auto db = open();
    auto rs = db->OpenRecordset(seasonStatement(1));
    EXPECT_EQ(columnOf(*rs, "選手名"), QStringList({"鈴木", "佐藤", "O'Brien", "高橋", "高橋  "}));
    EXPECT_EQ(columnOf(*rs, "選手id"), QStringList({"2", "1", "4", "3", "6"}));
    EXPECT_EQ(columnOf(*rs, "シーズンID"), QStringList({"1", "1", "1", "1", "1"}));
    EXPECT_EQ(rs->FieldCount(), 14);
    EXPECT_EQ(rs->FieldName(2), "選手名");
    EXPECT_EQ(rs->FieldName(13), "スペア率");
    EXPECT_FALSE(rs->Updatable());

    auto second = db->OpenRecordset(seasonStatement(2));
    EXPECT_EQ(columnOf(*second, "選手名"), QStringList({"佐藤", "O'Brien", "<null>"}));
}

TEST_F(DialectStatements, PageAndFlashTablesGiveTheirRows)
{
    auto db = open();
    struct Case {
        const char* what;
        QString statement;
        QStringList names;
        QStringList games;
    } cases[] = {
        {"standings page, matches 1 to 2", pageRangeStatement("1", 2),
         {"鈴木", "佐藤", "O'Brien", "高橋", "高橋  "}, {"3", "3", "1", "2", "1"}},
        {"flash match table, match 3", pageRangeStatement("3", 3), {"佐藤", "O'Brien", "<null>"}, {"1", "1", "1"}},
        {"flash career table up to match 3", pageRangeStatement("1", 3),
         {"佐藤", "鈴木", "O'Brien", "高橋", "高橋  ", "<null>"}, {"4", "3", "2", "2", "1", "1"}},
        // Grouped by name: 高橋 and "高橋  " (trailing blanks) are one row.
        {"flash season table, season 1 up to match 2", flashSeasonStatement(1, 2),
         {"鈴木", "佐藤", "O'Brien", "高橋"}, {"3", "3", "1", "3"}},
        {"flash season table, season 1 up to match 1", flashSeasonStatement(1, 1),
         {"佐藤", "鈴木", "高橋"}, {"2", "2", "2"}},
    };
    for (const Case& c : cases) {
        auto rs = db->OpenRecordset(c.statement);
        QStringList names = columnOf(*rs, "選手名");
        for (QString& n : names)
            n = n.trimmed();
        QStringList expected = c.names;
        for (QString& n : expected)
            n = n.trimmed();
        EXPECT_EQ(names, expected) << c.what;
        EXPECT_EQ(columnOf(*rs, "ゲーム"), c.games) << c.what;
    }
}

TEST_F(DialectStatements, SpareRateWithoutChancesIsNullWithoutTheGuard)
{
    auto db = open();
    auto rs = db->OpenRecordset(pageRangeStatement("1", 2));
    rs->FindFirst("選手名 = 'O''Brien'");
    ASSERT_FALSE(rs->NoMatch());
    EXPECT_TRUE(rs->Field("スペア率").isNull());
    rs->FindFirst("選手名 = '鈴木'");
    EXPECT_NEAR(rs->Field("スペア率").toDouble(), 0.75, 1e-12);
}

TEST_F(DialectStatements, TrendGraphGroupsTheSavedQuery)
{
    auto db = open();
    const QString statement = QStringLiteral(
        "SELECT DISTINCTROW 多シーズン成績の元.シーズンID, Count(多シーズン成績の元.ｹﾞｰﾑ) AS ゲーム, "
        "Sum(多シーズン成績の元.優Ｐ) AS 優Ｐ計, Sum(多シーズン成績の元.上位) AS 上位, Avg(多シーズン成績の元.上位) AS 上位率, "
        "Sum(多シーズン成績の元.S10) AS 合計点, Avg(多シーズン成績の元.S10) AS 平均点, Sum(多シーズン成績の元.ST) AS ST, "
        "Avg(多シーズン成績の元.ST) AS ST平均, Sum(多シーズン成績の元.SP) AS スペア, Sum(多シーズン成績の元.SPF) AS ｽﾍﾟｱﾐｽ, "
        "[スペア]/([スペア]+[ｽﾍﾟｱﾐｽ]) AS スペア率 From 多シーズン成績の元 GROUP BY 多シーズン成績の元.シーズンID "
        "ORDER BY 多シーズン成績の元.シーズンID, Sum(多シーズン成績の元.優Ｐ) DESC , Avg(多シーズン成績の元.S10) DESC;");
    auto rs = db->OpenRecordset(statement, dao::RecordsetType::Snapshot);
    // Game 14 has no night, so no season: it forms the Null group, which sorts first.
    EXPECT_EQ(columnOf(*rs, "シーズンID"), QStringList({"<null>", "1", "2"}));
    EXPECT_EQ(columnOf(*rs, "ゲーム"), QStringList({"1", "10", "3"}));
}

TEST_F(DialectStatements, IndividualRecordListsCompareTheTrimmedPlacing)
{
    auto db = open();
    const QString head = QStringLiteral(
        "SELECT DISTINCTROW データ項目.ID, データ項目.選手ID, 選手.選手名, データ項目.試合ID, データ項目.ｹﾞｰﾑ, "
        "データ項目.優Ｐ, データ項目.入賞, データ項目.S10 FROM 選手 RIGHT JOIN (マーク INNER JOIN データ項目 ON "
        "マーク.ID = データ項目.ID) ON 選手.選手ID = データ項目.選手ID");
    // "１着  " is stored with two trailing blanks.
    auto winners = db->OpenRecordset(head + " WHERE (データ項目.入賞='１着') ORDER BY データ項目.試合ID;");
    EXPECT_EQ(columnOf(*winners, "ID"), QStringList({"4", "8", "11"}));
    auto onePlayer = db->OpenRecordset(head + " WHERE (((データ項目.選手ID)=1) AND ((データ項目.優Ｐ)>0)) "
                                              "ORDER BY データ項目.試合ID, データ項目.優Ｐ DESC;");
    EXPECT_EQ(columnOf(*onePlayer, "id"), QStringList({"4", "7", "11"}));
    auto best = db->OpenRecordset(head + " ORDER BY データ項目.ST DESC,データ項目.試合ID;");
    EXPECT_EQ(best->RecordCount(), 14);
}

TEST_F(DialectStatements, DivisionIsFloatingAndNamesIgnoreWidthAndCase)
{
    auto db = open();
    // Half-width katakana, lower case and full-width letters name the schema's columns and tables.
    auto rs = db->OpenRecordset(
        "SELECT s10/8 AS x, [優p], ｽﾌﾟﾘｯﾄ, データ項目.ＳＴ FROM ﾃﾞｰﾀ項目 WHERE 選手id = 3 ORDER BY id;");
    ASSERT_EQ(rs->RecordCount(), 2);
    EXPECT_DOUBLE_EQ(rs->Field("x").toDouble(), 15.0);
    EXPECT_EQ(rs->FieldName(1), "優Ｐ");
    EXPECT_EQ(rs->FieldName(2), "ｽﾌﾟﾘｯﾄ");
    EXPECT_EQ(rs->Field("スプリット").toInt(), 1);
    rs->MoveNext();
    EXPECT_DOUBLE_EQ(rs->Field("X").toDouble(), 130.0 / 8);

    // A double-quoted text is a text, not a name; a #date# literal is a date.
    auto byDate = db->OpenRecordset(
        "SELECT 試合ID FROM 試合 WHERE 試合日 = #5/6/2023# OR 試合日 = \"2023-10-07\" ORDER BY 試合ID");
    EXPECT_EQ(columnOf(*byDate, "試合ID"), QStringList({"2", "3"}));
}
