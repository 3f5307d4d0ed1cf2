// Saving a night: the rows it writes into 試合, データ項目, マーク and フレーム,
// the one ID of each player-game, the career records it reaches, and the
// night's closing (statistics range, backup file name, message).
#include "Cards.h"

#include "evaluation/CareerRecords.h"
#include "evaluation/NightClosing.h"
#include "evaluation/NightStore.h"
#include "platform/db/Database.h"
#include "platform/settings/SettingsStore.h"

#include "TempProgramFolder.h"

#include <QDate>

#include <gtest/gtest.h>

using namespace check;

namespace {

// StoreHistory writes the same names into 選手 under the IDs 11, 12 and 13, which the cards below
// use too.
const QString Yamada = QStringLiteral("山田太郎");
const QString Sato = QStringLiteral("佐藤花子");
const QString Suzuki = QStringLiteral("鈴木一郎");

// Three players, two games. 山田 bowls the mixed game (142) and 180, 佐藤
// only the first game (150 + 10), 鈴木 142 and 180: 山田 and 鈴木 share first
// place on (180, 142).
Night StoredNightCards()
{
    // Frame by frame the game runs 8, 28, 46, 55, 65, 75, 95, 114, 123, 142. It holds a split,
    // strike, spare, miss, gutter and foul, so one game covers these box texts and mark codes. The
    // s marks the splits in frames 1 and 5.
    ScoreCard mixed = Bowled(Yamada, 11, 0, QStringLiteral("s8- X 9/ 81 s7/ G/ F/ X 9- X81"));
    // Pin n is bit n - 1, so pin 7 is 64 and pin 10 is 512. The second ball missed, which leaves
    // the same two pins in the next box.
    mixed.PinsLeft[0] = 64 + 512; // 7 and 10 standing
    mixed.PinsLeft[1] = 64 + 512;
    return MakeNight({
        {mixed, Scored(Yamada, 11, 0, 180)},
        {Scored(Sato, 12, 10, 150), NotBowled(Sato, 12, 10)},
        {Scored(Suzuki, 13, 0, 142), Scored(Suzuki, 13, 0, 180)},
    });
}

NightToStore TheNight()
{
    // 41 follows the earlier night 40 and differs from 39, the night of the stray rows, so a query
    // on 試合ID = 41 finds only what the save wrote.
    NightToStore n;
    n.SiaiID = 41;
    n.SeasonID = 7;
    n.SiaiNo = 3;
    n.Year = 2024;
    n.Month = 5;
    n.Day = 7;
    return n;
}

// Earlier nights: 山田 48 games (47 upper halves, 90 points, 49 strikes, 98
// spares, 4800 pins), 佐藤 49 games (49 upper halves, 2450 pins), 鈴木 none;
// their rows are in データ項目 only (IDs 1 to 97). A stray マーク row can move
// that table's counter ahead of the others.
void StoreHistory(dao::Database& db)
{
    // The recursive queries count i up to 47 and 49 to make that many equal rows, and the single
    // row in game 2 brings 山田's totals to their values: strikes 47 + 2 = 49, spares 47 * 2 + 4 =
    // 98, pins 48 * 100 = 4800. The totals sit just below the career steps, so changing one number
    // here changes which records the tests expect.
    db.ExecuteScript(QStringLiteral(
        "INSERT INTO 選手 (選手ID, 選手名) VALUES (11, '山田太郎'), (12, '佐藤花子'), (13, '鈴木一郎');"
        "INSERT INTO 試合 (試合ID, シーズンID, 試合, 試合日) VALUES (40, 7, 2, '2024-04-30');"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 47)"
        " INSERT INTO データ項目 (選手ID, 試合ID, ｹﾞｰﾑ, 優Ｐ, 上位, S10, ST, SP, SPF)"
        " SELECT 11, 40, 1, 0, 1, 100, 1, 2, 0 FROM n;"
        "INSERT INTO データ項目 (選手ID, 試合ID, ｹﾞｰﾑ, 優Ｐ, 上位, S10, ST, SP, SPF) VALUES (11, 40, 2, 90, 0, 100, 2, 4, 0);"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 49)"
        " INSERT INTO データ項目 (選手ID, 試合ID, ｹﾞｰﾑ, 優Ｐ, 上位, S10, ST, SP, SPF)"
        " SELECT 12, 40, 1, 0, 1, 50, 0, 0, 0 FROM n;"));
}

