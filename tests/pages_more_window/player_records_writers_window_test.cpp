// The writers the individual records open: the player page of the chosen
// player, and the scorecards of the game shown or of every game of the list.
#include "PagesWindowFixture.h"

#include "frame/forms/Form_Wait.h"
#include "pages/PageText.h"
#include "pages/forms/Form_HTML_ALL.h"
#include "pages/forms/Form_HTML_kojin.h"
#include "platform/gui/data/DataControl.h"
#include "platform/gui/data/DataGrid.h"
#include "platform/settings/SettingsStore.h"
#include "records/forms/Form_Kojin.h"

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

class PlayerRecordsWriters : public PagesWindowTest {
protected:
    void SetUp() override
    {
        PagesWindowTest::SetUp();
        SrsMin = 1;
        SrsMax = 2;
    }
    // The records window on player `row` of its player grid (row n is player n)
    // with his list of every game loaded.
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
    // The sentence the window shows on each row of its list, escaped for a page.
    static std::vector<std::pair<QString, QString>> sentences(Form_Kojin& r)
    {
        std::vector<std::pair<QString, QString>> fill;
        r.cmd_mov[0]->click();
        for (int i = 1; i <= r.data_score->RowCount(); ++i) {
            EXPECT_FALSE(r.Lbl_What->text().isEmpty()) << i;
            fill.push_back({QStringLiteral("{sentence%1}").arg(i), Pages::EscapeHtml(r.Lbl_What->text())});
            r.cmd_mov[3]->click();
        }
        return fill;
    }
};

} // namespace

// Every game of the list, in list order, each with the sentence the window
// shows for it; the window stays on the game it showed.
TEST_F(PlayerRecordsWriters, EveryGameOfTheList)
{
    Form_Kojin& r = records(1);
    ASSERT_EQ(r.data_score->RowCount(), 3);
    const auto fill = sentences(r);
    r.cmd_mov[0]->click();
    r.cmd_mov[3]->click();
    const QString shown = r.Lbl_What->text();
    r.cmd_html_score->click();
    settle();
    ASSERT_TRUE(Form_HTML_ALL::isLoaded());
    Form_HTML_ALL& w = Form_HTML_ALL::instance();
    EXPECT_EQ(CardPageCaller, QStringLiteral("Form_Kojin no Hyoji Score"));
    EXPECT_EQ(w.Caption(), Form_HTML_ALL::CallerCaption);
    w.Opt_ALL[0]->setChecked(true);
    w.page.Cmd_OK->click();
    settle();
    ExpectGolden(file(QStringLiteral("p_score.htm")), QStringLiteral("cards_records_all.htm"), true, fill);
    EXPECT_EQ(r.data_score->CurrentRow(), 1);
    EXPECT_EQ(r.Lbl_What->text(), shown);
    EXPECT_EQ(r.Txt_Siai[0]->text(), QStringLiteral("2023/05/06"));
}

TEST_F(PlayerRecordsWriters, TheGameShown)
{
    Form_Kojin& r = records(1);
    r.cmd_mov[0]->click();
    r.cmd_mov[3]->click();
    const std::vector<std::pair<QString, QString>> fill{
        {QStringLiteral("{sentence1}"), Pages::EscapeHtml(r.Lbl_What->text())}};
    r.cmd_html_score->click();
    settle();
    Form_HTML_ALL& w = Form_HTML_ALL::instance();
    ASSERT_TRUE(w.Opt_ALL[1]->isChecked());
    w.page.Cmd_OK->click();
    settle();
    ExpectGolden(file(QStringLiteral("p_score.htm")), QStringLiteral("cards_records_current.htm"), true, fill);
    EXPECT_FALSE(Form_HTML_ALL::isLoaded());
}

