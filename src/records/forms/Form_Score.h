#pragma once
// The score book "スコアブック": a browse window over the stored games, one
// row per player and game with its numbers and 21 ball marks, narrowed to
// everybody or one player and to all matches, one season or one match. Above
// the list the pin diagrams of the current game. From the list the user
// deletes games, edits cells in edit mode, prints the list and hands it to
// the text export, the score-sheet page and the scorecard page, which read
// this window's controls (also while it is hidden: closing only hides it).
#include "platform/gui/ChildWindow.h"
#include "platform/print/PrintJob.h"

#include <array>
#include <cstdint>
#include <memory>

class DataControl;
class DataGrid;
class PinDiagramRow;
class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;

class Form_Score : public ChildForm<Form_Score> {
public:
    Form_Score();
    ~Form_Score() override;

    // The caller tag the scorecard page writer is given by this window.
    static const QString CardPageCallerTag; // "Form_Score no Hyoji Score"

    // ---- the player chooser ----
    QGroupBox* Frame1 = nullptr;                 // "対象となる選手"
    std::array<QRadioButton*, 2> Opt_score{};    // 0 "全体", 1 "個人"
    DataControl* Data_Sensyu = nullptr;          // table 選手
    DataGrid* DBG_Sensyu = nullptr;
    QLineEdit* Txt_Sensyu = nullptr;             // the player value (選手ID), hidden
    QLineEdit* txt_sen_name = nullptr;           // the chosen player's name, hidden

    // ---- the match chooser ----
    QGroupBox* Frame2 = nullptr;                 // "対象となる試合"
    std::array<QRadioButton*, 3> Opt_Siai{};     // 0 "全　部", 1 "ｼｰｽﾞﾝ指定 ", 2 "試合指定 "
    DataControl* data_srs = nullptr;             // table シーズン
    DataControl* Data_Siai = nullptr;            // table 試合
    std::array<QLineEdit*, 2> Txt_Siai{};        // 0 シーズンID, 1 試合ID
    std::array<QLabel*, 4> Lbl_Siai{};           // 0 シーズン名, 1 試合日, 2 シーズンID, 3 試合
    QLabel* Label1 = nullptr;                    // "－" between Lbl_Siai(2) and (3)
    std::array<QPushButton*, 6> cmd_mov{};       // "|<" "《" "<" ">" "》" ">|"

    // ---- commands ----
    std::array<QPushButton*, 4> Cmd_OK{};        // 0 list, 1 delete, 2 close, 3 delete all
    QGroupBox* Frm_record = nullptr;             // " Record " around Cmd_OK(1) and (3)
    std::array<QPushButton*, 3> Cmd_Prn{};       // 0 print, 1 text, 2 score-sheet page
    QPushButton* cmd_html_score = nullptr;       // scorecard page
    QCheckBox* Chk_Prn = nullptr;
    QCheckBox* Chk_edit = nullptr;
    QCheckBox* chk_pin = nullptr;

    // ---- the list and the pin diagrams ----
    DataControl* data_score = nullptr;           // bound to ScoreList
    DataGrid* DBG_Score = nullptr;
    QLabel* Label3 = nullptr;                    // the frame-number ruler over the diagrams
    PinDiagramRow* Pct_flame = nullptr;          // Pct_flame(0..11) with shp_Pin(0..119)
    QLineEdit* txt_ID = nullptr;                 // ID of the list's current row, hidden

    // ---- menus ----
    QMenu* menu_file = nullptr;
    QAction* menu_text = nullptr;
    QAction* menu_html = nullptr;
    QAction* menu_print = nullptr;
    std::array<QAction*, 2> menu_del{};
    QAction* menu_off = nullptr;
    QAction* menu_view = nullptr;
    QAction* menu_h = nullptr;

    // The match choice: 0 all matches, 1 one season, 2 one match.
    uint8_t SiaiMode = 0;

    // ---- event procedures ----
    void Opt_score_Click(int Index);
    void DBG_Sensyu_RowClick();
    void Opt_Siai_Click(int Index);
    void cmd_mov_Click(int Index);
    void Cmd_OK_Click(int Index);
    void Chk_edit_Click();
    void chk_pin_Click();
    void menu_h_Click();
    void Cmd_Prn_Click(int Index);
    void cmd_html_score_Click();
    void data_score_Reposition();
    void Draw_pins();

    // The printed report of the last listing, waiting for "印刷" (empty when none).
    const PrintJob& PendingReport() const { return report_; }
    bool HasPendingReport() const { return !report_.IsEmpty(); }

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override;
    void Form_Resize() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildChoosers();
    void buildCommands();
    void buildList();
    void buildMenus();
    void resetListing();
    void showSeasonLabels();
    void showMatchLabels();
    void refreshChooser(DataControl* chooser, const QString& keyField);
    void listRows();
    void deleteCurrent();
    void deleteAll();
    void closeWindow();
    void storeEdit();
    void placeGrid();
    void discardReport();

    bool active_ = false;
    bool loading_ = true;
    bool resizing_ = false;
    bool storeQueued_ = false;
    bool deletingAll_ = false;
    // The list's current row moved while another window was active (the
    // scorecard page writer steps through it): coming back puts it back.
    bool movedWhileAway_ = false;
    PrintJob report_;
};
