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
    // A file damaged badly enough stops the check itself: that is its answer.
    try {
        SqlStatement check(db.handle(), QStringLiteral("PRAGMA integrity_check"));
        QStringList problems;
        while (check.step())
            problems << check.value(0).toString();
        return problems.join(QLatin1Char('\n'));
    } catch (const DbError& e) {
        return e.message();
    }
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

void RebuildDatabase(const QString& source, const QString& target)
{
    if (PathLookup::exists(target))
        throw DbError(QStringLiteral("the target of the rebuild exists already: %1").arg(target));
    const QString targetPath = QFileInfo(PathLookup::normalizeSeparators(target)).absoluteFilePath();
    const QString sourcePath = QFileInfo(PathLookup::resolve(PathLookup::normalizeSeparators(source))).absoluteFilePath();
    try {
        auto db = Database::Create(targetPath);
        // Rows are copied as they stand; the triggers come last, so that
        // copying fires none of them.
        db->run(QStringLiteral("PRAGMA foreign_keys = OFF"));
        {
            SqlStatement attach(db->handle(), QStringLiteral("ATTACH DATABASE ? AS old"));
            attach.bind(1, sourcePath);
            attach.step();
        }
        struct Entry {
            QString type, name, sql;
        };
        QVector<Entry> entries;
        {
            SqlStatement list(db->handle(), QStringLiteral("SELECT type, name, sql FROM old.sqlite_master "
                                                           "WHERE sql IS NOT NULL AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' "
                                                           "ORDER BY rowid"));
            while (list.step())
                entries.push_back({list.value(0).toString(), list.value(1).toString(), list.value(2).toString()});
        }
        db->run(QStringLiteral("BEGIN"));
        for (const Entry& e : entries)
            if (e.type == QLatin1String("table")) {
                db->run(e.sql);
                // Read from the table itself, never through an index of it,
                // and row by row (no copying of whole index pages).
                db->run(QStringLiteral("INSERT INTO main.%1 SELECT * FROM old.%1 NOT INDEXED WHERE 1")
                            .arg(quoteName(e.name)));
            }
        bool hasSequence = false;
        {
            SqlStatement seq(db->handle(),
                             QStringLiteral("SELECT count(*) FROM old.sqlite_master WHERE name = 'sqlite_sequence'"));
            hasSequence = seq.step() && seq.value(0).toInt() > 0;
        }
        if (hasSequence) {
            db->run(QStringLiteral("DELETE FROM main.sqlite_sequence"));
            db->run(QStringLiteral("INSERT INTO main.sqlite_sequence SELECT * FROM old.sqlite_sequence"));
        }
        for (const QString type : {QStringLiteral("index"), QStringLiteral("view"), QStringLiteral("trigger")})
            for (const Entry& e : entries)
                if (e.type == type)
                    db->run(e.sql);
        db->run(QStringLiteral("COMMIT"));
        db->run(QStringLiteral("DETACH DATABASE old"));
    } catch (const DbError&) {
        QFile::remove(targetPath);
        throw;
    }
    if (!FileOps::flushToDisk(targetPath)) {
        QFile::remove(targetPath);
        throw DbError(QStringLiteral("the rebuilt copy cannot be written to the disk: %1").arg(targetPath));
    }
}

WriteHold::WriteHold(const QString& path, int waitMs)
{
    try {
        db_ = Database::Open(path);
    } catch (const DbBusy& e) {
        // Another program holds the file locked even against reading.
        throw DatabaseBusy(QStringLiteral("the database %1 is in use: %2").arg(path, e.message()));
    }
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
        // Counted from the table itself: a damaged index of it tells nothing.
        SqlStatement count(db->handle(), QStringLiteral("SELECT count(*) FROM %1 NOT INDEXED").arg(quoteName(table.name)));
        counts.insert(table.name, count.step() ? count.value(0).toLongLong() : 0);
    }
    return counts;
}

}
