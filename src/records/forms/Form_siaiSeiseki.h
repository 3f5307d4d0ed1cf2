#pragma once
// The per-match statistics window "試合単位の統計": every player's
// statistics per night, sorted by one of seven columns ascending or
// descending, for everybody or for the player chosen at its top. Closing it
// unloads it, so every opening starts with an empty list.
#include "platform/gui/ChildWindow.h"

#include <array>

class DataControl;
class DataGrid;
class QAction;
class QGroupBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;

class Form_siaiSeiseki : public ChildForm<Form_siaiSeiseki> {
public:
    Form_siaiSeiseki();

    // The player chooser: 選手 in its stored order, with its four move buttons.
    DataControl* Data_Sensyu = nullptr;
    QLineEdit* Txt_Sensyu = nullptr;
    std::array<QPushButton*, 4> Sensyu_move{}; // first, previous, next, last
    // The list.
    DataControl* Data_Siai = nullptr;
    DataGrid* DBGrid1 = nullptr;
    std::array<QPushButton*, 7> Cmd_what{};
    QGroupBox* Frame_sort = nullptr;
    std::array<QRadioButton*, 2> Opt_sort{}; // 0 ascending, 1 descending
    QPushButton* cmd_back = nullptr;

    QMenu* menu_file = nullptr;
    QAction* menu_off = nullptr;
    QMenu* menu_edit = nullptr;
    std::array<QAction*, 2> menu_sort{};
    std::array<QAction*, 7> menu_what{};

    void Cmd_what_Click(int Index);
    void menu_sort_Click(int Index);
    void cmd_back_Click();
    void menu_off_Click();

protected:
    void Form_Load() override;

private:
    void buildControls();
    void buildMenus();
};
