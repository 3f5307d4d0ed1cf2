#pragma once
// The greeting: what the program is for, the logo and the link to the
// program's home page, with a way to the version window.
#include "platform/gui/ChildWindow.h"

#include <array>

class QAction;
class QLabel;
class QPushButton;
class SkorvikLogo;

class Form_Aisatsu : public ChildForm<Form_Aisatsu> {
public:
    Form_Aisatsu();

    SkorvikLogo* Picture1;
    // Element 0 the description, 4 the link caption, 5 the web address.
    std::array<QLabel*, 6> Label1{};
    QPushButton* Cmd_OK;
    QPushButton* cmd_version;
    QAction* menu_back;  // 戻る
    QAction* menu_ver;   // バージョン情報

    void Cmd_OK_Click();
    void cmd_version_Click();
    // Elements 4 and 5 open the home page in the browser; the others do nothing.
    void Label1_Click(int Index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
