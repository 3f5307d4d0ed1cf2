#pragma once
// File operations of the program on files named relative to the current
// directory (the program folder) or by a full path. Names are matched
// without regard to case and a backslash is a separator (PathLookup).
// Failures are reported as false; callers show their own messages.
#include <QString>

namespace FileOps {

bool exists(const QString& name);
// The existing file that the name names, or the name as given (separators
// normalised) when there is none.
QString resolve(const QString& name);
// The path under which a file of that name is created or replaced: the
// existing file when there is one, otherwise the given file name inside its
// folder found without regard to case.
QString pathForWriting(const QString& name);

// Deletes a file; false when there is none or it cannot be deleted.
bool deleteFile(const QString& name);
// Renames a file; false when `from` does not exist, when another file
// already has the name `to`, or when the system refuses.
bool renameFile(const QString& from, const QString& to);

// Copies a file to `to`, which must not exist yet, and writes the copy
// through to the disk; false on any failure (a partial copy is removed).
bool copyFile(const QString& from, const QString& to);
// Puts the file `from` in the place of `to` in one step of the file system:
// an existing `to` is replaced, and at no moment is there no file named `to`.
// Both must be in one folder. False when the system refuses (both stay).
bool replaceFile(const QString& from, const QString& to);
// Writes a file's data through to the disk; false when that fails.
bool flushToDisk(const QString& name);

// Folder and file name joined by one separator ("/" unless the folder
// already ends with "/" or "\").
QString joinPath(const QString& folder, const QString& name);

}
