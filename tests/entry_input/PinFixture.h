#pragma once
// The score sheet model with pin input attached, on an empty night of four
// games, the default pin pictures and colours, and the cursor on box 0.
//
// Pin scripts are blank-separated steps as the user makes them in pin input:
//   pins by the keyboard's triangle: "z" pin 1, "a" 2, "s" 3, "q" 4, "w" 5,
//   "e" 6, "1" 7, "2" 8, "3" 9, "4" 10 (a click on the pin);
//   quick buttons "X" strike, "G" gutter, "F" foul, "-" miss, "C" clear;
//   "," and "." convert and move to the previous / next frame, "O" OK;
//   "@n" a click on ball box n.
// They are run here by calling the pin procedures directly; the keyboard
// tests type the same scripts.
#include "entry/score/KeyboardEntry.h"
#include "entry/score/Navigation.h"
#include "entry/score/PinInput.h"
#include "entry/score/ScoreSheetModel.h"
#include "entry/score/BoxCounts.h"
#include "EmptyNight.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <memory>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

inline const QString PinKeys = QStringLiteral("zasqwe1234");

inline void StartPinNight()
{
    StartEmptyNight();
    Pin1Name = QStringLiteral("pin1.jpg");
    Pin2Name = QStringLiteral("pin2.jpg");
    Pin3Name = QStringLiteral("pin3.jpg");
    Pin1Color = 0xFFFFFF;
    Pin2Color = 0x10DDFF;
    Pin3Color = 0x8090FF;
}

class PinFixture : public testing::Test {
protected:
    void SetUp() override
    {
        StartPinNight();
        model = std::make_unique<ScoreSheetModel>();
        pins = std::make_unique<PinInput>(*model);
        pins->beep = [this] { ++beeps; };
        pins->newScore = [this] { ++newScores; };
        navigation = std::make_unique<EntryNavigation>(*model, *pins);
        keyboard = std::make_unique<KeyboardEntry>(*model, *pins, *navigation);
        model->INIT();
        model->setFocusToBox(0);
    }

    SheetRec& rec() { return Sheet(CurSlot, CurGame); }

    void pinMode()
    {
        if (model->isMarkMode()) pins->Cmd_Mode_Click();
        model->setFocusToBox(CurBox);
    }

    void clickBox(int box)
    {
        model->boxReceivedFocus(box);
        model->Txt_MARK_Click(box);
    }

    // Runs a pin script by the pin procedures.
    void pinSteps(const QString& script)
    {
        for (const QString& step : script.split(' ', Qt::SkipEmptyParts)) {
            if (step.startsWith('@')) {
                clickBox(step.mid(1).toInt());
                continue;
            }
            ASSERT_EQ(step.size(), 1) << step.toStdString();
            const QChar c = step[0];
            if (PinKeys.contains(c)) pins->pct_pin_Click(int(PinKeys.indexOf(c)));
            else if (c == 'X') pins->cmd_MDS_Click(0);
            else if (c == 'G') pins->cmd_MDS_Click(2);
            else if (c == 'F') pins->cmd_MDS_Click(3);
            else if (c == '-') pins->cmd_MDS_Click(4);
            else if (c == 'C') pins->cmd_MDS_Click(5);
            else if (c == ',') pins->Cmd_moveflame_Click(0);
            else if (c == '.') pins->Cmd_moveflame_Click(1);
            else if (c == 'O') pins->Cmd_moveflame_Click(2);
            else FAIL() << "unknown step " << step.toStdString();
        }
    }

    // Types a text through the window's character handler.
    void type(const QString& text)
    {
        for (QChar c : text) {
            int key = c.unicode();
            keyboard->Form_KeyPress(key);
            EXPECT_EQ(key, 0);
        }
    }

    // The states of the ten pins as digits, pin 1 first.
    QString states() const
    {
        QString s;
        for (int pin = 0; pin < 10; ++pin) s += QChar('0' + pins->PinState(pin));
        return s;
    }

    std::unique_ptr<ScoreSheetModel> model;
    std::unique_ptr<PinInput> pins;
    std::unique_ptr<EntryNavigation> navigation;
    std::unique_ptr<KeyboardEntry> keyboard;
    int beeps = 0;
    int newScores = 0;
};
