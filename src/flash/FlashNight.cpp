#include "flash/FlashNight.h"

#include "platform/files/FileOps.h"
#include "platform/text/NumberForms.h"

const QString FlashNames::PageFilter =
    QStringLiteral("HTMLファイル (*.htm)|*.htm|HTMLファイル (*.html)|*.html");

QString FlashNames::PageFileName(const FlashNight& night)
{
    return QStringLiteral("news") + NumberForms::plain(night.seasonId) + QLatin1Char('_')
        + NumberForms::plain(night.matchNo) + QStringLiteral(".htm");
}

QString FlashNames::DefaultPagePath(const QString& programFolder, const FlashNight& night)
{
    return FileOps::joinPath(programFolder, PageFileName(night));
}

QString FlashNames::ResultFilePath(const QString& programFolder, const FlashNight& night)
{
    return FileOps::joinPath(programFolder, QStringLiteral("SD-") + NumberForms::plain(night.seasonId) + QLatin1Char('-')
                                       + NumberForms::plain(night.matchNo) + QStringLiteral(".txt"));
}

QString FlashNames::DefaultTitle(const FlashNight& night)
{
    return QStringLiteral("News") + NumberForms::plain(night.seasonId) + QLatin1Char('-')
        + NumberForms::plain(night.matchNo);
}

QString FlashNames::DefaultHeading(const FlashNight& night)
{
    return QStringLiteral("第") + NumberForms::plain(night.seasonId) + QStringLiteral("シーズン　第")
        + NumberForms::plain(night.matchNo) + QStringLiteral("試合のニュースです。");
}
