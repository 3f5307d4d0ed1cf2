// The eight game lists on a small history: which games each holds and in
// which order, for one player and for everybody, and the statements they
// are read with.
#include "records/KojinLists.h"
#include "KojinHistory.h"

#include <set>

namespace {

// The IDs of a list in order, equal keys given as one group in any order.
using Groups = std::vector<std::set<int>>;

std::vector<int> listedIds(dao::Database& db, int kind, bool everybody, const QString& player)
{
    auto rs = Kojin::OpenList(db, Kojin::ListQuery(kind, everybody, player));
    std::vector<int> ids;
    for (; !rs->AtEOF(); rs->MoveNext())
        ids.push_back(rs->Field(Kojin::Col::ID).toInt());
    return ids;
}

// Whether `ids` runs through the groups in order, each group's IDs in any order.
::testing::AssertionResult inGroups(const std::vector<int>& ids, const Groups& groups)
{
    size_t at = 0;
    for (size_t g = 0; g < groups.size(); ++g) {
        std::set<int> seen(ids.begin() + std::min(at, ids.size()),
                           ids.begin() + std::min(at + groups[g].size(), ids.size()));
        if (seen != groups[g])
            return ::testing::AssertionFailure() << "group " << g << " differs at position " << at;
        at += groups[g].size();
    }
    if (at != ids.size())
        return ::testing::AssertionFailure() << ids.size() << " rows, " << at << " expected";
    return ::testing::AssertionSuccess();
}

class KojinLists : public KojinHistoryTest {};

}

TEST_F(KojinLists, EveryKindForEverybody)
{
    struct Case {
        int kind;
        Groups groups;
    };
    const std::vector<Case> cases{
        {0, {{4}, {6}, {7}, {9}, {11}, {12}}},                       // points, by match, most points first
        {1, {{4}, {7}, {11}}},                                       // first places, by match
        {2, {{7}, {9}, {4}, {2}, {11}, {5}, {1}, {6}, {8}, {3}, {12}, {10}}},
        {3, {{7}, {9}, {4}, {11}, {2}, {1, 5}, {6}, {3}, {8}, {12}, {10}}},
        {4, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}}},        // by match and game
        {5, {{4}, {2}, {6}, {7}, {9}, {8}, {11}, {12}, {10}}},       // by match, best with handicap first
        {6, {{7, 8}, {11}, {9}, {2, 4}, {5}, {1}, {6}, {3}, {12}, {10}}},
        {7, {{12}, {3, 6}, {4}, {11}, {1, 5}, {9}, {2}, {8}, {10}, {7}}},
    };
    auto database = db();
    for (const Case& c : cases)
        EXPECT_TRUE(inGroups(listedIds(*database, c.kind, true, QStringLiteral("5")), c.groups)) << "list " << c.kind;
}

TEST_F(KojinLists, EveryKindForOnePlayer)
{
    struct Case {
        int kind;
        const char* player;
        Groups groups;
    };
    const std::vector<Case> cases{
        {0, "5", {{6}, {9}, {12}}},
        {1, "5", {}},
        {1, "1", {{4}, {7}}},
        {2, "5", {{9}, {6}, {3}, {12}}},
        {3, "5", {{9}, {6}, {3}, {12}}},
        {4, "1", {{1}, {4}, {7}, {10}}}, // game 13 has no マーク row
        {5, "5", {{6}, {9}, {12}}},      // by match only
        {5, "2", {{2}, {8}, {11}}},
        {6, "5", {{9}, {6}, {3}, {12}}}, // equal strikes: the earlier match first
        {7, "5", {{12}, {3, 6}, {9}}},
        {4, "7", {}},                    // a player without games
        {4, " 2 games", {{2}, {5}, {8}, {11}}}, // the box's leading number
    };
    auto database = db();
    for (const Case& c : cases)
        EXPECT_TRUE(inGroups(listedIds(*database, c.kind, false, QString::fromUtf8(c.player)), c.groups))
            << "list " << c.kind << " of player " << c.player;
}

TEST_F(KojinLists, RowsCarryTheGameAndItsPlayer)
{
    auto database = db();
    auto rs = Kojin::OpenList(*database, Kojin::ListQuery(2, false, QStringLiteral("1")));
    ASSERT_FALSE(rs->AtEOF());
    ASSERT_EQ(rs->FieldCount(), Kojin::Col::Count);
    EXPECT_EQ(rs->Field(Kojin::Col::ID).toInt(), 7);
    EXPECT_EQ(rs->Field(Kojin::Col::PlayerName).toString(), "佐藤");
    EXPECT_EQ(rs->Field(Kojin::Col::Placing).toString().trimmed(), "１着");
    EXPECT_EQ(rs->Field(Kojin::Col::Total).toInt(), 255);
    EXPECT_EQ(rs->Field(Kojin::Col::FirstBox).toString(), "＊");
    EXPECT_EQ(rs->Field(Kojin::Col::FirstRun + 8).toInt(), 709);
    EXPECT_EQ(rs->FieldName(Kojin::Col::FirstBox + 20), "M03");
}

TEST(KojinListTexts, StatementsAsTheWindowSendsThem)
{
    const QString head = Kojin::ListQuery(4, true, QString()).section(QStringLiteral(" ORDER BY"), 0, 0);
    EXPECT_TRUE(head.startsWith("SELECT DISTINCTROW データ項目.ID, データ項目.選手ID, 選手.選手名, データ項目.試合ID, "));
    EXPECT_TRUE(head.endsWith("マーク.S9 FROM 選手 RIGHT JOIN (マーク INNER JOIN データ項目 ON マーク.ID = データ項目.ID) "
                              "ON 選手.選手ID = データ項目.選手ID"));
    EXPECT_EQ(Kojin::ListQuery(5, true, QStringLiteral("3")),
              head + " WHERE ((データ項目.当日)=1) ORDER BY データ項目.試合ID,データ項目.競技点 desc;");
    EXPECT_EQ(Kojin::ListQuery(0, false, QStringLiteral("12")),
              head + " WHERE (((データ項目.選手ID)=12) AND ((データ項目.優Ｐ)>0)) ORDER BY データ項目.試合ID, データ項目.優Ｐ DESC;");
    EXPECT_EQ(Kojin::ListQuery(7, false, QStringLiteral("12; DROP TABLE 選手")),
              head + " WHERE (((データ項目.選手ID)=12)) ORDER BY データ項目.SP DESC,データ項目.試合ID;");
    EXPECT_EQ(Kojin::ListQuery(1, false, QStringLiteral("x")),
              head + " WHERE (((データ項目.選手ID)=0) AND (データ項目.入賞='１着')) ORDER BY データ項目.試合ID;");
}

TEST(KojinListTexts, ButtonsMenusAndMessages)
{
    // Menu item -> list, as the menu orders them.
    const int lists[] = {1, 0, 5, 4, 2, 3, 6, 7};
    for (int item = 0; item < 8; ++item)
        EXPECT_EQ(Kojin::ListOfMenuItem(item), lists[item]) << item;
    EXPECT_EQ(Kojin::ButtonCaption(2), " 素点  最高点");
    EXPECT_EQ(Kojin::MenuCaption(4), "素点最高点");
    EXPECT_EQ(Kojin::MenuCaption(5), "HCP込み最高点（競技点）");
    EXPECT_EQ(Kojin::EmptyMessage(0), "ポイントのあるデータがありません");
    EXPECT_EQ(Kojin::EmptyMessage(1), "一着データがありません");
    for (int kind = 2; kind < 8; ++kind)
        EXPECT_EQ(Kojin::EmptyMessage(kind), "データがありません");
}
