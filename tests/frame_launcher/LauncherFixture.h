#pragma once
// The program started in a temporary program folder, headless: the main window
// with the launcher that start-up loads, the user-interface script, and the
// names of the window openers that the launcher's commands reach.
#include "frame/forms/Form_Start.h"
#include "frame/forms/Form_menu.h"
#include "frame/forms/WindowOpeners.h"
#include "platform/db/Database.h"
#include "platform/gui/ProgramEnd.h"
#include "platform/gui/UiScript.h"
#include "shared/SharedState.h"
#include "TempProgramFolder.h"

#include <QApplication>
#include <QFont>
#include <QMouseEvent>
#include <QStringList>
#include <gtest/gtest.h>

#include <memory>

class ProgramFixture : public testing::Test {
protected:
    void SetUp() override
    {
        QApplication::setFont(QFont(QStringLiteral("IPAGothic"), 9));
        ResetSharedState();
        ProgramEnd::Reset();
        WindowOpeners::SetWatcher([this](const QString& name) { reached << name; });
    }
    void TearDown() override
    {
        WindowOpeners::SetWatcher(nullptr);
        Form_menu::DestroyInstance();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ProgramEnd::Reset();
        ResetSharedState();
    }
    // Runs the start-up and shows the main window, as the program does.
    Form_menu& start()
    {
        Form_menu& menu = Form_menu::instance();
        menu.resize(Twips::ToPixelsX(10500), Twips::ToPixelsY(6600));
        menu.show();
        QApplication::processEvents();
        return menu;
    }
    static Form_Start& launcher() { return Form_Start::instance(); }
    // A season and a night without games: the record windows that the
    // launcher opens find a history to show and stay silent, while the count
    // of stored games stays 0.
    static void storeNightWithoutGames()
    {
        dao::Database::Open(QStringLiteral("skorvik.mdb"))
            ->ExecuteScript(QStringLiteral("INSERT INTO シーズン (シーズンID) VALUES (1);"
                                           "INSERT INTO 試合 (試合ID, シーズンID, 試合, 試合日) VALUES (1, 1, 1, '2024-04-06');"));
    }

    TempProgramFolder folder;
    UiScript::Session script;
    QStringList reached;
};

// Mouse input as the window system delivers it to `widget`, at `at` in its coordinates.
inline void sendMouse(QWidget* widget, QEvent::Type type, QPoint at)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

inline void clickAt(QWidget* widget, QPoint at)
{
    sendMouse(widget, QEvent::MouseButtonPress, at);
    sendMouse(widget, QEvent::MouseButtonRelease, at);
}

inline QPoint centreOf(QWidget* widget)
{
    return widget->rect().center();
}
