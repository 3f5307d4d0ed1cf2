#pragma once
// The settings dialog "設定": six tabs for the mark symbols, the points and
// evaluation options, games per night and the negative-handicap prompt, the
// browser program, the pin pictures and colours, and the way to the
// registries, the database maintenance and the player-list export. Its three
// commands save the settings for good, apply them for this run only, or
// leave without applying anything; each closes the dialog. What the controls
// hold is checked (SettingsDialogValues) before anything is applied.
#include "frame/SettingsDialogValues.h"
#include "platform/gui/ChildWindow.h"
#include "platform/gui/UserInterface.h"

#include <array>

class ClickLabel;
class PinPictureBox;
class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTabWidget;

class Form_Settei : public ChildForm<Form_Settei> {
public:
    Form_Settei();

    enum Tab { MarksTab, ScoringTab, LimitsTab, BrowserTab, PinsTab, DatabaseTab };

    QTabWidget* SSTab1 = nullptr;
    // Tab 0: marks.
    std::array<QLineEdit*, 10> Txt_Spl{};
    // Tab 1: points and evaluation options.
    std::array<QRadioButton*, 3> Opt_PntCalc{};
    std::array<QRadioButton*, 3> Opt_PntTarget{};
    std::array<QCheckBox*, 2> Chk_Data{};
    std::array<QCheckBox*, 1> Chk_rule{};
    QCheckBox* Chk_STSP = nullptr;
    std::array<QCheckBox*, 2> Chk_HCP{};   // 0 on tab 2 (handicap prompt), 1 on tab 1
    // Tab 2: limits.
    QLineEdit* KAZ = nullptr;
    // Tab 3: browser.
    QPushButton* cmd_filename = nullptr;
    QLineEdit* Txt_dir = nullptr;
    // Tab 4: pin pictures (0..2) and colour swatches (lbl_pin 3..5).
    std::array<PinPictureBox*, 3> pct_pin{};
    std::array<ClickLabel*, 6> lbl_pin{};
    // Tab 5: database.
    QPushButton* Cmd_HDCP = nullptr;
    QPushButton* cmd_cmpact = nullptr;
    QPushButton* cmd_4ce = nullptr;
    // Below the tabs: 0 save, 1 this run only, 2 leave.
    std::array<QPushButton*, 3> Cmd_OK{};
    // The common dialog of this window and of the maintenance commands.
    Ui::CommonDialog Cd;

    QMenu* menu_file = nullptr;
    QAction* menu_save = nullptr;
    QAction* menu_onlyone = nullptr;
    QAction* menu_cancel = nullptr;
    QAction* menu_set = nullptr;
    QAction* menu_compact = nullptr;
    QAction* menu_h = nullptr;

    // The colour of a swatch lbl_pin 3..5 (0x00BBGGRR).
    int32_t SwatchColor(int index) const;

    // Event procedures (the menu items call the same).
    void Cmd_OK_Click(int Index);
    void Txt_Spl_LostFocus(int Index);
    void lbl_pin_Click(int Index);
    void pct_pin_Click(int Index) { lbl_pin_Click(Index); }
    void lbl_pin_Change(int Index);
    void cmd_filename_Click();
    void Cmd_HDCP_Click();
    void cmd_cmpact_Click();
    void menu_compact_Click() { cmd_cmpact_Click(); }
    void cmd_4ce_Click();
    void menu_h_Click();

protected:
    void Form_Load() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMarksTab();
    void buildScoringTab();
    void buildLimitsTab();
    void buildBrowserTab();
    void buildPinsTab();
    void buildDatabaseTab();
    void buildCommands();
    void buildMenus();
    QWidget* addTab(const QString& caption);
    void setPinName(int index, const QString& name);
    void setSwatchColor(int index, int32_t color);
    SettingsDialogValues::Values values() const;
    bool refused(const SettingsDialogValues::Values& values);

    std::array<int32_t, 3> swatch_{};
};
