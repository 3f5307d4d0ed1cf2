/*
 * Fills the three statistics tables from one shared column list and one shared sort order, with a
 * condition and grouping per table. Read runs the text from Statement with the values from
 * Parameters and picks the columns by position, so a change to any of the three has to be matched
 * in the others. Sum then works on the rows already read and needs no further query.
 */
#include "flash/FlashStatistics.h"

#include "flash/FlashQuery.h"

#include <QVariant>

#include <cmath>

namespace {

// The player name stands at column 0, so these fields are columns 1 to 11 for Read. The outer
// RIGHT JOIN keeps games whose player has no row in 選手. The text ends in WHERE so that each table
// can append its own condition.
const QString Columns = QStringLiteral(
    "Count(データ項目.ｹﾞｰﾑ) AS ゲーム, Sum(データ項目.優Ｐ) AS 優Ｐ計, Sum(データ項目.上位) AS 上位, "
    "Avg(データ項目.上位) AS 上位率, Sum(データ項目.S10) AS 合計点, Avg(データ項目.S10) AS 平均点, "
    "Sum(データ項目.ST) AS ST, Avg(データ項目.ST) AS ST平均, Sum(データ項目.SP) AS スペア, "
    "Sum(データ項目.SPF) AS ｽﾍﾟｱﾐｽ, [スペア]/([スペア]+[ｽﾍﾟｱﾐｽ]) AS スペア率 FROM 選手 RIGHT JOIN (試合 RIGHT "
    "JOIN データ項目 ON 試合.試合ID = データ項目.試合ID) ON 選手.選手ID = データ項目.選手ID WHERE ");
const QString Order = QStringLiteral(" ORDER BY Sum(データ項目.優Ｐ) DESC , Avg(データ項目.S10) DESC;");

qint64 whole(const QVariant& v)
{
    return v.isNull() ? 0 : v.toLongLong();
}

// A value that is Null, or not a finite number, counts as 0.
double real(const QVariant& v)
{
    if (v.isNull())
        return 0;
    const double d = v.toDouble();
    return std::isfinite(d) ? d : 0;
}

// Int(numerator × scale ÷ divisor + 0.5) ÷ unit, as the totals row rounds;
// 0 for a zero divisor.
double rounded(qint64 numerator, qint64 divisor, double scale, double unit)
{
    if (divisor == 0)
        return 0;
    // Adding 0.5 before the floor rounds halves up: 1234 points in 7 games with scale 10 and unit
    // 10 give floor(1763.36) = 1763, shown as 176.3.
    return std::floor(double(numerator) * scale / double(divisor) + 0.5) / unit;
}

} // namespace

QString FlashStatistics::Statement(Table table)
{
    switch (table) {
    case Table::Match:
        return QStringLiteral("SELECT DISTINCTROW  First(選手.選手名) AS 選手名, ") + Columns
            + QStringLiteral("(((試合.試合ID) Between ? And ? )) GROUP BY データ項目.選手ID") + Order;
    case Table::Season:
        return QStringLiteral("SELECT DISTINCTROW 選手.選手名, ") + Columns
            + QStringLiteral("(((試合.シーズンID)=?) AND ((試合.試合)<=?)) GROUP BY 選手.選手名") + Order;
    case Table::Career:
        return QStringLiteral("SELECT DISTINCTROW  First(選手.選手名) AS 選手名, ") + Columns
            + QStringLiteral("(((試合.試合ID) Between 1 And ? )) GROUP BY データ項目.選手ID") + Order;
    }
    return QString();
}

QVector<QVariant> FlashStatistics::Parameters(Table table, const FlashNight& night)
{
    switch (table) {
    // One value per question mark, in the order of the statement: the match table's range starts
    // and ends at the same ID, which selects a single night.
    case Table::Match: return {QVariant(night.matchId), QVariant(night.matchId)};
    case Table::Season: return {QVariant(night.seasonId), QVariant(night.matchNo)};
    case Table::Career: return {QVariant(night.matchId)};
    }
    return {};
}

QVector<FlashStatistics::PlayerRow> FlashStatistics::Read(dao::Database& db, Table table, const FlashNight& night)
{
    FlashQuery rows(db, Statement(table), Parameters(table, night));
    QVector<PlayerRow> result;
    while (rows.Next()) {
        PlayerRow r;
        const QVariant name = rows.Value(0);
        r.name = name.isNull() ? QString() : name.toString();
        r.games = whole(rows.Value(1));
        r.points = whole(rows.Value(2));
        r.upper = whole(rows.Value(3));
        r.upperRate = real(rows.Value(4));
        r.total = whole(rows.Value(5));
        r.average = real(rows.Value(6));
        r.strikes = whole(rows.Value(7));
        r.strikeAverage = real(rows.Value(8));
        r.spares = whole(rows.Value(9));
        r.spareMisses = whole(rows.Value(10));
        r.spareRate = real(rows.Value(11));
        result.push_back(r);
    }
    return result;
}

FlashStatistics::Totals FlashStatistics::Sum(const QVector<PlayerRow>& rows)
{
    Totals t;
    for (const PlayerRow& r : rows) {
        t.games += r.games;
        t.points += r.points;
        t.upper += r.upper;
        t.total += r.total;
        t.strikes += r.strikes;
        t.spares += r.spares;
        t.spareMisses += r.spareMisses;
    }
    // Scale 1000 with unit 10 turns a fraction into a percentage with one decimal: 37 of 60 gives
    // 617, then 61.7.
    t.upperPercent = rounded(t.upper, t.games, 1000, 10);
    t.average = rounded(t.total, t.games, 10, 10);
    t.strikeAverage = rounded(t.strikes, t.games, 100, 100);
    t.sparePercent = rounded(t.spares, t.spares + t.spareMisses, 1000, 10);
    return t;
}
