// The start-up's check of the database file: a start after a normal end reads
// a few pages of it, a start after a run that did not end normally (and one
// a week after the last full check) reads all of it and finds an index that
// no longer matches its table, which the engine's quick check lets pass.
#include "../platform_db_lazy/LongHistory.h"

#include "frame/StartupDatabase.h"
#include "frame/forms/Form_menu.h"
#include "platform/db/FileCheck.h"
#include "platform/gui/ProgramEnd.h"
#include "platform/gui/SingleInstance.h"
#include "platform/gui/UiScript.h"
#include "shared/SharedState.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

#include <atomic>

namespace {

// The bytes SQLite reads from database files while it is the default file
// system of the engine: every connection opened meanwhile goes through it.
class ReadCounter {
public:
    ReadCounter()
    {
        real_ = sqlite3_vfs_find(nullptr);
        vfs_ = *real_;
        vfs_.zName = "skorvik_read_counter";
        vfs_.szOsFile = int(sizeof(File)) + real_->szOsFile;
        vfs_.pAppData = this;
        vfs_.xOpen = &ReadCounter::open;
        vfs_.pNext = nullptr;
        methods_ = {};
        methods_.iVersion = 1;
        methods_.xClose = [](sqlite3_file* f) { return real(f)->pMethods->xClose(real(f)); };
        methods_.xRead = [](sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
            if (reinterpret_cast<File*>(f)->mainDb)
                reinterpret_cast<File*>(f)->owner->bytes_ += amount;
            return real(f)->pMethods->xRead(real(f), buffer, amount, offset);
        };
        methods_.xWrite = [](sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
            return real(f)->pMethods->xWrite(real(f), b, n, o);
        };
        methods_.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) { return real(f)->pMethods->xTruncate(real(f), size); };
        methods_.xSync = [](sqlite3_file* f, int flags) { return real(f)->pMethods->xSync(real(f), flags); };
        methods_.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) { return real(f)->pMethods->xFileSize(real(f), size); };
        methods_.xLock = [](sqlite3_file* f, int lock) { return real(f)->pMethods->xLock(real(f), lock); };
        methods_.xUnlock = [](sqlite3_file* f, int lock) { return real(f)->pMethods->xUnlock(real(f), lock); };
        methods_.xCheckReservedLock = [](sqlite3_file* f, int* out) {
            return real(f)->pMethods->xCheckReservedLock(real(f), out);
        };
        methods_.xFileControl = [](sqlite3_file* f, int op, void* arg) {
            return real(f)->pMethods->xFileControl(real(f), op, arg);
        };
        methods_.xSectorSize = [](sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); };
        methods_.xDeviceCharacteristics = [](sqlite3_file* f) {
            return real(f)->pMethods->xDeviceCharacteristics(real(f));
        };
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~ReadCounter()
    {
        sqlite3_vfs_unregister(&vfs_);
        sqlite3_vfs_register(real_, 1);
    }
    qint64 bytes() const { return bytes_; }
    void clear() { bytes_ = 0; }

private:
    struct File {
        sqlite3_file base;
        ReadCounter* owner;
        bool mainDb;
    };
    static sqlite3_file* real(sqlite3_file* f) { return reinterpret_cast<sqlite3_file*>(reinterpret_cast<File*>(f) + 1); }
    static int open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
    {
        auto* self = static_cast<ReadCounter*>(vfs->pAppData);
        auto* f = reinterpret_cast<File*>(file);
        f->owner = self;
        f->mainDb = (flags & SQLITE_OPEN_MAIN_DB) != 0;
        const int rc = self->real_->xOpen(self->real_, name, real(file), flags, outFlags);
        f->base.pMethods = real(file)->pMethods ? &self->methods_ : nullptr;
        return rc;
    }

    sqlite3_vfs* real_ = nullptr;
    sqlite3_vfs vfs_{};
    sqlite3_io_methods methods_{};
    std::atomic<qint64> bytes_{0};
};

void writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

void rememberFullCheckOn(const QDate& day)
{
    writeFile(FullCheckDayFile(), day.toString(Qt::ISODate).toLatin1() + '\n');
}

// An index whose entries no longer match its table's rows: the columns it is
// declared on are swapped, as if its pages had been written from other rows.
// A look-up through it then misses rows; every page of the file stays sound.
void damageAnIndex(const QString& path)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "PRAGMA writable_schema = ON;"
                           "UPDATE sqlite_master SET sql = replace(sql, '(選手ID, 試合ID', '(試合ID, 選手ID') "
                           "WHERE name = 'データ項目_選手';",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_changes(db), 1);
    sqlite3_close(db);
}

QString quickCheck(const QString& path)
{
    sqlite3* db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &stmt, nullptr);
    QString result;
    if (sqlite3_step(stmt) == SQLITE_ROW)
        result = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return result;
}

class StartupCheck : public LongHistory {
protected:
    void SetUp() override
    {
        LongHistory::SetUp();
        ResetSharedState();
        ProgramEnd::Reset();
        path = QFileInfo(QStringLiteral("skorvik.mdb")).absoluteFilePath();
    }
    void TearDown() override
    {
        Form_menu::DestroyInstance();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ProgramEnd::Reset();
        ResetSharedState();
        LongHistory::TearDown();
    }
    UiScript::Session script;
    QString path;
};

}

