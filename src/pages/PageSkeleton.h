#pragma once
// The frame every HTML page of the program shares.
//
// Offers:
// - PageTexts: the three boxes of a writer window (Txt_jofo(0) title,
//   Txt_jofo(1) heading, Txt_jofo(2) description). They are the user's own
//   text and markup and are written as typed (not escaped).
// - PageHead(texts, now): the twelve head lines, from "<!--Skorvik-->" and
//   the date line "<!--12-31-2001  21:05:09-->" to the heading in the page
//   colours (HtmlAllBack, HtmlAllFore, read when called).
// - PageFoot(texts): "<HR>", the description, "<HR>", "</BODY></HTML>".
// - DefaultPagePath(fileName): the program folder, one separator and the name.
// - PageFileFilter: the save dialog's filter of the page writers.
// - BrowserSettingKey / OpenAfterWritingKey: the settings `brw` and `br_open`
//   (section `setting`). The written page is opened with
//   Ui::OpenInBrowser(path) (platform/gui/UserInterface.h): program and path
//   as separate arguments, no shell; the desktop's browser serves while `brw`
//   is the Windows default.
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace Pages {

struct PageTexts {
    QString title;       // TITLE
    QString heading;     // H1
    QString description; // between the two rules of the foot, several lines allowed
};

QStringList PageHead(const PageTexts& texts, const QDateTime& now);
QStringList PageFoot(const PageTexts& texts);
// "<!--", month-day-year, two blanks, hh:mm:ss, "-->".
QString DateLine(const QDateTime& now);

QString DefaultPagePath(const QString& fileName);
extern const QString PageFileFilter; // "HTMLファイル (*.htm)|*.htm|HTMLファイル (*.html)|*.html"
extern const QString SettingSection;      // "setting"
extern const QString OpenAfterWritingKey; // "br_open"

}
