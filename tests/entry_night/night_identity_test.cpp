// The night's identity checks and the fresh night, without windows.
#include "entry/NightIdentity.h"
#include "shared/SharedState.h"

#include <gtest/gtest.h>

using NightIdentity::Boxes;
using NightIdentity::FocusBox;
using NightIdentity::Refusal;

namespace {

// Matches 1 and 2 of season 1 and match 1 of season 2, as the club fixture holds them.
const std::vector<NightIdentity::StoredMatch> Stored{{1, 1, 1}, {2, 1, 2}, {3, 2, 1}};

// These boxes pass all checks against the stored matches: match ID 4 is free and so is number 3 in
// season 1. A test changes what it is about and leaves the rest, so a refusal can be traced to
// that change.
Boxes goodBoxes()
{
    return {QStringLiteral("4"), QStringLiteral("1"), QStringLiteral("2031"), QStringLiteral("07"),
            QStringLiteral("09"), QStringLiteral("2"), QStringLiteral("3")};
}

TEST(NightIdentity, NewMatchIdIsTheHighestStoredPlusOne)
{
    EXPECT_EQ(NightIdentity::NewMatchID({}), 1);
    // The highest ID counts, not the last one or the number of matches: from 17 and 5 comes 18.
    // With no matches stored the result is 1.
    EXPECT_EQ(NightIdentity::NewMatchID({{17, 1, 1}, {5, 1, 2}}), 18);
    EXPECT_EQ(NightIdentity::NewMatchID({{32767, 1, 1}}), 32768); // not wrapped; OK refuses it
}

TEST(NightIdentity, AcceptedNightIsWrittenIntoSharedState)
{
    // Shared state is global and outlives a test, so it is cleared first. The values below can
    // then come only from this call.
    ResetSharedState();
    Boxes boxes = goodBoxes();
    // The leading space is ignored and the fraction is cut off, so 12.7 is taken and shown as 12.
    boxes.matchId = QStringLiteral(" 12.7");
    const auto out = NightIdentity::CheckAndStore(boxes, Stored);
    EXPECT_EQ(out.refusal, Refusal::None);
    EXPECT_EQ(out.matchIdText, QStringLiteral("12"));
    EXPECT_EQ(SiaiID, 12);
    EXPECT_EQ(SeasonID, 1);
    EXPECT_EQ(SiaiNo, 3);
    EXPECT_EQ(KaijoID, 2);
    EXPECT_EQ(SiaiYear, 2031);
    // The boxes hold two digits with a leading zero, and shared state gets the plain number 7.
    EXPECT_EQ(SiaiMonth, 7);
    EXPECT_EQ(SiaiDay, 9);
}

TEST(NightIdentity, MatchIdBoxIsRewrittenAsItsWholeNumber)
{
    // The box shows the number the checks took, in the program's number form:
    // a very large one in exponent form, not as its binary digits.
    const std::pair<const char*, const char*> cases[] = {
        {"-2.5", "-3"}, {"-0.5", "-1"}, {"0.9", "0"}, {"abc", "0"}, {"1e30", "1E+30"}, {"123456789012345678", "1.23456789012346E+17"},
    };
    // Fractions go down to the next lower whole number, not towards zero: -2.5 gives -3 and -0.5
    // gives -1. Text that is no number gives 0. Long numbers are shown with 15 significant digits,
    // so the last digits of the 18-digit case are rounded away.
    for (const auto& [typed, shown] : cases) {
        ResetSharedState();
        Boxes boxes = goodBoxes();
        boxes.matchId = QString::fromUtf8(typed);
        // The text is filled in for refused IDs as well. These are all below 1 or above 32767, so
        // the user sees the number that was refused.
        EXPECT_EQ(NightIdentity::CheckAndStore(boxes, Stored).matchIdText, QString::fromUtf8(shown)) << typed;
    }
}

TEST(NightIdentity, EachRefusalHasItsMessageAndFocus)
{
    struct Case {
        const char* what;
        // The cases use lambdas without captures, which convert to a plain function pointer.
        void (*edit)(Boxes&);
        Refusal refusal;
        const char* message;
        FocusBox focus;
    };
    // The cases follow the order of the checks closely enough to show which one wins. The stored
    // match ID comes with the free number 9, so that only the ID clashes. A bad venue shares the
    // refusal, the message and the month focus of a bad date, so a caller cannot tell the two
    // apart.
    const Case cases[] = {
        {"match ID 0", [](Boxes& b) { b.matchId = "0"; }, Refusal::MatchIdBelowOne,
         "試合番号は１以上の整数を入力してください", FocusBox::MatchId},
        {"negative match ID", [](Boxes& b) { b.matchId = "-3"; }, Refusal::MatchIdBelowOne,
         "試合番号は１以上の整数を入力してください", FocusBox::MatchId},
        {"text as match ID", [](Boxes& b) { b.matchId = "abc"; }, Refusal::MatchIdBelowOne,
         "試合番号は１以上の整数を入力してください", FocusBox::MatchId},
        {"0.9 cuts to 0", [](Boxes& b) { b.matchId = "0.9"; }, Refusal::MatchIdBelowOne,
         "試合番号は１以上の整数を入力してください", FocusBox::MatchId},
        {"beyond 16 bits", [](Boxes& b) { b.matchId = "32768"; }, Refusal::MatchIdTooLarge,
         "試合番号は３２７６７以下の整数を入力してください", FocusBox::MatchId},
        {"huge", [](Boxes& b) { b.matchId = "1e30"; }, Refusal::MatchIdTooLarge,
         "試合番号は３２７６７以下の整数を入力してください", FocusBox::MatchId},
        {"stored match ID with a new season and number", [](Boxes& b) { b.matchId = "2"; b.matchNo = "9"; },
         Refusal::MatchIdTaken, "試合番号が重複しています", FocusBox::MatchId},
        {"season and number stored together", [](Boxes& b) { b.matchNo = "2"; }, Refusal::MatchNoTaken,
         "シーズン中の試合番号が重複しています", FocusBox::MatchNo},
        {"season beyond 16 bits", [](Boxes& b) { b.season = "99999"; }, Refusal::SeasonOutOfRange,
         "シーズンを正しく入力してください", FocusBox::Season},
        {"29 February 2001", [](Boxes& b) { b.year = "2001"; b.month = "02"; b.day = "29"; },
         Refusal::BadDateOrVenue, "正しい日付を入力してください", FocusBox::Month},
        {"month 13", [](Boxes& b) { b.month = "13"; }, Refusal::BadDateOrVenue, "正しい日付を入力してください",
         FocusBox::Month},
        {"31 April", [](Boxes& b) { b.month = "4"; b.day = "31"; }, Refusal::BadDateOrVenue,
         "正しい日付を入力してください", FocusBox::Month},
        {"empty year", [](Boxes& b) { b.year = ""; }, Refusal::BadDateOrVenue, "正しい日付を入力してください",
         FocusBox::Month},
        {"venue 300", [](Boxes& b) { b.venue = "300"; }, Refusal::BadDateOrVenue, "正しい日付を入力してください",
         FocusBox::Month},
        {"venue -1", [](Boxes& b) { b.venue = "-1"; }, Refusal::BadDateOrVenue, "正しい日付を入力してください",
         FocusBox::Month},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh set for each case, so that one case's edit does not carry over into the next.
        Boxes boxes = goodBoxes();
        c.edit(boxes);
        const auto out = NightIdentity::CheckAndStore(boxes, Stored);
        EXPECT_EQ(out.refusal, c.refusal);
        EXPECT_EQ(out.message, QString::fromUtf8(c.message));
        EXPECT_EQ(out.focus, c.focus);
    }
}

TEST(NightIdentity, SameNumberInAnotherSeasonPassesAndLeapDaysAreDates)
{
    Boxes boxes = goodBoxes();
    boxes.season = QStringLiteral("2");
    boxes.matchNo = QStringLiteral("2");
    // Number 2 is stored for season 1 but not for season 2. The number is compared together with
    // its season, while the match ID has to be unique over all seasons.
    EXPECT_EQ(NightIdentity::CheckAndStore(boxes, Stored).refusal, Refusal::None);
    // 2032 is a leap year, so 29 February exists; the refused case above uses 2001, which is not.
    boxes.year = QStringLiteral("2032");
    boxes.month = QStringLiteral("02");
    boxes.day = QStringLiteral("29");
    boxes.matchNo = QStringLiteral("3");
    EXPECT_EQ(NightIdentity::CheckAndStore(boxes, Stored).refusal, Refusal::None);
    EXPECT_EQ(SiaiDay, 29);
}

TEST(NightIdentity, ValuesWrittenBeforeAFailingCheckStay)
{
    ResetSharedState();
    Boxes boxes = goodBoxes();
    boxes.venue = QStringLiteral("300");
    boxes.matchId = QStringLiteral("8");
    // The values are written one after another as they pass, and the venue is checked last. A
    // refusal therefore does not mean that shared state is unchanged: a caller may rely on it only
    // after Refusal::None.
    EXPECT_EQ(NightIdentity::CheckAndStore(boxes, Stored).refusal, Refusal::BadDateOrVenue);
    EXPECT_EQ(SiaiID, 8);
    EXPECT_EQ(SiaiNo, 3);
    EXPECT_EQ(SiaiYear, 2031);
    EXPECT_EQ(KaijoID, 0); // the venue is the last value and is not written

    boxes.matchId = QStringLiteral("2");
    // The venue is still 300, but the duplicate ID is found first and decides the refusal. The ID
    // has been written by then, as the next line shows.
    EXPECT_EQ(NightIdentity::CheckAndStore(boxes, Stored).refusal, Refusal::MatchIdTaken);
    EXPECT_EQ(SiaiID, 2);
}

TEST(NightIdentity, AllocationGivesAFreshSheetForSixLanes)
{
    ResetSharedState();
    // MaxGame has to be set before the allocation, which takes the number of games from it and
    // leaves it as it is.
    MaxGame = 3;
    // A smaller sheet with a mark in it stands for an earlier night. Slot 1, game 1 exists in both
    // sizes, so the same place can be read again after the allocation.
    Sheet.allocate(2, 1);
    Sheet(1, 1).FrameScore[0] = 99;
    CurSlot = 5;
    CurGame = 2;
    NightIdentity::AllocateNight();
    // Six lanes of six positions make 36 slots, and the last index is 35.
    EXPECT_EQ(LastSlot, 35);
    EXPECT_EQ(CurSlot, 0);
    EXPECT_EQ(CurGame, 0);
    EXPECT_EQ(Sheet.lastSlot(), 35);
    EXPECT_EQ(Sheet.maxGame(), 3);
    EXPECT_EQ(Sheet(1, 1).FrameScore[0], 0);
    // The far corner of the sheet, last slot and last game, shows that the boxes are initialised
    // over the whole size.
    EXPECT_EQ(Sheet(35, 3).BoxMark[0], EmptyBoxText);
}

}
