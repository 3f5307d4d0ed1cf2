/*
 * Builds the opening and closing lines shared by pages, and the default path for saving one. The
 * lines are returned, not written, and the time comes from the caller, so the result depends only
 * on the texts, the time and the shared colours.
 */
#include "pages/PageSkeleton.h"

#include "pages/PageColours.h"
#include "platform/ProgramFolder.h"
#include "platform/files/FileOps.h"
#include "platform/text/DateText.h"

namespace Pages {

const QString PageFileFilter = QStringLiteral("HTMLファイル (*.htm)|*.htm|HTMLファイル (*.html)|*.html");
const QString SettingSection = QStringLiteral("setting");
const QString OpenAfterWritingKey = QStringLiteral("br_open");

QString DateLine(const QDateTime& now)
{
    return QStringLiteral("<!--") + DateText::monthDayYear(now.date()) + QStringLiteral("  ") +
           DateText::hoursMinutesSeconds(now.time()) + QStringLiteral("-->");
}

QStringList PageHead(const PageTexts& texts, const QDateTime& now)
{
    // A shared colour that is no number makes PageColour throw PageWriteError here, before any
    // line is returned.
    return {
        QStringLiteral("<!--Skorvik-->"),
        DateLine(now),
        QStringLiteral("<HTML><HEAD>"),
        QStringLiteral("<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html;CHARSET=x-sjis\">"),
        QStringLiteral("<TITLE>"),
        texts.title,
        QStringLiteral("</TITLE>"),
        QStringLiteral("</HEAD>"),
        QStringLiteral("<BODY bgcolor=#") + PageColour(Role::AllBack) + QStringLiteral(">"),
        QStringLiteral("<CENTER><H1><font color=") + PageColour(Role::AllFore) + QStringLiteral(">"),
        texts.heading,
        QStringLiteral("</font></H1></Center>"),
    };
}

QStringList PageFoot(const PageTexts& texts)
{
    // The description stays one list entry even with line breaks inside; PageFile turns those into
    // CR LF when the entry is written.
    return {QStringLiteral("<HR>"), texts.description, QStringLiteral("<HR>"), QStringLiteral("</BODY></HTML>")};
}

QString DefaultPagePath(const QString& fileName)
{
    // One separator, also when the folder is a root that ends with one.
    return FileOps::joinPath(ProgramFolder::path(), fileName);
}

}
