/*
 * Turns typed characters and released keys into small action values, an operation with an index,
 * and runs nothing itself. KeyboardEntry picks one of the two character tables by the input mode
 * and passes the index on to the matching click handler. The functions keep no state, so the same
 * input gives the same action.
 */
#include "entry/score/KeyMap.h"

#include "shared/SharedState.h"

namespace KeyMap {

CharAction MarkModeChar(QChar c)
{
    const char16_t u = c.unicode();
    // The digit's value is the mark code itself, so '7' gives code 7; digits outside ASCII fall
    // through to the switch and do nothing.
    if (u >= '0' && u <= '9') return {CharOp::Mark, u - '0'};
    switch (u) {
    case 'G': case 'g': return {CharOp::Mark, MarkCode::Gutter};
    case '*': return {CharOp::Mark, MarkCode::Strike};
    case '-': return {CharOp::Mark, MarkCode::Miss};
    case '/': case 'P': case 'p': return {CharOp::Mark, MarkCode::Spare};
    case 'F': case 'f': return {CharOp::Mark, MarkCode::Foul};
    case '+': return {CharOp::Split, 0};
    default: return {};
    }
}

CharAction PinModeChar(QChar c)
{
    switch (c.unicode()) {
    // Indexes count from 0 because the pin panel uses them as bit numbers of its masks: 'E' gives
    // 5, which is bit value 32.
    case 'Z': case 'z': return {CharOp::Pin, 0};
    case 'A': case 'a': return {CharOp::Pin, 1};
    case 'S': case 's': return {CharOp::Pin, 2};
    case 'Q': case 'q': return {CharOp::Pin, 3};
    case 'W': case 'w': return {CharOp::Pin, 4};
    case 'E': case 'e': return {CharOp::Pin, 5};
    case '1': return {CharOp::Pin, 6};
    case '2': return {CharOp::Pin, 7};
    case '3': return {CharOp::Pin, 8};
    case '4': return {CharOp::Pin, 9};
    case 'X': case 'x': case '*': return {CharOp::Quick, 0};
    case 'G': case 'g': return {CharOp::Quick, 2};
    case 'F': case 'f': return {CharOp::Quick, 3};
    case '-': case 'M': case 'm': return {CharOp::Quick, 4};
    case 'C': case 'c': return {CharOp::Quick, 5};
    case ',': return {CharOp::MoveFrame, 0};
    case '.': return {CharOp::MoveFrame, 1};
    default: return {};
    }
}

KeyAction ReleasedKey(int key, Qt::KeyboardModifiers modifiers)
{
    // Arrows and paging keys of the keypad act as the others do.
    const Qt::KeyboardModifiers held = modifiers & ~Qt::KeypadModifier;
    // The match is exact, so Ctrl+Shift+Left fits neither branch and ends in the empty action.
    if (held == Qt::NoModifier) {
        switch (key) {
        case Qt::Key_PageUp: return {KeyOp::Game, 1};
        case Qt::Key_PageDown: return {KeyOp::Game, 0};
        case Qt::Key_Left: return {KeyOp::Slot, 2};
        case Qt::Key_Up: return {KeyOp::Slot, 0};
        case Qt::Key_Right: return {KeyOp::Slot, 3};
        case Qt::Key_Down: return {KeyOp::Slot, 1};
        default: return {};
        }
    }
    if (held == Qt::ShiftModifier) {
        if (key == Qt::Key_Left) return {KeyOp::Frame, 0};
        if (key == Qt::Key_Right) return {KeyOp::Frame, 1};
    }
    return {};
}

}
