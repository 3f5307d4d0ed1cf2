// The score book window: its look at start, listing by each narrowing through
// its controls, stepping through seasons and matches, and the pin diagrams
// following the list's current row.
#include "records/PinDiagrams.h"
#include "ScoreBookWindow.h"

#include <QAction>

class ScoreBookListingWindow : public ScoreBookWindow {};

TEST_F(ScoreBookListingWindow, OpensFromTheLauncherUnlisted)
{
    open();
    EXPECT_EQ(opened, QStringList{"OpenScoreBook"});
    EXPECT_TRUE(w().Visible());
    EXPECT_EQ(w().Caption(), "スコアブック");
    EXPECT_TRUE(w().Opt_score[0]->isChecked());
    EXPECT_TRUE(w().Opt_Siai[0]->isChecked());
    EXPECT_EQ(w().SiaiMode, 0);
    EXPECT_EQ(w().Txt_Sensyu->text(), "0");
    for (QWidget* hidden : std::initializer_list<QWidget*>{
             w().DBG_Sensyu, w().Txt_Siai[0], w().Txt_Siai[1], w().Lbl_Siai[0], w().Lbl_Siai[3], w().cmd_mov[0],
             w().cmd_mov[5], w().Cmd_OK[1], w().Cmd_OK[3], w().Frm_record, w().Cmd_Prn[0], w().Cmd_Prn[1],
             w().Cmd_Prn[2], w().cmd_html_score, w().Txt_Sensyu, w().txt_sen_name, w().txt_ID})
        EXPECT_FALSE(shown(hidden)) << hidden->objectName().toStdString();
    EXPECT_TRUE(shown(w().DBG_Score));
    EXPECT_EQ(listed(), 0);
    for (QAction* item : {w().menu_text, w().menu_html, w().menu_print, w().menu_del[0], w().menu_del[1]})
        EXPECT_FALSE(item->isEnabled()) << item->objectName().toStdString();
    EXPECT_EQ(w().DBG_Score->ColumnCount(), 40);
}

TEST_F(ScoreBookListingWindow, EverybodyInEveryMatch)
{
    open();
    list();
    EXPECT_EQ(gridIds().size(), everyListedGame().size());
    EXPECT_EQ(listedIds(w().data_score->Recordset()), everyListedGame());
    for (QWidget* control : std::initializer_list<QWidget*>{w().Frm_record, w().Cmd_OK[1], w().Cmd_OK[3],
                                                           w().cmd_html_score, w().Cmd_Prn[1], w().Cmd_Prn[2]})
        EXPECT_TRUE(shown(control)) << control->objectName().toStdString();
    // Without the print switch no report is built and "印刷" stays hidden.
    EXPECT_FALSE(shown(w().Cmd_Prn[0]));
    EXPECT_FALSE(w().HasPendingReport());
    EXPECT_FALSE(w().menu_print->isEnabled());
    for (QAction* item : {w().menu_text, w().menu_html, w().menu_del[0], w().menu_del[1]})
        EXPECT_TRUE(item->isEnabled()) << item->objectName().toStdString();
    // The first row is current and its ID is in txt_ID.
    EXPECT_EQ(w().data_score->CurrentRow(), 0);
    EXPECT_EQ(currentId(), gridIds().first());

    // The menu item lists as the button does.
    w().menu_view->trigger();
    EXPECT_EQ(listed(), 13);
}

