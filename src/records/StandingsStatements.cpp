/*
 * Composes the SQL text of the standings for each range mode; nothing is run here. The season and
 * match-range statements share their statistics fields and joins, so a change there alters both,
 * and they differ in how they filter and group. Box texts enter a statement only through
 * StatementNumber. ReportStatement chooses among the modes for the printed list.
 */
#include "records/StandingsStatements.h"

#include "platform/text/NumberForms.h"
#include "platform/text/Numbers.h"

namespace {

// The eleven statistics fields after the player's name, the same in both
// statements of the window's own making.
const QString StatisticsFields = QStringLiteral(
    "Count(データ項目.ｹﾞｰﾑ) AS ゲーム, Sum(データ項目.優Ｐ) AS 優Ｐ計, Sum(データ項目.上位) AS 上位, "
    "Avg(データ項目.上位) AS 上位率, Sum(データ項目.S10) AS 合計点, Avg(データ項目.S10) AS 平均点, "
    "Sum(データ項目.ST) AS ST, Avg(データ項目.ST) AS ST平均, Sum(データ項目.SP) AS スペア, "
    "Sum(データ項目.SPF) AS ｽﾍﾟｱﾐｽ, [スペア]/([スペア]+[ｽﾍﾟｱﾐｽ]+0.000001) AS スペア率");

// Every row of データ項目 is kept; the season filter and the ID range drop
// the games whose night has no 試合 row.
const QString JoinedGames = QStringLiteral(
    " FROM 選手 RIGHT JOIN (試合 RIGHT JOIN データ項目 ON 試合.試合ID = データ項目.試合ID) "
    "ON 選手.選手ID = データ項目.選手ID ");

}

QString Standings::StatementNumber(const QString& boxText)
{
    // An empty box gives 0, so the statement stays well formed.
    return NumberForms::plain(Numbers::leadingNumber(boxText));
}

QString Standings::CareerStatement()
{
    return QStringLiteral("SELECT * FROM 通算成績");
}

QString Standings::SeasonStatement(const QString& seasonText)
{
    // In the shared fields, the 0.000001 in スペア率 prevents a division by zero: 30 spares and 10
    // misses give about 0.75, and none of either gives 0.
    return QStringLiteral("SELECT DISTINCTROW 試合.シーズンID, データ項目.選手ID, 選手.選手名, ") + StatisticsFields
           + JoinedGames
           + QStringLiteral("GROUP BY 試合.シーズンID, データ項目.選手ID, 選手.選手名 HAVING (((試合.シーズンID)=")
           + StatementNumber(seasonText)
           + QStringLiteral(")) ORDER BY 試合.シーズンID, Sum(データ項目.優Ｐ) DESC , Avg(データ項目.S10) DESC;");
}

QString Standings::MatchRangeStatement(const QString& lowText, const QString& highText)
{
    // Grouping is by player ID alone, so the name has to come through First(). The ID range stands
    // in WHERE because it must choose the games before they are summed; 試合ID is not a grouping
    // field. Between includes both ends.
    return QStringLiteral("SELECT DISTINCTROW First(選手.選手名) AS 選手名, ") + StatisticsFields + JoinedGames
           + QStringLiteral("WHERE (((試合.試合ID) Between ") + StatementNumber(lowText) + QStringLiteral(" And ")
           + StatementNumber(highText)
           + QStringLiteral(" )) GROUP BY データ項目.選手ID ORDER BY Sum(データ項目.優Ｐ) DESC , Avg(データ項目.S10) DESC;");
}

std::optional<QString> Standings::ReportStatement(uint8_t mode, const QString& seasonText, const QString& lowText,
                                                  const QString& highText)
{
    switch (mode) {
    case Career: return CareerStatement();
    // No ORDER BY is added here, so the order of the printed rows rests on the saved query
    // シーズン成績２.
    case Season: return QStringLiteral("SELECT * FROM シーズン成績２ WHERE シーズンID=") + StatementNumber(seasonText);
    case MatchRange: return MatchRangeStatement(lowText, highText);
    // Any other mode value ends here too, so callers must expect an empty result.
    default: return std::nullopt;
    }
}
