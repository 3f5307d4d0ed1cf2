// Build step: creates the delivered database from the schema file when the
// program folder has none. An existing database is never touched: it may hold
// a club's data.
#include "platform/db/Database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_database SCHEMA.sql TARGET.mdb\n");
        return 2;
    }
    const QString target = QString::fromLocal8Bit(argv[2]);
    if (QFileInfo::exists(target))
        return 0;
    QFile schemaFile(QString::fromLocal8Bit(argv[1]));
    if (!schemaFile.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    // Made aside and renamed, so that a failed build leaves no half-made file.
    const QString temp = target + QStringLiteral(".tmp");
    QFile::remove(temp);
    try {
        QFileInfo(target).absoluteDir().mkpath(QStringLiteral("."));
        dao::Database::Create(temp)->ExecuteScript(QString::fromUtf8(schemaFile.readAll()));
    } catch (const dao::DbError& e) {
        std::fprintf(stderr, "schema failed: %s\n", e.what());
        QFile::remove(temp);
        return 1;
    }
    if (!QFile::rename(temp, target)) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        QFile::remove(temp);
        return 1;
    }
    return 0;
}
