/*
 * Checks fixed date and time texts: parts are padded with zeros, so 6 January 2002 gives
 * 01-06-2002, and an invalid QDate gives an empty shortDate.
 */
#include "platform/text/DateText.h"

#include "QtPrinting.h"

#include <gtest/gtest.h>

TEST(DateText, PageHeadAndListForms)
{
    EXPECT_EQ(DateText::monthDayYear(QDate(2001, 12, 31)), "12-31-2001");
    EXPECT_EQ(DateText::monthDayYear(QDate(2002, 1, 6)), "01-06-2002");
    EXPECT_EQ(DateText::hoursMinutesSeconds(QTime(21, 5, 9)), "21:05:09");
    EXPECT_EQ(DateText::hoursMinutesSeconds(QTime(0, 0, 0)), "00:00:00");
    EXPECT_EQ(DateText::shortDate(QDate(2002, 1, 26)), "2002/01/26");
    EXPECT_EQ(DateText::shortDate(QDate()), "");
}
