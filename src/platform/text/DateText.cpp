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
    return date.isValid() ? date.toString(QStringLiteral("yyyy/MM/dd")) : QString();
}
