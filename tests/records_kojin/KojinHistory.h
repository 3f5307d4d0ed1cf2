#pragma once
// A small stored history for the individual records, written into a copy of
// the delivered database as the night's save writes it: one ID per
// player-game, carried by its rows of マーク, フレーム and データ項目.
//
// Players 1 佐藤, 2 鈴木, 5 高橋 and 7 田中 (no games): the IDs have gaps, so
// the player list's row 3 is 高橋 (ID 5), not ID 3.
// Matches: 1 (season 1, 2023-04-01), 2 (season 1, 2023-05-06), 3 (season 2,
// 2023-10-07). Game 12 has no フレーム row; game 13 has no マーク row and is
// never listed.
#include "platform/db/Database.h"
#include "TempProgramFolder.h"

#include <QDate>
#include <QStringList>
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

struct KojinGame {
    int id, player, match, game;
    int points, upper, s10, st, sp, spf, best;
    const char* placing; // 入賞, padded to four characters as the save writes it
    int total, hcp;
};

// id, player, match, game, 優Ｐ, 上位, S10, ST, SP, SPF, 当日, 入賞, 競技点, HCP
inline const std::vector<KojinGame>& kojinGames()
{
    static const std::vector<KojinGame> games{
        {1, 1, 1, 1, 0, 1, 180, 4, 3, 2, 0, "    ", 190, 10},
        {2, 2, 1, 1, 0, 1, 200, 6, 2, 1, 1, "    ", 200, 0},
        {3, 5, 1, 1, 0, 0, 150, 2, 5, 3, 0, "    ", 165, 15},
        {4, 1, 1, 2, 10, 1, 210, 6, 4, 0, 1, "１着  ", 220, 10},
        {5, 2, 1, 2, 0, 0, 190, 5, 3, 2, -1, "    ", 190, 0},
        {6, 5, 1, 2, 6, 0, 170, 3, 5, 2, 1, "２着  ", 185, 15},
        {7, 1, 2, 1, 10, 1, 245, 9, 1, 0, 1, "１着  ", 255, 10},
        {8, 2, 2, 1, 0, 0, 160, 9, 2, 1, 1, "    ", 160, 0},
        {9, 5, 2, 1, 6, 1, 230, 7, 3, 0, 1, "２着  ", 231, 1},
        {10, 1, 3, 1, 0, 0, 120, 1, 2, 5, 1, "    ", 130, 10},
        {11, 2, 3, 1, 8, 1, 199, 9, 4, 1, 1, "１着  ", 219, 20},
        {12, 5, 3, 1, 4, 1, 140, 2, 6, 2, 1, "２着  ", 150, 10},
        {13, 1, 3, 2, 0, 0, 100, 0, 0, 9, 0, "    ", 110, 10},
    };
    return games;
}

inline const char* const KojinBoxes[21] = {"11", "12", "21", "22", "31", "32", "41", "42", "51", "52", "61",
                                           "62", "71", "72", "81", "82", "91", "92", "01", "02", "03"};

// The frame row of every game but 12: a strike in frame 1 (mask 0), frame 4
// leaving pins 7 and 10 then pin 10 (576, 512), the other boxes not recorded.
inline std::array<int, 21> kojinCodes(int id)
{
    std::array<int, 21> codes;
    codes.fill(30);
    codes[0] = 10;
    codes[6] = 8;
    codes[7] = 1;
    codes[8] = id % 10; // something of its own per game
    return codes;
}
inline std::array<int, 21> kojinMasks(int)
{
    std::array<int, 21> masks;
    masks.fill(-1);
    masks[0] = 0;
    masks[6] = 576;
    masks[7] = 512;
    return masks;
}

