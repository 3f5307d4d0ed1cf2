#pragma once
// The score book opened on the stored history of ScoreBookHistory.h in a bare
// main window, with pin colours 1, 2 and 3, a script for the user-interface
// services and the steps a user takes in the window.
#include "frame/forms/WindowOpeners.h"
#include "platform/gui/MdiFrame.h"
#include "platform/gui/UiScript.h"
#include "platform/gui/data/DataControl.h"
#include "platform/gui/data/DataGrid.h"
#include "records/forms/Form_Score.h"
#include "records/forms/PinDiagramRow.h"
#include "shared/SharedState.h"
#include "ScoreBookHistory.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QMdiSubWindow>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

class ScoreBookWindow : public HistoryTest {
protected:
    void SetUp() override
    {
        QApplication::setFont(QFont(QStringLiteral("IPAGothic"), 9));
        HistoryTest::SetUp();
        ResetSharedState();
        Pin1Color = 1;
        Pin2Color = 2;
        Pin3Color = 3;
        WindowOpeners::SetWatcher([this](const QString& name) { opened << name; });
        MdiFrame::Ensure().resize(1400, 900);
        MdiFrame::Current()->show();
    }
    void TearDown() override
    {
        WindowOpeners::SetWatcher(nullptr);
        MdiFrame::DestroyCurrent();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ResetSharedState();
    }

    static Form_Score& w() { return Form_Score::instance(); }
    static void open()
    {
        ASSERT_TRUE(WindowOpeners::OpenScoreBook());
        QApplication::processEvents();
    }
    static void list() { w().Cmd_OK[0]->click(); }
    // Chooses one player by his row in the player list (row n is player n).
    static void choosePlayer(int row)
    {
        w().Opt_score[1]->click();
        ASSERT_TRUE(w().DBG_Sensyu->ClickLine(row));
    }
    static int listed() { return w().DBG_Score->LineCount(); }
    static QString cell(int line, int col) { return w().DBG_Score->CellText(line, col); }
    static QString currentId() { return w().txt_ID->text(); }
    static bool shown(QWidget* control) { return control->isVisibleTo(&w()); }
    // The IDs of the listed rows in the grid's order.
    static QStringList gridIds()
    {
        QStringList ids;
        DataControl* data = w().data_score;
        for (int row = 0; row < data->RowCount(); ++row)
            ids << DataControl::TextOf(data->Value(row, 0));
        return ids;
    }
    static void answer(std::initializer_list<Ui::Answer> answers)
    {
        for (Ui::Answer a : answers)
            UiScript::AnswerMsgBox(a);
    }

    UiScript::Session script_;
    QStringList opened;
};