TEST_F(StartupCheck, TheWholeFileIsCheckedAfterAnAbnormalEndAndWeekly)
{
    const QDate today = QDate::currentDate();
    struct Case {
        const char* what;
        bool endedNormally;
        int daysSinceFullCheck; // -1: none remembered
        dao::CheckDepth depth;
    };
    const Case cases[] = {
        {"after a normal end, checked fully today", true, 0, dao::CheckDepth::Light},
        {"after a normal end, checked fully six days ago", true, 6, dao::CheckDepth::Light},
        {"after a normal end, checked fully a week ago", true, 7, dao::CheckDepth::Full},
        {"after a normal end, no full check remembered", true, -1, dao::CheckDepth::Full},
        {"after a normal end, a full check dated tomorrow", true, -2, dao::CheckDepth::Full},
        {"after a run that did not end normally, checked fully today", false, 0, dao::CheckDepth::Full},
    };
    for (const Case& c : cases) {
        QFile::remove(FullCheckDayFile());
        if (c.daysSinceFullCheck >= 0)
            rememberFullCheckOn(today.addDays(-c.daysSinceFullCheck));
        else if (c.daysSinceFullCheck == -2)
            rememberFullCheckOn(today.addDays(1));
        EXPECT_EQ(StartupCheckDepth(c.endedNormally), c.depth) << c.what;
    }

    // A full check that finds the file sound remembers the day; one that finds damage forgets it.
    QFile::remove(FullCheckDayFile());
    EXPECT_EQ(StartupDatabaseCheck(dao::CheckDepth::Full), dao::FileState::Usable);
    EXPECT_EQ(StartupCheckDepth(true), dao::CheckDepth::Light);
    damageAnIndex(path);
    EXPECT_EQ(StartupDatabaseCheck(dao::CheckDepth::Full), dao::FileState::Damaged);
    EXPECT_EQ(StartupCheckDepth(true), dao::CheckDepth::Full);
}

TEST_F(StartupCheck, AStartAfterANormalEndReadsAFewPagesAFullCheckEveryOne)
{
    const qint64 size = QFileInfo(path).size();
    ASSERT_GT(size, 1 << 20);
    ReadCounter reads;
    EXPECT_EQ(StartupDatabaseCheck(dao::CheckDepth::Light), dao::FileState::Usable);
    EXPECT_LT(reads.bytes(), size / 20) << reads.bytes() << " of " << size;
    reads.clear();
    EXPECT_EQ(StartupDatabaseCheck(dao::CheckDepth::Full), dao::FileState::Usable);
    EXPECT_GE(reads.bytes(), size * 9 / 10) << reads.bytes() << " of " << size;

    // The light check still finds what it reads damaged: a header that counts other pages.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.resize(size + 4096 * 3);
    file.close();
    EXPECT_EQ(dao::CheckDatabaseFile(path, QStringLiteral("フレーム"), 0, dao::CheckDepth::Light).state,
              dao::FileState::Damaged);
}

TEST_F(StartupCheck, ADamagedIndexAfterAnAbnormalEndIsCaught)
{
    damageAnIndex(path);
    // Every page is sound: the engine's quick check and the light check let it pass.
    EXPECT_EQ(quickCheck(path), QStringLiteral("ok"));
    EXPECT_EQ(dao::CheckDatabaseFile(path, QStringLiteral("フレーム"), 0, dao::CheckDepth::Light).state,
              dao::FileState::Usable);

    // The run before was killed (its lock file names it), the file was checked fully today.
    rememberFullCheckOn(QDate::currentDate());
    writeFile(SingleInstance::DefaultLockPath(), "4242\n");
    UiScript::AnswerMsgBox(Ui::Answer::No);
    Form_menu::instance();
    EXPECT_TRUE(ProgramEnd::HasEnded());
    ASSERT_EQ(UiScript::ShownBoxes().size(), 1u);
    EXPECT_EQ(UiScript::LastShown().text, DamagedDatabaseMessage);

    // The damage is remembered: the next start checks fully again, however the run before ended.
    EXPECT_EQ(StartupCheckDepth(true), dao::CheckDepth::Full);
}

TEST_F(StartupCheck, TheExitTellsTheNextStartThatTheRunEndedNormally)
{
    // A run that ends through the exit confirmation.
    Form_menu::instance();
    ASSERT_FALSE(ProgramEnd::HasEnded());
    UiScript::AnswerMsgBox(Ui::Answer::Ok);
    Form_menu::instance().close(); // asks the exit confirmation
    ASSERT_TRUE(ProgramEnd::HasEnded());
    Form_menu::DestroyInstance();
    {
        SingleInstance next;
        ASSERT_TRUE(next.TryAcquire());
        EXPECT_TRUE(next.PreviousRunEndedNormally());
    }
    // A run that ends otherwise (it is gone without its exit) leaves its process id.
    ProgramEnd::Reset();
    Form_menu::instance();
    ASSERT_FALSE(ProgramEnd::HasEnded());
    Form_menu::DestroyInstance();
    SingleInstance after;
    ASSERT_TRUE(after.TryAcquire());
    EXPECT_FALSE(after.PreviousRunEndedNormally());
}
