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
