/*
 * Builds the SQL texts that the two sides of the benchmark run. ProgramText joins fixed pieces and
 * puts numbers into them. BareText states the same queries with plain joins, and its standings
 * take their limits as bound parameters. Column lists are shared between both sides where the
 * dialects allow it, so the results line up column by column. The functions hold no state and do
 * not check their arguments.
 */
#include "Statements.h"

#include <QStringList>

namespace {

// Has to stay above the two constants below that are built from it, because objects in one source
// file are initialised in the order they are defined. It has no comma at either end, so its users
// supply them.
const QString BoxColumns = QStringLiteral(
    "マーク.M11, マーク.M12, マーク.M21, マーク.M22, マーク.M31, マーク.M32, マーク.M41, マーク.M42, マーク.M51, "
    "マーク.M52, マーク.M61, マーク.M62, マーク.M71, マーク.M72, マーク.M81, マーク.M82, マーク.M91, マーク.M92, "
    "マーク.M01, マーク.M02, マーク.M03");

const QString ListingColumns =
    QStringLiteral("データ項目.ID, マーク.S1, マーク.S2, マーク.S3, マーク.S4, マーク.S5, マーク.S6, マーク.S7, マーク.S8, "
                   "マーク.S9, 選手.選手名, 試合.シーズンID, 試合.試合, データ項目.ｹﾞｰﾑ, データ項目.優Ｐ, データ項目.入賞, "
                   "データ項目.S10, データ項目.競技点, ")
    + BoxColumns
    + QStringLiteral(", データ項目.試合日, 会場.会場名, データ項目.試合ID, データ項目.選手ID, シーズン.シーズン名");

// BareText::gameList rewrites this text by searching for its opening words and its whole join. If
// either is changed here alone, the replacement finds nothing and the bare side keeps the
// program's dialect.
const QString GameListHead =
    QStringLiteral("SELECT DISTINCTROW データ項目.ID, データ項目.選手ID, 選手.選手名, データ項目.試合ID, データ項目.ｹﾞｰﾑ, "
                   "データ項目.優Ｐ, データ項目.上位, データ項目.S10, データ項目.ST, データ項目.SP, データ項目.SPF, "
                   "データ項目.当日, データ項目.入賞, データ項目.競技点, データ項目.HCP, データ項目.試合日, ")
    + BoxColumns
    + QStringLiteral(", マーク.S1, マーク.S2, マーク.S3, マーク.S4, マーク.S5, マーク.S6, マーク.S7, マーク.S8, マーク.S9 "
                     "FROM 選手 RIGHT JOIN (マーク INNER JOIN データ項目 ON マーク.ID = データ項目.ID) ON 選手.選手ID = "
                     "データ項目.選手ID");

// Indexed by list number, 0 to 7, in step with PlayerRest and with the two arrays in
// BareText::gameList.
const char* const EverybodyRest[] = {
    "WHERE ((データ項目.優Ｐ)>0) ORDER BY データ項目.試合ID, データ項目.優Ｐ DESC;",
    "WHERE (データ項目.入賞='１着') ORDER BY データ項目.試合ID;",
    "ORDER BY データ項目.S10 DESC;",
    "ORDER BY データ項目.競技点 DESC;",
    "ORDER BY データ項目.試合ID,データ項目.ｹﾞｰﾑ;",
    "WHERE ((データ項目.当日)=1) ORDER BY データ項目.試合ID,データ項目.競技点 desc;",
    "ORDER BY データ項目.ST DESC,データ項目.試合ID;",
    "ORDER BY データ項目.SP DESC,データ項目.試合ID;",
};

// Each entry starts by closing parentheses that gameList leaves open: two remain after the
// player's number. Player 7 with list 2 gives WHERE (((データ項目.選手ID)=7)) ORDER BY データ項目.S10 DESC;
// and the lists with a second condition close one before AND and one after it.
const char* const PlayerRest[] = {
    ") AND ((データ項目.優Ｐ)>0)) ORDER BY データ項目.試合ID, データ項目.優Ｐ DESC;",
    ") AND (データ項目.入賞='１着')) ORDER BY データ項目.試合ID;",
    ")) ORDER BY データ項目.S10 DESC;",
    ")) ORDER BY データ項目.競技点 DESC;",
    ")) ORDER BY データ項目.試合ID,データ項目.ｹﾞｰﾑ;",
    ") AND (データ項目.当日=1)) ORDER BY データ項目.試合ID;",
    ")) ORDER BY データ項目.ST DESC,データ項目.試合ID;",
    ")) ORDER BY データ項目.SP DESC,データ項目.試合ID;",
};

// The eleven statistics fields after the name in the standings statements.
const QString StatFields = QStringLiteral(
    "Count(データ項目.ｹﾞｰﾑ) AS ゲーム, Sum(データ項目.優Ｐ) AS 優Ｐ計, Sum(データ項目.上位) AS 上位, "
    "Avg(データ項目.上位) AS 上位率, Sum(データ項目.S10) AS 合計点, Avg(データ項目.S10) AS 平均点, "
    "Sum(データ項目.ST) AS ST, Avg(データ項目.ST) AS ST平均, Sum(データ項目.SP) AS スペア, "
    "Sum(データ項目.SPF) AS ｽﾍﾟｱﾐｽ, ");

// SQLite cannot use a column alias elsewhere in the same SELECT list, so スペア率 repeats the sums
// instead of naming them. The small constant keeps the divisor above zero: sums of 6 and 2 give
// about 0.75, and 0 and 0 give 0.
const QString BareStatFields = QStringLiteral(
    "Count(データ項目.ｹﾞｰﾑ) AS ゲーム, Sum(データ項目.優Ｐ) AS 優Ｐ計, Sum(データ項目.上位) AS 上位, "
    "Avg(データ項目.上位) AS 上位率, Sum(データ項目.S10) AS 合計点, Avg(データ項目.S10) AS 平均点, "
    "Sum(データ項目.ST) AS ST, Avg(データ項目.ST) AS ST平均, Sum(データ項目.SP) AS スペア, "
    "Sum(データ項目.SPF) AS ｽﾍﾟｱﾐｽ, "
    "Sum(データ項目.SP) * 1.0 / (Sum(データ項目.SP) + Sum(データ項目.SPF) + 0.000001) AS スペア率 ");

}

