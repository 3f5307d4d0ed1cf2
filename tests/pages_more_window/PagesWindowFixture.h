#pragma once
// The page writers' windows on the history of the page tests, in a bare main
// window with a script for the user-interface services; pictures of the
// windows go to SKV_GRAB_DIR when it is set.
#include "../pages_more/PagesMoreFixture.h"

#include "frame/forms/WindowOpeners.h"
#include "platform/gui/MdiFrame.h"
#include "platform/gui/UiScript.h"
#include "WindowPictures.h"

#include <QApplication>
#include <QFont>

class PagesWindowTest : public PagesMore::PagesMoreTest {
protected:
    void SetUp() override
    {
        previousFont_ = QApplication::font();
        QApplication::setFont(QFont(QStringLiteral("IPAGothic"), 9));
        PagesMoreTest::SetUp();
        ui_ = std::make_unique<UiScript::Session>();
        MdiFrame::Ensure().resize(1400, 1000);
        MdiFrame::Current()->show();
    }
    void TearDown() override
    {
        MdiFrame::DestroyCurrent();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ui_.reset();
        PagesMoreTest::TearDown();
        QApplication::setFont(previousFont_);
    }
    static void settle() { QApplication::processEvents(); }

    QFont previousFont_;
    std::unique_ptr<UiScript::Session> ui_;
};
