/*
 * Scans the season and match tables once each to find the ID ranges, and keeps the match dates for
 * the caption. Both scans count in 64 bits and narrow the results only at the end. ScanMatchRange
 * fills a MatchDates, from which RangeCaption later takes its two dates without going back to the
 * database.
 */
#include "records/StandingsRanges.h"

#include "platform/db/Database.h"
#include "platform/text/DateText.h"

#include <QDate>
#include <QPair>
#include <QVariant>
#include <QVector>

#include <algorithm>
#include <limits>

namespace {

template <class T>
T held(qint64 value)
{
    // Limits the value instead of letting it wrap: 40000 held as int16_t becomes 32767.
    return T(std::clamp<qint64>(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

QString dateText(const QVariant& value)
{
    if (value.typeId() == QMetaType::QDate)
        return DateText::shortDate(value.toDate());
    if (value.typeId() == QMetaType::QDateTime)
        return DateText::shortDate(value.toDateTime().date());
    return value.isNull() ? QString() : value.toString();
}

} // namespace

void Standings::MatchDates::Set(int32_t id, const QString& date)
{
    // An ID outside 0 to highest_ is dropped silently; a second date for the same ID replaces the
    // first.
    if (id >= 0 && id <= highest_)
        dates_.insert(id, date);
}

std::optional<QString> Standings::MatchDates::DateOf(int32_t id) const
{
    if (id < 0 || id > highest_)
        return std::nullopt;
    // For an ID in range but never set, value() gives an empty string, which callers can tell from
    // the nullopt above.
    return dates_.value(id);
}

std::optional<Standings::SeasonRange> Standings::ScanSeasonRange(dao::Database& db)
{
    auto rows = db.OpenRecordset(QStringLiteral("SELECT シーズンID FROM シーズン"), dao::RecordsetType::Snapshot);
    // Starting low at 1 means the range never begins above 1: IDs 3 and 5 give 1 to 5.
    qint64 count = 0, high = 0, low = 1;
    for (; !rows->AtEOF(); rows->MoveNext()) {
        const qint64 id = rows->Field(0).toLongLong();
        ++count;
        high = std::max(high, id);
        low = std::min(low, id);
    }
    if (count == 0)
        return std::nullopt;
    return SeasonRange{held<int16_t>(low), held<int16_t>(std::max(high, count))};
}

std::optional<Standings::MatchRange> Standings::ScanMatchRange(dao::Database& db)
{
    auto rows = db.OpenRecordset(QStringLiteral("SELECT 試合ID, 試合日 FROM 試合"), dao::RecordsetType::Snapshot);
    qint64 high = 0, low = 1;
    // The dates wait here until the scan ends, because MatchDates needs its highest ID before it
    // accepts any.
    QVector<QPair<qint64, QString>> dates;
    for (; !rows->AtEOF(); rows->MoveNext()) {
        const qint64 id = rows->Field(0).toLongLong();
        high = std::max(high, id);
        low = std::min(low, id);
        dates.push_back({id, dateText(rows->Field(1))});
    }
    if (dates.isEmpty())
        return std::nullopt;
    high = std::max(high, qint64(dates.size()));
    MatchRange range{held<int32_t>(low), held<int32_t>(high), MatchDates(held<int32_t>(high))};
    for (const auto& [id, date] : dates)
        range.dates.Set(held<int32_t>(id), date);
    return range;
}

std::optional<QString> Standings::RangeCaption(const MatchDates& dates, int32_t low, int32_t high)
{
    const auto from = dates.DateOf(low);
    const auto to = dates.DateOf(high);
    // An ID in range without a match still passes, and its place in the caption is then empty.
    if (!from || !to)
        return std::nullopt;
    return *from + QStringLiteral(" から ") + *to + QStringLiteral(" まで");
}
