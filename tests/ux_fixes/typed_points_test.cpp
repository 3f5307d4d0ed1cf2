// Typed points outside the points' range are refused with the place, the
// text typed and which way it is out: too big above 32767, too small below
// -32768.
#include "../evaluation/NightCards.h"

using namespace NightCards;

namespace {

TEST(TypedPoints, OutOfRangeSaysWhichWay)
{
    const Night night = MakeNight({{Scored("佐藤", 1, 200)}, {Scored("鈴木", 2, 150)}});
    struct Case {
        const char* typed;
        const char* way; // nullptr: taken
    };
    const Case cases[] = {
        {"40000", "大きすぎます"}, {"32767.6", "大きすぎます"}, {"-32769", "小さすぎます"},
        {" -100000点", "小さすぎます"}, {"-32768", nullptr}, {"32767", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EvaluationOptions o;
        o.PntCalc = 2;
        for (QString& t : o.TypedPoints)
            t = QStringLiteral("1");
        o.TypedPoints[0] = QString::fromUtf8(c.typed);
        try {
            Calculate(night, o);
            EXPECT_EQ(c.way, nullptr) << "taken";
        } catch (const EvaluationError& e) {
            ASSERT_NE(c.way, nullptr) << e.what();
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.way))) << e.what();
            EXPECT_TRUE(e.message().contains(QStringLiteral("１着のポイント「%1」").arg(QString::fromUtf8(c.typed).trimmed())))
                << e.what();
        }
    }
}

}
