#pragma once
// The input information window "入力情報": the list of unfinished games that
// the score-sheet window's check writes into Txt_INFO. Other windows read the
// check's result from Txt_INFO (export, hand-off to the evaluation). Closing
// it with its button empties the list; the window stays loaded and hidden.
#include "platform/gui/ChildWindow.h"

class MultiLineTextBox;
class QAction;
class QPushButton;

class Form_INFO : public ChildForm<Form_INFO> {
public:
    Form_INFO();

    MultiLineTextBox* Txt_INFO = nullptr;
    QPushButton* Cmd_OK = nullptr;   // "閉じる (&C)"
    QAction* menu_off = nullptr;     // "閉じる(&X)"

    void Cmd_OK_Click();
};
