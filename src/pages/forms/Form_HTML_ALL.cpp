#include "pages/forms/Form_HTML_ALL.h"

#include "pages/ScoreCardPage.h"
#include "platform/gui/data/DataControl.h"
#include "platform/gui/data/DataGrid.h"
#include "platform/settings/SettingsStore.h"
#include "platform/text/Numbers.h"
#include "records/forms/Form_Score.h"
#include "shared/SharedState.h"

#include <QDateTime>
#include <QLineEdit>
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

} // namespace

Form_HTML_ALL::Form_HTML_ALL()
    : ChildForm({.name = QStringLiteral("Form_HTML_ALL"),
                 .caption = DesignCaption,
                 .positionPrefix = QStringLiteral("html_all"),
                 .defaultPosition = 100,
                 .clientWidth = 6600,
                 .clientHeight = 3780 + OptionsHeight})
{
    Opt_ALL[0] = AddControl<QRadioButton>(QStringLiteral("Opt_ALL"), 0);
    Opt_ALL[0]->setText(QStringLiteral("表の全てのデータ"));
    Twips::Place(Opt_ALL[0], 1980, 90, 2200, 300);
    Opt_ALL[1] = AddControl<QRadioButton>(QStringLiteral("Opt_ALL"), 1);
    Opt_ALL[1]->setText(QStringLiteral("表のカーソル行のデータ"));
    Twips::Place(Opt_ALL[1], 4200, 90, 2300, 300);
    Opt_ALL[1]->setChecked(true);

    Captions captions;
    captions.endButton = QStringLiteral("取消・戻る (&B)");
    BuildWriterControls(this, 120 + OptionsHeight, captions, [this] { Cmd_OK_Click(); }, [this] { Cmd_End_Click(); });
    menu_file = AddMenu(QStringLiteral("menu_file"), QStringLiteral("ファイル(&F)"));
    menu_file_ok = AddMenuItem(menu_file, QStringLiteral("menu_file_ok"), QStringLiteral("出力する(&S)"),
                               [this] { Cmd_OK_Click(); });
    menu_file_cancel = AddMenuItem(menu_file, QStringLiteral("menu_file_cancel"), QStringLiteral("やめる(&X)"),
                                   [this] { Cmd_End_Click(); });
    menu_color = AddMenuCommand(QStringLiteral("menu_color"), QStringLiteral("色指定(&C)"), [this] { Cmd_color_Click(); });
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
        Txt_jofo[0]->setText(QStringLiteral("Personal Score"));
        Txt_jofo[1]->setText(QStringLiteral("スコアカード"));
    }
    LoadWriterSettings(called ? QStringLiteral("p_score.htm") : QString());
}

void Form_HTML_ALL::Form_Unload(int&)
{
    SaveWriterSettings();
    SettingsStore::SaveSetting(Pages::SettingSection, AllRowsKey,
                               Opt_ALL[0]->isChecked() ? QStringLiteral("True") : QStringLiteral("False"));
}

void Form_HTML_ALL::Cmd_OK_Click()
{
    const auto caller = ScoreCardPage::CallerOf(CardPageCaller);
    const QString path = Txt_file->text();
    ShowBusy();
    if (!caller) {
        FinishWrite(Pages::Outcome::CannotWrite, path, false, [] {});
        return;
    }
    ScoreCardPage::Request request;
    request.caller = *caller;
    request.texts = Texts();
    request.now = QDateTime::currentDateTime();
    request.path = path;
    const bool allRows = Opt_ALL[0]->isChecked();
    const ScoreCardPage::CardSource cards = *caller == ScoreCardPage::Caller::ScoreBook
                                                ? scoreBookCards(allRows)
                                                : ScoreCardPage::CardSource([](const auto&) { return 0; });
    FinishWrite(ScoreCardPage::WritePage(request, cards), path, false, [this] { Unload(); });
}

void Form_HTML_ALL::Cmd_End_Click()
{
    Unload();
}
