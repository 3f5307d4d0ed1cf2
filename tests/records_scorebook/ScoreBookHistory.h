#pragma once
// A small stored history for the score book, written into a copy of the
// delivered database as the night's save writes it: one ID per player-game,
// carried by its rows of マーク, フレーム and データ項目.
//
//   season 1 "第1期": match 1 (no. 1, 2023-04-01, venue 1) games 1..6,
//                     match 2 (no. 2, 2023-05-06, venue 2) games 7..9
//   season 2 "第2期": match 3 (no. 1, 2023-10-07, no venue) games 10..13,
//                     match 4 (no. 2, 2023-11-04) without games
//   season 3 "第3期": no match
// Players 1 佐藤, 2 鈴木, 3 O'Brien, 4 高橋 (no games). Game 14 has no マーク
// row and game 15 belongs to a player who is not in 選手: neither is listed.
#include "platform/db/Database.h"
#include "TempProgramFolder.h"

#include <QDate>
#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <tuple>
#include <memory>
#include <optional>
#include <vector>

struct GameRow {
    int id = 0;
    int player = 0;
    int match = 0;
    int game = 1;
    int points = 0;
    QString placing = QStringLiteral("    ");
    int s10 = 150;
    int total = 150;
    QDate date;
    std::optional<int> venue;
    std::array<QString, 21> marks;
    std::array<int, 9> runs{};
    std::array<int, 21> codes;
    std::array<int, 21> masks;
    bool withMarks = true;

    GameRow()
    {
        marks.fill(QStringLiteral("　"));
        codes.fill(30);
        masks.fill(-1);
    }
};

