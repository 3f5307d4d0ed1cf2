/*
 * Runs the flash report window from choosing a night to writing its page. Loading restores the
 * stored switches, and activation reads the nights and shows the newest. Confirming the night
 * shown fills in the path and texts and enables OK, which gathers the controls into one request
 * for FlashPage::Write. Showing a different night withdraws the confirmation and disables OK
 * again. The placings and records switches depend on the night's result file, so their ticks may
 * be forced blanks; the enabled state of the boxes tells these from the user's choice.
 */
#include "flash/forms/Form_sokuho.h"

#include "flash/FlashPage.h"
#include "flash/MatchStepping.h"
#include "flash/ResultRows.h"
#include "frame/forms/Form_Wait.h"
#include "pages/NightResultFile.h"
#include "pages/PageSkeleton.h"
#include "pages/forms/Form_HTML_color.h"
#include "platform/ProgramFolder.h"
#include "platform/db/Database.h"
#include "platform/settings/SettingsStore.h"
#include "platform/text/NumberForms.h"
#include "platform/text/Numbers.h"

#include <QAction>
#include <QCheckBox>
#include <QDateTime>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

const QString DatabaseFile = QStringLiteral("skorvik.mdb");
// This and the next name are references, not copies: copying a string defined in another source
// file during start-up could read it before it is constructed.
const QString& Section = Pages::SettingSection;
const QString& BrowserOpenKey = Pages::OpenAfterWritingKey;
const QString MessageKey = QStringLiteral("sokuho_mes");
const QString FileKey = QStringLiteral("sokuho_filename");

QString setting(const QString& key, const QString& missing)
{
    return SettingsStore::GetSetting(Section, key, missing);
}

// A stored switch: "1" ticks it; any other value leaves it clear.
bool ticked(const QString& key, const QString& missing)
{
    return Numbers::textToInt16(setting(key, missing)).value_or(0) == 1;
}

// Writes just the two values that ticked tells apart, so a saved switch reads back unchanged.
void saveSwitch(const QString& key, const QCheckBox* box)
{
    SettingsStore::SaveSetting(Section, key, box->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

// Positions and sizes are in twips, 1440 to the inch, so the default height of 255 is 17 pixels at
// 96 dots per inch.
QLabel* labelAt(QWidget* parent, const QString& name, const QString& caption, double l, double t, double w,
                double h = 255)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    Twips::Place(label, l, t, w, h);
    return label;
}

// Whether the night result file can be read and holds at least one item.
bool resultFileHoldsItems(const QString& path)
{
    const std::optional<Pages::NightResultItems> items = Pages::ReadNightResultFile(path);
    return items && ResultRows::HoldsItems(*items);
}

} // namespace

// The index ties each key to its check box in Chk_op and to its entry in the request's sections.
// Reordering the keys alone would hand a stored choice to another section.
const std::array<QString, 7> Form_sokuho::SectionKeys = {
    QStringLiteral("out_jun"), QStringLiteral("out_kiroku"), QStringLiteral("out_score_s"), QStringLiteral("out_ssn"),
    QStringLiteral("out_all"), QStringLiteral("out_score_b"), QStringLiteral("out_day")};
const QString Form_sokuho::NoResultFileMessage =
    QStringLiteral("この試合の速報用データがありません。\r[順位発表]と[達成された記録]は出力できません");
const QString Form_sokuho::NoMatchesMessage = QStringLiteral("まだ試合が保存されていません。");
const QString Form_sokuho::WriteFailedMessage = QStringLiteral("最新のskorvikで作成されたデータではないようです。");

Form_sokuho::Form_sokuho()
    : ChildForm({.name = QStringLiteral("Form_sokuho"),
                 .caption = QStringLiteral("HTML形式で試合速報を作成します"),
                 .positionPrefix = QStringLiteral("sokuho"),
                 .clientWidth = 9000,
                 .clientHeight = 4980})
{
    buildControls();
    buildMenus();
}

