#include "entry/score/PinInput.h"

#include "entry/score/ScoreSheetModel.h"

namespace {

QString PictureOf(int32_t state)
{
    switch (state) {
    case PinStateValue::SecondBall: return Pin2Name;
    case PinStateValue::Standing: return Pin3Name;
    default: return Pin1Name;
    }
}

int32_t ColorOf(int32_t state)
{
    switch (state) {
    case PinStateValue::SecondBall: return Pin2Color;
    case PinStateValue::Standing: return Pin3Color;
    default: return Pin1Color;
    }
}

int Shape(int frame, int pin) { return frame * 10 + pin; }

} // namespace

PinInput::PinInput(ScoreSheetModel& model, QObject* parent) : QObject(parent), model_(model)
{
    pictures_.fill(Pin1Name);
    model_.loadPinPictures = [this] {
        pictures_.fill(Pin1Name);
        ++pictureLoads_;
    };
    model_.rebuildPinPanel = [this] { rebuild(); };
    model_.moveflame = [this](int index) { Cmd_moveflame_Click(index); };
    model_.resetPinStates = [this] { ResetPinStates(); };
}

SheetRec& PinInput::rec() { return model_.currentRecord(); }

int32_t PinInput::PinState(int pin) const
{
    return pin >= 0 && pin < PinCount ? states_[pin] : 0;
}

QString PinInput::pinPicture(int pin) const
{
    return pin >= 0 && pin < PinCount ? pictures_[pin] : QString();
}

float PinInput::markPanelLeft() const { return model_.isMarkMode() ? 0 : PanelShift; }
float PinInput::pinPanelLeft() const { return model_.isMarkMode() ? PanelShift : 0; }

void PinInput::ResetPinStates() { states_.fill(PinStateValue::FirstBall); }

// ---- Mode switch ------------------------------------------------------------

void PinInput::Cmd_Mode_Click()
{
    // Only the caption (which every mode test reads) and with it the places of
    // the two panels change; the pins shown stay until the next focus change.
    ScoreSheetModel::Operation op(model_);
    model_.setModeCaption(model_.isMarkMode() ? PinModeCaption : MarkModeCaption);
}

// ---- Pin states -------------------------------------------------------------

void PinInput::setPin(int pin, int32_t state)
{
    states_[pin] = state;
    pictures_[pin] = PictureOf(state);
    model_.setPinColor(Shape(model_.CurFrame, pin), ColorOf(state));
}

void PinInput::setAllPins(int32_t state)
{
    for (int pin = 0; pin < PinCount; ++pin) setPin(pin, state);
}

void PinInput::moveStatesOneToTwo()
{
    for (int pin = 0; pin < PinCount; ++pin)
        if (states_[pin] == PinStateValue::SecondBall) setPin(pin, PinStateValue::Standing);
}

void PinInput::showNotRecorded()
{
    for (int pin = 0; pin < PinCount; ++pin) {
        states_[pin] = PinStateValue::FirstBall;
        pictures_[pin] = Pin1Name;
        model_.setPinColor(Shape(model_.CurFrame, pin), BlankPinColor);
    }
}

