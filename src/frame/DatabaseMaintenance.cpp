/*
 * Compacts the database into a second file, checks that file against the original, keeps a copy of
 * the original as the backup and finally renames the compacted file over the database. Run drives
 * these steps in a fixed order; a failing step throws, and the catch clauses turn the exception
 * into the detail text of the Result. Two flags record which work files this attempt may have
 * written, so that the end of Run can delete them. After a failure the database file is examined
 * again, which can turn Failed into Damaged. Message then words the Result for the user.
 */
#include "frame/DatabaseMaintenance.h"

#include "platform/db/Database.h"
#include "platform/db/FileCheck.h"
#include "platform/db/Maintenance.h"
#include "platform/files/FileOps.h"
#include "platform/files/PathLookup.h"

#include <QFile>
#include <QFileInfo>

#include <optional>
#include <stdexcept>

namespace DatabaseMaintenance {

namespace {

// A step that fails: the reason, for the closing message.
struct StepFailed {
    // Not derived from std::exception, so Run needs a catch clause of its own for it.
    QString detail;
};

QString inFolder(const QString& folder, const QString& name)
{
    return FileOps::joinPath(folder, name);
}

// The existing file of that name in any case, or the name as given.
QString existing(const QString& folder, const QString& name)
{
    return PathLookup::resolve(inFolder(folder, name));
}

void removeLeftover(const QString& folder, const QString& name)
{
    const QString path = existing(folder, name);
    const QFileInfo info(path);
    // QFileInfo::exists follows a symbolic link and is false when the target is gone. The link
    // itself still occupies the name, hence the second test.
    if (!info.exists() && !info.isSymLink())
        return;
    // A folder of that name is refused, not deleted.
    if (info.isDir() || !QFile::remove(path))
        throw StepFailed{QStringLiteral("cannot remove %1 left by an earlier attempt").arg(path)};
}

void checkCopy(const QString& original, const QString& copy)
{
    // A damaged index of the original is rebuilt in the copy.
    dao::RepairDatabase(copy);
    const auto before = dao::TableRowCounts(original);
    const auto after = dao::TableRowCounts(copy);
    // A difference throws before the backup or the database file is replaced.
    if (before != after)
        throw StepFailed{QStringLiteral("the compacted copy does not hold the same rows as the database")};
    auto db = dao::Database::Open(copy);
    const dao::TableInfo* marker = db->catalog().find(QStringLiteral("フレーム"));
    if (!marker || marker->isView)
        throw StepFailed{QStringLiteral("the compacted copy has no table フレーム")};
}

// A failure that comes from a damaged file (the engine finds damaged pages,
// or the file no longer reads as a database) is told as damage, with the
// backup that can take its place.
void describeDamage(const QString& database, const QString& backup, Result& result)
{
    // The 0 is the time to wait for another program's lock. A state such as Busy proves no damage,
    // so the outcome then stays Failed.
    const dao::FileState state = dao::CheckDatabaseFile(database, QStringLiteral("フレーム"), 0).state;
    if (state != dao::FileState::Damaged && state != dao::FileState::NoDatabase)
        return;
    result.outcome = Outcome::Damaged;
    const QFileInfo info(backup);
    result.backupExists = info.isFile();
    if (result.backupExists) {
        result.backupTime = info.lastModified();
        // Decides whether Message gives the steps for putting the backup back; without a backup
        // file it stays false.
        result.backupUsable = dao::CheckDatabaseFile(backup, QStringLiteral("フレーム"), 0).state == dao::FileState::Usable;
    }
}

}

Result Run(const QString& folder, const std::function<void(Step)>& beforeStep)
{
    auto step = [&](Step s) {
        // Calling an empty std::function would throw. The steps run inside the try block, so a
        // std::exception from the callback ends the run like a failed step.
        if (beforeStep)
            beforeStep(s);
    };
    const QString database = existing(folder, DatabaseFile);
    const QString copy = inFolder(folder, NewFile);
    const QString backupWork = inFolder(folder, BackupWorkFile);
    const QString backup = FileOps::pathForWriting(inFolder(folder, BackupFile));

    bool wroteCopy = false;
    bool wroteBackupWork = false;
    // Starts as Failed by default; Done is set only after the last rename has succeeded.
    Result result;
    try {
        if (!QFileInfo(database).isFile())
            throw StepFailed{QStringLiteral("database file not found: %1").arg(database)};
        step(Step::RemoveLeftover);
        removeLeftover(folder, NewFile);
        removeLeftover(folder, BackupWorkFile);

        step(Step::Hold);
        // Lives until the try block is left, so it spans the compaction, the backup and the final
        // rename, and is destroyed before the damage check below opens the file.
        std::optional<dao::WriteHold> hold;
        try {
            hold.emplace(database);
        } catch (const dao::DatabaseBusy& e) {
            // Can skip the cleanup at the end, since nothing has been written yet.
            return {Outcome::InUse, e.message()};
        }

        step(Step::Compact);
        // Set before the call, because a compaction that fails halfway may leave a partial file.
        wroteCopy = true;
        try {
            dao::CompactDatabase(database, copy);
        } catch (const dao::DbError&) {
            // A damaged index stops the compaction, which copies indexes as
            // they are: the copy is built again from the tables' rows, with
            // new indexes. What cannot be repaired so fails here or in the
            // check below.
            QFile::remove(copy);
            dao::RebuildDatabase(database, copy);
        }

        step(Step::Check);
        checkCopy(database, copy);

        step(Step::Backup);
        wroteBackupWork = true;
        if (!FileOps::copyFile(database, backupWork))
            throw StepFailed{QStringLiteral("cannot copy the database to %1").arg(backupWork)};
        if (!FileOps::replaceFile(backupWork, backup))
            throw StepFailed{QStringLiteral("cannot rename %1 to %2").arg(backupWork, backup)};
        // The rename has used up the work name, so the cleanup has nothing to remove.
        wroteBackupWork = false;

        step(Step::PutInPlace);
        // If this fails, the new backup stays and holds the same content as the unchanged
        // database.
        if (!FileOps::replaceFile(copy, database))
            throw StepFailed{QStringLiteral("cannot rename %1 to %2").arg(copy, database)};
        wroteCopy = false;
        result.outcome = Outcome::Done;
    } catch (const StepFailed& f) {
        result.detail = f.detail;
    } catch (const dao::DbError& e) {
        result.detail = e.message();
    } catch (const std::exception& e) {
        result.detail = QString::fromLocal8Bit(e.what());
    }
    // The isFile test keeps a missing database as Failed, with its "not found" detail, instead of
    // having it judged as damage.
    if (result.outcome == Outcome::Failed && QFileInfo(database).isFile())
        describeDamage(database, existing(folder, BackupFile), result);
    // What this attempt wrote goes; the database file was never touched.
    if (wroteCopy)
        QFile::remove(copy);
    if (wroteBackupWork)
        QFile::remove(backupWork);
    return result;
}

QString Question()
{
    return QStringLiteral("現在使用中のデータベースを\r\n"
                          "最適化します。さらに拡張子.BAK\r\n"
                          "のバックアップを作成します。");
}

QString Message(const Result& result)
{
    switch (result.outcome) {
    case Outcome::Done:
        return QStringLiteral("終了しました");
    case Outcome::InUse:
        return QStringLiteral("データベースが他で使用中のため、最適化できませんでした。\r\n"
                              "データベースは変更していません。");
    case Outcome::Damaged: {
        QString text = QStringLiteral("データベース（SKORVIK.MDB）が壊れていて、修復できませんでした。\r\n"
                                      "データベースは変更していません。\r\n\r\n");
        if (!result.backupExists) {
            text += QStringLiteral("バックアップ（SKORVIK.BAK）はありません。\r\n");
        } else if (!result.backupUsable) {
            text += QStringLiteral("バックアップ（SKORVIK.BAK）も壊れているため、元に戻せません。\r\n");
        } else {
            // arg fills this literal only. The detail is appended later, so a percent sign in it
            // is not taken for a placeholder.
            text += QStringLiteral("前回のバックアップ SKORVIK.BAK（%1 作成）に戻すには、\r\n"
                                   "スコルビクを終了してから、プログラムのフォルダーで\r\n"
                                   "SKORVIK.MDB の名前を変え（例：SKORVIK.OLD）、\r\n"
                                   "SKORVIK.BAK をコピーして、そのコピーの名前を SKORVIK.MDB にしてください。\r\n"
                                   "バックアップより後に保存した試合は、もう一度入力してください。\r\n")
                        .arg(result.backupTime.toString(QStringLiteral("yyyy/MM/dd HH:mm")));
        }
        return text + result.detail;
    }
    case Outcome::Failed:
        break;
    }
    return QStringLiteral("データベースの最適化とバックアップができませんでした。\r\n"
                          "データベースは変更していません。\r\n")
           + result.detail;
}

}
