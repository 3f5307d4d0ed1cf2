#include "pages/forms/Form_HTML_ALL.h"

#include "frame/forms/Form_Wait.h"
#include "pages/ScoreCardPage.h"
#include "platform/gui/data/DataControl.h"
#include "platform/gui/data/DataGrid.h"
#include "platform/settings/SettingsStore.h"
#include "platform/text/Numbers.h"
#include "records/forms/Form_Kojin.h"
#include "records/forms/Form_Score.h"
#include "shared/SharedState.h"

#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

const QString Form_HTML_ALL::DesignCaption = QStringLiteral("HTML形式でデータを出力します");
const QString Form_HTML_ALL::CallerCaption = QStringLiteral("HTML形式でスコアカードを出力します。");

namespace {

const QString AllRowsKey = QStringLiteral("allor1");
constexpr float OptionsHeight = 420;

// The cards of the score book: its current row, or every row of its list
// read from the list's data (the grid and its current row are not moved).
ScoreCardPage::CardSource scoreBookCards(bool allRows)
{
    return [allRows](const std::function<void(const ScoreCardPage::Card&)>& card) -> int {
        Form_Score* book = Form_Score::loadedInstance();
        if (!book || !book->data_score->IsOpen() || !book->data_score->HasCurrent())
            return 0;
        if (allRows)
            return ScoreCardPage::ScoreBookListCards(book->data_score->Recordset())(card);
        const int row = book->data_score->CurrentRow();
        card(ScoreCardPage::ScoreBookCards::fromGridTexts(
            [book, row](int column) { return book->DBG_Score->CellText(row, column); }));
        return 1;
    };
}

// The cards of the individual records: the game it shows, as its boxes and
// sentence show it, or every game of its list read from the list's data
// with the sentence each would get (its current row, boxes and pin
// diagrams are not moved, so nothing needs putting back, also after a failure).
ScoreCardPage::CardSource playerRecordsCards(bool allRows)
{
    return [allRows](const std::function<void(const ScoreCardPage::Card&)>& card) -> int {
        Form_Kojin* records = Form_Kojin::loadedInstance();
        if (!records || !records->data_score->IsOpen() || !records->data_score->HasCurrent())
            return 0;
        if (allRows)
            return ScoreCardPage::PlayerRecordsListCards(records->data_score->Recordset(), records->ListKind,
                                                         AllPlayersList != 0)(card);
        // A sheet whose game heading was emptied (a new choice of player in
        // the player grid or from score entry, everybody's season tables)
        // shows no game of its own: there is no card to write, only one of
        // empty boxes, or of the last game's boxes, under a name not its own.
        if (records->Txt_Siai[0]->text().isEmpty() && records->Txt_Siai[3]->text().isEmpty())
            return 0;
        ScoreCardPage::Card c;
        c.name = records->Txt_Sensyu[1]->text();
        c.date = records->Txt_Siai[0]->text();
        c.game = records->Txt_Siai[3]->text();
        c.sentence = records->Lbl_What->text();
        for (int b = 0; b < 21; ++b)
            c.boxes[size_t(b)] = records->Txt_MARK[size_t(b)]->text();
        for (int k = 1; k <= 10; ++k)
            c.running[size_t(k - 1)] = records->Txt_score[size_t(k)]->text();
        c.handicap = records->Txt_score[11]->text();
        c.total = records->Txt_score[0]->text();
        card(c);
        return 1;
    };
}

} // namespace

Form_HTML_ALL::Form_HTML_ALL()
    : ChildForm({.name = QStringLiteral("Form_HTML_ALL"),
                 .caption = DesignCaption,
                 .positionPrefix = QStringLiteral("html_all"),
                 .defaultPosition = 100,
                 .clientWidth = 7200,
                 .clientHeight = 3840 + OptionsHeight})
{
    Opt_ALL[0] = AddControl<QRadioButton>(QStringLiteral("Opt_ALL"), 0);
    Opt_ALL[0]->setText(QStringLiteral("表の全てのデータ"));
    Twips::Place(Opt_ALL[0], 2760, 90, 2000, 300);
    Opt_ALL[1] = AddControl<QRadioButton>(QStringLiteral("Opt_ALL"), 1);
    Opt_ALL[1]->setText(QStringLiteral("表のカーソル行のデータ"));
    Twips::Place(Opt_ALL[1], 4800, 90, 2300, 300);
    Opt_ALL[1]->setChecked(true);

    page.Build(this, 120 + OptionsHeight, 3300 + OptionsHeight, [this] { Cmd_OK_Click(); }, [this] { Cmd_End_Click(); });
    page.Cmd_End->setText(QStringLiteral("取消・戻る (&B)"));
    menu_file = AddMenu(QStringLiteral("menu_file"), QStringLiteral("ファイル(&F)"));
    menu_file_ok = AddMenuItem(menu_file, QStringLiteral("menu_file_ok"), QStringLiteral("出力する(&S)"),
                               [this] { Cmd_OK_Click(); });
    menu_file_cancel = AddMenuItem(menu_file, QStringLiteral("menu_file_cancel"), QStringLiteral("やめる(&X)"),
                                   [this] { Cmd_End_Click(); });
    menu_color = AddMenuCommand(QStringLiteral("menu_color"), QStringLiteral("色指定(&C)"), [] { Pages::PageWriterControls::Cmd_color_Click(); });
}

void Form_HTML_ALL::Form_Load()
{
    const auto allRows = Numbers::textToBool(SettingsStore::GetSetting(Pages::SettingSection, AllRowsKey,
                                                                       QStringLiteral("0")));
    if (allRows.value_or(false))
        Opt_ALL[0]->setChecked(true);
    const bool called = ScoreCardPage::CallerOf(CardPageCaller).has_value();
    if (called) {
        SetCaption(CallerCaption);
    }
    page.Load(called ? QStringLiteral("p_score.htm") : QString());
    if (called) {
        page.Txt_jofo0->setText(QStringLiteral("Personal Score"));
        page.Txt_jofo1->setText(QStringLiteral("スコアカード"));
    } else {
        page.Txt_file->clear();
    }
}

void Form_HTML_ALL::Form_Unload(int&)
{
    page.Save();
    SettingsStore::SaveSetting(Pages::SettingSection, AllRowsKey,
                               Opt_ALL[0]->isChecked() ? QStringLiteral("True") : QStringLiteral("False"));
}

void Form_HTML_ALL::Cmd_OK_Click()
{
    const auto caller = ScoreCardPage::CallerOf(CardPageCaller);
    const QString path = page.Path();
    Form_Wait::instance().Show();
    if (!caller) {
        Form_Wait::instance().Hide();
        page.Finish(Pages::Outcome::CannotWrite, path);
        return;
    }
    ScoreCardPage::Request request;
    request.caller = *caller;
    request.texts = page.Texts();
    request.now = QDateTime::currentDateTime();
    request.path = path;
    const bool allRows = Opt_ALL[0]->isChecked();
    const ScoreCardPage::CardSource cards = *caller == ScoreCardPage::Caller::ScoreBook ? scoreBookCards(allRows)
                                                                                         : playerRecordsCards(allRows);
    const Pages::Outcome outcome = ScoreCardPage::WritePage(request, cards);
    // This writer hides the busy window rather than unloading it.
    Form_Wait::instance().Hide();
    if (page.Finish(outcome, path))
        Unload();
}

void Form_HTML_ALL::Cmd_End_Click()
{
    Unload();
}
