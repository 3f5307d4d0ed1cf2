#pragma once
// The controls every page-writer window shares, built into the window and
// wired to the page-writer conventions, so that a writer window only adds its
// own options and the call of its page writer:
//   Txt_jofo(0) title, Txt_jofo(1) heading, Txt_jofo(2) description (the
//   user's own text and markup, written as typed), Txt_file with the save
//   dialog cmd_filename, Chk_open "すぐ表示" (setting br_open), Cmd_color
//   "色指定 (&C)" (the colour window), Cmd_OK "Ｏ　Ｋ (&Save)", Cmd_End
//   "戻　る (&B)". Enter in Txt_file presses Cmd_OK.
//
//   controls.Build(this, top);             // in the constructor
//   controls.Load("score.htm");            // in Form_Load: Chk_open, default path, dialog
//   controls.Save();                       // in Form_Unload: br_open
//   controls.Finish(outcome, path);        // after writing: message, or browser
#include "pages/PageSkeleton.h"
#include "pages/PageWriteError.h"
#include "platform/gui/UserInterface.h"

#include <QString>

#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace Pages {

struct PageWriterControls {
    std::array<QLabel*, 4> labels{};      // the captions of the four boxes
    QLineEdit* Txt_jofo0 = nullptr;       // Txt_jofo(0)
    QLineEdit* Txt_jofo1 = nullptr;       // Txt_jofo(1)
    QPlainTextEdit* Txt_jofo2 = nullptr;  // Txt_jofo(2)
    QLineEdit* Txt_file = nullptr;
    QPushButton* cmd_filename = nullptr;
    Ui::CommonDialog CommonDialog1;
    QCheckBox* Chk_open = nullptr;
    QPushButton* Cmd_color = nullptr;
    QPushButton* Cmd_OK = nullptr;
    QPushButton* Cmd_End = nullptr;

    // The boxes from `top` (twips) down; the buttons at `buttonsTop`.
    // `write` and `close` are the window's Cmd_OK_Click and Cmd_End_Click.
    void Build(QWidget* window, double top, double buttonsTop, std::function<void()> write,
               std::function<void()> close);
    // Chk_open from br_open, Txt_file and the dialog from the default path.
    void Load(const QString& pageFileName);
    void Save() const;
    PageTexts Texts() const;
    QString Path() const;
    void cmd_filename_Click();
    // Shows the colour window (one for the program) without waiting for it.
    static void Cmd_color_Click();
    // After a write: true when written (the page is opened in the browser
    // when Chk_open is ticked); otherwise shows the failure's message.
    bool Finish(Outcome outcome, const QString& path) const;
};

}
