// A database file that is in use by another program, or damaged, at start-up:
// each gets its own plain message; only a file without the current layout
// gets the message that asks for a conversion, and nothing is written to a
// damaged file unless the user chooses to go on with it.
#include "frame/StartupDatabase.h"
#include "frame/forms/Form_menu.h"
#include "frame/forms/Form_Start.h"
#include "platform/db/Database.h"
#include "platform/db/FileCheck.h"
#include "platform/gui/ProgramEnd.h"
#include "platform/gui/UiScript.h"
#include "shared/SharedState.h"
#include "TempProgramFolder.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// Brings skorvik.mdb into a known state (held by a second connection, damaged or sound) and checks
// how start-up reacts. The first test asks dao::CheckDatabaseFile directly; the ones after it
// create Form_menu, whose start-up runs the check, and then look at ProgramEnd and the boxes
// UiScript recorded. Where a box is expected, its answer must be queued before the menu is
// created. The disabled last test only times the check on a large file.
const QString OldLayoutMessage = QStringLiteral("データベースがVer３対応されていません。\r"
                                                "専用のソフト(skv2ver3.exe)を使って\r"
                                                "データベースを更新して下さい。");

// Hashes the whole file, so a change to a single byte shows. A file that cannot be opened gives an
// empty array, which equals no real hash.
QByteArray fingerprint(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// A few hundred players: the table 選手 then fills many pages.
void fillPlayers(int count)
{
    // The trailing blanks make each row longer: 3000 rows of some 50 bytes are about 150,000
    // bytes, over 30 pages of 4096, where damagePage asks for more than 8.
    auto db = dao::Database::Open(QStringLiteral("skorvik.mdb"));
    db->ExecuteScript(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                     "INSERT INTO 選手 (選手ID, 選手名) SELECT i, 'player ' || i || "
                                     "'                                        ' FROM n;")
                          .arg(count));
}

// SQLite keeps the page size in header bytes 16 and 17, high byte first: 0x10 0x00 gives 16 * 256
// = 4096. 65536 does not fit in two bytes and is stored as 1. The casts keep a byte such as 0x80
// from turning negative where char is signed.
int pageSize(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray header = file.read(100);
    const int size = (static_cast<unsigned char>(header[16]) << 8) | static_cast<unsigned char>(header[17]);
    return size == 1 ? 65536 : size;
}

// Overwrites the page header of one page in the middle of the file.
void damagePage(const QString& path)
{
    const int size = pageSize(path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const qint64 pages = file.size() / size;
    ASSERT_GT(pages, 8);
    // Page indexes count from 0 here, so this is the last page but one: with 40 pages of 4096 the
    // offset is 38 * 4096 = 155648. The first page, with the file header, stays whole, and 0x7F is
    // no valid b-tree page type.
    file.seek((pages - 2) * size);
    file.write(QByteArray(16, '\x7F'));
}

// Another program's exclusive hold on the file.
class OtherProgramLock {
public:
    explicit OtherProgramLock(const QString& path)
    {
        sqlite3_open_v2(path.toUtf8().constData(), &db_, SQLITE_OPEN_READWRITE, nullptr);
        // EXCLUSIVE takes the lock at once instead of at the first write, so the hold is in place
        // as soon as the object exists.
        sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
    }
    ~OtherProgramLock()
    {
        // Nothing was written in the transaction, so the rollback only gives up the hold and
        // leaves the content alone.
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close_v2(db_);
    }
private:
    sqlite3* db_ = nullptr;
};

class StartupHealth : public testing::Test {
protected:
    void SetUp() override
    {
        ResetSharedState();
        ProgramEnd::Reset();
    }
    void TearDown() override
    {
        Form_menu::DestroyInstance();
        // No event loop runs between tests, so objects waiting for deleteLater are deleted here,
        // before the state they may use is reset.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ProgramEnd::Reset();
        ResetSharedState();
    }
    // Members are destroyed in reverse order and after TearDown, so the folder outlives both the
    // menu and the script.
    TempProgramFolder folder;
    UiScript::Session script;
};

}

