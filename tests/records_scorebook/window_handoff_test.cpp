// What the page writers find in the score book: the scorecard hand-off
// values, the controls and grid cells they read (also while the window is
// hidden), the way back to the hand-off's row, and the commands that open
// the writers.
#include "frame/forms/Form_Wait.h"
#include "ScoreBookWindow.h"
#include "pages/forms/Form_HTML.h"
#include "pages/forms/Form_file.h"

#include <QAction>
#include <QMdiArea>

class ScoreBookHandOff : public ScoreBookWindow {
protected:
    // Another window becomes the active one, as a page writer does.
    static void leave()
    {
        Form_Wait::instance().Show();
        QApplication::processEvents();
    }
    static void comeBack()
    {
        w().Show();
        QApplication::processEvents();
    }
};

TEST_F(ScoreBookHandOff, ScorecardValuesAndTheWayBack)
{
    open();
    list();
    ASSERT_TRUE(w().DBG_Score->ClickLine(5));
    const QString id = currentId();
    const QString bookmark = w().data_score->Bookmark();

    w().cmd_html_score->click();
    EXPECT_EQ(CardPageCaller, "Form_Score no Hyoji Score");
    EXPECT_EQ(CardPageCount, 13);
    EXPECT_EQ(CardPageBookmark, bookmark);
    EXPECT_EQ(currentId(), id);
    EXPECT_EQ(opened.last(), "OpenScoreCardPage");

    // The writer steps through the list while it is the active window...
    leave();
    EXPECT_FALSE(Form_Wait::instance().Visible() == false);
    for (int line = 0; line < 13; ++line)
        ASSERT_TRUE(w().DBG_Score->ClickLine(line));
    EXPECT_NE(currentId(), id);
    // ...and coming back puts the hand-off's row back (and hides the busy window).
    comeBack();
    EXPECT_EQ(currentId(), id);
    EXPECT_FALSE(Form_Wait::instance().Visible());

    // A row the user chose afterwards stays current across a visit elsewhere.
    ASSERT_TRUE(w().DBG_Score->ClickLine(2));
    const QString chosen = currentId();
    leave();
    comeBack();
    EXPECT_EQ(currentId(), chosen);

    // A hand-off of another window's list is not this list's row.
    w().cmd_html_score->click();
    CardPageCaller = QStringLiteral("Form_Kojin no Hyoji Score");
    leave();
    ASSERT_TRUE(w().DBG_Score->ClickLine(9));
    comeBack();
    EXPECT_EQ(w().data_score->CurrentRow(), 9);
}