// The explicit ID 100 pushes the counter of マーク past the 97 rows of データ項目, so the next common ID
// is 101.
const QString StrayMarkRow = QStringLiteral("INSERT INTO マーク (ID, 選手ID, 試合ID, ｹﾞｰﾑ) VALUES (100, 11, 39, 1);");

void StoreHistoryWithStrayMark()
{
    // The connection ends with this function, before StoreNight opens the database itself. The
    // name has no folder, so a TempProgramFolder must be set up first.
    auto db = dao::Database::Open(QStringLiteral("skorvik.mdb"));
    StoreHistory(*db);
    db->ExecuteScript(StrayMarkRow);
}

int Count(dao::Database& db, const QString& sql)
{
    // Relies on a snapshot giving its full row count right after opening, without a move to the
    // last record.
    auto rs = db.OpenRecordset(sql, dao::RecordsetType::Snapshot);
    return rs->RecordCount();
}

// The members stand in the order of the initializer rows in the test below. upper is compared with
// 上位, best with 当日, score with 競技点 and prize with 入賞; prize is UTF-8 and has to be decoded before
// comparing.
struct Expected {
    int id, player, game, points, upper, s10, st, sp, spf, splits, best, score, hcp, players, rank;
    const char* prize;
};

} // namespace

TEST(StoreCheck, RowsOfTheNightUnderOneIdPerPlayerGame)
{
    TempProgramFolder folder;
    StoreHistoryWithStrayMark();
    const NightResults r = Calculate(StoredNightCards());
    const StoredNight stored = StoreNight(QStringLiteral("skorvik.mdb"), r, TheNight());
    // Two games each for 山田 and 鈴木 and one for 佐藤 make five; the column 佐藤 did not bowl adds
    // nothing.
    EXPECT_EQ(stored.Players, 3);
    EXPECT_EQ(stored.GamesWritten, 5);

    auto db = dao::Database::Open(QStringLiteral("skorvik.mdb"));
    // numbered by the マーク append: 101 on; 佐藤's second column is not written
    const Expected rows[] = {
        {101, 11, 1, 0, 0, 142, 3, 4, 4, 2, 0, 142, 0, 3, 2, "    "},
        {102, 11, 2, 12, 1, 180, 0, 0, 10, 0, 1, 180, 0, 2, 1, "１着  "},
        {103, 12, 1, 0, 1, 150, 0, 0, 10, 0, 1, 160, 10, 3, 1, "３着  "},
        {104, 13, 1, 0, 0, 142, 0, 0, 10, 0, 0, 142, 0, 3, 2, "    "},
        {105, 13, 2, 12, 1, 180, 0, 0, 10, 0, 1, 180, 0, 2, 1, "１着  "},
    };
    // Ordered by ID, the rows come player by player and then game by game, which is the order of
    // the expected list.
    auto data = db->OpenRecordset(QStringLiteral("SELECT * FROM データ項目 WHERE 試合ID = 41 ORDER BY ID"),
                                  dao::RecordsetType::Snapshot);
    ASSERT_EQ(data->RecordCount(), 5);
    data->MoveFirst();
    // 人数 and 順位 belong to one game column, 入賞 to the whole night. In game 1 the scores with
    // handicap are 142, 160 and 142, so 佐藤 is first of three and the others share second; in game
    // 2 two players share first. Over the night 佐藤's 160 comes behind the two 180s, hence ３着. The
    // prize text stands only on the player's best game, the one with 当日 = 1, and is four blanks
    // otherwise.
    for (const Expected& e : rows) {
        SCOPED_TRACE(e.id);
        // Stops the test if rows run out, since the field reads below need a current record.
        ASSERT_FALSE(data->AtEOF());
        EXPECT_EQ(data->Field(QStringLiteral("ID")).toInt(), e.id);
        EXPECT_EQ(data->Field(QStringLiteral("選手ID")).toInt(), e.player);
        EXPECT_EQ(data->Field(QStringLiteral("試合ID")).toInt(), 41);
        EXPECT_EQ(data->Field(QStringLiteral("ｹﾞｰﾑ")).toInt(), e.game);
        EXPECT_EQ(data->Field(QStringLiteral("優Ｐ")).toInt(), e.points);
        EXPECT_EQ(data->Field(QStringLiteral("上位")).toInt(), e.upper);
        EXPECT_EQ(data->Field(QStringLiteral("S10")).toInt(), e.s10);
        EXPECT_EQ(data->Field(QStringLiteral("ST")).toInt(), e.st);
        EXPECT_EQ(data->Field(QStringLiteral("SP")).toInt(), e.sp);
        EXPECT_EQ(data->Field(QStringLiteral("SPF")).toInt(), e.spf);
        EXPECT_EQ(data->Field(QStringLiteral("ｽﾌﾟﾘｯﾄ")).toInt(), e.splits);
        EXPECT_EQ(data->Field(QStringLiteral("当日")).toInt(), e.best);
        EXPECT_EQ(data->Field(QStringLiteral("入賞")).toString(), QString::fromUtf8(e.prize));
        EXPECT_EQ(data->Field(QStringLiteral("競技点")).toInt(), e.score);
        EXPECT_EQ(data->Field(QStringLiteral("HCP")).toInt(), e.hcp);
        EXPECT_EQ(data->Field(QStringLiteral("人数")).toInt(), e.players);
        EXPECT_EQ(data->Field(QStringLiteral("順位")).toInt(), e.rank);
        EXPECT_EQ(data->Field(QStringLiteral("試合日")).toDate(), QDate(2024, 5, 7));
        // The venue comes with the calculated results and not from SiaiNo, although both are 3
        // here.
        EXPECT_EQ(data->Field(QStringLiteral("会場ID")).toInt(), 3);
        // The ID alone would not show that the rows belong together, so player and night are part
        // of the condition too.
        for (const QString table : {QStringLiteral("マーク"), QStringLiteral("フレーム")})
            EXPECT_EQ(Count(*db, QStringLiteral("SELECT * FROM %1 WHERE ID = %2 AND 選手ID = %3 AND 試合ID = 41")
                                     .arg(table).arg(e.id).arg(e.player)),
                      1)
                << table.toStdString();
        data->MoveNext();
    }
    // The loop above finds one row for each expected ID; these totals show that no further row was
    // written for the night.
    EXPECT_EQ(Count(*db, QStringLiteral("SELECT * FROM マーク WHERE 試合ID = 41")), 5);
    EXPECT_EQ(Count(*db, QStringLiteral("SELECT * FROM フレーム WHERE 試合ID = 41")), 5);

    // the mixed game as the score sheet showed it
    auto mark = db->OpenRecordset(QStringLiteral("SELECT * FROM マーク WHERE ID = 101"), dao::RecordsetType::Snapshot);
    // A strike or spare takes in the balls that follow: frame 2 is 10 + 9 + 1 = 20, giving 28, and
    // frame 5 is 10 + 0 for the gutter, giving 65.
    const int running[10] = {8, 28, 46, 55, 65, 75, 95, 114, 123, 142};
    for (int f = 1; f <= 10; ++f)
        EXPECT_EQ(mark->Field(QStringLiteral("S%1").arg(f)).toInt(), running[f - 1]) << f;
    // Two boxes per frame and three in the tenth make 21. A split is written as the half-width
    // digit with s behind it, and a strike before the tenth frame leaves a full-width blank in its
    // second box.
    const QStringList texts = {"8s", "－", "＊", "　", "９", "／", "８", "１", "7s", "／", "Ｇ",
                               "／", "Ｆ", "／", "＊", "　", "９", "－", "＊", "８", "１"};
    // The tenth frame's columns are M01 to M03, so the names cannot be built from the frame number
    // alone and are listed in box order.
    const QStringList markColumns = {"M11", "M12", "M21", "M22", "M31", "M32", "M41", "M42", "M51", "M52", "M61",
                                     "M62", "M71", "M72", "M81", "M82", "M91", "M92", "M01", "M02", "M03"};
    for (int b = 0; b < 21; ++b)
        EXPECT_EQ(mark->Field(markColumns[b]).toString(), texts[b]) << b;
    EXPECT_EQ(mark->Field(QStringLiteral("ｹﾞｰﾑ")).toInt(), 1);

    // フレーム by position: ID, player, night, game, 21 codes, 21 masks
    auto frame = db->OpenRecordset(QStringLiteral("SELECT * FROM フレーム WHERE ID = 101"), dao::RecordsetType::Snapshot);
    // 4 leading fields + 21 codes + 21 masks = 46. The checks below go by position, so a column
    // added or moved in the table breaks them.
    ASSERT_EQ(frame->FieldCount(), 46);
    // 0 to 9 are pins, with 0 for the gutter ball; 10 is a strike, 19 a miss, 20 a spare, 21 a
    // foul and 30 an empty box. The split is not in the code: s8 and s7 are stored as plain 8 and
    // 7.
    const int codes[21] = {8, 19, 10, 30, 9, 20, 8, 1, 7, 20, 0, 20, 21, 20, 10, 30, 9, 19, 10, 8, 1};
    EXPECT_EQ(frame->Field(0).toInt(), 101);
    EXPECT_EQ(frame->Field(1).toInt(), 11);
    EXPECT_EQ(frame->Field(2).toInt(), 41);
    // In this table the game column is named ゲーム in full width, while マーク and データ項目 use the
    // half-width ｹﾞｰﾑ.
    EXPECT_EQ(frame->Field(3).toInt(), 1);
    for (int b = 0; b < 21; ++b)
        EXPECT_EQ(frame->Field(4 + b).toInt(), codes[b]) << b;
    // The mask of box b is field 25 + b, and 576 is 64 + 512, the 7 and 10 pins set on the card.
    EXPECT_EQ(frame->Field(25).toInt(), 576);
    EXPECT_EQ(frame->Field(26).toInt(), 576);
    EXPECT_EQ(frame->Field(27).toInt(), 0);  // the strike of frame 2
    EXPECT_EQ(frame->Field(28).toInt(), -1); // its empty second box
    // The last box holds a bowled ball, code 1, and still has the mask -1, so -1 alone does not
    // tell that a box is empty.
    EXPECT_EQ(frame->Field(45).toInt(), -1);

    // the night: the later of the two winners
    auto siai = db->OpenRecordset(QStringLiteral("SELECT * FROM 試合 WHERE 試合ID = 41"), dao::RecordsetType::Snapshot);
    ASSERT_EQ(siai->RecordCount(), 1);
    siai->MoveFirst();
    EXPECT_EQ(siai->Field(QStringLiteral("シーズンID")).toInt(), 7);
    EXPECT_EQ(siai->Field(QStringLiteral("試合")).toInt(), 3);
    // 山田 (11) and 鈴木 (13) tie for first place, but the row has room for one winner, and the one
    // later in the lineup is kept.
    EXPECT_EQ(siai->Field(QStringLiteral("１着ID")).toInt(), 13);
    EXPECT_EQ(siai->Field(QStringLiteral("S10")).toInt(), 180);
    EXPECT_EQ(siai->Field(QStringLiteral("競技点")).toInt(), 180);
    EXPECT_EQ(siai->Field(QStringLiteral("試合日")).toDate(), QDate(2024, 5, 7));
}