TEST_F(StartupHealth, FileCheckTellsTheCasesApart)
{
    // The file name matches whatever its case, and the table name matches in half-width kana as
    // well as in full-width.
    EXPECT_EQ(dao::CheckDatabaseFile(QStringLiteral("SKORVIK.MDB"), QStringLiteral("ﾌﾚｰﾑ")).state,
              dao::FileState::Usable);
    EXPECT_EQ(dao::CheckDatabaseFile(QStringLiteral("other.mdb"), QStringLiteral("フレーム")).state,
              dao::FileState::NoDatabase);
    EXPECT_EQ(dao::CheckDatabaseFile(QStringLiteral("skorvik.mdb"), QStringLiteral("no_such_table")).state,
              dao::FileState::MarkerMissing);
    {
        // The inner block ends the hold before fillPlayers has to write to the same file.
        OtherProgramLock other(folder.file(QStringLiteral("skorvik.mdb")));
        QElapsedTimer waited;
        waited.start();
        EXPECT_EQ(dao::CheckDatabaseFile(QStringLiteral("skorvik.mdb"), QStringLiteral("フレーム"), 300).state,
                  dao::FileState::Busy);
        // Busy may be reported only after the wait of 300 ms has been used up, not at the first
        // refusal; 250 leaves room for timer inaccuracy.
        EXPECT_GE(waited.elapsed(), 250);
    }
    fillPlayers(3000);
    damagePage(folder.file(QStringLiteral("skorvik.mdb")));
    const dao::FileCheck damaged = dao::CheckDatabaseFile(QStringLiteral("skorvik.mdb"), QStringLiteral("フレーム"));
    EXPECT_EQ(damaged.state, dao::FileState::Damaged) << damaged.detail.toStdString();
    EXPECT_FALSE(damaged.detail.isEmpty());

    // A file that carries the engine's header but cannot be read is damaged, not of another kind.
    QFile file(folder.file(QStringLiteral("skorvik.mdb")));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.seek(16);
    // Offset 16 lies just behind the 16-byte SQLite signature, which therefore stays intact. The
    // page size becomes 0xFFFF, which is no power of two and so not valid.
    file.write(QByteArray(8, '\xFF'));
    file.close();
    EXPECT_EQ(dao::CheckDatabaseFile(QStringLiteral("skorvik.mdb"), QStringLiteral("フレーム")).state,
              dao::FileState::Damaged);
}

TEST_F(StartupHealth, BusyDatabaseHasItsOwnMessage)
{
    OtherProgramLock other(folder.file(QStringLiteral("skorvik.mdb")));
    // Shortens the wait for the lock, which lasts as long as this test's object lives.
    StartupDatabaseWait = 300;
    UiScript::AnswerMsgBox(Ui::Answer::Ok);
    Form_menu::instance();
    // The wait is a global that later tests share. It is put back before the checks, because a
    // failing ASSERT leaves the test at once.
    StartupDatabaseWait = 5000;
    EXPECT_TRUE(ProgramEnd::HasEnded());
    ASSERT_EQ(UiScript::ShownBoxes().size(), 1u);
    EXPECT_EQ(UiScript::LastShown().text, BusyDatabaseMessage);
    EXPECT_NE(UiScript::LastShown().text, OldLayoutMessage);
    EXPECT_EQ(UiScript::LastShown().buttons, Ui::Buttons::OkOnly);
}

TEST_F(StartupHealth, DamagedDatabaseIsNamedAndNotWrittenWithoutConsent)
{
    fillPlayers(3000);
    const QString path = folder.file(QStringLiteral("skorvik.mdb"));
    damagePage(path);
    // Taken after the damage was done, so a difference later can only come from the start-up
    // itself.
    const QByteArray before = fingerprint(path);

    // No: the program ends, the file is as it was.
    UiScript::AnswerMsgBox(Ui::Answer::No);
    Form_menu::instance();
    EXPECT_TRUE(ProgramEnd::HasEnded());
    ASSERT_EQ(UiScript::ShownBoxes().size(), 1u);
    const UiScript::Shown box = UiScript::LastShown();
    EXPECT_EQ(box.text, DamagedDatabaseMessage);
    EXPECT_EQ(box.buttons, Ui::Buttons::YesNo);
    // Button 2 is No, so confirming the box without choosing does not go on with the damaged file.
    EXPECT_EQ(box.defaultButton, 2);
    EXPECT_FALSE(Form_Start::isLoaded());
    EXPECT_EQ(fingerprint(path), before);

    // Yes: the user goes on with it, to reach the repair.
    Form_menu::DestroyInstance();
    // The second start happens in the same process: without this, HasEnded would still report the
    // end caused by the first answer.
    ProgramEnd::Reset();
    UiScript::AnswerMsgBox(Ui::Answer::Yes);
    Form_menu::instance();
    EXPECT_FALSE(ProgramEnd::HasEnded());
    EXPECT_TRUE(Form_Start::isLoaded());
}

