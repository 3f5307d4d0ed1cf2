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
    return info.isFile() && info.isExecutable() ? info.absoluteFilePath() : QString();
}

QString localArgument(const QString& argument)
{
    return isWebAddress(argument) ? argument : PathLookup::resolve(argument);
}

bool startDetached(const QString& local, const QString& argument)
{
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

void Ui::OpenInBrowser(const QString& page)
{
    const QString browser = SettingsStore::GetSetting(QStringLiteral("setting"), QStringLiteral("brw"), DefaultBrowser);
    const QString local = localProgram(browser);
    // Only the default Windows browser, which this system never has, gives way to
    // the desktop's handler; a browser the user named that is not there does nothing.
    const bool viaDesktop = local.isEmpty() && browser.trimmed().compare(DefaultBrowser, Qt::CaseInsensitive) == 0;
    if (UiScript::Active()) {
        UiScript::detail::started({browser, page, CommandLine(browser, page), !local.isEmpty(), viaDesktop});
        return;
    }
    if (startDetached(local, page) || !viaDesktop)
        return;
    const QString target = localArgument(page);
    QDesktopServices::openUrl(isWebAddress(target) ? QUrl(target) : QUrl::fromLocalFile(target));
}

void Ui::OpenHelpPage(const QString& page)
{
    // Help pages are program files: they stand beside the executable.
    OpenInBrowser(ProgramFolder::filesPath() + QLatin1Char('\\') + page);
}
