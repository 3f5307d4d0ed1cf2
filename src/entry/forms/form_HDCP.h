#pragma once
// The handicap registry "シーズン名・選手名・ハンデキャップの追加・変更": the
// season handicaps through the saved query 選手名とHDCP. It opens for browsing
// (rows may be deleted, not edited); "新ハンデ入力" and "データ変更" let the
// grid edit and add, "入力完了" stores the row and browses again. While adding
// or changing, the window's own close commands are off. A row the database
// refuses (a player ID without a player) is said with "入力した選手IDに誤りが
// あります" and keeps the window in its mode for correction. It also opens the
// player and season registries.
#include "platform/gui/ChildWindow.h"

#include <array>
#include <cstdint>

class DataControl;
class DataGrid;
class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;

class form_HDCP : public ChildForm<form_HDCP> {
public:
    form_HDCP();

    enum EntryMode : int16_t { Adding = 0, Changing = 1, Finished = 2 };

    DataControl* Data_HDCP = nullptr;  // saved query 選手名とHDCP
    DataGrid* DBG_hdcp = nullptr;
    QGroupBox* Frame1 = nullptr;       // "追加・変更"
    std::array<QPushButton*, 3> Cmd_Add{};  // 0 add, 1 change, 2 finish
    std::array<QPushButton*, 2> Cmd_New{};  // 0 player registry, 1 season registry
    QPushButton* cmd_back = nullptr;
    std::array<QLabel*, 3> Lbl_mark{};      // "▼" above season ID, player ID, handicap
    QMenu* menu_database = nullptr;
    std::array<QAction*, 3> menu_hdcp{};
    std::array<QAction*, 2> menu_add{};
    QAction* menu_OK = nullptr;

    int16_t HdcpEntryMode = Adding;

    // Event procedures (the menu items call the same).
    void Cmd_Add_Click(int Index);
    void Cmd_New_Click(int Index);
    void cmd_back_Click();
    void menu_hdcp_Click(int Index) { Cmd_Add_Click(Index); }
    void menu_add_Click(int Index) { Cmd_New_Click(Index); }
    void menu_OK_Click() { cmd_back_Click(); }

    static QString RefusedRowMessage();

protected:
    void Form_Load() override;
    void Form_QueryUnload(int& Cancel) override;

private:
    void buildControls();
    void buildMenus();
    QString pendingSeasonRefusal() const;
    void storeAndMoveLast();
    void setEntering(bool on);

    bool entering_ = false; // adding or changing (HdcpEntryMode alone starts at 0)
};
