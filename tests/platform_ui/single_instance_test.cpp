// The running-copy lock: a second run is refused, a crashed run does not block.
#include "platform/gui/SingleInstance.h"
#include "TempProgramFolder.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

TEST(SingleInstance, SecondRunIsRefusedUntilTheFirstEnds)
{
    TempProgramFolder folder(false);
    SingleInstance first;
    SingleInstance second;
    ASSERT_TRUE(first.TryAcquire());
    EXPECT_FALSE(second.TryAcquire());
    EXPECT_FALSE(second.Held());
    first.Release();
    EXPECT_TRUE(second.TryAcquire());
}

TEST(SingleInstance, LockLeftByACrashedRunIsTakenOver)
{
    TempProgramFolder folder(false);
    const QString path = SingleInstance::DefaultLockPath();
    QByteArray content;
    {
        SingleInstance run;
        ASSERT_TRUE(run.TryAcquire());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        content = file.readAll();
    }
    // A finished process stands for the crashed run: its id is in the file, it runs no more.
    QProcess gone;
    gone.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("echo $$")});
    ASSERT_TRUE(gone.waitForFinished());
    const QByteArray deadPid = gone.readAllStandardOutput().trimmed();
    ASSERT_FALSE(deadPid.isEmpty());
    QList<QByteArray> lines = content.split('\n');
    lines[0] = deadPid;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(lines.join('\n'));
    file.close();

    SingleInstance next;
    EXPECT_TRUE(next.TryAcquire());
}
