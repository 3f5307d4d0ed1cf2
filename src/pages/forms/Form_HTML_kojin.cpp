/*
 * Collects the choices for one player's page and has PlayerPage write it. Form_Load restores the
 * choices from the settings and Form_Unload stores them again. The two scroll bars hold the season
 * range, and vsc_Change keeps them in order and copies them to the text boxes. Cmd_OK_Click takes
 * the player from the individual records and the range from the text boxes, checks the choice,
 * writes, and closes the window only after success.
 */
#include "pages/forms/Form_HTML_kojin.h"

#include "frame/forms/Form_Wait.h"
#include "pages/PlayerPage.h"
#include "platform/settings/SettingsStore.h"
#include "platform/text/NumberForms.h"
#include "platform/text/Numbers.h"
#include "records/forms/Form_Kojin.h"
#include "shared/SharedState.h"

#include <QCheckBox>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>

namespace {

const QString SeasonsKey = QStringLiteral("out_k_ssn");
const QString FirstKey = QStringLiteral("out_k_ssn_s");
const QString LastKey = QStringLiteral("out_k_ssn_e");
const QString CareerKey = QStringLiteral("out_k_all");
constexpr float OptionsHeight = 900;

// Reads one remembered number. A key never saved reads as 1, so on first use both check boxes are
// on and both ends ask for season 1.
int setting(const QString& key)
{
    return int(Numbers::leadingNumber(SettingsStore::GetSetting(Pages::SettingSection, key, QStringLiteral("1"))));
}

void save(const QString& key, int value)
{
    SettingsStore::SaveSetting(Pages::SettingSection, key, NumberForms::plain(value));
}

} // namespace

Form_HTML_kojin::Form_HTML_kojin()
    : ChildForm({.name = QStringLiteral("Form_HTML_kojin"),
                 .caption = QStringLiteral("ＨＴＭＬ形式で個人成績を出力します。"),
                 .positionPrefix = QStringLiteral("htmlkojin"),
                 .clientWidth = 7200,
                 .clientHeight = 3840 + OptionsHeight})
{
    const char16_t* captions[2] = {u"シーズン成績", u"通算成績"};
    for (int i = 0; i < 2; ++i) {
        Chk_op[size_t(i)] = AddControl<QCheckBox>(QStringLiteral("Chk_op"), i);
        Chk_op[size_t(i)]->setText(QString::fromUtf16(captions[i]));
        Twips::Place(Chk_op[size_t(i)], 240, 90 + 420 * i, 1800, 300);
    }
    for (int i = 0; i < 2; ++i) {
        vsc[size_t(i)] = AddControl<QScrollBar>(QStringLiteral("vsc"), i);
        vsc[size_t(i)]->setOrientation(Qt::Horizontal);
        vsc[size_t(i)]->setSingleStep(1);
        vsc[size_t(i)]->setPageStep(1);
        // Only a placeholder: the real limits are set in Form_Load, from the shared statistics
        // range.
        vsc[size_t(i)]->setRange(1, 1);
        Twips::Place(vsc[size_t(i)], 2760 + 2280 * i, 450, 1920, 255);
        txt_se[size_t(i)] = AddControl<QLineEdit>(QStringLiteral("txt_se"), i);
        txt_se[size_t(i)]->setAlignment(Qt::AlignRight);
        Twips::Place(txt_se[size_t(i)], 2760 + 2280 * i, 90, 1920, 330);
        connect(vsc[size_t(i)], &QScrollBar::valueChanged, this, [this, i] { vsc_Change(i); });
    }
    Label2 = AddControl<QLabel>(QStringLiteral("Label2"));
    Label2->setText(QStringLiteral(">>>"));
    Label2->setAlignment(Qt::AlignCenter);
    Twips::Place(Label2, 4680, 120, 360, 300);

    // Moves the common controls down by OptionsHeight to clear the season options above them: the
    // first row starts at 120 + 900 = 1020 and the buttons at 3300 + 900 = 4200.
    page.Build(this, 120 + OptionsHeight, 3300 + OptionsHeight, [this] { Cmd_OK_Click(); }, [this] { Cmd_End_Click(); });
    page.Cmd_color->setText(QStringLiteral("HTML色指定 (&C)"));
    page.Cmd_End->setText(QStringLiteral("戻　る (&Back)"));
    menu_file = AddMenu(QStringLiteral("menu_file"), QStringLiteral("ファイル(&F)"));
    menu_go = AddMenuItem(menu_file, QStringLiteral("menu_go"), QStringLiteral("出力する(&S)"), [this] { Cmd_OK_Click(); });
    menu_cancel = AddMenuItem(menu_file, QStringLiteral("menu_cancel"), QStringLiteral(" やめる　(&X)"),
                              [this] { Cmd_End_Click(); });
    menu_color = AddMenuCommand(QStringLiteral("menu_color"), QStringLiteral("色指定(&C)"),
                                [] { Pages::PageWriterControls::Cmd_color_Click(); });
}

