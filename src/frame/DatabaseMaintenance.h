#pragma once
// The database maintenance of the settings dialog: the database file is
// compacted into a new file, the copy is repaired where needed and checked,
// the file as it was is kept as the backup, and the copy takes the database
// file's place in one rename. At no moment is there no database file: the
// backup is a copy of the file (not the file renamed away), and the copy
// replaces the database file atomically. A failure at any step leaves the
// database file as it was and removes what the attempt wrote.
//
// Connections opened before it (the windows' data controls) go on with the
// file as it was and must be opened again afterwards (DataControl::ReopenAll);
// the maintenance itself refuses a file that another connection is writing.
#include <QDateTime>
#include <QString>

#include <functional>

namespace DatabaseMaintenance {

// The files of the maintenance in the program folder, matched without case.
inline const QString DatabaseFile = QStringLiteral("SKORVIK.MDB");
inline const QString NewFile = QStringLiteral("SKORVIKNEW.MDB");
inline const QString BackupFile = QStringLiteral("SKORVIK.BAK");
// The backup is written under this name first and then renamed over the old backup.
inline const QString BackupWorkFile = QStringLiteral("SKORVIKBAK.NEW");

enum class Step {
    RemoveLeftover,  // a SKORVIKNEW.MDB (or backup work file) of an earlier attempt
    Hold,            // no other connection may write from here on
    Compact,         // into SKORVIKNEW.MDB (a file the engine cannot compact: rebuilt from its rows)
    Check,           // repair the copy where needed; same tables and rows, version marker
    Backup,          // the database file as it is becomes SKORVIK.BAK
    PutInPlace,      // SKORVIKNEW.MDB becomes the database file
};

// Damaged: the database file is damaged beyond what the maintenance repairs
// (damaged indexes it rebuilds; a cut file, a damaged header or schema it
// cannot); the message then tells how to put the last backup back.
enum class Outcome { Done, InUse, Failed, Damaged };

struct Result {
    Outcome outcome = Outcome::Failed;
    QString detail;  // what failed, in the engine's or the system's words
    // For Damaged: the backup of the last maintenance, when there is one.
    bool backupExists = false;
    bool backupUsable = false;
    QDateTime backupTime;
};

// Runs the maintenance in `folder`. `beforeStep` is called as each step
// starts (tests make a step fail by throwing from it).
Result Run(const QString& folder, const std::function<void(Step)>& beforeStep = {});

// The question asked before it starts: three lines joined by CR LF.
QString Question();
// The closing message of a result.
QString Message(const Result& result);

}
