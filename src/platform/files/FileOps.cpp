/*
 * Carries out file operations on names whose case and separators may differ from those on disk.
 * Names pass through PathLookup first, and the system calls then work on the path found. A source
 * must be a regular file, and a target is checked before anything is changed. Copying and
 * replacing also use fsync, through syncPath.
 */
#include "platform/files/FileOps.h"

#include "platform/files/PathLookup.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

// fsync of a file or folder by its path.
bool syncPath(const QString& path, bool folder)
{
    // O_DIRECTORY makes the open fail when the path is no folder. Reading rights are enough for
    // fsync.
    const int fd = ::open(QFile::encodeName(path).constData(), folder ? (O_RDONLY | O_DIRECTORY) : O_RDONLY);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

}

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
    // An empty name comes back empty.
    if (resolved.isEmpty() || QFileInfo::exists(resolved))
        return resolved;
    const qsizetype slash = resolved.lastIndexOf(QLatin1Char('/'));
    // No folder part to look up: a bare name, or one directly under the root.
    if (slash <= 0)
        return resolved;
    // For a missing file, resolve gives back the whole spelling unchanged, so the folder is looked
    // up alone. With a folder data on disk, DATA/new.txt becomes data/new.txt.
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
        // The target may be the source itself, found without regard to case; any other existing
        // file stops the rename.
        if (targetInfo.canonicalFilePath() != sourceInfo.canonicalFilePath())
            return false;
        // The same file under another spelling: only the case changes.
        const QString spelled = QFileInfo(PathLookup::normalizeSeparators(to)).fileName();
        if (spelled == sourceInfo.fileName())
            return true;
        // target holds the old spelling here, so the new path is built from the name as given.
        return QFile::rename(source, targetInfo.path() + QLatin1Char('/') + spelled);
    }
    return QFile::rename(source, target);
}

bool FileOps::copyFile(const QString& from, const QString& to)
{
    const QString source = PathLookup::resolve(from);
    const QString target = PathLookup::normalizeSeparators(to);
    // A file whose name differs only in case counts as existing too.
    if (!QFileInfo(source).isFile() || PathLookup::exists(target))
        return false;
    if (!QFile::copy(source, target))
        return false;
    // A copy that cannot be flushed is removed, so true means the data was written through.
    if (!syncPath(target, false)) {
        QFile::remove(target);
        return false;
    }
    return true;
}

bool FileOps::replaceFile(const QString& from, const QString& to)
{
    const QString source = PathLookup::resolve(from);
    const QString target = pathForWriting(to);
    if (!QFileInfo(source).isFile() || QFileInfo(target).isDir())
        return false;
    // rename() replaces the target atomically; QFile::rename refuses an existing target.
    if (std::rename(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()) != 0)
        return false;
    // The new name is on the disk only once the folder is.
    syncPath(QFileInfo(target).absolutePath(), true);
    return true;
}

bool FileOps::flushToDisk(const QString& name)
{
    // Covers what has reached the system; data in the buffer of a still open writer must be
    // flushed there first.
    return syncPath(PathLookup::resolve(name), false);
}

QString FileOps::joinPath(const QString& folder, const QString& name)
{
    // A separator here would turn a relative name into one under the root.
    if (folder.isEmpty())
        return name;
    if (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}
