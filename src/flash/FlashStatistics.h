#pragma once
// The three statistics tables of the news page: the night itself, its season
// up to the night, and the whole history up to the night. Each is one
// statement over データ項目, one row per player (per player name in the
// season table, so that players of one name share a row there), best first:
// points, then scratch average, both highest first; and a row of the
// table's totals and averages.
//
// Divisions by zero give defined values, never a crash, "nan" or "inf":
// - a player without spare chances (no spares and no spare misses) has the
//   spare rate 0;
// - a totals row without spare chances has the spare rate 0;
// - an empty table (no rows) has games 0 and every average and rate 0.
// A sum or average the database gives as Null (no value to sum) counts as 0.
#include "flash/FlashNight.h"

#include <QString>
#include <QVariant>
#include <QVector>

#include <cstdint>

namespace dao {
class Database;
}

namespace FlashStatistics {

enum class Table { Match, Season, Career };

// The statement of a table; the night's numbers are its parameters.
QString Statement(Table table);
QVector<QVariant> Parameters(Table table, const FlashNight& night);

struct PlayerRow {
    QString name; // empty for a game whose player has no row in 選手
    qint64 games = 0;
    qint64 points = 0;
    qint64 upper = 0;
    double upperRate = 0;  // a fraction
    qint64 total = 0;
    double average = 0;
    qint64 strikes = 0;
    double strikeAverage = 0;
    qint64 spares = 0;
    qint64 spareMisses = 0;
    double spareRate = 0;  // a fraction; 0 without spare chances
};

QVector<PlayerRow> Read(dao::Database& db, Table table, const FlashNight& night);

// The "合計平均" row: the sums of the players' rows, and averages per game
// over all games of the table (not averages of the players' averages),
// rounded half up to the places the row shows. The two rates are percentages.
struct Totals {
    qint64 games = 0;
    qint64 points = 0;
    qint64 upper = 0;
    qint64 total = 0;
    qint64 strikes = 0;
    qint64 spares = 0;
    qint64 spareMisses = 0;
    double upperPercent = 0;  // one decimal
    double average = 0;       // one decimal
    double strikeAverage = 0; // two decimals
    double sparePercent = 0;  // one decimal
};

Totals Sum(const QVector<PlayerRow>& rows);

}
