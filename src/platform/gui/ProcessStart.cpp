#include "platform/gui/UserInterface.h"

#include "platform/ProgramFolder.h"
#include "platform/files/PathLookup.h"
#include "platform/gui/UiScriptDetail.h"
#include "platform/settings/SettingsStore.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {

const QString DefaultBrowser = QStringLiteral("c:\\Program Files\\Internet Explorer\\Iexplore.exe");

bool isWebAddress(const QString& text)
{
    return text.contains(QStringLiteral("://"));
}

// Adds quotes only where a space needs them; a part that already starts with a quote stays as it
// is.
QString quoted(const QString& part)
{
    if (part.contains(QLatin1Char(' ')) && !part.startsWith(QLatin1Char('"')))
        return QLatin1Char('"') + part + QLatin1Char('"');
    return part;
}

// The program as a file of this system: a bare name is looked up on the path.
QString localProgram(const QString& program)
{
    const QString name = program.trimmed();
    if (!name.contains(QLatin1Char('\\')) && !name.contains(QLatin1Char('/')))
        return QStandardPaths::findExecutable(name);
    const QFileInfo info(PathLookup::resolve(name));
    // A folder, or a file without execute permission, counts as not found.
    return info.isFile() && info.isExecutable() ? info.absoluteFilePath() : QString();
}

QString localArgument(const QString& argument)
{
    return isWebAddress(argument) ? argument : PathLookup::resolve(argument);
}

bool startDetached(const QString& local, const QString& argument)
{
    // The argument is passed as one list element, so spaces in it need no quotes here. The program
    // folder becomes the working directory.
    return !local.isEmpty() && QProcess::startDetached(local, {localArgument(argument)}, ProgramFolder::path());
}

} // namespace

QString Ui::CommandLine(const QString& program, const QString& argument)
{
    return quoted(program) + QLatin1Char(' ') + quoted(argument);
}

bool Ui::Shell(const QString& program, const QString& argument)
{
    const QString local = localProgram(program);
    if (UiScript::Active()) {
        UiScript::detail::started({program, argument, CommandLine(program, argument), !local.isEmpty(), false});
        return !local.isEmpty();
    }
    return startDetached(local, argument);
}

namespace {

// Said once a run: a user who has no browser is not told at every page.
bool& browserNoticeGiven()
{
    static bool given = false;
    return given;
}

void sayNoBrowser()
{
    if (browserNoticeGiven())
        return;
    browserNoticeGiven() = true;
    Ui::MsgBox(Ui::NoBrowserMessage());
}

} // namespace

QString Ui::NoBrowserMessage()
{
    return QStringLiteral("ページを表示するブラウザを起動できませんでした。\r"
                          "「設定」の「ヘルプ表示用のブラウザの設定」で、ブラウザのプログラムを指定してください。");
}

void Ui::ResetBrowserNotice()
{
    browserNoticeGiven() = false;
}

void Ui::OpenInBrowser(const QString& page)
{
    const QString browser = SettingsStore::GetSetting(QStringLiteral("setting"), QStringLiteral("brw"), DefaultBrowser);
    const QString local = localProgram(browser);
    // Only the default Windows browser, which this system never has, gives way to
    // the desktop's handler; when neither opens the page, the user is told how
    // to name a browser.
    const bool viaDesktop = local.isEmpty() && browser.trimmed().compare(DefaultBrowser, Qt::CaseInsensitive) == 0;
    if (UiScript::Active()) {
        UiScript::detail::started({browser, page, CommandLine(browser, page), !local.isEmpty(), viaDesktop});
        if (local.isEmpty() && !viaDesktop)
            sayNoBrowser();
        return;
    }
    if (startDetached(local, page))
        return;
    if (viaDesktop) {
        const QString target = localArgument(page);
        if (QDesktopServices::openUrl(isWebAddress(target) ? QUrl(target) : QUrl::fromLocalFile(target)))
            return;
    }
    sayNoBrowser();
}

void Ui::OpenHelpPage(const QString& page)
{
    // Help pages are program files: they stand beside the executable.
    OpenInBrowser(ProgramFolder::filesPath() + QLatin1Char('\\') + page);
}
