// The scorecard writer open beside the individual records while the
// secretary chooses another player there: the sheet is emptied for the new
// choice (or named "全　員" over everybody's tables), and the card would no
// longer be of the game it names.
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

TEST_F(ScoreCardOfTheRecords, ASheetWithoutItsGameGivesNoCard)
{
    struct Case {
        const char* what;
        int row; // of the player grid, 0 everybody
        void (*empty)(Form_Kojin&);
    };
    const Case cases[] = {
        {"another player chosen in the grid", 1, [](Form_Kojin& r) { choose(r, 2); }},
        {"a player handed over from score entry", 1,
         [](Form_Kojin&) { EXPECT_TRUE(WindowOpeners::OpenPlayerRecordsOn(2, QStringLiteral("鈴木      "))); }},
        // The tables of everybody name "全　員" over the sheet of the game shown last.
        {"everybody's season tables", 0, [](Form_Kojin& r) { r.Cmd_SRS->click(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(file(QStringLiteral("p_score.htm")));
        Form_Kojin& r = records(c.row);
        ASSERT_FALSE(r.Txt_score[10]->text().isEmpty());
        r.cmd_html_score->click();
        settle();
        ASSERT_TRUE(Form_HTML_ALL::isLoaded());
        Form_HTML_ALL& w = Form_HTML_ALL::instance();
        ASSERT_TRUE(w.Opt_ALL[1]->isChecked());

        c.empty(r);
        ASSERT_TRUE(r.Txt_Siai[0]->text().isEmpty());
        UiScript::AnswerMsgBox(Ui::Answer::Ok);
        w.page.Cmd_OK->click();
        settle();
        // Said, not written as a card under a name that is not the game's; the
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
