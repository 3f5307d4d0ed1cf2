#pragma once
// The radar chart of the standings' current row: four axes, the row's
// quadrilateral hatched in the next of fourteen colours, drawn over the
// earlier rows until the user clears it. Every activation names the row and
// the standings' range in the caption and draws the row once more.
#include "platform/gui/ChildWindow.h"

#include <array>

class PictureBox;
class QAction;
class QLabel;
class QMenu;
class QPushButton;

class Form_chart : public ChildForm<Form_chart> {
public:
    Form_chart();

    QPushButton* cmd_clear = nullptr;
    QPushButton* cmd_close = nullptr;
    QPushButton* Cmd_OK = nullptr;
    PictureBox* Pic = nullptr;
    std::array<QLabel*, 4> Label1{};
    std::array<QLabel*, 4> Label2{};
    QMenu* menu_file = nullptr;
    QAction* menu_OK = nullptr;
    QAction* menu_clear = nullptr;
    QAction* menu_back = nullptr;

    // Palette index of the last quadrilateral drawn, 0 before the first.
    int ChartColor() const { return chartColor_; }
    // Half the area's width and height in its coordinates.
    int HalfWidth() const { return a_; }
    int HalfHeight() const { return h_; }

    void Cmd_OK_Click();
    void cmd_clear_Click();
    void menu_clear_Click();
    void cmd_close_Click();
    void menu_back_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void buildControls();
    void drawAxes();
    void placeBesideStandings();

    int chartColor_ = 0;
    int a_ = 0;
    int h_ = 0;
};
