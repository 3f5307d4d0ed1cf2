#pragma once
// File names of the program are matched without regard to case, as on the
// system the data files come from: "Skorvik.mdb", "skorvik.mdb" and
// "SKORVIK.MDB" name one file. A backslash in a name is a path separator.
#include <QString>

namespace PathLookup {
// Turns backslashes into the platform's separator.
QString normalizeSeparators(const QString& name);
// The existing file or folder that `name` names when compared without case,
// relative names taken from the current directory. When none exists, the
// name itself (with separators normalised) is returned, so that a new file is
// created under the spelling given.
QString resolve(const QString& name);
// Whether such a file exists (case-insensitive).
bool exists(const QString& name);
}
