/*
 * Lets the user choose the column groups and texts of the score sheet and starts the writing. The
 * selection is not held here: loading and OK both read it from the controls of Form_Score. OK
 * gathers a ScoreSheetRequest, passes it to WriteScoreSheetPage and lets the shared page controls
 * judge the outcome. Check boxes, settings keys and request columns share one index from 0 to 6,
 * so the order of the three must change together.
 */
#include "pages/forms/Form_HTML.h"

#include "frame/forms/Form_Wait.h"
#include "pages/ScoreSheetPage.h"
#include "platform/gui/Twips.h"
#include "platform/settings/SettingsStore.h"
#include "records/forms/Form_Score.h"

#include <QAction>
#include <QCheckBox>
#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>

const std::array<QString, 7> Form_HTML::OptionKeys = {
    QStringLiteral("out_s_name"), QStringLiteral("out_s_ssn"), QStringLiteral("out_s_stg"),
    QStringLiteral("out_s_gam"),  QStringLiteral("out_s_yup"), QStringLiteral("out_s_ten"),
    QStringLiteral("out_s_mark"),
};

namespace {

// Falls back to All when neither of the two options is checked, so there is always a valid choice.
ScoreBook::MatchChoice matchChoiceOf(const Form_Score& book)
{
    if (book.Opt_Siai[2]->isChecked())
        return ScoreBook::MatchChoice::Match;
    if (book.Opt_Siai[1]->isChecked())
        return ScoreBook::MatchChoice::Season;
    return ScoreBook::MatchChoice::All;
}

} // namespace

Form_HTML::Form_HTML()
    : ChildForm({.name = QStringLiteral("Form_HTML"),
                 .caption = QStringLiteral("HTML形式でスコアを出力します。"),
                 .positionPrefix = QStringLiteral("html"),
                 .clientWidth = 7200,
                 .clientHeight = 4920})
{
    page.Build(this, 120, 4380, [this] { Cmd_OK_Click(); }, [this] { Cmd_End_Click(); });

    Frame1 = AddControl<QGroupBox>(QStringLiteral("Frame1"));
    Frame1->setTitle(QStringLiteral("　出力項目"));
    Twips::Place(Frame1, 120, 3120, 6840, 1140);
    static const char16_t* const captions[7] = {u"選手名",         u"シーズン番号", u"ステージ番号", u"ゲーム番号",
                                                u"優勝Ｐ・入賞名", u"得点・競技点", u"マーク"};
    for (int i = 0; i < 7; ++i) {
        Chk_op[size_t(i)] = new QCheckBox(QString::fromUtf16(captions[i]), Frame1);
        Chk_op[size_t(i)]->setObjectName(ControlName(QStringLiteral("Chk_op"), i));
        // Four boxes to a row, in twips: box 5 goes to column 1 of row 1, at 120 + 1680 = 1800
        // across and 300 + 390 = 690 down.
        Twips::Place(Chk_op[size_t(i)], 120 + (i % 4) * 1680, 300 + (i / 4) * 390, 1620, 300);
    }

    menu_file = AddMenu(QStringLiteral("menu_file"), QStringLiteral("ファイル(&F)"));
    menu_go = AddMenuItem(menu_file, QStringLiteral("menu_go"), QStringLiteral("出力する(&S)"), [this] { Cmd_OK_Click(); });
    menu_cancel = AddMenuItem(menu_file, QStringLiteral("menu_cancel"), QStringLiteral("やめる(&X)"),
                              [this] { Cmd_End_Click(); });
    menu_color = AddMenuCommand(QStringLiteral("menu_color"), QStringLiteral("色指定(&C)"),
                                [] { Pages::PageWriterControls::Cmd_color_Click(); });
}

void Form_HTML::Form_Load()
{
    // A key not yet stored reads as "1", so every group starts out checked. Any stored value other
    // than "1" clears its box.
    for (int i = 0; i < 7; ++i)
        Chk_op[size_t(i)]->setChecked(
            SettingsStore::GetSetting(Pages::SettingSection, OptionKeys[size_t(i)], QStringLiteral("1")) ==
            QLatin1String("1"));
    page.Load(Pages::ScoreSheetFileName);

    const Form_Score& book = Form_Score::instance();
    // Filled in after page.Load, so the texts made from the current selection are the ones that
    // stand.
    page.Txt_jofo0->setText(Pages::ScoreSheetTitle);
    page.Txt_jofo1->setText(Pages::ScoreSheetHeading(book.Opt_score[1]->isChecked(), book.txt_sen_name->text(),
                                                     matchChoiceOf(book), book.Lbl_Siai[0]->text(),
                                                     book.Lbl_Siai[1]->text()));
}

// Cancel is left untouched, so this window never refuses to close. The choices are saved here
// rather than in Cmd_OK_Click, which keeps them after a cancel too.
void Form_HTML::Form_Unload(int& Cancel)
{
    (void)Cancel;
    for (int i = 0; i < 7; ++i)
        SettingsStore::SaveSetting(Pages::SettingSection, OptionKeys[size_t(i)],
                                   Chk_op[size_t(i)]->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    page.Save();
}

void Form_HTML::Cmd_OK_Click()
{
    Form_Wait::instance().Show();
    // Taken once, so that the writing and Finish speak of the same file.
    const QString path = page.Path();
    const Form_Score& book = Form_Score::instance();
    Pages::ScoreSheetRequest request;
    request.texts = page.Texts();
    for (int i = 0; i < 7; ++i)
        request.columns[size_t(i)] = Chk_op[size_t(i)]->isChecked();
    request.selection = Pages::ScoreBookSelection::FromTexts(book.Txt_Sensyu->text(), matchChoiceOf(book),
                                                             book.Txt_Siai[0]->text(), book.Txt_Siai[1]->text());
    request.matchSeasonText = book.Lbl_Siai[2]->text();
    request.matchNumberText = book.Lbl_Siai[3]->text();
    const Pages::Outcome outcome = Pages::WriteScoreSheetPage(path, request, QDateTime::currentDateTime());
    // The wait window goes before Finish, which may have a message to show. Only when Finish
    // returns true does this window close; otherwise it stays open for another try.
    Form_Wait::unload();
    if (page.Finish(outcome, path))
        Unload();
}

void Form_HTML::Cmd_End_Click()
{
    Unload();
}
