#pragma once
// What form_main does beyond showing a game: pin input with its panel and the
// mode switch, the moves between players and games (buttons, labels, menus
// and keys), keyboard entry, the player's records and the hand-off to the
// evaluation. The window builds its controls; this part gives them their
// actions and owns the logic behind them (PinInput, EntryNavigation,
// KeyboardEntry), attached to the window's score sheet model.
//
// Keys: the window sees every key typed in any of its controls before the
// control does. A typed character goes to keyboard entry and never reaches
// the control; Tab and keys with Alt (the mnemonics) pass on. Arrows and the
// paging keys act when released.
#include <QObject>
#include <QPoint>

#include <memory>

class EntryNavigation;
class KeyboardEntry;
class PinInput;
class PinPanelView;
class QLabel;
class form_main;

class EntryControls : public QObject {
    Q_OBJECT
public:
    explicit EntryControls(form_main& window);
    ~EntryControls() override;

    PinInput& Pins() const { return *pins_; }
    EntryNavigation& Moves() const { return *moves_; }
    KeyboardEntry& Keys() const { return *keys_; }
    PinPanelView& PinView() const { return *pinView_; }
    QLabel* Label3 = nullptr;  // the character code of the last key typed

    void Cmd_Mode_Click();
    void Cmd_Kojin_Click();
    void Cmd_TOKEI_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placePanels();
    bool inWindow(QObject* object) const;

    form_main& window_;
    QPoint markPanelHome_;
    QPoint pinPanelHome_;
    std::unique_ptr<PinInput> pins_;
    std::unique_ptr<EntryNavigation> moves_;
    std::unique_ptr<KeyboardEntry> keys_;
    PinPanelView* pinView_ = nullptr;
};
