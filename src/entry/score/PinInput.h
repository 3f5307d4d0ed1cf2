#pragma once
// Pin input of the score-sheet window, without widgets: the input-mode switch,
// the states of the ten pins of the current rack with the picture each pin
// button shows, the pin click, the conversion of a rack into marks, the quick
// buttons for whole racks and the click on a frame diagram. It works on the
// score sheet model: it fills the model's hooks for the pin panel (INIT's
// pictures, the rebuild at every focus change, the conversion) and enters its
// marks through the model's mark entry, which applies the frame rules and
// rescores.
//
// Each procedure is one operation of the model: focus moves it asks for take
// effect when it ends, and the focus handler then rebuilds the pins of the
// new current box from the masks. After a rack is converted, the model's
// extension diagrams take clicks by the score the tenth frame reached.
#include "entry/score/PinRack.h"

#include <QObject>
#include <QString>

#include <functional>

class ScoreSheetModel;

class PinInput : public QObject {
    Q_OBJECT
public:
    explicit PinInput(ScoreSheetModel& model, QObject* parent = nullptr);

    // ---- What the pin panel shows ---------------------------------------------
    int32_t PinState(int pin) const;            // pct_pin(pin), 0..9
    QString pinPicture(int pin) const;          // the picture file it shows
    // Raised whenever the pictures are to be read from their files again (at
    // INIT and at every rebuild): no picture is kept between rebuilds.
    int pictureLoads() const { return pictureLoads_; }
    // Where the two panels stand, in twips from the place of the panel in use:
    // the panel of the other mode stands 4000 twips to the right, out of view.
    float markPanelLeft() const;
    float pinPanelLeft() const;
    static constexpr float PanelShift = 4000;

    // ---- Procedures -----------------------------------------------------------
    void Cmd_Mode_Click();              // mark input <-> pin input
    void pct_pin_Click(int index);      // pin index + 1
    void Cmd_moveflame_Click(int index); // 0 previous frame, 1 next frame, 2 OK: convert the rack
    void cmd_MDS_Click(int index);      // 0 strike, 2 gutter, 3 foul, 4 miss, 5 clear the rack
    void Pct_flame_Click(int index);    // frame diagram 0..11
    // The display's reset of the panel when it shows a record: states 0.
    void ResetPinStates();

    // Hooks of the window: a beep, and showing the current record again
    // (both used when diagram 11 is clicked without two strikes before it).
    std::function<void()> beep;
    std::function<void()> newScore;

private:
    SheetRec& rec();
    void rebuild();                     // end of a ball box's focus handler
    void showNotRecorded();
    void setPin(int pin, int32_t state); // state, picture and diagram colour
    void setAllPins(int32_t state);
    void moveStatesOneToTwo();
    void startRack(const PinRack& rack);
    // Converts the rack; false when it ended early (a strike in the tenth
    // frame or its extensions, a foul that stays on a second ball or on a
    // one-ball rack), which leaves the extension diagrams as they are.
    bool convert(const PinRack& rack);
    void enter(int code);
    void forgetRackAfterTenthStrike(bool wasStrike);
    void emptyBox(int box, const QString& text, int32_t mask);

    ScoreSheetModel& model_;
    PinStates states_{};
    std::array<QString, PinCount> pictures_;
    int pictureLoads_ = 0;
};
