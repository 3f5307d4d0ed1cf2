#pragma once
// The trend graph "個人成績の分析グラフ": one of ten statistics season by
// season, of one player or of everybody. Choosing a statistic draws it; every
// drawing starts from a cleared area. The player is the one handed over by
// the individual records window: the 選手ID in its player box, read when the
// graph is drawn, and the name it writes into lbl_sensyu. Without that window
// a player can be given with SetPlayer; without any player, or while the
// records cover everybody (AllPlayersList), the graph is of everybody.
#include "platform/gui/ChildWindow.h"
#include "records/TrendGraph.h"

#include <array>
#include <optional>

class PictureBox;
class QAction;
class QComboBox;
class QLabel;
class QPushButton;

class Form_ana_kojin : public ChildForm<Form_ana_kojin> {
public:
    Form_ana_kojin();

    QLabel* Label1 = nullptr;
    QComboBox* cmb_what = nullptr;
    QPushButton* Cmd_OK = nullptr;
    QPushButton* cmd_back = nullptr;
    QLabel* lbl_sensyu = nullptr;
    PictureBox* Pic = nullptr;
    std::array<QLabel*, 11> Lbl_tate{};
    std::array<QLabel*, 6> Lbl_yoko{};
    QAction* menu_OK = nullptr;
    QAction* menu_back = nullptr;

    // The player whose graph is drawn while the records are not of everybody
    // and the individual records window is not loaded: his 選手ID, and his
    // name into lbl_sensyu.
    void SetPlayer(int16_t playerId, const QString& name);
    // The player of the next drawing: the individual records window's, or the one set.
    std::optional<int16_t> Player() const;
    // Whether the next drawing is of everybody.
    bool OfEverybody() const;

    void Cmd_OK_Click();
    void cmb_what_Click();
    void menu_OK_Click();
    void cmd_back_Click();
    void menu_back_Click();

    // The last drawing worked out (tests read its coordinates).
    const TrendGraph::Drawing& LastDrawing() const { return last_; }

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void buildControls();
    void hideValueLabels();
    void leaveOutCrowdedLabels();
    void placeBesideRecords();
    void nameWhatIsDrawn(bool everybody);

    std::optional<int16_t> player_;
    TrendGraph::Drawing last_;
};
