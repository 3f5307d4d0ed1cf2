/*
 * Works out list positions for the six moves without touching the database, and separately loads
 * the nights those positions index.
 */
#include "flash/MatchStepping.h"

#include "platform/db/Database.h"

#include <QVariant>

#include <algorithm>

std::optional<int> MatchStepping::Step(int position, int count, int move)
{
    if (count <= 0)
        return std::nullopt;
    const int last = count - 1;
    // A position of -1, meaning no night shown yet, counts as the first row, so Next from there
    // leads to 1.
    position = std::clamp(position, 0, last);
    switch (move) {
    case First: return 0;
    case BackTen: return position >= 10 ? position - 10 : 0;
    case Previous: return position >= 1 ? position - 1 : position;
    case Next: return position < last ? position + 1 : position;
    // With 30 rows, 18 moves to 28, while 19 and above go to 29. Lists of eleven rows or fewer go
    // straight to the last.
    case ForwardTen: return position < count - 11 ? position + 10 : last;
    case Last: return last;
    default: return std::nullopt;
    }
}

QVector<FlashNight> MatchStepping::StoredNights(dao::Database& db)
{
    auto rows = db.OpenRecordset(QStringLiteral("SELECT 試合ID, シーズンID, 試合 FROM 試合 ORDER BY 試合ID"),
                                 dao::RecordsetType::Snapshot);
    QVector<FlashNight> nights;
    for (; !rows->AtEOF(); rows->MoveNext()) {
        FlashNight night;
        night.matchId = rows->Field(0).toInt();
        night.seasonId = rows->Field(1).toInt();
        night.matchNo = rows->Field(2).toInt();
        nights.push_back(night);
    }
    return nights;
}
