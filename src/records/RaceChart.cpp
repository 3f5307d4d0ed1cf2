#include "records/RaceChart.h"

#include "platform/db/Database.h"
#include "platform/text/NumberForms.h"
#include "platform/text/Numbers.h"
#include "records/StandingsStatements.h"

#include <QHash>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t White = 0xFFFFFF;
constexpr int32_t Black = 0x000000;
constexpr double ZeroLine = 30;   // y of 0 points
constexpr double MarkRadius = 60;
constexpr double Shift = 5;       // the second stroke of each segment
constexpr double TickHeight = 100;
// Lines of the grid closer than this (in twips) would merge into one grey
// area; their step grows by tens until they are this far apart.
constexpr double NearestGridLines = 10;

QString idList(const std::vector<int32_t>& ids)
{
    QStringList texts;
    for (int32_t id : ids)
        texts << QString::number(id);
    return texts.join(QLatin1Char(','));
}

double unitFor(double length, int count)
{
    const int n = std::max(count, 1);
    const double whole = 10 * std::floor((length - 50) / n / 10);
    if (whole > 0)
        return whole;
    return std::max((length - 50) / n, 1e-6);
}

// The distance between two grid lines: `unit` per step of `perStep`.
double gridStep(double unit, double perStep)
{
    double step = unit * perStep;
    while (step < NearestGridLines)
        step *= 10;
    return step;
}

} // namespace

int RaceChart::Data::topTotal() const
{
    int top = 0;
    if (totals.empty())
        return 0;
    for (int v : totals.back())
        top = std::max(top, v);
    return top;
}

RaceChart::Data RaceChart::Read(dao::Database& db, const QString& seasonText, int n)
{
    Data data;
    const QString season = Standings::StatementNumber(seasonText);

    // The players: the season's first rows of the standings, best first.
    auto standings = db.OpenRecordset(QStringLiteral("SELECT * FROM シーズン成績２ WHERE シーズンID =") + season,
                                      dao::RecordsetType::Snapshot);
    for (; data.players() < n && !standings->AtEOF(); standings->MoveNext())
        data.playerIds.push_back(int16_t(standings->Field(QStringLiteral("選手ID")).toInt()));
    const int players = data.players();
    data.playerNames.assign(players, QString());
    data.playerFound.assign(players, false);
    if (players > 0) {
        std::vector<int32_t> ids(data.playerIds.begin(), data.playerIds.end());
        auto names = db.OpenRecordset(
            QStringLiteral("SELECT 選手ID, 選手名 FROM 選手 WHERE 選手ID IN (%1)").arg(idList(ids)),
            dao::RecordsetType::Snapshot);
        for (; !names->AtEOF(); names->MoveNext())
            for (int i = 0; i < players; ++i)
                if (data.playerIds[i] == names->Field(0).toInt()) {
                    data.playerNames[i] = names->Field(1).toString();
                    data.playerFound[i] = true;
                }
    }

    // The matches of the season in the table's stored order; M is their
    // highest match number, so missing numbers leave positions at the end
    // without a match.
    const double seasonId = Numbers::leadingNumber(season);
    std::vector<int32_t> stored;
    auto matches = db.OpenRecordset(QStringLiteral("SELECT 試合ID, シーズンID, 試合 FROM 試合"),
                                    dao::RecordsetType::Snapshot);
    for (; !matches->AtEOF(); matches->MoveNext()) {
        const QVariant s = matches->Field(1);
        if (s.isNull() || s.toDouble() != seasonId)
            continue;
        stored.push_back(matches->Field(0).toInt());
        data.matchCount = std::max(data.matchCount, matches->Field(2).toInt());
    }
    const int m = data.matchCount;
    data.matchIds.assign(m + 1, 0);
    for (int k = 1; k <= m && k <= int(stored.size()); ++k)
        data.matchIds[k] = stored[k - 1];

    // Points: the first game of the player in the match that carries points
    // (only the representative game of a night does).
    QHash<QPair<int, int32_t>, int> won;
    std::vector<int32_t> shown;
    for (int k = 1; k <= m; ++k)
        if (data.matchIds[k] != 0)
            shown.push_back(data.matchIds[k]);
    if (players > 0 && !shown.empty()) {
        // The season's games through its matches: the engine finds them by
        // the season's index, where a list of match IDs can make it read
        // every game of the history.
        auto games = db.OpenRecordset(
            QStringLiteral("SELECT 選手ID, 試合ID, 優Ｐ FROM データ項目 WHERE 優Ｐ > 0 AND 試合ID IN "
                           "(SELECT 試合ID FROM 試合 WHERE シーズンID = %1) ORDER BY ID")
                .arg(season),
            dao::RecordsetType::Snapshot);
        for (; !games->AtEOF(); games->MoveNext()) {
            const QPair<int, int32_t> key(games->Field(0).toInt(), games->Field(1).toInt());
            if (!won.contains(key))
                won.insert(key, games->Field(2).toInt());
        }
    }
    data.points.assign(m + 1, std::vector<int>(players, 0));
    data.totals.assign(m + 1, std::vector<int>(players, 0));
    for (int g = 1; g <= m; ++g)
        for (int i = 0; i < players; ++i) {
            const int32_t match = data.matchIds[g];
            data.points[g][i] = match != 0 ? won.value({data.playerIds[i], match}, 0) : 0;
            data.totals[g][i] = data.totals[g - 1][i] + data.points[g][i];
        }
    return data;
}

RaceChart::Scale RaceChart::ScaleFor(double height, double width, int topTotal, int matchCount)
{
    return {unitFor(height, topTotal), unitFor(width, matchCount)};
}

int32_t RaceChart::Palette(int index)
{
    static const int32_t colours[16] = {
        0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
        0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
    };
    return colours[std::clamp(index, 0, 15)];
}

int32_t RaceChart::PlayerColor(int position)
{
    return Palette(position % 15);
}

RaceChart::Drawing RaceChart::Draw(const Data& data, double height, double width)
{
    Drawing d;
    const int m = data.matchCount;
    d.scale = ScaleFor(height, width, data.topTotal(), m);
    const double yu = d.scale.yu;
    const double xu = d.scale.xu;

    // Value lines every 10 points from the zero line; match ticks along the bottom.
    const double valueStep = gridStep(yu, 10);
    for (double y = ZeroLine; y <= height; y += valueStep)
        d.shapes.push_back(Line{0, y, width, y, Black, 1, true});
    const double tickStep = gridStep(xu, 1);
    for (double x = 0; x <= width; x += tickStep)
        d.shapes.push_back(Line{x, 0, x, TickHeight, Black, 1, false});

    for (int i = 0; i < data.players(); ++i) {
        const int position = i + 1;
        const int32_t colour = PlayerColor(position);
        const int pen = position == 1 ? 3 : 2;
        auto at = [&](int g) { return ZeroLine + yu * data.totals[g][i]; };
        for (int g = 1; g <= m; ++g) {
            const Line segment{xu * (g - 1), at(g - 1), xu * g, at(g), colour, pen, false};
            d.shapes.push_back(segment);
            d.shapes.push_back(Line{segment.x1 + Shift, segment.y1 + Shift, segment.x2 + Shift, segment.y2 + Shift,
                                    colour, pen, false});
        }
        d.shapes.push_back(Circle{0, 0, MarkRadius, Palette(1), White, 1});
        for (int g = 1; g <= m; ++g)
            d.shapes.push_back(Circle{xu * g, at(g), MarkRadius, colour, White, 1});
        if (position <= 10 && data.playerFound[i])
            d.legend.push_back({i, data.playerNames[i], LegendTop(i), colour});
    }
    return d;
}
