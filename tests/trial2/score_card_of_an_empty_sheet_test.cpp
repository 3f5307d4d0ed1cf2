// The scorecard writer open beside the individual records while the
// secretary chooses another player there: the sheet is emptied for the new
// choice, and the game it showed is no longer the one the card would name.
#include "../pages_more_window/PagesWindowFixture.h"

#include "pages/PageWriteError.h"
#include "pages/forms/Form_HTML_ALL.h"
#include "platform/gui/data/DataGrid.h"
#include "records/forms/Form_Kojin.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace PagesMore;

namespace {

class ScoreCardOfTheRecords : public PagesWindowTest {
protected:
    static Form_Kojin& records(int row)
    {
        EXPECT_TRUE(WindowOpeners::OpenPlayerRecords());
        settle();
        Form_Kojin& r = Form_Kojin::instance();
        EXPECT_TRUE(r.DBG_Sensyu->ClickLine(row));
        r.DBG_Sensyu_RowClick();
        r.DBG_Sensyu_LostFocus();
        r.Cmd_what[4]->click();
        settle();
        return r;
    }
    static void choose(Form_Kojin& r, int row)
    {
        EXPECT_TRUE(r.DBG_Sensyu->ClickLine(row));
        r.DBG_Sensyu_RowClick();
        r.DBG_Sensyu_LostFocus();
        settle();
    }
};

TEST_F(ScoreCardOfTheRecords, AnEmptiedSheetGivesNoCardOfEmptyBoxes)
{
    struct Case {
        const char* what;
        void (*empty)(Form_Kojin&);
    };
    const Case cases[] = {
        {"another player chosen in the grid", [](Form_Kojin& r) { choose(r, 2); }},
        {"a player handed over from score entry",
         [](Form_Kojin&) { EXPECT_TRUE(WindowOpeners::OpenPlayerRecordsOn(2, QStringLiteral("鈴木      "))); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(file(QStringLiteral("p_score.htm")));
        Form_Kojin& r = records(1);
        ASSERT_FALSE(r.Txt_score[10]->text().isEmpty());
        r.cmd_html_score->click();
        settle();
        ASSERT_TRUE(Form_HTML_ALL::isLoaded());
        Form_HTML_ALL& w = Form_HTML_ALL::instance();
        ASSERT_TRUE(w.Opt_ALL[1]->isChecked());

        c.empty(r);
        ASSERT_TRUE(r.Txt_score[10]->text().isEmpty());
        UiScript::AnswerMsgBox(Ui::Answer::Ok);
        w.page.Cmd_OK->click();
        settle();
        // Said, not written as a card of empty boxes under the new name; the
        // writer stays for a game to be chosen.
        EXPECT_FALSE(QFile::exists(file(QStringLiteral("p_score.htm"))));
        EXPECT_EQ(UiScript::LastShown().text, Pages::OutcomeMessage(Pages::Outcome::NoRows));
        EXPECT_TRUE(Form_HTML_ALL::isLoaded());

        // A game on the sheet again: its card is written.
        r.Cmd_what[4]->click();
        settle();
        w.page.Cmd_OK->click();
        settle();
        EXPECT_TRUE(QFile::exists(file(QStringLiteral("p_score.htm"))));
        EXPECT_FALSE(Form_HTML_ALL::isLoaded());
        r.Unload();
        settle();
    }
}

} // namespace