TEST_F(ScoreBookHandOff, CountCoversTheWholeListWhicheverRowIsCurrent)
{
    open();
    w().Opt_Siai[1]->click();
    w().cmd_mov[0]->click();
    list(); // season 1: 9 games
    for (int line : {0, 4, 8}) {
        ASSERT_TRUE(w().DBG_Score->ClickLine(line));
        w().cmd_html_score->click();
        EXPECT_EQ(CardPageCount, 9);
        EXPECT_EQ(w().data_score->CurrentRow(), line);
    }
    // An empty list hands nothing over and opens nothing.
    opened.clear();
    CardPageCount = -1;
    db()->ExecuteScript(QStringLiteral("DELETE FROM データ項目;"));
    list();
    w().cmd_html_score->click();
    EXPECT_EQ(CardPageCount, -1);
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(ScoreBookHandOff, GridCellsTheScorecardReads)
{
    open();
    choosePlayer(3);
    list();
    ASSERT_EQ(gridIds().first(), "3");
    // Columns 0 to 8: name, date, season, match number, game, points, placing, scratch, total.
    QStringList numbers;
    for (int col = 0; col <= 8; ++col)
        numbers << cell(0, col);
    EXPECT_EQ(numbers, QStringList({"O'Brien", "2023/04/01", "1", "1", "1", "0", "    ", "130", "135"}));
    // Columns 9 to 29: the 21 box texts; 31 to 39: the running scores after frames 1 to 9.
    QStringList boxes;
    for (int col = 9; col <= 29; ++col)
        boxes << cell(0, col);
    QStringList expectedBoxes(21, QStringLiteral("　"));
    expectedBoxes[0] = "＊";
    expectedBoxes[2] = "7";
    expectedBoxes[3] = "／";
    EXPECT_EQ(boxes, expectedBoxes);
    QStringList scores;
    for (int col = 31; col <= 39; ++col)
        scores << cell(0, col);
    EXPECT_EQ(scores, QStringList({"13", "23", "33", "43", "53", "63", "73", "83", "93"}));
    EXPECT_EQ(cell(0, 30), "中央ボウル");
    // The captions over the boxes: the frame numbers, "１" "０" over the tenth frame.
    EXPECT_EQ(w().DBG_Score->ColumnCaption(9), "１");
    EXPECT_EQ(w().DBG_Score->ColumnCaption(10), "");
    EXPECT_EQ(w().DBG_Score->ColumnCaption(25), "９");
    EXPECT_EQ(w().DBG_Score->ColumnCaption(27), "１");
    EXPECT_EQ(w().DBG_Score->ColumnCaption(28), "０");
    EXPECT_EQ(w().DBG_Score->ColumnCaption(29), "");
    EXPECT_EQ(w().DBG_Score->ColumnCaption(31), "");
}

TEST_F(ScoreBookHandOff, ControlsStayReadableWhileHidden)
{
    open();
    choosePlayer(1);
    w().Opt_Siai[2]->click();
    w().cmd_mov[0]->click(); // match 1
    list();
    w().Cmd_OK[2]->click();
    EXPECT_FALSE(w().Visible());
    EXPECT_TRUE(Form_Score::isLoaded());
    // What the text export and the score-sheet page read.
    EXPECT_EQ(w().Txt_Sensyu->text(), "1");
    EXPECT_EQ(w().txt_sen_name->text(), "佐藤");
    EXPECT_TRUE(w().Opt_score[1]->isChecked());
    EXPECT_TRUE(w().Opt_Siai[2]->isChecked());
    EXPECT_FALSE(w().Opt_Siai[1]->isChecked());
    EXPECT_EQ(w().Txt_Siai[1]->text(), "1");
    EXPECT_EQ(w().Txt_Siai[0]->text(), "1");
    EXPECT_EQ(w().Lbl_Siai[1]->text(), "2023/04/01");
    EXPECT_EQ(w().Lbl_Siai[2]->text(), "1");
    EXPECT_EQ(w().Lbl_Siai[3]->text(), "1");
    EXPECT_EQ(cell(0, 0), "佐藤");
    // The launcher shows it again with its choices and list.
    open();
    EXPECT_TRUE(w().Visible());
    EXPECT_EQ(gridIds(), QStringList({"1", "4"}));
    // The close box hides it too.
    w().SubWindow()->close();
    QApplication::processEvents();
    EXPECT_TRUE(Form_Score::isLoaded());
    EXPECT_FALSE(w().Visible());
}

TEST_F(ScoreBookHandOff, OutputCommandsReachTheirWriters)
{
    open();
    list();
    opened.clear();
    const int windows = int(MdiFrame::Current()->ClientArea()->subWindowList().size());
    w().Cmd_Prn[1]->click();
    w().menu_text->trigger();
    w().Cmd_Prn[2]->click();
    w().menu_html->trigger();
    w().cmd_html_score->click();
    QApplication::processEvents();
    EXPECT_EQ(opened, QStringList({"OpenScoreBookText", "OpenScoreBookText", "OpenScoreSheetPage",
                                   "OpenScoreSheetPage", "OpenScoreCardPage"}));
    // Each writer opens beside the score book, once however often it is asked for.
    EXPECT_LE(MdiFrame::Current()->ClientArea()->subWindowList().size(), windows + 3);
    EXPECT_TRUE(Form_file::isLoaded());
    EXPECT_TRUE(Form_HTML::isLoaded());
    // Nothing in the score book changed.
    EXPECT_EQ(listed(), 13);
    EXPECT_TRUE(w().Visible());
}

TEST_F(ScoreBookHandOff, HelpPage)
{
    open();
    w().menu_h->trigger();
    ASSERT_EQ(UiScript::StartedPrograms().size(), 1u);
    EXPECT_TRUE(UiScript::StartedPrograms()[0].argument.endsWith("svh_score.htm"));
}
