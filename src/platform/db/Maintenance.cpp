// Repair and compaction of a database file as a whole (database maintenance).
#include "platform/db/Database.h"

#include "platform/db/SqlStatement.h"
#include "platform/files/PathLookup.h"

#include <QFile>
#include <QFileInfo>

namespace dao {

namespace {

QString integrity(Database& db)
{
    SqlStatement check(db.handle(), QStringLiteral("PRAGMA integrity_check"));
    QStringList problems;
    while (check.step())
        problems << check.value(0).toString();
    return problems.join(QLatin1Char('\n'));
}

}

void RepairDatabase(const QString& path)
{
    // Opening rolls back a write that a crash interrupted.
    auto db = Database::Open(path);
    if (integrity(*db) == QLatin1String("ok"))
        return;
    db->run(QStringLiteral("REINDEX"));
    if (integrity(*db) == QLatin1String("ok"))
        return;
    try {
        db->run(QStringLiteral("VACUUM"));
    } catch (const DbError&) {
    }
    const QString problems = integrity(*db);
    if (problems != QLatin1String("ok"))
        throw DbError(QStringLiteral("the database %1 is damaged and cannot be repaired: %2").arg(path, problems));
}

void CompactDatabase(const QString& source, const QString& target)
{
    if (PathLookup::exists(target))
        throw DbError(QStringLiteral("the target of the compaction exists already: %1").arg(target));
    auto db = Database::Open(source);
    const QString targetPath = QFileInfo(PathLookup::normalizeSeparators(target)).absoluteFilePath();
    try {
        SqlStatement vacuum(db->handle(), QStringLiteral("VACUUM INTO ?"));
        vacuum.bind(1, targetPath);
        vacuum.step();
    } catch (const DbError&) {
        QFile::remove(targetPath);
        throw;
    }
}

}
