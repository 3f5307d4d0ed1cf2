// The saved queries checked against statistics worked out by hand on a club of
// its own: two seasons, three nights, three players and one venue.
//
// Player-games (ID, match, player, game, points, upper, scratch, strikes,
// spares, missed spares), in the order a night's save writes them: player by
// player, game by game. Match 3 is the second night of season 1, stored after
// the first night of season 2.
//
//   match 1 (season 1, night 1)    match 2 (season 2, night 1)   match 3 (season 1, night 2)
//    1  山田   g1   0 0 160 4 4 2    7  山田   g1 15 1 210 8 2 0   9  山田   g1 15 1 190 6 3 1
//    2  山田   g2  10 0 180 5 3 1    8  佐々木 g1 10 0 150 2 5 3  10  O'Neil g1  0 0 100 0 0 0
//    3  O'Neil g1   0 0 120 1 0 0                                 11  佐々木 g1 10 0 185 5 4 1
//    4  O'Neil g2   0 0 110 0 0 0
//    5  佐々木 g1   0 1 170 5 3 1
//    6  佐々木 g2  15 1 200 7 3 0
//
// O'Neil never had a spare chance and played in season 1 only. In season 1
// 山田 and 佐々木 share 25 points; 佐々木's average (185) is the higher.
#include "ClubDatabase.h"

#include <algorithm>

using dao::RecordsetType;

namespace {

const char* const ClubSql = R"sql(
INSERT INTO 選手 (選手ID, 選手名, 初参加) VALUES (1, '山田', '2019'), (2, 'O''Neil', '2023'), (3, '佐々木', '2024');
INSERT INTO シーズン (シーズンID, シーズン時期, シーズン名) VALUES (1, '2024春', '第1期'), (2, '2024秋', '第2期');
INSERT INTO 会場 (会場ID, 会場名) VALUES (1, '駅前レーン');
INSERT INTO ハンデ (ID, 選手ID, シーズンID, ハンデ) VALUES (1, 1, 1, 10), (2, 1, 2, 12), (3, 3, 1, 5);
INSERT INTO 試合 (試合ID, シーズンID, 試合, １着ID, S10, 競技点, 試合日) VALUES
    (1, 1, 1, 3, 200, 205, '2024-04-06'), (2, 2, 1, 1, 210, 222, '2024-10-05'), (3, 1, 2, 1, 190, 200, '2024-05-11');
INSERT INTO データ項目 (ID, 選手ID, 試合ID, ｹﾞｰﾑ, 優Ｐ, 上位, S10, ST, SP, SPF, ｽﾌﾟﾘｯﾄ, 当日, 入賞, 競技点, HCP, 人数, 順位, 試合日, 会場ID) VALUES
    (1,  1, 1, 1,  0, 0, 160, 4, 4, 2, 0, -1, '    ',   170, 10, 3, 2, '2024-04-06', 1),
    (2,  1, 1, 2, 10, 0, 180, 5, 3, 1, 0,  1, '２着  ', 190, 10, 3, 2, '2024-04-06', 1),
    (3,  2, 1, 1,  0, 0, 120, 1, 0, 0, 1,  1, '    ',   120,  0, 3, 3, '2024-04-06', 1),
    (4,  2, 1, 2,  0, 0, 110, 0, 0, 0, 2,  0, '    ',   110,  0, 3, 3, '2024-04-06', 1),
    (5,  3, 1, 1,  0, 1, 170, 5, 3, 1, 0,  0, '    ',   175,  5, 3, 1, '2024-04-06', 1),
    (6,  3, 1, 2, 15, 1, 200, 7, 3, 0, 0,  1, '１着  ', 205,  5, 3, 1, '2024-04-06', 1),
    (7,  1, 2, 1, 15, 1, 210, 8, 2, 0, 0,  1, '１着  ', 222, 12, 2, 1, '2024-10-05', 1),
    (8,  3, 2, 1, 10, 0, 150, 2, 5, 3, 0,  1, '２着  ', 150,  0, 2, 2, '2024-10-05', 1),
    (9,  1, 3, 1, 15, 1, 190, 6, 3, 1, 0,  1, '１着  ', 200, 10, 3, 1, '2024-05-11', 1),
    (10, 2, 3, 1,  0, 0, 100, 0, 0, 0, 1,  1, '    ',   100,  0, 3, 3, '2024-05-11', 1),
    (11, 3, 3, 1, 10, 0, 185, 5, 4, 1, 0,  1, '２着  ', 190,  5, 3, 2, '2024-05-11', 1);
INSERT INTO マーク (ID, 選手ID, 試合ID, ｹﾞｰﾑ, S1, S10, M11, M12, M03)
    SELECT ID, 選手ID, 試合ID, ｹﾞｰﾑ, 10, S10, '＊', '　', '　' FROM データ項目 WHERE ID <> 6;
-- Game 6 holds in every box the box's own digits, so a box shown under
-- another box's column cannot go unnoticed.
INSERT INTO マーク (ID, 選手ID, 試合ID, ｹﾞｰﾑ, S1, S9, S10, M11, M12, M21, M22, M31, M32, M41, M42, M51, M52, M61, M62,
                    M71, M72, M81, M82, M91, M92, M01, M02, M03)
    VALUES (6, 3, 1, 2, 20, 180, 200, '11', '12', '21', '22', '31', '32', '41', '42', '51', '52', '61', '62',
            '71', '72', '81', '82', '91', '92', '01', '02', '03');
INSERT INTO フレーム (ID, 選手ID, 試合ID, ゲーム) SELECT ID, 選手ID, 試合ID, ｹﾞｰﾑ FROM データ項目;
)sql";

