#include "TempProgramFolder.h"

#include "platform/ProgramFolder.h"
#include "platform/db/Database.h"
#include "platform/settings/SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

TempProgramFolder::TempProgramFolder(bool withDatabase)
{
    previousCurrent_ = QDir::currentPath();
    ProgramFolder::setPath(dir_.path());
    ProgramFolder::setFilesPath(dir_.path());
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
    // Made once per test program from this source tree's schema, as the build
    // step makes it, so that the program folder's database (which running the
    // program fills with data) never reaches a test.
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString file = dir.filePath(QStringLiteral("skorvik.mdb"));
        QFile schema(QStringLiteral(SKV_SCHEMA_FILE));
        if (schema.open(QIODevice::ReadOnly))
            dao::Database::Create(file)->ExecuteScript(QString::fromUtf8(schema.readAll()));
        return file;
    }();
    return path;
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