TEST(StoreCheck, IdsStayCommonWhenTheCountersAreOutOfStep)
{
    struct Case {
        const char* what;
        const char* extra; // rows that move one table's counter
        int firstId;
    };
    // The first ID is one past the highest counter among the three tables: 97 gives 98, 100 gives
    // 101, 120 gives 121. A counter stays up after its rows are deleted, so 110 still gives 111
    // with マーク empty.
    const Case cases[] = {
        // the game rows of the earlier night are in データ項目 only (IDs 1..97)
        {"マーク behind", "", 98},
        {"マーク ahead", "INSERT INTO マーク (ID, 選手ID, 試合ID, ｹﾞｰﾑ) VALUES (100, 11, 39, 1);", 101},
        {"マーク ahead, its rows deleted",
         "INSERT INTO マーク (ID, 選手ID, 試合ID, ｹﾞｰﾑ) VALUES (110, 11, 39, 1); DELETE FROM マーク;", 111},
        {"フレーム ahead", "INSERT INTO フレーム (ID, 選手ID, 試合ID, ゲーム) VALUES (120, 11, 39, 1);", 121},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case, so that the counters moved by one case do not carry over
        // into the next.
        TempProgramFolder folder;
        {
            auto db = dao::Database::Open(QStringLiteral("skorvik.mdb"));
            StoreHistory(*db);
            // The first case has no extra rows and runs no script.
            if (*c.extra)
                db->ExecuteScript(QString::fromUtf8(c.extra));
        }
        StoreNight(QStringLiteral("skorvik.mdb"), Calculate(StoredNightCards()), TheNight());
        auto db = dao::Database::Open(QStringLiteral("skorvik.mdb"));
        for (const QString table : {QStringLiteral("マーク"), QStringLiteral("フレーム"), QStringLiteral("データ項目")}) {
            // The stray rows belong to night 39 and stay out of this list.
            auto rs = db->OpenRecordset(QStringLiteral("SELECT ID FROM %1 WHERE 試合ID = 41 ORDER BY ID").arg(table),
                                        dao::RecordsetType::Snapshot);
            QList<int> ids;
            for (; !rs->AtEOF(); rs->MoveNext())
                ids << rs->Field(0).toInt();
            // Five consecutive IDs, the same in each of the three tables, show that no table
            // numbered its rows by itself.
            EXPECT_EQ(ids, (QList<int>{c.firstId, c.firstId + 1, c.firstId + 2, c.firstId + 3, c.firstId + 4}))
                << table.toStdString();
        }
        // each player-game keeps its player and game in all three rows
        EXPECT_EQ(Count(*db, QStringLiteral("SELECT * FROM マーク INNER JOIN データ項目 ON マーク.ID = データ項目.ID "
                                            "WHERE マーク.試合ID = 41 AND マーク.選手ID = データ項目.選手ID "
                                            "AND マーク.ｹﾞｰﾑ = データ項目.ｹﾞｰﾑ AND マーク.S10 = データ項目.S10")),
                  5);
    }
}

