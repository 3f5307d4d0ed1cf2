// An imported file never gives the everybody row (選手ID 0, "全　員") to a
// player, and its players with IDs no player can have get free ones.
#include "EdgeWindowFixture.h"

namespace {

class ImportIds : public EdgeWindowTest {};

TEST_F(ImportIds, AFilePlayerNamedAsEverybodyIsRefusedWholeWhateverHisId)
{
    for (int id : {0, 40}) {
        SCOPED_TRACE(id);
        UiScript::Begin();
        UiScript::ChooseFile(write(QStringLiteral("all.dat"), DatLines({{id, Padded10(QStringLiteral("全　員")), 0, "X.X", 20}}, 4)));
        // The preselected answer to every box.
        for (int i = 0; i < 2; ++i) UiScript::PressEnterOnMsgBox();
        sheet().menu_data[1]->trigger();
        QApplication::processEvents();
        EXPECT_EQ(LastSlot, 35);
        EXPECT_EQ(rows(QStringLiteral("選手")), 7);
        EXPECT_EQ(rows(QStringLiteral("SELECT * FROM 選手 WHERE 選手名 = '全　員'")), 1);
        ASSERT_FALSE(messages().isEmpty());
        EXPECT_TRUE(messages().back().contains(QStringLiteral("全選手"))) << messages().back().toStdString();
    }
}

TEST_F(ImportIds, NegativeAndZeroIdsAreGivenFreeIds)
{
    import(write(QStringLiteral("ids.dat"), DatLines({{-7, Padded10(QStringLiteral("新井")), 0, "9-", 9},
                                                     {0, Padded10(QStringLiteral("森")), 0, "9-", 9}}, 4)));
    ASSERT_EQ(LastSlot, 41);
    EXPECT_EQ(SlotPlayerID[36], 7);
    EXPECT_EQ(SlotPlayerID[37], 8);
    EXPECT_EQ(column(QStringLiteral("SELECT 選手名 FROM 選手 WHERE 選手ID IN (7, 8) ORDER BY 選手ID"), QStringLiteral("選手名")),
              (QStringList{QStringLiteral("新井"), QStringLiteral("森")}));
    EXPECT_EQ(rows(QStringLiteral("SELECT * FROM 選手 WHERE 選手ID < 0")), 0);
}

}
