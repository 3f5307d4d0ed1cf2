#pragma once
// Date and time texts of the page heads and lists.
#include <QDate>
#include <QString>
#include <QTime>

namespace DateText {
// Month, day and year joined by "-": "12-31-2001".
QString monthDayYear(const QDate& date);
// Hours (24-hour clock), minutes and seconds joined by ":": "21:05:09".
QString hoursMinutesSeconds(const QTime& time);
// The short date form of the Japanese system the program was made for:
// "2001/12/31". Empty for an invalid date.
QString shortDate(const QDate& date);
}
