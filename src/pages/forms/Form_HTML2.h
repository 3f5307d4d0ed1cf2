#pragma once
// The standings page writer "HTML形式でシーズン成績を出力します。": writes the
// standings of the standings window's range mode (career, one season, a
// range of matches) as all.htm, season.htm or select.htm.
#include "pages/forms/PageWriterControls.h"
#include "platform/gui/ChildWindow.h"

class QAction;
class QMenu;

class Form_HTML2 : public ChildForm<Form_HTML2> {
public:
    Form_HTML2();

    Pages::PageWriterControls page; // boxes, path, すぐ表示, colour, write and back; dialog cd

    QMenu* menu_file = nullptr;
    QAction* menu_go = nullptr;
    QAction* menu_cancel = nullptr;
    QAction* menu_color = nullptr;

    void Cmd_OK_Click();
    void Cmd_End_Click();

protected:
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
};
