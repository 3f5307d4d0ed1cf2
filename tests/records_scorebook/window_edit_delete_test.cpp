// Editing cells of the score book in edit mode, and deleting the current game
// or every listed game, each after its two questions.
#include "ScoreBookWindow.h"

#include "records/PinDiagrams.h"

#include <QAction>

namespace {

const QString FirstQuestionOne = QStringLiteral("１件のデータを\rデータベースから削除します。\rよろしいですか？");
const QString FirstQuestionAll = QStringLiteral("現在表示中の全データを\rデータベースから削除します。\rよろしいですか？");
const QString SecondQuestion = QStringLiteral("くどいですけど、本当に削除していいですね？");

// Grid columns.
constexpr int NameCol = 0, DateCol = 1, SeasonCol = 2, MatchCol = 3, GameCol = 4, PointsCol = 5, PlacingCol = 6,
              S10Col = 7, TotalCol = 8, FirstBoxCol = 9, VenueCol = 30, FirstScoreCol = 31;

}

class ScoreBookEditing : public ScoreBookWindow {
protected:
    void SetUp() override
    {
        ScoreBookWindow::SetUp();
        open();
        choosePlayer(2); // 鈴木: games 2, 5, 8, 11, 13
        list();
    }
    static QString stored(const QString& sql) { return DataControl::TextOf(db()->OpenRecordset(sql)->Field(0)); }
    static bool type(int line, int col, const QString& text)
    {
        const bool typed = w().DBG_Score->TypeIntoCell(line, col, text);
        QApplication::processEvents();
        return typed;
    }
};

TEST_F(ScoreBookEditing, OnlyInEditModeAndNeverTheSharedRows)
{
    ASSERT_EQ(gridIds(), QStringList({"2", "5", "8", "11", "13"}));
    EXPECT_FALSE(w().DBG_Score->CellEditable(0, S10Col));
    EXPECT_FALSE(type(0, S10Col, "199"));

    w().Chk_edit->click();
    for (int col : {DateCol, GameCol, PointsCol, PlacingCol, S10Col, TotalCol, FirstBoxCol, FirstBoxCol + 20,
                    FirstScoreCol, FirstScoreCol + 8})
        EXPECT_TRUE(w().DBG_Score->CellEditable(0, col)) << col;
    // The player's name, the match's season and number and the venue's name
    // belong to rows that other games share.
    for (int col : {NameCol, SeasonCol, MatchCol, VenueCol})
        EXPECT_FALSE(w().DBG_Score->CellEditable(0, col)) << col;

    w().Chk_edit->click();
    EXPECT_FALSE(w().DBG_Score->CellEditable(0, S10Col));
}

TEST_F(ScoreBookEditing, EditsReachTheGamesOwnRowsAndKeepThemInStep)
{
    w().Chk_edit->click();
    ASSERT_TRUE(type(1, S10Col, "199"));      // game 5, データ項目 and マーク
    ASSERT_TRUE(type(1, GameCol, "3"));       // its game number in all three rows
    ASSERT_TRUE(type(1, FirstBoxCol + 1, "9")); // M12 of マーク
    ASSERT_TRUE(type(1, FirstScoreCol + 2, "77")); // S3 of マーク
    ASSERT_TRUE(type(1, PlacingCol, "２着"));
    EXPECT_EQ(stored("SELECT S10 FROM データ項目 WHERE ID = 5"), "199");
    EXPECT_EQ(stored("SELECT S10 FROM マーク WHERE ID = 5"), "199");
    EXPECT_EQ(stored("SELECT ｹﾞｰﾑ FROM データ項目 WHERE ID = 5"), "3");
    EXPECT_EQ(stored("SELECT ｹﾞｰﾑ FROM マーク WHERE ID = 5"), "3");
    EXPECT_EQ(stored("SELECT ゲーム FROM フレーム WHERE ID = 5"), "3");
    EXPECT_EQ(stored("SELECT M12 FROM マーク WHERE ID = 5"), "9");
    EXPECT_EQ(stored("SELECT S3 FROM マーク WHERE ID = 5"), "77");
    EXPECT_EQ(stored("SELECT 入賞 FROM データ項目 WHERE ID = 5"), "２着");
    // The IDs and the player of the game stay.
    EXPECT_EQ(rows("SELECT * FROM データ項目 WHERE ID = 5 AND 選手ID = 2 AND 試合ID = 1"), 1);
    EXPECT_EQ(rows("SELECT * FROM マーク WHERE ID = 5 AND 選手ID = 2 AND 試合ID = 1"), 1);
    EXPECT_EQ(rows("SELECT * FROM フレーム WHERE ID = 5 AND 選手ID = 2 AND 試合ID = 1"), 1);
    EXPECT_EQ(cell(1, S10Col), "199");
    EXPECT_FALSE(w().data_score->DataChanged());
    // Other games are untouched.
    EXPECT_EQ(stored("SELECT S10 FROM データ項目 WHERE ID = 2"), "120");
    EXPECT_EQ(UiScript::ShownBoxes().size(), 0u);
}