inline QString sqlText(const QString& text)
{
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

// Appends the rows of one player-game.
inline void storeGame(dao::Database& db, const GameRow& g)
{
    QStringList markNames, markValues, codeNames, codeValues, maskNames, maskValues, runNames, runValues;
    const char* boxes[21] = {"11", "12", "21", "22", "31", "32", "41", "42", "51", "52", "61",
                             "62", "71", "72", "81", "82", "91", "92", "01", "02", "03"};
    for (int b = 0; b < 21; ++b) {
        markNames << QStringLiteral("M%1").arg(QLatin1String(boxes[b]));
        markValues << sqlText(g.marks[b]);
        codeNames << QStringLiteral("Flms%1").arg(QLatin1String(boxes[b]));
        codeValues << QString::number(g.codes[b]);
        maskNames << QStringLiteral("pin%1").arg(QLatin1String(boxes[b]));
        maskValues << QString::number(g.masks[b]);
    }
    for (int s = 0; s < 9; ++s) {
        runNames << QStringLiteral("S%1").arg(s + 1);
        runValues << QString::number(g.runs[s]);
    }
    const QString common = QStringLiteral("%1, %2, %3, %4").arg(g.id).arg(g.player).arg(g.match).arg(g.game);
    QString sql;
    if (g.withMarks)
        sql += QStringLiteral("INSERT INTO マーク (ID, 選手ID, 試合ID, ｹﾞｰﾑ, %1, S10, %2) VALUES (%3, %4, %5, %6);\n")
                   .arg(runNames.join(u", "), markNames.join(u", "), common, runValues.join(u", "))
                   .arg(g.s10)
                   .arg(markValues.join(u", "));
    sql += QStringLiteral("INSERT INTO フレーム (ID, 選手ID, 試合ID, ゲーム, %1, %2) VALUES (%3, %4, %5);\n")
               .arg(codeNames.join(u", "), maskNames.join(u", "), common, codeValues.join(u", "),
                    maskValues.join(u", "));
    sql += QStringLiteral("INSERT INTO データ項目 (ID, 選手ID, 試合ID, ｹﾞｰﾑ, 優Ｐ, 上位, S10, ST, SP, SPF, ｽﾌﾟﾘｯﾄ, 当日, "
                          "入賞, 競技点, HCP, 人数, 順位, 試合日, 会場ID) VALUES (%1, %2, 0, %3, 0, 0, 0, 0, 1, %4, %5, "
                          "0, 3, 1, '%6', %7);\n")
               .arg(common)
               .arg(g.points)
               .arg(g.s10)
               .arg(sqlText(g.placing))
               .arg(g.total)
               .arg(g.date.toString(QStringLiteral("yyyy-MM-dd")))
               .arg(g.venue ? QString::number(*g.venue) : QStringLiteral("NULL"));
    db.ExecuteScript(sql);
}

// The history above; game g of the list scores 100 + 10 * id.
inline std::vector<GameRow> historyGames()
{
    struct Played {
        int id, player, match, game;
    };
    const Played played[] = {{1, 1, 1, 1},  {2, 2, 1, 1},  {3, 3, 1, 1}, {4, 1, 1, 2},  {5, 2, 1, 2},
                             {6, 3, 1, 2},  {7, 1, 2, 1},  {8, 2, 2, 1}, {9, 3, 2, 1},  {10, 1, 3, 1},
                             {11, 2, 3, 1}, {12, 1, 3, 2}, {13, 2, 3, 2}, {14, 3, 3, 1}, {15, 9, 3, 1}};
    const QDate dates[] = {QDate(2023, 4, 1), QDate(2023, 5, 6), QDate(2023, 10, 7)};
    const std::optional<int> venues[] = {1, 2, std::nullopt};
    std::vector<GameRow> games;
    for (const Played& s : played) {
        GameRow g;
        g.id = s.id;
        g.player = s.player;
        g.match = s.match;
        g.game = s.game;
        g.s10 = 100 + 10 * s.id;
        g.total = g.s10 + 5;
        g.date = dates[s.match - 1];
        g.venue = venues[s.match - 1];
        g.withMarks = s.id != 14;
        for (int f = 0; f < 9; ++f)
            g.runs[f] = (f + 1) * 10 + s.id;
        // A strike in the first frame, a 7 and a spare in the second.
        g.marks[0] = QStringLiteral("＊");
        g.marks[2] = QStringLiteral("7");
        g.marks[3] = QStringLiteral("／");
        g.codes[0] = 10;
        g.masks[0] = 0;
        g.codes[2] = 7;
        g.codes[3] = 20;
        g.masks[2] = 0b1011000000 >> 0; // pins 7, 8 and 10 standing
        g.masks[3] = 0;
        games.push_back(g);
    }
    games[3].points = 15; // game 4: the night's winner
    games[3].placing = QStringLiteral("１着  ");
    return games;
}

inline void storeHistory(dao::Database& db)
{
    db.ExecuteScript(QStringLiteral(
        "INSERT INTO 選手 (選手ID, 選手名, 初参加) VALUES (1, '佐藤', '2020'), (2, '鈴木', '2021'), "
        "(3, 'O''Brien', '2022'), (4, '高橋', NULL);"
        "INSERT INTO シーズン (シーズンID, シーズン時期, シーズン名) VALUES (1, '2023前期', '第1期'), "
        "(2, '2023後期', '第2期'), (3, '2024前期', '第3期');"
        "INSERT INTO 会場 (会場ID, 会場名) VALUES (1, '中央ボウル'), (2, '北ボウル');"
        "INSERT INTO 試合 (試合ID, シーズンID, 試合, １着ID, S10, 競技点, 試合日) VALUES "
        "(1, 1, 1, 1, 140, 145, '2023-04-01'), (2, 1, 2, 3, 190, 195, '2023-05-06'), "
        "(3, 2, 1, 2, 230, 235, '2023-10-07'), (4, 2, 2, 0, 0, 0, '2023-11-04');"));
    for (const GameRow& g : historyGames())
        storeGame(db, g);
}

// The listed IDs of the history, in the listing's order of season, match
// number and game (the order of players within one game is the engine's, so
// each game's IDs are given sorted).
inline const QStringList& everyListedGame()
{
    static const QStringList ids{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13"};
    return ids;
}

// The IDs of a listed set from its first row, checked to come in the order
// of season, match number and game; the IDs of one game are given sorted.
inline QStringList listedIds(dao::Recordset& rs)
{
    struct Row {
        int season, match, game, id;
    };
    std::vector<Row> rows;
    if (rs.RecordCount() > 0)
        for (rs.MoveFirst(); !rs.AtEOF(); rs.MoveNext())
            rows.push_back({rs.Field(11).toInt(), rs.Field(12).toInt(), rs.Field(13).toInt(), rs.Field(0).toInt()});
    auto key = [](const Row& r) { return std::tuple(r.season, r.match, r.game); };
    for (size_t i = 1; i < rows.size(); ++i)
        EXPECT_LE(key(rows[i - 1]), key(rows[i])) << "row " << i << " out of order";
    std::stable_sort(rows.begin(), rows.end(), [&](const Row& a, const Row& b) {
        return std::tuple(a.season, a.match, a.game, a.id) < std::tuple(b.season, b.match, b.game, b.id);
    });
    QStringList ids;
    for (const Row& r : rows)
        ids << QString::number(r.id);
    return ids;
}

class HistoryTest : public testing::Test {
protected:
    void SetUp() override
    {
        folder_ = std::make_unique<TempProgramFolder>(true);
        storeHistory(*db());
    }
    static std::shared_ptr<dao::Database> db() { return dao::Database::Open(QStringLiteral("skorvik.mdb")); }
    static int rows(const QString& sql)
    {
        return db()->OpenRecordset(sql, dao::RecordsetType::Snapshot)->RecordCount();
    }

    std::unique_ptr<TempProgramFolder> folder_;
};
