#pragma once
// A program folder with the delivered database and four players, for the
// tests that store nights; helpers read stored rows as texts.
#include "evaluation/NightStore.h"
#include "platform/db/Database.h"
#include "NightCards.h"
#include "TempProgramFolder.h"

#include <QFile>
#include <sqlite3.h>
#include <QStringList>

#include <memory>

class StoreFixture : public testing::Test {
protected:
    void SetUp() override
    {
        folder_ = std::make_unique<TempProgramFolder>(true);
        db()->ExecuteScript(QStringLiteral("INSERT INTO 選手 (選手ID, 選手名) VALUES "
                                           "(1, '佐藤'), (2, '鈴木'), (3, '高橋'), (4, '田中');"));
    }

    static std::shared_ptr<dao::Database> db() { return dao::Database::Open(QStringLiteral("skorvik.mdb")); }

    // Every row of a statement, its fields joined by "|" ("<null>" for Null).
    static QStringList rows(const QString& sql)
    {
        auto rs = db()->OpenRecordset(sql, dao::RecordsetType::Snapshot);
        QStringList out;
        if (rs->RecordCount() == 0)
            return out;
        for (rs->MoveFirst(); !rs->AtEOF(); rs->MoveNext()) {
            QStringList fields;
            for (int i = 0; i < rs->FieldCount(); ++i) {
                const QVariant v = rs->Field(i);
                fields << (v.isNull() ? QStringLiteral("<null>") : v.toString());
            }
            out << fields.join('|');
        }
        return out;
    }
    static int count(const QString& table) { return rows("SELECT ID FROM " + table).size(); }

    // Everything the database file holds: the schema, every row of every table
    // in stored order, and the counters of the tables that number their rows.
    static QStringList databaseContent()
    {
        auto database = db();
        sqlite3* h = database->handle();
        QStringList content;
        const auto query = [&](const QString& sql) {
            sqlite3_stmt* stmt = nullptr;
            if (sqlite3_prepare_v2(h, sql.toUtf8().constData(), -1, &stmt, nullptr) != SQLITE_OK) {
                content << "cannot read: " + sql;
                return QStringList();
            }
            QStringList out;
            while (sqlite3_step(stmt) == SQLITE_ROW) {
                QStringList fields;
                for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
                    const unsigned char* text = sqlite3_column_text(stmt, i);
                    fields << (text ? QString::fromUtf8(reinterpret_cast<const char*>(text)) : "<null>");
                }
                out << fields.join('|');
            }
            sqlite3_finalize(stmt);
            return out;
        };
        const QStringList tables = query("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
        content << query("SELECT type, name, sql FROM sqlite_master ORDER BY name");
        for (const QString& t : tables)
            content << "== " + t << query("SELECT * FROM \"" + t + "\" ORDER BY rowid");
        return content;
    }

    static NightToStore night(int32_t siaiID = 12, int16_t season = 2, int16_t match = 5)
    {
        return {.SiaiID = siaiID, .SeasonID = season, .SiaiNo = match, .Year = 2031, .Month = 7, .Day = 9};
    }

    std::unique_ptr<TempProgramFolder> folder_;
};
