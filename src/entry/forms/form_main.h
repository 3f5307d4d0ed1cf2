#pragma once
// The score-sheet window "スコア入力": a child window of the main window that
// shows the night's current game Sheet(CurSlot, CurGame) through the score
// sheet model, with the player's name and order number, the game number, the
// handicap bar, the twelve frame diagrams, the input-mode frame with the mark
// buttons, and the window's commands and menus. The lineup stays open beside
// it for the whole night.
//
// Controls carry their names as members and object names (Txt_MARK(3),
// Cmd_Data_IO(2)). Menu items that forward to a command click that command's
// control, so a command is connected once, at its control. The controls of
// the pin panel (inside Frame_Mode, at PinPanelOffset to the right of the mark
// panel, where the frame hides it), the moves between players and games, the
// input-mode switch, the player's records and the hand-off to the evaluation
// are connected by the parts that do those things.
#include "platform/gui/ChildWindow.h"

#include <array>

class BallBox;
class EntryControls;
class ClickLabel;
class FrameDiagram;
class QGroupBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;
class RisingScrollBar;
class ScoreSheetModel;
class ScoreSheetPanel;

class form_main : public ChildForm<form_main> {
public:
    form_main();
    ~form_main() override;

    // The pin panel lies this far right of the mark panel; the mode switch
    // moves both panels by it (twips).
    static constexpr double PinPanelOffset = 4000;

    ScoreSheetModel& Model() const { return *model_; }
    ScoreSheetPanel* Panel() const { return panel_; }
    // Pin input, the moves, keyboard entry and the last two commands.
    EntryControls& Entry() const { return *entry_; }

    // ---- Controls ------------------------------------------------------------
    std::array<BallBox*, 22> Txt_MARK{};
    std::array<QLineEdit*, 12> Txt_score{};
    QPushButton* Cmd_MARK(int code) const;
    QPushButton* Cmd_spl = nullptr;
    QLineEdit* Txt_SEN = nullptr;      // the slot's 10-character name
    QLineEdit* Txt_GAM = nullptr;      // game number, " 1"
    QLineEdit* Txt_junban = nullptr;   // order number, " 1"
    RisingScrollBar* VSc_Hcp = nullptr;
    QPushButton* cmd_HDCP_OK = nullptr;
    std::array<FrameDiagram*, 12> Pct_flame{};
    QGroupBox* Frame_Mode = nullptr;   // its title is the input mode
    QWidget* PinPanel = nullptr;       // holds the pin panel's controls
    QPushButton* Cmd_KEISAN = nullptr;
    QPushButton* Cmd_Mode = nullptr;
    QPushButton* Cmd_INFO = nullptr;
    QPushButton* Cmd_Kojin = nullptr;
    QPushButton* Cmd_TOKEI = nullptr;
    std::array<QPushButton*, 3> Cmd_Data_IO{};  // 出力, 入力, 自動保存
    std::array<QPushButton*, 2> Cmd_CAN{};      // マーク全消去, メニューに戻る
    std::array<QToolButton*, 4> Pct_moveSEN{};  // slot -1, +1, -6, +6
    std::array<QToolButton*, 2> Pct_moveGAM{};  // previous, next game
    // 0 "次の　ゲーム", 1 "選手", 2 "Prev   Next", 3 "HDCP", 4 "前の　ゲーム".
    std::array<ClickLabel*, 5> Label2{};

    QMenu* menu_file = nullptr;
    QAction* menu_OK = nullptr;
    std::array<QAction*, 2> menu_data{};
    QAction* menu_cancel = nullptr;
    QMenu* menu_edit = nullptr;
    QAction* menu_clear = nullptr;
    QAction* menu_keisan = nullptr;
    QAction* menu_input = nullptr;
    QAction* menu_jofo = nullptr;
    QMenu* menu_ido = nullptr;
    std::array<QAction*, 4> menu_move{};
    std::array<QAction*, 2> menu_game{};
    QAction* menu_h = nullptr;

    // ---- Public procedures ------------------------------------------------------
    void INIT();
    void fl_check();
    void Clear_Mark();
    void Cmd_KEISAN_Click();
    void Cmd_MARK_Click(int Index);
    void Cmd_spl_Click();
    void split_check();
    void Cmd_INFO_Click();   // the check: lists unfinished games in Form_INFO
    // Shows the current record, stamps it and rewrites the night's backup.
    void New_score();
    // Blanks the sheet before another record is shown.
    void clear_score();

    // ---- Event procedures ------------------------------------------------------
    void VSc_Hcp_Change();
    void Cmd_CAN_Click(int Index);     // 0 clear the shown game, 1 abandon the night
    void Cmd_Data_IO_Click(int Index); // 0 export, 1 import, 2 backup
    void menu_data_Click(int Index);
    void menu_h_Click();

    // Whether the backup file of the night's date holds another unsaved night:
    // this night found it there and could not set it aside, so it writes no
    // backup of its own. The save must then leave that file alone.
    bool BackupIsAnotherNights() const;

protected:
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void Form_Activate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildMenus();
    void placeBesideLineup();
    void showHandicapBar(int handicap);
    // The night's files (form_main_files.cpp).
    QString backupPath() const;
    void writeBackup();
    void exportNight();
    void importNight();
    bool importFile(const QString& path);
    void offerRecovery();

    // While the window loads nothing is written: a backup of the night's
    // date found then may hold another unsaved night. Before the first write
    // such a file is kept under another name unless this night has taken it
    // in; when that fails, this night writes no backup rather than destroy it.
    bool loading_ = false;
    bool backupChecked_ = false;
    bool backupTakenIn_ = false;
    bool backupOwned_ = true;
    bool backupFailureTold_ = false;

    ScoreSheetModel* model_ = nullptr;
    ScoreSheetPanel* panel_ = nullptr;
    EntryControls* entry_ = nullptr;
};
