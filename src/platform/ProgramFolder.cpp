/*
 * Decides which folder holds the data and which the program's own files, and finds files in them.
 * The two overrides are the only state, and while one is empty its folder is that of the
 * executable. chosenDataFolder only computes a path and prepareDataFolder only fills a folder;
 * neither sets an override, so the result takes effect through setPath.
 */
#include "platform/ProgramFolder.h"

#include "platform/files/PathLookup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString& overridePath()
{
    static QString value;
    return value;
}

QString& overrideFilesPath()
{
    static QString value;
    return value;
}

const QString DatabaseName = QStringLiteral("skorvik.mdb");

// The file of `name` in `folder` when one exists there, matched without case.
QString existingIn(const QString& folder, const QString& name)
{
    const QString resolved = PathLookup::resolve(QDir(folder).filePath(name));
    return QFileInfo(resolved).exists() ? resolved : QString();
}

}

QString ProgramFolder::path()
{
    if (!overridePath().isEmpty())
        return overridePath();
    return QCoreApplication::applicationDirPath();
}

void ProgramFolder::setPath(const QString& folder)
{
    // Made absolute at once, since makeCurrent changes the directory a relative path would count
    // from. An empty argument gives the current directory, not a return to the executable's
    // folder.
    overridePath() = QDir(folder).absolutePath();
}

bool ProgramFolder::makeCurrent()
{
    return QDir::setCurrent(path());
}

QString ProgramFolder::filesPath()
{
    if (!overrideFilesPath().isEmpty())
        return overrideFilesPath();
    return QCoreApplication::applicationDirPath();
}

void ProgramFolder::setFilesPath(const QString& folder)
{
    overrideFilesPath() = QDir(folder).absolutePath();
}

QString ProgramFolder::ownFile(const QString& name)
{
    const QString given = PathLookup::normalizeSeparators(name.trimmed());
    // An empty name must leave here: joined to the data folder it would give the folder itself,
    // which exists and would pass for the file.
    if (given.isEmpty() || QFileInfo(given).isAbsolute())
        return PathLookup::resolve(given);
    const QString data = existingIn(path(), given);
    if (!data.isEmpty())
        return data;
    const QString own = existingIn(filesPath(), given);
    // When neither folder has the file, the answer is still a path, the place in the data folder
    // where it would stand.
    return own.isEmpty() ? QDir(path()).filePath(given) : own;
}

QString ProgramFolder::chosenDataFolder(const std::function<QString(const char*)>& getenv)
{
    const QString chosen = getenv(DataFolderVariable).trimmed();
    // Used as it is, with no "skorvik32" added.
    if (!chosen.isEmpty())
        return QDir(chosen).absolutePath();
    QString base = getenv("XDG_DATA_HOME").trimmed();
    // A relative XDG_DATA_HOME counts as unset. With HOME=/home/a the result is then
    // /home/a/.local/share/skorvik32.
    if (base.isEmpty() || QDir::isRelativePath(base)) {
        const QString home = getenv("HOME").trimmed();
        base = (home.isEmpty() ? QDir::homePath() : home) + QStringLiteral("/.local/share");
    }
    return QDir(base).absoluteFilePath(QStringLiteral("skorvik32"));
}

bool ProgramFolder::prepareDataFolder(const QString& folder, const QString& filesFolder, QString* why)
{
    auto fail = [why](const QString& text) {
        if (why)
            *why = text;
        return false;
    };
    if (!QDir().mkpath(folder))
        return fail(QStringLiteral("データのフォルダを作れませんでした。\r\n") + QDir::toNativeSeparators(folder));
    // Tested before the delivered file is looked for, so a database in use is not replaced, and
    // later starts work without the delivered one. The match ignores case, so SKORVIK.MDB counts
    // too.
    if (!existingIn(folder, DatabaseName).isEmpty())
        return true;
    const QString delivered = existingIn(filesFolder, DatabaseName);
    if (delivered.isEmpty())
        return fail(QStringLiteral("プログラムのフォルダに空のデータベースがありません。\r\n")
                    + QDir::toNativeSeparators(QDir(filesFolder).filePath(DatabaseName)));
    const QString target = QDir(folder).filePath(DatabaseName);
    if (!QFile::copy(delivered, target))
        return fail(QStringLiteral("データベースをデータのフォルダに写せませんでした。\r\n")
                    + QDir::toNativeSeparators(target));
    // The delivered file may be read-only; the club's copy is written to.
    QFile::setPermissions(target, QFile::permissions(target) | QFile::WriteOwner | QFile::ReadOwner);
    return true;
}
