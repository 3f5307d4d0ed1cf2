#pragma once
// Keyboard entry of the score-sheet window: the window sees every key before
// its controls. A typed character runs the operation of the matching button of
// the input mode in use (KeyMap) and is always swallowed, so no character
// reaches a ball box; a released key moves between games, slots and frames.
//
// A key held down repeats: a repeated character or release does nothing, so a
// held key enters one mark (or one pin toggle, or one move) and never runs on
// into the boxes that follow.
#include <Qt>
#include <QString>

class EntryNavigation;
class PinInput;
class ScoreSheetModel;

class KeyboardEntry {
public:
    KeyboardEntry(ScoreSheetModel& model, PinInput& pins, EntryNavigation& navigation);

    // Form_KeyPress: keyAscii is set to 0 (swallowed) in every case.
    void Form_KeyPress(int& keyAscii, bool autoRepeat = false);
    // Form_KeyUp: the key is not consumed.
    void Form_KeyUp(int key, Qt::KeyboardModifiers shift, bool autoRepeat = false);
    // Form_KeyDown does nothing.
    void Form_KeyDown(int, Qt::KeyboardModifiers) {}

    // Label3: the decimal character code of the last key typed.
    QString Label3() const { return label3_; }

private:
    ScoreSheetModel& model_;
    PinInput& pins_;
    EntryNavigation& navigation_;
    QString label3_;
};
