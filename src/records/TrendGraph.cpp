/*
 * Reads season statistics from the database and turns one of them into lines, circles and labels
 * measured in twips. ReadPlayer and ReadEverybody differ in their query; readSeasons fills a table
 * indexed by season number from either result. Draw then works in a fixed order: season ticks,
 * values with their largest, scale, grid and last the line, because PointX and PointY need the
 * xStep and yScale set before. A statistic number from 1 to 10 finds its entry in the parallel
 * arrays at statNo - 1.
 */
#include "records/TrendGraph.h"

#include "platform/db/Database.h"
#include "platform/text/NumberForms.h"

#include <QVariant>

#include <algorithm>
#include <cmath>

namespace {

const char16_t* const EntryTexts[10] = {
    u"優勝ﾎﾟｲﾝﾄ", u"優勝ﾎﾟｲﾝﾄ占有率", u"上位", u"上位率", u"得点",
    u"平均点", u"ストライク", u"ストライク／ゲーム", u"スペア", u"スペア率",
};
// Each letter picks a case in ScaleFor. Statistics 4 and 10 need 'D', because valueOf compares
// them as fractions but draws them in per cent; 'C' would make their scale about a hundred times
// too large.
const char ScaleRules[10] = {'A', 'F', 'B', 'D', 'E', 'C', 'C', 'B', 'A', 'D'};
const double GridSteps[10] = {10, 10, 5, 10, 1000, 20, 10, 0.5, 10, 10};
// Counts (points, top halves, pins, strikes, spares) grow with the number of
// players: everybody's grid is ten times coarser.
const bool CountStat[10] = {true, false, true, false, true, false, true, false, true, false};

const QString EverybodyStatement = QStringLiteral(
    "SELECT DISTINCTROW 多シーズン成績の元.シーズンID, Count(多シーズン成績の元.ｹﾞｰﾑ) AS ゲーム, "
    "Sum(多シーズン成績の元.優Ｐ) AS 優Ｐ計, Sum(多シーズン成績の元.上位) AS 上位, Avg(多シーズン成績の元.上位) AS 上位率, "
    "Sum(多シーズン成績の元.S10) AS 合計点, Avg(多シーズン成績の元.S10) AS 平均点, Sum(多シーズン成績の元.ST) AS ST, "
    "Avg(多シーズン成績の元.ST) AS ST平均, Sum(多シーズン成績の元.SP) AS スペア, Sum(多シーズン成績の元.SPF) AS ｽﾍﾟｱﾐｽ, "
    "[スペア]/([スペア]+[ｽﾍﾟｱﾐｽ]) AS スペア率 From 多シーズン成績の元 GROUP BY 多シーズン成績の元.シーズンID "
    "ORDER BY 多シーズン成績の元.シーズンID, Sum(多シーズン成績の元.優Ｐ) DESC , Avg(多シーズン成績の元.S10) DESC;");

// A missing column (-1), a Null, a text that is no number and an infinite value all give 0, so the
// scale is never worked out from a NaN.
double number(const dao::Recordset& rs, int field)
{
    if (field < 0)
        return 0;
    const QVariant v = rs.Field(field);
    if (v.isNull())
        return 0;
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok && std::isfinite(d) ? d : 0;
}

int fieldOf(const dao::Recordset& rs, const char16_t* name)
{
    const QString n = QString::fromUtf16(name);
    return rs.HasField(n) ? rs.FieldIndex(n) : -1;
}

// Stores every row of the set at its season.
TrendGraph::SeasonTable readSeasons(dao::Recordset& rs, int srsMax)
{
    // One slot more than srsMax, as season 0 has its own. A negative srsMax still gives one zero
    // entry, and the range check below then skips every row.
    TrendGraph::SeasonTable table(size_t(std::max(srsMax, 0)) + 1);
    const int season = fieldOf(rs, u"シーズンID");
    const int games = rs.HasField(QStringLiteral("ゲーム数")) ? fieldOf(rs, u"ゲーム数") : fieldOf(rs, u"ゲーム");
    const int points = fieldOf(rs, u"優P計");
    const int top = fieldOf(rs, u"上位");
    const int topRate = fieldOf(rs, u"上位率");
    const int total = fieldOf(rs, u"合計点");
    const int average = fieldOf(rs, u"平均点");
    const int st = fieldOf(rs, u"st");
    const int stAvg = fieldOf(rs, u"st平均");
    const int spare = fieldOf(rs, u"スペア");
    const int spareMiss = fieldOf(rs, u"ｽﾍﾟｱﾐｽ");
    const int spareRate = fieldOf(rs, u"スペア率");
    for (; !rs.AtEOF(); rs.MoveNext()) {
        const QVariant id = season >= 0 ? rs.Field(season) : QVariant();
        if (id.isNull())
            continue;
        const double s = id.toDouble();
        // Checked before the cast to an index: 3.5 is skipped rather than stored under season 3,
        // and a NaN fails the comparison with its own floor.
        if (s < 0 || s > srsMax || s != std::floor(s))
            continue;
        TrendGraph::SeasonStat& stat = table[size_t(s)];
        stat.games = number(rs, games);
        stat.points = number(rs, points);
        stat.top = number(rs, top);
        stat.topRate = number(rs, topRate);
        stat.total = number(rs, total);
        stat.average = number(rs, average);
        stat.st = number(rs, st);
        stat.stAvg = number(rs, stAvg);
        stat.spare = number(rs, spare);
        stat.spareMiss = number(rs, spareMiss);
        // Without spares or misses the rate's divisor is 0, so the field is not even read.
        stat.spareRate = stat.spare + stat.spareMiss > 0 ? number(rs, spareRate) : 0;
    }
    return table;
}

// The value of statistic statNo drawn for a season, and the value it is
// compared with for the largest one (the rates compare as fractions).
struct Value {
    double drawn;
    double compared;
};
// A rate of 0.45 gives 45 to draw and 0.45 to compare; rule 'D' in ScaleFor multiplies the largest
// by 100 again. Statistic 2 is missing here because Draw computes it from two tables.
Value valueOf(int statNo, const TrendGraph::SeasonStat& s)
{
    switch (statNo) {
    case 1: return {s.points, s.points};
    case 3: return {s.top, s.top};
    case 4: return {s.topRate * 100, s.topRate};
    case 5: return {s.total, s.total};
    case 6: return {s.average, s.average};
    case 7: return {s.st, s.st};
    case 8: return {s.stAvg, s.stAvg};
    case 9: return {s.spare, s.spare};
    case 10: return {s.spareRate * 100, s.spareRate};
    default: return {0, 0};
    }
}

// A season beyond the table yields a shared zero entry, so a table shorter than srsMax + 1 draws
// as zeros. That entry is static because the result is a reference.
const TrendGraph::SeasonStat& seasonOf(const TrendGraph::SeasonTable& table, int i)
{
    static const TrendGraph::SeasonStat none;
    return i >= 0 && size_t(i) < table.size() ? table[size_t(i)] : none;
}

constexpr int32_t Black = 0x000000;
constexpr int32_t Foreground = 0x000000; // the picture's fore colour

} // namespace