// A file of the current layout without damage starts without a word.
TEST_F(StartupHealth, SoundDatabaseStartsSilently)
{
    // The same content as in the damage test, so the overwritten page is all that differs between
    // the two.
    fillPlayers(3000);
    Form_menu::instance();
    EXPECT_FALSE(ProgramEnd::HasEnded());
    EXPECT_TRUE(UiScript::ShownBoxes().empty());
}

// The time the check takes on a long history (20 years, about 1,000 nights,
// 150,000 player-games): run with --gtest_also_run_disabled_tests.
TEST_F(StartupHealth, DISABLED_QuickCheckOnALongHistory)
{
    auto db = dao::Database::Open(QStringLiteral("skorvik.mdb"));
    // The divisions spread the rows evenly: 150 rows a match turn 150,000 rows into 1000 matches,
    // and 50 matches a season make 20 seasons. Row 151 is the first of match 2. One transaction
    // around it all spares a commit for each statement.
    db->ExecuteScript(QStringLiteral(R"(
BEGIN;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200)
INSERT INTO 選手 (選手ID, 選手名) SELECT i, 'player ' || i FROM n;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000)
INSERT INTO 試合 (試合ID, シーズンID, 試合, S10, 競技点, 試合日)
SELECT i, (i - 1) / 50 + 1, (i - 1) % 50 + 1, 0, 0, date('2005-01-01', '+' || (i * 7) || ' days') FROM n;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 150000)
INSERT INTO データ項目 (ID, 選手ID, 試合ID, ｹﾞｰﾑ, 優Ｐ, 上位, S10, ST, SP, SPF, ｽﾌﾟﾘｯﾄ, 当日, 入賞, 競技点, HCP, 人数, 順位, 試合日, 会場ID)
SELECT i, i % 200 + 1, (i - 1) / 150 + 1, (i - 1) % 4 + 1, i % 10, i % 2, 100 + i % 150, i % 6, i % 5, i % 3, i % 2, 0, '', 0, i % 30, 36, i % 36 + 1, '2010-01-01', 1 FROM n;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 150000)
INSERT INTO マーク (ID, 選手ID, 試合ID, ｹﾞｰﾑ, S1, S2, S3, S4, S5, S6, S7, S8, S9, S10, M11, M12, M21, M22, M31, M32, M41, M42, M51, M52, M61, M62, M71, M72, M81, M82, M91, M92, M01, M02, M03)
SELECT i, i % 200 + 1, (i - 1) / 150 + 1, (i - 1) % 4 + 1, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100,
 '7', '／', '＊', '　', '8', '1', '9', '－', '6', '3', '7', '／', '＊', '　', '5', '4', '8', '／', '9', '－', '　' FROM n;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 150000)
INSERT INTO フレーム SELECT i, i % 200 + 1, (i - 1) / 150 + 1, (i - 1) % 4 + 1,
 7, 20, 10, 30, 8, 1, 9, 19, 6, 3, 7, 20, 10, 30, 5, 4, 8, 20, 9, 19, 30,
 7, 0, 1023, 0, 12, 4, 0, 0, 3, 0, 96, 0, 1023, 0, 48, 0, 5, 0, 0, 0, 0 FROM n;
COMMIT;
)"));
    // Lets go of the database before its size is taken and the check opens it.
    db.reset();
    const qint64 bytes = QFileInfo(folder.file(QStringLiteral("skorvik.mdb"))).size();
    QElapsedTimer timer;
    timer.start();
    const dao::FileCheck check = dao::CheckDatabaseFile(QStringLiteral("skorvik.mdb"), QStringLiteral("フレーム"));
    const qint64 ms = timer.elapsed();
    EXPECT_EQ(check.state, dao::FileState::Usable);
    // The time is only printed, never compared with a limit; the test can fail here only through
    // the state.
    std::printf("quick check of %.1f MB: %lld ms\n", double(bytes) / 1e6, static_cast<long long>(ms));
}
