#pragma once
// The radar chart of one standings row: spare rate up, average right,
// strikes per game down and top-half rate left, joined into a quadrilateral
// that is hatched in its colour. Rows are drawn over each other in the
// colours 1..14 of the palette, round and round. The geometry is worked out
// here; the window draws it on its picture box.
#include "records/RaceChart.h"

#include <QPointF>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <optional>
#include <vector>

namespace RadarChart {

// The four values of a row, each a fraction or a plain number as stored.
struct RowValues {
    double spareRate = 0; // up: 0.8 at the edge
    double average = 0;   // right: 80 at the centre, 200 at the edge
    double stAvg = 0;     // down: 4 at the edge
    double topRate = 0;   // left: 1.0 at the edge
};
// The values from the row's fields スペア率, 平均点, st平均 and 上位率; nothing
// when one of them is Null or no number (the row cannot be drawn).
std::optional<RowValues> ValuesOf(const QVariant& spareRate, const QVariant& average, const QVariant& stAvg,
                                  const QVariant& topRate);

// The vertices in the area's coordinates, the origin in the centre and y up;
// a and h are half the area's width and height.
struct Vertices {
    double up = 0;    // y of the upper vertex (0, up)
    double right = 0; // x of the right vertex (right, 0)
    double down = 0;  // y of the lower vertex (0, down)
    double left = 0;  // x of the left vertex (left, 0)
};
Vertices VerticesOf(const RowValues& v, double a, double h);
// The inside is hatched only when the lower vertex lies more than one unit
// below and the right vertex more than two units right of the centre.
bool Hatched(const Vertices& v);
// The corners in drawing order: up, right, down, left.
std::vector<QPointF> Corners(const Vertices& v);

// Palette index 1..14 of the next quadrilateral after `last` (0 when none was drawn yet).
int NextColor(int last);
int32_t ColorOf(int index);

// The axes and their ticks, black, width 1.
std::vector<RaceChart::Line> Axes(double a, double h);
// The four sides in colour c, width 2: up-right, down-right, up-left, down-left.
std::vector<RaceChart::Line> Sides(const Vertices& v, int32_t c);

// The window's caption: the player's name and the standings' range, `option`
// being the index of the range option that is on (0 career, 1 season, 2 match
// range, anything else career) and `seasonText` the season box's text.
QString Caption(const QString& name, int option, const QString& seasonText);

}
