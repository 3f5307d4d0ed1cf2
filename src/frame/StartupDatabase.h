#pragma once
// The database work of start-up. The database file is opened only for these
// checks and scans and released when each ends.

// Opens "Skorvik.mdb" (relative to the current directory) and its table
// `フレーム` as a read-only snapshot. False when the file cannot be opened or
// the table is missing: the database is then of an older layout.
bool StartupDatabaseCheck();

// Season range scan (start-up runs it only while SrsMax is 1): every row of `シーズン` in
// table order; an `シーズンID` above SrsMax becomes SrsMax, then one below SrsMin
// becomes SrsMin. A table that cannot be read leaves both as they are.
void ScanSeasonRange();

// Match range scan (start-up runs it only while SiaiMax is 1): the same over `試合` and its
// `試合ID`, updating SiaiMax and SiaiMin.
void ScanMatchRange();
