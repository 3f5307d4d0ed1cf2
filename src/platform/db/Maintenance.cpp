// Repair and compaction of a database file as a whole (database maintenance).
#include "platform/db/Maintenance.h"

#include "platform/db/Database.h"
#include "platform/db/SqlStatement.h"
#include "platform/db/SqlTokens.h"
#include "platform/files/FileOps.h"
#include "platform/files/PathLookup.h"

#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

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

bool isBusy(sqlite3* db)
{
    const int code = sqlite3_errcode(db) & 0xFF;
    return code == SQLITE_BUSY || code == SQLITE_LOCKED;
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
        // The engine does not write the new file through to the disk itself;
        // it is to replace the database file, so it must be there whole.
        if (!FileOps::flushToDisk(targetPath))
            throw DbError(QStringLiteral("the compacted copy cannot be written to the disk: %1").arg(targetPath));
    } catch (const DbError&) {
        QFile::remove(targetPath);
        throw;
    }
}

WriteHold::WriteHold(const QString& path, int waitMs)
{
    db_ = Database::Open(path);
    sqlite3_busy_timeout(db_->handle(), waitMs);
    try {
        // Takes the file's reserved lock: other connections may read but not write.
        db_->run(QStringLiteral("BEGIN IMMEDIATE"));
    } catch (const DbError& e) {
        if (isBusy(db_->handle()))
            throw DatabaseBusy(QStringLiteral("the database %1 is in use: %2").arg(path, e.message()));
        throw;
    }
}

WriteHold::~WriteHold()
{
    try {
        db_->run(QStringLiteral("ROLLBACK"));
    } catch (const DbError&) {
        // Closing the connection below ends the hold as well.
    }
}

QMap<QString, qint64> TableRowCounts(const QString& path)
{
    auto db = Database::Open(path);
    QMap<QString, qint64> counts;
    for (const TableInfo& table : db->catalog().all()) {
        if (table.isView || table.name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive))
            continue;
        SqlStatement count(db->handle(), QStringLiteral("SELECT count(*) FROM %1").arg(quoteName(table.name)));
        counts.insert(table.name, count.step() ? count.value(0).toLongLong() : 0);
    }
    return counts;
}

}
