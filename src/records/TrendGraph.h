#pragma once
// The per-season trend graph: one statistic of one player or of everybody,
// season by season, as a line from the origin. The statistics are read once
// per drawing; the scale and every shape are worked out here without a
// window, so that the window only replays them on its picture box.
#include "records/RaceChart.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace dao {
class Database;
}

namespace TrendGraph {

// The statistics of one season; a season without games holds zeros.
struct SeasonStat {
    double games = 0;
    double points = 0;
    double top = 0;       // games finished in the top half
    double topRate = 0;   // a fraction
    double total = 0;     // sum of scratch scores
    double average = 0;
    double st = 0;
    double stAvg = 0;
    double spare = 0;
    double spareMiss = 0;
    double spareRate = 0; // a fraction; only taken when there were spare chances
};
// Indexed by シーズンID 0..srsMax.
using SeasonTable = std::vector<SeasonStat>;

// One player's seasons from 選手別成績２, and everybody's from the stored
// player-games with their seasons. Seasons outside 0..srsMax are skipped;
// a Null value counts as 0. Throws dao::DbError when the database refuses.
SeasonTable ReadPlayer(dao::Database& db, int playerId, int srsMax);
SeasonTable ReadEverybody(dao::Database& db, int srsMax);

// The entries of the statistic list, in the order of StatNo 1..10.
QStringList Entries();
// The line colour of statistic 1..10 (0x00BBGGRR).
int32_t StatColor(int statNo);
// The grid step of statistic 1..10; the counts are ten times coarser for everybody.
double GridStep(int statNo, bool everybody);

// The distance between neighbouring seasons across a width: a whole number
// of tens of twips, as many as fit; where not even ten twips fit (hundreds
// of seasons) the exact share, so that the last season still lies inside.
double XStepFor(double width, int seasons);

// The scale rules, 'A' to 'F', turning the largest value into drawing units
// per unit of the statistic. Where a rule gives no usable unit (a largest
// value of 0 or less, or one so large that the rounding leaves 0) the exact
// share (height - 5) / largest is taken instead, a largest value of 0 or
// less counting as 1: every value then lies inside the area, never above it.
double ScaleFor(char rule, double height, double largest);

// The grid step actually drawn: the statistic's step, ten times coarser
// while its lines would lie closer than MinGridGap twips (a tiny scale).
inline constexpr double MinGridGap = 30;
double DrawnGridStep(double step, double yScale);

struct SeasonLabel {
    int label;     // Lbl_yoko 0..5
    double left;   // twips from the picture's left edge (the window adds it)
    QString caption;
};
struct ValueLabel {
    int label;     // Lbl_tate 0..10
    double top;    // twips from the picture's top edge (the window adds it)
    QString caption;
};

enum class Outcome {
    Drawn,          // ticks, grid and line
    NoStatistic,    // nothing chosen: nothing drawn
    EverybodyShare, // the share of everybody's points: the season ticks only
    NoSeasons,      // no season to draw (srsMax below 1): the cleared area only
};

struct Drawing {
    Outcome outcome = Outcome::Drawn;
    double xStep = 0;
    double yScale = 0;
    double gridStep = 0;
    std::vector<double> values;              // SeasonValues, 0..srsMax
    std::vector<RaceChart::Shape> ticks;     // the season ticks
    std::vector<SeasonLabel> seasonLabels;
    std::vector<RaceChart::Shape> grid;      // the dotted value lines
    std::vector<ValueLabel> valueLabels;
    std::vector<RaceChart::Shape> line;      // the statistic's line and its marks
};

// The drawing of statistic `statNo` (1..10; anything else: NoStatistic) over
// seasons 1..srsMax in an area of width × height twips, the origin at the
// bottom left. `player` is used unless `everybody`; `all` always (the share).
Drawing Draw(int statNo, bool everybody, const SeasonTable& player, const SeasonTable& all, int srsMax,
             double width, double height);

// Where a value v of season i is drawn.
inline double PointX(const Drawing& d, int season) { return d.xStep * season; }
inline double PointY(const Drawing& d, double value) { return value * d.yScale + 5; }

}