// The ball box's focus handler ends here, after fl_check has set CurFrame.
void PinInput::rebuild()
{
    ResetPinStates();
    if (model_.isMarkMode()) return;
    ++pictureLoads_;
    SheetRec& r = rec();
    const std::optional<PinRack> rack = RackOfFrame(r, model_.CurFrame);
    if (!rack) return;
    const int f = rack->first;

    if (rack->twoBall()) {
        const int s = rack->second;
        if (rack->afterTenthStrike && r.BoxCode[19] == MarkCode::Foul) {
            states_.fill(PinStateValue::SecondBall);
        } else {
            const int32_t m1 = r.PinsLeft[f];
            if (m1 == -1) {
                showNotRecorded();
                r.PinsLeft[s] = -1;
                return;
            }
            for (int pin = 0; pin < PinCount; ++pin)
                states_[pin] = PinStandingIn(m1, pin) ? PinStateValue::SecondBall : PinStateValue::FirstBall;
        }
        if (r.BoxCode[f] != MarkCode::Strike) {
            // A foul second ball is known by its code: a box whose foul was
            // replaced by a count, or emptied, keeps kind 1 but holds no foul.
            if (rack->afterTenthStrike && r.BoxCode[20] == MarkCode::Foul) {
                for (int32_t& state : states_)
                    if (state == PinStateValue::SecondBall) state = PinStateValue::Standing;
            } else {
                const int32_t m2 = static_cast<int16_t>(r.PinsLeft[s]);
                for (int pin = 0; pin < PinCount; ++pin)
                    if (m2 == -1 || PinStandingIn(m2, pin)) states_[pin] = PinStateValue::Standing;
            }
        }
    } else if (r.BoxCode[20] == MarkCode::Foul) {
        states_.fill(PinStateValue::SecondBall);
    } else {
        const int32_t m = r.PinsLeft[20];
        if (m == -1) {
            showNotRecorded();
            return;
        }
        for (int pin = 0; pin < PinCount; ++pin)
            states_[pin] = PinStandingIn(m, pin) ? PinStateValue::SecondBall : PinStateValue::FirstBall;
    }
    for (int pin = 0; pin < PinCount; ++pin) setPin(pin, states_[pin]);
}

// ---- Pin click --------------------------------------------------------------------

void PinInput::emptyBox(int box, const QString& text, int32_t mask)
{
    SheetRec& r = rec();
    model_.setBoxText(box, text);
    r.BoxMark[box] = EmptyBoxText;
    r.BoxCode[box] = MarkCode::Empty;
    r.BoxKind[box] = BoxKindValue::NotEntered;
    r.BoxPins[box] = 0;
    r.PinsLeft[box] = mask;
}

void PinInput::startRack(const PinRack& rack)
{
    for (int pin = 0; pin < PinCount; ++pin)
        model_.setPinColor(Shape(model_.CurFrame, pin), Pin1Color);
    emptyBox(rack.first, EmptyBoxText, 0);
    if (rack.twoBall()) emptyBox(rack.second, EmptyBoxText, 0);
    // A started rack reads as all ten pins felled by the first ball, also
    // where the panel showed the pins of a second mask that was not recorded.
    for (int pin = 0; pin < PinCount; ++pin) {
        states_[pin] = PinStateValue::FirstBall;
        pictures_[pin] = Pin1Name;
    }
}

void PinInput::pct_pin_Click(int index)
{
    if (index < 0 || index >= PinCount) return;
    ScoreSheetModel::Operation op(model_);
    model_.fl_check();
    const std::optional<PinRack> rack = RackOfFrame(rec(), model_.CurFrame);
    if (!rack) return;
    SheetRec& r = rec();
    const bool recorded = rack->twoBall() ? r.PinsLeft[rack->first] != -1 && r.PinsLeft[rack->second] != -1
                                          : r.PinsLeft[rack->first] != -1;
    if (!recorded) startRack(*rack);

    // Masks change bit by bit, so that a mask never leaves 0..1023.
    const int32_t bit = 1 << index;
    switch (states_[index]) {
    case PinStateValue::FirstBall:
        setPin(index, PinStateValue::SecondBall);
        r.PinsLeft[rack->first] |= bit;
        break;
    case PinStateValue::SecondBall:
        if (!rack->twoBall()) return; // a one-ball rack has no third state
        setPin(index, PinStateValue::Standing);
        r.PinsLeft[rack->second] |= bit;
        break;
    default:
        setPin(index, PinStateValue::FirstBall);
        r.PinsLeft[rack->first] &= ~bit;
        if (rack->twoBall()) r.PinsLeft[rack->second] &= ~bit;
        break;
    }
    // In the tenth frame's second and third box every click shows its marks.
    if (CurBox == 19 || CurBox == 20) Cmd_moveflame_Click(2);
}

// ---- Conversion -------------------------------------------------------------------

void PinInput::enter(int code) { model_.Cmd_MARK_Click(code); }

