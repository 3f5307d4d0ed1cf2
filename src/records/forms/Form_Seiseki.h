#pragma once
// The standings window "　統計成績 ": one row per player for the whole
// history, one season or a range of match IDs, with its printout, the season
// points race chart, the standings page and the radar chart of the current
// row. A browse window: going back hides it; it keeps its choices and stores
// them, with its position and height, whenever it loses the focus.
#include "platform/gui/ChildWindow.h"
#include "records/StandingsRanges.h"

#include <array>

class DataControl;
class DataGrid;
class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollBar;

class Form_Seiseki : public ChildForm<Form_Seiseki> {
public:
    Form_Seiseki();

    QGroupBox* Frame1 = nullptr;
    std::array<QRadioButton*, 4> Opt_when{}; // 0 career, 1 season, 2 match range, 3 period (never shown)
    QLabel* Label1 = nullptr;
    std::array<QLineEdit*, 1> Txt_srs{};
    QScrollBar* Vsc_season = nullptr;
    QLabel* Label3 = nullptr;
    std::array<QLineEdit*, 2> Txt_Siai{};
    std::array<QScrollBar*, 2> HSc_siai{};
    QLabel* Lbl_info = nullptr;
    QPushButton* Cmd_SRS_OK = nullptr;
    QCheckBox* Chk_srs = nullptr;
    QPushButton* cmd_graph = nullptr;
    QPushButton* Cmd_html2 = nullptr;
    QCheckBox* Chk_chart = nullptr;
    std::array<QPushButton*, 1> Cmd_OP{};
    QPushButton* Cmd_End = nullptr;
    DataGrid* DBGrid1 = nullptr;
    DataControl* Data2 = nullptr;

    QMenu* menu_file = nullptr;
    std::array<QAction*, 2> menu_html{};
    QAction* menu_off = nullptr;
    QAction* menu_tusan = nullptr;
    QAction* menu_h = nullptr;

    // Event procedures (menu items call the same).
    void Cmd_SRS_OK_Click();
    void Opt_when_Click(int Index);
    void Chk_srs_Click();
    void Vsc_season_Change();
    void HSc_siai_Change(int Index);
    void Cmd_html2_Click();
    void menu_html_Click(int Index);
    void menu_tusan_Click();
    void cmd_graph_Click();
    void Chk_chart_Click();
    void DBGrid1_RowClick();
    void Cmd_End_Click();
    void menu_off_Click();
    void menu_h_Click();
    void Cmd_OP_Click(int Index);

    // The option button that is selected (0..3).
    int SelectedOption() const;
    // The dates of the match IDs, as the window read them when it loaded.
    const Standings::MatchDates& MatchDates() const { return matchDates_; }

    static constexpr float FixedWidth = 9420;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override;
    void Form_Resize() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildControls();
    void buildMenus();
    bool loadRanges();
    // Selects option `index` as a click does, when it is not selected yet.
    void selectOption(int index);
    void setRangeLimits();
    void fitGrid();

    Standings::MatchDates matchDates_;
    bool resizing_ = false;
};
