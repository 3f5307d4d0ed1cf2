#pragma once
// The score data editor "データの編集": the stored player-games of one match
// (of everybody or of one player), shown one at a time with their marks
// read-only and their scores, handicap, venue and statistics editable, and
// deleted after a confirmation. An edit is checked and written to the
// player-game's rows when the list moves on, when "変更を保存する" is pressed
// and when the window or the program closes; a refused value is said and
// stays in its box for correction.
#include "platform/gui/ChildWindow.h"
#include "records/ScoreEditor.h"

#include <array>

class DataControl;
class DataGrid;
class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class Form_edit : public ChildForm<Form_edit> {
public:
    Form_edit();

    // The player chooser.
    QGroupBox* Frame3 = nullptr;
    DataControl* Data_Sensyu = nullptr;
    DataGrid* DBG_Sensyu = nullptr;
    QLineEdit* Txt_Sensyu = nullptr; // hidden: the grid's current 選手ID
    // The match chooser: a navigator over 試合.
    QGroupBox* Frame1 = nullptr;
    DataControl* Data_Siai = nullptr;
    std::array<QPushButton*, 4> Siai_move{}; // first, previous, next, last
    std::array<QLineEdit*, 2> Txt_Siai{};    // 1: 試合ID over the navigator's caption
    std::array<QLabel*, 4> Lbl_Siai{};       // 1 試合日, 2 シーズンID, 3 試合
    QLabel* Label11 = nullptr;
    // The list's navigator.
    QWidget* Data_mark = nullptr;
    std::array<QPushButton*, 4> Mark_move{};
    QLabel* Data_mark_caption = nullptr;

    QPushButton* Cmd_OK = nullptr;
    QPushButton* cmd_delete = nullptr;
    QPushButton* Cmd_End = nullptr;

    // The shown player-game.
    QGroupBox* Frame2 = nullptr;
    std::array<QLineEdit*, 2> Txt_game{};
    std::array<QLineEdit*, 2> Txt_sensyuID{};
    QLineEdit* Txt_Sensyumei = nullptr;
    QLineEdit* txt_KaijoID = nullptr;
    QLineEdit* txt_Kaijo = nullptr;
    QLineEdit* txt_nyusyo = nullptr;
    std::array<QLineEdit*, 9> Txt_etc{};
    std::array<QLineEdit*, 21> Txt_MARK{};
    std::array<QLineEdit*, 12> Txt_score{};
    // Hidden carriers.
    QLineEdit* txt_id = nullptr;
    std::array<QLineEdit*, 2> Txt_siaiID{};
    QLineEdit* Txt_srsmei = nullptr;
    QLineEdit* Txt_siaimei = nullptr;
    QLineEdit* Txt_score10 = nullptr;

    // Outside the visible area, reached through the focus order.
    std::array<QRadioButton*, 2> Opt_score{};
    std::array<QRadioButton*, 3> Opt_Siai{}; // only 2 exists
    QPushButton* cmd_editGO = nullptr;
    std::array<QPushButton*, 2> Command{};   // two buttons without an action

    QAction* menu_close = nullptr;

    // Event procedures.
    void Data_Siai_Validate();
    void DBG_Sensyu_RowClick();
    void Cmd_OK_Click();
    void Data_mark_Reposition();
    void cmd_delete_Click();
    void Opt_score_Click(int Index);
    void cmd_editGO_Click();
    void Cmd_End_Click();
    void menu_close_Click();

    // Moves the list (first, previous, next, last), writing the shown edit first.
    void MoveList(int how);
    // The list as loaded, and the row shown (−1 for none).
    const QVector<ScoreEditor::Game>& Games() const { return games_; }
    int CurrentGame() const { return current_; }
    // Whether the shown player-game has edits not yet written.
    bool EditPending() const;
    // Writes the shown edit; false, with the refusal said, when it was refused.
    bool StorePending();
    // Before the program ends: writes the shown edit, or says it was not written.
    void SaveBeforeEnd();

protected:
    void Form_Load() override;
    void Form_QueryUnload(int& Cancel) override;

private:
    void buildControls();
    void buildGame();
    void buildHidden();
    void showGame();
    void showMatch();
    void loadList(int32_t matchId, int filter);
    ScoreEditor::Edit shownEdit() const;
    void takeWritten(const ScoreEditor::Edit& edit);
    void refuse(const ScoreEditor::Refusal& refusal);
    QLineEdit* boxNamed(const QString& name) const;

    QVector<ScoreEditor::Game> games_;
    int current_ = -1;
    bool listLoaded_ = false;
    int32_t listMatch_ = 0;
    int listFilter_ = 0;
};
