#pragma once
// The individual records window on the stored history of KojinHistory.h in
// a bare main window, with pin colours 1, 2 and 3, a script for the
// user-interface services and the steps a user takes in the window.
#include "frame/forms/Form_Wait.h"
#include "frame/forms/WindowOpeners.h"
#include "platform/gui/MdiFrame.h"
#include "platform/gui/UiScript.h"
#include "platform/gui/data/DataControl.h"
#include "platform/gui/data/DataGrid.h"
#include "platform/settings/SettingsStore.h"
#include "records/forms/Form_Kojin.h"
#include "records/forms/PinDiagramRow.h"
#include "shared/SharedState.h"
#include "../records_kojin/KojinHistory.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>

class KojinWindow : public KojinHistoryTest {
protected:
    void SetUp() override
    {
        QApplication::setFont(QFont(QStringLiteral("IPAGothic"), 9));
        KojinHistoryTest::SetUp();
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

    static Form_Kojin& w() { return Form_Kojin::instance(); }
    static void open()
    {
        ASSERT_TRUE(WindowOpeners::OpenPlayerRecords());
        QApplication::processEvents();
    }
    // Chooses a row of the player grid as a user does: a click, then the
    // focus goes to the button pressed next.
    static void choosePlayerRow(int line)
    {
        ASSERT_TRUE(w().DBG_Sensyu->ClickLine(line));
        emit w().DBG_Sensyu->clicked(w().DBG_Sensyu->model()->index(line, 0));
        emit w().DBG_Sensyu->LostFocus();
    }
    static void list(int kind) { w().Cmd_what[kind]->click(); }
    static void step(int button) { w().cmd_mov[button]->click(); }
    static QString currentId() { return w().txt_ID->text(); }
    static bool shown(QWidget* control) { return control->isVisibleTo(&w()); }
    static QStringList boxTexts()
    {
        QStringList texts;
        for (const UiScript::Shown& s : UiScript::ShownBoxes())
            texts << s.text;
        return texts;
    }
    // Another window becomes the active one, then this one again.
    static void leaveAndComeBack()
    {
        Form_Wait::instance().Show();
        QApplication::processEvents();
        w().Show();
        QApplication::processEvents();
    }

    UiScript::Session script_;
    QStringList opened;
};
