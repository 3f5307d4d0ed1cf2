// Choosing the night of the news page: stepping, confirming, the probe of the
// night result file, the rule that the page belongs to the night shown.
#include "FlashWindowFixture.h"
#include "frame/forms/Form_Wait.h"
#include "pages/forms/Form_HTML_color.h"

#include <QAction>
#include <QDir>

using namespace Qt::StringLiterals;

namespace {

const QStringList ResultLines{u"2023年5月6日 の試合結果です。"_s, u"順位　 素点　競技点　優Ｐ 　選手名"_s,
                              u"１着 300 310 15 佐藤"_s};

} // namespace

TEST_F(FlashWindowTest, OpensOnTheNewestNightWithWritingDisabled)
{
    Form_sokuho& w = open();
    EXPECT_EQ(w.Caption(), u"HTML形式で試合速報を作成します"_s);
    EXPECT_EQ(shown(w), (QStringList{u"2"_s, u"1"_s, u"3"_s}));
    EXPECT_FALSE(w.Cmd_OK->isEnabled());
    EXPECT_FALSE(w.menu_OK->isEnabled());
    // On the very first use the two sections of the result file are off, the other five on.
    const bool expected[7] = {false, false, true, true, true, true, true};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(w.Chk_op[i]->isChecked(), expected[i]) << i;
    EXPECT_FALSE(w.Chk_open->isChecked());
}

TEST_F(FlashWindowTest, StepsThroughTheNightsAndStopsAtBothEnds)
{
    Form_sokuho& w = open();
    struct Step {
        int button;
        QStringList labels;
    } steps[] = {
        {3, {u"2"_s, u"1"_s, u"3"_s}}, // ">" at the newest night stays
        {2, {u"1"_s, u"2"_s, u"2"_s}},
        {2, {u"1"_s, u"1"_s, u"1"_s}},
        {2, {u"1"_s, u"1"_s, u"1"_s}}, // "<" at the first night stays
        {4, {u"2"_s, u"1"_s, u"3"_s}}, // "》" within the last eleven: the newest
        {1, {u"1"_s, u"1"_s, u"1"_s}}, // "《" within the first ten: the first
        {5, {u"2"_s, u"1"_s, u"3"_s}},
        {0, {u"1"_s, u"1"_s, u"1"_s}},
    };
    for (const Step& s : steps) {
        w.cmd_mov[s.button]->click();
        EXPECT_EQ(shown(w), s.labels) << "after " << w.cmd_mov[s.button]->text().toStdString();
    }
}

TEST_F(FlashWindowTest, ConfirmingSetsTheNightsTextsAndPath)
{
    writeResultFile(u"SD-1-2.txt"_s, ResultLines);
    Form_sokuho& w = open();
    w.cmd_mov[2]->click();
    w.Txt_jofo[0]->setText(u"typed"_s);
    w.SetDescription(u"kept"_s);
    w.cmd_siaiOK->click();
    EXPECT_TRUE(UiScript::ShownBoxes().empty());
    EXPECT_TRUE(w.Cmd_OK->isEnabled());
    EXPECT_TRUE(w.menu_OK->isEnabled());
    EXPECT_EQ(w.Txt_file->text(), QDir(folder_->path()).filePath(u"news1_2.htm"_s));
    EXPECT_EQ(w.Txt_jofo[0]->text(), u"News1-2"_s);
    EXPECT_EQ(w.Txt_jofo[1]->text(), u"第1シーズン　第2試合のニュースです。"_s);
    EXPECT_EQ(w.Description(), u"kept"_s);
    EXPECT_TRUE(w.Chk_op[0]->isEnabled());

    // The save dialog starts in the program folder on the page's default path;
    // cancelling it puts that path back over a typed one.
    w.Txt_file->setText(u"typed.htm"_s);
    UiScript::CancelFileDialog();
    w.cmd_filename->click();
    const UiScript::Shown& dialog = UiScript::LastShown();
    EXPECT_EQ(dialog.kind, UiScript::Kind::SaveFile);
    EXPECT_EQ(dialog.initDir, folder_->path());
    EXPECT_EQ(dialog.filter, u"HTMLファイル (*.htm)|*.htm|HTMLファイル (*.html)|*.html"_s);
    EXPECT_EQ(w.Txt_file->text(), QDir(folder_->path()).filePath(u"news1_2.htm"_s));
    UiScript::ChooseFile(folder_->file(u"other.htm"_s));
    w.cmd_filename->click();
    EXPECT_EQ(w.Txt_file->text(), folder_->file(u"other.htm"_s));
    EXPECT_EQ(QDir::currentPath(), QDir(folder_->path()).canonicalPath());
}

