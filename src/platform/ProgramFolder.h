#pragma once
// Two folders. The program folder is the club's data folder: the current
// directory while the program runs, holding the database, its backups, the
// night files, result files and written pages. The program's own files (the
// executable, the help pages, the pin pictures, the empty delivered database)
// stand beside the executable and are only read.
//
// The data folder is $SKORVIK_DATA when that is set, else "skorvik32" in the
// user's data folder ($XDG_DATA_HOME, by default ~/.local/share). At the first
// start it is made and given a copy of the delivered database. Tests point
// both folders at a temporary folder.
#include <QString>

#include <functional>

namespace ProgramFolder {

// The environment variable that names another data folder.
inline constexpr char DataFolderVariable[] = "SKORVIK_DATA";

// The folder in use: the one set by setPath, else the executable's folder.
QString path();
void setPath(const QString& folder);
// Makes the program folder the current directory (start-up, after file dialogs).
bool makeCurrent();

// The folder of the program's own files: the one set by setFilesPath, else
// the executable's folder.
QString filesPath();
void setFilesPath(const QString& folder);
// A program file by its name (a help page, a pin picture): a relative name is
// the data folder's file when the club put one there, else the program's own;
// an absolute name stays. Names are matched without regard to case.
QString ownFile(const QString& name);

// The data folder chosen by the environment (getenv gives a variable's value,
// empty when it is not set).
QString chosenDataFolder(const std::function<QString(const char*)>& getenv);
// Makes the data folder and, when it holds no database yet, copies the
// delivered database of `filesFolder` into it. False (with the reason in
// Japanese) when the folder cannot be made or the database not copied.
bool prepareDataFolder(const QString& folder, const QString& filesFolder, QString* why);

}
