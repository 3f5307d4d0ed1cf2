#pragma once
// The individual records "個人記録": a browser of one player's stored games,
// or of everybody's. The user picks a player (or "全　員") in the player
// grid, loads one of eight game lists, steps through it while the window
// shows the game's score sheet, a sentence saying what the game is within
// the list and its pin diagrams, can show the whole list in a grid, and the
// player's season and career tables. The trend graph, the player page and
// the scorecard page read this window's controls and its list (also while
// it is hidden: closing only hides it).
#include "platform/gui/ChildWindow.h"
#include "records/PinDiagrams.h"

#include <array>
#include <cstdint>
#include <memory>

class DataControl;
class DataGrid;
class PinDiagramRow;
class QAction;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

class Form_Kojin : public ChildForm<Form_Kojin> {
public:
    Form_Kojin();
    ~Form_Kojin() override;

    // The caller tag the scorecard page writer is given by this window.
    static const QString CardPageCallerTag; // "Form_Kojin no Hyoji Score"

    // ---- the player grid and the list buttons (in Frame1) ----
    QGroupBox* Frame1 = nullptr;
    DataControl* Data_Sensyu = nullptr;          // table 選手 in 選手ID order, "全　員" first
    DataGrid* DBG_Sensyu = nullptr;              // "ID", "選手名"
    QLabel* Label4 = nullptr;                    // "選択項目"
    std::array<QPushButton*, 8> Cmd_what{};      // the eight lists
    std::array<QLabel*, 2> Label5{};             // legends of the navigation row
    std::array<QPushButton*, 6> cmd_mov{};       // "|<" "《" "<" ">" "》" ">|"

    // ---- commands ----
    QPushButton* Cmd_SRS = nullptr;              // "シーズン成績"
    QPushButton* cmd_html = nullptr;             // "HTML": the player page
    QPushButton* cmd_graph = nullptr;            // "統計グラフ": the trend graph
    QPushButton* cmd_html_score = nullptr;       // "スコアをHTML": the scorecard page
    QPushButton* Cmd_Tsusan = nullptr;           // "通算成績", run by Cmd_SRS only (hidden)
    QPushButton* Cmd_End = nullptr;              // "戻　る (&C)"

    // ---- the current game ----
    // Txt_Sensyu(0): the chosen player's 選手ID (bound to Data_Sensyu, hidden);
    // Txt_Sensyu(1): the name of the current game's player (bound to data_score).
    std::array<QLineEdit*, 2> Txt_Sensyu{};
    std::array<QLabel*, 2> Label1{};             // 0 "第　　　ｹﾞｰﾑ", 1 "選手"
    // Txt_Siai(0) 試合日, Txt_Siai(3) ｹﾞｰﾑ of the current game; 1 and 2 hidden, unbound.
    std::array<QLineEdit*, 4> Txt_Siai{};
    QLabel* Lbl_What = nullptr;                  // the sentence on the current game
    QGroupBox* Frame2 = nullptr;                 // "スコア表示"
    std::array<QLineEdit*, 21> Txt_MARK{};       // the 21 ball boxes (M11 .. M03)
    std::array<QLineEdit*, 12> Txt_score{};      // 0 競技点, 1..9 S1..S9, 10 S10, 11 HCP
    QPushButton* cmd_sp = nullptr;               // "一 覧": the list grid
    QCheckBox* Chk_score = nullptr;              // "常に表示"
    std::array<QLineEdit*, 4> Txt_komoku{};      // hidden: 入賞, 優Ｐ, ST, SP
    QLineEdit* txt_ID = nullptr;                 // hidden: ID of the current game

    // ---- the pin diagrams ----
    QLabel* Label3 = nullptr;                    // the frame numbers over the diagrams
    PinDiagramRow* Pct_flame = nullptr;          // Pct_flame(0..11) with shp_Pin(0..119)

    // ---- the list and the tables ----
    DataControl* data_score = nullptr;           // the game list (closed until a list is loaded)
    DataGrid* DBG_Score = nullptr;               // the whole list
    QFrame* Shape2 = nullptr;                    // the grey box before the career row
    QLabel* Label2 = nullptr;                    // "通算"
    DataControl* Data2 = nullptr;                // the career table
    DataGrid* DBGrid2 = nullptr;
    DataControl* Data1 = nullptr;                // the season table
    DataGrid* DBGrid1 = nullptr;

    // ---- menus ----
    QMenu* menu_file = nullptr;
    QAction* menu_off = nullptr;
    QMenu* menu_select = nullptr;
    std::array<QAction*, 8> menu_what{};
    QAction* menu_sp = nullptr;
    QAction* menu_h = nullptr;

    // ---- window-level variables ----
    int32_t RecNo = 1;       // 1-based position of the current row in the list
    QString ListSql;         // statement of the current list
    int16_t ListKind = 0;    // the current list, 0..7

    // ---- public operations and event procedures ----
    void Hajime();           // clears the game view and greys the pins
    void Cmd_what_Click(int Index);
    void menu_what_Click(int Index);
    void cmd_sp_Click();
    void Chk_score_Click();
    void cmd_mov_Click(int Index);
    void Cmd_SRS_Click();
    void Cmd_Tsusan_Click();
    void cmd_graph_Click();
    void cmd_html_Click();
    void cmd_html_score_Click();
    void Cmd_End_Click();
    void menu_h_Click();
    void DBG_Sensyu_RowClick();
    void DBG_Sensyu_RowMove();
    void DBG_Sensyu_LostFocus();
    void data_score_Reposition();
    void Draw_pins();

    // The hand-off from score entry: the player list read again and placed on
    // the row of `playerId` (found by its ID), his ID and the slot's name in
    // the player boxes, the game view emptied, the player grid hidden, the
    // career, season and page buttons enabled, both all-players flags
    // cleared. False when the player has no row (the window stays as it was).
    bool ShowPlayer(int32_t playerId, const QString& slotName);

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override;
    void Form_Resize() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildPlayerFrame();
    void buildGameView();
    void buildTables();
    void buildMenus();
    void setListCommandsEnabled(bool enabled);
    void emptyGameView();
    void raiseHeight(double twips);
    bool moveList(int Index);
    void showTable(DataControl* data, const QString& statement);

    bool resizing_ = false;
    bool pinsDeferred_ = false; // a step of ten paints the pins of the row it reaches only
    std::unique_ptr<PinDiagrams::FrameReader> frames_; // the pins' rows, on the list's connection
};
