#pragma once
// The page colour window "HTMLの色指定": one for the whole program, opened by
// every page writer's colour button. It shows the eight page colours as they
// are stored, lets the user pick each in the colour dialog, and keeps and
// saves them with "O K (&Save)" or drops them with "変更を取り消して戻る
// (&Back)" or the close box. The window's own background is the page
// background and its text the heading colour.
#include "pages/PageColours.h"
#include "platform/gui/ChildWindow.h"
#include "platform/gui/UserInterface.h"

#include <array>

class QAction;
class QLabel;
class QMenu;
class QPushButton;

class Form_HTML_color : public ChildForm<Form_HTML_color> {
public:
    Form_HTML_color();

    QLabel* Label1 = nullptr;                 // "文字色　　　　背景色"
    std::array<QLabel*, 4> Lbl_color{};       // 0 一般項目欄, 1 入賞項目欄, 2 平均欄, 3 全般・タイトル
    std::array<QLabel*, 4> Label2{};          // swatches: 0 page, 1 ordinary, 2 emphasised, 3 totals
    std::array<QPushButton*, 2> Cmd_End{};    // 0 drop, 1 keep and save
    Ui::CommonDialog cd;
    QMenu* menu_file = nullptr;
    QAction* menu_go = nullptr;
    QAction* menu_cancel = nullptr;

    // The working copies shown and edited while the window is open.
    const Pages::PageColourSet& Editing() const { return edit_; }

    void Label2_Click(int Index);
    void Lbl_color_Click(int Index);
    void Form_Click() { Label2_Click(0); }
    void Cmd_End_Click(int Index);

protected:
    void Form_Load() override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void showColours();
    // The colour dialog for one colour of the set being edited.
    void pickColour(Pages::Role role);
    Pages::PageColourSet edit_;
};
