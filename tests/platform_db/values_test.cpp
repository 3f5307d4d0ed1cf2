// How values are converted for a column, how two values compare, and the
// dates of #...# literals.
#include "platform/db/DbError.h"
#include "platform/db/FieldValue.h"
#include "platform/db/SqlTokens.h"

#include <QDate>
#include <gtest/gtest.h>

using dao::describeDeclaredType;
using dao::storageValue;

TEST(Values, NumberTextsReadAsTheProgramReadsNumbers)
{
    const dao::ColumnInfo smallint = describeDeclaredType(QStringLiteral("SMALLINT"));
    const struct {
        const char* text;
        int expected;
    } accepted[] = {{" 2 ", 2}, {"1.5e1", 15}, {"&h10", 16}, {"-3", -3}, {"2.5", 2}};
    for (const auto& c : accepted)
        EXPECT_EQ(storageValue(smallint, QString::fromUtf8(c.text)).toInt(), c.expected) << c.text;
    for (const char* text : {"abc", "12abc", "inf", "nan", "1,000", "&h"})
        EXPECT_THROW(storageValue(smallint, QString::fromUtf8(text)), dao::DbError) << text;
}

TEST(Values, CompareByKind)
{
    const struct {
        QVariant a, b;
        int expected;
    } cases[] = {
        {QVariant(), 0, -1},                                   // Null before everything
        {QVariant(), QVariant(), 0},
        {QVariant(1.25f), 1, 1},                               // a single is not cut to a whole number
        {QVariant(qlonglong(9007199254740993LL)), QVariant(qlonglong(9007199254740992LL)), 1},
        {QStringLiteral("12"), 9, 1},                          // a number text against a number: by value
        {QDate(2023, 10, 7), QStringLiteral("2023-10-08"), -1},
        {QStringLiteral("１着  "), QStringLiteral("１着"), 0}, // texts by the text collation
    };
    for (const auto& c : cases) {
        const int r = dao::compareValues(c.a, c.b);
        EXPECT_EQ(r == 0 ? 0 : (r < 0 ? -1 : 1), c.expected) << c.a.toString().toStdString() << " / "
                                                            << c.b.toString().toStdString();
    }
}

TEST(Values, DateLiteralsOfStatementsAndCriteria)
{
    const struct {
        const char* text;
        QDate expected;
    } cases[] = {
        {"5/6/2023", QDate(2023, 5, 6)},   // month first, as the original dialect writes dates
        {" 2023/10/7 ", QDate(2023, 10, 7)},
        {"2023-10-07", QDate(2023, 10, 7)},
        {"1/2/05", QDate(2005, 1, 2)},     // two-digit years 00..29 are this century's
        {"12/31/99", QDate(1999, 12, 31)},
        {"13/1/2023", QDate()},
        {"someday", QDate()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dao::dateLiteral(QString::fromUtf8(c.text)), c.expected) << c.text;
}
