#pragma once
// The season registry "シーズンの設定": the table シーズン in a grid that allows
// editing, adding and deleting all the time. Closing stores the row being
// edited; a row the database refuses (a season ID used already) is said and
// keeps the window open for correction.
#include "platform/gui/ChildWindow.h"

class DataControl;
class DataGrid;
class QAction;
class QPushButton;

class form_srs : public ChildForm<form_srs> {
public:
    form_srs();

    DataControl* data_srs = nullptr;  // table シーズン
    DataGrid* DBG_srs = nullptr;
    QPushButton* cmd_back = nullptr;
    QAction* menu_OK = nullptr;

    // Event procedures.
    void cmd_back_Click();
    void menu_OK_Click() { cmd_back_Click(); }
    void DBG_srs_GotFocus();

    // The message of a season row that cannot be stored.
    static QString RefusedRowMessage();

protected:
    void Form_Load() override;
    void Form_QueryUnload(int& Cancel) override;
};
