#pragma once
// The season points race chart "分析－優勝ポイント": for the season in its box,
// one line per leading player over the season's matches, rising at every
// match in which the player won points, with a legend of the first ten.
// Nothing is drawn until the user asks; every activation clears the chart.
#include "platform/gui/ChildWindow.h"

#include <array>

class PictureBox;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollBar;

class Form_ana_p : public ChildForm<Form_ana_p> {
public:
    Form_ana_p();

    QLabel* Label1 = nullptr;
    QLineEdit* Txt_srs = nullptr;
    QScrollBar* HScr_srs = nullptr;
    QLineEdit* Txt_nin = nullptr;
    QScrollBar* HScr_nin = nullptr;
    QPushButton* cmd_p_srs = nullptr;
    QPushButton* cmd_close = nullptr;
    PictureBox* Pic = nullptr;
    PictureBox* Pic_han = nullptr;
    std::array<QLabel*, 10> Lbl_han{};
    QAction* menu_close = nullptr;

    void HScr_srs_Change();
    void HScr_nin_Change();
    void cmd_p_srs_Click();
    void cmd_close_Click();
    void menu_close_Click();

protected:
    void Form_Activate() override;

private:
    void buildControls();
    void resetLegend(double top);
};
