#pragma once
// A program folder with the delivered database holding the three nights of
// fixtures/flash/flash_nights.sql, the settings at their defaults (marks,
// page colours) and a script for the user-interface services.
#include "frame/StartupSettings.h"
#include "platform/db/Database.h"
#include "platform/gui/UiScript.h"
#include "shared/SharedState.h"
#include "TempProgramFolder.h"

#include <QFile>
#include <QString>
#include <gtest/gtest.h>

#include <memory>

class FlashTest : public testing::Test {
public:
    static std::shared_ptr<dao::Database> db() { return dao::Database::Open(QStringLiteral("skorvik.mdb")); }

    static QString fixtureText(const QString& name)
    {
        QFile file(QStringLiteral(SKV_FIXTURE_DIR "/flash/") + name);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        return QString::fromUtf8(file.readAll());
    }

protected:
    void SetUp() override
    {
        ResetSharedState();
        folder_ = std::make_unique<TempProgramFolder>(true);
        db()->ExecuteScript(fixtureText(QStringLiteral("flash_nights.sql")));
        StartupSettings::ReadMarksColoursAndPins();
        ui_ = std::make_unique<UiScript::Session>();
    }
    void TearDown() override
    {
        ui_.reset();
        folder_.reset();
    }

    std::unique_ptr<TempProgramFolder> folder_;
    std::unique_ptr<UiScript::Session> ui_;
};
