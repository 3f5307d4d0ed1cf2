#pragma once
// A night of 36 slots and four games with the default mark symbols, an empty
// sheet and the focus on box 0, plus a short notation for games:
//  - boxes(): one character per ball box 0..20, "." for an empty box;
//  - enter(): blank-separated steps as the user makes them, one mark per step
//    ("G", "1".."9", "X", "-", "/", "F", "E" for the empty mark), "S" the split
//    button, "@n" a click on box n, "<" and ">" the box arrows.
#include "entry/score/ScoreSheetModel.h"
#include "EmptyNight.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <memory>

// Readable failure messages for Qt texts.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

inline int MarkCodeOf(QChar c)
{
    switch (c.unicode()) {
    case 'G': return MarkCode::Gutter;
    case 'X': return MarkCode::Strike;
    case '-': return MarkCode::Miss;
    case '/': return MarkCode::Spare;
    case 'F': return MarkCode::Foul;
    case 'E': case '.': return MarkCode::Empty;
    default: return c.digitValue();
    }
}

class SheetFixture : public testing::Test {
protected:
    void SetUp() override
    {
        StartEmptyNight();
        model = std::make_unique<ScoreSheetModel>();
        model->INIT();
        model->setFocusToBox(0);
    }

    SheetRec& rec() { return Sheet(CurSlot, CurGame); }

    // Puts marks straight into the boxes (text and code) and scores the game.
    void boxes(const QString& marks)
    {
        for (int b = 0; b <= 20; ++b) {
            const int code = b < marks.size() ? MarkCodeOf(marks[b]) : MarkCode::Empty;
            model->setBoxText(b, model->markCaption(code));
            rec().BoxCode[b] = static_cast<uint8_t>(code);
        }
        model->Cmd_KEISAN_Click();
    }

    void enter(const QString& steps)
    {
        for (const QString& step : steps.split(' ', Qt::SkipEmptyParts)) {
            if (step.startsWith('@')) {
                const int box = step.mid(1).toInt();
                model->boxReceivedFocus(box);
                model->Txt_MARK_Click(box);
            } else if (step == "S") {
                model->Cmd_spl_Click();
            } else if (step == "<" || step == ">") {
                model->cmd_moveflame2_Click(step == ">" ? 1 : 0);
            } else {
                ASSERT_EQ(step.size(), 1) << step.toStdString();
                model->Cmd_MARK_Click(MarkCodeOf(step[0]));
            }
        }
    }

    std::vector<int> runningScores()
    {
        return std::vector<int>(rec().FrameScore.begin() + 1, rec().FrameScore.begin() + 11);
    }

    std::unique_ptr<ScoreSheetModel> model;
};
