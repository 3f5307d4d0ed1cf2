#pragma once
// The night set-up window "試合データ設定": a new match ID and today's date
// with one command, the season and venue from their lists (with a quick add
// of either), the match number within the season, and the OK that checks the
// night's identity, stores it in shared state and opens the lineup.
#include "platform/gui/ChildWindow.h"

#include <array>

class DataControl;
class DataGrid;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollBar;
class RisingScrollBar;

class Form_Siai : public ChildForm<Form_Siai> {
public:
    Form_Siai();

    // Txt_Siai: 0 match ID, 1 season ID, 2 year, 3 month, 4 day, 5 venue ID, 6 match number.
    std::array<QLineEdit*, 7> Txt_Siai{};
    std::array<QLabel*, 8> Label1{};
    QPushButton* Cmd_New = nullptr;
    QPushButton* cmd_siaiOK = nullptr;
    QPushButton* cmd_back = nullptr;
    DataControl* data_srs = nullptr;    // シーズン降順
    DataControl* Data_kaijo = nullptr;  // 会場
    DataGrid* DBGrid1 = nullptr;        // seasons
    DataGrid* DBGrid2 = nullptr;        // venues
    std::array<QPushButton*, 2> Cmd_Add{};    // 0 season, 1 venue
    std::array<QLineEdit*, 2> Txt_ADD{};
    std::array<QPushButton*, 2> Cmd_Add_OK{};
    std::array<RisingScrollBar*, 3> VSc_ymd{}; // year, month, day
    QScrollBar* HSc_siai = nullptr;

    QMenu* menu_file = nullptr;
    QAction* menu_newgame = nullptr;
    QAction* menu_OK = nullptr;
    QAction* menu_season = nullptr;
    QAction* menu_kaijo = nullptr;
    QAction* menu_back = nullptr;
    QAction* menu_help = nullptr;

    // Event procedures (the menu items call the same).
    void Cmd_New_Click();
    void cmd_siaiOK_Click();
    void Cmd_Add_Click(int Index);
    void Cmd_Add_OK_Click(int Index);
    void cmd_back_Click();
    void menu_help_Click();
    void VSc_ymd_Change(int Index);
    void HSc_siai_Change();

protected:
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildMenus();
    DataControl* source(int index) const { return index == 0 ? data_srs : Data_kaijo; }
    void storePending(DataControl* data);
    void enableLists(bool on);

    std::array<bool, 2> adding_{false, false};
    bool closingByFrame_ = false;
};
