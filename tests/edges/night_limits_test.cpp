// How large a night may grow: the hand-off counts players and games in one
// byte each, so the lineup, the import and the hand-off keep the night within
// 255 players and 255 games, at both ends of those counts.
#include "EmptyNight.h"

#include "entry/Lineup.h"
#include "entry/NightLimits.h"
#include "entry/handoff/ScoreCardHandOff.h"

#include <gtest/gtest.h>

namespace {

// A night of `lanes` lanes with the first `players` slots taken.
void nightOf(int lanes, int players, int games = 4)
{
    StartEmptyNight();
    // MaxGame and LastSlot are highest indexes, not counts: 4 games give MaxGame 3, and 50 lanes
    // of six positions give LastSlot 299. Both are set before the sheet is allocated from them.
    MaxGame = int16_t(games - 1);
    LastSlot = int16_t(lanes * Lineup::Positions - 1);
    Sheet.allocate(LastSlot, MaxGame);
    Lineup::CreateEmpty();
    for (int s = 0; s < players; ++s)
        Lineup::Place(s, int16_t(s + 1), QStringLiteral("P%1").arg(s + 1), 0);
}

// IDs start at 1000, clear of the lineup's 1, 2, 3 and so on, so every player of the file is an
// additional one.
NightFiles::NightData fileOf(int players, int games)
{
    NightFiles::NightData night;
    night.games = games;
    for (int p = 0; p < players; ++p) {
        NightFiles::PlayerBlock block;
        block.playerId = int16_t(1000 + p);
        block.name = QStringLiteral("F%1").arg(p);
        night.players.push_back(block);
    }
    return night;
}

TEST(NightLimits, ImportIsRefusedExactlyWhenTheNightWouldPassTheCounts)
{
    // Players of the lineup and the file add up, 3 + 252 = 255, but games do not: a night of 255
    // games still takes a file with one.
    struct Case {
        int inLineup, fromFile, nightGames, fileGames;
        bool refused;
    } cases[] = {
        {3, 252, 4, 4, false},   // 255 players
        {3, 253, 4, 4, true},    // 256 players
        {0, 255, 4, 4, false},
        {0, 256, 4, 4, true},
        {0, 303, 4, 4, true},
        {3, 2, 4, 255, false},   // 255 games
        {3, 2, 4, 256, true},    // 256 games
        {3, 2, 255, 1, false},
    };
    for (const Case& c : cases) {
        nightOf(50, c.inLineup, c.nightGames);
        const std::optional<QString> refusal = NightLimits::ImportRefusal(fileOf(c.fromFile, c.fileGames));
        EXPECT_EQ(refusal.has_value(), c.refused) << c.inLineup << " + " << c.fromFile << ", " << c.fileGames;
        if (refusal) EXPECT_TRUE(refusal->contains(QStringLiteral("255"))) << refusal->toStdString();
    }
}

TEST(NightLimits, EmptySlotsOfAFileDoNotCount)
{
    nightOf(50, 250);
    NightFiles::NightData night = fileOf(10, 4);
    // An ID of -1 marks an empty slot. Five remain, and 250 + 5 = 255 just fits, where 250 + 10
    // would be refused.
    for (int p = 5; p < 10; ++p) night.players[p].playerId = -1;
    EXPECT_FALSE(NightLimits::ImportRefusal(night));
}

TEST(NightLimits, LineupTakesThe255thPlayerAndRefusesThe256th)
{
    // With 254 players there is room for one more. Slots count from 0, so the 255th player goes
    // into slot 254.
    nightOf(50, 254);
    EXPECT_FALSE(NightLimits::PlacingRefusal());
    Lineup::Place(254, 255, QStringLiteral("P255"), 0);
    EXPECT_TRUE(NightLimits::PlacingRefusal());
}

TEST(NightLimits, HandOffCountsAll255PlayersAndRefusesA256th)
{
    // 43 lanes of six give 258 slots, so the 256th player below has a slot and only the count can
    // refuse him.
    nightOf(43, 255, 1);
    for (int s = 0; s < 255; ++s) {
        Sheet(s, 0).BoxCode[0] = 9;
        Sheet(s, 0).FrameScore[10] = 9;
    }
    EXPECT_FALSE(NightLimits::HandOffRefusal());
    ScoreCardHandOff::ANA();
    // 255 is the most a uint8_t holds; one more player would wrap the count to 0.
    EXPECT_EQ(PlayersInGame[0], 255);
    EXPECT_EQ(PlayersInGame[1], 255);
    EXPECT_EQ(GameCount, 1);

    Lineup::Place(255, 256, QStringLiteral("P256"), 0);
    EXPECT_TRUE(NightLimits::HandOffRefusal());

    // Only two players here, so the refusal can come from the 256 games alone.
    nightOf(1, 2, 256);
    EXPECT_TRUE(NightLimits::HandOffRefusal());
}

}
