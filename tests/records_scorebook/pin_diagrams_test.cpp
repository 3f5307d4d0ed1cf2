// The pin diagrams of stored games against hand-drawn racks. A rack is drawn
// as the pins stand, back row first: "7 8 9 10 / 4 5 6 / 2 3 / 1", each pin
// as 1 (felled by the rack's first ball), 2 (felled by the second ball, or
// left standing on a one-ball rack), 3 (left standing after the second ball)
// or . (blank).
#include "records/PinDiagrams.h"
#include "shared/SharedState.h"
#include "ScoreBookHistory.h"

#include <initializer_list>

using PinDiagrams::FrameRow;

namespace {

const PinDiagrams::Colors Marked{1, 2, 3};

int mask(std::initializer_list<int> standing)
{
    int m = 0;
    for (int pin : standing)
        m |= 1 << (pin - 1);
    return m;
}

QString drawn(const PinDiagrams::Shapes& shapes, int box)
{
    const int order[] = {7, 8, 9, 10, 0, 4, 5, 6, 0, 2, 3, 0, 1};
    QString rack;
    for (int pin : order) {
        if (pin == 0) {
            rack += QLatin1Char('/');
            continue;
        }
        const int32_t c = shapes[PinDiagrams::ShapeIndex(box, pin)];
        rack += c == PinDiagrams::Blank ? QLatin1Char('.') : QChar(u'0' + c);
    }
    return rack;
}

const QString Blank = QStringLiteral("..../.../../.");
const QString AllFirst = QStringLiteral("1111/111/11/1");

// A game with nothing recorded.
FrameRow emptyGame()
{
    FrameRow row;
    row.codes.fill(30);
    row.masks.fill(-1);
    return row;
}

// Frame f (1..9) with the first ball's code and the masks after both balls.
void frame(FrameRow& row, int f, int code1, int mask1, int code2, int mask2)
{
    row.codes[2 * f - 2] = code1;
    row.masks[2 * f - 2] = mask1;
    row.codes[2 * f - 1] = code2;
    row.masks[2 * f - 1] = mask2;
}

void tenth(FrameRow& row, std::array<int, 3> codes, std::array<int, 3> masks)
{
    for (int b = 0; b < 3; ++b) {
        row.codes[18 + b] = codes[b];
        row.masks[18 + b] = masks[b];
    }
}

QStringList allBoxes(const PinDiagrams::Shapes& shapes)
{
    QStringList boxes;
    for (int k = 0; k < PinDiagrams::BoxCount; ++k)
        boxes << drawn(shapes, k);
    return boxes;
}

}

TEST(PinDiagrams, FramesOneToNine)
{
    FrameRow row = emptyGame();
    frame(row, 1, 8, mask({7, 10}), 19, mask({7, 10}));      // 8, miss: both left standing
    frame(row, 2, 9, mask({7}), 21, -1);                      // 9 then a foul not recorded
    frame(row, 3, 8, mask({7, 10}), 1, mask({10}));           // the worked example
    frame(row, 4, 7, mask({4, 7, 10}), 20, 0);                // 7, spare
    frame(row, 5, 10, 0, 30, mask({1, 2, 3}));                // a strike: the second mask is not read
    frame(row, 6, 10, mask({7}), 30, -1);                     // a strike code with a pin standing
    frame(row, 7, 8, mask({7, 10}), 30, -1);                  // halfway: the second ball not entered
    frame(row, 8, 0, 1023, 0, 1023);                          // two gutters
    // frame 9 not entered at all
    const QStringList boxes = allBoxes(PinDiagrams::Paint(row, Marked));
    EXPECT_EQ(boxes[0], "3113/111/11/1");
    EXPECT_EQ(boxes[1], "3111/111/11/1");
    EXPECT_EQ(boxes[2], "2113/111/11/1");
    EXPECT_EQ(boxes[3], "2112/211/11/1");
    EXPECT_EQ(boxes[4], AllFirst);
    EXPECT_EQ(boxes[5], "2111/111/11/1"); // no third colour without a second ball
    EXPECT_EQ(boxes[6], "3113/111/11/1"); // the pins still standing are shown as left standing
    EXPECT_EQ(boxes[7], "3333/333/33/3");
    EXPECT_EQ(boxes[8], Blank);
    EXPECT_EQ(boxes[9], Blank);
    EXPECT_EQ(boxes[10], Blank);
    EXPECT_EQ(boxes[11], Blank);
}

