// The road of a club night from the launcher through the set-up to the
// lineup and into score entry: what it leaves in shared state and in the
// database before the first ball is entered.
#include "entry/forms/form_main.h"
#include "entry/forms/Form_Player.h"
#include "entry/forms/Form_Siai.h"
#include "entry/forms/NightSetupOpener.h"
#include "platform/gui/data/DataGrid.h"
#include "platform/gui/data/PlainGrid.h"
#include "frame/forms/Form_Start.h"
#include "NightFixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace {

class NightRoad : public NightTest {};

TEST_F(NightRoad, SetUpThenLineupWithKnownPlayersANewcomerAndAMissingHandicap)
{
    MaxGame = 2; // three games a night
    Form_Start& launcher = Form_Start::instance();
    launcher.Show();
    launcher.menu_input->trigger(); // スコア入力
    EXPECT_FALSE(launcher.Visible());
    ASSERT_TRUE(Form_Siai::isLoaded());
    Form_Siai& setup = Form_Siai::instance();
    EXPECT_TRUE(setup.Visible());
    setup.Cmd_New->click();
    ASSERT_TRUE(setup.DBGrid1->ClickLine(1)); // season 1 (the list is newest first)
    ASSERT_TRUE(setup.DBGrid2->ClickLine(1)); // venue 2
    setup.HSc_siai->setValue(3);
    setup.cmd_siaiOK->click();
    ASSERT_TRUE(takeBoxes().empty());
    ASSERT_FALSE(Form_Siai::isLoaded());

    EXPECT_EQ(SiaiID, 4);
    EXPECT_EQ(SeasonID, 1);
    EXPECT_EQ(SiaiNo, 3);
    EXPECT_EQ(KaijoID, 2);
    EXPECT_EQ(SiaiYear, 2031);
    EXPECT_EQ(SiaiMonth, 7);
    EXPECT_EQ(SiaiDay, 9);
    EXPECT_EQ(LastSlot, 35);
    EXPECT_EQ(Sheet.lastSlot(), 35);
    EXPECT_EQ(Sheet.maxGame(), 2);

    Form_Player& lineup = Form_Player::instance();
    ASSERT_TRUE(lineup.Visible());
    auto place = [&](int listRow) {
        ASSERT_TRUE(lineup.DBG_Sensyu->ClickLine(listRow));
        lineup.Pct_ADD->click();
    };
    place(1); // 佐藤, 10
    place(2); // 鈴木, 20
    lineup.Grd_LN->ClickCell(2, 1);
    lineup.Cmd_newPlayer->click();
    lineup.Txt_NAME->setText(QStringLiteral("新井"));
    lineup.Txt_HCP[0]->setText(QStringLiteral("30"));
    lineup.Cmd_OK[0]->click();
    place(3); // 高橋, 0
    place(4); // O'Brien: no handicap for season 1 yet
    EXPECT_EQ(takeBoxTexts(), QStringList{QStringLiteral("ハンデを登録してください。")});
    lineup.Txt_HCP[0]->setText(QStringLiteral("7"));
    lineup.Cmd_OK[1]->click();
    EXPECT_TRUE(takeBoxes().empty());

    struct Expected {
        int slot;
        int id;
        int handicap;
        const char* name;
    };
    const Expected expected[] = {
        {0, 1, 10, "佐藤        "}, {1, 2, 20, "鈴木        "}, {6, 7, 30, "新井        "},
        {7, 3, 0, "高橋        "}, {8, 4, 7, "O'Brien   "},
    };
    int placed = 0;
    for (int s = 0; s <= LastSlot; ++s)
        placed += SlotPlayerID[s] != -1;
    EXPECT_EQ(placed, 5);
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.slot);
        EXPECT_EQ(SlotPlayerID[e.slot], e.id);
        EXPECT_EQ(SlotHCP[e.slot], e.handicap);
        EXPECT_EQ(SlotName[e.slot], QString::fromUtf8(e.name));
        for (int g = 0; g <= MaxGame; ++g)
            EXPECT_EQ(Sheet(e.slot, g).FrameScore[11], e.handicap) << g;
    }

    // The registrations are in the database; nothing else of the night is.
    EXPECT_EQ(column(QStringLiteral("選手"), QStringLiteral("選手名")).last(), QStringLiteral("新井"));
    auto rs = db()->OpenRecordset(QStringLiteral("SELECT 選手ID, ハンデ FROM ハンデ WHERE シーズンID = 1 ORDER BY 選手ID"),
                                  dao::RecordsetType::Snapshot);
    QStringList handicaps;
    for (rs->MoveFirst(); !rs->AtEOF(); rs->MoveNext())
        handicaps << QStringLiteral("%1:%2").arg(rs->Field(0).toInt()).arg(rs->Field(1).toInt());
    EXPECT_EQ(handicaps, QStringList({"1:10", "2:20", "3:0", "4:7", "7:30"}));
    EXPECT_EQ(rows(QStringLiteral("試合")), 3);
    EXPECT_EQ(rows(QStringLiteral("データ項目")), 14);

    // Leaving the lineup hands the names to every game of the night.
    lineup.Grd_LN->ClickCell(2, 3);
    launcher.Show();
    QApplication::processEvents();
    EXPECT_EQ(CurSlot, 8);
    EXPECT_EQ(Sheet(8, 2).PlayerName, QStringLiteral("O'Brien   "));
    EXPECT_EQ(Sheet(6, 0).PlayerName, QStringLiteral("新井        "));
    EXPECT_EQ(Sheet(35, 0).PlayerName, QStringLiteral("選手名未入力    "));
    launcher.Hide();

    // Score entry opens beside the lineup; the sheet keeps every handicap, and
    // a first ball scores with the shown slot's handicap.
    lineup.Cmd_InpMARK->click();
    QApplication::processEvents();
    ASSERT_TRUE(form_main::isLoaded());
    EXPECT_TRUE(form_main::instance().Visible());
    EXPECT_TRUE(lineup.Visible());
    for (const Expected& e : expected)
        for (int g = 0; g <= MaxGame; ++g)
            EXPECT_EQ(Sheet(e.slot, g).FrameScore[11], e.handicap) << e.slot << "/" << g;
    form_main::instance().Cmd_MARK(MarkCode::Strike)->click();
    EXPECT_EQ(form_main::instance().Txt_score[11]->text(), QString::number(SlotHCP[CurSlot]));
    EXPECT_EQ(Sheet(CurSlot, CurGame).BoxCode[0], MarkCode::Strike);
}

}
