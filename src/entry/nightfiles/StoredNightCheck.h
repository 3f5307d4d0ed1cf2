#pragma once
// Whether a backup may be the backup of a night that is already stored. The
// save deletes a night's backup right after its commit; a backup that stayed
// (the program was ended in between, or the file could not be deleted) would
// store the same games a second time if it were read in as new games, so the
// import asks before it reads a backup of a date that has a stored night.
#include "entry/nightfiles/NightFile.h"

#include <QDate>
#include <QString>

#include <optional>

namespace dao {
class Database;
}

namespace StoredNightCheck {

// Whether the file is a backup: its name ends in ".bup" (any case).
bool IsBackupFile(const QString& path);

// The date the file's players were bowled on (that of its first player), or
// nothing when the file has no player or no valid date.
std::optional<QDate> DateOf(const NightFiles::NightData& night);

// Whether table 試合 holds a night of that date. Throws dao::DbError.
bool NightOfDateStored(dao::Database& db, const QDate& date);

// The question asked before such a backup is read in (Yes and No, No preselected).
QString StoredNightQuestion(const QString& fileName, const QDate& date);

}
