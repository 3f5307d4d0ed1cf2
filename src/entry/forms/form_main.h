#pragma once
// The score-sheet window "スコア入力": a child window of the main window that
// shows the night's current game (Sheet(CurSlot, CurGame)) through the score
// sheet model and its panel. The ball boxes, score boxes and mark buttons are
// real controls of the window under their names (Txt_MARK(3), Txt_score(0),
// Cmd_MARK(10)), so that a game can be entered by clicking marks.
#include "platform/gui/ChildWindow.h"

#include <array>

class BallBox;
class QLineEdit;
class QPushButton;
class ScoreSheetModel;
class ScoreSheetPanel;

class form_main : public ChildForm<form_main> {
public:
    form_main();
    ~form_main() override;

    ScoreSheetModel& Model() const { return *model_; }
    ScoreSheetPanel* Panel() const { return panel_; }

    // Controls of the sheet, indexed as in their names.
    std::array<BallBox*, 22> Txt_MARK{};
    std::array<QLineEdit*, 12> Txt_score{};
    QPushButton* Cmd_MARK(int code) const;
    QPushButton* Cmd_spl = nullptr;

    // Public procedures of the window, forwarded to the model.
    void INIT();
    void fl_check();
    void Clear_Mark();
    void Cmd_KEISAN_Click();
    void Cmd_MARK_Click(int Index);
    void Cmd_spl_Click();
    void split_check();
    void Cmd_INFO_Click();   // the check: lists unfinished games in Form_INFO

protected:
    void Form_Load() override;

private:
    ScoreSheetModel* model_ = nullptr;
    ScoreSheetPanel* panel_ = nullptr;
};
