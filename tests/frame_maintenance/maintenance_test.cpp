// The database maintenance on a club database: the compacted file takes the
// database's place, the file as it was becomes SKORVIK.BAK, and a failure at
// any step leaves the database as it was, openable, and no file of the attempt.
#include "frame/DatabaseMaintenance.h"
#include "platform/db/Maintenance.h"
#include "ClubFolder.h"

#include <stdexcept>

namespace {

using DatabaseMaintenance::Outcome;
using DatabaseMaintenance::Step;

class Maintenance : public ClubFolderTest {
protected:
    DatabaseMaintenance::Result run(const std::function<void(Step)>& beforeStep = {})
    {
        return DatabaseMaintenance::Run(folder_->path(), beforeStep);
    }
    // Rows that leave free pages behind once deleted, so that compaction has work.
    void bloat()
    {
        auto d = db();
        d->BeginTrans();
        for (int i = 0; i < 3000; ++i)
            d->Execute(QStringLiteral("INSERT INTO シーズン (シーズン時期, シーズン名) VALUES ('%1', 'x')")
                           .arg(QString(40, QChar(u'a'))));
        d->CommitTrans();
        d->Execute(QStringLiteral("DELETE FROM シーズン WHERE シーズン名 = 'x'"));
    }
    void expectDatabaseAsBefore(const QByteArray& hashBefore)
    {
        EXPECT_EQ(hashOf(QStringLiteral("skorvik.mdb")), hashBefore);
        EXPECT_EQ(rows(QStringLiteral("選手")), 7);
        EXPECT_EQ(rows(QStringLiteral("データ項目")), 14);
        EXPECT_FALSE(has(QStringLiteral("SKORVIKNEW.MDB")));
        EXPECT_FALSE(has(QStringLiteral("SKORVIKBAK.NEW")));
    }
};

TEST_F(Maintenance, FirstRunCompactsTheDatabaseAndKeepsThePreviousFileAsTheBackup)
{
    bloat();
    const QByteArray before = hashOf(QStringLiteral("skorvik.mdb"));
    const qint64 sizeBefore = QFileInfo(path(QStringLiteral("skorvik.mdb"))).size();
    ASSERT_FALSE(has(QStringLiteral("SKORVIK.BAK")));

    const auto result = run();
    EXPECT_EQ(result.outcome, Outcome::Done) << result.detail.toStdString();
    EXPECT_EQ(DatabaseMaintenance::Message(result), QStringLiteral("終了しました"));

    // The database keeps its own spelling; the backup is the file as it was.
    EXPECT_EQ(files(), (QStringList{QStringLiteral("SKORVIK.BAK"), QStringLiteral("skorvik.mdb")}));
    EXPECT_EQ(hashOf(QStringLiteral("SKORVIK.BAK")), before);
    EXPECT_LT(QFileInfo(path(QStringLiteral("skorvik.mdb"))).size(), sizeBefore);
    EXPECT_EQ(rows(QStringLiteral("選手")), 7);
    EXPECT_EQ(rows(QStringLiteral("データ項目")), 14);
    EXPECT_EQ(rows(QStringLiteral("選手名とHDCP")), 5);
    EXPECT_EQ(dao::TableRowCounts(path(QStringLiteral("SKORVIK.BAK"))),
              dao::TableRowCounts(path(QStringLiteral("skorvik.mdb"))));
}

TEST_F(Maintenance, SecondRunReplacesTheBackupWithTheFileAsItWasBeforeIt)
{
    ASSERT_EQ(run().outcome, Outcome::Done);
    db()->Execute(QStringLiteral("INSERT INTO 選手 (選手ID, 選手名) VALUES (40, '新人')"));
    const QByteArray beforeSecond = hashOf(QStringLiteral("skorvik.mdb"));

    ASSERT_EQ(run().outcome, Outcome::Done);
    EXPECT_EQ(hashOf(QStringLiteral("SKORVIK.BAK")), beforeSecond);
    EXPECT_EQ(rows(QStringLiteral("選手"), path(QStringLiteral("SKORVIK.BAK"))), 8);
    EXPECT_EQ(rows(QStringLiteral("選手")), 8);
    EXPECT_EQ(files(), (QStringList{QStringLiteral("SKORVIK.BAK"), QStringLiteral("skorvik.mdb")}));
}

TEST_F(Maintenance, ABackupInAnotherSpellingIsReplacedNotDoubled)
{
    QFile old(path(QStringLiteral("Skorvik.bak")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an old backup");
    old.close();
    const QByteArray before = hashOf(QStringLiteral("skorvik.mdb"));
    ASSERT_EQ(run().outcome, Outcome::Done);
    EXPECT_EQ(files(), (QStringList{QStringLiteral("Skorvik.bak"), QStringLiteral("skorvik.mdb")}));
    EXPECT_EQ(hashOf(QStringLiteral("Skorvik.bak")), before);
}

TEST_F(Maintenance, AFileLeftByAnEarlierAttemptIsRemovedFirst)
{
    for (const char* name : {"skorviknew.mdb", "SKORVIKBAK.NEW"}) {
        QFile leftover(path(QString::fromLatin1(name)));
        ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
        leftover.write("half a database");
    }
    const auto result = run();
    EXPECT_EQ(result.outcome, Outcome::Done) << result.detail.toStdString();
    EXPECT_EQ(files(), (QStringList{QStringLiteral("SKORVIK.BAK"), QStringLiteral("skorvik.mdb")}));
    EXPECT_EQ(rows(QStringLiteral("選手")), 7);
}

TEST_F(Maintenance, ALeftoverThatCannotBeRemovedChangesNothing)
{
    ASSERT_TRUE(QDir(folder_->path()).mkdir(QStringLiteral("SKORVIKNEW.MDB")));
    const QByteArray before = hashOf(QStringLiteral("skorvik.mdb"));
    const auto result = run();
    EXPECT_EQ(result.outcome, Outcome::Failed);
    EXPECT_TRUE(DatabaseMaintenance::Message(result).startsWith(
        QStringLiteral("データベースの最適化とバックアップができませんでした。\r\nデータベースは変更していません。")));
    EXPECT_EQ(hashOf(QStringLiteral("skorvik.mdb")), before);
    EXPECT_FALSE(has(QStringLiteral("SKORVIK.BAK")));
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("SKORVIKNEW.MDB"))).isDir());
}

