/*
 * Reads handicaps and registers players for the lineup, opening a fresh recordset on the caller's
 * database for each query or new row. A newcomer goes through NewPlayerID, then PlayerKnown as a
 * second look just before storing, then RegisterNewPlayer. A known player without a handicap row
 * for the season needs RegisterSeasonHandicap alone.
 */
#include "entry/PlayerRegistration.h"

#include "entry/PlayerNames.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/text/NumberForms.h"
#include "platform/text/Numbers.h"

#include <vector>

namespace PlayerRegistration {

std::optional<int16_t> ReadHandicap(const QString& text, HandicapRange range)
{
    const std::optional<double> number = Numbers::parseNumber(text);
    if (!number)
        return std::nullopt;
    const std::optional<int16_t> value = Numbers::toInt16(*number);
    if (!value)
        return std::nullopt;
    // The range is tested after rounding. The text 250 is refused for a newcomer but passes as a
    // season handicap.
    const int low = range == HandicapRange::NewPlayer ? -100 : -999;
    const int high = range == HandicapRange::NewPlayer ? 200 : 999;
    if (*value < low || *value > high)
        return std::nullopt;
    return value;
}

std::optional<int16_t> SeasonHandicap(dao::Database& db, int seasonId, int playerId)
{
    auto rs = db.OpenRecordset(QStringLiteral("ハンデ"), dao::RecordsetType::Snapshot);
    rs->FindFirst(QStringLiteral("シーズンID=%1 AND 選手ID=%2")
                      .arg(NumberForms::plain(seasonId), NumberForms::plain(playerId)));
    if (rs->NoMatch())
        return std::nullopt;
    // A row whose ハンデ is empty counts as 0, so the player is placed at once; only a missing row
    // makes the lineup ask for a handicap.
    const QVariant v = rs->Field(QStringLiteral("ハンデ"));
    return int16_t(v.isNull() ? 0 : v.toInt());
}

std::optional<int16_t> NewPlayerID(dao::Database& db)
{
    // The IDs in use, 1 and above, in order: the one after the highest, or
    // the first gap when the highest is the last 16-bit ID.
    auto rs = db.OpenRecordset(QStringLiteral("SELECT 選手ID FROM 選手 WHERE 選手ID >= 1 ORDER BY 選手ID"),
                               dao::RecordsetType::Snapshot);
    std::vector<qint64> used;
    for (; !rs->AtEOF(); rs->MoveNext())
        used.push_back(rs->Field(0).toLongLong());
    const qint64 highest = used.empty() ? 0 : used.back();
    if (highest < PlayerNames::HighestID)
        return int16_t(highest + 1);
    // With IDs 1, 2, 4 and 32767 in use, expected goes 1, 2, 3; at 4 the gap shows and 3 is
    // returned. Without a gap the loop runs out and there is no ID left.
    qint64 expected = PlayerNames::LowestID;
    for (const qint64 id : used) {
        if (id > expected)
            return int16_t(expected);
        expected = id + 1;
    }
    return std::nullopt;
}

QString NoPlayerIDLeftMessage()
{
    return QStringLiteral("選手IDの空きがないため、新しい選手を登録できません。");
}

bool PlayerKnown(dao::Database& db, int64_t playerId)
{
    auto rs = db.OpenRecordset(QStringLiteral("他データ読み込み用ダイナ"), dao::RecordsetType::Dynaset);
    rs->FindFirst(QStringLiteral("選手ID = %1").arg(NumberForms::plain(qint64(playerId))));
    return !rs->NoMatch();
}

void RegisterNewPlayer(dao::Database& db, int64_t playerId, const QString& name, int seasonId, int handicap)
{
    auto rs = db.OpenRecordset(QStringLiteral("他データ読み込み用ダイナ"), dao::RecordsetType::Dynaset);
    // AddNew only begins the row; it reaches the table with Update.
    rs->AddNew();
    rs->SetField(0, qlonglong(playerId));
    rs->SetField(1, name);
    rs->SetField(2, seasonId);
    rs->SetField(3, handicap);
    rs->Update();
}

void RegisterSeasonHandicap(dao::Database& db, int playerId, int seasonId, int handicap)
{
    auto rs = db.OpenRecordset(QStringLiteral("ハンデ"), dao::RecordsetType::Dynaset);
    rs->AddNew();
    rs->SetField(QStringLiteral("選手id"), playerId);
    rs->SetField(QStringLiteral("シーズンID"), seasonId);
    rs->SetField(QStringLiteral("ハンデ"), handicap);
    rs->Update();
}

}
