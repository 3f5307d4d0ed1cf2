#pragma once
// The settings dialog on a temporary program folder with an empty settings
// store, its shared values loaded as start-up loads them, and a script for
// the user-interface services.
#include "frame/StartupSettings.h"
#include "frame/forms/Form_Settei.h"
#include "platform/gui/MdiFrame.h"
#include "platform/gui/UiScript.h"
#include "platform/settings/SettingsStore.h"
#include "shared/SharedState.h"
#include "TempProgramFolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <memory>

class SettingsTest : public testing::Test {
protected:
    void SetUp() override
    {
        folder_ = std::make_unique<TempProgramFolder>(true);
        freshStart();
        MdiFrame::Ensure().resize(1400, 900);
        MdiFrame::Current()->show();
    }
    void TearDown() override
    {
        MdiFrame::DestroyCurrent();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The shared settings as the next start of the program loads them.
    static void freshStart()
    {
        ResetSharedState();
        StartupSettings::ReadOptions();
        StartupSettings::ReadMatchRange();
        StartupSettings::ReadMarksColoursAndPins();
    }
    static Form_Settei& open()
    {
        Form_Settei& w = Form_Settei::instance();
        w.Show();
        QApplication::processEvents();
        return w;
    }
    static QString stored(const QString& section, const QString& key)
    {
        return SettingsStore::GetSetting(section, key, QStringLiteral("<none>"));
    }
    static QString setting(const char* key) { return stored(QStringLiteral("Setting"), QString::fromLatin1(key)); }
    static QString pin(const char* key) { return stored(QStringLiteral("pin"), QString::fromLatin1(key)); }
    static QStringList marks()
    {
        QStringList m;
        for (int i = 1; i <= 10; ++i)
            m << SpearMarks[i];
        return m;
    }

    std::unique_ptr<TempProgramFolder> folder_;
    UiScript::Session script_;
};
