// Appends through a saved query that looks up the names of its rows in other
// tables: the row goes into its own table only, whatever the lookup fields
// were given on the new row.
#include "../platform_db/ClubDatabase.h"

#include "platform/db/DbError.h"

using dao::DbError;

namespace {

class JoinAppend : public ClubDatabase {
protected:
    static QString table(dao::Database& db, const QString& sql)
    {
        auto rs = db.OpenRecordset(sql, dao::RecordsetType::Snapshot);
        QStringList rows;
        if (rs->RecordCount() > 0)
            for (rs->MoveFirst(); !rs->AtEOF(); rs->MoveNext()) {
                QStringList cells;
                for (int i = 0; i < rs->FieldCount(); ++i)
                    cells << rs->Field(i).toString();
                rows << cells.join(QLatin1Char('|'));
            }
        return rows.join(QLatin1Char(' '));
    }
};

// The registry's grid writes every cell the user passes with Tab, the
// looked-up period and name too (as empty texts).
TEST_F(JoinAppend, AHandicapRowAddedWithItsLookupFieldsTouchedAddsOnlyTheHandicap)
{
    auto db = open();
    const QString seasons = table(*db, "SELECT * FROM シーズン ORDER BY シーズンID");
    const QString players = table(*db, "SELECT 選手ID, 選手名 FROM 選手 ORDER BY 選手ID");
    struct Case {
        const char* what;
        QVariant period, name;
    };
    const Case cases[] = {
        {"lookups left alone", QVariant(), QVariant()},
        {"lookups passed as empty texts", QString(), QString()},
        {"lookups typed over", QStringLiteral("別の時期"), QStringLiteral("別の名")},
    };
    int added = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto rs = db->OpenRecordset("選手名とHDCP");
        rs->AddNew();
        rs->SetField("シーズンID", 2);
        if (c.period.isValid())
            rs->SetField("シーズン時期", c.period);
        rs->SetField("選手ID", 3);
        if (c.name.isValid())
            rs->SetField("選手名", c.name);
        rs->SetField("ハンデ", 15);
        ASSERT_NO_THROW(rs->Update());
        ++added;
        // The row shows the stored season and player.
        EXPECT_EQ(rs->Field("シーズン時期").toString(), "2023後期");
        EXPECT_EQ(rs->Field("選手名").toString(), "高橋");
        EXPECT_EQ(countRows(*db, "ハンデ"), 5 + added);
        EXPECT_EQ(table(*db, "SELECT * FROM シーズン ORDER BY シーズンID"), seasons);
        EXPECT_EQ(table(*db, "SELECT 選手ID, 選手名 FROM 選手 ORDER BY 選手ID"), players);
    }
}

TEST_F(JoinAppend, AHandicapRowForAnUnknownPlayerIsRefusedAndWritesNothing)
{
    auto db = open();
    const QString seasons = table(*db, "SELECT * FROM シーズン ORDER BY シーズンID");
    auto rs = db->OpenRecordset("選手名とHDCP");
    rs->AddNew();
    rs->SetField("シーズンID", 7);
    rs->SetField("シーズン時期", QString());
    rs->SetField("選手ID", 99);
    rs->SetField("選手名", QString());
    rs->SetField("ハンデ", 15);
    EXPECT_THROW(rs->Update(), DbError);
    EXPECT_EQ(countRows(*db, "ハンデ"), 5);
    EXPECT_EQ(countRows(*db, "SELECT * FROM 選手 WHERE 選手ID = 99"), 0);
    EXPECT_EQ(table(*db, "SELECT * FROM シーズン ORDER BY シーズンID"), seasons);
}

// The import's query registers a player and his handicap in one step: its
// player key is a field of its own, so the player's row is written.
TEST_F(JoinAppend, TheImportsQueryStillRegistersThePlayerWithHisHandicap)
{
    auto db = open();
    auto rs = db->OpenRecordset("他データ読み込み用ダイナ");
    rs->AddNew();
    rs->SetField(0, 40);
    rs->SetField(1, QStringLiteral("新人"));
    rs->SetField(2, 2);
    rs->SetField(3, 9);
    rs->Update();
    EXPECT_EQ(table(*db, "SELECT 選手名 FROM 選手 WHERE 選手ID = 40"), "新人");
    EXPECT_EQ(table(*db, "SELECT シーズンID, ハンデ FROM ハンデ WHERE 選手ID = 40"), "2|9");
}

}
