#include "platform/text/DateText.h"

QString DateText::monthDayYear(const QDate& date)
{
    return date.toString(QStringLiteral("MM-dd-yyyy"));
}

QString DateText::hoursMinutesSeconds(const QTime& time)
{
    return time.toString(QStringLiteral("HH:mm:ss"));
}

QString DateText::shortDate(const QDate& date)
{
    if (!date.isValid())
        return QString();
    // Written digit by digit: grids and lists show thousands of dates, and
    // QDate::toString reads its format text anew for every one.
    const int year = date.year();
    if (year < 0 || year > 9999)
        return date.toString(QStringLiteral("yyyy/MM/dd"));
    QString text(10, QLatin1Char('/'));
    auto digits = [&](qsizetype at, int value, int count) {
        for (int i = count - 1; i >= 0; --i, value /= 10)
            text[at + i] = QLatin1Char(char('0' + value % 10));
    };
    digits(0, year, 4);
    digits(5, date.month(), 2);
    digits(8, date.day(), 2);
    return text;
}
