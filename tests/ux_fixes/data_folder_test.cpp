// The club's data folder stands apart from the program's own files: chosen by
// the environment, made and seeded with the delivered database at the first
// start, never seeded over a database it holds; the program's own files
// (help pages, pin pictures) are found beside the executable.
#include "platform/ProgramFolder.h"
#include "platform/db/Database.h"
#include "platform/gui/UiScript.h"
#include "TempProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(DataFolder, ChosenByTheEnvironment)
{
    struct Case {
        QMap<QString, QString> env;
        QString folder;
    };
    const Case cases[] = {
        {{{"SKORVIK_DATA", "/srv/club"}, {"XDG_DATA_HOME", "/x"}, {"HOME", "/home/k"}}, "/srv/club"},
        {{{"SKORVIK_DATA", "  "}, {"XDG_DATA_HOME", "/x/data"}, {"HOME", "/home/k"}}, "/x/data/skorvik32"},
        {{{"HOME", "/home/k"}}, "/home/k/.local/share/skorvik32"},
        {{{"XDG_DATA_HOME", "relative/dir"}, {"HOME", "/home/k"}}, "/home/k/.local/share/skorvik32"},
    };
    for (const Case& c : cases) {
        const QString folder = ProgramFolder::chosenDataFolder(
            [&c](const char* name) { return c.env.value(QString::fromLatin1(name)); });
        EXPECT_EQ(folder, c.folder);
    }
    EXPECT_STREQ(ProgramFolder::DataFolderVariable, "SKORVIK_DATA");
}

TEST(DataFolder, TheFirstStartMakesItAndSeedsItWithTheDeliveredDatabaseOnce)
{
    QTemporaryDir files, home;
    ASSERT_TRUE(QFile::copy(TempProgramFolder::deliveredDatabase(), files.filePath("skorvik.mdb")));
    QFile::setPermissions(files.filePath("skorvik.mdb"), QFile::ReadOwner); // delivered read-only
    const QString data = home.filePath(".local/share/skorvik32");
    QString why;
    ASSERT_TRUE(ProgramFolder::prepareDataFolder(data, files.path(), &why)) << why.toStdString();
    ASSERT_TRUE(QFile::exists(data + "/skorvik.mdb"));
    // The club's copy is written to; the next start leaves it as it is.
    dao::Database::Open(data + "/skorvik.mdb")->Execute("INSERT INTO シーズン (シーズンID) VALUES (5)");
    ASSERT_TRUE(ProgramFolder::prepareDataFolder(data, files.path(), &why));
    EXPECT_EQ(dao::Database::Open(data + "/skorvik.mdb")->OpenRecordset("シーズン")->RecordCount(), 1);
    // A database spelled otherwise is the same file: not seeded beside it.
    QTemporaryDir other;
    QFile upper(other.filePath("SKORVIK.MDB"));
    ASSERT_TRUE(upper.open(QIODevice::WriteOnly));
    upper.write("club");
    upper.close();
    ASSERT_TRUE(ProgramFolder::prepareDataFolder(other.path(), files.path(), &why));
    EXPECT_EQ(QDir(other.path()).entryList(QDir::Files), QStringList{"SKORVIK.MDB"});
    // Without a delivered database nothing is pretended.
    QTemporaryDir empty;
    EXPECT_FALSE(ProgramFolder::prepareDataFolder(home.filePath("new"), empty.path(), &why));
    EXPECT_FALSE(why.isEmpty());
}

class OwnFiles : public testing::Test {
protected:
    void SetUp() override
    {
        ProgramFolder::setFilesPath(files.path());
        write(files.filePath("svh_menu.htm"));
        write(files.filePath("pin1.jpg"));
        write(folder.file("pin2.jpg"));
    }
    void TearDown() override { ProgramFolder::setFilesPath(folder.path()); }
    static void write(const QString& path)
    {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write("x");
    }
    TempProgramFolder folder; // the data folder, and the current directory
    QTemporaryDir files;      // the program's own files
    UiScript::Session script;
};

TEST_F(OwnFiles, HelpPagesAndPinPicturesAreFoundBesideTheProgram)
{
    ASSERT_NE(QDir::currentPath(), files.path());
    EXPECT_EQ(ProgramFolder::ownFile("pin1.jpg"), files.filePath("pin1.jpg"));
    EXPECT_EQ(ProgramFolder::ownFile("PIN1.JPG"), files.filePath("pin1.jpg"));
    EXPECT_EQ(ProgramFolder::ownFile("pin2.jpg"), folder.file("pin2.jpg")); // the club's own picture first
    EXPECT_EQ(ProgramFolder::ownFile(files.filePath("pin1.jpg")), files.filePath("pin1.jpg"));
    Ui::OpenHelpPage("svh_menu.htm");
    ASSERT_EQ(UiScript::StartedPrograms().size(), 1u);
    EXPECT_EQ(UiScript::StartedPrograms()[0].argument, files.path() + "\\svh_menu.htm");
}

TEST(DataFolder, TestProgramsAreNotWrittenIntoTheProgramsFolder)
{
    const QStringList tests = QDir(QStringLiteral(SKV_PROGRAM_DIR)).entryList({"test_*"}, QDir::Files);
    EXPECT_EQ(tests, QStringList());
    EXPECT_NE(QDir(QCoreApplication::applicationDirPath()).canonicalPath(),
              QDir(QStringLiteral(SKV_PROGRAM_DIR)).canonicalPath());
}

}