namespace ProgramText {

QString scoreBookListing()
{
    return QStringLiteral("SELECT DISTINCTROW ") + ListingColumns
           + QStringLiteral(" FROM シーズン RIGHT JOIN (マーク INNER JOIN (選手 INNER JOIN (試合 INNER JOIN (会場 RIGHT JOIN "
                            "データ項目 ON 会場.会場ID = データ項目.会場ID) ON 試合.試合ID = データ項目.試合ID) ON 選手.選手ID = "
                            "データ項目.選手ID) ON マーク.ID = データ項目.ID) ON シーズン.シーズンID = 試合.シーズンID ORDER BY "
                            "試合.シーズンID, 試合.試合, データ項目.ｹﾞｰﾑ;");
}

QString scoreBookCriterion(int player, int mode, int season, int match)
{
    const QString playerPart = player != 0 ? QStringLiteral("選手ID = %1 and ").arg(player) : QString();
    if (mode == 1)
        return playerPart + QStringLiteral("シーズンID = %1").arg(season);
    if (mode == 2)
        return playerPart + QStringLiteral("試合ID = %1").arg(match);
    // Without a match part, the trailing "and " of four characters is cut off, so player 7 leaves
    // "選手ID = 7 ". For everybody the text is empty, and the lower limit of 0 keeps a negative
    // length from reaching left(), which would not mean an empty result.
    return playerPart.left(std::max<qsizetype>(0, playerPart.size() - 4));
}

// The list number indexes the arrays directly, so it must lie in 0 to 7.
QString gameList(int list, int player)
{
    if (player == 0)
        return GameListHead + QStringLiteral(" ") + QString::fromUtf8(EverybodyRest[list]);
    return GameListHead + QStringLiteral(" WHERE (((データ項目.選手ID)=%1").arg(player) + QString::fromUtf8(PlayerRest[list]);
}

// The season is filtered in HAVING, after grouping. As it is one of the grouping columns, the bare
// query can filter in WHERE and keep the same groups.
QString seasonStandings(int season)
{
    return QStringLiteral("SELECT DISTINCTROW 試合.シーズンID, データ項目.選手ID, 選手.選手名, ") + StatFields
           + QStringLiteral("[スペア]/([スペア]+[ｽﾍﾟｱﾐｽ]+0.000001) AS スペア率 FROM 選手 RIGHT JOIN (試合 RIGHT JOIN "
                            "データ項目 ON 試合.試合ID = データ項目.試合ID) ON 選手.選手ID = データ項目.選手ID GROUP BY "
                            "試合.シーズンID, データ項目.選手ID, 選手.選手名 HAVING (((試合.シーズンID)=%1)) ORDER BY "
                            "試合.シーズンID, Sum(データ項目.優Ｐ) DESC , Avg(データ項目.S10) DESC;")
                 .arg(season);
}

// Both ends of the range are included. Rows are grouped by player ID alone, so the name has to
// come from an aggregate, First.
QString matchRangeStandings(int low, int high)
{
    return QStringLiteral("SELECT DISTINCTROW First(選手.選手名) AS 選手名, ") + StatFields
           + QStringLiteral("[スペア]/([スペア]+[ｽﾍﾟｱﾐｽ]+0.000001) AS スペア率 FROM 選手 RIGHT JOIN (試合 RIGHT JOIN "
                            "データ項目 ON 試合.試合ID = データ項目.試合ID) ON 選手.選手ID = データ項目.選手ID WHERE "
                            "(((試合.試合ID) Between %1 And %2 )) GROUP BY データ項目.選手ID ORDER BY "
                            "Sum(データ項目.優Ｐ) DESC , Avg(データ項目.S10) DESC;")
                 .arg(low)
                 .arg(high);
}

}

