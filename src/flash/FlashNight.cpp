/*
 * Derives the file names and default texts of a report from the season and match numbers alone;
 * the match ID is not used here.
 */
#include "flash/FlashNight.h"

#include "pages/NightResultFile.h"
#include "platform/text/NumberForms.h"

using NumberForms::plain;

// Season 12, match 3 gives "news12_3.htm"; the underscore keeps it apart from season 1, match 23,
// "news1_23.htm".
QString FlashNames::PageFileName(const FlashNight& night)
{
    return QStringLiteral("news") + plain(night.seasonId) + QLatin1Char('_') + plain(night.matchNo)
        + QStringLiteral(".htm");
}

QString FlashNames::ResultFilePath(const FlashNight& night)
{
    return Pages::NightResultPath(plain(night.seasonId), plain(night.matchNo));
}

QString FlashNames::DefaultTitle(const FlashNight& night)
{
    return QStringLiteral("News") + plain(night.seasonId) + QLatin1Char('-') + plain(night.matchNo);
}

QString FlashNames::DefaultHeading(const FlashNight& night)
{
    return QStringLiteral("第") + plain(night.seasonId) + QStringLiteral("シーズン　第") + plain(night.matchNo)
        + QStringLiteral("試合のニュースです。");
}
