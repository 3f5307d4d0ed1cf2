/*
 * Checks how whole games are scored from their boxes. A string of marks is put into the record and
 * scored, then totals, pins, kinds and texts are read back from the record and the model.
 * FrameScore[1] to [10] hold the running scratch scores, [11] is the handicap going in and [0] the
 * total coming out, so a handicap must be set before scoring. Box texts are input as well as
 * output: an emptied text empties the box's code.
 */
#include "SheetFixture.h"

#include "entry/score/GameScoring.h"

namespace {

// The string has one character per box, two for each of frames 1 to 9 and three for the tenth, so
// a strike before the tenth is followed by "." for its unused second box. A shorter string leaves
// the later boxes empty. The vector needs ten entries, because the test reads all of them.
struct GameCase {
    const char* name;
    const char* boxes; // boxes 0..20
    std::vector<int> running;
};

// Bonus balls may lie in the tenth frame: a strike in frame 9 before X 7 / is worth 10 + 10 + 7 =
// 27 and takes 72 to 99. A bonus ball not yet entered adds nothing, and a frame without marks
// repeats the score before it.
const GameCase Games[] = {
    {"perfect game", "X.X.X.X.X.X.X.X.X.XXX", {30, 60, 90, 120, 150, 180, 210, 240, 270, 300}},
    {"all spares", "5/5/5/5/5/5/5/5/5/5/5", {15, 30, 45, 60, 75, 90, 105, 120, 135, 150}},
    {"frame 9 strike into X 7 /", "9-9-9-9-9-9-9-9-X.X7/",
     {9, 18, 27, 36, 45, 54, 63, 72, 99, 119}},
    {"strikes into the tenth", "9-9-9-9-9-9-9-9-X.XXX", {9, 18, 27, 36, 45, 54, 63, 72, 102, 132}},
    {"tenth strike, count, spare", "9-9-9-9-9-9-9-9-9-X3/", {9, 18, 27, 36, 45, 54, 63, 72, 81, 101}},
    {"spare in frame 9, strike in the tenth", "9-9-9-9-9-9-9-9-5/X81",
     {9, 18, 27, 36, 45, 54, 63, 72, 92, 111}},
    {"open tenth frame", "9-9-9-9-9-9-9-9-9-72.", {9, 18, 27, 36, 45, 54, 63, 72, 81, 90}},
    {"foul then spare is a spare", "F/5-", {15, 20, 20, 20, 20, 20, 20, 20, 20, 20}},
    {"gutter then spare is a spare", "G/5-", {15, 20, 20, 20, 20, 20, 20, 20, 20, 20}},
    {"foul after a spare fells nothing", "5/F-5-", {10, 10, 15, 15, 15, 15, 15, 15, 15, 15}},
    {"strike then foul, spare", "X.F/5-", {20, 35, 40, 40, 40, 40, 40, 40, 40, 40}},
    {"double then count", "X.X.72", {27, 46, 55, 55, 55, 55, 55, 55, 55, 55}},
    {"entered up to frame 4", "9-8172X.", {9, 18, 27, 37, 37, 37, 37, 37, 37, 37}},
    {"frame 4 missing", "9-9-9-..9-", {9, 18, 27, 27, 36, 36, 36, 36, 36, 36}},
    {"gutters and misses", "G-G-G-G-G-G-G-G-G-G-.", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
};

// GoogleTest finds this through the namespace of its argument, so it has to stay in the same
// namespace as GameCase.
void PrintTo(const GameCase& c, std::ostream* os) { *os << c.boxes; }

} // namespace

class GameScoring : public SheetFixture, public testing::WithParamInterface<GameCase> {};

TEST_P(GameScoring, RunningScoresAndShownBoxes)
{
    const GameCase& c = GetParam();
    boxes(c.boxes);
    EXPECT_EQ(runningScores(), c.running);
    for (int k = 1; k <= 10; ++k)
        EXPECT_EQ(model->scoreText(k), QString::number(c.running[k - 1])) << "frame " << k;
    // With no handicap set, the total equals the running score of frame 10.
    EXPECT_EQ(rec().FrameScore[0], c.running[9]);
    EXPECT_EQ(model->scoreText(0), QString::number(c.running[9]));

    // Running it again on the scored record changes nothing.
    const SheetRec before = rec();
    model->Cmd_KEISAN_Click();
    EXPECT_EQ(rec().FrameScore, before.FrameScore);
    EXPECT_EQ(rec().BoxMark, before.BoxMark);
    EXPECT_EQ(rec().BoxKind, before.BoxKind);
}

INSTANTIATE_TEST_SUITE_P(Games, GameScoring, testing::ValuesIn(Games),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, and must
                             // be unique within the suite. "all spares" becomes "all_spares"; two
                             // names that differ only in punctuation would collide.
                             std::string n = info.param.name;
                             for (char& ch : n)
                                 if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

TEST_F(SheetFixture, ScoringSetsPinsKindsAndTextsFromTheBoxes)
{
    // A spare's pins are what the first ball left, 10 - 7 = 3 in box 3, while the foul in box 4
    // counts 0.
    boxes("X.7/F-");
    EXPECT_EQ(rec().BoxPins[0], 10);
    EXPECT_EQ(rec().BoxPins[2], 7);
    EXPECT_EQ(rec().BoxPins[3], 3);
    EXPECT_EQ(rec().BoxPins[4], 0);
    EXPECT_EQ(rec().BoxKind[0], BoxKindValue::Strike);
    EXPECT_EQ(rec().BoxKind[3], BoxKindValue::Spare);
    EXPECT_EQ(rec().BoxKind[4], BoxKindValue::Foul);
    EXPECT_EQ(rec().BoxMark[0], "＊");
    EXPECT_EQ(rec().BoxMark[3], "／");
    EXPECT_EQ(rec().BoxMark[1], EmptyBoxText);
    EXPECT_EQ(model->boxText(4), "Ｆ");

    // A box whose text was emptied is empty for scoring, whatever its code.
    model->setBoxText(2, EmptyBoxText);
    model->Cmd_KEISAN_Click();
    EXPECT_EQ(rec().BoxCode[2], MarkCode::Empty);
    EXPECT_EQ(rec().BoxPins[3], 10); // the spare now fells all ten
}

TEST_F(SheetFixture, ScoringNeverLowersAKind)
{
    // The strike kind outlives its mark, so a kind alone does not prove that the box still holds
    // one; the code has to be looked at too.
    boxes("X.");
    model->setBoxText(0, EmptyBoxText);
    model->Cmd_KEISAN_Click();
    EXPECT_EQ(rec().BoxCode[0], MarkCode::Empty);
    EXPECT_EQ(rec().BoxKind[0], BoxKindValue::Strike);
}

TEST_F(SheetFixture, ConfiguredStrikeAndSpareMarksAreShown)
{
    // The captions are set before the entry because the configured text is also what gets stored
    // in BoxMark.
    model->setMarkCaption(MarkCode::Strike, "ＳＴ");
    model->setMarkCaption(MarkCode::Spare, "ＳＰ");
    enter("X 7 /");
    EXPECT_EQ(model->boxText(0), "ＳＴ");
    EXPECT_EQ(model->boxText(3), "ＳＰ");
    EXPECT_EQ(rec().BoxMark[0], "ＳＴ");
}

// ---- Handicap -------------------------------------------------------------------

struct HandicapCase {
    const char* boxes;
    int handicap;
    int total;
    const char* shownHandicap;
};

void PrintTo(const HandicapCase& c, std::ostream* os) { *os << c.boxes << " hcp " << c.handicap; }

class Handicap : public SheetFixture, public testing::WithParamInterface<HandicapCase> {};

TEST_P(Handicap, TotalIsScratchPlusHandicap)
{
    const HandicapCase& c = GetParam();
    // Scoring reads the handicap from here and must leave it unchanged, even where the total is
    // held at a limit: 300 + 32600 = 32900 becomes 32767.
    rec().FrameScore[11] = static_cast<int16_t>(c.handicap);
    boxes(c.boxes);
    EXPECT_EQ(rec().FrameScore[0], c.total);
    EXPECT_EQ(model->scoreText(0), QString::number(c.total));
    EXPECT_EQ(model->scoreText(11), c.shownHandicap);
    EXPECT_EQ(rec().FrameScore[11], c.handicap);
}

INSTANTIATE_TEST_SUITE_P(
    Values, Handicap,
    testing::Values(HandicapCase{"5/5/5/5/5/5/5/5/5/5/5", -5, 145, "-5"},
                    HandicapCase{"5/5/5/5/5/5/5/5/5/5/5", 15, 165, "15"},
                    HandicapCase{"9-", 999, 1008, "999"},
                    HandicapCase{"", -999, -999, "-999"},
                    HandicapCase{"", 0, 0, "0"},
                    // beyond any real handicap: held at the 16-bit limit, never wrapped
                    HandicapCase{"X.X.X.X.X.X.X.X.X.XXX", 32767, 32767, "32767"},
                    HandicapCase{"X.X.X.X.X.X.X.X.X.XXX", 32600, 32767, "32600"},
                    HandicapCase{"G-", -32768, -32768, "-32768"}),
    [](const auto& info) {
        // A minus sign is not allowed in a test name, so it is spelled out: the first case is
        // "case0_minus5". The index keeps the names unique if a handicap is repeated.
        const int h = info.param.handicap;
        return "case" + std::to_string(info.index) + (h < 0 ? "_minus" : "_") + std::to_string(std::abs(h));
    });

TEST(TotalWithHandicapTest, StaysInSixteenBits)
{
    EXPECT_EQ(TotalWithHandicap(150, -5), 145);
    // Both sides of the upper limit: 300 + 32467 is exactly 32767, and one more is held there.
    // Below, -1 - 32768 = -32769 is held at -32768.
    EXPECT_EQ(TotalWithHandicap(300, 32467), 32767);
    EXPECT_EQ(TotalWithHandicap(300, 32468), 32767);
    EXPECT_EQ(TotalWithHandicap(0, -32768), -32768);
    EXPECT_EQ(TotalWithHandicap(-1, -32768), -32768);
}
