#pragma once
// A night on a temporary program folder: the delivered database with the
// small club of fixtures/db/club_nights.sql (seasons 1 and 2, venues 1 and 2,
// players 0..6, three stored matches), a bare main window, fresh shared state
// and a script for the user-interface services.
//
// Message boxes with only an OK button are answered by the script's fallback,
// which notes each box's text with the beeps heard before it, so a test can
// see that a refusal beeps first.
#include "entry/NightIdentity.h"
#include "platform/db/Database.h"
#include "platform/gui/MdiFrame.h"
#include "platform/gui/UiScript.h"
#include "shared/SharedState.h"
#include "TempProgramFolder.h"

#include <QApplication>
#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

struct ShownBox {
    QString text;
    int beepsBefore = 0;
};

class NightTest : public testing::Test {
protected:
    void SetUp() override
    {
        ResetSharedState();
        MaxGame = 3;
        SpearMarks = {QString(), "1s", "2s", "3s", "4s", "5s", "6s", "7s", "8s", "／", "＊"};
        folder_ = std::make_unique<TempProgramFolder>(true);
        QFile fixture(QStringLiteral(SKV_FIXTURE_DIR "/db/club_nights.sql"));
        ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
        db()->ExecuteScript(QString::fromUtf8(fixture.readAll()));
        UiScript::SetUnscriptedHandler([this](const QString& what) { noteBox(what); });
        NightIdentity::SetTodayForTests(QDate(2031, 7, 9));
        MdiFrame::Ensure().resize(1400, 900);
        MdiFrame::Current()->show();
    }
    void TearDown() override
    {
        MdiFrame::DestroyCurrent();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        UiScript::SetUnscriptedHandler(nullptr);
        NightIdentity::SetTodayForTests(std::nullopt);
    }

    static std::shared_ptr<dao::Database> db() { return dao::Database::Open(QStringLiteral("skorvik.mdb")); }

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
    static int rows(const QString& source)
    {
        return db()->OpenRecordset(source, dao::RecordsetType::Snapshot)->RecordCount();
    }

    // Boxes shown since the last call, and clears the list.
    std::vector<ShownBox> takeBoxes()
    {
        std::vector<ShownBox> taken;
        taken.swap(boxes_);
        return taken;
    }
    QStringList takeBoxTexts()
    {
        QStringList texts;
        for (const ShownBox& b : takeBoxes())
            texts << b.text;
        return texts;
    }

    std::unique_ptr<TempProgramFolder> folder_;
    UiScript::Session script_;

private:
    void noteBox(const QString& what)
    {
        // "message box "<text>" shown with no answer queued"
        const qsizetype open = what.indexOf(QLatin1Char('"'));
        const qsizetype close = what.lastIndexOf(QStringLiteral("\" shown"));
        ASSERT_TRUE(what.startsWith(QStringLiteral("message box")) && open >= 0 && close > open) << what.toStdString();
        boxes_.push_back({what.mid(open + 1, close - open - 1), UiScript::Beeps()});
    }
    std::vector<ShownBox> boxes_;
};