TEST_F(ScoreBookListingWindow, OnePlayerThenEverybodyAgain)
{
    open();
    choosePlayer(3);
    EXPECT_TRUE(shown(w().DBG_Sensyu));
    EXPECT_EQ(w().Txt_Sensyu->text(), "3");
    EXPECT_EQ(w().txt_sen_name->text(), "O'Brien");
    list();
    EXPECT_EQ(gridIds(), QStringList({"3", "6", "9"}));
    EXPECT_EQ(cell(0, 0), "O'Brien");

    // Choosing another player puts the window back to its unlisted look.
    ASSERT_TRUE(w().DBG_Sensyu->ClickLine(1));
    EXPECT_FALSE(shown(w().Frm_record));
    EXPECT_FALSE(shown(w().Cmd_Prn[1]));
    EXPECT_FALSE(w().menu_del[0]->isEnabled());
    EXPECT_TRUE(shown(w().DBG_Sensyu));
    list();
    EXPECT_EQ(gridIds(), QStringList({"1", "4", "7", "10", "12"}));

    // "全体" lists everybody; the chosen player's stored row is unchanged.
    w().Opt_score[0]->click();
    EXPECT_FALSE(shown(w().DBG_Sensyu));
    EXPECT_EQ(w().Txt_Sensyu->text(), "0");
    list();
    EXPECT_EQ(listed(), 13);
    EXPECT_EQ(rows("SELECT * FROM 選手 WHERE 選手ID = 1 AND 選手名 = '佐藤'"), 1);
    EXPECT_EQ(rows("SELECT * FROM 選手 WHERE 選手ID = 0"), 1);
    // Back to one player: the highlighted player is the chosen one again.
    w().Opt_score[1]->click();
    EXPECT_EQ(w().Txt_Sensyu->text(), "1");
}

TEST_F(ScoreBookListingWindow, SeasonsStepAndListTheirGames)
{
    open();
    w().Opt_Siai[1]->click();
    EXPECT_EQ(w().SiaiMode, 1);
    // The newest season, which has no games yet.
    EXPECT_EQ(w().Txt_Siai[0]->text(), "3");
    EXPECT_EQ(w().Lbl_Siai[0]->text(), "第3期");
    EXPECT_TRUE(shown(w().Txt_Siai[0]));
    EXPECT_TRUE(shown(w().cmd_mov[3]));
    EXPECT_FALSE(shown(w().Txt_Siai[1]));
    EXPECT_FALSE(shown(w().Label1));
    list();
    EXPECT_EQ(listed(), 0);
    EXPECT_FALSE(shown(w().Frm_record));

    struct Step {
        int button;
        const char* season;
    };
    // At the last season ">" and "》" stay; then back and forth to both ends.
    const Step steps[] = {{3, "3"}, {4, "3"}, {5, "3"}, {2, "2"}, {1, "1"}, {2, "1"}, {1, "1"},
                          {0, "1"}, {3, "2"}, {4, "3"}, {0, "1"}, {5, "3"}};
    for (const Step& s : steps) {
        w().cmd_mov[s.button]->click();
        EXPECT_EQ(w().Txt_Siai[0]->text(), s.season) << "button " << s.button;
    }
    w().cmd_mov[2]->click();
    EXPECT_EQ(w().Lbl_Siai[0]->text(), "第2期");
    list();
    EXPECT_EQ(gridIds(), QStringList({"10", "11", "12", "13"}));
}

TEST_F(ScoreBookListingWindow, MatchesStepAndListTheirGames)
{
    open();
    choosePlayer(1);
    w().Opt_Siai[2]->click();
    EXPECT_EQ(w().SiaiMode, 2);
    // The newest match: its ID, date, season and number.
    EXPECT_EQ(w().Txt_Siai[1]->text(), "4");
    EXPECT_EQ(w().Lbl_Siai[1]->text(), "2023/11/04");
    EXPECT_EQ(w().Lbl_Siai[2]->text(), "2");
    EXPECT_EQ(w().Lbl_Siai[3]->text(), "2");
    EXPECT_TRUE(shown(w().Label1));
    EXPECT_FALSE(shown(w().Txt_Siai[0]));
    list();
    EXPECT_EQ(listed(), 0);

    // ">" on the second-to-last match reaches the last; on the last nothing happens.
    w().cmd_mov[2]->click();
    EXPECT_EQ(w().Txt_Siai[1]->text(), "3");
    w().cmd_mov[3]->click();
    EXPECT_EQ(w().Txt_Siai[1]->text(), "4");
    w().cmd_mov[3]->click();
    EXPECT_EQ(w().Txt_Siai[1]->text(), "4");
    w().cmd_mov[0]->click();
    EXPECT_EQ(w().Txt_Siai[1]->text(), "1");
    w().cmd_mov[2]->click();
    EXPECT_EQ(w().Txt_Siai[1]->text(), "1");
    list();
    EXPECT_EQ(gridIds(), QStringList({"1", "4"}));

    // Back to all matches: the match displays and step buttons go.
    w().Opt_Siai[0]->click();
    EXPECT_FALSE(shown(w().Txt_Siai[1]));
    EXPECT_FALSE(shown(w().Lbl_Siai[2]));
    EXPECT_FALSE(shown(w().cmd_mov[0]));
    list();
    EXPECT_EQ(gridIds(), QStringList({"1", "4", "7", "10", "12"}));
}

