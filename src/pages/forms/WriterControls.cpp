/*
 * Lays out the lower part of a page-writer window and carries a write from the button or the Enter
 * key through to its end. BuildWriterControls has to run first: the control pointers are null
 * until then, and the methods that load, save, read texts and finish follow them.
 * LoadWriterSettings gives the path box and the save dialog the same path, which
 * cmd_filename_Click can replace. The writing itself is left to the window's `write` callback;
 * Texts supplies the words of the page and FinishWrite takes the outcome.
 */
#include "pages/forms/WriterControls.h"

#include "frame/forms/Form_Wait.h"
#include "platform/ProgramFolder.h"
#include "platform/gui/Twips.h"
#include "platform/settings/SettingsStore.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Enter (key code 13) in the path box writes the page.
class EnterWrites : public QObject {
public:
    EnterWrites(QObject* parent, std::function<void()> write) : QObject(parent), write_(std::move(write)) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Qt reports the main Enter key as Key_Return and the one on the number pad as
            // Key_Enter, so both are tested.
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                write_();
                // True ends the event here, so the same key press cannot also reach the box or a
                // default button of the window.
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> write_;
};

template <class W>
W* control(QWidget* parent, const QString& name)
{
    W* w = new W(parent);
    w->setObjectName(name);
    return w;
}

} // namespace

float WriterControls::BuildWriterControls(QWidget* window, float top, const Captions& captions,
                                          std::function<void()> write, std::function<void()> close)
{
    const char16_t* labels[3] = {u"　　ＨＴＭＬ ヘッダ", u"　　ＨＴＭＬ タイトル", u"　　　　説明文"};
    for (int i = 0; i < 3; ++i) {
        Lbl_jofo[size_t(i)] = control<QLabel>(window, QStringLiteral("Label1(%1)").arg(i));
        Lbl_jofo[size_t(i)]->setText(QString::fromUtf16(labels[i]));
        // Captions stand 60 twips lower than their boxes. With i = 2 this gives top + 900, beside
        // the description box at top + 840, which continues the step of 420.
        Twips::Place(Lbl_jofo[size_t(i)], 120, top + 60 + 420 * i, 1800, 255);
    }
    for (int i = 0; i < 2; ++i) {
        Txt_jofo[size_t(i)] = control<QLineEdit>(window, QStringLiteral("Txt_jofo(%1)").arg(i));
        Twips::Place(Txt_jofo[size_t(i)], 1980, top + 420 * i, 4500, 330);
    }
    Txt_jofo2 = control<QPlainTextEdit>(window, QStringLiteral("Txt_jofo(2)"));
    Twips::Place(Txt_jofo2, 1980, top + 840, 4500, 900);

    Frame_file = control<QGroupBox>(window, QStringLiteral("Frame1"));
    Frame_file->setTitle(QStringLiteral("　　ＨＴＭＬ ファイルネーム"));
    Twips::Place(Frame_file, 120, top + 1860, 6360, 1020);
    // A child of the frame, so its position counts from the frame's corner and not from `top`.
    Txt_file = control<QLineEdit>(Frame_file, QStringLiteral("Txt_file"));
    Twips::Place(Txt_file, 120, 300, 6120, 330);
    cmd_filename = control<QPushButton>(Frame_file, QStringLiteral("cmd_filename"));
    cmd_filename->setText(QStringLiteral("HTMLファイル　場所と名前の指定"));
    Twips::Place(cmd_filename, 3240, 660, 3000, 300);

    const float buttons = top + 3000;
    Chk_open = control<QCheckBox>(window, QStringLiteral("Chk_open"));
    Chk_open->setText(QStringLiteral("すぐ表示"));
    Twips::Place(Chk_open, 120, buttons + 60, 1200, 300);
    Cmd_color = control<QPushButton>(window, QStringLiteral("Cmd_color"));
    Cmd_color->setText(captions.colourButton);
    Twips::Place(Cmd_color, 1440, buttons, 1560, 420);
    Cmd_OK = control<QPushButton>(window, QStringLiteral("Cmd_OK"));
    Cmd_OK->setText(captions.okButton);
    Twips::Place(Cmd_OK, 3120, buttons, 1620, 420);
    Cmd_End = control<QPushButton>(window, QStringLiteral("Cmd_End"));
    Cmd_End->setText(captions.endButton);
    Twips::Place(Cmd_End, 4860, buttons, 1620, 420);

    // `window` is the context of these connections, so they end with it. The last two handlers
    // hold `this`, which must therefore stay at its address as long as the window can be clicked.
    QObject::connect(Cmd_OK, &QPushButton::clicked, window, [write] { write(); });
    QObject::connect(Cmd_End, &QPushButton::clicked, window, [close] { close(); });
    QObject::connect(cmd_filename, &QPushButton::clicked, window, [this] { cmd_filename_Click(); });
    QObject::connect(Cmd_color, &QPushButton::clicked, window, [this] { Cmd_color_Click(); });
    // The box is the filter's parent and deletes it; the filter keeps its own copy of `write`.
    Txt_file->installEventFilter(new EnterWrites(Txt_file, write));
    // The buttons start at 3000 and are 420 high, so 540 leaves 120 below them. Change it together
    // with the layout above.
    return 3000 + 540;
}

