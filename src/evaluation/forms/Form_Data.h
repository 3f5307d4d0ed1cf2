#pragma once
// The evaluation window "データ処理": score entry opens it after the hand-off.
// The user chooses which result windows to show, how the night is counted,
// ranked and given points (typed points in the boxes beside it), calculates
// as often as wanted, and then saves the night, goes back to score entry or
// discards the night. The calculation and the save themselves are the plain
// functions of src/evaluation; the window holds the choices and the results
// of its last complete calculation.
#include "evaluation/NightResults.h"
#include "platform/gui/ChildWindow.h"

#include <array>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;

class Form_Data : public ChildForm<Form_Data> {
public:
    Form_Data();

    // Window widths in twips: the typed-points boxes lie beyond the narrow one.
    static constexpr float NarrowWidth = 5700;
    static constexpr float WideWidth = 8600;
    static const QString HelpPage; // "svh_tokei.htm"

    std::array<QCheckBox*, 2> Chk_Data{};   // 0 award window, 1 points list
    QCheckBox* Chk_HCP = nullptr;
    QCheckBox* Chk_STSP = nullptr;
    std::array<QCheckBox*, 1> Chk_rule{};
    std::array<QRadioButton*, 3> Opt_PntTarget{};
    std::array<QRadioButton*, 3> Opt_PntCalc{};
    std::array<QLineEdit*, 30> Txt_Pnt{};
    std::array<QLabel*, 30> Label2{};
    QPushButton* Cmd_Data = nullptr;
    QPushButton* Cmd_File = nullptr;
    std::array<QPushButton*, 2> cmd_back{};
    QGroupBox* Frame_Data = nullptr;    // "表示するデータ"
    QGroupBox* Frame_Count = nullptr;   // "表示するデータの集計方法"
    QGroupBox* Frame_Points = nullptr;  // "勝利ポイントのつけ方　"
    QGroupBox* Frame_Target = nullptr;  // "対象"
    QGroupBox* Frame_Calc = nullptr;    // "計算方法"

    QMenu* menu_file = nullptr;
    QAction* menu_calc = nullptr;
    QAction* menu_save = nullptr;
    QAction* menu_back = nullptr;
    QAction* menu_clear = nullptr;
    QAction* menu_h = nullptr;

    // The choices as they stand in the controls.
    EvaluationOptions Options() const;
    // The results of the last complete calculation; saving writes these.
    const NightResults& Results() const { return results_; }
    bool Calculated() const { return calculated_; }

    // Event procedures (the menu items call the same).
    void Cmd_Data_Click();
    void Cmd_File_Click();
    void cmd_back_Click(int Index);
    void Chk_HCP_Click();
    void Opt_PntCalc_Click(int Index);
    void menu_h_Click();

protected:
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildMenus();
    void setSaveEnabled(bool enabled);

    NightResults results_;
    bool calculated_ = false;
    bool closingByFrame_ = false;
};