TEST_F(Maintenance, ADatabaseInUseElsewhereIsLeftAlone)
{
    // Another connection is in the middle of writing.
    auto other = db();
    other->BeginTrans();
    other->Execute(QStringLiteral("INSERT INTO 選手 (選手ID, 選手名) VALUES (50, '書き込み中')"));
    const QByteArray before = hashOf(QStringLiteral("skorvik.mdb"));

    const auto result = run();
    EXPECT_EQ(result.outcome, Outcome::InUse);
    EXPECT_EQ(DatabaseMaintenance::Message(result),
              QStringLiteral("データベースが他で使用中のため、最適化できませんでした。\r\nデータベースは変更していません。"));
    EXPECT_EQ(hashOf(QStringLiteral("skorvik.mdb")), before);
    // Besides the writer's own journal, nothing new.
    EXPECT_EQ(files().filter(QStringLiteral("-journal")).size() + 1, files().size());
    EXPECT_FALSE(has(QStringLiteral("SKORVIKNEW.MDB")));
    EXPECT_FALSE(has(QStringLiteral("SKORVIK.BAK")));

    // The writer finishes undisturbed; afterwards the maintenance runs.
    other->CommitTrans();
    other.reset();
    EXPECT_EQ(rows(QStringLiteral("選手")), 8);
    EXPECT_EQ(run().outcome, Outcome::Done);
    EXPECT_EQ(rows(QStringLiteral("選手")), 8);
}

TEST_F(Maintenance, AFailureAtAnyStepLeavesTheDatabaseWholeAndTheBackupAsItWas)
{
    // An earlier run left a backup; each failing run must keep the database
    // as it is, and the backup too unless the failure comes after the backup step.
    ASSERT_EQ(run().outcome, Outcome::Done);
    db()->Execute(QStringLiteral("INSERT INTO 選手 (選手ID, 選手名) VALUES (41, '二回目')"));
    const QByteArray database = hashOf(QStringLiteral("skorvik.mdb"));
    const QByteArray backup = hashOf(QStringLiteral("SKORVIK.BAK"));

    for (Step failing : {Step::RemoveLeftover, Step::Hold, Step::Compact, Step::Check, Step::Backup,
                         Step::PutInPlace}) {
        SCOPED_TRACE(int(failing));
        const auto result = run([failing](Step s) {
            if (s == failing)
                throw std::runtime_error("disk unplugged");
        });
        EXPECT_EQ(result.outcome, Outcome::Failed);
        EXPECT_TRUE(result.detail.contains(QStringLiteral("disk unplugged")));
        EXPECT_EQ(hashOf(QStringLiteral("skorvik.mdb")), database);
        EXPECT_EQ(rows(QStringLiteral("選手")), 8);
        EXPECT_FALSE(has(QStringLiteral("SKORVIKNEW.MDB")));
        EXPECT_FALSE(has(QStringLiteral("SKORVIKBAK.NEW")));
        // Only a failure as the copy is put in place finds the backup renewed
        // already: it is then a copy of the database as it is.
        EXPECT_EQ(hashOf(QStringLiteral("SKORVIK.BAK")), failing == Step::PutInPlace ? database : backup);
    }
}

TEST_F(Maintenance, ACopyThatDoesNotMatchItsOriginalIsNotPutInPlace)
{
    // A row slips into the copy after the compaction: the check must see it.
    const QByteArray before = hashOf(QStringLiteral("skorvik.mdb"));
    const auto result = run([this](Step s) {
        if (s == Step::Check)
            open(path(QStringLiteral("SKORVIKNEW.MDB")))->Execute(QStringLiteral("DELETE FROM 選手 WHERE 選手ID = 5"));
    });
    EXPECT_EQ(result.outcome, Outcome::Failed);
    EXPECT_EQ(hashOf(QStringLiteral("skorvik.mdb")), before);
    EXPECT_EQ(files(), QStringList{QStringLiteral("skorvik.mdb")});
}

TEST_F(Maintenance, AMissingDatabaseFileIsAFailureThatWritesNothing)
{
    ASSERT_TRUE(QFile::remove(path(QStringLiteral("skorvik.mdb"))));
    const auto result = run();
    EXPECT_EQ(result.outcome, Outcome::Failed);
    EXPECT_TRUE(files().isEmpty());
}

TEST_F(Maintenance, TheQuestionHasItsThreeLines)
{
    EXPECT_EQ(DatabaseMaintenance::Question(),
              QStringLiteral("現在使用中のデータベースを\r\n最適化します。さらに拡張子.BAK\r\nのバックアップを作成します。"));
}

}