inline void storeKojinHistory(dao::Database& db)
{
    QString sql = QStringLiteral(
        "INSERT INTO 選手 (選手ID, 選手名) VALUES (1, '佐藤'), (2, '鈴木'), (5, '高橋'), (7, '田中');"
        "INSERT INTO シーズン (シーズンID, シーズン時期, シーズン名) VALUES (1, '2023前期', '第1期'), (2, '2023後期', '第2期');"
        "INSERT INTO 試合 (試合ID, シーズンID, 試合, 試合日) VALUES (1, 1, 1, '2023-04-01'), (2, 1, 2, '2023-05-06'), "
        "(3, 2, 1, '2023-10-07');\n");
    const QString dates[] = {QStringLiteral("2023-04-01"), QStringLiteral("2023-05-06"), QStringLiteral("2023-10-07")};
    for (const KojinGame& g : kojinGames()) {
        const QString common = QStringLiteral("%1, %2, %3, %4").arg(g.id).arg(g.player).arg(g.match).arg(g.game);
        QStringList markNames, markValues, codeNames, codeValues, maskNames, maskValues, runNames, runValues;
        const auto codes = kojinCodes(g.id);
        const auto masks = kojinMasks(g.id);
        for (int b = 0; b < 21; ++b) {
            markNames << QStringLiteral("M%1").arg(QLatin1String(KojinBoxes[b]));
            // Box 0 holds the strike symbol, box b > 0 the digit b mod 10.
            markValues << QStringLiteral("'%1'").arg(b == 0 ? QStringLiteral("＊") : QString::number(b % 10));
            codeNames << QStringLiteral("Flms%1").arg(QLatin1String(KojinBoxes[b]));
            codeValues << QString::number(codes[b]);
            maskNames << QStringLiteral("pin%1").arg(QLatin1String(KojinBoxes[b]));
            maskValues << QString::number(masks[b]);
        }
        for (int s = 1; s <= 9; ++s) {
            runNames << QStringLiteral("S%1").arg(s);
            runValues << QString::number(g.id * 100 + s); // S1..S9 of game 4: 401..409
        }
        if (g.id != 13)
            sql += QStringLiteral("INSERT INTO マーク (ID, 選手ID, 試合ID, ｹﾞｰﾑ, %1, S10, %2) VALUES (%3, %4, %5, %6);\n")
                       .arg(runNames.join(u", "), markNames.join(u", "), common, runValues.join(u", "))
                       .arg(g.s10)
                       .arg(markValues.join(u", "));
        if (g.id != 12)
            sql += QStringLiteral("INSERT INTO フレーム (ID, 選手ID, 試合ID, ゲーム, %1, %2) VALUES (%3, %4, %5);\n")
                       .arg(codeNames.join(u", "), maskNames.join(u", "), common, codeValues.join(u", "),
                            maskValues.join(u", "));
        sql += QStringLiteral("INSERT INTO データ項目 (ID, 選手ID, 試合ID, ｹﾞｰﾑ, 優Ｐ, 上位, S10, ST, SP, SPF, ｽﾌﾟﾘｯﾄ, 当日, "
                              "入賞, 競技点, HCP, 人数, 順位, 試合日, 会場ID) VALUES (%1, %2, %3, %4, %5, %6, %7, 0, %8, "
                              "'%9', %10, %11, 3, 1, '%12', 1);\n")
                   .arg(common)
                   .arg(g.points)
                   .arg(g.upper)
                   .arg(g.s10)
                   .arg(g.st)
                   .arg(g.sp)
                   .arg(g.spf)
                   .arg(g.best)
                   .arg(QString::fromUtf8(g.placing))
                   .arg(g.total)
                   .arg(g.hcp)
                   .arg(dates[g.match - 1]);
    }
    db.ExecuteScript(sql);
}

class KojinHistoryTest : public testing::Test {
protected:
    void SetUp() override
    {
        folder_ = std::make_unique<TempProgramFolder>(true);
        storeKojinHistory(*db());
    }
    static std::shared_ptr<dao::Database> db() { return dao::Database::Open(QStringLiteral("skorvik.mdb")); }

    std::unique_ptr<TempProgramFolder> folder_;
};
