#pragma once
// A program folder with the delivered database and the small club of
// fixtures/db/club_nights.sql, fresh shared state, a bare main window and a
// script for the user-interface services.
#include "platform/db/Database.h"
#include "platform/gui/MdiFrame.h"
#include "platform/gui/UiScript.h"
#include "shared/SharedState.h"
#include "TempProgramFolder.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <memory>

class ClubFolderTest : public testing::Test {
protected:
    void SetUp() override
    {
        ResetSharedState();
        folder_ = std::make_unique<TempProgramFolder>(true);
        QFile fixture(QStringLiteral(SKV_FIXTURE_DIR "/db/club_nights.sql"));
        ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
        db()->ExecuteScript(QString::fromUtf8(fixture.readAll()));
        MdiFrame::Ensure().resize(1400, 900);
        MdiFrame::Current()->show();
    }
    void TearDown() override
    {
        MdiFrame::DestroyCurrent();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        UiScript::SetUnscriptedHandler(nullptr);
    }

    static std::shared_ptr<dao::Database> db() { return dao::Database::Open(QStringLiteral("skorvik.mdb")); }
    static std::shared_ptr<dao::Database> open(const QString& file) { return dao::Database::Open(file); }
    static int rows(const QString& source, const QString& file = QStringLiteral("skorvik.mdb"))
    {
        return open(file)->OpenRecordset(source, dao::RecordsetType::Snapshot)->RecordCount();
    }
    QString path(const QString& name) const { return folder_->file(name); }
    bool has(const QString& name) const { return QFile::exists(path(name)); }
    // The files of the folder other than the settings, sorted.
    QStringList files() const
    {
        return QDir(folder_->path()).entryList(QDir::Files, QDir::Name);
    }
    QByteArray hashOf(const QString& name) const
    {
        QFile f(path(name));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
    }

    std::unique_ptr<TempProgramFolder> folder_;
    UiScript::Session script_;
};

// Lists print as their texts in failure messages.
inline void PrintTo(const QStringList& list, std::ostream* os)
{
    *os << '{' << list.join(QStringLiteral(", ")).toStdString() << '}';
}
