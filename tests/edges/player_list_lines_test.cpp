// The player list for the CE sibling keeps one line per player, also for a
// name that an older registry stored with a line break or NUL in it.
#include "frame/PlayerListExport.h"

#include <gtest/gtest.h>

namespace {

TEST(PlayerListLines, ControlCharactersOfAStoredNameBecomeBlanks)
{
    struct Case {
        QString name;
        QString line;
    } cases[] = {
        {QStringLiteral("山田"), QStringLiteral("\"0007\",\"山田        \"")},
        {QStringLiteral("山田\r\n花子"), QStringLiteral("\"0007\",\"山田  花子    \"")},
        {QStringLiteral("a") + QChar(0) + QStringLiteral("b"), QStringLiteral("\"0007\",\"a b       \"")},
        {QStringLiteral("a\tb"), QStringLiteral("\"0007\",\"a b       \"")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlayerListExport::Line(7, c.name), c.line) << c.line.toStdString();
}

}
