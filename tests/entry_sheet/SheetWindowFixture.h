#pragma once
// Score entry as a user reaches it: the club of NightFixture.h, a night of
// season 1 at venue 1 on 26 January 2002, the lineup with 佐藤 (handicap 10),
// 鈴木 (20) and 高橋 (0) in lane 1 positions 1 to 3, and the score-sheet
// window opened with "スコア入力へ". Marks are clicked on the window's
// buttons; moving between the two windows activates them as a click would.
#include "../entry_night/NightFixture.h"
#include "entry/forms/BallBox.h"
#include "entry/forms/FrameDiagram.h"
#include "entry/forms/RisingScrollBar.h"
#include "entry/forms/Form_Player.h"
#include "entry/forms/form_main.h"
#include "entry/score/ScoreSheetModel.h"
#include "platform/gui/data/DataGrid.h"
#include "platform/gui/data/PlainGrid.h"

#include <QAbstractButton>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

class SheetWindowTest : public NightTest {
protected:
    void SetUp() override
    {
        NightTest::SetUp();
        SeasonID = 1;
        KaijoID = 1;
        SiaiYear = 2002;
        SiaiMonth = 1;
        SiaiDay = 26;
        NightIdentity::AllocateNight();
        beforeScoreEntry();
        lineup().Show();
        QApplication::processEvents();
        for (int player : {1, 2, 3}) {
            ASSERT_TRUE(lineup().DBG_Sensyu->ClickLine(player));
            lineup().Pct_ADD->click();
        }
        lineup().Cmd_InpMARK->click();
        QApplication::processEvents();
        ASSERT_TRUE(form_main::isLoaded());
    }

    // Runs before the score-sheet window is opened (settings, files).
    virtual void beforeScoreEntry() {}

    static Form_Player& lineup() { return Form_Player::instance(); }
    static form_main& sheet() { return form_main::instance(); }

    // The user clicks a lineup cell, then comes back to the score sheet.
    static void chooseSlot(int row, int col)
    {
        lineup().Show();
        lineup().Grd_LN->ClickCell(row, col);
        sheet().Show();
        QApplication::processEvents();
    }

    // Marks in the notation of the score sheet tests: G, 1..9, X, -, /, F;
    // "S" presses the split button.
    static void marks(const QString& line)
    {
        for (const QString& m : line.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (m == QStringLiteral("S")) {
                sheet().Cmd_spl->click();
                continue;
            }
            int code = 0;
            switch (m[0].unicode()) {
            case 'G': code = MarkCode::Gutter; break;
            case 'X': code = MarkCode::Strike; break;
            case '-': code = MarkCode::Miss; break;
            case '/': code = MarkCode::Spare; break;
            case 'F': code = MarkCode::Foul; break;
            default: code = m[0].digitValue();
            }
            QPushButton* button = sheet().Cmd_MARK(code);
            ASSERT_NE(button, nullptr) << m.toStdString();
            button->click();
        }
        QApplication::processEvents();
    }

    static QStringList boxTexts(int last = 20)
    {
        QStringList texts;
        for (int b = 0; b <= last; ++b)
            texts << sheet().Txt_MARK[b]->text();
        return texts;
    }
    static QStringList scoreTexts()
    {
        QStringList texts;
        for (int k = 0; k <= 11; ++k)
            texts << sheet().Txt_score[k]->text();
        return texts;
    }
    static QStringList codes(const SheetRec& r, int last = 20)
    {
        QStringList texts;
        for (int b = 0; b <= last; ++b)
            texts << QString::number(r.BoxCode[b]);
        return texts;
    }

    // The main window with both windows, saved for looking at.
    static void picture(const QString& name)
    {
        QApplication::processEvents();
        MdiFrame::Current()->grab().save(QDir::temp().filePath(name));
    }
};
