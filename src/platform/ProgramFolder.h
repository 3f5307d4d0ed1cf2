#pragma once
// The program folder: the folder that holds the executable, the delivered
// database, the help pages and the pin pictures. It is also the current
// directory while the program runs. Tests point it at a temporary folder.
#include <QString>

namespace ProgramFolder {
// The folder in use: the one set by setPath, else the executable's folder.
QString path();
void setPath(const QString& folder);
// Makes the program folder the current directory (start-up, after file dialogs).
bool makeCurrent();
}