void Form_sokuho::buildControls()
{
    // The match choice along the top.
    labelAt(this, QStringLiteral("Label_siai"), QStringLiteral("試合選択"), 120, 150, 1200);
    labelAt(this, QStringLiteral("Label_id"), QStringLiteral("試合ID"), 1620, 150, 900)->setAlignment(Qt::AlignCenter);
    labelAt(this, QStringLiteral("Label_srs"), QStringLiteral("シーズン　　試合"), 4200, 150, 1800);
    const char16_t* arrows[6] = {u"|<", u"《", u"<", u">", u"》", u">|"};
    const double arrowLeft[6] = {120, 600, 1080, 2580, 3060, 3540};
    // The index doubles as the MatchStepping::Move value sent on a click, so the arrows must stay
    // in the order of that enum. The lambda takes i by value because the loop variable is gone
    // when the click comes.
    for (int i = 0; i < 6; ++i) {
        cmd_mov[i] = AddControl<QPushButton>(QStringLiteral("cmd_mov"), i);
        cmd_mov[i]->setText(QString::fromUtf16(arrows[i]));
        Twips::Place(cmd_mov[i], arrowLeft[i], 450, 450, 375);
        connect(cmd_mov[i], &QPushButton::clicked, this, [this, i] { cmd_mov_Click(i); });
    }
    const double labelLeft[3] = {4200, 5040, 1620};
    // The index order is not the screen order: label 2, the match ID, stands leftmost at 1620,
    // under its caption, and is the wider one.
    for (int i = 0; i < 3; ++i) {
        Lbl_Siai[i] = AddControl<QLabel>(QStringLiteral("Lbl_Siai"), i);
        Lbl_Siai[i]->setFrameShape(QFrame::Panel);
        Lbl_Siai[i]->setFrameShadow(QFrame::Sunken);
        Lbl_Siai[i]->setAlignment(Qt::AlignCenter);
        Twips::Place(Lbl_Siai[i], labelLeft[i], 480, i == 2 ? 900 : 720, 315);
    }
    cmd_siaiOK = AddControl<QPushButton>(QStringLiteral("cmd_siaiOK"));
    cmd_siaiOK->setText(QStringLiteral("試合選択ＯＫ"));
    Twips::Place(cmd_siaiOK, 7140, 450, 1740, 375);
    connect(cmd_siaiOK, &QPushButton::clicked, this, [this] { cmd_siaiOK_Click(); });

    auto* rule = AddControl<QFrame>(QStringLiteral("Line1"));
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    Twips::Place(rule, 120, 960, 8760, 30);

    // The section switches on the left, in the order of the page.
    labelAt(this, QStringLiteral("Label_op"), QStringLiteral("出力項目"), 120, 1080, 1800);
    const char16_t* captions[7] = {u"順位発表", u"達成された記録", u"スコアシート", u"シーズン成績",
                                   u"通算成績", u"スコアブック", u"試合成績"};
    const int pageOrder[7] = {0, 1, 2, 5, 6, 3, 4};
    // The row decides only the place on the screen; the switch keeps its own index. Row 3, for
    // example, holds switch 5, the score book, at a top of 1380 + 3 × 330 = 2370.
    for (int row = 0; row < 7; ++row) {
        const int i = pageOrder[row];
        Chk_op[i] = AddControl<QCheckBox>(QStringLiteral("Chk_op"), i);
        Chk_op[i]->setText(QString::fromUtf16(captions[i]));
        Twips::Place(Chk_op[i], 240, 1380 + row * 330, 1900, 285);
    }

    // The page texts and the file on the right.
    const char16_t* textLabels[3] = {u"　　ＨＴＭＬ ヘッダ", u"　　ＨＴＭＬ タイトル", u"　　　　説明文"};
    for (int i = 0; i < 3; ++i)
        labelAt(this, ControlName(QStringLiteral("Label_jofo"), i), QString::fromUtf16(textLabels[i]), 2160,
                1140 + i * 420, 2500);
    for (int i = 0; i < 2; ++i) {
        Txt_jofo[i] = AddControl<QLineEdit>(QStringLiteral("Txt_jofo"), i);
        Twips::Place(Txt_jofo[i], 4680, 1080 + i * 420, 4200, 330);
    }
    // Registered as element 2 of Txt_jofo but kept in a member of its own, since a box for several
    // lines is another widget type than the two line edits.
    Txt_mes = AddControl<QPlainTextEdit>(QStringLiteral("Txt_jofo"), 2);
    // Without this the Tab key would insert a tab into the description instead of moving to the
    // next control.
    Txt_mes->setTabChangesFocus(true);
    Twips::Place(Txt_mes, 4680, 1920, 4200, 1140);
    Chk_mes = AddControl<QCheckBox>(QStringLiteral("Chk_mes"));
    Chk_mes->setText(QStringLiteral("前回と同じ"));
    Twips::Place(Chk_mes, 2640, 2340, 1380, 285);
    // The clicked signal comes from the user's clicks and not from setChecked, so ticking the box
    // in code leaves the description alone.
    connect(Chk_mes, &QCheckBox::clicked, this, [this] { Chk_mes_Click(); });

    labelAt(this, QStringLiteral("Label_file"), QStringLiteral("　　ＨＴＭＬ ファイルネーム"), 2160, 3240, 2500);
    Txt_file = AddControl<QLineEdit>(QStringLiteral("Txt_file"));
    Twips::Place(Txt_file, 4680, 3180, 4200, 330);
    cmd_filename = AddControl<QPushButton>(QStringLiteral("cmd_filename"));
    cmd_filename->setText(QStringLiteral("HTMLファイル　場所と名前の指定"));
    Twips::Place(cmd_filename, 4680, 3600, 2760, 375);
    connect(cmd_filename, &QPushButton::clicked, this, [this] { cmd_filename_Click(); });
    cmd_mae_file = AddControl<QPushButton>(QStringLiteral("cmd_mae_file"));
    cmd_mae_file->setText(QStringLiteral("前回のファイル"));
    Twips::Place(cmd_mae_file, 7500, 3600, 1380, 375);
    connect(cmd_mae_file, &QPushButton::clicked, this, [this] { cmd_mae_file_Click(); });

    // The buttons along the bottom.
    Cmd_color = AddControl<QPushButton>(QStringLiteral("Cmd_color"));
    Cmd_color->setText(QStringLiteral("色指定 (&C)"));
    Twips::Place(Cmd_color, 120, 4320, 1500, 450);
    connect(Cmd_color, &QPushButton::clicked, this, [this] { Cmd_color_Click(); });
    Cmd_End = AddControl<QPushButton>(QStringLiteral("Cmd_End"));
    Cmd_End->setText(QStringLiteral("取消・戻る (&C)"));
    Twips::Place(Cmd_End, 1740, 4320, 1900, 450);
    connect(Cmd_End, &QPushButton::clicked, this, [this] { Cmd_End_Click(); });
    Chk_open = AddControl<QCheckBox>(QStringLiteral("Chk_open"));
    Chk_open->setText(QStringLiteral("すぐ表示"));
    Twips::Place(Chk_open, 4680, 4400, 1200, 285);
    Cmd_OK = AddControl<QPushButton>(QStringLiteral("Cmd_OK"));
    Cmd_OK->setText(QStringLiteral("Ｏ　Ｋ (&Save)"));
    Twips::Place(Cmd_OK, 6660, 4320, 2220, 450);
    connect(Cmd_OK, &QPushButton::clicked, this, [this] { Cmd_OK_Click(); });
}

