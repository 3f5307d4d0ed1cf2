#pragma once
// The database work of start-up. The database file is opened only for these
// checks and scans and released when each ends.

#include "platform/db/FileCheck.h"

#include <QString>

// Checks "Skorvik.mdb" (relative to the current directory): that it opens,
// holds the table `フレーム` and passes the engine's quick check. NoDatabase
// and MarkerMissing mean a database of an older layout (or none); Busy that
// another program holds it; Damaged that its pages or indexes are damaged.
dao::FileState StartupDatabaseCheck();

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
