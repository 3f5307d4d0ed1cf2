/*
 * Finds the file that a name means when its case or separators differ from the disk. resolve first
 * tries the name as written, then walks it folder by folder, and exists builds on its answer.
 */
#include "platform/files/PathLookup.h"

#include <QDir>
#include <QFileInfo>

QString PathLookup::normalizeSeparators(const QString& name)
{
    QString result = name;
    result.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return result;
}

QString PathLookup::resolve(const QString& name)
{
    const QString normal = normalizeSeparators(name);
    if (normal.isEmpty() || QFileInfo::exists(normal))
        return normal;
    // Walk the path one component at a time, matching each without case.
    const bool absolute = QDir::isAbsolutePath(normal);
    // A relative name is searched from the current folder, but that folder stays out of the
    // result, which is relative again.
    QString current = absolute ? QStringLiteral("/") : QDir::currentPath();
    const QStringList parts = normal.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QStringList resolved;
    for (int i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        QString match;
        if (part == QLatin1String(".") || part == QLatin1String("..")) {
            match = part;
        } else if (QFileInfo::exists(current + QLatin1Char('/') + part)) {
            // An exact spelling wins over one that differs in case.
            match = part;
        } else {
            // Hidden entries are listed too, so names starting with a dot can match.
            const QStringList entries = QDir(current).entryList(
                QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
            for (const QString& entry : entries) {
                // Among several entries differing only in case, the first listed is taken.
                if (entry.compare(part, Qt::CaseInsensitive) == 0) {
                    match = entry;
                    break;
                }
            }
        }
        // One missing component gives up the whole walk, including the parts already matched.
        if (match.isEmpty())
            return normal; // not found: keep the spelling given
        resolved << match;
        current += QLatin1Char('/') + match;
    }
    QString result = resolved.join(QLatin1Char('/'));
    return absolute ? QStringLiteral("/") + result : result;
}

bool PathLookup::exists(const QString& name)
{
    return QFileInfo::exists(resolve(name));
}