// The statistics columns of a standings row, worked out by hand.
struct Stats {
    int games, points, upper;
    double upperRate;
    int total;
    double average;
    int strikes;
    double strikesPerGame;
    int spares, misses;
    double spareRate;
};

// Checks the current row under the spellings the readers use (優P計, st,
// st平均, スペアミス); `gamesField` is ゲーム or ゲーム数 by query.
void expectStats(const dao::Recordset& rs, const char* gamesField, const Stats& s, const std::string& what)
{
    SCOPED_TRACE(what);
    EXPECT_EQ(rs.Field(gamesField).toInt(), s.games);
    EXPECT_EQ(rs.Field("優P計").toInt(), s.points);
    EXPECT_EQ(rs.Field("上位").toInt(), s.upper);
    EXPECT_NEAR(rs.Field("上位率").toDouble(), s.upperRate, 1e-9);
    EXPECT_EQ(rs.Field("合計点").toInt(), s.total);
    EXPECT_NEAR(rs.Field("平均点").toDouble(), s.average, 1e-9);
    EXPECT_EQ(rs.Field("st").toInt(), s.strikes);
    EXPECT_NEAR(rs.Field("st平均").toDouble(), s.strikesPerGame, 1e-9);
    EXPECT_EQ(rs.Field("スペア").toInt(), s.spares);
    EXPECT_EQ(rs.Field("スペアミス").toInt(), s.misses);
    EXPECT_FALSE(rs.Field("スペア率").isNull());
    EXPECT_NEAR(rs.Field("スペア率").toDouble(), s.spareRate, 1e-6);
}

// Career, season 1 and season 2 of each player, and everybody together.
const Stats YamadaCareer{4, 40, 2, 2.0 / 4, 740, 740.0 / 4, 23, 23.0 / 4, 12, 4, 12.0 / 16};
const Stats YamadaSeason1{3, 25, 1, 1.0 / 3, 530, 530.0 / 3, 15, 15.0 / 3, 10, 4, 10.0 / 14};
const Stats YamadaSeason2{1, 15, 1, 1.0, 210, 210.0, 8, 8.0, 2, 0, 1.0};
const Stats ONeilCareer{3, 0, 0, 0.0, 330, 110.0, 1, 1.0 / 3, 0, 0, 0.0};
const Stats SasakiCareer{4, 35, 2, 2.0 / 4, 705, 705.0 / 4, 19, 19.0 / 4, 15, 5, 15.0 / 20};
const Stats SasakiSeason1{3, 25, 2, 2.0 / 3, 555, 185.0, 17, 17.0 / 3, 10, 2, 10.0 / 12};
const Stats SasakiSeason2{1, 10, 0, 0.0, 150, 150.0, 2, 2.0, 5, 3, 5.0 / 8};
const Stats AllSeason1{9, 50, 3, 3.0 / 9, 1415, 1415.0 / 9, 33, 33.0 / 9, 20, 6, 20.0 / 26};
const Stats AllSeason2{2, 25, 1, 1.0 / 2, 360, 180.0, 10, 5.0, 7, 3, 7.0 / 10};
const Stats AllCareer{11, 75, 4, 4.0 / 11, 1775, 1775.0 / 11, 43, 43.0 / 11, 27, 9, 27.0 / 36};

