#pragma once
// A temporary program folder for one test: it becomes the program folder and
// the current directory, gets a fresh settings store, and optionally a copy of
// the delivered database. Everything is restored and removed at the end.
#include <QString>
#include <QTemporaryDir>

class TempProgramFolder {
public:
    explicit TempProgramFolder(bool withDatabase = true);
    ~TempProgramFolder();
    QString path() const { return dir_.path(); }
    QString file(const QString& name) const { return dir_.filePath(name); }
    // An executable file in the folder standing for a program (a browser);
    // scripted tests never run it. Gives its path.
    QString fakeProgram(const QString& name) const;
    // The delivered database, made from the schema of this source tree.
    static QString deliveredDatabase();
private:
    QTemporaryDir dir_;
    QString previousCurrent_;
};