TEST_F(FlashWindowTest, ANightWithoutItsResultFileKeepsTheStoredPreference)
{
    store(u"out_jun"_s, u"1"_s);
    store(u"out_kiroku"_s, u"1"_s);
    // An empty result file counts as missing.
    writeResultFile(u"SD-2-1.txt"_s, {});
    Form_sokuho& w = open();
    ASSERT_TRUE(w.Chk_op[0]->isChecked());
    w.Chk_op[1]->setChecked(false); // the user's choice before confirming
    UiScript::AnswerMsgBox(Ui::Answer::Ok);
    w.cmd_siaiOK->click();
    ASSERT_EQ(UiScript::ShownBoxes().size(), 1u);
    EXPECT_EQ(UiScript::LastShown().text,
              u"この試合の速報用データがありません。\r[順位発表]と[達成された記録]は出力できません"_s);
    EXPECT_EQ(UiScript::LastShown().icon, Ui::Icon::Exclamation);
    EXPECT_EQ(UiScript::LastShown().buttons, Ui::Buttons::OkOnly);
    EXPECT_TRUE(UiScript::LastShown().title.isEmpty());
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(w.Chk_op[i]->isChecked());
        EXPECT_FALSE(w.Chk_op[i]->isEnabled());
    }
    // The choice still succeeds.
    EXPECT_TRUE(w.Cmd_OK->isEnabled());
    EXPECT_EQ(setting(u"out_jun"_s), u"1"_s);
    EXPECT_EQ(setting(u"out_kiroku"_s), u"0"_s);

    // Confirming again does not store the forced blanks.
    UiScript::AnswerMsgBox(Ui::Answer::Ok);
    w.cmd_siaiOK->click();
    EXPECT_EQ(UiScript::ShownBoxes().size(), 2u);
    EXPECT_EQ(setting(u"out_jun"_s), u"1"_s);

    // Closing stores the earlier preference, not the blanks.
    w.Cmd_End->click();
    EXPECT_FALSE(Form_sokuho::isLoaded());
    EXPECT_EQ(setting(u"out_jun"_s), u"1"_s);
    EXPECT_EQ(setting(u"out_kiroku"_s), u"0"_s);

    // Navigating again restores and re-enables them.
    Form_sokuho& again = open();
    UiScript::AnswerMsgBox(Ui::Answer::Ok);
    again.cmd_siaiOK->click();
    again.cmd_mov[2]->click();
    EXPECT_TRUE(again.Chk_op[0]->isEnabled() && again.Chk_op[1]->isEnabled());
    EXPECT_TRUE(again.Chk_op[0]->isChecked());
    EXPECT_FALSE(again.Chk_op[1]->isChecked());
}

TEST_F(FlashWindowTest, ShowingAnotherNightCancelsTheConfirmation)
{
    writeResultFile(u"SD-1-1.txt"_s, ResultLines);
    Form_sokuho& w = open();
    w.cmd_mov[0]->click();
    w.cmd_siaiOK->click();
    ASSERT_EQ(w.Confirmed(), (FlashNight{1, 1, 1}));
    // Moves that stay on the night keep it.
    w.cmd_mov[2]->click();
    w.cmd_mov[0]->click();
    w.cmd_mov[1]->click();
    EXPECT_EQ(w.Confirmed(), (FlashNight{1, 1, 1}));
    EXPECT_TRUE(w.Cmd_OK->isEnabled());
    // Stepping away cancels it: OK and its menu item go grey.
    w.cmd_mov[3]->click();
    EXPECT_EQ(w.Confirmed(), std::nullopt);
    EXPECT_FALSE(w.Cmd_OK->isEnabled());
    EXPECT_FALSE(w.menu_OK->isEnabled());
    // Coming back does not confirm it again by itself.
    w.cmd_mov[2]->click();
    EXPECT_FALSE(w.Cmd_OK->isEnabled());

    // The activation's jump to the newest night cancels it too.
    w.cmd_siaiOK->click();
    ASSERT_TRUE(w.Cmd_OK->isEnabled());
    Form_Wait::instance().Show();
    w.Show();
    QApplication::processEvents();
    Form_Wait::unload();
    EXPECT_EQ(shown(w), (QStringList{u"2"_s, u"1"_s, u"3"_s}));
    EXPECT_EQ(w.Confirmed(), std::nullopt);
    EXPECT_FALSE(w.Cmd_OK->isEnabled());
    // The texts of the last choice stay in their boxes; they are written
    // again when the night shown is confirmed.
    EXPECT_EQ(w.Txt_jofo[0]->text(), u"News1-1"_s);
    UiScript::AnswerMsgBox(Ui::Answer::Ok);
    w.cmd_siaiOK->click();
    EXPECT_EQ(w.Txt_jofo[0]->text(), u"News2-1"_s);
    EXPECT_TRUE(w.Txt_file->text().endsWith(u"news2_1.htm"_s));

    // Reactivated on the confirmed newest night, the choice stays.
    Form_Wait::instance().Show();
    w.Show();
    QApplication::processEvents();
    Form_Wait::unload();
    EXPECT_EQ(w.Confirmed(), (FlashNight{3, 2, 1}));
    EXPECT_TRUE(w.Cmd_OK->isEnabled());
}