// The statistics fields and the joins of the standings window's own statements.
const QString StandingsFields = QStringLiteral(
    "Count(データ項目.ｹﾞｰﾑ) AS ゲーム, Sum(データ項目.優Ｐ) AS 優Ｐ計, Sum(データ項目.上位) AS 上位, "
    "Avg(データ項目.上位) AS 上位率, Sum(データ項目.S10) AS 合計点, Avg(データ項目.S10) AS 平均点, "
    "Sum(データ項目.ST) AS ST, Avg(データ項目.ST) AS ST平均, Sum(データ項目.SP) AS スペア, "
    "Sum(データ項目.SPF) AS ｽﾍﾟｱﾐｽ, [スペア]/([スペア]+[ｽﾍﾟｱﾐｽ]+0.000001) AS スペア率 "
    "FROM 選手 RIGHT JOIN (試合 RIGHT JOIN データ項目 ON 試合.試合ID = データ項目.試合ID) ON 選手.選手ID = "
    "データ項目.選手ID ");

class IndependentClub : public ::testing::Test {
protected:
    void SetUp() override { open()->ExecuteScript(QString::fromUtf8(ClubSql)); }
    static std::shared_ptr<dao::Database> open() { return dao::Database::Open(QStringLiteral("skorvik.mdb")); }
    TempProgramFolder folder_{true};
};

// Every row as "field|field|...", for comparing whole rows of a set.
QStringList rowsOf(dao::Recordset& rs, const QStringList& fields)
{
    QStringList rows;
    if (rs.RecordCount() == 0)
        return rows;
    for (rs.MoveFirst(); !rs.AtEOF(); rs.MoveNext()) {
        QStringList values;
        for (const QString& f : fields) {
            const QVariant v = rs.Field(f);
            values << (v.isNull() ? QStringLiteral("<null>") : v.toString());
        }
        rows << values.join(QLatin1Char('|'));
    }
    return rows;
}

} // namespace

TEST_F(IndependentClub, CareerStandingsByPointsWithHandWorkedTotals)
{
    auto db = open();
    auto career = db->OpenRecordset("通算成績", RecordsetType::Snapshot);
    // Points 40, 35, 0; the everybody row (player 0) has no games, so no row.
    EXPECT_EQ(columnOf(*career, "選手ID"), QStringList({"1", "3", "2"}));
    EXPECT_EQ(columnOf(*career, "選手名"), QStringList({"山田", "佐々木", "O'Neil"}));
    const Stats expected[] = {YamadaCareer, SasakiCareer, ONeilCareer};
    career->MoveFirst();
    for (const Stats& s : expected) {
        expectStats(*career, "ゲーム", s, career->Field("選手名").toString().toStdString());
        career->MoveNext();
    }

    // The save's milestones and the radar chart read one player's row.
    auto one = db->OpenRecordset("SELECT * FROM 通算成績 where 選手ID=3");
    ASSERT_EQ(one->RecordCount(), 1);
    expectStats(*one, "ゲーム", SasakiCareer, "milestone row");
    auto none = db->OpenRecordset("SELECT * FROM 通算成績 where 選手ID=0");
    EXPECT_EQ(none->RecordCount(), 0);
}