// A strike in box 18 (or 19 after a strike) closes its rack; the next box is
// the first ball of a new rack, and a mask it got as the second ball of the
// closed rack is no record of that new rack. Without this, the extension
// rack would be shown as bowled and converted into a ball never entered.
// Where the first ball was no strike before, the balls after it were read
// from the same pins (the rack's second ball, and the third ball after a
// spare): a pin clicked and put back, or a frame taken back to a strike,
// would otherwise leave them standing as balls never bowled (a miss after
// two strikes, a spare after a strike) and the game would look finished.
void PinInput::forgetRackAfterTenthStrike(bool wasStrike)
{
    SheetRec& r = rec();
    const int box = CurBox;
    if ((box != 18 && box != 19) || r.BoxCode[box] != MarkCode::Strike) return;
    if (!wasStrike) {
        for (int later = box + 1; later <= 20; ++later) emptyBox(later, EmptyBoxText, -1);
        model_.Cmd_KEISAN_Click();
    } else if (r.BoxCode[box + 1] == MarkCode::Empty) {
        r.PinsLeft[box + 1] = -1;
    }
}

bool PinInput::convert(const PinRack& rack)
{
    SheetRec& r = rec();
    const int f = rack.first;
    CurBox = static_cast<int16_t>(f);
    model_.setFocusToBox(f);
    int x = 0;
    const bool wasStrike = r.BoxCode[f] == MarkCode::Strike;
    if (r.BoxCode[f] == MarkCode::Foul && r.PinsLeft[f] == AllPinsStanding) {
        // The foul stays: all ten pins stood for the second ball.
        if (!rack.twoBall()) return false;
    } else {
        if (r.BoxCode[f] == MarkCode::Foul) r.BoxCode[f] = MarkCode::Empty;
        model_.split_check();
        x = FirstBallCode(states_);
        enter(x);
        if (x == 10 && f >= 18) {
            forgetRackAfterTenthStrike(wasStrike);
            return false;
        }
        // In frames 1 to 9 the second box follows a strike too: the miss it
        // gets there is refused by the frame rules, so it stays empty.
    }
    if (!rack.twoBall()) return true;

    const int s = rack.second;
    CurBox = static_cast<int16_t>(s);
    model_.setFocusToBox(s);
    if (r.BoxCode[s] == MarkCode::Foul && r.PinsLeft[s] == r.PinsLeft[f]) return false;
    if (r.BoxCode[s] == MarkCode::Foul) r.BoxCode[s] = MarkCode::Empty;
    enter(SecondBallCode(states_, x));
    return true;
}

void PinInput::Cmd_moveflame_Click(int index)
{
    ScoreSheetModel::Operation op(model_);
    SheetRec& r = rec();
    if (!model_.isMarkMode() && CurBox >= 0 && CurBox <= 20) {
        if (r.PinsLeft[CurBox] == -1) {
            // No pins recorded for this box: nothing to convert.
            if (CurBox <= 19) r.PinsLeft[2 * (CurBox / 2) + 1] = -1;
            if (CurBox == 19 && r.BoxCode[18] == MarkCode::Strike) r.PinsLeft[20] = -1;
        } else if (const std::optional<PinRack> rack = RackOfBox(r, CurBox)) {
            if (convert(*rack)) model_.setExtensionFramesClickable(rec().FrameScore[10]);
        } else {
            // Box 20 of a tenth frame without strike or spare has no ball.
            emptyBox(20, EmptyBoxText, -1);
        }
    }

    int box = CurBox;
    switch (index) {
    case 0: box = box <= 1 ? 0 : 2 * (box / 2) - 2; break;
    case 1: box = box < 18 ? 2 * (box / 2) + 2 : box == 18 ? 19 : 20; break;
    default: break;
    }
    // OK on box 20 gives the focus back to box 20 (by way of boxes 19 and 16
    // where a window would not run the handler of the box that has the
    // focus); here the handler runs in any case and rebuilds box 20's rack.
    model_.setFocusToBox(box);
}

// ---- Quick buttons ----------------------------------------------------------------

