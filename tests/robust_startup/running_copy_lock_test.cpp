// The running-copy lock under damage: only a copy that really runs refuses a
// start. A lock file left empty by a power cut, filled with other bytes or
// naming another machine does not, nor does a settings folder that cannot be
// written; a copy killed outright leaves nothing that blocks.
#include "frame/forms/Form_menu.h"
#include "platform/gui/ProgramEnd.h"
#include "platform/gui/SingleInstance.h"
#include "platform/gui/UiScript.h"
#include "platform/settings/SettingsStore.h"
#include "shared/SharedState.h"
#include "TempProgramFolder.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

namespace {

void writeLockFile(const QByteArray& content)
{
    QDir().mkpath(QFileInfo(SingleInstance::DefaultLockPath()).absolutePath());
    QFile file(SingleInstance::DefaultLockPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// Another process that holds the lock file the way a running copy does.
class OtherCopy {
public:
    OtherCopy()
    {
        // One process that locks the file and then only waits: killing it ends the lock's owner.
        process_.start(QStringLiteral("sh"),
                       {QStringLiteral("-c"), QStringLiteral("exec 9>>\"$0\"; flock -n 9 || exit 1; exec sleep 60"),
                        SingleInstance::DefaultLockPath()});
        process_.waitForStarted();
        QThread::msleep(300); // until it holds the lock
    }
    ~OtherCopy() { kill(); }
    bool running() const { return process_.state() == QProcess::Running; }
    void kill()
    {
        if (process_.state() == QProcess::NotRunning)
            return;
        process_.kill(); // SIGKILL: nothing of it is cleaned up
        process_.waitForFinished();
    }

private:
    QProcess process_;
};

class RunningCopyLock : public testing::Test {
protected:
    void SetUp() override
    {
        ResetSharedState();
        ProgramEnd::Reset();
    }
    void TearDown() override
    {
        Form_menu::DestroyInstance();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ProgramEnd::Reset();
        ResetSharedState();
    }
    TempProgramFolder folder;
    UiScript::Session script;
};

}

TEST_F(RunningCopyLock, DamagedOrForeignLockFilesDoNotBlock)
{
    const QByteArray contents[] = {
        QByteArray(),                                        // zero length after a power cut
        QByteArray("\x00\xFF\x13\x37garbage\n\n\n", 14),
        QByteArray("1\nanother-host\nskorvik32\n"),          // another machine's copy
        QByteArray("1\n") + QSysInfo::machineHostName().toUtf8() + "\nsystemd\n", // pid 1 runs, but is no copy
        QByteArray("999999999\n\n\n"),
    };
    for (const QByteArray& content : contents) {
        writeLockFile(content);
        SingleInstance run;
        EXPECT_EQ(run.TryAcquire(), true) << content.toStdString();
        run.Release();
    }
}

TEST_F(RunningCopyLock, OnlyACopyThatRunsRefusesTheStart)
{
    OtherCopy other;
    ASSERT_TRUE(other.running());
    SingleInstance run;
    EXPECT_FALSE(run.TryAcquire());
    EXPECT_EQ(run.State(), SingleInstance::Outcome::HeldByAnother);

    // Killed outright, it leaves its file behind, and nothing that blocks.
    other.kill();
    ASSERT_TRUE(QFile::exists(SingleInstance::DefaultLockPath()));
    EXPECT_TRUE(run.TryAcquire());
    EXPECT_EQ(run.State(), SingleInstance::Outcome::Acquired);
}

TEST_F(RunningCopyLock, SettingsFolderThatCannotBeMadeDoesNotClaimAnotherCopy)
{
    // The settings folder would lie inside a plain file: it can never be made.
    QFile blocker(folder.file(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    SettingsStore::setLocation(folder.file(QStringLiteral("blocker/settings")));
    SingleInstance run;
    EXPECT_FALSE(run.TryAcquire());
    EXPECT_EQ(run.State(), SingleInstance::Outcome::Unavailable);

    // The program starts anyway: no message claims a copy that does not run.
    Form_menu::instance();
    EXPECT_FALSE(ProgramEnd::HasEnded());
    EXPECT_TRUE(UiScript::ShownBoxes().empty());
}