TEST_F(IndependentClub, SeasonStandingsBreakAPointsTieByAverage)
{
    auto db = open();
    struct Case {
        int season;
        QStringList players;
        std::vector<Stats> stats;
    } cases[] = {
        {1, {"3", "1", "2"}, {SasakiSeason1, YamadaSeason1, ONeilCareer}},
        {2, {"1", "3"}, {YamadaSeason2, SasakiSeason2}},
        {3, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.season);
        // The printout, the race chart and the standings page filter the saved query in its statement.
        auto rs = db->OpenRecordset(QStringLiteral("SELECT * FROM シーズン成績２ WHERE シーズンID =%1").arg(c.season));
        EXPECT_EQ(columnOf(*rs, "選手ID"), c.players);
        if (rs->RecordCount() == 0)
            continue;
        rs->MoveFirst();
        for (const Stats& s : c.stats) {
            EXPECT_EQ(rs->Field("シーズンID").toInt(), c.season);
            expectStats(*rs, "ゲーム", s, rs->Field("選手名").toString().toStdString());
            rs->MoveNext();
        }
    }
}

TEST_F(IndependentClub, StandingsGridStatementsAgreeWithTheSavedQueries)
{
    // The grid shows the window's own statements, the page and the printout the
    // saved queries: both must give the same rows in the same order.
    auto db = open();
    const QStringList fields = {"選手名", "ゲーム", "優Ｐ計", "上位", "上位率", "合計点", "平均点",
                                "ST", "ST平均", "スペア", "ｽﾍﾟｱﾐｽ", "スペア率"};
    for (int season : {1, 2}) {
        SCOPED_TRACE(season);
        auto grid = db->OpenRecordset(
            QStringLiteral("SELECT DISTINCTROW 試合.シーズンID, データ項目.選手ID, 選手.選手名, ") + StandingsFields
            + QStringLiteral("GROUP BY 試合.シーズンID, データ項目.選手ID, 選手.選手名 HAVING (((試合.シーズンID)=%1)) "
                             "ORDER BY 試合.シーズンID, Sum(データ項目.優Ｐ) DESC , Avg(データ項目.S10) DESC;")
                  .arg(season));
        auto saved = db->OpenRecordset(QStringLiteral("SELECT * FROM シーズン成績２ WHERE シーズンID =%1").arg(season));
        EXPECT_EQ(rowsOf(*grid, fields), rowsOf(*saved, fields));
    }
    auto allMatches = db->OpenRecordset(
        QStringLiteral("SELECT DISTINCTROW First(選手.選手名) AS 選手名, ") + StandingsFields
        + QStringLiteral("WHERE (((試合.試合ID) Between 1 And 3 )) GROUP BY データ項目.選手ID "
                         "ORDER BY Sum(データ項目.優Ｐ) DESC , Avg(データ項目.S10) DESC;"));
    auto career = db->OpenRecordset("通算成績");
    EXPECT_EQ(rowsOf(*allMatches, fields), rowsOf(*career, fields));
}

TEST_F(IndependentClub, PlayerAndEverybodyTablesOfTheIndividualRecords)
{
    auto db = open();
    struct Case {
        int player;
        QStringList seasons;
        std::vector<Stats> stats;
        Stats career;
    } cases[] = {
        {1, {"1", "2"}, {YamadaSeason1, YamadaSeason2}, YamadaCareer},
        // One season only: one season row with the career's totals; no spare chance gives a rate of 0.
        {2, {"1"}, {ONeilCareer}, ONeilCareer},
        {3, {"1", "2"}, {SasakiSeason1, SasakiSeason2}, SasakiCareer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.player);
        auto seasons = db->OpenRecordset(QStringLiteral("SELECT * FROM 選手別成績２ where 選手ID=%1").arg(c.player),
                                         RecordsetType::Snapshot);
        EXPECT_EQ(columnOf(*seasons, "シーズンID"), c.seasons);
        seasons->MoveFirst();
        for (const Stats& s : c.stats) {
            EXPECT_EQ(seasons->Field("選手ID").toInt(), c.player);
            expectStats(*seasons, "ゲーム数", s, "season " + seasons->Field("シーズンID").toString().toStdString());
            seasons->MoveNext();
        }
        auto career = db->OpenRecordset(QStringLiteral("SELECT * FROM 選手別通算成績２ where 選手ID=%1").arg(c.player));
        ASSERT_EQ(career->RecordCount(), 1);
        EXPECT_EQ(career->Field("選手ID").toInt(), c.player);
        expectStats(*career, "ｹﾞｰﾑ数", c.career, "career");
    }

    auto everybody = db->OpenRecordset("SELECT * FROM 全選手成績２");
    EXPECT_EQ(columnOf(*everybody, "シーズンID"), QStringList({"1", "2"}));
    everybody->MoveFirst();
    expectStats(*everybody, "ゲーム数", AllSeason1, "everybody, season 1");
    everybody->MoveNext();
    expectStats(*everybody, "ゲーム数", AllSeason2, "everybody, season 2");
    auto total = db->OpenRecordset("SELECT * FROM 全選手通算成績２");
    ASSERT_EQ(total->RecordCount(), 1);
    expectStats(*total, "ゲーム数", AllCareer, "everybody, career");

    // The player page reads all rows of 選手別成績２ and takes one player's seasons of a range.
    auto all = db->OpenRecordset("選手別成績２");
    all->SetFilter("選手ID = 3 and シーズンID > 1 and シーズンID < 3");
    auto range = all->OpenRecordset();
    ASSERT_EQ(range->RecordCount(), 1);
    expectStats(*range, "ゲーム数", SasakiSeason2, "player page, season 2 of 佐々木");
}