TrendGraph::SeasonTable TrendGraph::ReadPlayer(dao::Database& db, int playerId, int srsMax)
{
    auto rs = db.OpenRecordset(QStringLiteral("SELECT * FROM 選手別成績２ where 選手ID=") + NumberForms::plain(playerId),
                               dao::RecordsetType::Snapshot);
    return readSeasons(*rs, srsMax);
}

TrendGraph::SeasonTable TrendGraph::ReadEverybody(dao::Database& db, int srsMax)
{
    auto rs = db.OpenRecordset(EverybodyStatement, dao::RecordsetType::Snapshot);
    return readSeasons(*rs, srsMax);
}

QStringList TrendGraph::Entries()
{
    QStringList entries;
    for (const char16_t* e : EntryTexts)
        entries << QString::fromUtf16(e);
    return entries;
}

int32_t TrendGraph::StatColor(int statNo)
{
    return RaceChart::Palette((statNo + 1) % 15);
}

double TrendGraph::GridStep(int statNo, bool everybody)
{
    if (statNo < 1 || statNo > 10)
        return 10;
    const double step = GridSteps[statNo - 1];
    return everybody && CountStat[statNo - 1] ? step * 10 : step;
}

double TrendGraph::XStepFor(double width, int seasons)
{
    const double room = width - 5;
    if (seasons < 1 || room <= 0)
        return std::max(room, 1.0);
    // With a width of 5005 and 12 seasons, 5000 / 12 is 416.7, rounded down to 410. With 1005 and
    // 200 seasons the rounding gives 0, so the exact 5 is returned.
    const double step = std::floor(room / seasons / 10) * 10;
    return step > 0 ? step : room / seasons;
}

double TrendGraph::ScaleFor(char rule, double height, double largest)
{
    const double room = height - 5;
    const double m = std::isfinite(largest) && largest > 0 ? largest : 1;
    double scale = 0;
    switch (rule) {
    case 'A': scale = std::floor(room / (m + 1)); break;
    case 'B': scale = std::floor(room / m / 10) * 10; break;
    case 'C': scale = std::floor(room / m); break;
    case 'D': scale = std::floor(room / (m * 100) / 10) * 10; break;
    case 'E': {
        // Large totals need a fraction of a twip per unit: one decimal is kept below the height,
        // two from there on. For a room of 2000 and a largest value of 3000 the scale is 0.66.
        const double k = m < height ? 10 : 100;
        scale = std::floor(room * k / m) / k;
        break;
    }
    // The added 5 leaves headroom above the largest share: 37.5 counts as 42, and a room of 2000
    // then gives 47.6, rounded down to 40.
    case 'F': scale = std::floor(room / std::floor(m + 5) / 10) * 10; break;
    default: break;
    }
    if (scale > 0 && std::isfinite(scale))
        return scale;
    // The rates are drawn in per cent of the fraction they were compared as.
    const double drawnLargest = rule == 'D' ? m * 100 : m;
    // The result stays above 0 even for a height of 5 or less, which the grid loop in Draw relies
    // on to advance. Under rule 'C', a room of 2000 and a largest value of 5000 round to 0 and end
    // here with 0.4.
    return std::max(room, 1.0) / drawnLargest;
}

