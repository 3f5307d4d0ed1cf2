#pragma once
// The career records a night reaches: after each stored game, every career
// total of the player (games, upper halves, points, strikes, spares, pins)
// that has just passed a multiple of its step gives one record line.
#include "evaluation/NightResults.h"

#include <QHash>
#include <QString>

#include <array>
#include <cstdint>

namespace CareerRecords {

// Career columns of 通算成績 in the order the records are tested.
enum Column { Games, Upper, Points, Strikes, Spares, Pins, ColumnCount };

struct Totals {
    std::array<qint64, ColumnCount> value{};
};

// What one game adds to each career total.
Totals Contribution(const GameResult& game);

// The record line of a career value v just reached: label, the multiple of the
// step reached, unit, the name through "@@@@@@@", CR LF.
QString RecordLine(Column column, qint64 multiple, const QString& name);

// Career totals of the night's players, kept while the night's games are stored.
class Tracker {
public:
    // The player's totals before the night; a player without stored games has none.
    void SetStored(int16_t playerId, const Totals& totals) { totals_[playerId] = totals; }
    // Adds one stored game and gives the lines of the records it reaches (empty when none).
    QString AddGame(const GameResult& game, const QString& name);
    Totals TotalsOf(int16_t playerId) const { return totals_.value(playerId); }

private:
    QHash<int16_t, Totals> totals_;
};

}