void Form_sokuho::buildMenus()
{
    menu_file = AddMenu(QStringLiteral("menu_file"), QStringLiteral("ファイル(&F)"));
    // Menu item and button run the same procedure, so both have to be enabled and disabled
    // together; setWritingEnabled does that.
    menu_OK = AddMenuItem(menu_file, QStringLiteral("menu_OK"), QStringLiteral("出力する(&S)"), [this] { Cmd_OK_Click(); });
    menu_cancel = AddMenuItem(menu_file, QStringLiteral("menu_cancel"), QStringLiteral("やめる(&X)"),
                              [this] { Cmd_End_Click(); });
    menu_color = AddMenuCommand(QStringLiteral("menu_color"), QStringLiteral("色指定(&C)"), [this] { Cmd_color_Click(); });
}

QString Form_sokuho::Description() const
{
    // The text box gives its lines joined by a bare LF, so each LF can be widened to CR LF without
    // doubling a CR.
    QString text = Txt_mes->toPlainText();
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

void Form_sokuho::SetDescription(const QString& text)
{
    QString shown = text;
    // Pairs are replaced before single CRs. The other way round, a CR LF would become two LFs and
    // show an empty line that the text does not have.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    Txt_mes->setPlainText(shown);
}

std::optional<FlashNight> Form_sokuho::Shown() const
{
    // Covers both the starting value -1 and an empty list.
    if (position_ < 0 || position_ >= nights_.size())
        return std::nullopt;
    return nights_[position_];
}

void Form_sokuho::Form_Load()
{
    for (int i = 0; i < 7; ++i)
        Chk_op[i]->setChecked(ticked(SectionKeys[i], QStringLiteral("1")));
    Chk_open->setChecked(ticked(BrowserOpenKey, QStringLiteral("0")));
    // Writing starts disabled; confirming a night in cmd_siaiOK_Click is what enables it.
    setWritingEnabled(false);
    readNights();
}

void Form_sokuho::Form_Activate()
{
    // Coming back from its own busy window or failure message is no return
    // from another window: the night being written stays chosen.
    if (writing_)
        return;
    // Nights saved meanwhile are part of the list; the newest is shown.
    readNights();
    // Going to the last night passes through showPosition, so a confirmed older night loses its
    // confirmation here.
    cmd_mov_Click(MatchStepping::Last);
}

void Form_sokuho::readNights()
{
    try {
        auto db = dao::Database::Open(DatabaseFile);
        // The list is assigned only after the whole query has been read, so an error halfway
        // leaves the earlier list complete.
        nights_ = MatchStepping::StoredNights(*db);
    } catch (const dao::DbError&) {
        // The list stays as it was; the labels keep what they show.
        return;
    }
    // Keeps the position inside a list that has become shorter: position 9 in a list of 6 nights
    // becomes 5, and an empty list gives -1.
    if (position_ >= nights_.size())
        position_ = nights_.isEmpty() ? -1 : int(nights_.size()) - 1;
}

void Form_sokuho::cmd_mov_Click(int Index)
{
    // Confirming a night without result items clears and disables these two switches. A move makes
    // them available again with their stored values, before the step is worked out, so this
    // happens for an empty list too.
    for (int i = 0; i < 2; ++i) {
        Chk_op[i]->setEnabled(true);
        Chk_op[i]->setChecked(ticked(SectionKeys[i], QStringLiteral("0")));
    }
    const std::optional<int> to = MatchStepping::Step(position_, int(nights_.size()), Index);
    if (!to)
        return;
    showPosition(*to);
}

// The position must be a valid index of nights_, as it is used unchecked. Step ensures this by
// giving no value for an empty list and otherwise a row within it.
void Form_sokuho::showPosition(int position)
{
    position_ = position;
    const FlashNight& night = nights_[position];
    Lbl_Siai[0]->setText(NumberForms::plain(night.seasonId));
    Lbl_Siai[1]->setText(NumberForms::plain(night.matchNo));
    Lbl_Siai[2]->setText(NumberForms::plain(night.matchId));
    // A page describes one night: another night shown must be confirmed again.
    if (confirmed_ && !(*confirmed_ == night)) {
        confirmed_.reset();
        setWritingEnabled(false);
    }
}

void Form_sokuho::setWritingEnabled(bool enabled)
{
    Cmd_OK->setEnabled(enabled);
    menu_OK->setEnabled(enabled);
}

void Form_sokuho::cmd_siaiOK_Click()
{
    const std::optional<FlashNight> night = Shown();
    if (!night) {
        Ui::MsgBox(NoMatchesMessage);
        return;
    }
    // A missing or empty result file does not stop the confirmation. It only rules out the two
    // sections copied from that file; the others can still be written.
    if (!resultFileHoldsItems(FlashNames::ResultFilePath(*night))) {
        Ui::MsgBox(NoResultFileMessage, {.icon = Ui::Icon::Exclamation});
        // The user's choice of the two sections is kept; confirming again on
        // a night without its file must not store the forced blanks.
        if (Chk_op[0]->isEnabled()) {
            saveSwitch(SectionKeys[0], Chk_op[0]);
            saveSwitch(SectionKeys[1], Chk_op[1]);
        }
        // Cleared only after the user's ticks have been saved above. The disabled state is also
        // the mark by which Form_Unload knows not to store these blanks.
        for (int i = 0; i < 2; ++i) {
            Chk_op[i]->setChecked(false);
            Chk_op[i]->setEnabled(false);
        }
    }
    // The confirmation holds its own copy of the night, so reading the list again or moving within
    // it cannot change what will be written.
    confirmed_ = *night;
    setWritingEnabled(true);
    // Each confirmation replaces the path, title and heading with the defaults of the night,
    // including anything typed there before. The description is not touched.
    const QString path = Pages::DefaultPagePath(FlashNames::PageFileName(*night));
    Txt_file->setText(path);
    dialog_.InitDir = ProgramFolder::path();
    dialog_.FileName = path;
    dialog_.Filter = Pages::PageFileFilter;
    Txt_jofo[0]->setText(FlashNames::DefaultTitle(*night));
    Txt_jofo[1]->setText(FlashNames::DefaultHeading(*night));
}

// Ticking brings back the description stored at the last successful write, or nothing if none was
// stored; clearing the tick empties the box.
void Form_sokuho::Chk_mes_Click()
{
    SetDescription(Chk_mes->isChecked() ? setting(MessageKey, QString()) : QString());
}

void Form_sokuho::cmd_mae_file_Click()
{
    // The stored path is that of the last page written successfully, and the box becomes empty if
    // there is none.
    Txt_file->setText(setting(FileKey, QString()));
}

void Form_sokuho::cmd_filename_Click()
{
    dialog_.ShowSave();
    // A cancelled dialog gives back the name it was prepared with.
    Txt_file->setText(dialog_.FileName);
    // A Windows file dialog can change the current folder of the process, on which a bare file
    // name such as DatabaseFile may depend.
    ProgramFolder::makeCurrent();
}

void Form_sokuho::Cmd_color_Click()
{
    Form_HTML_color::instance().Show();
}

void Form_sokuho::Cmd_OK_Click()
{
    // The disabled button and menu item normally prevent this case, but the procedure is public
    // and can be called directly.
    if (!confirmed_)
        return;
    FlashPage::Request request;
    // The request takes the confirmed night rather than the position shown, while texts, path and
    // switches are read from the controls at this moment.
    request.night = *confirmed_;
    request.path = Txt_file->text();
    request.title = Txt_jofo[0]->text();
    request.heading = Txt_jofo[1]->text();
    request.description = Description();
    for (int i = 0; i < 7; ++i)
        request.sections[i] = Chk_op[i]->isChecked();
    request.resultFile = FlashNames::ResultFilePath(*confirmed_);
    request.database = DatabaseFile;
    request.writtenAt = QDateTime::currentDateTime();

    // Set before the busy window appears, because showing and closing it can activate this form.
    // Form_Activate would then jump to the newest night and drop the confirmation in the middle of
    // writing.
    writing_ = true;
    Form_Wait::instance().Show();
    const bool written = FlashPage::Write(request);
    Form_Wait::unload();
    if (!written) {
        Ui::MsgBox(WriteFailedMessage);
        // Cleared only after the message is closed, so that activations caused by the message are
        // ignored as well. The night stays confirmed and the user can try again.
        writing_ = false;
        return;
    }
    if (Chk_open->isChecked())
        Ui::OpenInBrowser(request.path);
    // Path and description are stored only after a successful write, so a failed attempt leaves
    // the values behind cmd_mae_file and Chk_mes as they were.
    SettingsStore::SaveSetting(Section, FileKey, request.path);
    SettingsStore::SaveSetting(Section, MessageKey, Description());
    Unload();
}

void Form_sokuho::Cmd_End_Click()
{
    Unload();
}

// Reads back what cmd_siaiOK_Click saved before it forced the blanks; a switch never stored counts
// as clear.
void Form_sokuho::restoreStoredResultSections()
{
    for (int i = 0; i < 2; ++i)
        Chk_op[i]->setChecked(ticked(SectionKeys[i], QStringLiteral("0")));
}

// The first two switches are always enabled and disabled together, so testing the first is enough
// for both. They must be restored before the loop below, which saves whatever the boxes show.
void Form_sokuho::Form_Unload(int& Cancel)
{
    (void)Cancel;
    // Disabled switches hold the blanks forced by a night without its result
    // file, not the user's choice.
    if (!Chk_op[0]->isEnabled())
        restoreStoredResultSections();
    // This does not ask whether a page was written, so switches changed before a cancel are kept
    // too.
    for (int i = 0; i < 7; ++i)
        saveSwitch(SectionKeys[i], Chk_op[i]);
    saveSwitch(BrowserOpenKey, Chk_open);
}
