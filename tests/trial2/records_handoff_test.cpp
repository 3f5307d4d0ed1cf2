// The individual records as a club secretary meets them during a night:
// score entry's "選手情報" hands a player to a window that still shows the
// list of an earlier choice.
#include "../records_kojin_window/KojinWindow.h"

#include "records/PinDiagrams.h"

#include <QStyle>
#include <QTableView>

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

namespace {

// The room a grid cell gives its text: the column less the margins the style
// keeps on both sides of it.
int textRoom(QTableView* grid, int column)
{
    const int margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
    return grid->columnWidth(column) - 2 * margin;
}

TEST_F(KojinWindow, TheListGridShowsAPlayersWholeName)
{
    open();
    // A family name of three characters, the blank and a given name of two:
    // cut to "佐々木 …" the list could not tell two of the club's players apart.
    for (const QString name : {QStringLiteral("佐々木　美咲"), QStringLiteral("長谷川　一郎")})
        EXPECT_GE(textRoom(w().DBG_Score, 0), w().DBG_Score->fontMetrics().horizontalAdvance(name))
            << name.toStdString();
}

} // namespace
