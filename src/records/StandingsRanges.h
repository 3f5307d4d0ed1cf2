#pragma once
// The ranges the standings window offers, computed when it loads: the
// seasons and match IDs that its scroll bars span, and the date of every
// match ID for its date label.
#include <QHash>
#include <QString>

#include <cstdint>
#include <optional>

namespace dao {
class Database;
}

namespace Standings {

// The dates of the match IDs 0 to the highest ID known when the window
// loaded: an ID within that range without a match has an empty date; an ID
// beyond it (a night stored later) has none.
class MatchDates {
public:
    MatchDates() = default;
    explicit MatchDates(int32_t highestId) : highest_(highestId) {}
    void Set(int32_t id, const QString& date);
    std::optional<QString> DateOf(int32_t id) const;
    int32_t Highest() const { return highest_; }

private:
    int32_t highest_ = -1; // no IDs at all
    QHash<int32_t, QString> dates_;
};

struct SeasonRange {
    int16_t min = 1;
    int16_t max = 1;
};

struct MatchRange {
    int32_t min = 1;
    int32_t max = 1;
    MatchDates dates;
};

// The season range: the larger of the row count of `シーズン` and its highest
// `シーズンID`, the smaller of 1 and its lowest ID. An empty table (no data
// yet) gives no range; a table that cannot be read throws dao::DbError.
std::optional<SeasonRange> ScanSeasonRange(dao::Database& db);
// The same over `試合` and its `試合ID`, with the date of every match (the
// short date form) at its ID.
std::optional<MatchRange> ScanMatchRange(dao::Database& db);

// The caption of the date label for a range: "<date> から <date> まで", or
// nothing when either ID lies outside the dates (the label then keeps its text).
std::optional<QString> RangeCaption(const MatchDates& dates, int32_t low, int32_t high);

}
