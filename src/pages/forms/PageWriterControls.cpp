/*
 * Provides the controls and steps that the page writer windows share. A window calls Build once in
 * its constructor, Load when it opens and Save when it closes. To write, it takes Texts and Path,
 * produces the page itself and passes the outcome to Finish, whose result tells it whether to
 * close. The write and close actions come from the window as callbacks, so nothing here knows what
 * kind of page is written.
 */
#include "pages/forms/PageWriterControls.h"

#include "pages/forms/Form_HTML_color.h"
#include "platform/ProgramFolder.h"
#include "platform/gui/ChildWindow.h"
#include "platform/gui/Twips.h"
#include "platform/settings/SettingsStore.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace Pages {

namespace {

// Creates a named control as a child of parent. Qt deletes it with that parent, so the pointers
// kept in this class do not own anything. The default index of -1 is for a control that is not
// part of an array.
template <class W>
W* control(QWidget* parent, const QString& name, int index = -1)
{
    W* w = new W(parent);
    w->setObjectName(ControlName(name, index));
    return w;
}

} // namespace

// Creates the controls in window, with the text rows starting at top and the buttons at
// buttonsTop. The connections capture this, so the object must stay at the same address while
// window can still send clicks.
void PageWriterControls::Build(QWidget* window, double top, double buttonsTop, std::function<void()> write,
                               std::function<void()> close)
{
    static const char16_t* const captions[4] = {u"　　ＨＴＭＬ ヘッダ", u"　　ＨＴＭＬ タイトル", u"　　　　説明文",
                                                u"　　ＨＴＭＬ ファイルネーム"};
    // The large gap before the last row makes room for the multi-line box. With top at 1020 the
    // rows start at 1020, 1440, 1860 and 3180, and the box, 1200 high, ends at 3060.
    const double rowTop[4] = {top, top + 420, top + 840, top + 2160};
    for (int i = 0; i < 4; ++i) {
        labels[size_t(i)] = control<QLabel>(window, QStringLiteral("Label1"), i);
        labels[size_t(i)]->setText(QString::fromUtf16(captions[i]));
        Twips::Place(labels[size_t(i)], 60, rowTop[i] + 45, 2640, 300);
    }
    Txt_jofo0 = control<QLineEdit>(window, QStringLiteral("Txt_jofo"), 0);
    Twips::Place(Txt_jofo0, 2760, rowTop[0], 4200, 345);
    Txt_jofo1 = control<QLineEdit>(window, QStringLiteral("Txt_jofo"), 1);
    Twips::Place(Txt_jofo1, 2760, rowTop[1], 4200, 345);
    Txt_jofo2 = control<QPlainTextEdit>(window, QStringLiteral("Txt_jofo"), 2);
    // Without this a multi-line box takes the Tab key as text and the keyboard could not move on
    // to the next control.
    Txt_jofo2->setTabChangesFocus(true);
    Twips::Place(Txt_jofo2, 2760, rowTop[2], 4200, 1200);
    Txt_file = control<QLineEdit>(window, QStringLiteral("Txt_file"));
    Twips::Place(Txt_file, 2760, rowTop[3], 4200, 345);
    cmd_filename = control<QPushButton>(window, QStringLiteral("cmd_filename"));
    cmd_filename->setText(QStringLiteral("HTMLファイル　場所と名前の指定"));
    Twips::Place(cmd_filename, 4080, rowTop[3] + 420, 2880, 375);

    Chk_open = control<QCheckBox>(window, QStringLiteral("Chk_open"));
    Chk_open->setText(QStringLiteral("すぐ表示"));
    Twips::Place(Chk_open, 120, buttonsTop + 45, 1200, 300);
    Cmd_color = control<QPushButton>(window, QStringLiteral("Cmd_color"));
    Cmd_color->setText(QStringLiteral("色指定 (&C)"));
    Twips::Place(Cmd_color, 1440, buttonsTop, 1560, 405);
    Cmd_OK = control<QPushButton>(window, QStringLiteral("Cmd_OK"));
    Cmd_OK->setText(QStringLiteral("Ｏ　Ｋ (&Save)"));
    Twips::Place(Cmd_OK, 3960, buttonsTop, 1440, 405);
    Cmd_End = control<QPushButton>(window, QStringLiteral("Cmd_End"));
    Cmd_End->setText(QStringLiteral("戻　る (&B)"));
    Twips::Place(Cmd_End, 5520, buttonsTop, 1440, 405);

    QObject::connect(cmd_filename, &QPushButton::clicked, window, [this] { cmd_filename_Click(); });
    QObject::connect(Cmd_color, &QPushButton::clicked, window, [] { Cmd_color_Click(); });
    QObject::connect(Cmd_OK, &QPushButton::clicked, window, write);
    // Enter in the file name box writes the page just as the button does.
    QObject::connect(Txt_file, &QLineEdit::returnPressed, window, write);
    QObject::connect(Cmd_End, &QPushButton::clicked, window, close);
}

// Restores the check box and proposes a path for pageFileName. The box and the dialog get the same
// path; a caller that changes Txt_file afterwards leaves the dialog's name as it was.
void PageWriterControls::Load(const QString& pageFileName)
{
    // Only the exact text "1" turns the box on; a missing setting reads as "0".
    Chk_open->setChecked(SettingsStore::GetSetting(SettingSection, OpenAfterWritingKey, QStringLiteral("0")) ==
                         QLatin1String("1"));
    const QString path = DefaultPagePath(pageFileName);
    Txt_file->setText(path);
    CommonDialog1.InitDir = ProgramFolder::path();
    CommonDialog1.FileName = path;
    CommonDialog1.Filter = PageFileFilter;
}

void PageWriterControls::Save() const
{
    SettingsStore::SaveSetting(SettingSection, OpenAfterWritingKey,
                               Chk_open->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

// The order is fixed by PageTexts, which is filled by position: header, title, then the
// description with its line breaks.
PageTexts PageWriterControls::Texts() const
{
    return {Txt_jofo0->text(), Txt_jofo1->text(), Txt_jofo2->toPlainText()};
}

QString PageWriterControls::Path() const
{
    return Txt_file->text();
}

// The dialog starts from its own FileName, not from text typed into the box, and the name it holds
// afterwards replaces that text.
void PageWriterControls::cmd_filename_Click()
{
    // A cancelled dialog keeps its last name, which comes back into the box.
    CommonDialog1.ShowSave();
    Txt_file->setText(CommonDialog1.FileName);
}

// Needs no object, so the windows' menu commands can call it without capturing anything.
// Form_HTML_color::instance() is the same window for every writer.
void PageWriterControls::Cmd_color_Click()
{
    Form_HTML_color::instance().Show();
}

// Ends a write: a failure is reported and gives false, so the caller keeps its window open, while
// success gives true. The path comes from the caller, so the browser opens the file named in the
// request even if the box has changed since.
bool PageWriterControls::Finish(Outcome outcome, const QString& path) const
{
    if (outcome != Outcome::Written) {
        Ui::MsgBox(OutcomeMessage(outcome));
        return false;
    }
    if (Chk_open->isChecked())
        Ui::OpenInBrowser(path);
    return true;
}

}
