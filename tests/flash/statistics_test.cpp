// The statistics tables' rows and their totals row.
#include "flash/FlashStatistics.h"
#include "FlashFixture.h"

#include <gtest/gtest.h>

#include <cmath>

using FlashStatistics::PlayerRow;
using FlashStatistics::Table;

namespace {

PlayerRow row(qint64 games, qint64 upper, qint64 total, qint64 strikes, qint64 spares, qint64 misses)
{
    PlayerRow r;
    r.games = games;
    r.upper = upper;
    r.total = total;
    r.strikes = strikes;
    r.spares = spares;
    r.spareMisses = misses;
    return r;
}

} // namespace

TEST(FlashTotals, AveragesOverAllGamesRoundedHalfUp)
{
    struct Case {
        const char* what;
        QVector<PlayerRow> rows;
        double upperPercent, average, strikeAverage, sparePercent;
    } cases[] = {
        // 1 upper game in 16 gives 6.3 (62.5 + 0.5 gives 63).
        {"upper rate", {row(10, 1, 1600, 0, 1, 0), row(6, 0, 960, 0, 0, 0)}, 6.3, 160.0, 0.0, 100.0},
        // 563 over 3 games gives 187.7; 5 strikes over 3 games give 1.67.
        {"average and strikes", {row(2, 2, 400, 3, 60, 10), row(1, 0, 163, 2, 0, 15)}, 66.7, 187.7, 1.67, 70.6},
        // Per game over the whole table, not an average of the players' averages.
        {"weighted", {row(1, 1, 100, 1, 1, 1), row(3, 0, 600, 0, 0, 0)}, 25.0, 175.0, 0.25, 50.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const FlashStatistics::Totals t = FlashStatistics::Sum(c.rows);
        EXPECT_DOUBLE_EQ(t.upperPercent, c.upperPercent);
        EXPECT_DOUBLE_EQ(t.average, c.average);
        EXPECT_DOUBLE_EQ(t.strikeAverage, c.strikeAverage);
        EXPECT_DOUBLE_EQ(t.sparePercent, c.sparePercent);
    }
}

TEST(FlashTotals, ZeroDivisorsGiveZero)
{
    // A table without spare chances, and an empty table: every average and
    // rate is 0, never a division by zero.
    for (const QVector<PlayerRow>& rows : {QVector<PlayerRow>{row(3, 1, 450, 2, 0, 0)}, QVector<PlayerRow>{}}) {
        const FlashStatistics::Totals t = FlashStatistics::Sum(rows);
        EXPECT_EQ(t.sparePercent, 0.0);
        EXPECT_TRUE(std::isfinite(t.upperPercent) && std::isfinite(t.average) && std::isfinite(t.strikeAverage));
        if (rows.isEmpty()) {
            EXPECT_EQ(t.games, 0);
            EXPECT_EQ(t.upperPercent, 0.0);
            EXPECT_EQ(t.average, 0.0);
            EXPECT_EQ(t.strikeAverage, 0.0);
        }
    }
}

class FlashStatisticsRows : public FlashTest {
protected:
    static QStringList names(const QVector<PlayerRow>& rows)
    {
        QStringList n;
        for (const PlayerRow& r : rows)
            n << r.name;
        return n;
    }
};

TEST_F(FlashStatisticsRows, EachTableCoversItsOwnRange)
{
    const FlashNight second{2, 1, 2};
    struct Case {
        Table table;
        FlashNight night;
        QStringList names;
        QList<qint64> games;
    } cases[] = {
        // The night alone, one row per player.
        {Table::Match, second, {QStringLiteral("佐藤"), QStringLiteral("高橋  "), QStringLiteral("A&B")}, {2, 2, 2}},
        // Every night of the history up to this one, by player ID: the two
        // players named 高橋 keep a row each (equal points: the higher average first).
        {Table::Career,
         second,
         {QStringLiteral("佐藤"), QStringLiteral("高橋"), QStringLiteral("高橋  "), QStringLiteral("A&B")},
         {3, 1, 2, 2}},
        // Night 3 opens season 2: its season table holds that night only, and
        // the game whose player is not in 選手 comes with an empty name.
        {Table::Season,
         {3, 2, 1},
         {QStringLiteral("佐藤"), QStringLiteral("ﾀﾅｶ"), QString(), QStringLiteral("長谷川三郎太郎右衛門")},
         {1, 1, 1, 1}},
        // Every night up to ID 3, whatever its season.
        {Table::Career, {3, 2, 1}, {QStringLiteral("佐藤"), QStringLiteral("ﾀﾅｶ"), QStringLiteral("高橋"),
                                    QStringLiteral("高橋  "), QStringLiteral("A&B"), QString(),
                                    QStringLiteral("長谷川三郎太郎右衛門")},
         {4, 1, 1, 2, 2, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(FlashStatistics::Statement(c.table).toStdString());
        const QVector<PlayerRow> rows = FlashStatistics::Read(*db(), c.table, c.night);
        EXPECT_EQ(names(rows), c.names);
        QList<qint64> games;
        for (const PlayerRow& r : rows)
            games << r.games;
        EXPECT_EQ(games, c.games);
    }
}

TEST_F(FlashStatisticsRows, SameNamedPlayersShareOneSeasonRow)
{
    const QVector<PlayerRow> rows = FlashStatistics::Read(*db(), Table::Season, {2, 1, 2});
    ASSERT_EQ(rows.size(), 3);
    const PlayerRow& takahashi = rows[1];
    EXPECT_EQ(takahashi.name.trimmed(), QStringLiteral("高橋"));
    EXPECT_EQ(takahashi.games, 3);
    EXPECT_EQ(takahashi.points, 20);
    EXPECT_EQ(takahashi.total, 355);
    EXPECT_EQ(takahashi.spares, 6);
    EXPECT_EQ(takahashi.spareMisses, 13);
    EXPECT_DOUBLE_EQ(takahashi.spareRate, 6.0 / 19.0);
    EXPECT_DOUBLE_EQ(takahashi.average, 355.0 / 3.0);
}

TEST_F(FlashStatisticsRows, APlayerWithoutSpareChancesHasTheRateZero)
{
    const QVector<PlayerRow> rows = FlashStatistics::Read(*db(), Table::Match, {3, 2, 1});
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[1].name, QStringLiteral("ﾀﾅｶ"));
    EXPECT_EQ(rows[1].spares + rows[1].spareMisses, 0);
    EXPECT_EQ(rows[1].spareRate, 0.0);
    EXPECT_DOUBLE_EQ(rows[0].upperRate, 1.0);
    EXPECT_DOUBLE_EQ(rows[0].strikeAverage, 5.0);
}

TEST(FlashStatements, TheNightIsBoundAsNumbers)
{
    using Table = FlashStatistics::Table;
    const FlashNight night{40, 3, 7};
    struct Case {
        Table table;
        const char16_t* start;
        const char16_t* range;
        QVector<QVariant> parameters;
    } cases[] = {
        {Table::Match, u"SELECT DISTINCTROW  First(選手.選手名) AS 選手名, ",
         u"WHERE (((試合.試合ID) Between ? And ? )) GROUP BY データ項目.選手ID ORDER BY", {40, 40}},
        {Table::Season, u"SELECT DISTINCTROW 選手.選手名, ",
         u"WHERE (((試合.シーズンID)=?) AND ((試合.試合)<=?)) GROUP BY 選手.選手名 ORDER BY", {3, 7}},
        {Table::Career, u"SELECT DISTINCTROW  First(選手.選手名) AS 選手名, ",
         u"WHERE (((試合.試合ID) Between 1 And ? )) GROUP BY データ項目.選手ID ORDER BY", {40}},
    };
    for (const Case& c : cases) {
        const QString s = FlashStatistics::Statement(c.table);
        SCOPED_TRACE(s.toStdString());
        EXPECT_TRUE(s.startsWith(QString::fromUtf16(c.start)));
        EXPECT_TRUE(s.contains(QString::fromUtf16(c.range)));
        EXPECT_TRUE(s.endsWith(QStringLiteral(" ORDER BY Sum(データ項目.優Ｐ) DESC , Avg(データ項目.S10) DESC;")));
        EXPECT_EQ(FlashStatistics::Parameters(c.table, night), c.parameters);
    }
}
