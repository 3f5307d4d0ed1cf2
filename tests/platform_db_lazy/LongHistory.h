#pragma once
// A copy of the delivered database with 10,000 player-games: 40 players, 5
// seasons of 50 nights, 40 games a night (each player-game with its マーク
// row). Enough rows that a set reads them part by part, few enough to make
// in a moment.
#include "platform/db/Database.h"
#include "TempProgramFolder.h"

#include <QStringList>
#include <QVariant>
#include <gtest/gtest.h>

#include <memory>

inline const char* const LongHistorySql = R"sql(
WITH RECURSIVE n(v) AS (SELECT 1 UNION ALL SELECT v + 1 FROM n WHERE v < 40)
INSERT INTO 選手 (選手ID, 選手名) SELECT v, '選手' || v FROM n;
WITH RECURSIVE n(v) AS (SELECT 1 UNION ALL SELECT v + 1 FROM n WHERE v < 5)
INSERT INTO シーズン (シーズンID, シーズン名) SELECT v, '第' || v || '期' FROM n;
INSERT INTO 会場 (会場ID, 会場名) VALUES (1, '中央'), (2, '北');
WITH RECURSIVE n(v) AS (SELECT 1 UNION ALL SELECT v + 1 FROM n WHERE v < 250)
INSERT INTO 試合 (試合ID, シーズンID, 試合, 試合日)
    SELECT v, (v - 1) / 50 + 1, (v - 1) % 50 + 1, date('2010-01-01', '+' || v || ' days') FROM n;
WITH RECURSIVE n(v) AS (SELECT 1 UNION ALL SELECT v + 1 FROM n WHERE v < 10000)
INSERT INTO データ項目 (ID, 選手ID, 試合ID, ｹﾞｰﾑ, 優Ｐ, S10, ST, SP, 入賞, 会場ID, 試合日)
    SELECT v, (v * 7) % 40 + 1, (v - 1) / 40 + 1, (v - 1) % 4 + 1, CASE WHEN v % 50 = 0 THEN 10 ELSE 0 END,
           (v * 37) % 300, v % 13, CASE WHEN v % 17 = 0 THEN NULL ELSE v % 11 END,
           CASE WHEN v % 50 = 0 THEN '１着  ' ELSE '    ' END, 1 + v % 2, date('2010-01-01', '+' || ((v - 1) / 40 + 1) || ' days')
    FROM n;
INSERT INTO マーク (ID, 選手ID, 試合ID, ｹﾞｰﾑ, S10, M11) SELECT ID, 選手ID, 試合ID, ｹﾞｰﾑ, S10, 'Ｘ' FROM データ項目;
)sql";

class LongHistory : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = std::make_unique<TempProgramFolder>(true);
        open()->ExecuteScript(QString::fromUtf8(LongHistorySql));
    }
    static std::shared_ptr<dao::Database> open() { return dao::Database::Open(QStringLiteral("skorvik.mdb")); }

    std::unique_ptr<TempProgramFolder> folder_;
};

// The score book's listing, as the window writes it.
inline QString scoreBookListing()
{
    return QStringLiteral(
        "SELECT DISTINCTROW データ項目.ID, マーク.S1, 選手.選手名, 試合.シーズンID, 試合.試合, データ項目.ｹﾞｰﾑ, "
        "データ項目.優Ｐ, データ項目.入賞, データ項目.S10, データ項目.ST, データ項目.SP, マーク.M11, データ項目.試合日, "
        "会場.会場名, データ項目.試合ID, データ項目.選手ID, シーズン.シーズン名 FROM シーズン RIGHT JOIN (マーク INNER "
        "JOIN (選手 INNER JOIN (試合 INNER JOIN (会場 RIGHT JOIN データ項目 ON 会場.会場ID = データ項目.会場ID) ON "
        "試合.試合ID = データ項目.試合ID) ON 選手.選手ID = データ項目.選手ID) ON マーク.ID = データ項目.ID) ON "
        "シーズン.シーズンID = 試合.シーズンID ORDER BY 試合.シーズンID, 試合.試合, データ項目.ｹﾞｰﾑ;");
}

// The IDs of a set from its current row on; the set is left at EOF.
inline QList<int> idsFrom(dao::Recordset& rs, const QString& field = QStringLiteral("ID"))
{
    QList<int> ids;
    for (; !rs.AtEOF(); rs.MoveNext())
        ids << rs.Field(field).toInt();
    return ids;
}