TEST_F(FlashWindowTest, TheDescriptionAndThePathOfTheLastPage)
{
    store(u"sokuho_mes"_s, u"前回の説明\r\n二行目"_s);
    store(u"sokuho_filename"_s, u"/srv/club/news1_1.htm"_s);
    Form_sokuho& w = open();
    w.Chk_mes->click();
    EXPECT_EQ(w.Description(), u"前回の説明\r\n二行目"_s);
    // Unticking empties the description, even one typed by the user.
    w.SetDescription(u"typed"_s);
    w.Chk_mes->click();
    EXPECT_EQ(w.Description(), QString());
    w.cmd_mae_file->click();
    EXPECT_EQ(w.Txt_file->text(), u"/srv/club/news1_1.htm"_s);
}

TEST_F(FlashWindowTest, EveryChoiceIsRememberedTheNextTime)
{
    Form_sokuho& w = open();
    const bool chosen[7] = {true, false, false, true, false, true, false};
    w.cmd_mov[0]->click();
    for (int i = 0; i < 7; ++i)
        w.Chk_op[i]->setChecked(chosen[i]);
    w.Chk_open->setChecked(true);
    w.menu_cancel->trigger();
    ASSERT_FALSE(Form_sokuho::isLoaded());
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(setting(Form_sokuho::SectionKeys[i]), chosen[i] ? u"1"_s : u"0"_s) << i;
    EXPECT_EQ(setting(u"br_open"_s), u"1"_s);
    EXPECT_FALSE(SettingsStore::GetSetting(u"form"_s, u"sokuho_left"_s, QString()).isEmpty());
    Form_sokuho& again = open();
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(again.Chk_op[i]->isChecked(), chosen[i]) << i;
    EXPECT_TRUE(again.Chk_open->isChecked());
}

class EmptyFlashWindow : public FlashWindowTest {
protected:
    EmptyFlashWindow() { withNights_ = false; }
};

TEST_F(EmptyFlashWindow, SaysNothingIsStoredYetAndKeepsWritingDisabled)
{
    Form_sokuho& w = open();
    EXPECT_EQ(shown(w), (QStringList{QString(), QString(), QString()}));
    for (QPushButton* b : w.cmd_mov)
        b->click();
    UiScript::AnswerMsgBox(Ui::Answer::Ok);
    w.cmd_siaiOK->click();
    ASSERT_EQ(UiScript::ShownBoxes().size(), 1u);
    EXPECT_EQ(UiScript::LastShown().text, Form_sokuho::NoMatchesMessage);
    EXPECT_FALSE(w.Cmd_OK->isEnabled());
    EXPECT_FALSE(w.menu_OK->isEnabled());
    EXPECT_TRUE(w.Txt_file->text().isEmpty());
}

TEST_F(FlashWindowTest, TheColourButtonAndMenuShowThePageColourWindow)
{
    Form_sokuho& w = open();
    for (bool byMenu : {false, true}) {
        if (byMenu)
            w.menu_color->trigger();
        else
            w.Cmd_color->click();
        ASSERT_TRUE(Form_HTML_color::isLoaded());
        EXPECT_TRUE(Form_HTML_color::instance().Visible());
        // Closing it returns to the flash report, which shows the newest night again.
        w.cmd_mov[0]->click();
        Form_HTML_color::instance().Cmd_End_Click(0);
        QApplication::processEvents();
        EXPECT_FALSE(Form_HTML_color::isLoaded());
        EXPECT_EQ(shown(w), (QStringList{u"2"_s, u"1"_s, u"3"_s}));
    }
}
