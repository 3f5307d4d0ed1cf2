// The individual records as a club secretary meets them during a night:
// score entry's "選手情報" hands a player to a window that still shows the
// list of an earlier choice.
#include "../records_kojin_window/KojinWindow.h"

#include "records/PinDiagrams.h"

namespace {

TEST_F(KojinWindow, AHandedPlayerGetsNoneOfTheEarlierChoicesGamesOrTheirCommands)
{
    open();
    // Everybody's games in the grid, a game with its pins on the sheet.
    w().Chk_score->setChecked(true);
    choosePlayerRow(0);
    list(4);
    ASSERT_TRUE(shown(w().DBG_Score));
    ASSERT_TRUE(shown(w().cmd_html_score));
    ASSERT_NE(w().Pct_flame->Shapes(), PinDiagrams::BlankShapes());

    ASSERT_TRUE(WindowOpeners::OpenPlayerRecordsOn(5, QStringLiteral("高橋      ")));
    // The sheet is empty for the handed player: nothing of the earlier list
    // may be written or stepped through under his name.
    EXPECT_EQ(w().Txt_Sensyu[1]->text(), "高橋      ");
    EXPECT_TRUE(w().Txt_MARK[0]->text().isEmpty());
    EXPECT_EQ(w().Pct_flame->Shapes(), PinDiagrams::BlankShapes());
    EXPECT_FALSE(shown(w().cmd_html_score));
    EXPECT_FALSE(shown(w().DBG_Score));
    for (QPushButton* b : w().cmd_mov)
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_TRUE(w().Cmd_SRS->isEnabled());
    EXPECT_TRUE(w().Cmd_what[4]->isEnabled());

    // His own list then comes as always.
    list(4);
    EXPECT_EQ(w().data_score->RowCount(), 4);
    EXPECT_EQ(currentId(), "3");
    EXPECT_TRUE(shown(w().cmd_html_score));
    EXPECT_TRUE(w().cmd_mov[3]->isEnabled());
}

} // namespace
