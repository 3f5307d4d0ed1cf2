#pragma once
// The score-sheet page writer "HTML形式でスコアを出力します。": writes the
// score book's selection as the page score.htm with the column groups its
// check boxes choose (remembered in the settings), then closes; a failure
// shows its message and leaves the window open with its boxes.
#include "pages/forms/PageWriterControls.h"
#include "platform/gui/ChildWindow.h"

#include <array>

class QAction;
class QCheckBox;
class QGroupBox;
class QMenu;

class Form_HTML : public ChildForm<Form_HTML> {
public:
    Form_HTML();

    Pages::PageWriterControls page;           // Txt_jofo, Txt_file, Chk_open, Cmd_color, Cmd_OK, Cmd_End
    QGroupBox* Frame1 = nullptr;              // "　出力項目"
    std::array<QCheckBox*, 7> Chk_op{};
    QMenu* menu_file = nullptr;
    QAction* menu_go = nullptr;
    QAction* menu_cancel = nullptr;
    QAction* menu_color = nullptr;

    void Cmd_OK_Click();
    void Cmd_End_Click();

    // The settings keys of Chk_op(0) .. Chk_op(6).
    static const std::array<QString, 7> OptionKeys;

protected:
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
};
