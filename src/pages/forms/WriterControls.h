#pragma once
// The controls and operations that the standings, player and scorecard page
// writers share: the boxes of the page title, heading and description, the
// page path with its save dialog, "すぐ表示", the colour button, write and
// back. A writer window inherits them beside its ChildForm, builds them below
// its own controls and writes its page in its Cmd_OK_Click.
#include "pages/PageSkeleton.h"
#include "pages/PageWriteError.h"
#include "platform/gui/UserInterface.h"

#include <QString>

#include <array>
#include <functional>

class ChildWindow;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

class WriterControls {
public:
    std::array<QLabel*, 3> Lbl_jofo{};
    std::array<QLineEdit*, 2> Txt_jofo{};  // 0 title, 1 heading
    QPlainTextEdit* Txt_jofo2 = nullptr;   // Txt_jofo(2): the description, several lines
    QGroupBox* Frame_file = nullptr;       // "　　ＨＴＭＬ ファイルネーム"
    QLineEdit* Txt_file = nullptr;
    QPushButton* cmd_filename = nullptr;
    QCheckBox* Chk_open = nullptr;
    QPushButton* Cmd_color = nullptr;
    QPushButton* Cmd_OK = nullptr;
    QPushButton* Cmd_End = nullptr;
    Ui::CommonDialog Cd; // the save dialog

    struct Captions {
        QString okButton = QStringLiteral("Ｏ　Ｋ (&Save)");
        QString endButton = QStringLiteral("戻　る (&B)");
        QString colourButton = QStringLiteral("色指定 (&C)");
    };

    // The texts of the three boxes as the page writes them.
    Pages::PageTexts Texts() const;
    // The description as typed, its lines joined by CR LF.
    QString Description() const;

    // The save dialog: the chosen path into Txt_file (after a cancel the
    // dialog's last name, the default path until another was chosen).
    void cmd_filename_Click();
    // The page colour window, shown without waiting for it.
    void Cmd_color_Click();

protected:
    // Builds the controls into `window`, from `top` twips down; gives the
    // height they take. `write` and `close` are run by Cmd_OK, the Enter key
    // in Txt_file, and Cmd_End.
    float BuildWriterControls(QWidget* window, float top, const Captions& captions, std::function<void()> write,
                              std::function<void()> close);

    // Form_Load's common part: "すぐ表示" from br_open, the default path of
    // `fileName` in Txt_file (left empty when `fileName` is empty) and the
    // save dialog prepared with it.
    void LoadWriterSettings(const QString& fileName);
    // Form_Unload's common part: "すぐ表示" under br_open.
    void SaveWriterSettings() const;

    // The end of a write. Written: the busy window goes, the page is opened
    // when "すぐ表示" is ticked, and `close` closes the window. Otherwise the
    // busy window goes and the outcome's message is shown; the window stays.
    // `unloadWait`: the busy window is unloaded (else hidden).
    static void ShowBusy();
    void FinishWrite(Pages::Outcome outcome, const QString& path, bool unloadWait, const std::function<void()>& close);
};
