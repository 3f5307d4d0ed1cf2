// The standings of each range mode on the fixture history: rows, order,
// values, and the ranges and dates the window offers.
#include "records/StandingsRanges.h"
#include "records/StandingsStatements.h"
#include "StandingsFixture.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

class StandingsRows : public StandingsTest {};

// Best first: points descending, then the scratch average descending.
void expectBestFirst(const QString& statement)
{
    auto rs = StandingsTest::db()->OpenRecordset(statement, dao::RecordsetType::Snapshot);
    ASSERT_GT(rs->RecordCount(), 1);
    rs->MoveFirst();
    double points = rs->Field(u"優Ｐ計"_s).toDouble();
    double average = rs->Field(u"平均点"_s).toDouble();
    for (rs->MoveNext(); !rs->AtEOF(); rs->MoveNext()) {
        const double p = rs->Field(u"優Ｐ計"_s).toDouble();
        const double a = rs->Field(u"平均点"_s).toDouble();
        EXPECT_TRUE(p < points || (p == points && a <= average)) << statement.toStdString();
        points = p;
        average = a;
    }
}

// 鈴木 and O'Neil are equal on points and average in season 1 and in the
// match range: either order is the engine's, so the pair is compared in one.
QStringList tiedPairInOneOrder(QStringList names)
{
    const qsizetype s = names.indexOf(u"鈴木"_s);
    const qsizetype o = names.indexOf(u"O'Neil"_s);
    if (s >= 0 && o == s - 1)
        names.swapItemsAt(s, o);
    return names;
}

} // namespace

