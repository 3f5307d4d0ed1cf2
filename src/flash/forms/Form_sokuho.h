#pragma once
// The flash report window "HTML形式で試合速報を作成します": the user steps
// through the stored nights, confirms one, chooses the sections of its news
// page, its texts and its file, and writes it (FlashPage). The confirmed
// night is the one written: showing another night cancels the confirmation,
// so the texts, the path and OK always belong to the night shown.
#include "flash/FlashNight.h"
#include "platform/gui/ChildWindow.h"
#include "platform/gui/UserInterface.h"

#include <QVector>

#include <array>
#include <optional>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;

class Form_sokuho : public ChildForm<Form_sokuho> {
public:
    Form_sokuho();

    // Settings keys of the section switches, by switch index.
    static const std::array<QString, 7> SectionKeys;
    static const QString NoResultFileMessage;
    static const QString NoMatchesMessage;
    static const QString WriteFailedMessage;

    // Match choice: 0 シーズンID, 1 試合, 2 試合ID of the night shown.
    std::array<QLabel*, 3> Lbl_Siai{};
    std::array<QPushButton*, 6> cmd_mov{};
    QPushButton* cmd_siaiOK = nullptr;
    // Section switches, indexed as FlashPage::Section.
    std::array<QCheckBox*, 7> Chk_op{};
    // 0 page title, 1 heading, 2 description (several lines).
    std::array<QLineEdit*, 2> Txt_jofo{};
    QPlainTextEdit* Txt_mes = nullptr; // Txt_jofo(2)
    QCheckBox* Chk_mes = nullptr;
    QLineEdit* Txt_file = nullptr;
    QPushButton* cmd_filename = nullptr;
    QPushButton* cmd_mae_file = nullptr;
    QPushButton* Cmd_color = nullptr;
    QPushButton* Cmd_End = nullptr;
    QCheckBox* Chk_open = nullptr;
    QPushButton* Cmd_OK = nullptr;

    QMenu* menu_file = nullptr;
    QAction* menu_OK = nullptr;
    QAction* menu_cancel = nullptr;
    QAction* menu_color = nullptr;

    // The description as a Windows text box holds it: lines joined by CR LF.
    QString Description() const;
    void SetDescription(const QString& text);

    // The night shown, none while nothing is stored; the confirmed one.
    std::optional<FlashNight> Shown() const;
    std::optional<FlashNight> Confirmed() const { return confirmed_; }
    int ShownPosition() const { return position_; }
    int NightCount() const { return int(nights_.size()); }

    // Event procedures (the menu items call the same).
    void cmd_mov_Click(int Index);
    void cmd_siaiOK_Click();
    void Chk_mes_Click();
    void cmd_mae_file_Click();
    void cmd_filename_Click();
    void Cmd_color_Click();
    void Cmd_OK_Click();
    void Cmd_End_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& Cancel) override;

private:
    void buildControls();
    void buildMenus();
    void readNights();
    void showPosition(int position);
    void setWritingEnabled(bool enabled);
    void restoreStoredResultSections();

    QVector<FlashNight> nights_;
    int position_ = -1;
    std::optional<FlashNight> confirmed_;
    bool writing_ = false;
    Ui::CommonDialog dialog_;
};
