/*
 * Gives each editor test a freshly filled database, a scripted user interface and a main frame,
 * and takes them down again afterwards. SetUp runs the insert script through db(), and the tests
 * then read stored values back with value() and count(), as text or numbers independent of the
 * editor's own loading. The order in SetUp and TearDown matters, because the windows work on top
 * of the folder and the script session.
 */
#pragma once
// A program folder with the delivered database and two stored nights for the
// score data editor: match 1 (two games of 山田 and 佐藤, 鈴木 in game 1
// only, his row without a venue) and match 2 (one game of 山田). Every
// player-game has its three rows; 山田's first game carries marks.
#include "platform/db/Database.h"
#include "platform/gui/MdiFrame.h"
#include "platform/gui/UiScript.h"
#include "shared/SharedState.h"
#include "TempProgramFolder.h"

#include <QApplication>
#include <QFont>
#include <QStringList>
#include <QVariant>
#include <gtest/gtest.h>

#include <memory>

// マーク and フレーム are filled from データ項目, so the three rows of a player-game share one ID. S1 to S9
// climb by 15 up to 135 in each row and S10 is copied. Match 3 has no games and serves the empty
// list.
inline const char* EditorHistory = R"sql(
INSERT INTO 選手 (選手ID, 選手名, 初参加) VALUES (1, '山田', '2020'), (2, '佐藤', '2021'), (3, '鈴木', '2022');
INSERT INTO シーズン (シーズンID, シーズン時期, シーズン名) VALUES (1, '2023前期', '第1期');
INSERT INTO 会場 (会場ID, 会場名) VALUES (1, '中央ボウル'), (2, '北ボウル');
INSERT INTO 試合 (試合ID, シーズンID, 試合, １着ID, S10, 競技点, 試合日) VALUES
    (1, 1, 1, 1, 180, 190, '2023-04-01'), (2, 1, 2, 1, 200, 210, '2023-05-06'), (3, 1, 3, 0, 0, 0, '2023-06-03');
INSERT INTO データ項目 (ID, 選手ID, 試合ID, ｹﾞｰﾑ, 優Ｐ, 上位, S10, ST, SP, SPF, ｽﾌﾟﾘｯﾄ, 当日, 入賞, 競技点, HCP, 人数, 順位, 試合日, 会場ID) VALUES
    (1, 1, 1, 1,  0, 1, 150, 3, 4, 2, 0,  0, '    ', 160, 10, 3, 2, '2023-04-01', 1),
    (2, 2, 1, 1,  0, 1, 170, 4, 3, 2, 0,  1, '    ', 170,  0, 3, 1, '2023-04-01', 1),
    (3, 3, 1, 1,  0, 0, 120, 1, 2, 4, 1,  1, '    ', 125,  5, 3, 3, '2023-04-01', NULL),
    (4, 1, 1, 2, 15, 1, 180, 5, 4, 1, 0,  1, '１着', 190, 10, 2, 1, '2023-04-01', 1),
    (5, 2, 1, 2, 10, 0, 160, 3, 4, 2, 0, -1, '２着', 160,  0, 2, 2, '2023-04-01', 1),
    (6, 1, 2, 1, 15, 1, 200, 6, 3, 1, 0,  1, '１着', 210, 10, 1, 1, '2023-05-06', 2);
INSERT INTO マーク (ID, 選手ID, 試合ID, ｹﾞｰﾑ, S1, S2, S3, S4, S5, S6, S7, S8, S9, S10)
    SELECT ID, 選手ID, 試合ID, ｹﾞｰﾑ, 15, 30, 45, 60, 75, 90, 105, 120, 135, S10 FROM データ項目;
UPDATE マーク SET M11 = '７', M12 = '／', M21 = '＊', M01 = '９', M02 = '－' WHERE ID = 1;
INSERT INTO フレーム (ID, 選手ID, 試合ID, ゲーム, Flms11, pin11) SELECT ID, 選手ID, 試合ID, ｹﾞｰﾑ, 7, 7 FROM データ項目;
)sql";

class EditorTest : public testing::Test {
public:
    static std::shared_ptr<dao::Database> db() { return dao::Database::Open(QStringLiteral("skorvik.mdb")); }

    // One value of a stored row, "<null>" for Null, "<none>" when the row is missing.
    static QString value(const QString& table, int id, const QString& field)
    {
        // Table and ID go into the statement unquoted, so this suits plain table names only.
        auto rs = db()->OpenRecordset(QStringLiteral("SELECT * FROM %1 WHERE ID = %2").arg(table).arg(id),
                                      dao::RecordsetType::Snapshot);
        if (rs->AtEOF())
            return QStringLiteral("<none>");
        const QVariant v = rs->Field(field);
        // Numbers come back as text too, so a stored 12 is compared with "12".
        return v.isNull() ? QStringLiteral("<null>") : v.toString();
    }
    static int count(const QString& table)
    {
        // Count(*) yields one row even for an empty table, so no end check is needed.
        auto rs = db()->OpenRecordset(QStringLiteral("SELECT Count(*) FROM %1").arg(table), dao::RecordsetType::Snapshot);
        return rs->Field(0).toInt();
    }

protected:
    void SetUp() override
    {
        previousFont_ = QApplication::font();
        QApplication::setFont(QFont(QStringLiteral("IPAGothic"), 9));
        ResetSharedState();
        // The folder must stand before db() is first called on the next line.
        folder_ = std::make_unique<TempProgramFolder>(true);
        db()->ExecuteScript(QString::fromUtf8(EditorHistory));
        ui_ = std::make_unique<UiScript::Session>();
        MdiFrame::Ensure().resize(1400, 1000);
        MdiFrame::Current()->show();
    }
    void TearDown() override
    {
        MdiFrame::DestroyCurrent();
        // Widgets queued with deleteLater wait for an event loop, which does not run between
        // tests. Sending the events here ends them while the script session and the folder still
        // exist.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ui_.reset();
        folder_.reset();
        QApplication::setFont(previousFont_);
    }

    QFont previousFont_;
    std::unique_ptr<TempProgramFolder> folder_;
    std::unique_ptr<UiScript::Session> ui_;
};
