#pragma once
// The database work of start-up. The database file is opened only for these
// checks and scans and released when each ends.

#include "platform/db/FileCheck.h"

#include <QString>

// How thoroughly this start checks the file. Fully (every page, every index
// against its table) after a run that did not end normally, and when no full
// check has found the file sound for a week (or none is remembered: the day
// is kept in a file beside the settings store's, and forgotten when a check
// finds damage);
// else lightly (header, schema, the first and last row of every table),
// which reads a few pages of a file of any size.
dao::CheckDepth StartupCheckDepth(bool previousRunEndedNormally);

// Checks "Skorvik.mdb" (relative to the current directory): that it opens,
// holds the table `フレーム` and passes the check of that depth. NoDatabase
// and MarkerMissing mean a database of an older layout (or none); Busy that
// another program holds it; Damaged that its pages, tables or indexes are
// damaged. A full check that finds it sound remembers the day.
dao::FileState StartupDatabaseCheck(dao::CheckDepth depth);
// The check of a start after a normal end.
dao::FileState StartupDatabaseCheck();

// Days after which a start checks the whole file again.
inline constexpr int FullCheckDays = 7;
// The file that keeps the day of the last full check that found the file sound.
QString FullCheckDayFile();

// How long the check waits for another program's lock, in milliseconds.
extern int StartupDatabaseWait;

// The messages of a database in use by another program (the program ends)
// and of a damaged one (Yes goes on with it, so that it can be repaired).
extern const QString BusyDatabaseMessage;
extern const QString DamagedDatabaseMessage;

// Season range scan (start-up runs it only while SrsMax is 1): every row of `シーズン` in
// table order; an `シーズンID` above SrsMax becomes SrsMax, then one below SrsMin
// becomes SrsMin. A table that cannot be read leaves both as they are.
void ScanSeasonRange();

// Match range scan (start-up runs it only while SiaiMax is 1): the same over `試合` and its
// `試合ID`, updating SiaiMax and SiaiMin.
void ScanMatchRange();
