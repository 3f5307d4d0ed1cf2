#pragma once
// The scorecard page writer "HTML形式でスコアカードを出力します。": writes
// p_score.htm, one card for the current game of the caller's list or one for
// every game of it, from the score book or the individual records (the
// caller named in the hand-off CardPageCaller).
#include "pages/forms/PageWriterControls.h"
#include "platform/gui/ChildWindow.h"

#include <array>

class QAction;
class QMenu;
class QRadioButton;

class Form_HTML_ALL : public ChildForm<Form_HTML_ALL> {
public:
    Form_HTML_ALL();

    static const QString DesignCaption;  // "HTML形式でデータを出力します"
    static const QString CallerCaption;  // "HTML形式でスコアカードを出力します。"

    Pages::PageWriterControls page; // boxes, path, すぐ表示, colour, write and back; dialog Cd
    std::array<QRadioButton*, 2> Opt_ALL{}; // 0 every row of the list, 1 the current row
    QMenu* menu_file = nullptr;
    QAction* menu_file_ok = nullptr;
    QAction* menu_file_cancel = nullptr;
    QAction* menu_color = nullptr;

    void Cmd_OK_Click();
    void Cmd_End_Click();

protected:
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
};
