// The settings store with a large file: read once, kept in step with every
// save, and still written through to the file at once.
#include "platform/settings/SettingsStore.h"
#include "TempProgramFolder.h"

#include <QElapsedTimer>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// About `megabytes` MB of settings in several sections, with a few known keys.
void writeLargeStore(int megabytes)
{
    QFile file(SettingsStore::filePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QByteArray filler(200, 'x');
    qint64 written = 0;
    int n = 0;
    file.write("[Setting]\nmax_game=5\n");
    while (written < qint64(megabytes) * 1024 * 1024) {
        if (n % 50000 == 0)
            written += file.write(QByteArray("[section") + QByteArray::number(n) + "]\n");
        written += file.write(QByteArray("key") + QByteArray::number(n++) + '=' + filler + '\n');
    }
    file.write("[form]\nsiai_Left=300\n");
}

}

TEST(SettingsStoreSize, LargeFileIsReadOnceAndLookupsStayFast)
{
    TempProgramFolder folder(false);
    writeLargeStore(34);

    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(SettingsStore::GetSetting("setting", "MAX_GAME", "3"), "5");
    const qint64 first = timer.restart();
    // Start-up and the first windows read a few hundred keys.
    for (int i = 0; i < 500; ++i) {
        EXPECT_EQ(SettingsStore::GetSetting("Form", "siai_left", "25"), "300");
        EXPECT_EQ(SettingsStore::GetSetting("section50000", "key50001", "?"), QString(200, QLatin1Char('x')));
        EXPECT_EQ(SettingsStore::GetSetting("form", "no_such_key", "25"), "25");
    }
    EXPECT_LT(timer.elapsed(), 500) << "first read took " << first << " ms";
}

TEST(SettingsStoreSize, SavesAreSeenAtOnceAndReachTheFile)
{
    TempProgramFolder folder(false);
    writeLargeStore(1);
    EXPECT_EQ(SettingsStore::GetSetting("setting", "max_game", "3"), "5");
    SettingsStore::SaveSetting("Setting", "max_game", "7");
    SettingsStore::SaveSetting("Form", "player_left", "900");
    SettingsStore::SaveSetting("NewSection", "k", "v");
    EXPECT_EQ(SettingsStore::GetSetting("setting", "max_game", "3"), "7");
    EXPECT_EQ(SettingsStore::GetSetting("form", "Player_Left", "25"), "900");
    EXPECT_EQ(SettingsStore::GetSetting("form", "siai_left", "25"), "300");
    EXPECT_EQ(SettingsStore::GetSetting("newsection", "K", ""), "v");

    // What another run reads from the file is the same.
    SettingsStore::setLocation(folder.file(QStringLiteral("settings")));
    EXPECT_EQ(SettingsStore::GetSetting("setting", "max_game", "3"), "7");
    EXPECT_EQ(SettingsStore::GetSetting("form", "player_left", "25"), "900");
    EXPECT_EQ(SettingsStore::GetSetting("newsection", "k", ""), "v");
    EXPECT_EQ(SettingsStore::GetSetting("section0", "key1", "?"), QString(200, QLatin1Char('x')));
}

// A store pointed elsewhere reads that folder's file, not what it read before.
TEST(SettingsStoreSize, AnotherLocationIsReadAfresh)
{
    TempProgramFolder one(false);
    SettingsStore::SaveSetting("Setting", "max_game", "4");
    {
        TempProgramFolder two(false);
        EXPECT_EQ(SettingsStore::GetSetting("setting", "max_game", "3"), "3");
    }
    SettingsStore::setLocation(one.file(QStringLiteral("settings")));
    EXPECT_EQ(SettingsStore::GetSetting("setting", "max_game", "3"), "4");
}
