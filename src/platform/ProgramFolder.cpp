/*
 * Gives the program folder from a process-wide override if one is set, else from the executable's
 * location.
 */
#include "platform/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>

namespace {
QString& overridePath()
{
    static QString value;
    return value;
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
    // Made absolute at once, because makeCurrent changes the directory that a relative name is
    // resolved against.
    overridePath() = QDir(folder).absolutePath();
}

bool ProgramFolder::makeCurrent()
{
    return QDir::setCurrent(path());
}