void Form_HTML_kojin::Form_Load()
{
    // The statistics range first, so that the remembered ends are kept in it
    // (a value outside it ends at its nearest end).
    const int lowest = SrsMin, highest = std::max<int>(SrsMin, SrsMax);
    // If SrsMax lies below SrsMin, both limits are SrsMin: 3 and 0 give the range 3 to 3, never an
    // inverted one.
    for (QScrollBar* bar : vsc)
        bar->setRange(lowest, highest);
    Chk_op[0]->setChecked(setting(SeasonsKey) != 0);
    // Setting a bar runs vsc_Change when its value really changes, so the second bar may move here
    // too. The next line then gives it its own remembered value.
    vsc[0]->setValue(setting(FirstKey));
    vsc[1]->setValue(setting(LastKey));
    Chk_op[1]->setChecked(setting(CareerKey) != 0);
    // QScrollBar sends valueChanged only for a real change. A bar already at its remembered value
    // would leave its box unfilled, so both boxes are written here in any case.
    for (int i = 0; i < 2; ++i)
        txt_se[size_t(i)]->setText(NumberForms::plain(vsc[size_t(i)]->value()));
    page.Load(QStringLiteral("player.htm"));
    page.Txt_jofo0->setText(QStringLiteral("Player's"));
    // Tests isLoaded before asking for the instance, so without the individual records the title
    // simply has no name in front.
    const QString name = Form_Kojin::isLoaded() ? Form_Kojin::instance().Txt_Sensyu[1]->text() : QString();
    page.Txt_jofo1->setText(name + QStringLiteral("選手のシーズン別成績"));
}

void Form_HTML_kojin::Form_Unload(int&)
{
    save(SeasonsKey, Chk_op[0]->isChecked() ? 1 : 0);
    // The range is remembered from the bars, after they have been held to their limits. A season
    // typed into a text box serves the page being written but is not stored.
    save(FirstKey, vsc[0]->value());
    save(LastKey, vsc[1]->value());
    save(CareerKey, Chk_op[1]->isChecked() ? 1 : 0);
    page.Save();
}

// Runs when either bar moves. Index tells KeepRangeInOrder which end the user moved; the resulting
// pair goes back into both bars and both boxes.
void Form_HTML_kojin::vsc_Change(int Index)
{
    // The setValue calls below send valueChanged at once and would re-enter this method with one
    // bar updated and the other not. The flag makes those nested calls return.
    if (keeping_)
        return;
    int first = vsc[0]->value(), last = vsc[1]->value();
    PlayerPage::KeepRangeInOrder(Index, first, last);
    keeping_ = true;
    vsc[0]->setValue(first);
    vsc[1]->setValue(last);
    keeping_ = false;
    txt_se[0]->setText(NumberForms::plain(first));
    txt_se[1]->setText(NumberForms::plain(last));
}

// Turns the Cmd_SRS and Cmd_Tsusan buttons of the individual records back on. If that window is
// not loaded there is nothing to do, and it is not opened for this.
void Form_HTML_kojin::enableRecordButtons()
{
    if (Form_Kojin* records = Form_Kojin::loadedInstance()) {
        records->Cmd_SRS->setEnabled(true);
        records->Cmd_Tsusan->setEnabled(true);
    }
}

void Form_HTML_kojin::Cmd_OK_Click()
{
    PlayerPage::Request request;
    request.seasons = Chk_op[0]->isChecked();
    request.career = Chk_op[1]->isChecked();
    Form_Kojin* records = Form_Kojin::loadedInstance();
    // Stays 0 when the individual records are not loaded, and CheckChoice gets that 0 along with
    // the two check boxes.
    request.playerId = records ? Numbers::leadingNumber(records->Txt_Sensyu[0]->text()) : 0;
    // A message means the choice cannot be written. It is shown before the busy window appears,
    // and this window stays open with its entries.
    if (const auto message = PlayerPage::CheckChoice(request.seasons, request.career, request.playerId)) {
        Ui::MsgBox(*message);
        return;
    }
    // Read from the text boxes, not the bars, so a season typed by hand counts. Such a value has
    // not passed through vsc_Change and may lie outside the bars' limits or order.
    request.firstSeason = Numbers::leadingNumber(txt_se[0]->text());
    request.lastSeason = Numbers::leadingNumber(txt_se[1]->text());
    request.texts = page.Texts();
    request.now = QDateTime::currentDateTime();
    request.path = page.Path();
    Form_Wait::instance().Show();
    const Pages::Outcome outcome = PlayerPage::WritePage(request);
    // The busy window goes before Finish, which may put up a message box or open the browser.
    Form_Wait::unload();
    // After a failure the window stays open for another try, and the records' buttons are left as
    // they are.
    if (page.Finish(outcome, request.path)) {
        enableRecordButtons();
        Unload();
    }
}

void Form_HTML_kojin::Cmd_End_Click()
{
    enableRecordButtons();
    Unload();
}