TEST(PinDiagrams, TenthFrameAndItsBonusRacks)
{
    struct Case {
        const char* what;
        std::array<int, 3> codes;
        std::array<int, 3> masks;
        const char* box9;
        const char* box10;
        const char* box11;
    };
    const int none = -1;
    const Case cases[] = {
        {"X, 7, pin 10 left", {10, 7, 19}, {0, mask({7, 9, 10}), mask({10})}, "1111/111/11/1", "2123/111/11/1",
         "..../.../../."},
        {"X, X, 9 leaving 7", {10, 10, 9}, {0, 0, mask({7})}, "1111/111/11/1", "1111/111/11/1", "2111/111/11/1"},
        {"X, X, X", {10, 10, 10}, {0, 0, 0}, "1111/111/11/1", "1111/111/11/1", "1111/111/11/1"},
        {"8, spare, 6 leaving 7 to 10", {8, 20, 6}, {mask({7, 10}), 0, mask({7, 8, 9, 10})}, "2112/111/11/1",
         "2222/111/11/1", "..../.../../."},
        {"open tenth", {7, 2, 30}, {mask({4, 7, 10}), mask({7}), none}, "3112/211/11/1", "..../.../../.",
         "..../.../../."},
        {"not entered", {30, 30, 30}, {none, none, none}, "..../.../../.", "..../.../../.", "..../.../../."},
        // Halfway: the bonus ball after X, 7 not entered; the pins still stand.
        {"X, 7, third ball not entered", {10, 7, 30}, {0, mask({7, 9, 10}), none}, "1111/111/11/1",
         "3133/111/11/1", "..../.../../."},
        {"X, X, third ball not entered", {10, 10, 30}, {0, 0, none}, "1111/111/11/1", "1111/111/11/1",
         "2222/222/22/2"},
        {"X, second ball not entered", {10, 30, 30}, {0, none, none}, "1111/111/11/1", "..../.../../.",
         "..../.../../."},
        {"spare, bonus ball not entered", {9, 20, 30}, {mask({7}), 0, none}, "2111/111/11/1", "..../.../../.",
         "..../.../../."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FrameRow row = emptyGame();
        tenth(row, c.codes, c.masks);
        const QStringList boxes = allBoxes(PinDiagrams::Paint(row, Marked));
        EXPECT_EQ(boxes[9], c.box9);
        EXPECT_EQ(boxes[10], c.box10);
        EXPECT_EQ(boxes[11], c.box11);
        for (int k = 0; k < 9; ++k)
            EXPECT_EQ(boxes[k], Blank) << k;
    }
}

TEST(PinDiagrams, GameEnteredUpToFrameSix)
{
    FrameRow row = emptyGame();
    for (int f = 1; f <= 6; ++f)
        frame(row, f, 10, 0, 30, 0);
    const QStringList boxes = allBoxes(PinDiagrams::Paint(row, Marked));
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(boxes[k], AllFirst) << k;
    for (int k = 6; k < 12; ++k)
        EXPECT_EQ(boxes[k], Blank) << k;
}

TEST(PinDiagrams, PinPlacesInTheirBox)
{
    // The back row at the top, the head pin at the bottom, every pin inside its 550-twip box.
    EXPECT_EQ(PinDiagrams::PinPlace(7).top, 0);
    EXPECT_EQ(PinDiagrams::PinPlace(10).left, 360);
    EXPECT_EQ(PinDiagrams::PinPlace(1).left, 195);
    EXPECT_EQ(PinDiagrams::PinPlace(1).top, 360);
    EXPECT_EQ(PinDiagrams::PinPlace(5).left, 200);
    for (int pin = 1; pin <= 10; ++pin) {
        EXPECT_LE(PinDiagrams::PinPlace(pin).left + PinDiagrams::PinSize, 550) << pin;
        EXPECT_LE(PinDiagrams::PinPlace(pin).top + PinDiagrams::PinSize, 550) << pin;
    }
}

class StoredPinDiagrams : public HistoryTest {
protected:
    void SetUp() override
    {
        HistoryTest::SetUp();
        ResetSharedState();
        Pin1Color = 1;
        Pin2Color = 2;
        Pin3Color = 3;
    }
};

TEST_F(StoredPinDiagrams, ReadByTheGamesId)
{
    // Game 5 of the history: a strike, then 7 leaving 7, 8 and 10 and a spare.
    const PinDiagrams::Shapes shapes = PinDiagrams::Draw_pins(QStringLiteral("5"));
    EXPECT_EQ(drawn(shapes, 0), AllFirst);
    EXPECT_EQ(drawn(shapes, 1), "2212/111/11/1");
    EXPECT_EQ(drawn(shapes, 2), Blank);

    // Columns are read by position: a row whose masks are Null is not recorded.
    db()->ExecuteScript(QStringLiteral("INSERT INTO フレーム (ID, Flms11, pin11) VALUES (50, 9, 1);"));
    const PinDiagrams::Shapes partial = PinDiagrams::Draw_pins(QStringLiteral(" 50 "));
    EXPECT_EQ(drawn(partial, 0), "1111/111/11/3"); // pin 1 left by the first ball, the second unknown
    EXPECT_EQ(drawn(partial, 1), Blank);
}

TEST_F(StoredPinDiagrams, EveryPinBlankWithoutAGameRow)
{
    for (const char* id : {"", "abc", "1.5", "999", "-1", "5 and 1=1"}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(PinDiagrams::Draw_pins(QString::fromUtf8(id)), PinDiagrams::BlankShapes());
    }
    // Neither a database nor a table to read: blank, nothing thrown.
    EXPECT_EQ(PinDiagrams::Draw_pins(QStringLiteral("5"), QStringLiteral("missing.mdb")),
              PinDiagrams::BlankShapes());
    db()->ExecuteScript(QStringLiteral("DROP TRIGGER データ項目_削除; DROP TABLE フレーム;"));
    EXPECT_EQ(PinDiagrams::Draw_pins(QStringLiteral("5")), PinDiagrams::BlankShapes());
}