void PinInput::cmd_MDS_Click(int index)
{
    ScoreSheetModel::Operation op(model_);
    model_.fl_check();
    const std::optional<PinRack> rack = RackOfFrame(rec(), model_.CurFrame);
    if (!rack) return;
    SheetRec& r = rec();
    const int frame = model_.CurFrame;
    const int f = rack->first;
    const int s = rack->second;
    const bool onFirst = CurBox == f;

    switch (index) {
    case 0: { // strike
        if (frame <= 8) {
            CurBox = static_cast<int16_t>(f);
            r.PinsLeft[f] = 0;
            r.PinsLeft[s] = 0;
        } else {
            r.PinsLeft[CurBox] = 0;
        }
        const bool wasStrike = r.BoxCode[CurBox] == MarkCode::Strike;
        setAllPins(PinStateValue::FirstBall);
        enter(MarkCode::Strike);
        forgetRackAfterTenthStrike(wasStrike);
        break;
    }
    case 2: // gutter
        // The gutter is a first ball; on the second box of any two-ball rack
        // (the extension rack after a strike included) only the focus returns.
        if (rack->twoBall() && !onFirst) {
            model_.setFocusToBox(CurBox);
            return;
        }
        if (frame <= 9) {
            r.PinsLeft[f] = AllPinsStanding;
            r.PinsLeft[s] = 0;
        } else {
            r.PinsLeft[CurBox] = AllPinsStanding;
            if (CurBox < 20) r.PinsLeft[CurBox + 1] = 0;
        }
        setAllPins(PinStateValue::SecondBall);
        enter(MarkCode::Gutter);
        break;
    case 3: // foul
        if (rack->twoBall() && onFirst) {
            setAllPins(PinStateValue::SecondBall);
            r.PinsLeft[f] = AllPinsStanding;
            r.PinsLeft[s] = 0;
        } else if (rack->twoBall()) {
            moveStatesOneToTwo();
            r.PinsLeft[s] = r.PinsLeft[f];
        } else {
            setAllPins(PinStateValue::SecondBall);
            r.PinsLeft[20] = AllPinsStanding;
        }
        enter(MarkCode::Foul);
        break;
    case 4: { // miss
        if (!rack->twoBall()) return;
        if (rack->afterTenthStrike) {
            CurBox = 20;
            if (r.PinsLeft[19] == -1) {
                model_.setFocusToBox(19);
                return;
            }
        } else {
            if (r.PinsLeft[f] == -1 || r.PinsLeft[f] == 0) {
                model_.setFocusToBox(CurBox);
                return;
            }
            CurBox = static_cast<int16_t>(s);
        }
        moveStatesOneToTwo();
        r.PinsLeft[s] = r.PinsLeft[f];
        enter(MarkCode::Miss);
        if (CurBox < 20) Cmd_moveflame_Click(1);
        break;
    }
    case 5: { // clear the rack
        const int firstBox = frame <= 8 ? f : 18;
        const int lastBox = frame <= 8 ? f + 1 : 20;
        for (int pin = 0; pin < PinCount; ++pin) {
            states_[pin] = PinStateValue::FirstBall;
            pictures_[pin] = Pin1Name;
        }
        const int firstShape = frame <= 8 ? Shape(frame, 0) : Shape(9, 0);
        const int lastShape = frame <= 8 ? Shape(frame, 9) : Shape(11, 9);
        for (int shape = firstShape; shape <= lastShape; ++shape) model_.setPinColor(shape, BlankPinColor);
        for (int box = firstBox; box <= lastBox; ++box) emptyBox(box, QString(), -1);
        model_.setBoxColor(firstBox, NormalBoxColor);
        if (frame > 8) {
            model_.setBoxColor(19, NormalBoxColor);
            model_.setBoxColor(20, NormalBoxColor);
            model_.setFocusToBox(18);
        }
        break;
    }
    default:
        break;
    }
}

// ---- Frame diagrams ---------------------------------------------------------------

void PinInput::Pct_flame_Click(int index)
{
    if (index < 0 || index >= FrameDiagramCount) return;
    ScoreSheetModel::Operation op(model_);
    const SheetRec& r = rec();
    model_.CurFrame = static_cast<int16_t>(index);
    if (index <= 9) {
        CurBox = static_cast<int16_t>(2 * index);
    } else if (index == 10) {
        CurBox = r.BoxCode[18] == MarkCode::Strike ? 19 : 20;
    } else if (r.BoxCode[18] == MarkCode::Strike && r.BoxCode[19] == MarkCode::Strike) {
        CurBox = 20;
    } else {
        if (beep) beep();
        if (newScore) newScore();
    }
    model_.setFocusToBox(CurBox);
}
