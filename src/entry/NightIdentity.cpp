#include "entry/NightIdentity.h"

#include "platform/db/Database.h"
#include "platform/text/NumberForms.h"
#include "platform/text/Numbers.h"
#include "shared/SharedState.h"

#include <cmath>

namespace NightIdentity {

namespace {

std::optional<QDate> fixedToday;

int64_t wholeOrZero(const QVariant& v)
{
    return v.isNull() ? 0 : v.toLongLong();
}

// A box's number rounded into a 16-bit value, or nothing when it does not fit.
std::optional<int16_t> box16(const QString& text)
{
    return Numbers::toInt16(Numbers::leadingNumber(text));
}

}

void AllocateNight()
{
    LastSlot = SlotsPerNight - 1;
    CurGame = 0;
    CurSlot = 0;
    Sheet.allocate(LastSlot, MaxGame);
    // A games count the sheet could not hold (set by code, not by the checked
    // settings) is brought to what it holds, so every loop over 0..MaxGame
    // stays on the sheet.
    MaxGame = int16_t(Sheet.maxGame());
}

QDate Today()
{
    return fixedToday ? *fixedToday : QDate::currentDate();
}

void SetTodayForTests(std::optional<QDate> date)
{
    fixedToday = date;
}

std::vector<StoredMatch> ReadStoredMatches(dao::Database& db)
{
    std::vector<StoredMatch> stored;
    auto rs = db.OpenRecordset(QStringLiteral("試合"), dao::RecordsetType::Snapshot);
    if (rs->RecordCount() == 0)
        return stored;
    for (rs->MoveFirst(); !rs->AtEOF(); rs->MoveNext())
        stored.push_back({wholeOrZero(rs->Field(QStringLiteral("試合ID"))),
                          wholeOrZero(rs->Field(QStringLiteral("シーズンID"))),
                          wholeOrZero(rs->Field(QStringLiteral("試合")))});
    return stored;
}

int64_t NewMatchID(const std::vector<StoredMatch>& stored)
{
    int64_t highest = 0;
    for (const StoredMatch& m : stored)
        highest = std::max(highest, m.matchId);
    return highest + 1;
}

QString MessageOf(Refusal refusal)
{
    switch (refusal) {
    case Refusal::None: return QString();
    case Refusal::MatchIdBelowOne: return QStringLiteral("試合番号は１以上の整数を入力してください");
    case Refusal::MatchIdTooLarge: return QStringLiteral("試合番号は３２７６７以下の整数を入力してください");
    case Refusal::MatchIdTaken: return QStringLiteral("試合番号が重複しています");
    case Refusal::SeasonOutOfRange: return QStringLiteral("シーズンを正しく入力してください");
    case Refusal::MatchNoTaken: return QStringLiteral("シーズン中の試合番号が重複しています");
    case Refusal::BadDateOrVenue: return QStringLiteral("正しい日付を入力してください");
    }
    return QString();
}

Outcome CheckAndStore(const Boxes& boxes, const std::vector<StoredMatch>& stored)
{
    Outcome out;
    auto refuse = [&](Refusal r, FocusBox focus) {
        out.refusal = r;
        out.message = MessageOf(r);
        out.focus = focus;
        return out;
    };

    // The match ID is cut to its whole part, not rounded.
    const double typed = std::floor(Numbers::leadingNumber(boxes.matchId)) + 0.0; // no "-0"
    // Beyond any ID the checks below tell apart, a number only needs its sign.
    const bool ordinary = std::isfinite(typed) && std::fabs(typed) < 1e15;
    const int64_t matchId = ordinary ? int64_t(typed) : typed < 0 ? -1 : HighestMatchID + 1;
    out.matchIdText = std::isfinite(typed) ? NumberForms::plain(typed) : boxes.matchId;
    if (matchId >= INT32_MIN && matchId <= INT32_MAX)
        SiaiID = int32_t(matchId);
    if (matchId < 1)
        return refuse(Refusal::MatchIdBelowOne, FocusBox::MatchId);
    if (matchId > HighestMatchID)
        return refuse(Refusal::MatchIdTooLarge, FocusBox::MatchId);
    for (const StoredMatch& m : stored)
        if (m.matchId == matchId)
            return refuse(Refusal::MatchIdTaken, FocusBox::MatchId);

    // The season and match number are compared as they will be stored.
    const std::optional<int16_t> season = box16(boxes.season);
    if (!season)
        return refuse(Refusal::SeasonOutOfRange, FocusBox::Season);
    const std::optional<int16_t> number = box16(boxes.matchNo);
    const int64_t matchNo = number.value_or(0);
    for (const StoredMatch& m : stored)
        if (m.seasonId == *season && m.number == matchNo)
            return refuse(Refusal::MatchNoTaken, FocusBox::MatchNo);

    SiaiNo = int16_t(matchNo);
    SeasonID = *season;
    const std::optional<int16_t> year = box16(boxes.year);
    const std::optional<int16_t> month = box16(boxes.month);
    const std::optional<int16_t> day = box16(boxes.day);
    if (year)
        SiaiYear = *year;
    if (month)
        SiaiMonth = *month;
    if (day)
        SiaiDay = *day;

    // A calendar date in the years a stored date can hold, and a venue that fits its byte.
    const bool dateOk = year && month && day && *year >= 100 && *year <= 9999
                        && QDate::isValid(*year, *month, *day);
    const std::optional<uint8_t> venue = Numbers::toByte(Numbers::leadingNumber(boxes.venue));
    if (!dateOk || !venue)
        return refuse(Refusal::BadDateOrVenue, FocusBox::Month);
    KaijoID = *venue;
    return out;
}

}
