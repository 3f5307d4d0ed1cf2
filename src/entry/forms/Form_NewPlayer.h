#pragma once
// The player registry "選手の登録": the table 選手 in a grid that allows
// editing, adding and deleting all the time. Closing stores the row being
// edited; a row the database refuses keeps the window open for correction.
// The everybody row (ID 0) can be neither renamed, renumbered nor deleted.
#include "platform/gui/ChildWindow.h"

class DataControl;
class DataGrid;
class QAction;
class QPushButton;

class Form_NewPlayer : public ChildForm<Form_NewPlayer> {
public:
    Form_NewPlayer();

    DataControl* Data_Sensyu = nullptr;  // table 選手
    DataGrid* DBG_Sensyu = nullptr;
    QPushButton* cmd_back = nullptr;
    QAction* menu_OK = nullptr;

    // Event procedures.
    void cmd_back_Click();
    void menu_OK_Click() { cmd_back_Click(); }
    void DBG_Sensyu_GotFocus();
    void DBG_Sensyu_Edited();

protected:
    void Form_Load() override;
    void Form_QueryUnload(int& Cancel) override;

private:
    bool storePending();
};
