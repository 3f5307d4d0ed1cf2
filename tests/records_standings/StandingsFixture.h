#pragma once
// A program folder with the delivered database holding the history of
// fixtures/db/standings_history.sql, a bare main window, fresh shared state
// and a script for the user-interface services and the printer.
#include "platform/db/Database.h"
#include "platform/gui/MdiFrame.h"
#include "platform/gui/UiScript.h"
#include "shared/SharedState.h"
#include "TempProgramFolder.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QStringList>
#include <QVariant>
#include <gtest/gtest.h>

#include <memory>

class StandingsTest : public testing::Test {
public:
    static std::shared_ptr<dao::Database> db() { return dao::Database::Open(QStringLiteral("skorvik.mdb")); }

protected:
    void SetUp() override
    {
        previousFont_ = QApplication::font();
        QApplication::setFont(QFont(QStringLiteral("IPAGothic"), 9));
        ResetSharedState();
        folder_ = std::make_unique<TempProgramFolder>(true);
        if (withHistory_) {
            QFile fixture(QStringLiteral(SKV_FIXTURE_DIR "/db/standings_history.sql"));
            ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
            db()->ExecuteScript(QString::fromUtf8(fixture.readAll()));
        }
        ui_ = std::make_unique<UiScript::Session>();
        MdiFrame::Ensure().resize(1400, 1000);
        MdiFrame::Current()->show();
    }
    void TearDown() override
    {
        MdiFrame::DestroyCurrent();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ui_.reset();
        folder_.reset();
        QApplication::setFont(previousFont_);
    }

    // The values of one field over the rows of a source, "<null>" for Null.
    static QStringList column(const QString& source, const QString& field)
    {
        auto rs = db()->OpenRecordset(source, dao::RecordsetType::Snapshot);
        QStringList values;
        if (rs->RecordCount() > 0)
            for (rs->MoveFirst(); !rs->AtEOF(); rs->MoveNext()) {
                const QVariant v = rs->Field(field);
                values << (v.isNull() ? QStringLiteral("<null>") : v.toString());
            }
        return values;
    }

    // Writes a picture into SKV_GRAB_DIR when that is set, for a look.
    static void keep(const QImage& image, const QString& name)
    {
        const QByteArray dir = qgetenv("SKV_GRAB_DIR");
        if (!dir.isEmpty())
            image.save(QDir(QString::fromLocal8Bit(dir)).filePath(name));
    }

    bool withHistory_ = true;
    QFont previousFont_;
    std::unique_ptr<TempProgramFolder> folder_;
    std::unique_ptr<UiScript::Session> ui_;
};