Pages::PageTexts WriterControls::Texts() const
{
    return {Txt_jofo[0]->text(), Txt_jofo[1]->text(), Description()};
}

QString WriterControls::Description() const
{
    // Qt gives the lines separated by a single LF, so "a", LF, "b" leaves here as four characters.
    QString text = Txt_jofo2->toPlainText();
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

void WriterControls::cmd_filename_Click()
{
    Cd.ShowSave();
    Txt_file->setText(Cd.FileName);
    // The dialog can leave the process in another directory, and relative file names depend on the
    // current one.
    ProgramFolder::makeCurrent();
}

void WriterControls::Cmd_color_Click()
{
    // The page colour window belongs to the page colours; until it is part
    // of the program the pages keep the colours loaded at start-up.
}

void WriterControls::LoadWriterSettings(const QString& fileName)
{
    // A setting never saved reads as "0". Blanks around the value are ignored, and a value other
    // than "1" leaves the box clear.
    Chk_open->setChecked(SettingsStore::GetSetting(Pages::SettingSection, Pages::OpenAfterWritingKey,
                                                   QStringLiteral("0"))
                             .trimmed()
                         == QLatin1String("1"));
    // An empty name skips DefaultPagePath, and the box and the dialog both start without a path.
    const QString path = fileName.isEmpty() ? QString() : Pages::DefaultPagePath(fileName);
    Txt_file->setText(path);
    Cd.InitDir = ProgramFolder::path();
    Cd.FileName = path;
    Cd.Filter = Pages::PageFileFilter;
}

void WriterControls::SaveWriterSettings() const
{
    SettingsStore::SaveSetting(Pages::SettingSection, Pages::OpenAfterWritingKey,
                               Chk_open->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

void WriterControls::ShowBusy()
{
    Form_Wait::instance().Show();
}

void WriterControls::FinishWrite(Pages::Outcome outcome, const QString& path, bool unloadWait,
                                 const std::function<void()>& close)
{
    // The busy window goes before the message or the browser appears. When it is only to be
    // hidden, a null instance means there is nothing to hide.
    if (unloadWait)
        Form_Wait::unload();
    else if (Form_Wait* wait = Form_Wait::loadedInstance())
        wait->Hide();
    if (outcome != Pages::Outcome::Written) {
        Ui::MsgBox(Pages::OutcomeMessage(outcome));
        return;
    }
    if (Chk_open->isChecked())
        Ui::OpenInBrowser(path);
    // Stays last, because `close` may destroy the window and Chk_open with it.
    close();
}
