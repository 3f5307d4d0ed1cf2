/*
 * Sends keyboard input to the click handlers of the model, the pin panel and the navigation, so a
 * key takes the same path as its button. KeyMap chooses the action, and the input mode is read
 * again at each key.
 */
#include "entry/score/KeyboardEntry.h"

#include "entry/score/KeyMap.h"
#include "entry/score/Navigation.h"
#include "entry/score/PinInput.h"
#include "entry/score/ScoreSheetModel.h"

KeyboardEntry::KeyboardEntry(ScoreSheetModel& model, PinInput& pins, EntryNavigation& navigation)
    : model_(model), pins_(pins), navigation_(navigation)
{
}

void KeyboardEntry::Form_KeyPress(int& keyAscii, bool autoRepeat)
{
    label3_ = QString::number(keyAscii);
    // A code outside 0..65535 becomes the null character, which neither table lists, so it runs
    // nothing.
    const QChar c = keyAscii >= 0 && keyAscii <= 0xFFFF ? QChar(char16_t(keyAscii)) : QChar();
    // Cleared before the repeat test, so that repeated characters are swallowed too.
    keyAscii = 0;
    if (autoRepeat) return;
    using KeyMap::CharOp;
    const KeyMap::CharAction action = model_.isMarkMode() ? KeyMap::MarkModeChar(c) : KeyMap::PinModeChar(c);
    switch (action.op) {
    case CharOp::Mark: model_.Cmd_MARK_Click(action.index); break;
    case CharOp::Split: model_.Cmd_spl_Click(); break;
    case CharOp::Pin: pins_.pct_pin_Click(action.index); break;
    case CharOp::Quick: pins_.cmd_MDS_Click(action.index); break;
    case CharOp::MoveFrame: pins_.Cmd_moveflame_Click(action.index); break;
    case CharOp::None: break;
    }
}

void KeyboardEntry::Form_KeyUp(int key, Qt::KeyboardModifiers shift, bool autoRepeat)
{
    if (autoRepeat) return;
    using KeyMap::KeyOp;
    const KeyMap::KeyAction action = KeyMap::ReleasedKey(key, shift);
    switch (action.op) {
    case KeyOp::Game: navigation_.Pct_moveGAM_Click(action.index); break;
    case KeyOp::Slot: navigation_.Pct_moveSEN_Click(action.index); break;
    case KeyOp::Frame:
        // In pin input the handler also converts the recorded pins into marks before it moves.
        if (model_.isMarkMode()) model_.cmd_moveflame2_Click(action.index);
        else pins_.Cmd_moveflame_Click(action.index);
        break;
    case KeyOp::None: break;
    }
}
