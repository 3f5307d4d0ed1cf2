#pragma once
// The player page writer "ＨＴＭＬ形式で個人成績を出力します。": writes
// player.htm for the player chosen in the individual records, with his
// seasons over a range of seasons and his career.
#include "pages/forms/PageWriterControls.h"
#include "platform/gui/ChildWindow.h"

#include <array>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QScrollBar;

class Form_HTML_kojin : public ChildForm<Form_HTML_kojin> {
public:
    Form_HTML_kojin();

    Pages::PageWriterControls page; // boxes, path, すぐ表示, colour, write and back; dialog Cd
    std::array<QCheckBox*, 2> Chk_op{};   // 0 "シーズン成績", 1 "通算成績"
    std::array<QScrollBar*, 2> vsc{};     // first and last season of the range
    std::array<QLineEdit*, 2> txt_se{};   // their values; the page reads the range from these
    QLabel* Label2 = nullptr;             // ">>>"
    QMenu* menu_file = nullptr;
    QAction* menu_go = nullptr;
    QAction* menu_cancel = nullptr;
    QAction* menu_color = nullptr;

    void vsc_Change(int Index);
    void Cmd_OK_Click();
    void Cmd_End_Click();

protected:
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

private:
    void enableRecordButtons();
    bool keeping_ = false;
};
