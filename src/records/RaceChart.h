#pragma once
// The season points race chart: for one season, how the championship points
// of its leading players add up from match to match. The data are read once
// per drawing; the scale and the shapes to draw are worked out from them
// without a window, so that the window only replays them on its picture box.
#include <QString>

#include <cstdint>
#include <variant>
#include <vector>

namespace dao {
class Database;
}

namespace RaceChart {

// The working data of one drawing.
struct Data {
    // The players, best first (the season standings' order): positions 1..N
    // are elements 0..N-1.
    std::vector<int16_t> playerIds;
    std::vector<QString> playerNames; // empty when the player is not in 選手
    std::vector<bool> playerFound;
    // M: the highest match number of the season (0 without matches).
    int matchCount = 0;
    // The match ID at positions 1..M (element 0 unused); 0 where a position
    // holds no match (more numbers than stored nights).
    std::vector<int32_t> matchIds;
    // Points won P(g, i) and running totals R(g, i) for g = 0..M and players
    // i = 0..N-1; row g = 0 is all zero.
    std::vector<std::vector<int>> points;
    std::vector<std::vector<int>> totals;

    int players() const { return int(playerIds.size()); }
    int topTotal() const; // the largest R(M, i); 0 without players
};

// Reads the data of the season at the start of `seasonText` (a box's text) for its first `n` players of
// `シーズン成績２`. Fewer players than asked leave fewer entries; none at all
// leaves `playerIds` empty. Throws dao::DbError when the database refuses.
Data Read(dao::Database& db, const QString& seasonText, int n);

// The units of the drawing in twips: per point upwards and per match to the right.
struct Scale {
    double yu = 0;
    double xu = 0;
};

// yu is the largest multiple of 10 twips that lets the top total fit into the
// picture's height less 50, and xu the same for the matches across its width
// less 50. Where no whole 10-twip unit fits (a total above (H-50)/10 points,
// more than (W-50)/10 matches) the unit is the exact share instead, so that
// every line still ends inside the picture; a top total of 0 is scaled as 1
// point and a season without matches as one match.
Scale ScaleFor(double height, double width, int topTotal, int matchCount);

// The 16 colours of the PC's text modes, as 0x00BBGGRR values.
int32_t Palette(int index);
// Player i (from 1) draws in palette colour i mod 15.
int32_t PlayerColor(int position);

// What the chart consists of, in the picture's coordinates (origin at the
// bottom left, y up, about one twip to the unit).
struct Line {
    double x1, y1, x2, y2;
    int32_t color;
    int width;
    bool dotted;
};
struct Circle {
    double x, y, radius;
    int32_t color;     // the outline
    int32_t fillColor; // the inside
    int width;
};
struct Legend {
    int label;       // 0..9
    QString caption;
    double top;      // twips inside the legend box
    int32_t backColor;
};
using Shape = std::variant<Line, Circle>;

struct Drawing {
    Scale scale;
    std::vector<Shape> shapes; // in the order they are drawn
    std::vector<Legend> legend;
};

Drawing Draw(const Data& data, double height, double width);

// The legend labels' places when no chart is drawn (out of sight) and before
// a drawing (inside the box).
inline constexpr double LegendHiddenTop = 5000;
inline double LegendTop(int label) { return label * 280 + 50; }

}
