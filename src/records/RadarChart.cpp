/*
 * Works out a radar chart's geometry, colours and caption as plain values and paints nothing.
 * Fields pass through ValuesOf into numbers, VerticesOf scales those to signed distances from the
 * centre, and Corners, Sides and Hatched read the result. VerticesOf and Axes need the same a and
 * h, or the shape will not match its ticks. No state is kept, so the caller remembers the last
 * colour index.
 */
#include "records/RadarChart.h"

#include <cmath>

namespace {

std::optional<double> numberOf(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return std::nullopt;
    bool ok = false;
    const double d = v.toDouble(&ok);
    // Text such as "inf" converts without error, and a non-finite value would spoil the
    // coordinates computed from it.
    if (!ok || !std::isfinite(d))
        return std::nullopt;
    return d;
}

constexpr int32_t Black = 0x000000;

} // namespace

std::optional<RadarChart::RowValues> RadarChart::ValuesOf(const QVariant& spareRate, const QVariant& average,
                                                          const QVariant& stAvg, const QVariant& topRate)
{
    const auto s = numberOf(spareRate), a = numberOf(average), st = numberOf(stAvg), t = numberOf(topRate);
    if (!s || !a || !st || !t)
        return std::nullopt;
    return RowValues{*s, *a, *st, *t};
}

RadarChart::Vertices RadarChart::VerticesOf(const RowValues& v, double a, double h)
{
    // With a = 120 and h = 100, the row 0.4, 140, 2, 0.5 gives up 50, right 60, down -50, left
    // -60. Nothing is clamped: an average of 70 puts the right vertex at -10.
    return {h * v.spareRate / 0.8, a * (v.average - 80) / 120, -h * v.stAvg / 4, -a * v.topRate};
}

bool RadarChart::Hatched(const Vertices& v)
{
    return v.down < -1 && v.right > 2;
}

std::vector<QPointF> RadarChart::Corners(const Vertices& v)
{
    return {QPointF(0, v.up), QPointF(v.right, 0), QPointF(0, v.down), QPointF(v.left, 0)};
}

int RadarChart::NextColor(int last)
{
    // 0 gives 1, 13 gives 14, and 14 wraps round to 1.
    return last % 14 + 1;
}

int32_t RadarChart::ColorOf(int index)
{
    return RaceChart::Palette(index);
}

std::vector<RaceChart::Line> RadarChart::Axes(double a, double h)
{
    std::vector<RaceChart::Line> lines;
    lines.push_back({0, h, 0, -h, Black, 1, false});
    lines.push_back({a, 0, -a, 0, Black, 1, false});
    // Nine ticks on each axis, a quarter of the half-width apart, each two units thick.
    for (int i = 0; i <= 8; ++i) {
        const double y = -h + i * h / 4;
        lines.push_back({-5, y, 5, y, Black, 1, false});
        lines.push_back({-5, y + 1, 5, y + 1, Black, 1, false});
    }
    for (int i = 0; i <= 8; ++i) {
        const double x = -a + i * a / 4;
        lines.push_back({x, -5, x, 5, Black, 1, false});
        lines.push_back({x - 1, -5, x - 1, 5, Black, 1, false});
    }
    return lines;
}

std::vector<RaceChart::Line> RadarChart::Sides(const Vertices& v, int32_t c)
{
    return {
        {0, v.up, v.right, 0, c, 2, false},
        {0, v.down, v.right, 0, c, 2, false},
        {0, v.up, v.left, 0, c, 2, false},
        {0, v.down, v.left, 0, c, 2, false},
    };
}

QString RadarChart::Caption(const QString& name, int option, const QString& seasonText)
{
    switch (option) {
    case 1: return name + QStringLiteral(" ") + seasonText + QStringLiteral("期");
    case 2: return name;
    default: return name + QStringLiteral(" 通算");
    }
}
