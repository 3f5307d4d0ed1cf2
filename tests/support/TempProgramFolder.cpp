#include "TempProgramFolder.h"

#include "platform/ProgramFolder.h"
#include "platform/settings/SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

TempProgramFolder::TempProgramFolder(bool withDatabase)
{
    previousCurrent_ = QDir::currentPath();
    ProgramFolder::setPath(dir_.path());
    QDir().mkpath(dir_.filePath(QStringLiteral("settings")));
    SettingsStore::setLocation(dir_.filePath(QStringLiteral("settings")));
    if (withDatabase)
        QFile::copy(deliveredDatabase(), dir_.filePath(QStringLiteral("skorvik.mdb")));
    QDir::setCurrent(dir_.path());
}

TempProgramFolder::~TempProgramFolder()
{
    QDir::setCurrent(previousCurrent_);
}

QString TempProgramFolder::deliveredDatabase()
{
    // The test programs are built into the build tree beside the program folder.
    return QStringLiteral(SKV_PROGRAM_DIR "/skorvik.mdb");
}

QString TempProgramFolder::fakeProgram(const QString& name) const
{
    const QString path = file(name);
    QFile program(path);
    program.open(QIODevice::WriteOnly);
    program.write("#!/bin/sh\nexit 0\n");
    program.close();
    program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}
