#include "flash/FlashStatistics.h"

#include "platform/db/Database.h"
#include "platform/text/NumberForms.h"

#include <QVariant>

#include <cmath>

namespace {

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
    return std::floor(double(numerator) * scale / double(divisor) + 0.5) / unit;
}

} // namespace

QString FlashStatistics::Statement(Table table, const FlashNight& night)
{
    switch (table) {
    case Table::Match:
        return QStringLiteral("SELECT DISTINCTROW  First(選手.選手名) AS 選手名, ") + Columns
            + QStringLiteral("(((試合.試合ID) Between ") + NumberForms::plain(night.matchId) + QStringLiteral(" And ")
            + NumberForms::plain(night.matchId) + QStringLiteral(" )) GROUP BY データ項目.選手ID") + Order;
    case Table::Season:
        return QStringLiteral("SELECT DISTINCTROW 選手.選手名, ") + Columns + QStringLiteral("(((試合.シーズンID)=")
            + NumberForms::plain(night.seasonId) + QStringLiteral(") AND ((試合.試合)<=")
            + NumberForms::plain(night.matchNo) + QStringLiteral(")) GROUP BY 選手.選手名") + Order;
    case Table::Career:
        return QStringLiteral("SELECT DISTINCTROW  First(選手.選手名) AS 選手名, ") + Columns
            + QStringLiteral("(((試合.試合ID) Between 1 And ") + NumberForms::plain(night.matchId)
            + QStringLiteral(" )) GROUP BY データ項目.選手ID") + Order;
    }
    return QString();
}

QVector<FlashStatistics::PlayerRow> FlashStatistics::Read(dao::Database& db, Table table, const FlashNight& night)
{
    auto rows = db.OpenRecordset(Statement(table, night), dao::RecordsetType::Snapshot);
    QVector<PlayerRow> result;
    for (; !rows->AtEOF(); rows->MoveNext()) {
        PlayerRow r;
        const QVariant name = rows->Field(0);
        r.name = name.isNull() ? QString() : name.toString();
        r.games = whole(rows->Field(1));
        r.points = whole(rows->Field(2));
        r.upper = whole(rows->Field(3));
        r.upperRate = real(rows->Field(4));
        r.total = whole(rows->Field(5));
        r.average = real(rows->Field(6));
        r.strikes = whole(rows->Field(7));
        r.strikeAverage = real(rows->Field(8));
        r.spares = whole(rows->Field(9));
        r.spareMisses = whole(rows->Field(10));
        r.spareRate = real(rows->Field(11));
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
    t.upperPercent = rounded(t.upper, t.games, 1000, 10);
    t.average = rounded(t.total, t.games, 10, 10);
    t.strikeAverage = rounded(t.strikes, t.games, 100, 100);
    t.sparePercent = rounded(t.spares, t.spares + t.spareMisses, 1000, 10);
    return t;
}
