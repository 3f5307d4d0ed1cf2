#pragma once
// The score-sheet window of the entry window tests (佐藤, 鈴木 and 高橋 in
// lane 1, four games, the delivered pin pictures) with the steps of a second
// look at score entry: clicks on ball boxes, the pin states and masks of the
// shown game, and what the window shows of them.
#include "../entry_controls/EntryWindowFixture.h"

#include "entry/Lineup.h"
#include "WindowPictures.h"

#include <QTest>

#include <vector>

class CheckWindowTest : public EntryWindowTest {
protected:
    static SheetRec& shown() { return Sheet(CurSlot, CurGame); }

    // The user clicks ball box `box` with the mouse.
    static void clickBox(int box)
    {
        BallBox* b = sheet().Txt_MARK[box];
        QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, b->rect().center());
        QApplication::processEvents();
    }

    static void pinInput()
    {
        if (sheet().Frame_Mode->title() != QStringLiteral(" ピン入力 ")) click(sheet().Cmd_Mode);
        ASSERT_EQ(sheet().Frame_Mode->title(), QStringLiteral(" ピン入力 "));
    }

    // The states of the ten pins as digits, pin 1 first.
    static QString states()
    {
        QString s;
        for (int pin = 0; pin < 10; ++pin) s += QChar('0' + entry().Pins().PinState(pin));
        return s;
    }

    static std::vector<int> masks(int first, int last)
    {
        std::vector<int> v;
        for (int b = first; b <= last; ++b) v.push_back(shown().PinsLeft[b]);
        return v;
    }
    static std::vector<int> kinds(int first, int last)
    {
        std::vector<int> v;
        for (int b = first; b <= last; ++b) v.push_back(shown().BoxKind[b]);
        return v;
    }
    static std::vector<int> codesOf(int first, int last)
    {
        std::vector<int> v;
        for (int b = first; b <= last; ++b) v.push_back(shown().BoxCode[b]);
        return v;
    }
    static QStringList texts(int first, int last)
    {
        QStringList t;
        for (int b = first; b <= last; ++b) t << sheet().Txt_MARK[b]->text();
        return t;
    }
    static int score(int k) { return sheet().Txt_score[k]->text().trimmed().toInt(); }
    static std::vector<int> running()
    {
        std::vector<int> v;
        for (int k = 1; k <= 10; ++k) v.push_back(score(k));
        return v;
    }

    // The shown game emptied by "マーク全消去" (answered OK) and left in mark input.
    static void freshGame()
    {
        if (sheet().Frame_Mode->title() != QStringLiteral("マーク入力")) click(sheet().Cmd_Mode);
        UiScript::AnswerMsgBox(Ui::Answer::Ok);
        click(sheet().Cmd_CAN[0]);
        ASSERT_EQ(shown().BoxCode[0], MarkCode::Empty);
        ASSERT_EQ(CurBox, 0);
    }

    // Nine open frames of "９" "－" (81) entered by the mark buttons.
    static void nineFrames()
    {
        marks(QStringLiteral("9 - 9 - 9 - 9 - 9 - 9 - 9 - 9 - 9 -"));
        ASSERT_EQ(CurBox, 18);
    }
};

