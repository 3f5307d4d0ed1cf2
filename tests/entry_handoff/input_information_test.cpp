// The list of unfinished games: which games count as unfinished, and the
// texts of the list for players and for slots without a player.
#include "GameNotation.h"

#include "entry/handoff/InputInformation.h"

#include <gtest/gtest.h>

namespace {

// Checks the rule for a single game first, then the text built over the whole night. For a slot
// with a player, the rule decides whether a game is listed; for a slot without one, a mark is
// enough. The list runs by game and then by slot, and both are counted from 1 in the text. If
// there is nothing to list, a fixed sentence is returned in its place.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

TEST(InputInformation, WhichGamesCountAsUnfinished)
{
    struct Case {
        const char* marks;
        bool unfinished;
        const char* why;
    };
    // Boxes 18 to 20 are the tenth frame. Box 20 may stay empty after an open 7 2, but not after 7
    // and a spare or a strike and 5. Before that, a frame with one empty box passes, as it must
    // after a strike, while a frame with both boxes empty does not.
    const Case cases[] = {
        {"", false, "not started"},
        {"9-X.7/F9X.X.81G/6272.", false, "finished with an open tenth frame"},
        {"9-X.7/F9X.X.81G/62X5/", false, "finished with three balls in the tenth"},
        {"XXXXXXXXXXXXXXXXXXXXX", false, "twelve strikes in the boxes"},
        {"7", true, "only the first ball"},
        {"9-X.7/F9X.X.", true, "stops after frame 6"},
        {"9-X.7/F9X.X.81G/627/.", true, "tenth frame spare without its third ball"},
        {"9-X.7/F9X.X.81G/62X5.", true, "tenth frame strike without its third ball"},
        {"9-X.7.F9X.X.81G/6272.", false, "one empty box between filled ones"},
        {"9-X.7/..X.X.81G/6272.", true, "frame 4 left out"},
        {"....................7", true, "only box 20"},
    };
    for (const Case& c : cases) {
        // The record is new for each case, and the reason text is printed if the case fails.
        SheetRec rec;
        SetCodes(rec, QString::fromLatin1(c.marks));
        EXPECT_EQ(InputInformation::GameUnfinished(rec), c.unfinished) << c.why;
    }
}

class InputInformationList : public testing::Test {
protected:
    void SetUp() override { StartNightWithEmptyLineup(); }
};

TEST_F(InputInformationList, NothingEnteredOrEverythingFinished)
{
    EXPECT_EQ(InputInformation::UnfinishedGames(), QStringLiteral("入力途中のゲームはありません。"));

    Lineup::Place(0, 7, QStringLiteral("山田太郎"), 10);
    Lineup::Place(1, 8, QStringLiteral("鈴木一"), 0);
    SetCodes(Sheet(0, 0), "9-X.7/F9X.X.81G/6272.");
    SetCodes(Sheet(1, 2), "XXXXXXXXXXXXXXXXXXXXX");
    // Compared with the constant here and with the literal text above, which ties the two
    // together.
    EXPECT_EQ(InputInformation::UnfinishedGames(), InputInformation::NothingUnfinished);
}

TEST_F(InputInformationList, SlotWithoutAPlayerThatHoldsAMark)
{
    SetCodes(Sheet(3, 0), "7");
    // Slot 3 is named as the 4th place. A warning line comes first, and a five-character
    // substitute stands where the name would be.
    EXPECT_EQ(InputInformation::UnfinishedGames(),
              QStringLiteral("選手名が入っていないのに入力しているところがあります。　 1ゲーム目の第 4番目です。\r\n"
                             "選手名未入選手の 第 1ゲームが、入力途中です。\r\n"));
}

TEST_F(InputInformationList, PlayersGamesInGameOrderThenSlotOrder)
{
    Lineup::Place(0, 7, QStringLiteral("山田太郎"), 10);
    Lineup::Place(5, 9, QStringLiteral("ＡＢＣＤＥＦＧ"), 0);
    Lineup::Place(12, 11, QStringLiteral("佐藤"), 0);
    SetCodes(Sheet(0, 1), "9-X.7/F9X.X.");          // game 2 stops after frame 6
    SetCodes(Sheet(5, 0), "9-X.7/F9X.X.81G/627/."); // game 1: no third ball
    SetCodes(Sheet(12, 3), "9-X.7/..X.X.81G/6272."); // game 4: frame 4 left out
    SetCodes(Sheet(12, 0), "9-X.7.F9X.X.81G/6272."); // finished: not listed
    // Slot 5 comes before slot 0 because its game is earlier. Names take five places: seven
    // letters are cut, and a name of two characters gets three blanks.
    EXPECT_EQ(InputInformation::UnfinishedGames(),
              QStringLiteral("\r\nＡＢＣＤＥ選手の 第 1ゲームが、入力途中です。\r\n"
                             "\r\n山田太郎 選手の 第 2ゲームが、入力途中です。\r\n"
                             "\r\n佐藤   選手の 第 4ゲームが、入力途中です。\r\n"));
}

TEST_F(InputInformationList, ACompleteGameInASlotWithoutAPlayerIsListedToo)
{
    // The player was taken out of the lineup after his game was entered.
    Lineup::Place(8, 4, QStringLiteral("田中"), 0);
    SetCodes(Sheet(8, 1), "9-X.7/F9X.X.81G/6272.");
    // Clearing the slot leaves its marks in the sheet. The name then appears as five blanks, not
    // as the substitute text of a slot that was not filled.
    Lineup::Clear(8);
    EXPECT_EQ(InputInformation::UnfinishedGames(),
              QStringLiteral("選手名が入っていないのに入力しているところがあります。　 2ゲーム目の第 9番目です。\r\n"
                             "     選手の 第 2ゲームが、入力途中です。\r\n"));
}

}