TEST_F(IndependentClub, GameRowsCarryTheSeasonOfTheirNight)
{
    auto db = open();
    EXPECT_EQ(countRows(*db, "多シーズン成績の元"), 11);
    // The season graph for everybody groups the saved query by season itself.
    auto rs = db->OpenRecordset(QStringLiteral(
        "SELECT DISTINCTROW 多シーズン成績の元.シーズンID, Count(多シーズン成績の元.ｹﾞｰﾑ) AS ゲーム, "
        "Sum(多シーズン成績の元.優Ｐ) AS 優Ｐ計, Sum(多シーズン成績の元.上位) AS 上位, Avg(多シーズン成績の元.上位) AS 上位率, "
        "Sum(多シーズン成績の元.S10) AS 合計点, Avg(多シーズン成績の元.S10) AS 平均点, Sum(多シーズン成績の元.ST) AS ST, "
        "Avg(多シーズン成績の元.ST) AS ST平均, Sum(多シーズン成績の元.SP) AS スペア, Sum(多シーズン成績の元.SPF) AS ｽﾍﾟｱﾐｽ, "
        "[スペア]/([スペア]+[ｽﾍﾟｱﾐｽ]) AS スペア率 From 多シーズン成績の元 GROUP BY 多シーズン成績の元.シーズンID "
        "ORDER BY 多シーズン成績の元.シーズンID, Sum(多シーズン成績の元.優Ｐ) DESC , Avg(多シーズン成績の元.S10) DESC;"),
        RecordsetType::Snapshot);
    EXPECT_EQ(columnOf(*rs, "シーズンID"), QStringList({"1", "2"}));
    rs->MoveFirst();
    expectStats(*rs, "ゲーム", AllSeason1, "season 1");
    rs->MoveNext();
    expectStats(*rs, "ゲーム", AllSeason2, "season 2");
}

