// An appended row is shown as it is stored. A trigger on append that writes
// only elsewhere (the career totals beside the game rows) leaves the row as
// written; one that changes the row itself, directly, through a trigger of
// the table it writes, or through a foreign key's action, is read back.
#include "platform/db/Database.h"
#include "TempProgramFolder.h"

#include <gtest/gtest.h>

namespace {

const char* const TriggersSql = R"sql(
CREATE TABLE 記録 (ID INTEGER PRIMARY KEY AUTOINCREMENT, 点 SMALLINT, 倍 SMALLINT, 区分 LONG
    REFERENCES 区分表 (区分) ON UPDATE CASCADE);
CREATE TABLE 集計 (ID INTEGER PRIMARY KEY, 合計 LONG);
CREATE TABLE 区分表 (区分 LONG PRIMARY KEY, 件数 LONG);
CREATE TABLE 控え (ID INTEGER PRIMARY KEY, 点 SMALLINT);
)sql";

struct Case {
    const char* name;
    const char* trigger;
    int doubled; // 倍 of the row appended with 点 = 21 and 区分 = 1, as stored
    int group;   // 区分
};

}

TEST(AppendTriggers, AnAppendedRowIsShownAsTheTriggersLeftIt)
{
    const Case cases[] = {
        {"writes elsewhere only",
         "CREATE TRIGGER t AFTER INSERT ON 記録 BEGIN INSERT INTO 集計 (ID, 合計) VALUES (NEW.ID, NEW.点) "
         "ON CONFLICT (ID) DO UPDATE SET 合計 = 合計 + excluded.合計; END;",
         0, 1},
        {"changes the row",
         "CREATE TRIGGER t AFTER INSERT ON 記録 BEGIN UPDATE 記録 SET 倍 = NEW.点 * 2 WHERE ID = NEW.ID; END;", 42, 1},
        {"through a trigger of the table it writes",
         "CREATE TRIGGER t AFTER INSERT ON 記録 BEGIN INSERT INTO 控え (ID, 点) VALUES (NEW.ID, NEW.点); END;"
         "CREATE TRIGGER u AFTER INSERT ON 控え BEGIN UPDATE 記録 SET 倍 = NEW.点 * 2 WHERE ID = NEW.ID; END;",
         42, 1},
        {"through a foreign key's action",
         "CREATE TRIGGER t AFTER INSERT ON 記録 BEGIN UPDATE 区分表 SET 区分 = 7 WHERE 区分 = NEW.区分; END;", 0, 7},
    };
    for (const Case& c : cases) {
        TempProgramFolder folder(true);
        auto db = dao::Database::Open(QStringLiteral("skorvik.mdb"));
        db->ExecuteScript(QString::fromUtf8(TriggersSql) + QString::fromUtf8(c.trigger)
                          + QStringLiteral("INSERT INTO 区分表 VALUES (1, 0);"));
        auto rs = db->OpenRecordset(QStringLiteral("記録"));
        rs->AddNew();
        rs->SetField(QStringLiteral("点"), 21);
        rs->SetField(QStringLiteral("倍"), 0);
        rs->SetField(QStringLiteral("区分"), 1);
        rs->Update();
        EXPECT_EQ(rs->Field(QStringLiteral("ID")).toInt(), 1) << c.name;
        EXPECT_EQ(rs->Field(QStringLiteral("倍")).toInt(), c.doubled) << c.name;
        EXPECT_EQ(rs->Field(QStringLiteral("区分")).toInt(), c.group) << c.name;
        rs->MoveFirst();
        EXPECT_EQ(rs->Field(QStringLiteral("倍")).toInt(), c.doubled) << c.name;
        auto stored = db->OpenRecordset(QStringLiteral("SELECT 倍, 区分 FROM 記録 WHERE ID = 1"));
        EXPECT_EQ(stored->Field(0).toInt(), c.doubled) << c.name;
        EXPECT_EQ(stored->Field(1).toInt(), c.group) << c.name;
    }
}