namespace BareText {

// The nested joins are unrolled from データ項目 outwards. Venue and season stay optional through LEFT
// JOIN, while a game without its match, player or マーク row drops out, as in the program's text.
// Player 7 with mode 1 and season 12 gives WHERE データ項目.選手ID = 7 AND 試合.シーズンID = 12, and player 0
// with mode 0 gives no WHERE.
QString scoreBookListing(int player, int mode, int season, int match)
{
    QStringList where;
    if (player != 0)
        where << QStringLiteral("データ項目.選手ID = %1").arg(player);
    if (mode == 1)
        where << QStringLiteral("試合.シーズンID = %1").arg(season);
    if (mode == 2)
        where << QStringLiteral("データ項目.試合ID = %1").arg(match);
    return QStringLiteral("SELECT ") + ListingColumns
           + QStringLiteral(" FROM データ項目 LEFT JOIN 会場 ON 会場.会場ID = データ項目.会場ID "
                            "INNER JOIN 試合 ON 試合.試合ID = データ項目.試合ID INNER JOIN 選手 ON 選手.選手ID = データ項目.選手ID "
                            "INNER JOIN マーク ON マーク.ID = データ項目.ID LEFT JOIN シーズン ON シーズン.シーズンID = 試合.シーズンID ")
           + (where.isEmpty() ? QString() : QStringLiteral("WHERE ") + where.join(QLatin1String(" AND ")))
           + QStringLiteral(" ORDER BY 試合.シーズンID, 試合.試合, データ項目.ｹﾞｰﾑ, データ項目.ID");
}

QString gameList(int list, int player)
{
    // A null entry means that the list has no condition of its own.
    static const char* const conditions[] = {
        "データ項目.優Ｐ > 0", "データ項目.入賞 = '１着'", nullptr, nullptr, nullptr, "データ項目.当日 = 1", nullptr, nullptr,
    };
    static const char* const everybodyOrder[] = {
        "データ項目.試合ID, データ項目.優Ｐ DESC", "データ項目.試合ID", "データ項目.S10 DESC", "データ項目.競技点 DESC",
        "データ項目.試合ID, データ項目.ｹﾞｰﾑ", "データ項目.試合ID, データ項目.競技点 DESC",
        "データ項目.ST DESC, データ項目.試合ID", "データ項目.SP DESC, データ項目.試合ID",
    };
    QString head = GameListHead;
    head.replace(QStringLiteral("SELECT DISTINCTROW"), QStringLiteral("SELECT"));
    // The right join onto 選手 becomes a left join from the games, which likewise keeps games whose
    // player is not found.
    head.replace(QStringLiteral("FROM 選手 RIGHT JOIN (マーク INNER JOIN データ項目 ON マーク.ID = データ項目.ID) ON "
                                "選手.選手ID = データ項目.選手ID"),
                 QStringLiteral("FROM マーク INNER JOIN データ項目 ON マーク.ID = データ項目.ID LEFT JOIN 選手 ON "
                                "選手.選手ID = データ項目.選手ID"));
    QStringList where;
    if (player != 0)
        where << QStringLiteral("データ項目.選手ID = %1").arg(player);
    if (conditions[list])
        where << QString::fromUtf8(conditions[list]);
    // List 5 is the one whose order depends on the player: a single player's games go by match
    // alone, everybody's also by 競技点.
    const QString order = player != 0 && list == 5 ? QStringLiteral("データ項目.試合ID")
                                                   : QString::fromUtf8(everybodyOrder[list]);
    return head + (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where.join(QLatin1String(" AND ")))
           + QStringLiteral(" ORDER BY ") + order + QStringLiteral(", データ項目.ID");
}

// The WHERE on 試合.シーズンID also drops games without a match, since their season is null after the
// left join.
QString seasonStandings()
{
    return QStringLiteral("SELECT 試合.シーズンID, データ項目.選手ID, 選手.選手名, ") + BareStatFields
           + QStringLiteral("FROM データ項目 LEFT JOIN 試合 ON 試合.試合ID = データ項目.試合ID LEFT JOIN 選手 ON 選手.選手ID = "
                            "データ項目.選手ID WHERE 試合.シーズンID = ?1 GROUP BY 試合.シーズンID, データ項目.選手ID, 選手.選手名 "
                            "ORDER BY 試合.シーズンID, Sum(データ項目.優Ｐ) DESC, Avg(データ項目.S10) DESC");
}

// First is not a built-in aggregate of SQLite, so the connection that runs this text must have one
// registered.
QString matchRangeStandings()
{
    return QStringLiteral("SELECT First(選手.選手名) AS 選手名, ") + BareStatFields
           + QStringLiteral("FROM データ項目 LEFT JOIN 試合 ON 試合.試合ID = データ項目.試合ID LEFT JOIN 選手 ON 選手.選手ID = "
                            "データ項目.選手ID WHERE 試合.試合ID BETWEEN ?1 AND ?2 GROUP BY データ項目.選手ID "
                            "ORDER BY Sum(データ項目.優Ｐ) DESC, Avg(データ項目.S10) DESC");
}

}
