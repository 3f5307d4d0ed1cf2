#pragma once
// The night's identity: the fresh score sheet of a new night, the next match
// ID, and the checks that the set-up window's OK runs on the typed values
// before they become SiaiID, SeasonID, SiaiNo, KaijoID and the match date.
#include <QDate>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace dao {
class Database;
}

namespace NightIdentity {

// Range of the year spinner. It reaches well past today, so that the spinner
// never stops short of the current year.
inline constexpr int FirstYear = 2000;
inline constexpr int LastYear = 2099;

// Highest match ID the night may take: the evaluation and the standings keep
// match IDs in 16-bit values, so a larger one would give a night that cannot
// be evaluated or saved.
inline constexpr int64_t HighestMatchID = 32767;

// A fresh night: LastSlot 35, CurGame and CurSlot 0, and Sheet reallocated as
// 36 slots by MaxGame + 1 games of empty records (MaxGame brought into the
// sheet's range, 0 to 255, first).
void AllocateNight();

// Today's date; tests may fix it.
QDate Today();
void SetTodayForTests(std::optional<QDate> date);

// One stored night as the checks need it.
struct StoredMatch {
    int64_t matchId = 0;   // 試合ID
    int64_t seasonId = 0;  // シーズンID (0 when Null)
    int64_t number = 0;    // 試合 (0 when Null)
};

// Every row of 試合, read from a read-only snapshot.
std::vector<StoredMatch> ReadStoredMatches(dao::Database& db);
// Highest stored 試合ID + 1, or 1 when there is none.
int64_t NewMatchID(const std::vector<StoredMatch>& stored);

// The texts of the set-up window's boxes, as typed.
struct Boxes {
    QString matchId;   // Txt_Siai(0)
    QString season;    // Txt_Siai(1)
    QString year;      // Txt_Siai(2)
    QString month;     // Txt_Siai(3)
    QString day;       // Txt_Siai(4)
    QString venue;     // Txt_Siai(5)
    QString matchNo;   // Txt_Siai(6)
};

enum class Refusal {
    None,
    MatchIdBelowOne,    // 試合番号は１以上の整数を入力してください
    MatchIdTooLarge,    // beyond HighestMatchID
    MatchIdTaken,       // 試合番号が重複しています
    SeasonOutOfRange,   // not a 16-bit season ID
    MatchNoTaken,       // シーズン中の試合番号が重複しています
    BadDateOrVenue,     // 正しい日付を入力してください
};

// The box each refusal sends the focus to.
enum class FocusBox { None, MatchId, Season, Month, MatchNo };

struct Outcome {
    Refusal refusal = Refusal::None;
    QString message;             // empty when accepted
    FocusBox focus = FocusBox::None;
    QString matchIdText;         // the match ID box rewritten as its whole number
};

// Runs the OK checks in order and writes the night identity as it goes:
// SiaiID first (the integer part of the match ID box), then, once the stored
// nights allow it, SiaiNo, SeasonID and the date, and KaijoID last. Values
// written before a failing check stay written, as the window expects.
Outcome CheckAndStore(const Boxes& boxes, const std::vector<StoredMatch>& stored);

QString MessageOf(Refusal refusal);

}
