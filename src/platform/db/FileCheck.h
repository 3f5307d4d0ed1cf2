#pragma once
// What start-up needs to know of the database file before it works with it:
// whether it can be used, is of an older layout (or none at all), is in use
// by another program right now, or is damaged. The check reads and never
// writes (beyond the engine's own undoing of a write a crash interrupted).
#include <QString>

namespace dao {

enum class FileState {
    Usable,
    NoDatabase,    // missing, empty, not a database, or cannot be opened
    MarkerMissing, // a database without the marker table: an older layout
    Busy,          // another program holds it locked
    Damaged,       // the check finds damaged pages, tables or indexes
};

// How far the check reads. Light reads a few pages whatever the file's size:
// the header (its page size, its count of pages against the file's length,
// its free-page list), the schema, and the first and the last row of every
// table. Full is the engine's integrity check of the whole file: every page,
// and every index against its table's rows.
enum class CheckDepth { Light, Full };

struct FileCheck {
    FileState state = FileState::NoDatabase;
    QString detail; // the engine's words, for a person looking into it
};

// Opens `name` (relative to the current directory or a full path, matched
// without case), looks for the table `markerTable` (matched as every name
// is) and checks the file to the depth asked for. Waits at most `busyWaitMs`
// for another program's lock before it answers Busy.
FileCheck CheckDatabaseFile(const QString& name, const QString& markerTable, int busyWaitMs = 5000,
                            CheckDepth depth = CheckDepth::Full);

}
