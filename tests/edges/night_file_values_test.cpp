// The reader refuses values the night cannot store or carry: standing-pin
// masks outside ten pins, venues beyond a byte, names with control
// characters.
#include "../entry_sheet/ImportFiles.h"

#include "entry/nightfiles/NightFile.h"

#include <gtest/gtest.h>

namespace {

TEST(NightFileValues, ValuesTheNightCannotStoreAreRefused)
{
    const QStringList lines = DatLines({{12, QStringLiteral("山田        "), 0, "9-", 9}}, 1);
    auto with = [&](int line, const QString& replacement) {
        QStringList l = lines;
        l[line] = replacement;
        return l.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    };
    // Line 2 the player, 3 the venue, 11 the mask of box 0.
    struct Case {
        int line;
        QString value;
        bool read;
    } cases[] = {
        {11, QStringLiteral("-1"), true},
        {11, QStringLiteral("0"), true},
        {11, QStringLiteral("1023"), true},
        {11, QStringLiteral("1024"), false},
        {11, QStringLiteral("2147483647"), false},
        {11, QStringLiteral("-2"), false},
        {3, QStringLiteral("0"), true},
        {3, QStringLiteral("255"), true},
        {3, QStringLiteral("256"), false},
        {3, QStringLiteral("-1"), false},
        {2, QStringLiteral("12,\"山田\t      \""), false},
        {2, QStringLiteral("12,\"山田") + QChar(0) + QStringLiteral("      \""), false},
        {2, QStringLiteral("12,\"O'Brien   \""), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NightFiles::ParseNight(with(c.line, c.value), NightFiles::Layout::Dat).has_value(), c.read)
            << c.line << ": " << c.value.toStdString();
}

}

#include "TempProgramFolder.h"

#include <QElapsedTimer>
#include <QFile>

namespace {

TEST(NightFileValues, AFileFarLargerThanTheLargestNightIsRefusedUnread)
{
    TempProgramFolder folder(false);
    const QString path = folder.file(QStringLiteral("B_000001.dat"));
    {
        // A valid start, then a hole up to past the bound (no disk is used).
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("1\r\n1\r\n");
        ASSERT_TRUE(f.resize(NightFiles::LargestFileBytes + 1));
    }
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(NightFiles::ReadNight(path, NightFiles::Layout::Dat));
    EXPECT_LT(timer.elapsed(), 200);
}

TEST(NightFileValues, ABadItemEndsTheReadingWhereItStands)
{
    TempProgramFolder folder(false);
    const QString path = folder.file(QStringLiteral("B_000002.dat"));
    {
        // Its third item is no player line; 60 MB of lines follow.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("1\r\n1\r\nnot a player\r\n");
        const QByteArray block(1 << 20, 'x');
        for (int i = 0; i < 60; ++i) f.write(block + "\r\n");
    }
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(NightFiles::ReadNight(path, NightFiles::Layout::Dat));
    EXPECT_LT(timer.elapsed(), 150);
}

}
