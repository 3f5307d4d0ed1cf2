// How names and texts compare: names without case and width, texts without
// trailing blanks and case.
#include "platform/db/NameFolding.h"
#include "platform/db/SqlExtensions.h"

#include <gtest/gtest.h>

TEST(Names, SpellingsOfOneColumnMatch)
{
    const char* const same[][2] = {
        {"優p", "優Ｐ"},       {"ゲーム", "ｹﾞｰﾑ"},     {"スペアミス", "ｽﾍﾟｱﾐｽ"}, {"st平均", "ST平均"},
        {"選手id", "選手ID"},  {"G数", "Ｇ数"},         {"s10", "S10"},            {"m11", "M11"},
        {"優P計", "優Ｐ計"},   {"ｹﾞｰﾑ数", "ゲーム数"}, {"シーズン成績2", "シーズン成績２"},
    };
    for (const auto& pair : same)
        EXPECT_TRUE(dao::sameName(QString::fromUtf8(pair[0]), QString::fromUtf8(pair[1]))) << pair[0];
    const char* const different[][2] = {
        {"ゲーム", "ゲーム数"}, {"スペア", "スペア率"}, {"優Ｐ", "優Ｐ計"}, {"ST", "ST平均"}, {"上位", "上位率"},
        {"M11", "M12"},        {"ゲーム", "ケーム"},
    };
    for (const auto& pair : different)
        EXPECT_FALSE(dao::sameName(QString::fromUtf8(pair[0]), QString::fromUtf8(pair[1]))) << pair[0];
}

TEST(Texts, CompareWithoutTrailingBlanksAndCase)
{
    struct Case {
        const char* a;
        const char* b;
        int expected;
    } cases[] = {
        {"１着", "１着  ", 0},
        {"高橋", "高橋      ", 0},
        {"O'Brien", "o'brien", 0},
        {"    ", "", 0},
        {"  高橋", "高橋", -1},        // leading blanks count
        {"ｱ", "ア", 1},                // widths of values are different texts
        {"　", "", 1},                 // an ideographic blank is no trailing blank
        {"２着", "１着", 1},
        {"佐藤", "鈴木", -1},
    };
    for (const Case& c : cases) {
        const int r = dao::compareText(QString::fromUtf8(c.a), QString::fromUtf8(c.b));
        EXPECT_EQ(r == 0 ? 0 : (r < 0 ? -1 : 1), c.expected == 0 ? 0 : (c.expected < 0 ? -1 : 1)) << c.a << " / " << c.b;
    }
}
