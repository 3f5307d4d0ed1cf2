#pragma once
// The program's version as the version window shows it, and the address of
// the program's home page that the greeting and the launcher open.
#include <QString>

namespace VersionText {
// The major number, a full stop, then the minor number and the revision with
// nothing between them: 3, 2, 7 gives "3.27", 3, 10, 0 gives "3.100".
QString Number(int major, int minor, int revision);
// The version numbers of this build (set once in the build).
QString ProgramNumber();
}

// The program's home page.
inline const QString HomePageAddress = QStringLiteral("http://www.example.com/skorvik32/");
