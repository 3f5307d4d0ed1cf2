// The scorecard page writer opened from the score book: the current game or
// every game of the list, whatever row is current or scrolled to, the list
// as it stands when the page is written, and the choice remembered.
#include "PagesWindowFixture.h"

#include "pages/forms/Form_HTML_ALL.h"
#include "platform/gui/data/DataControl.h"
#include "platform/gui/data/DataGrid.h"
#include "platform/settings/SettingsStore.h"
#include "records/forms/Form_Score.h"

#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace PagesMore;

namespace {

class ScoreCardWriterWindow : public PagesWindowTest {
protected:
    static Form_Score& book(int player)
    {
        EXPECT_TRUE(WindowOpeners::OpenScoreBook());
        settle();
        Form_Score& b = Form_Score::instance();
        if (player > 0) {
            b.Opt_score[1]->click();
            EXPECT_TRUE(b.DBG_Sensyu->ClickLine(player));
        }
        b.Cmd_OK[0]->click();
        settle();
        return b;
    }
    static Form_HTML_ALL& writer(Form_Score& b)
    {
        b.cmd_html_score->click();
        settle();
        EXPECT_TRUE(Form_HTML_ALL::isLoaded());
        return Form_HTML_ALL::instance();
    }
};

} // namespace

TEST_F(ScoreCardWriterWindow, CurrentGameOfTheScoreBook)
{
    Form_Score& b = book(0);
    ASSERT_TRUE(b.DBG_Score->ClickLine(1));
    Form_HTML_ALL& w = writer(b);
    EXPECT_EQ(CardPageCaller, QStringLiteral("Form_Score no Hyoji Score"));
    EXPECT_EQ(w.Caption(), Form_HTML_ALL::CallerCaption);
    EXPECT_EQ(w.page.Txt_jofo0->text(), QStringLiteral("Personal Score"));
    EXPECT_EQ(w.page.Txt_jofo1->text(), QStringLiteral("スコアカード"));
    EXPECT_EQ(w.page.Txt_file->text(), file(QStringLiteral("p_score.htm")));
    EXPECT_TRUE(w.Opt_ALL[1]->isChecked());
    ExpectControlsInside(w);
    GrabWindow(w, QStringLiteral("Form_HTML_ALL.png"));
    // Whatever the hand-off counted, this mode writes one card.
    CardPageCount = 5;
    w.page.Cmd_OK->click();
    settle();
    ExpectGolden(file(QStringLiteral("p_score.htm")), QStringLiteral("cards_book_current.htm"), true);
    EXPECT_FALSE(Form_HTML_ALL::isLoaded());
    EXPECT_EQ(SettingsStore::GetSetting(QStringLiteral("setting"), QStringLiteral("allor1"), QString()),
              QStringLiteral("False"));
}

// Every row of the list, in list order, from a grid scrolled to its last row:
// the grid's current row stays where it is.
TEST_F(ScoreCardWriterWindow, EveryGameOfAScrolledList)
{
    DistinctColours();
    Form_Score& b = book(1);
    ASSERT_EQ(b.data_score->RowCount(), 3);
    ASSERT_TRUE(b.DBG_Score->ClickLine(2));
    Form_HTML_ALL& w = writer(b);
    w.Opt_ALL[0]->setChecked(true);
    w.page.Txt_jofo2->setPlainText(QStringLiteral("山田選手の全ゲーム"));
    w.page.Cmd_OK->click();
    settle();
    ExpectGolden(file(QStringLiteral("p_score.htm")), QStringLiteral("cards_book_all.htm"), true);
    EXPECT_EQ(b.data_score->CurrentRow(), 2);
    EXPECT_EQ(b.DBG_Score->Row(), 2);
    EXPECT_EQ(SettingsStore::GetSetting(QStringLiteral("setting"), QStringLiteral("allor1"), QString()),
              QStringLiteral("True"));
    EXPECT_TRUE(writer(b).Opt_ALL[0]->isChecked());
}

// A list shrunk after the hand-off: the cards are the rows there are when
// the page is written, not the count handed over.
TEST_F(ScoreCardWriterWindow, ShrunkListCountedWhenWritten)
{
    Form_Score& b = book(0);
    Form_HTML_ALL& w = writer(b);
    ASSERT_EQ(CardPageCount, 8);
    db()->Execute(QStringLiteral("DELETE FROM データ項目 WHERE ID IN (2, 5)"));
    db()->Execute(QStringLiteral("DELETE FROM マーク WHERE ID IN (2, 5)"));
    w.Opt_ALL[0]->setChecked(true);
    w.page.Cmd_OK->click();
    settle();
    const QString page = Cp932::decode(FileBytes(file(QStringLiteral("p_score.htm"))));
    EXPECT_EQ(page.count(QStringLiteral("<TABLE border= 1 >")), 6);
    EXPECT_FALSE(page.contains(QStringLiteral("長谷川")));
    EXPECT_TRUE(UiScript::ShownBoxes().empty());
}

// A path that cannot be written: the message, the window stays open.
TEST_F(ScoreCardWriterWindow, FailureKeepsTheWindow)
{
    Form_Score& b = book(0);
    Form_HTML_ALL& w = writer(b);
    w.page.Txt_file->setText(file(QStringLiteral("none/p_score.htm")));
    UiScript::AnswerMsgBox(Ui::Answer::Ok);
    w.page.Cmd_OK->click();
    settle();
    EXPECT_EQ(UiScript::LastShown().text, QStringLiteral("ファイル名がおかしいようです。"));
    EXPECT_TRUE(Form_HTML_ALL::isLoaded());
    EXPECT_EQ(b.data_score->CurrentRow(), 0);
}