TEST_F(ScoreBookEditing, RefusedValuesLeaveTheRowAsStored)
{
    w().Chk_edit->click();
    struct Case {
        int col;
        const char* typed;
        const char* query;
        const char* storedValue;
    };
    const Case cases[] = {
        {S10Col, "abc", "SELECT S10 FROM データ項目 WHERE ID = 2", "120"},
        {S10Col, "40000", "SELECT S10 FROM データ項目 WHERE ID = 2", "120"},
        {FirstBoxCol, "XXX", "SELECT M11 FROM マーク WHERE ID = 2", "＊"},
        {DateCol, "2023/13/45", "SELECT 試合日 FROM データ項目 WHERE ID = 2", "2023/04/01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        UiScript::Begin();
        UiScript::AnswerMsgBox(Ui::Answer::Ok);
        const QString before = cell(0, c.col);
        type(0, c.col, QString::fromUtf8(c.typed));
        ASSERT_EQ(UiScript::ShownBoxes().size(), 1u);
        EXPECT_EQ(UiScript::LastShown().text,
                  QStringLiteral("入力された「%1」は、この欄には記録できません。\r記録は元のままです。")
                      .arg(QString::fromUtf8(c.typed)));
        EXPECT_EQ(UiScript::LastShown().buttons, Ui::Buttons::OkOnly);
        EXPECT_EQ(UiScript::Beeps(), 1);
        EXPECT_EQ(stored(QString::fromUtf8(c.query)), QString::fromUtf8(c.storedValue));
        EXPECT_EQ(cell(0, c.col), before);
        EXPECT_FALSE(w().data_score->DataChanged());
    }
}

class ScoreBookDeleting : public ScoreBookWindow {
protected:
    void SetUp() override
    {
        ScoreBookWindow::SetUp();
        DataCount = 15;
        open();
        w().Opt_Siai[1]->click();
        w().cmd_mov[0]->click(); // season 1: games 1..9
        list();
    }
    // The rows of a game in each of its three tables.
    static std::array<int, 3> gameRows(int id)
    {
        return {rows(QStringLiteral("SELECT * FROM データ項目 WHERE ID = %1").arg(id)),
                rows(QStringLiteral("SELECT * FROM マーク WHERE ID = %1").arg(id)),
                rows(QStringLiteral("SELECT * FROM フレーム WHERE ID = %1").arg(id))};
    }
    static void expectSharedRowsKept()
    {
        EXPECT_EQ(rows("選手"), 5);
        EXPECT_EQ(rows("試合"), 4);
        EXPECT_EQ(rows("会場"), 2);
        EXPECT_EQ(rows("シーズン"), 3);
    }
    static void expectQuestion(size_t index, const QString& text)
    {
        ASSERT_GT(UiScript::ShownBoxes().size(), index);
        const UiScript::Shown& box = UiScript::ShownBoxes()[index];
        EXPECT_EQ(box.text, text);
        EXPECT_EQ(box.buttons, Ui::Buttons::YesNo);
        EXPECT_EQ(box.defaultButton, 2);
        EXPECT_EQ(box.icon, Ui::Icon::Stop);
        EXPECT_TRUE(box.systemModal);
    }
    static constexpr std::array<int, 3> Kept{1, 1, 1};
    static constexpr std::array<int, 3> Gone{0, 0, 0};
};

TEST_F(ScoreBookDeleting, CurrentGameAfterTwoYes)
{
    ASSERT_EQ(listed(), 9);
    ASSERT_TRUE(w().DBG_Score->ClickLine(3));
    const QString id = currentId();
    const QString next = gridIds()[4];

    // No to the first question, then No to the second: nothing is deleted.
    answer({Ui::Answer::No});
    w().Cmd_OK[1]->click();
    expectQuestion(0, FirstQuestionOne);
    EXPECT_EQ(UiScript::ShownBoxes().size(), 1u);
    answer({Ui::Answer::Yes, Ui::Answer::No});
    w().menu_del[0]->trigger();
    expectQuestion(2, SecondQuestion);
    EXPECT_EQ(listed(), 9);
    EXPECT_EQ(gameRows(id.toInt()), Kept);

    answer({Ui::Answer::Yes, Ui::Answer::Yes});
    w().Cmd_OK[1]->click();
    EXPECT_EQ(UiScript::ShownBoxes().size(), 5u); // the two questions only, no message after them
    EXPECT_EQ(gameRows(id.toInt()), Gone);
    expectSharedRowsKept();
    EXPECT_EQ(listed(), 8);
    EXPECT_FALSE(gridIds().contains(id));
    // The row after it is current, with its own diagrams.
    EXPECT_EQ(currentId(), next);
    EXPECT_EQ(DataCount, 14);
    EXPECT_TRUE(shown(w().Cmd_OK[1]));
}

TEST_F(ScoreBookDeleting, EveryListedGameAfterTwoYes)
{
    answer({Ui::Answer::Yes, Ui::Answer::No});
    w().Cmd_OK[3]->click();
    expectQuestion(0, FirstQuestionAll);
    expectQuestion(1, SecondQuestion);
    EXPECT_EQ(listed(), 9);
    EXPECT_TRUE(shown(w().Cmd_OK[3]));

    answer({Ui::Answer::Yes, Ui::Answer::Yes});
    UiScript::AnswerMsgBox(Ui::Answer::Ok);
    w().menu_del[1]->trigger();
    ASSERT_EQ(UiScript::ShownBoxes().size(), 5u);
    EXPECT_EQ(UiScript::LastShown().text, "9件のデータを削除しました。");
    EXPECT_EQ(UiScript::LastShown().buttons, Ui::Buttons::OkOnly);
    for (int id = 1; id <= 9; ++id)
        EXPECT_EQ(gameRows(id), Gone) << id;
    for (int id = 10; id <= 13; ++id)
        EXPECT_EQ(gameRows(id), Kept) << id;
    expectSharedRowsKept();
    EXPECT_EQ(DataCount, 6);
    EXPECT_FALSE(shown(w().DBG_Score));
    EXPECT_FALSE(shown(w().Cmd_OK[1]));
    EXPECT_FALSE(shown(w().Cmd_OK[3]));
    EXPECT_TRUE(shown(w().Frm_record));
    EXPECT_FALSE(w().menu_del[0]->isEnabled());
    EXPECT_FALSE(w().menu_del[1]->isEnabled());
}

TEST_F(ScoreBookDeleting, AFailedDeleteSaysSoAndChangesNothing)
{
    // The engine refuses to delete the frame row of game 5.
    db()->ExecuteScript(QStringLiteral(
        "CREATE TRIGGER 削除拒否 BEFORE DELETE ON フレーム WHEN OLD.ID = 5 BEGIN SELECT RAISE(ABORT, 'locked'); END;"));
    const QStringList ids = gridIds();
    const int line = int(ids.indexOf("5"));
    ASSERT_GE(line, 0);
    ASSERT_TRUE(w().DBG_Score->ClickLine(line));

    answer({Ui::Answer::Yes, Ui::Answer::Yes});
    UiScript::AnswerMsgBox(Ui::Answer::Ok);
    w().Cmd_OK[1]->click();
    EXPECT_EQ(UiScript::LastShown().text, "データを削除できませんでした。\rデータベースは削除の前のままです。");
    EXPECT_EQ(gameRows(5), Kept);
    EXPECT_EQ(listed(), 9);
    EXPECT_EQ(currentId(), "5");
    EXPECT_EQ(DataCount, 15);

    // All of them: one game refused, so none is deleted.
    answer({Ui::Answer::Yes, Ui::Answer::Yes});
    UiScript::AnswerMsgBox(Ui::Answer::Ok);
    w().Cmd_OK[3]->click();
    EXPECT_EQ(UiScript::LastShown().text, "データを削除できませんでした。\rデータベースは削除の前のままです。");
    for (int id = 1; id <= 9; ++id)
        EXPECT_EQ(gameRows(id), Kept) << id;
    EXPECT_EQ(listed(), 9);
    EXPECT_TRUE(shown(w().DBG_Score));
    EXPECT_TRUE(shown(w().Cmd_OK[1]));
    EXPECT_TRUE(w().menu_del[1]->isEnabled());
    EXPECT_EQ(DataCount, 15);
}

TEST_F(ScoreBookDeleting, NothingToDeleteInAnEmptyList)
{
    answer({Ui::Answer::Yes, Ui::Answer::Yes});
    UiScript::AnswerMsgBox(Ui::Answer::Ok);
    w().Cmd_OK[3]->click();
    ASSERT_EQ(listed(), 0);
    // The list is empty now; the menu item would still reach the command.
    w().menu_del[0]->setEnabled(true);
    answer({Ui::Answer::Yes, Ui::Answer::Yes});
    w().menu_del[0]->trigger();
    EXPECT_EQ(UiScript::PendingAnswers(), 0);
    EXPECT_EQ(rows("データ項目"), 6);
}

TEST_F(ScoreBookDeleting, TheLastRowAndTheOnlyRow)
{
    // The last listed game: the row before it becomes current, with its diagrams.
    const QStringList ids = gridIds();
    ASSERT_TRUE(w().DBG_Score->ClickLine(8));
    answer({Ui::Answer::Yes, Ui::Answer::Yes});
    w().Cmd_OK[1]->click();
    EXPECT_EQ(gameRows(ids[8].toInt()), Gone);
    EXPECT_EQ(listed(), 8);
    EXPECT_EQ(currentId(), ids[7]);
    EXPECT_EQ(w().Pct_flame->Shapes(), PinDiagrams::Draw_pins(ids[7]));
    EXPECT_NE(w().Pct_flame->Shapes(), PinDiagrams::BlankShapes());

    // The only game of a list: nothing is current afterwards and the diagrams
    // are blank. In match 2 each player has one game (IDs 7, 8, 9 for players
    // 1, 2, 3); one of them was the last row above.
    const int only = ids[8] == "7" ? 8 : 7;
    choosePlayer(only - 6);
    w().Opt_Siai[2]->click();
    w().cmd_mov[0]->click();
    w().cmd_mov[3]->click(); // match 2
    list();
    ASSERT_EQ(gridIds(), QStringList{QString::number(only)});
    answer({Ui::Answer::Yes, Ui::Answer::Yes});
    w().Cmd_OK[1]->click();
    EXPECT_EQ(gameRows(only), Gone);
    EXPECT_EQ(listed(), 0);
    EXPECT_EQ(currentId(), "");
    EXPECT_EQ(w().Pct_flame->Shapes(), PinDiagrams::BlankShapes());
    // Deleting again finds nothing to delete.
    answer({Ui::Answer::Yes, Ui::Answer::Yes});
    w().Cmd_OK[1]->click();
    EXPECT_EQ(UiScript::PendingAnswers(), 0);
    EXPECT_EQ(DataCount, 13);
    expectSharedRowsKept();
}
