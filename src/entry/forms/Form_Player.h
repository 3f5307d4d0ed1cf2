#pragma once
// The lineup window "出場選手登録": the player list bound to 選手 at the left,
// the lineup grid of six lanes by six positions at the right, and between them
// the two picture buttons that place the selected player into the selected
// slot (with his handicap for the night's season) and clear a slot. Below the
// window's normal height lies the entry panel that registers a newcomer with
// his handicap, or a season handicap for a known player, and places him at once.
#include "entry/Lineup.h"
#include "platform/gui/ChildWindow.h"

#include <array>
#include <cstdint>

class DataControl;
class DataGrid;
class PlainGrid;
class QAbstractButton;
class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class RisingScrollBar;

class Form_Player : public ChildForm<Form_Player> {
public:
    Form_Player();

    // Window heights in twips: normal, and grown to show the entry panel.
    static constexpr float NormalHeight = 3885;
    static constexpr float EntryHeight = 6085;

    DataControl* Data_Sensyu = nullptr;   // table 選手
    DataGrid* DBG_Sensyu = nullptr;
    QAbstractButton* Pct_ADD = nullptr;
    QAbstractButton* Pct_can = nullptr;
    PlainGrid* Grd_LN = nullptr;
    QPushButton* Cmd_newPlayer = nullptr;
    QPushButton* Cmd_InpMARK = nullptr;
    // Entry panel.
    QLineEdit* txt_ID = nullptr;
    QLineEdit* Txt_NAME = nullptr;
    std::array<QLineEdit*, 1> Txt_HCP{};
    std::array<RisingScrollBar*, 2> VSc_Sen{};  // index 1: the handicap spinner
    std::array<QPushButton*, 3> Cmd_OK{};       // 0 new player, 1 season handicap, 2 cancel
    std::array<QLabel*, 3> Label1{};
    QAction* menu_score = nullptr;
    QAction* menu_h = nullptr;

    // The handicap of the player being placed.
    int16_t CurHCP = 0;

    enum class Entry { None, NewPlayer, SeasonHandicap };
    Entry EntryState() const { return entry_; }

    // Public procedures.
    void Nyuryoku();  // writes the selected player into the current cell's slot
    void Nextcell();  // moves the current cell to the next slot
    // Lays the lineup grid out for LastSlot: columns, widths, one row per lane, headers.
    void LayOutGrid();
    // After an import: the grid laid out for the new LastSlot with every
    // slot's player, lane 1 position 1 current; the player list read again
    // when players were registered.
    void ShowImportedLanes(bool playersRegistered);
    // Scrolls the lineup grid so that its current cell is in sight (once shown).
    void ShowCurrentCell();

    // Event procedures.
    void Pct_ADD_Click();
    void DBG_Sensyu_RowDblClick();
    void Pct_can_Click();
    void Grd_LN_CellClick();
    void Cmd_InpMARK_Click();
    void menu_score_Click();
    void menu_h_Click();
    void Cmd_newPlayer_Click();
    void Cmd_OK_Click(int Index);
    void VSc_Sen_Change(int Index);

protected:
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void Form_Deactivate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    Lineup::Cell current() const;
    void setCurrent(Lineup::Cell cell, bool select);
    void openSeasonHandicapEntry();
    void lockLineup(bool locked);
    void closeEntry();
    bool storeListEdit();

    Entry entry_ = Entry::None;
    bool scoreEntryOpened_ = false;
};
