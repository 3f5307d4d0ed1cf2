#include "platform/files/FileOps.h"

#include "platform/files/PathLookup.h"

#include <QFile>
#include <QFileInfo>

bool FileOps::exists(const QString& name)
{
    return PathLookup::exists(name);
}

QString FileOps::resolve(const QString& name)
{
    return PathLookup::resolve(name);
}

QString FileOps::pathForWriting(const QString& name)
{
    const QString resolved = PathLookup::resolve(name);
    if (resolved.isEmpty() || QFileInfo::exists(resolved))
        return resolved;
    const qsizetype slash = resolved.lastIndexOf(QLatin1Char('/'));
    if (slash <= 0)
        return resolved;
    const QString folder = PathLookup::resolve(resolved.left(slash));
    return folder + resolved.mid(slash);
}

bool FileOps::deleteFile(const QString& name)
{
    const QString path = PathLookup::resolve(name);
    if (!QFileInfo(path).isFile())
        return false;
    return QFile::remove(path);
}

bool FileOps::renameFile(const QString& from, const QString& to)
{
    const QString source = PathLookup::resolve(from);
    const QFileInfo sourceInfo(source);
    if (!sourceInfo.isFile())
        return false;
    const QString target = pathForWriting(to);
    const QFileInfo targetInfo(target);
    if (targetInfo.exists()) {
        if (targetInfo.canonicalFilePath() != sourceInfo.canonicalFilePath())
            return false;
        // The same file under another spelling: only the case changes.
        const QString spelled = QFileInfo(PathLookup::normalizeSeparators(to)).fileName();
        if (spelled == sourceInfo.fileName())
            return true;
        return QFile::rename(source, targetInfo.path() + QLatin1Char('/') + spelled);
    }
    return QFile::rename(source, target);
}

QString FileOps::joinPath(const QString& folder, const QString& name)
{
    if (folder.isEmpty())
        return name;
    if (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}
