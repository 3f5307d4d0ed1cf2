// The placings and records rows copied from the night result file's items.
#include "flash/ResultRows.h"

#include <gtest/gtest.h>

namespace {

const QString Sep = QStringLiteral("☆☆☆　　達成された通算記録　　☆☆☆");
const QString B = QStringLiteral("<BR>\u3000");

} // namespace

TEST(ResultRows, RankingsAndRecordsOfASavedNight)
{
    // A saved night: the empty line before the separator ends the placings
    // with an empty item; the records row shows every line after the
    // separator, the empty last one included.
    const QStringList items{QStringLiteral("2023年5月6日 の試合結果です。"),
                            QStringLiteral("順位　 素点　競技点　優Ｐ 　選手名"),
                            QStringLiteral("１着 300 310 15 佐藤"),
                            QString(),
                            Sep,
                            QStringLiteral("佐藤 通算100ゲーム達成"),
                            QString()};
    EXPECT_EQ(ResultRows::Rankings(items),
              B + QStringLiteral("2023年5月6日 の試合結果です。") + B + QStringLiteral("順位 得点 競技点 優Ｐ 選手名") + B
                  + QStringLiteral("１着 300 310 15 佐藤") + B);
    EXPECT_EQ(ResultRows::Records(items), Sep + B + QStringLiteral("佐藤 通算100ゲーム達成") + B);
}

TEST(ResultRows, AFileWithoutTheSeparator)
{
    // Evaluated but not saved, or no record reached: every item is a placing,
    // and the records row holds the separator alone. Any item beginning
    // with 順位 is relabelled, whatever follows.
    const QStringList items{QStringLiteral("順位XYZ"), QStringLiteral("１着 200 210 15 佐藤")};
    EXPECT_EQ(ResultRows::Rankings(items),
              B + QStringLiteral("順位 得点 競技点 優Ｐ 選手名") + B + QStringLiteral("１着 200 210 15 佐藤"));
    EXPECT_EQ(ResultRows::Records(items), Sep);
    EXPECT_EQ(ResultRows::Rankings({}), QString());
    EXPECT_EQ(ResultRows::Records({}), Sep);
}