TEST_F(IndependentClub, ScoreBookBySeasonMatchNumberAndGame)
{
    auto db = open();
    auto book = db->OpenRecordset("スコアブック");
    // Season 1 match 1 (ID 1) game 1, then its game 2, then season 1 match 2 (ID 3), then season 2 (ID 2).
    EXPECT_EQ(columnOf(*book, "試合ID"), QStringList({"1", "1", "1", "1", "1", "1", "3", "3", "3", "2", "2"}));
    EXPECT_EQ(columnOf(*book, "ゲーム"), QStringList({"1", "1", "1", "2", "2", "2", "1", "1", "1", "1", "1"}));

    // The text export and the score-sheet page narrow the query with the score book's criteria.
    struct Case {
        const char* criteria;
        QStringList scores; // s10 in the query's order
    } cases[] = {
        {"選手ID = 2 ", {"120", "110", "100"}},
        {"選手ID = 1 and シーズンID = 1", {"160", "180", "190"}},
        {"シーズンID = 2", {"210", "150"}},
        {"選手ID = 3 and 試合ID = 3", {"185"}},
        {"試合ID = 4", {}},
    };
    for (const Case& c : cases) {
        book->SetFilter(c.criteria);
        auto narrowed = book->OpenRecordset();
        EXPECT_EQ(columnOf(*narrowed, "s10"), c.scores) << c.criteria;
    }

    // One game's row with its names, numbers and the 21 box texts in box order.
    book->SetFilter("選手ID = 3 and 試合ID = 1 and ゲーム = 2");
    auto game = book->OpenRecordset();
    ASSERT_EQ(game->RecordCount(), 1);
    EXPECT_EQ(game->Field("選手名").toString(), "佐々木");
    EXPECT_EQ(game->Field("シーズンID").toInt(), 1);
    EXPECT_EQ(game->Field("シーズン名").toString(), "第1期");
    EXPECT_EQ(game->Field("試合").toInt(), 1);
    EXPECT_EQ(game->Field("入賞").toString(), "１着  ");
    EXPECT_EQ(game->Field("優p").toInt(), 15);
    EXPECT_EQ(game->Field("s10").toInt(), 200);
    EXPECT_EQ(game->Field("競技点").toInt(), 205);
    const QStringList boxes = {"11", "12", "21", "22", "31", "32", "41", "42", "51", "52", "61",
                               "62", "71", "72", "81", "82", "91", "92", "01", "02", "03"};
    for (const QString& box : boxes)
        EXPECT_EQ(game->Field("m" + box).toString(), box) << box.toStdString();

    // "１着" finds the prizes stored as "１着  ", in a criterion and in a statement.
    book->SetFilter("入賞 = '１着'");
    EXPECT_EQ(columnOf(*book->OpenRecordset(), "選手名"), QStringList({"佐々木", "山田", "山田"}));
    auto winners = db->OpenRecordset("SELECT * FROM スコアブック WHERE 入賞 = '１着'");
    EXPECT_EQ(columnOf(*winners, "試合ID"), QStringList({"1", "3", "2"}));
}

TEST_F(IndependentClub, PerMatchStatisticsPerPlayerAndNight)
{
    auto db = open();
    auto stats = db->OpenRecordset("＿各試合のデータ項目統計");
    ASSERT_EQ(stats->RecordCount(), 8);
    const QStringList fields = {"選手名", "試合日", "Ｇ数", "上位計", "得点計", "最高点", "ST計", "ST最大",
                                "SP計", "SP最大", "試合ID"};
    // ST最大 and SP最大 hold strikes and spares per game of the night ("ST/G", "SP/G").
    QStringList rows = rowsOf(*stats, fields);
    std::sort(rows.begin(), rows.end());
    QStringList expected = {
        "山田|2024-04-06|2|0|340|180|9|4.5|7|3.5|1",   "山田|2024-10-05|1|1|210|210|8|8|2|2|2",
        "山田|2024-05-11|1|1|190|190|6|6|3|3|3",       "O'Neil|2024-04-06|2|0|230|120|1|0.5|0|0|1",
        "O'Neil|2024-05-11|1|0|100|100|0|0|0|0|3",     "佐々木|2024-04-06|2|2|370|200|12|6|6|3|1",
        "佐々木|2024-10-05|1|0|150|150|2|2|5|5|2",     "佐々木|2024-05-11|1|0|185|185|5|5|4|4|3",
    };
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(rows, expected);

    // The window's listings: one of its sort texts, everybody or one player's name (quote doubled).
    struct Case {
        const char* sort;
        const char* filter;
        const char* field;
        QStringList values;
    } cases[] = {
        {"得点計 DESC", "", "得点計", {"370", "340", "230", "210", "190", "185", "150", "100"}},
        {"最高点 ASC", "", "最高点", {"100", "120", "150", "180", "185", "190", "200", "210"}},
        {"ST計 DESC", "", "ST計", {"12", "9", "8", "6", "5", "2", "1", "0"}},
        {"得点計 ASC", "選手名 = 'O''Neil'", "得点計", {"100", "230"}},
        {"SP最大 DESC", "選手名 = '佐々木'", "SP最大", {"5", "4", "3"}},
        {"上位計 DESC", "選手名 = '鈴木'", "上位計", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sort);
        stats->SetSort(c.sort);
        stats->SetFilter(c.filter);
        auto listing = stats->OpenRecordset();
        EXPECT_EQ(columnOf(*listing, c.field), c.values) << c.filter;
    }
}