TEST(StoreCheck, CareerRecordsReachedGameByGame)
{
    TempProgramFolder folder;
    StoreHistoryWithStrayMark();
    const NightResults r = Calculate(StoredNightCards());
    const StoredNight stored = StoreNight(QStringLiteral("skorvik.mdb"), r, TheNight());
    // The record lines carry the name filled to ten characters, as the result file's lines do.
    // They come in the order of the games, 山田's two before 佐藤's one, and 鈴木, with no history,
    // reaches nothing.
    const QString y = Pad10(Yamada), s = Pad10(Sato);
    // 山田's first game: strikes 49 -> 52, spares 98 -> 102; his second: the
    // 50th game, points 90 -> 102, pins 4942 -> 5122. 佐藤's one game: the
    // 50th game and the 50th upper half.
    EXPECT_EQ(stored.RecordText,
              QStringLiteral("通算ストライク数‥50個　　") + y + QStringLiteral("\r\n") +
                  QStringLiteral("通算スペア数‥‥‥100個　　") + y + QStringLiteral("\r\n") +
                  QStringLiteral("通算ゲーム数‥50ゲーム　　") + y + QStringLiteral("\r\n") +
                  QStringLiteral("通算ポイント数‥‥100ｐ　　") + y + QStringLiteral("\r\n") +
                  QStringLiteral("通算合計点数‥‥5000点　　") + y + QStringLiteral("\r\n") +
                  QStringLiteral("通算ゲーム数‥50ゲーム　　") + s + QStringLiteral("\r\n") +
                  QStringLiteral("通算上位数‥‥‥50上位　　") + s + QStringLiteral("\r\n"));

    // a second night of the same players reaches nothing new
    NightToStore next = TheNight();
    // The new night needs its own ID, because 試合 refuses one that is already taken.
    next.SiaiID = 42;
    next.SiaiNo = 4;
    const Night small = MakeNight({{Scored(Yamada, 11, 0, 120)}, {Scored(Suzuki, 13, 0, 110)}});
    // 42 is passed to Calculate as well, so the results and the night to store carry the same
    // match ID. 山田 goes from 50 games to 51 and from 5122 pins to 5242: a step passed on an
    // earlier night is not reported again.
    EXPECT_EQ(StoreNight(QStringLiteral("skorvik.mdb"), Calculate(small, EvaluationOptions(), 42), next).RecordText,
              QString());
}

