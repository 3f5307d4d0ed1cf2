#pragma once
// The score-book text export "ファイルへ出力します": writes the score book's
// selection into a text file (default data.txt in the current directory) in
// the one-line layout ("簡易出力") or the two-line layout, marks normalised
// or as stored; closes after a successful write, stays open after a failure.
#include "platform/gui/ChildWindow.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

class Form_file : public ChildForm<Form_file> {
public:
    Form_file();

    QCheckBox* Chk_Kani = nullptr;   // "簡易出力"
    QCheckBox* Chk_izon = nullptr;   // "設定ファイルで指定したマークで出力"
    QLabel* Label1 = nullptr;        // "　　ファイルネーム"
    QLineEdit* Txt_file = nullptr;
    QPushButton* Cmd_OK = nullptr;   // "Ｏ　Ｋ (&S)"
    QPushButton* Cmd_End = nullptr;  // "もどる (&C)"
    QMenu* menu_file = nullptr;
    QAction* menu_out = nullptr;
    QAction* menu_cancel = nullptr;

    void Chk_Kani_Click();
    void Cmd_OK_Click();
    void Cmd_End_Click();

protected:
    void Form_Load() override;
};
