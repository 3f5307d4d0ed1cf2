#pragma once
// The keys of the score-sheet window. A typed character is turned into the
// operation of the matching button of the input mode in use; the cursor and
// navigation keys act when they are released. Keys not listed do nothing.
#include <Qt>
#include <QChar>

namespace KeyMap {

// ---- Typed characters ------------------------------------------------------------
enum class CharOp {
    None,
    Mark,       // Cmd_MARK_Click(index): the mark code
    Split,      // Cmd_spl_Click
    Pin,        // pct_pin_Click(index): pin index + 1
    Quick,      // cmd_MDS_Click(index)
    MoveFrame,  // Cmd_moveflame_Click(index)
};

struct CharAction {
    CharOp op = CharOp::None;
    int index = 0;
    bool operator==(const CharAction&) const = default;
};

// Mark input: digits, G, *, -, /, P, F enter marks, + toggles the split marking.
CharAction MarkModeChar(QChar c);
// Pin input: the keyboard's pin triangle (Z; A S; Q W E; 1 2 3 4) toggles the
// pins, X * G F - M C press the quick buttons, "," and "." convert and move.
CharAction PinModeChar(QChar c);

// ---- Released keys ---------------------------------------------------------------
enum class KeyOp {
    None,
    Game,   // Pct_moveGAM_Click(index): 0 previous, 1 next game
    Slot,   // Pct_moveSEN_Click(index): 0..3 slot -1, +1, -6, +6
    Frame,  // Shift+Left/Right: pin input Cmd_moveflame_Click(index), mark input cmd_moveflame2_Click(index)
};

struct KeyAction {
    KeyOp op = KeyOp::None;
    int index = 0;
    bool operator==(const KeyAction&) const = default;
};

// Page Up / Page Down, the arrows alone, Shift + Left / Right; any key with
// Ctrl, Alt or Meta, or with Shift other than on Left and Right, does nothing.
KeyAction ReleasedKey(int key, Qt::KeyboardModifiers modifiers);

}