TEST(StoreCheck, ARecordLineCarriesTheMultipleJustReached)
{
    struct Case {
        CareerRecords::Column column;
        qint64 before;
        int contribution;
        QString line; // without the name and line end
    };
    // Only the highest multiple reached is named: 90 + 60 = 150 passes 100 as well, but gives one
    // line for 150. Landing exactly on a step counts, as 99 + 1 does, while 100 + 49 = 149 gives
    // nothing. Zero is no step, so -5 + 10 is silent, and -20 + 80 = 60 reports 50.
    const Case cases[] = {
        {CareerRecords::Points, 90, 60, QStringLiteral("通算ポイント数‥‥150ｐ　　")},
        {CareerRecords::Points, 100, 49, QString()},
        {CareerRecords::Points, 99, 1, QStringLiteral("通算ポイント数‥‥100ｐ　　")},
        {CareerRecords::Pins, 4990, 300, QStringLiteral("通算合計点数‥‥5000点　　")},
        {CareerRecords::Pins, 9700, 299, QString()},
        {CareerRecords::Spares, 199, 1, QStringLiteral("通算スペア数‥‥‥200個　　")},
        {CareerRecords::Strikes, 49, 12, QStringLiteral("通算ストライク数‥50個　　")},
        // points typed below zero take a total down: nothing is reached
        {CareerRecords::Points, 105, -10, QString()},
        {CareerRecords::Points, 10, -20, QString()},
        {CareerRecords::Points, -5, 10, QString()},
        {CareerRecords::Points, -20, 80, QStringLiteral("通算ポイント数‥‥50ｐ　　")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        // The contribution goes into the one member that feeds the tested column and the others
        // stay zero, so a line can only come from that column.
        GameResult game;
        game.PlayerID = 5;
        game.Points = c.column == CareerRecords::Points ? int16_t(c.contribution) : 0;
        game.Strikes = c.column == CareerRecords::Strikes ? uint8_t(c.contribution) : 0;
        game.Spares = c.column == CareerRecords::Spares ? uint8_t(c.contribution) : 0;
        // Pins are counted from the running score of frame 10, the game total without handicap.
        game.FrameScore[10] = c.column == CareerRecords::Pins ? int16_t(c.contribution) : 0;
        CareerRecords::Totals before;
        before.value[CareerRecords::Games] = 10; // no step of games or upper halves reached
        before.value[CareerRecords::Upper] = 3;
        before.value[c.column] = c.before;
        CareerRecords::Tracker tracker;
        // The totals are kept per player, so this ID has to equal game.PlayerID.
        tracker.SetStored(5, before);
        const QString name = Pad10(QStringLiteral("高橋"));
        EXPECT_EQ(tracker.AddGame(game, name), c.line.isEmpty() ? QString() : c.line + name + QStringLiteral("\r\n"));
    }
}

TEST(StoreCheck, AFailedSaveLeavesNoPartOfTheNight)
{
    TempProgramFolder folder;
    StoreHistoryWithStrayMark();
    const NightResults r = Calculate(StoredNightCards());
    {
        // the match ID is already taken: the 試合 row, written last, is refused
        dao::Database::Open(QStringLiteral("skorvik.mdb"))
            ->ExecuteScript(QStringLiteral("INSERT INTO 試合 (試合ID, シーズンID, 試合) VALUES (41, 6, 9);"));
        // The game rows have already been written when the 試合 row is refused, so the zero counts
        // below show that they were taken back.
        EXPECT_THROW(StoreNight(QStringLiteral("skorvik.mdb"), r, TheNight()), dao::DbError);
        auto db = dao::Database::Open(QStringLiteral("skorvik.mdb"));
        for (const QString table : {QStringLiteral("データ項目"), QStringLiteral("マーク"), QStringLiteral("フレーム")})
            EXPECT_EQ(Count(*db, QStringLiteral("SELECT * FROM %1 WHERE 試合ID = 41").arg(table)), 0)
                << table.toStdString();
        // The 97 rows of the earlier nights are still there, and nothing was added to them.
        EXPECT_EQ(Count(*db, QStringLiteral("SELECT * FROM データ項目")), 97);
    }
    {
        // a value the database refuses in the middle of the night
        NightResults bad = r;
        // Players and games are counted from 1 here, so this is 佐藤's first game, which comes after
        // 山田's two games have been written. The change is made on a copy because r is stored at
        // the end.
        bad.GameResults[2][1].VenueID = 300;
        // Removes the row planted above. With it the save would fail on the taken match ID, and
        // the refused venue would not be what is tested.
        dao::Database::Open(QStringLiteral("skorvik.mdb"))->Execute(QStringLiteral("DELETE FROM 試合 WHERE 試合ID = 41"));
        EXPECT_THROW(StoreNight(QStringLiteral("skorvik.mdb"), bad, TheNight()), dao::DbError);
        auto db = dao::Database::Open(QStringLiteral("skorvik.mdb"));
        EXPECT_EQ(Count(*db, QStringLiteral("SELECT * FROM データ項目 WHERE 試合ID = 41")), 0);
        EXPECT_EQ(Count(*db, QStringLiteral("SELECT * FROM マーク WHERE 試合ID = 41")), 0);
        EXPECT_EQ(Count(*db, QStringLiteral("SELECT * FROM 試合 WHERE 試合ID = 41")), 0);
    }
    // and the night can then be stored whole
    EXPECT_EQ(StoreNight(QStringLiteral("skorvik.mdb"), r, TheNight()).GamesWritten, 5);
}

TEST(StoreCheck, ClosingTheNight)
{
    TempProgramFolder folder(false);
    struct Range {
        int16_t season;
        int32_t siai;
        int16_t srsMax, srsMin;
        int32_t siaiMax, siaiMin;
    };
    // The range is held in globals, so the four values are set first and the test does not depend
    // on what ran before it.
    SrsMax = 5;
    SrsMin = 3;
    SiaiMax = 30;
    SiaiMin = 10;
    // The steps build on each other: 7 and 41 raise both upper ends, 2 and 5 lower both lower
    // ends, and 4 and 20 lie inside the range and change nothing.
    const Range steps[] = {{7, 41, 7, 3, 41, 10}, {2, 5, 7, 2, 41, 5}, {4, 20, 7, 2, 41, 5}};
    for (const Range& s : steps) {
        NightClosing::WidenStatisticsRange(s.season, s.siai);
        EXPECT_EQ(SrsMax, s.srsMax);
        EXPECT_EQ(SrsMin, s.srsMin);
        EXPECT_EQ(SiaiMax, s.siaiMax);
        EXPECT_EQ(SiaiMin, s.siaiMin);
        // The default is an empty string, so a key that was never written fails the comparison.
        // The settings must follow the globals after each step.
        EXPECT_EQ(SettingsStore::GetSetting("setting", "srs_max", ""), QString::number(s.srsMax));
        EXPECT_EQ(SettingsStore::GetSetting("setting", "srs_min", ""), QString::number(s.srsMin));
        EXPECT_EQ(SettingsStore::GetSetting("setting", "siai_max", ""), QString::number(s.siaiMax));
        EXPECT_EQ(SettingsStore::GetSetting("setting", "siai_min", ""), QString::number(s.siaiMin));
    }

    // Year, month and day take two digits each, with leading zeros, so 2009 gives 09 and 2000
    // gives 00. The result file's name, in contrast, has no filling.
    EXPECT_EQ(NightClosing::BackupFileName(2024, 5, 7), QStringLiteral("B_240507.bup"));
    EXPECT_EQ(NightClosing::BackupFileName(2009, 12, 31), QStringLiteral("B_091231.bup"));
    EXPECT_EQ(NightClosing::BackupFileName(2000, 1, 2), QStringLiteral("B_000102.bup"));
    // The first number is the players and the second the player-games written. The two sentences
    // are parted by a lone CR.
    EXPECT_EQ(NightClosing::ClosingMessage(3, 5),
              QStringLiteral("ファイルへの書き込みが終了しました。\r書き込んだ人数は3人で、データの合計数は5件でした。"));
}
