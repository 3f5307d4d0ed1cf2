// Keyboard entry: the characters of each input mode, the released keys, and
// what typing does to the sheet.
#include "PinFixture.h"

#include "entry/Lineup.h"
#include "entry/score/KeyMap.h"

namespace {

using KeyMap::CharAction;
using KeyMap::CharOp;
using KeyMap::KeyAction;
using KeyMap::KeyOp;

// The expected table is written out a second time here, so a change in KeyMap must be repeated in
// the test. A character that matches no branch, such as "x" or ".", must give a default-built
// CharAction, so giving it a meaning also fails the test.
TEST(KeyMap, MarkInputCharacters)
{
    // Every printable ASCII character: the listed ones enter their mark.
    for (char16_t u = 32; u < 127; ++u) {
        CharAction expected;
        // The digit's value is the mark: "7" expects Mark 7, and "0" expects Mark 0, the same as
        // "G".
        if (u >= '0' && u <= '9') expected = {CharOp::Mark, u - '0'};
        else if (u == 'G' || u == 'g') expected = {CharOp::Mark, 0};
        else if (u == '*') expected = {CharOp::Mark, 10};
        else if (u == '-') expected = {CharOp::Mark, 19};
        else if (u == '/' || u == 'P' || u == 'p') expected = {CharOp::Mark, 20};
        else if (u == 'F' || u == 'f') expected = {CharOp::Mark, 21};
        else if (u == '+') expected = {CharOp::Split, 0};
        EXPECT_EQ(KeyMap::MarkModeChar(QChar(u)), expected) << char(u);
    }
    // Control characters and full-width forms lie outside the loop above. Only their op is
    // compared, so the value that goes with None is left open.
    for (char16_t u : {u'\r', u'\b', u'\t', u'\x1b', u'ｘ', u'＊'})
        EXPECT_EQ(KeyMap::MarkModeChar(QChar(u)).op, CharOp::None);
}

TEST(KeyMap, PinInputCharacters)
{
    // The order matters: a key's position is the pin number less one, so "1" at position 6 is pin
    // 7 and "4" at position 9 is pin 10.
    const QString pinKeys = QStringLiteral("zasqwe1234");
    for (char16_t u = 32; u < 127; ++u) {
        const QChar c(u);
        CharAction expected;
        // Lower-casing first makes "Z" and "z" the same pin. Digits 5 to 9 and 0 match no branch
        // and expect the default action, and so does the "O" of the pin scripts.
        if (pinKeys.contains(c.toLower())) expected = {CharOp::Pin, int(pinKeys.indexOf(c.toLower()))};
        else if (u == 'X' || u == 'x' || u == '*') expected = {CharOp::Quick, 0};
        else if (u == 'G' || u == 'g') expected = {CharOp::Quick, 2};
        else if (u == 'F' || u == 'f') expected = {CharOp::Quick, 3};
        else if (u == '-' || u == 'M' || u == 'm') expected = {CharOp::Quick, 4};
        else if (u == 'C' || u == 'c') expected = {CharOp::Quick, 5};
        else if (u == ',') expected = {CharOp::MoveFrame, 0};
        else if (u == '.') expected = {CharOp::MoveFrame, 1};
        EXPECT_EQ(KeyMap::PinModeChar(c), expected) << char(u);
    }
}

TEST(KeyMap, ReleasedKeys)
{
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        KeyAction action;
    };
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    // Plain arrows move slots and Shift with left or right moves frames. The keypad flag is no
    // obstacle, but Control or Alt cancels the key, even when Shift is held too.
    const Case cases[] = {
        {Qt::Key_PageUp, none, {KeyOp::Game, 1}},
        {Qt::Key_PageDown, none, {KeyOp::Game, 0}},
        {Qt::Key_Left, none, {KeyOp::Slot, 2}},
        {Qt::Key_Up, none, {KeyOp::Slot, 0}},
        {Qt::Key_Right, none, {KeyOp::Slot, 3}},
        {Qt::Key_Down, none, {KeyOp::Slot, 1}},
        {Qt::Key_Down, Qt::KeypadModifier, {KeyOp::Slot, 1}},
        {Qt::Key_Left, Qt::ShiftModifier, {KeyOp::Frame, 0}},
        {Qt::Key_Right, Qt::ShiftModifier, {KeyOp::Frame, 1}},
        {Qt::Key_Up, Qt::ShiftModifier, {}},
        {Qt::Key_PageUp, Qt::ShiftModifier, {}},
        {Qt::Key_Left, Qt::ControlModifier, {}},
        {Qt::Key_Right, Qt::AltModifier, {}},
        {Qt::Key_Right, Qt::ShiftModifier | Qt::ControlModifier, {}},
        {Qt::Key_Home, none, {}},
        {Qt::Key_Return, none, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeyMap::ReleasedKey(c.key, c.modifiers), c.action) << c.key << " " << c.modifiers.toInt();
}

class Typing : public PinFixture {};

// The typed marks run on through the boxes, so each step starts where the one before left the
// cursor. An ignored character must leave both the cursor and the box alone.
TEST_F(Typing, MarkInputTypesTheSameMarksAsTheButtons)
{
    type(QStringLiteral("7/"));
    EXPECT_EQ(model->boxText(0), QStringLiteral("７"));
    EXPECT_EQ(model->boxText(1), QStringLiteral("／"));
    EXPECT_EQ(CurBox, 2);
    // "." and "x" do nothing; "0" is a gutter; letters in either case.
    type(QStringLiteral(".xX"));
    EXPECT_EQ(CurBox, 2);
    EXPECT_EQ(rec().BoxCode[2], MarkCode::Empty);
    type(QStringLiteral("0"));
    EXPECT_EQ(rec().BoxCode[2], MarkCode::Gutter);
    type(QStringLiteral("p"));
    EXPECT_EQ(rec().BoxCode[3], MarkCode::Spare);
    type(QStringLiteral("f9g"));
    EXPECT_EQ(rec().BoxCode[4], MarkCode::Foul);
    EXPECT_EQ(rec().BoxCode[5], 9);
    EXPECT_EQ(rec().BoxCode[6], MarkCode::Gutter);
    // Label3 shows the decimal code of the last character typed: "g" is 103. It also follows
    // characters that enter nothing, such as "." with 46 and the ideographic space with 12288.
    EXPECT_EQ(keyboard->Label3(), QStringLiteral("103"));
    type(QStringLiteral("."));
    EXPECT_EQ(keyboard->Label3(), QStringLiteral("46"));
    // Enter, Backspace and a character outside ASCII: swallowed, nothing else.
    const SheetRec before = rec();
    type(QStringLiteral("\r\b　"));
    EXPECT_EQ(rec().BoxCode, before.BoxCode);
    EXPECT_EQ(keyboard->Label3(), QStringLiteral("12288"));
}

TEST_F(Typing, PinInputTogglesPinsAndPressesTheQuickButtons)
{
    pinMode();
    type(QStringLiteral("1"));
    EXPECT_EQ(states(), "0000001000");
    type(QStringLiteral("567890"));
    EXPECT_EQ(states(), "0000001000");
    type(QStringLiteral("Z"));
    EXPECT_EQ(states(), "1000001000");
    // Pins 1 and 7 are in state 1, standing after the first ball and felled by the second, so
    // converting gives 8 and a spare.
    type(QStringLiteral("."));
    EXPECT_EQ(rec().BoxMark[0], QStringLiteral("８"));
    EXPECT_EQ(rec().BoxCode[1], MarkCode::Spare);
    EXPECT_EQ(CurBox, 2);
    for (const QString strike : {QStringLiteral("x"), QStringLiteral("X"), QStringLiteral("*")}) {
        // The box is noted before typing because a strike moves the cursor on by a whole frame.
        // The three strikes go into boxes 2, 4 and 6, which leaves the cursor on box 8.
        const int box = CurBox;
        type(strike);
        EXPECT_EQ(rec().BoxCode[box], MarkCode::Strike) << strike.toStdString();
    }
    EXPECT_EQ(CurBox, 8);
}

TEST_F(Typing, AKeyHeldDownEntersOneMark)
{
    int key = '7';
    keyboard->Form_KeyPress(key);
    for (int repeat = 0; repeat < 5; ++repeat) {
        // The handler zeroes its argument, so each repeat needs a fresh variable. A repeat is
        // swallowed like a first press but enters nothing; otherwise the sevens would run on into
        // boxes 1 and 2.
        int again = '7';
        keyboard->Form_KeyPress(again, true);
        EXPECT_EQ(again, 0);
    }
    EXPECT_EQ(rec().BoxCode[0], 7);
    EXPECT_EQ(rec().BoxCode[1], MarkCode::Empty);
    EXPECT_EQ(rec().BoxCode[2], MarkCode::Empty);
    EXPECT_EQ(CurBox, 1);
    EXPECT_EQ(keyboard->Label3(), QStringLiteral("55"));
}

TEST_F(Typing, ReleasedKeysMoveGamesSlotsAndFrames)
{
    std::vector<std::pair<int, int>> shown;
    // This stands in for the display: it records where each move landed and puts the cursor on box
    // 0, which the Shift+Right step below starts from.
    navigation->newScore = [&] {
        shown.push_back({CurSlot, CurGame});
        model->setFocusToBox(0);
    };
    Lineup::CreateEmpty();
    // With only slots 0 and 6 occupied, Right, which steps by six, goes straight from one to the
    // other.
    Lineup::Place(0, 1, QStringLiteral("一"), 0);
    Lineup::Place(6, 2, QStringLiteral("二"), 0);
    keyboard->Form_KeyUp(Qt::Key_PageUp, Qt::NoModifier);
    keyboard->Form_KeyUp(Qt::Key_Right, Qt::NoModifier);
    keyboard->Form_KeyUp(Qt::Key_Right, Qt::NoModifier, true); // a held key moves once
    keyboard->Form_KeyUp(Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(shown, (std::vector<std::pair<int, int>>{{0, 1}, {6, 1}}));

    // Shift+Right: one box on in mark input, convert and one frame on in pin input.
    keyboard->Form_KeyUp(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(CurBox, 1);
    pinMode();
    model->setFocusToBox(2);
    // Pin 10 alone is left for the second ball, so Shift+Right converts frame 2 to 9 and a spare
    // before it moves to box 4.
    type(QStringLiteral("4"));
    keyboard->Form_KeyUp(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(rec().BoxMark[2], QStringLiteral("９"));
    EXPECT_EQ(CurBox, 4);
    keyboard->Form_KeyUp(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(CurBox, 2);
}

}
