// The sentence on the shown game: every list kind, and the best game of the
// night for everybody and for one player, with its blanks and line break.
#include "records/KojinSentence.h"

#include <gtest/gtest.h>

namespace {

Kojin::ShownGame game(const char* place, const char* points)
{
    return {.name = QStringLiteral("佐藤"),
            .place = QString::fromUtf8(place),
            .points = QString::fromUtf8(points),
            .scratch = QStringLiteral("245"),
            .total = QStringLiteral("231"),
            .strikes = QStringLiteral("9"),
            .spares = QStringLiteral("4")};
}

}

TEST(KojinSentence, EveryKind)
{
    struct Case {
        int kind;
        int recNo;
        Kojin::ShownGame game;
        const char16_t* sentence;
    };
    const std::vector<Case> cases{
        {0, 3, game("２着  ", "6"), u"第3回目の入賞です。２着でした。\r勝利ポイントは6p でした。"},
        {1, 2, game("１着  ", "10"), u"第2回目の一着です。\r勝利ポイントは10p でした。"},
        {2, 1, game("    ", "0"), u"素点で1番目の点は245点 です。"},
        {3, 2, game("    ", "0"), u"ハンデ込みで2番目の点は\r  231点 です。"},
        {4, 12, game("    ", "0"), u"参加　第12ゲームのスコアです。"},
        {6, 1, game("    ", "0"), u"ストライク数　Best1は\r 　　 9個 です。"},
        {7, 40, game("    ", "0"), u"スペア数　Best40は\r 　　 4個 です。"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Kojin::Explanation(c.kind, c.recNo, c.game, false), QString::fromUtf16(c.sentence)) << c.kind;
    // The same for everybody: only the best game of the night differs.
    for (const Case& c : cases)
        EXPECT_EQ(Kojin::Explanation(c.kind, c.recNo, c.game, true), QString::fromUtf16(c.sentence)) << c.kind;
}

TEST(KojinSentence, BestGameOfTheNight)
{
    struct Case {
        const char* place;
        const char* points;
        bool everybody;
        const char16_t* sentence;
    };
    const std::vector<Case> cases{
        {"１着  ", "10", false, u"佐藤選手の第4回目の試合の最高点です。 １着で入賞しました。勝利ポイントは10p でした。"},
        {"１着  ", "10", true, u"佐藤選手のこの日の最高点です。１着で入賞しました。勝利ポイントは10p でした。"},
        {"５着  ", "0", false, u"佐藤選手の第4回目の試合の最高点です。 ５着で、勝利ポイントはありませんでした。"},
        {"５着  ", "0", true, u"佐藤選手のこの日の最高点です。 ５着で、勝利ポイントはありませんでした。"},
        {"    ", "0", false, u"佐藤選手の第4回目の試合の最高点です。 \r勝利ポイントはありませんでした。"},
        {"    ", "0", true, u"佐藤選手のこの日の最高点です。 \r勝利ポイントはありませんでした。"},
        {"", "", true, u"佐藤選手のこの日の最高点です。 \r勝利ポイントはありませんでした。"},
        // The points' leading number decides: "-1" and "0.0" are none, "3p" some.
        {"", "-1", false, u"佐藤選手の第4回目の試合の最高点です。 \r勝利ポイントはありませんでした。"},
        {"２着", "3p", true, u"佐藤選手のこの日の最高点です。２着で入賞しました。勝利ポイントは3pp でした。"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Kojin::Explanation(5, 4, game(c.place, c.points), c.everybody), QString::fromUtf16(c.sentence))
            << c.place << "/" << c.points << "/" << c.everybody;
}
