#pragma once
// The launcher: the first window the user sees and the one every night
// returns to. Nine buttons and its menus open every other part of the
// program; a label shows how many player-games the database holds.
//
// Its buttons grey out when another window takes the activation and come back
// with the first mouse movement over the launcher; its menu items always work.
// It restores its own position; the main window saves it at exit.
#include "platform/gui/ChildWindow.h"

#include <array>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class SkorvikLogo;

class Form_Start : public ChildForm<Form_Start> {
public:
    Form_Start();

    static const QString HelpPage; // "svh_menu.htm"

    QPushButton* Cmd_OK;          // スコア入力
    QPushButton* Cmd_Seiseki;     // 統計成績
    QPushButton* Cmd_siaiSeiseki; // 試合単位統計
    QPushButton* Cmd_Settei;      // 設定
    QPushButton* Cmd_Kojin;       // 個人記録
    QPushButton* Cmd_sokuho;      // 試合速報作成
    QPushButton* Cmd_Edit;        // データ編集
    QPushButton* Cmd_Score;       // スコアブック
    QPushButton* Cmd_End;         // 終了
    QPushButton* Command1;        // outside the visible area: the trend graph
    std::array<QLabel*, 2> Label2{}; // "登録データ" and "件"
    QLabel* Lbl_all_data;         // the count
    SkorvikLogo* Picture1;

    QMenu* menu_file;
    QAction* menu_input;
    QAction* menu_settei;
    QAction* menu_end;
    QMenu* menu_database;
    QAction* menu_season;
    QAction* menu_kojin;
    QAction* menu_score;
    QAction* menu_siai_tokei;
    QAction* menu_sokuho;
    std::array<QAction*, 3> menu_add{};
    QMenu* menu_hoka;
    QAction* menu_aisatu;
    QAction* menu_hp;
    QAction* menu_version;
    QAction* menu_help;

    // The nine buttons in their rows, left to right.
    std::array<QPushButton*, 9> Buttons() const;

    void Cmd_OK_Click();
    void Cmd_Settei_Click();
    void Cmd_Edit_Click();
    void Cmd_Seiseki_Click();
    void Cmd_Kojin_Click();
    void Cmd_Score_Click();
    void Cmd_siaiSeiseki_Click();
    void Cmd_sokuho_Click();
    void Cmd_End_Click();
    void Command1_Click();
    void Form_Click();
    void menu_add_Click(int Index);
    void menu_hp_Click();
    void menu_version_Click();
    void menu_help_Click();
    void Form_MouseMove();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPushButton* addButton(const QString& name, const QString& caption, double left, double top,
                           double width, void (Form_Start::*onClick)());
    void setButtonsEnabled(bool enabled);
    void showCount();

    bool pressedOnSurface_ = false;
};
