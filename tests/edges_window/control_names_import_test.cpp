// A file whose player name holds a control character (a NUL, a line break)
// is refused with the import's one refusal message, before anything of the
// night or the table changes.
#include "EdgeWindowFixture.h"

namespace {

class ControlNames : public EdgeWindowTest {};

TEST_F(ControlNames, AreRefusedWithTheOneRefusalMessage)
{
    for (const QString& name : {QStringLiteral("山田") + QChar(0) + QStringLiteral("x       "), QStringLiteral("山田\t花子    ")}) {
        UiScript::Begin();
        const int before = rows(QStringLiteral("選手"));
        import(write(QStringLiteral("ctl.dat"), DatLines({{30, name, 0, "9-", 9}}, 4)));
        ASSERT_EQ(messages().size(), 1);
        EXPECT_EQ(messages()[0], QStringLiteral("この名前で保存されたファイルはデータファイルではありません"));
        EXPECT_EQ(LastSlot, 35);
        EXPECT_EQ(rows(QStringLiteral("選手")), before);
    }
}

}
