/*
 * Checks typed handicaps, and looks up or appends players and season handicaps through recordsets
 * opened afresh in each call. Lookups search or walk the recordset; registrations go through
 * AddNew, SetField and Update in that order, and the new row is stored only by Update.
 */
#include "entry/PlayerRegistration.h"

#include "platform/db/Database.h"
#include "platform/text/NumberForms.h"
#include "platform/text/Numbers.h"

namespace PlayerRegistration {

std::optional<int16_t> ReadHandicap(const QString& text, HandicapRange range)
{
    const std::optional<double> number = Numbers::parseNumber(text);
    if (!number)
        return std::nullopt;
    // Rounding comes before the range test, so 200.4 becomes 200 and passes for a newcomer. A
    // value of 201 is refused there but accepted as a season handicap.
    const std::optional<int16_t> value = Numbers::toInt16(*number);
    if (!value)
        return std::nullopt;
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
    // A row whose handicap is Null counts as handicap 0, which callers can tell apart from the
    // empty result for a missing row.
    const QVariant v = rs->Field(QStringLiteral("ハンデ"));
    return int16_t(v.isNull() ? 0 : v.toInt());
}

int64_t NewPlayerID(dao::Database& db)
{
    auto rs = db.OpenRecordset(QStringLiteral("選手"), dao::RecordsetType::Snapshot);
    int64_t highest = 0;
    // An empty table skips the walk and leaves highest at 0, so the first ID is 1. With IDs 0, 3
    // and 7 the result is 8: gaps are not refilled.
    if (rs->RecordCount() > 0)
        for (rs->MoveFirst(); !rs->AtEOF(); rs->MoveNext())
            highest = std::max<int64_t>(highest, rs->Field(QStringLiteral("選手ID")).toLongLong());
    return highest + 1;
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
    rs->AddNew();
    // The numbers are column positions in the query, so reordering its columns would send these
    // values to the wrong fields.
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
