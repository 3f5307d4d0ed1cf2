// A saved query in an order of its own, sorted again (by a Sort, or by a
// statement's ORDER BY over it): SQLite sorts its rows once, and rows equal
// in the new order keep the saved query's order, exactly as a stable sort of
// the query's rows does. Its aggregate columns narrow and sort as numbers.
#include "LongHistory.h"

#include "platform/db/Criteria.h"

#include <algorithm>

using dao::DbError;

namespace {

const QString PerMatch = QStringLiteral("＿各試合のデータ項目統計");

// The saved query's rows as it gives them, narrowed and stably sorted here:
// the 試合ID and 選手ID of each.
QStringList expectedOrder(dao::Database& db, const QString& filter, const QString& sort)
{
    auto rs = db.OpenRecordset(PerMatch);
    QStringList fields;
    for (int f = 0; f < rs->FieldCount(); ++f)
        fields << rs->FieldName(f);
    const auto fieldOf = [&](const QString& name) {
        const qsizetype i = fields.indexOf(name);
        if (i < 0)
            throw DbError(name);
        return int(i);
    };
    QVector<QVector<QVariant>> rows;
    for (; !rs->AtEOF(); rs->MoveNext()) {
        QVector<QVariant> row;
        for (int f = 0; f < rs->FieldCount(); ++f)
            row << rs->Field(f);
        rows << row;
    }
    if (!filter.isEmpty()) {
        const dao::Criteria criteria(filter, fieldOf);
        rows.erase(std::remove_if(rows.begin(), rows.end(),
                                  [&](const QVector<QVariant>& r) { return !criteria.matches([&](int f) { return r[f]; }); }),
                   rows.end());
    }
    const dao::SortOrder order(sort, fieldOf);
    std::stable_sort(rows.begin(), rows.end(), [&](const QVector<QVariant>& a, const QVector<QVariant>& b) {
        return order.compare([&](int f) { return a[f]; }, [&](int f) { return b[f]; }) < 0;
    });
    QStringList out;
    for (const auto& r : rows)
        out << r[fieldOf(QStringLiteral("試合ID"))].toString() + QLatin1Char('/') + r[fieldOf(QStringLiteral("選手ID"))].toString();
    return out;
}

QStringList readOrder(dao::Recordset& rs)
{
    QStringList out;
    for (; !rs.AtEOF(); rs.MoveNext())
        out << rs.Field(QStringLiteral("試合ID")).toString() + QLatin1Char('/') + rs.Field(QStringLiteral("選手ID")).toString();
    return out;
}

}

TEST_F(LongHistory, ASavedQuerySortedAgainKeepsItsOwnOrderAmongEqualRows)
{
    auto db = open();
    struct Case {
        const char* filter;
        const char* sort;
    } cases[] = {
        {"", "最高点 DESC"},               // many nights share a best game
        {"", "Ｇ数, ST最大 DESC"},          // a count and an average
        {"得点計 > 250", "上位計 DESC"},    // narrowed by an aggregate
        {"選手名 = '選手12'", "SP計"},
    };
    for (const Case& c : cases) {
        const QString filter = QString::fromUtf8(c.filter), sort = QString::fromUtf8(c.sort);
        const QStringList expected = expectedOrder(*db, filter, sort);
        ASSERT_FALSE(expected.isEmpty()) << c.sort;

        auto query = db->OpenRecordset(PerMatch);
        query->SetFilter(filter);
        query->SetSort(sort);
        auto sorted = query->OpenRecordset();
        EXPECT_EQ(readOrder(*sorted), expected) << c.filter << " | " << c.sort;
        EXPECT_EQ(sorted->RecordCount(), expected.size()) << c.filter << " | " << c.sort;
    }

    // A statement that sorts the saved query gives the same order.
    auto statement = db->OpenRecordset(QStringLiteral("SELECT * FROM ＿各試合のデータ項目統計 WHERE 選手ID < 20 ORDER BY 最高点 DESC"));
    const QStringList all = expectedOrder(*db, QString(), QStringLiteral("最高点 DESC"));
    QStringList narrowed;
    for (const QString& row : all)
        if (row.section(QLatin1Char('/'), 1).toInt() < 20)
            narrowed << row;
    EXPECT_EQ(readOrder(*statement), narrowed);
}
