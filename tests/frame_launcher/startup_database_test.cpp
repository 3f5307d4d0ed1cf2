// Start-up's database steps: the layout check that ends the program, and the
// season and match range scans; and the launcher's count of stored games.
#include "LauncherFixture.h"

#include "frame/LauncherCount.h"
#include "platform/db/Database.h"
#include "platform/settings/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QLabel>

namespace {

// Unlike SmallWindows, this fixture does not start the program in its set-up: each test first
// prepares the database and settings, then loads Form_menu itself or calls start(). The helpers
// are public because a test body is a member of a derived class, which could not call protected
// ones through a StartupDatabase reference as the case table does.
class StartupDatabase : public ProgramFixture {
public:
    // The name is relative, so the script reaches the database of whichever program folder is
    // current at the time of the call.
    void run(const QString& sqliteScript)
    {
        dao::Database::Open(QStringLiteral("skorvik.mdb"))->ExecuteScript(sqliteScript);
    }
    static void store(const char* key, const char* value)
    {
        SettingsStore::SaveSetting(QStringLiteral("Setting"), QString::fromLatin1(key), QString::fromLatin1(value));
    }
    // The file is decoded as UTF-8 because the scripts carry Japanese table and column names. A
    // file that cannot be opened gives an empty text.
    static QString fixture(const char* name)
    {
        QFile file(QStringLiteral(SKV_FIXTURE_DIR "/db/") + QString::fromLatin1(name));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
};

// The lines are parted by a lone carriage return, not by "\r\n", and the comparison below is
// exact.
const QString OldLayoutMessage = QStringLiteral("データベースがVer３対応されていません。\r"
                                                "専用のソフト(skv2ver3.exe)を使って\r"
                                                "データベースを更新して下さい。");

TEST_F(StartupDatabase, DatabaseOfAnOlderLayoutOrNoneEndsTheProgramWithOneMessage)
{
    struct Case {
        const char* what;
        std::function<void(StartupDatabase&)> prepare;
    };
    // Three ways to fail the layout check: the file is absent, it opens but lacks a table, or it
    // exists with content that is no database. All must end in the same message.
    const Case cases[] = {
        {"no file", [](StartupDatabase&) { QFile::remove(QStringLiteral("skorvik.mdb")); }},
        {"no table フレーム", [](StartupDatabase& t) { t.run(QStringLiteral("DROP TABLE フレーム;")); }},
        {"not a database", [](StartupDatabase&) {
             QFile::remove(QStringLiteral("skorvik.mdb"));
             QFile file(QStringLiteral("skorvik.mdb"));
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write("Standard Jet DB, version 1\r\n");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Declared before prepare() runs, since the cases name the database relative to the
        // current program folder. Each case thus damages its own copy.
        TempProgramFolder fresh;
        UiScript::Session boxes;
        // The ended flag would otherwise still be set from the case before, and the check below
        // would pass without a new end.
        ProgramEnd::Reset();
        c.prepare(*this);
        // A value that start-up would read into MaxGame if it went on; MaxGame staying 0 shows
        // that it stopped at the layout check.
        store("max_game", "5");
        // The answer is queued first because the message appears while instance() is still
        // running.
        UiScript::AnswerMsgBox(Ui::Answer::Ok);
        Form_menu::instance();
        EXPECT_TRUE(ProgramEnd::HasEnded());
        ASSERT_EQ(UiScript::ShownBoxes().size(), 1u);
        EXPECT_EQ(UiScript::LastShown().text, OldLayoutMessage);
        EXPECT_EQ(UiScript::LastShown().buttons, Ui::Buttons::OkOnly);
        EXPECT_TRUE(UiScript::LastShown().title.isEmpty());
        EXPECT_FALSE(Form_Start::isLoaded()); // no launcher
        EXPECT_EQ(MaxGame, 0);                // nothing read after it
        Form_menu::DestroyInstance();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(StartupDatabase, FileNamedInAnotherCaseIsTheDatabase)
{
    ASSERT_TRUE(QFile::rename(QStringLiteral("skorvik.mdb"), QStringLiteral("SKORVIK.MDB")));
    run(fixture("club_nights.sql")); // reaches SKORVIK.MDB as well
    start();
    EXPECT_FALSE(ProgramEnd::HasEnded());
    EXPECT_TRUE(UiScript::ShownBoxes().empty());
    EXPECT_EQ(launcher().Lbl_all_data->text(), QStringLiteral("14"));
    EXPECT_TRUE(QFile::exists(QStringLiteral("SKORVIK.MDB")));
    // The directory listing gives names as they are spelled and contains() compares case.
    // QFile::exists() could not tell the two spellings apart on a file system that ignores case,
    // so this is what rules out a second or renamed file.
    EXPECT_FALSE(QDir().entryList(QDir::Files).contains(QStringLiteral("skorvik.mdb")));
}

TEST_F(StartupDatabase, RangeScansRunOnlyForAnUpperEndOfOne)
{
    struct Case {
        // Null means that the setting is not stored. The first field decides for all four, so a
        // case stores either every end or none.
        const char* srsMax;
        const char* srsMin;
        const char* siaiMax;
        const char* siaiMin;
        int16_t expectedSrsMax, expectedSrsMin;
        int32_t expectedSiaiMax, expectedSiaiMin;
    };
    // The rows stored below have season IDs 2, 5, 4 and match IDs 3, 10, 7. An upper end of 1
    // rises to the highest ID, giving 5 and 10. A lower end only ever comes down: 3 becomes 2 and
    // 8 becomes 3, but 1 stays 1 because the lowest IDs, 2 and 3, lie above it.
    const Case cases[] = {
        {nullptr, nullptr, nullptr, nullptr, 5, 1, 10, 1}, // nothing stored: "1" for all four
        {"7", "1", "4", "1", 7, 1, 4, 1},                  // another upper end: no scan at all
        {"1", "3", "1", "8", 5, 2, 10, 3},                 // a lower end above the lowest ID comes down
        {"1", "1", "1", "1", 5, 1, 10, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.srsMax ? c.srsMax : "-") << "/" << (c.srsMin ? c.srsMin : "-"));
        TempProgramFolder fresh;
        // The ranges are shared variables that outlive the window, so those of the case before
        // must be cleared.
        ResetSharedState();
        // The highest ID stands in the middle of each list, so taking the first or last row
        // instead of the maximum would be noticed.
        run(QStringLiteral("INSERT INTO シーズン (シーズンID, シーズン名) VALUES (2, '第2期'), (5, '第5期'), (4, '第4期');"
                           "INSERT INTO 試合 (試合ID, シーズンID, 試合) VALUES (3, 2, 1), (10, 5, 1), (7, 4, 2);"));
        if (c.srsMax) {
            store("srs_max", c.srsMax);
            store("srs_min", c.srsMin);
            store("siai_max", c.siaiMax);
            store("siai_min", c.siaiMin);
        }
        Form_menu::instance();
        EXPECT_EQ(SrsMax, c.expectedSrsMax);
        EXPECT_EQ(SrsMin, c.expectedSrsMin);
        EXPECT_EQ(SiaiMax, c.expectedSiaiMax);
        EXPECT_EQ(SiaiMin, c.expectedSiaiMin);
        Form_menu::DestroyInstance();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(StartupDatabase, ScansKeepTheStoredRangeForEmptyOrUnreadableTables)
{
    // A season below the lower end and an empty match table.
    run(QStringLiteral("INSERT INTO シーズン (シーズンID, シーズン名) VALUES (0, '準備期'), (1, '第1期');"));
    Form_menu::instance();
    // Season IDs 0 and 1 leave the upper end at 1 and pull the lower end from 1 down to 0. The
    // empty match table offers no ID, so both of its ends keep 1.
    EXPECT_EQ(SrsMax, 1);
    EXPECT_EQ(SrsMin, 0);
    EXPECT_EQ(SiaiMax, 1);
    EXPECT_EQ(SiaiMin, 1);
    Form_menu::DestroyInstance();

    // Tables that cannot be read (gone under another name; the saved queries follow
    // them): skipped without a message.
    TempProgramFolder fresh;
    ResetSharedState();
    run(QStringLiteral("ALTER TABLE シーズン RENAME TO 旧シーズン; ALTER TABLE 試合 RENAME TO 旧試合;"));
    // The upper end is not stored and counts as 1, so the scan is attempted. A lower end of 4
    // shows that the failed scan leaves the stored value untouched and does not fall back to 1.
    store("srs_min", "4");
    Form_menu::instance();
    EXPECT_FALSE(ProgramEnd::HasEnded());
    EXPECT_TRUE(UiScript::ShownBoxes().empty());
    EXPECT_EQ(SrsMax, 1);
    EXPECT_EQ(SrsMin, 4);
    EXPECT_EQ(SiaiMax, 1);
    EXPECT_TRUE(Form_Start::isLoaded());
}

TEST_F(StartupDatabase, LauncherCountsEveryStoredGameOnceAtLoad)
{
    run(fixture("club_nights.sql"));
    start();
    EXPECT_EQ(DataCount, 14);
    EXPECT_EQ(launcher().Lbl_all_data->text(), QStringLiteral("14"));

    // Rows stored later are not counted again; the night's saving raises DataCount.
    run(QStringLiteral("DELETE FROM データ項目 WHERE ID > 10;"));
    // Hiding and showing does not load the launcher again, so the label keeps the count taken at
    // load.
    launcher().Hide();
    launcher().Show();
    EXPECT_EQ(launcher().Lbl_all_data->text(), QStringLiteral("14"));
    // A direct count sees the table as it is now: 10 rows are left of the 14, while the label
    // above still says 14.
    EXPECT_EQ(CountStoredGames(), 10);
}

TEST_F(StartupDatabase, CountIsZeroWithoutRowsTableOrFile)
{
    start();
    EXPECT_EQ(launcher().Lbl_all_data->text(), QStringLiteral("0"));
    Form_menu::DestroyInstance();

    run(QStringLiteral("ALTER TABLE データ項目 RENAME TO 旧データ項目;"));
    // A value no count here could give, so the 0 below shows that a failed count is written to
    // DataCount and does not leave the old number standing.
    DataCount = 99;
    start();
    EXPECT_EQ(DataCount, 0);
    EXPECT_EQ(launcher().Lbl_all_data->text(), QStringLiteral("0"));
    EXPECT_TRUE(UiScript::ShownBoxes().empty());
    Form_menu::DestroyInstance();

    QFile::remove(QStringLiteral("skorvik.mdb"));
    // The current directory is moved away so that the last check can show CountStoredGames() going
    // back to the program folder, even though the database is gone.
    QDir::setCurrent(QDir::tempPath());
    EXPECT_EQ(CountStoredGames(), 0);
    EXPECT_EQ(QDir::currentPath(), QDir(folder.path()).absolutePath()); // the program folder was made current
}

} // namespace