TEST_F(ScoreBookListingWindow, NewNightsReachTheChoosers)
{
    open();
    w().Opt_Siai[2]->click();
    EXPECT_EQ(w().Txt_Siai[1]->text(), "4");
    // A night saved while the score book stays loaded.
    db()->ExecuteScript(QStringLiteral("INSERT INTO 試合 (試合ID, シーズンID, 試合, 試合日) VALUES (5, 3, 1, '2024-04-06');"));
    w().Opt_Siai[0]->click();
    w().Opt_Siai[2]->click();
    EXPECT_EQ(w().Txt_Siai[1]->text(), "5");
    EXPECT_EQ(w().Lbl_Siai[2]->text(), "3");
}

TEST_F(ScoreBookListingWindow, EmptyListingKeepsTheCommands)
{
    open();
    w().Opt_Siai[1]->click();
    w().cmd_mov[2]->click(); // season 2
    list();
    ASSERT_EQ(listed(), 4);
    // The season's games go elsewhere; the same listing now finds none.
    db()->ExecuteScript(QStringLiteral("DELETE FROM データ項目 WHERE 試合ID = 3;"));
    list();
    EXPECT_EQ(listed(), 0);
    EXPECT_TRUE(shown(w().DBG_Score));
    EXPECT_TRUE(shown(w().Frm_record));
    EXPECT_TRUE(shown(w().Cmd_Prn[1]));
    EXPECT_EQ(currentId(), "");
    EXPECT_EQ(w().Pct_flame->Shapes(), PinDiagrams::BlankShapes());
}

TEST_F(ScoreBookListingWindow, PinDiagramsFollowTheCurrentRow)
{
    // Game 12 gets a game of its own; game 13 has no フレーム row.
    db()->ExecuteScript(QStringLiteral(
        "UPDATE フレーム SET Flms31 = 8, pin31 = 576, Flms32 = 1, pin32 = 512 WHERE ID = 12;"
        "DELETE FROM フレーム WHERE ID = 13;"));
    open();
    w().Opt_Siai[1]->click();
    w().cmd_mov[2]->click(); // season 2: games 10, 11, 12, 13
    list();
    const QStringList ids = gridIds();
    ASSERT_EQ(ids.size(), 4);
    for (int line = 0; line < 4; ++line) {
        ASSERT_TRUE(w().DBG_Score->ClickLine(line));
        EXPECT_EQ(currentId(), ids[line]);
        const PinDiagrams::Shapes expected = PinDiagrams::Draw_pins(ids[line]);
        EXPECT_EQ(w().Pct_flame->Shapes(), expected) << ids[line].toStdString();
        if (ids[line] == "12") {
            EXPECT_EQ(w().Pct_flame->PinColor(PinDiagrams::ShapeIndex(2, 7)), 2);
            EXPECT_EQ(w().Pct_flame->PinColor(PinDiagrams::ShapeIndex(2, 10)), 3);
            EXPECT_EQ(w().Pct_flame->PinColor(PinDiagrams::ShapeIndex(2, 1)), 1);
        }
        if (ids[line] == "13")
            EXPECT_EQ(w().Pct_flame->Shapes(), PinDiagrams::BlankShapes());
        else
            EXPECT_EQ(w().Pct_flame->PinColor(PinDiagrams::ShapeIndex(0, 5)), 1); // the first-frame strike
    }
}
