/*
 * Gives each window test its own program folder, database, settings and main window, and takes
 * them down again. SetUp makes the folder before it loads the nights and reads the settings, and
 * the frame comes last. A test puts its stored settings and result files in place, then calls
 * open() and works the controls. TearDown closes the windows while the folder and the script they
 * may use still exist.
 */
#pragma once
// The flash report window over the three nights of
// fixtures/flash/flash_nights.sql, in a bare main window with the program's
// font, fresh settings and a script for the user-interface services.
#include "flash/forms/Form_sokuho.h"
#include "frame/StartupSettings.h"
#include "platform/db/Database.h"
#include "platform/files/TextFile.h"
#include "platform/gui/MdiFrame.h"
#include "platform/gui/UiScript.h"
#include "platform/settings/SettingsStore.h"
#include "shared/SharedState.h"
#include "TempProgramFolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>

class FlashWindowTest : public testing::Test {
public:
    // Opened by its bare name, so folder_ has to be made first.
    static std::shared_ptr<dao::Database> db() { return dao::Database::Open(QStringLiteral("skorvik.mdb")); }

protected:
    void SetUp() override
    {
        previousFont_ = QApplication::font();
        QApplication::setFont(QFont(QStringLiteral("IPAGothic"), 9));
        ResetSharedState();
        folder_ = std::make_unique<TempProgramFolder>(true);
        if (withNights_) {
            QFile fixture(QStringLiteral(SKV_FIXTURE_DIR "/flash/flash_nights.sql"));
            ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
            db()->ExecuteScript(QString::fromUtf8(fixture.readAll()));
        }
        StartupSettings::ReadMarksColoursAndPins();
        ui_ = std::make_unique<UiScript::Session>();
        MdiFrame::Ensure().resize(1400, 1000);
        MdiFrame::Current()->show();
    }
    void TearDown() override
    {
        Form_sokuho::unload();
        MdiFrame::DestroyCurrent();
        // Objects marked for later deletion go now, before the script and the folder;
        // processEvents alone would not delete them.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ui_.reset();
        folder_.reset();
        QApplication::setFont(previousFont_);
    }

    static Form_sokuho& open()
    {
        Form_sokuho& w = Form_sokuho::instance();
        w.Show();
        // Lets the pending events of showing the window run before the test looks at it.
        QApplication::processEvents();
        return w;
    }
    // The default text tells a key that was never stored from one stored empty.
    static QString setting(const QString& key) { return SettingsStore::GetSetting(QStringLiteral("setting"), key, QStringLiteral("<none>")); }
    static void store(const QString& key, const QString& value)
    {
        SettingsStore::SaveSetting(QStringLiteral("setting"), key, value);
    }
    // The labels' season, match number and match ID.
    static QStringList shown(const Form_sokuho& w)
    {
        return {w.Lbl_Siai[0]->text(), w.Lbl_Siai[1]->text(), w.Lbl_Siai[2]->text()};
    }
    // A night result file of the program folder with these lines.
    void writeResultFile(const QString& name, const QStringList& lines)
    {
        // A failed assertion here leaves only this helper, not the calling test.
        TextFile file;
        ASSERT_TRUE(file.open(folder_->file(name), TextFile::Mode::Output));
        for (const QString& line : lines)
            file.writeLine(line);
        ASSERT_TRUE(file.close());
    }

    // SetUp reads this, so a derived fixture clears it in its constructor.
    bool withNights_ = true;
    QFont previousFont_;
    std::unique_ptr<TempProgramFolder> folder_;
    std::unique_ptr<UiScript::Session> ui_;
};