// The player page of the player chosen: defaults from his name, the range of
// the statistics seasons, the page, and the records' buttons enabled after.
TEST_F(PlayerRecordsWriters, PlayerPageOfTheChosenPlayer)
{
    DistinctColours();
    Form_Kojin& r = records(1);
    r.Cmd_SRS->click();
    settle();
    r.Cmd_SRS->setEnabled(false);
    r.Cmd_Tsusan->setEnabled(false);
    r.cmd_html->click();
    settle();
    ASSERT_TRUE(Form_HTML_kojin::isLoaded());
    Form_HTML_kojin& w = Form_HTML_kojin::instance();
    EXPECT_EQ(w.page.Txt_jofo0->text(), QStringLiteral("Player's"));
    EXPECT_EQ(w.page.Txt_jofo1->text(), QStringLiteral("山田選手のシーズン別成績"));
    EXPECT_EQ(w.page.Txt_file->text(), file(QStringLiteral("player.htm")));
    EXPECT_EQ(w.vsc[0]->minimum(), 1);
    EXPECT_EQ(w.vsc[1]->maximum(), 2);
    w.vsc[1]->setValue(2);
    w.vsc[0]->setValue(1);
    EXPECT_EQ(w.txt_se[0]->text(), QStringLiteral("1"));
    EXPECT_EQ(w.txt_se[1]->text(), QStringLiteral("2"));
    w.page.Txt_jofo2->setPlainText(QStringLiteral("説明"));
    ExpectControlsInside(w);
    GrabWindow(w, QStringLiteral("Form_HTML_kojin.png"));
    w.page.Cmd_OK->click();
    settle();
    ExpectGolden(file(QStringLiteral("player.htm")), QStringLiteral("player_both.htm"), true);
    EXPECT_FALSE(Form_HTML_kojin::isLoaded());
    EXPECT_TRUE(r.Cmd_SRS->isEnabled());
    EXPECT_TRUE(r.Cmd_Tsusan->isEnabled());
    EXPECT_EQ(SettingsStore::GetSetting(QStringLiteral("setting"), QStringLiteral("out_k_ssn_e"), QString()),
              QStringLiteral("2"));
}

// Moving one end of the range past the other drags it along; the two checks
// before writing say what is missing and write nothing.
TEST_F(PlayerRecordsWriters, RangeAndChecks)
{
    records(1);
    WindowOpeners::OpenPlayerPage();
    settle();
    Form_HTML_kojin& w = Form_HTML_kojin::instance();
    w.vsc[0]->setValue(1);
    w.vsc[1]->setValue(1);
    w.vsc[0]->setValue(2);
    EXPECT_EQ(w.vsc[1]->value(), 2);
    w.vsc[1]->setValue(1);
    EXPECT_EQ(w.vsc[0]->value(), 1);
    EXPECT_EQ(w.txt_se[0]->text(), QStringLiteral("1"));

    w.Chk_op[0]->setChecked(false);
    w.Chk_op[1]->setChecked(false);
    UiScript::AnswerMsgBox(Ui::Answer::Ok);
    w.page.Cmd_OK->click();
    settle();
    EXPECT_EQ(UiScript::LastShown().text,
              QStringLiteral("少なくともシーズン成績か通算成績のどちらか一方は、チェックを入れてください。"));
    w.Chk_op[1]->setChecked(true);
    Form_Kojin::instance().Txt_Sensyu[0]->setText(QStringLiteral("0"));
    UiScript::AnswerMsgBox(Ui::Answer::Ok);
    w.page.Cmd_OK->click();
    settle();
    EXPECT_EQ(UiScript::LastShown().text, QStringLiteral("選手を選んでください"));
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("player.htm"))));
    EXPECT_TRUE(Form_HTML_kojin::isLoaded());
    EXPECT_FALSE(Form_Wait::isLoaded() && Form_Wait::instance().Visible());
}

// A list in another order (best scratch score first) gives its cards in
// that order; a page that cannot be written leaves the window on its game.
TEST_F(PlayerRecordsWriters, ListInItsOwnOrderAndAFailure)
{
    Form_Kojin& r = records(0);
    r.Cmd_what[2]->click();
    settle();
    ASSERT_EQ(r.data_score->RowCount(), 8);
    r.cmd_mov[5]->click();
    const QString shown = r.Lbl_What->text();
    r.cmd_html_score->click();
    settle();
    Form_HTML_ALL& w = Form_HTML_ALL::instance();
    w.Opt_ALL[0]->setChecked(true);
    w.page.Txt_file->setText(file(QStringLiteral("none/p_score.htm")));
    UiScript::AnswerMsgBox(Ui::Answer::Ok);
    w.page.Cmd_OK->click();
    settle();
    EXPECT_EQ(UiScript::LastShown().text, QStringLiteral("ファイル名がおかしいようです。"));
    EXPECT_EQ(r.data_score->CurrentRow(), 7);
    EXPECT_EQ(r.Lbl_What->text(), shown);

    w.page.Txt_file->setText(file(QStringLiteral("p_score.htm")));
    w.page.Cmd_OK->click();
    settle();
    const QStringList lines = Cp932::decode(FileBytes(file(QStringLiteral("p_score.htm")))).split(QStringLiteral("\r\n"));
    QStringList totals;
    for (const QString& l : lines)
        if (l.startsWith(QStringLiteral("<TR align=center  BGCOLOR=#FFFFE1>    <TD>")))
            totals << l.section(QStringLiteral("<FONT COLOR=#000000>"), 10, 10).section(u'<', 0, 0);
    EXPECT_EQ(totals.join(u','), QStringLiteral("210,200,190,160,160,150,95,95"));
    EXPECT_EQ(r.data_score->CurrentRow(), 7);
}
