/*
 * Runs file operations on real files in a temporary folder and checks both the returned result and
 * what is left on disk. The helpers write and read raw bytes and list names, so a test can tell a
 * changed spelling from a second file. Names match without case, while the listing shows the exact
 * spelling.
 */
#include "platform/files/FileOps.h"
#include "TempProgramFolder.h"

#include <QDir>
#include <QFile>
#include "QtPrinting.h"

#include <gtest/gtest.h>

namespace {
// A failed ASSERT leaves only this helper, not the calling test. The file is closed on return, so
// the bytes are on disk for the next step.
void put(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// The marker keeps a file that can't be opened apart from an empty one.
QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Sorting is case-sensitive, so B.txt comes before a.txt. Subfolders are left out.
QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}
}

TEST(FileOps, DeleteAndExistMatchNamesWithoutCase)
{
    TempProgramFolder folder(false);
    put(folder.file("B_020126.bup"), "x");
    EXPECT_TRUE(FileOps::exists("b_020126.BUP"));
    EXPECT_EQ(FileOps::resolve("B_020126.BUP"), "B_020126.bup");
    EXPECT_TRUE(FileOps::deleteFile("b_020126.BUP"));
    EXPECT_FALSE(FileOps::exists("B_020126.bup"));
    EXPECT_FALSE(FileOps::deleteFile("B_020126.bup"));
    QDir(folder.path()).mkdir("sub");
    EXPECT_FALSE(FileOps::deleteFile("SUB"));  // folders are not files
}

TEST(FileOps, TheMaintenanceRenamesKeepTheDatabaseUnderOneName)
{
    TempProgramFolder folder(false);
    put(folder.file("skorvik.mdb"), "before");
    put(folder.file("SKORVIKNEW.MDB"), "compacted");
    EXPECT_FALSE(FileOps::deleteFile("SKORVIK.BAK"));  // the first run has none
    // The order matters: the old database must give up its name before the new one can take it,
    // since renameFile refuses an existing target.
    ASSERT_TRUE(FileOps::renameFile("SKORVIK.MDB", "SKORVIK.BAK"));
    ASSERT_TRUE(FileOps::renameFile("SKORVIKNEW.MDB", "SKORVIK.MDB"));
    // Both files carry the spelling of the rename target, not that of their old name.
    EXPECT_EQ(filesIn(folder.path()), QStringList({"SKORVIK.BAK", "SKORVIK.MDB"}));
    EXPECT_EQ(bytesOf(folder.file("SKORVIK.BAK")), QByteArray("before"));
    EXPECT_EQ(bytesOf(folder.file("SKORVIK.MDB")), QByteArray("compacted"));
    EXPECT_EQ(FileOps::resolve("Skorvik.mdb"), "SKORVIK.MDB");
}

TEST(FileOps, RenameFailsWithoutSourceOrOverAnotherFile)
{
    TempProgramFolder folder(false);
    put(folder.file("a.txt"), "a");
    put(folder.file("B.txt"), "b");
    EXPECT_FALSE(FileOps::renameFile("missing.txt", "c.txt"));
    EXPECT_FALSE(FileOps::renameFile("a.txt", "b.TXT"));  // B.txt exists
    EXPECT_EQ(bytesOf(folder.file("B.txt")), QByteArray("b"));
    // A missing target folder makes the rename fail, and the listing below shows that the source
    // stays.
    EXPECT_FALSE(FileOps::renameFile("a.txt", "nofolder\\c.txt"));
    EXPECT_EQ(filesIn(folder.path()), QStringList({"B.txt", "a.txt"}));
    // Only the case changes: the same file under a new spelling.
    EXPECT_TRUE(FileOps::renameFile("A.TXT", "A.txt"));
    EXPECT_EQ(filesIn(folder.path()), QStringList({"A.txt", "B.txt"}));
    EXPECT_TRUE(FileOps::renameFile("a.txt", "a.TXT"));
    EXPECT_EQ(filesIn(folder.path()), QStringList({"B.txt", "a.TXT"}));
}

TEST(FileOps, PathsForWritingAndJoinedPaths)
{
    TempProgramFolder folder(false);
    QDir(folder.path()).mkdir("Pages");
    put(folder.file("Pages/Score.htm"), "");
    // An existing file gets its disk spelling in every part. For a new file only the folder is
    // corrected and the file name stays as typed.
    EXPECT_EQ(FileOps::pathForWriting("pages\\score.HTM"), "Pages/Score.htm");
    EXPECT_EQ(FileOps::pathForWriting("PAGES\\new.htm"), "Pages/new.htm");
    EXPECT_EQ(FileOps::pathForWriting("new.htm"), "new.htm");
    // A slash is added only if the folder doesn't already end in a separator, and a backslash
    // counts as one. An empty folder adds nothing.
    EXPECT_EQ(FileOps::joinPath("/prog", "score.htm"), "/prog/score.htm");
    EXPECT_EQ(FileOps::joinPath("/", "score.htm"), "/score.htm");
    EXPECT_EQ(FileOps::joinPath("c:\\", "score.htm"), "c:\\score.htm");
    EXPECT_EQ(FileOps::joinPath("", "data.txt"), "data.txt");
}