TEST_F(IndependentClub, PlayerRegistriesAndTheImportQuery)
{
    auto db = open();
    auto seasons = db->OpenRecordset("シーズン降順");
    EXPECT_EQ(rowsOf(*seasons, {"シーズンID", "シーズン時期", "シーズン名"}),
              QStringList({"2|2024秋|第2期", "1|2024春|第1期"}));

    const QStringList handicapFields = {"ID", "シーズンID", "シーズン時期", "選手ID", "選手名", "ハンデ"};
    auto handicaps = db->OpenRecordset("選手名とHDCP");
    QStringList rows = rowsOf(*handicaps, handicapFields);
    rows.sort();
    EXPECT_EQ(rows, QStringList({"1|1|2024春|1|山田|10", "2|2|2024秋|1|山田|12", "3|1|2024春|3|佐々木|5"}));

    // By position: player, name, season, handicap; every player at least once.
    auto dyna = db->OpenRecordset("他データ読み込み用ダイナ");
    auto byPosition = [&dyna] {
        QStringList all;
        for (dyna->MoveFirst(); !dyna->AtEOF(); dyna->MoveNext()) {
            QStringList values;
            for (int i = 0; i < 4; ++i)
                values << (dyna->Field(i).isNull() ? QStringLiteral("<null>") : dyna->Field(i).toString());
            all << values.join(QLatin1Char('|'));
        }
        all.sort();
        return all;
    };
    EXPECT_EQ(byPosition(), QStringList({"0|全　員|<null>|<null>", "1|山田|1|10", "1|山田|2|12",
                                         "2|O'Neil|<null>|<null>", "3|佐々木|1|5"}));
    // The import finds the player without handicap rows by ID, by his ten-character name, and by both.
    for (const char* criteria : {"選手ID = 2", "選手名 = 'O''Neil    '", "選手名 = 'O''Neil    ' and 選手ID = 2"}) {
        dyna->FindFirst(criteria);
        ASSERT_FALSE(dyna->NoMatch()) << criteria;
        EXPECT_EQ(dyna->Field(0).toInt(), 2) << criteria;
    }
    dyna->FindFirst("選手名 = 'O''Neil' and 選手ID = 3");
    EXPECT_TRUE(dyna->NoMatch());

    // The lineup's new player: four values by position register him with his handicap of the night's season.
    dyna->AddNew();
    dyna->SetField(0, 4);
    dyna->SetField(1, "田中");
    dyna->SetField(2, 2);
    dyna->SetField(3, -5);
    dyna->Update();
    // The lineup's season handicap for a player who has none, by column name.
    auto table = db->OpenRecordset("ハンデ");
    table->AddNew();
    table->SetField("選手id", 2);
    table->SetField("シーズンID", 2);
    table->SetField("ハンデ", 30);
    table->Update();

    // Listed in the player list (last in ID order), the handicap registry and the import query.
    auto players = db->OpenRecordset("選手", RecordsetType::Snapshot);
    players->SetSort("選手ID");
    auto sorted = players->OpenRecordset(RecordsetType::Snapshot);
    sorted->MoveLast();
    EXPECT_EQ(sorted->Field(0).toInt(), 4);
    EXPECT_EQ(sorted->Field(1).toString(), "田中");
    handicaps->Requery();
    handicaps->SetFilter("シーズンID = 2");
    rows = rowsOf(*handicaps->OpenRecordset(), {"シーズン時期", "選手ID", "選手名", "ハンデ"});
    rows.sort();
    EXPECT_EQ(rows, QStringList({"2024秋|1|山田|12", "2024秋|2|O'Neil|30", "2024秋|4|田中|-5"}));
    dyna->Requery();
    EXPECT_EQ(byPosition(), QStringList({"0|全　員|<null>|<null>", "1|山田|1|10", "1|山田|2|12", "2|O'Neil|2|30",
                                         "3|佐々木|1|5", "4|田中|2|-5"}));
}