TEST_F(StandingsRows, EachModeListsItsPlayersBestFirst)
{
    struct Case {
        const char* what;
        QString statement;
        QStringList names;
    };
    const std::vector<Case> cases = {
        // Career includes the game of match 9, which has no 試合 row.
        {"career", Standings::CareerStatement(),
         {u"佐藤"_s, u"山田"_s, u"鈴木"_s, u"長谷川久留美子"_s, u"O'Neil"_s, u"田中"_s}},
        {"season 1", Standings::SeasonStatement(u"1"_s),
         {u"佐藤"_s, u"山田"_s, u"長谷川久留美子"_s, u"鈴木"_s, u"O'Neil"_s, u"田中"_s}},
        {"season 3", Standings::SeasonStatement(u"3"_s), {u"佐藤"_s, u"鈴木"_s}},
        {"matches 1 to 2", Standings::MatchRangeStatement(u"1"_s, u"2"_s),
         {u"佐藤"_s, u"山田"_s, u"鈴木"_s, u"O'Neil"_s, u"田中"_s}},
        // The games of match 9 drop out of a range: it has no 試合 row.
        {"matches 5 to 9", Standings::MatchRangeStatement(u"5"_s, u"9"_s), {u"佐藤"_s, u"鈴木"_s}},
        {"a range without matches", Standings::MatchRangeStatement(u"3"_s, u"3"_s), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QStringList names = tiedPairInOneOrder(column(c.statement, u"選手名"_s));
        EXPECT_EQ(names, c.names);
        if (!c.names.isEmpty())
            expectBestFirst(c.statement);
    }
}

TEST_F(StandingsRows, ValuesOfTheTwelveColumns)
{
    auto rs = db()->OpenRecordset(Standings::SeasonStatement(u"1"_s), dao::RecordsetType::Snapshot);
    ASSERT_EQ(rs->RecordCount(), 6);
    rs->MoveFirst();
    // 佐藤 in season 1: games 2, 6, 10 and 14.
    EXPECT_EQ(rs->Field(u"選手名"_s).toString(), u"佐藤"_s);
    EXPECT_EQ(rs->Field(u"ゲーム"_s).toInt(), 4);
    EXPECT_EQ(rs->Field(u"優Ｐ計"_s).toInt(), 35);
    EXPECT_EQ(rs->Field(u"上位"_s).toInt(), 4);
    EXPECT_DOUBLE_EQ(rs->Field(u"上位率"_s).toDouble(), 1.0);
    EXPECT_EQ(rs->Field(u"合計点"_s).toInt(), 720);
    EXPECT_DOUBLE_EQ(rs->Field(u"平均点"_s).toDouble(), 180.0);
    EXPECT_EQ(rs->Field(u"ST"_s).toInt(), 19);
    EXPECT_DOUBLE_EQ(rs->Field(u"ST平均"_s).toDouble(), 4.75);
    EXPECT_EQ(rs->Field(u"スペア"_s).toInt(), 13);
    EXPECT_EQ(rs->Field(u"ｽﾍﾟｱﾐｽ"_s).toInt(), 6);
    EXPECT_NEAR(rs->Field(u"スペア率"_s).toDouble(), 13.0 / 19, 1e-6);
    // The print's spellings name the same fields.
    EXPECT_EQ(rs->Field(u"優P計"_s).toInt(), 35);
    EXPECT_EQ(rs->Field(u"st"_s).toInt(), 19);
    EXPECT_EQ(rs->Field(u"スペアミス"_s).toInt(), 6);

    // 田中 never had a spare chance: a rate of 0, not a failure or Null.
    rs->MoveLast();
    EXPECT_EQ(rs->Field(u"選手名"_s).toString(), u"田中"_s);
    EXPECT_FALSE(rs->Field(u"スペア率"_s).isNull());
    EXPECT_EQ(rs->Field(u"スペア率"_s).toDouble(), 0.0);
}

TEST_F(StandingsRows, NumbersComeFromTheLeadingNumberOfTheBoxes)
{
    EXPECT_EQ(Standings::StatementNumber(u" 12"_s), u"12"_s);
    EXPECT_EQ(Standings::StatementNumber(u"7期"_s), u"7"_s);
    EXPECT_EQ(Standings::StatementNumber(u"abc"_s), u"0"_s);
    EXPECT_TRUE(Standings::SeasonStatement(u" 3"_s).contains(u"HAVING (((試合.シーズンID)=3))"_s));
    EXPECT_TRUE(Standings::MatchRangeStatement(u"1"_s, u"4"_s).contains(u"Between 1 And 4 ))"_s));
    // A season box that holds no number asks for season 0: no rows, no failure.
    EXPECT_TRUE(column(Standings::SeasonStatement(QString()), u"選手名"_s).isEmpty());

    EXPECT_EQ(*Standings::ReportStatement(0, u"3"_s, u"1"_s, u"2"_s), u"SELECT * FROM 通算成績"_s);
    EXPECT_EQ(*Standings::ReportStatement(1, u"3"_s, u"1"_s, u"2"_s), u"SELECT * FROM シーズン成績２ WHERE シーズンID=3"_s);
    EXPECT_EQ(*Standings::ReportStatement(2, u"3"_s, u"1"_s, u"2"_s), Standings::MatchRangeStatement(u"1"_s, u"2"_s));
    EXPECT_FALSE(Standings::ReportStatement(3, u"3"_s, u"1"_s, u"2"_s).has_value());
}

TEST_F(StandingsRows, RangesSpanTheRowCountAndEveryId)
{
    auto database = db();
    // Seasons 1, 2, 7 and 3: four rows, but the highest ID is 7.
    const auto seasons = Standings::ScanSeasonRange(*database);
    ASSERT_TRUE(seasons);
    EXPECT_EQ(seasons->min, 1);
    EXPECT_EQ(seasons->max, 7);

    // Matches 1, 2, 4, 5: the gap at 3 has an empty date; beyond 5 there is none.
    const auto matches = Standings::ScanMatchRange(*database);
    ASSERT_TRUE(matches);
    EXPECT_EQ(matches->min, 1);
    EXPECT_EQ(matches->max, 5);
    EXPECT_EQ(matches->dates.DateOf(4), u"2023/07/01"_s);
    EXPECT_EQ(matches->dates.DateOf(3), QString());
    EXPECT_EQ(matches->dates.DateOf(0), QString());
    EXPECT_FALSE(matches->dates.DateOf(6).has_value());
    EXPECT_FALSE(matches->dates.DateOf(-1).has_value());
    EXPECT_EQ(Standings::RangeCaption(matches->dates, 1, 4), u"2023/04/01 から 2023/07/01 まで"_s);
    EXPECT_EQ(Standings::RangeCaption(matches->dates, 3, 5), u" から 2024/01/13 まで"_s);
    EXPECT_FALSE(Standings::RangeCaption(matches->dates, 1, 6).has_value());
}

TEST_F(StandingsRows, RangeRulesOnOtherTables)
{
    auto database = db();
    database->ExecuteScript(
        u"DELETE FROM シーズン; INSERT INTO シーズン (シーズンID) VALUES (0), (1), (2);"
        "DELETE FROM 試合; INSERT INTO 試合 (試合ID, シーズンID, 試合, 試合日) VALUES (3, 1, 1, '2020-01-05'), (4, 1, 2, NULL);"_s);
    // Three rows with IDs 0..2: the row count 3 is the top, 0 the bottom.
    const auto seasons = Standings::ScanSeasonRange(*database);
    EXPECT_EQ(seasons->min, 0);
    EXPECT_EQ(seasons->max, 3);
    // Match IDs 3 and 4: the range starts at 1 whatever the lowest ID is.
    const auto matches = Standings::ScanMatchRange(*database);
    EXPECT_EQ(matches->min, 1);
    EXPECT_EQ(matches->max, 4);
    EXPECT_EQ(matches->dates.DateOf(4), QString()) << "a match without a date";

    database->ExecuteScript(u"DELETE FROM シーズン; DELETE FROM データ項目; DELETE FROM 試合;"_s);
    EXPECT_FALSE(Standings::ScanSeasonRange(*database).has_value());
    EXPECT_FALSE(Standings::ScanMatchRange(*database).has_value());
}