double TrendGraph::DrawnGridStep(double step, double yScale)
{
    // A step or scale of 0 would never reach MinGridGap, and the loop below would not end.
    if (!(step > 0) || !(yScale > 0) || !std::isfinite(step * yScale))
        return step;
    while (step * yScale < MinGridGap)
        step *= 10;
    return step;
}

TrendGraph::Drawing TrendGraph::Draw(int statNo, bool everybody, const SeasonTable& player, const SeasonTable& all,
                                     int srsMax, double width, double height)
{
    Drawing d;
    if (statNo < 1 || statNo > 10) {
        d.outcome = Outcome::NoStatistic;
        return d;
    }
    if (srsMax < 1) {
        d.outcome = Outcome::NoSeasons;
        return d;
    }

    // Season ticks, every fifth one marked and labelled while labels last.
    d.xStep = XStepFor(width, srsMax);
    // Ticks fill the whole width, not just the seasons: at a width of 5005 with 30 seasons the
    // step is 160, and a tick for 31 still fits at 4960.
    for (int k = 0; k * d.xStep <= width; ++k) {
        const double x = k * d.xStep;
        d.ticks.push_back(RaceChart::Line{x, 0, x, 100, Foreground, 1, false});
        if (k < 31 && k % 5 == 0) {
            d.ticks.push_back(RaceChart::Line{x + 5, 0, x + 5, 120, Foreground, 1, false});
            d.ticks.push_back(RaceChart::Line{x - 5, 0, x - 5, 120, Foreground, 1, false});
            if (k / 5 < 6) // there are six labels: seasons 0 to 25
                d.seasonLabels.push_back({k / 5, x - 50, NumberForms::plain(k)});
        }
    }

    d.values.assign(size_t(srsMax) + 1, 0.0);
    double largest = 0;
    if (statNo == 2) {
        if (everybody) {
            d.outcome = Outcome::EverybodyShare;
            return d;
        }
        // Both sides get 0.1 more, so that a season without points divides by something.
        for (int i = 1; i <= srsMax; ++i) {
            // The comparisons with 0.1 are exact because 0 + 0.1 is 0.1 itself, so they detect a
            // season without points. 20 points of 80 give 20.1 / 80.1, about 25.09 per cent; no
            // points on either side give 0.
            double whole = seasonOf(all, i).points + 0.1;
            if (whole == 0.1)
                whole = 100;
            double own = seasonOf(player, i).points + 0.1;
            if (own == 0.1)
                own = 0;
            const double share = own / whole * 100;
            largest = std::max(largest, share);
            d.values[size_t(i)] = share;
        }
    } else {
        const SeasonTable& table = everybody ? all : player;
        for (int i = 1; i <= srsMax; ++i) {
            const Value v = valueOf(statNo, seasonOf(table, i));
            largest = std::max(largest, v.compared);
            d.values[size_t(i)] = v.drawn;
        }
    }
    d.yScale = ScaleFor(ScaleRules[statNo - 1], height, largest);

    // The dotted value grid, its first eleven lines labelled.
    d.gridStep = DrawnGridStep(GridStep(statNo, everybody), d.yScale);
    const double gap = d.gridStep * d.yScale;
    // The offset of 5 matches PointY, so line n lies exactly at the value n * gridStep.
    for (int n = 0; 5 + n * gap <= height; ++n) {
        const double y = 5 + n * gap;
        d.grid.push_back(RaceChart::Line{0, y, width, y, Foreground, 1, true});
        // Label tops count downwards while y counts upwards, hence height - y. For a height of
        // 3005, n = 2 and y = 605 the top is 2400 - 130 + 30 = 2300.
        if (n < 11)
            d.valueLabels.push_back({n, std::round(height - y - (15 - n) * 10 + 30), NumberForms::plain(d.gridStep * n)});
    }

    // The line, doubled 5 twips up and right, then the marks of the seasons.
    const int32_t c = StatColor(statNo);
    // values[0] is still 0, so the first segment starts at the left edge on the zero line.
    for (int i = 1; i <= srsMax; ++i) {
        const double x1 = PointX(d, i - 1), y1 = PointY(d, d.values[size_t(i - 1)]);
        const double x2 = PointX(d, i), y2 = PointY(d, d.values[size_t(i)]);
        d.line.push_back(RaceChart::Line{x1, y1, x2, y2, c, 2, false});
        d.line.push_back(RaceChart::Line{x1 + 5, y1 + 5, x2 + 5, y2 + 5, c, 2, false});
    }
    d.line.push_back(RaceChart::Circle{0, 0, 60, c, c, 1});
    // A second loop, so that the marks come after all segments and are painted over them.
    for (int i = 1; i <= srsMax; ++i) {
        const double x = PointX(d, i), y = PointY(d, d.values[size_t(i)]);
        d.line.push_back(RaceChart::Circle{x, y, 70, Black, c, 1});
        d.line.push_back(RaceChart::Circle{x, y, 40, c, c, 1});
    }
    return d;
}
