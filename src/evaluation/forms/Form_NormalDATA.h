#pragma once
// The award window "一般的な表彰データ": the winner and the winning value of
// the night's six awards (top prize, high game, most strikes, most spares,
// average, booby prize), and on demand the Best 10 list of the first five.
#include "evaluation/NightResults.h"
#include "platform/gui/ChildWindow.h"

#include <array>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;

class Form_NormalDATA : public ChildForm<Form_NormalDATA> {
public:
    Form_NormalDATA();

    std::array<QGroupBox*, 6> Frm{};
    std::array<QLineEdit*, 6> Txt_NAME{};
    std::array<QLineEdit*, 6> Txt_Ten{};
    std::array<QLabel*, 6> Label1{};
    std::array<QPushButton*, 5> Cmd_B10{};
    QGroupBox* Frame1 = nullptr;
    std::array<QPlainTextEdit*, 2> Txt_B10{}; // 0 names, 1 values
    QLabel* Label2 = nullptr;
    QPushButton* Cmd_OK = nullptr;
    QMenu* menu_file = nullptr;
    QAction* menu_off = nullptr;

    // Shows the winners of a calculation; its rankings feed the Best 10 lists.
    void Fill(const NightResults& results);
    // Empties every box (a calculation that did not end).
    void Clear();

    void Cmd_B10_Click(int Index);
    void Cmd_OK_Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void placeValueBoxes();

    NightResults results_;
};
