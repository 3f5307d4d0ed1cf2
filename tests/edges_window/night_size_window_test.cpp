// A night is kept within what the evaluation counts: an import that would
// pass 255 players or 255 games is refused with its reason and changes
// nothing; one that reaches exactly 255 players is taken.
#include "EdgeWindowFixture.h"

namespace {

class NightSize : public EdgeWindowTest {};

TEST_F(NightSize, ImportPastTheCountsIsRefusedAndChangesNothing)
{
    struct Case {
        int players, games;
        const char* says;
    } cases[] = {
        {253, 4, "255人"},     // 3 + 253 = 256 players
        {300, 4, "255人"},
        {1, 256, "255ゲーム"},
    };
    for (const Case& c : cases) {
        const int lastSlot = LastSlot, maxGame = MaxGame;
        const int playersBefore = rows(QStringLiteral("選手"));
        UiScript::Begin();
        import(write(QStringLiteral("big.dat"), DatLines(newcomers(c.players), c.games)));
        const QStringList shown = messages();
        ASSERT_EQ(shown.size(), 1) << c.players << " players, " << c.games << " games";
        EXPECT_TRUE(shown[0].contains(QString::fromUtf8(c.says))) << shown[0].toStdString();
        EXPECT_FALSE(shown[0].contains(QStringLiteral("データファイルではありません")));
        EXPECT_EQ(LastSlot, lastSlot);
        EXPECT_EQ(MaxGame, maxGame);
        EXPECT_EQ(rows(QStringLiteral("選手")), playersBefore);
    }
}

TEST_F(NightSize, ImportUpTo255PlayersIsTakenAndTheLineupThenRefusesAnother)
{
    UiScript::Begin();
    UiScript::ChooseFile(write(QStringLiteral("full.dat"), DatLines(newcomers(252), 4)));
    UiScript::AnswerMsgBox(Ui::Answer::Yes);
    sheet().menu_data[1]->trigger();
    QApplication::processEvents();
    // One question for the 252 newcomers, no box for each.
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages()[0].contains(QStringLiteral("252人"))) << messages()[0].toStdString();
    EXPECT_EQ(LastSlot, 35 + 42 * 6);
    int placed = 0;
    for (int s = 0; s <= LastSlot; ++s) placed += SlotPlayerID[s] != -1;
    EXPECT_EQ(placed, 255);

    // Player 4 of the club into an empty cell of lane 2.
    UiScript::Begin();
    lineup().Show();
    lineup().Grd_LN->ClickCell(2, 1);
    ASSERT_TRUE(lineup().DBG_Sensyu->ClickLine(4));
    lineup().Pct_ADD->click();
    QApplication::processEvents();
    EXPECT_EQ(SlotPlayerID[6], -1);
    ASSERT_FALSE(messages().isEmpty());
    EXPECT_TRUE(messages().back().contains(QStringLiteral("255人"))) << messages().back().toStdString();
    EXPECT_GE(UiScript::Beeps(), 1);
}

}
