// The standings page writer opened from the standings window: its defaults by
// range mode, the page it writes, its failure and its remembered choice.
#include "PagesWindowFixture.h"

#include "frame/forms/Form_Wait.h"
#include "pages/forms/Form_HTML2.h"
#include "platform/settings/SettingsStore.h"
#include "records/forms/Form_Seiseki.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

using namespace PagesMore;

namespace {

class StandingsWriterWindow : public PagesWindowTest {
protected:
    static Form_Seiseki& standings()
    {
        EXPECT_TRUE(WindowOpeners::OpenStandings());
        settle();
        return Form_Seiseki::instance();
    }
};

} // namespace

TEST_F(StandingsWriterWindow, SeasonPageFromTheStandingsButton)
{
    Form_Seiseki& s = standings();
    s.Opt_when[1]->click();
    s.Vsc_season->setValue(2);
    s.Cmd_SRS_OK->click();
    s.Cmd_html2->click();
    settle();
    ASSERT_TRUE(Form_HTML2::isLoaded());
    Form_HTML2& w = Form_HTML2::instance();
    EXPECT_EQ(w.Caption(), QStringLiteral("HTML形式でシーズン成績を出力します。"));
    EXPECT_EQ(w.page.Txt_jofo0->text(), QStringLiteral("2th series"));
    EXPECT_EQ(w.page.Txt_jofo1->text(), QStringLiteral("第2期のシリーズ成績"));
    EXPECT_EQ(w.page.Txt_file->text(), file(QStringLiteral("season.htm")));
    EXPECT_EQ(w.page.Cmd_End->text(), QStringLiteral("取消・戻る (&B)"));
    w.page.Txt_jofo2->setPlainText(QStringLiteral("今期もよろしく"));
    ExpectControlsInside(w);
    GrabWindow(w, QStringLiteral("Form_HTML2.png"));

    w.page.Cmd_OK->click();
    settle();
    ExpectGolden(file(QStringLiteral("season.htm")), QStringLiteral("standings_season.htm"), true);
    EXPECT_FALSE(Form_HTML2::isLoaded());
    EXPECT_FALSE(Form_Wait::isLoaded());
    EXPECT_TRUE(UiScript::ShownBoxes().empty());
    EXPECT_TRUE(UiScript::StartedPrograms().empty());
}

// The menu entries set the mode first: the career page is written whatever
// the grid shows; the match range takes its heading from the date label.
TEST_F(StandingsWriterWindow, MenuEntriesAndMatchRangeDefaults)
{
    Form_Seiseki& s = standings();
    s.Opt_when[1]->click();
    s.menu_html[1]->trigger();
    settle();
    EXPECT_EQ(SeisekiWhen, 0);
    EXPECT_EQ(Form_HTML2::instance().page.Txt_jofo0->text(), QStringLiteral("All series"));
    EXPECT_EQ(Form_HTML2::instance().page.Txt_file->text(), file(QStringLiteral("all.htm")));
    Form_HTML2::instance().page.Cmd_End->click();
    settle();
    EXPECT_FALSE(Form_HTML2::isLoaded());

    s.Opt_when[2]->click();
    s.HSc_siai[0]->setValue(4);
    s.HSc_siai[1]->setValue(4);
    s.Cmd_SRS_OK->click();
    s.Cmd_html2->click();
    settle();
    Form_HTML2& w = Form_HTML2::instance();
    EXPECT_EQ(w.page.Txt_jofo0->text(), QStringLiteral("Select DATA"));
    EXPECT_EQ(w.page.Txt_jofo1->text(), QStringLiteral("2024/02/10 から 2024/02/10 まで"));
    EXPECT_EQ(w.page.Txt_file->text(), file(QStringLiteral("select.htm")));
}

// A path that cannot be written: the message, the window stays with its
// boxes, and writing again with a good path succeeds and opens the page
// when "すぐ表示" is ticked, which is remembered.
TEST_F(StandingsWriterWindow, FailureLeavesTheWindowOpen)
{
    standings();
    SeisekiWhen = 0;
    Form_HTML2& w = Form_HTML2::instance();
    w.Show();
    w.page.Chk_open->setChecked(true);
    w.page.Txt_file->setText(file(QStringLiteral("no folder/all.htm")));
    UiScript::AnswerMsgBox(Ui::Answer::Ok);
    w.page.Cmd_OK->click();
    settle();
    ASSERT_EQ(UiScript::ShownBoxes().size(), 1u);
    EXPECT_EQ(UiScript::LastShown().text, QStringLiteral("ファイル名がおかしいようです。"));
    ASSERT_TRUE(Form_HTML2::isLoaded());
    EXPECT_EQ(w.page.Txt_jofo0->text(), QStringLiteral("All series"));
    EXPECT_TRUE(UiScript::StartedPrograms().empty());
    EXPECT_FALSE(Form_Wait::isLoaded() && Form_Wait::instance().Visible());

    w.page.Txt_file->setText(file(QStringLiteral("all.htm")));
    w.page.Cmd_OK->click();
    settle();
    EXPECT_TRUE(QFile::exists(file(QStringLiteral("all.htm"))));
    ASSERT_EQ(UiScript::StartedPrograms().size(), 1u);
    EXPECT_TRUE(UiScript::StartedPrograms()[0].argument.endsWith(QStringLiteral("all.htm")));
    EXPECT_FALSE(Form_HTML2::isLoaded());
    EXPECT_EQ(SettingsStore::GetSetting(QStringLiteral("setting"), QStringLiteral("br_open"), QString()),
              QStringLiteral("1"));
    EXPECT_TRUE(Form_HTML2::instance().page.Chk_open->isChecked());
}

// A range without games says so; nothing is written and the window stays.
TEST_F(StandingsWriterWindow, EmptyRangeSaysSo)
{
    Form_Seiseki& s = standings();
    s.Opt_when[2]->click();
    s.HSc_siai[0]->setValue(4);
    s.HSc_siai[1]->setValue(4);
    s.Cmd_SRS_OK->click();
    s.Cmd_html2->click();
    settle();
    s.Txt_Siai[0]->setText(QStringLiteral("10"));
    s.Txt_Siai[1]->setText(QStringLiteral("12"));
    UiScript::AnswerMsgBox(Ui::Answer::Ok);
    Form_HTML2::instance().page.Cmd_OK->click();
    settle();
    EXPECT_EQ(UiScript::LastShown().text, Pages::OutcomeMessage(Pages::Outcome::NoRows));
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("select.htm"))));
    EXPECT_TRUE(Form_HTML2::isLoaded());
}
