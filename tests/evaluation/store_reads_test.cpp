// The save stays fast on a long history: no statement it runs steps through a
// whole table of stored games. Every connection opened while a save runs is
// watched by the engine's own counter of full-table steps.
#include "StoreFixture.h"

#include <sqlite3.h>

#include <string>
#include <vector>

using namespace NightCards;

namespace {

// Statements that stepped through a whole table, with their values.
std::vector<std::string>* wholeTableReads = nullptr;

int noteStatement(unsigned type, void*, void* p, void*)
{
    if (type != SQLITE_TRACE_PROFILE || !wholeTableReads)
        return 0;
    auto* stmt = static_cast<sqlite3_stmt*>(p);
    if (sqlite3_stmt_status(stmt, SQLITE_STMTSTATUS_FULLSCAN_STEP, 0) == 0)
        return 0;
    char* sql = sqlite3_expanded_sql(stmt);
    const std::string text = sql ? sql : sqlite3_sql(stmt);
    sqlite3_free(sql);
    // Reading the schema when a connection opens is no read of stored games.
    if (text.find("sqlite_master") == std::string::npos && text.find("sqlite_schema") == std::string::npos
        && text.rfind("PRAGMA", 0) == std::string::npos && text.rfind("pragma", 0) == std::string::npos)
        wholeTableReads->push_back(text);
    return 0;
}

int watchConnection(sqlite3* db, char**, const sqlite3_api_routines*)
{
    sqlite3_trace_v2(db, SQLITE_TRACE_PROFILE, noteStatement, nullptr);
    return SQLITE_OK;
}

// Watches the connections opened while it lives.
class WholeTableReads {
public:
    WholeTableReads()
    {
        wholeTableReads = &reads_;
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(watchConnection));
    }
    ~WholeTableReads()
    {
        sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(watchConnection));
        wholeTableReads = nullptr;
    }
    const std::vector<std::string>& reads() const { return reads_; }

private:
    std::vector<std::string> reads_;
};

Night threeByTwo()
{
    return MakeNight({{Scored("佐藤", 1, 150), Scored("佐藤", 1, 170)},
                      {Scored("鈴木", 2, 160), Scored("鈴木", 2, 140)},
                      {Scored("高橋", 3, 120), NotBowled("高橋", 3)}});
}

}

class NightStoreReads : public StoreFixture, public testing::WithParamInterface<bool> {};

// With the career totals kept per player, and on a database made before that
// table existed, where the save sums the night's players' games by player.
TEST_P(NightStoreReads, TheSaveReadsNoWholeTable)
{
    if (!GetParam())
        db()->ExecuteScript("DROP TRIGGER 通算集計_追加; DROP TRIGGER 通算集計_削除; DROP TRIGGER 通算集計_編集; "
                            "DROP TABLE 通算集計;");
    // Earlier nights, so that every table holds rows a whole-table read would step through.
    for (int32_t match = 1; match <= 3; ++match)
        StoreNight("skorvik.mdb", Calculate(threeByTwo(), {}, match), night(match, 1, int16_t(match)));
    const NightResults r = Calculate(threeByTwo(), {}, 12);

    WholeTableReads watch;
    EXPECT_EQ(StoreNight("skorvik.mdb", r, night()).GamesWritten, 5);
    EXPECT_TRUE(watch.reads().empty()) << watch.reads().front();

    // The watch sees a whole-table read when there is one (人数 is in no index).
    db()->OpenRecordset("SELECT Sum(S10) FROM データ項目 WHERE 人数 >= 0", dao::RecordsetType::Snapshot)->Field(0);
    EXPECT_EQ(watch.reads().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(CareerTotals, NightStoreReads, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "Kept" : "SummedGames";
                         });
