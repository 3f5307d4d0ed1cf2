#include "records/PinDiagrams.h"

#include "platform/db/Database.h"
#include "platform/text/NumberForms.h"
#include "platform/text/Numbers.h"
#include "shared/SharedState.h"

#include <cmath>

namespace PinDiagrams {

namespace {

constexpr int AllStanding = 1023;
constexpr int StrikeCode = 10;
constexpr int SpareCode = 20;
constexpr int EmptyCode = 30;
// Ball boxes of the tenth frame.
constexpr int Tenth1 = 18, Tenth2 = 19, Tenth3 = 20;
// Field positions in a フレーム row.
constexpr int FirstCodeField = 4, FirstMaskField = 25;

bool standing(int mask, int pin) { return (mask >> (pin - 1)) & 1; }

// A rack of two balls: felled by the first ball, felled by the second, left
// standing. A second mask that was not recorded counts as every pin still
// standing (as the score sheet shows it), so a frame entered halfway shows
// the pins its first ball felled and the rest as standing.
void twoBallRack(Shapes& shapes, int box, int first, std::optional<int> second, const Colors& c)
{
    const int m2 = second ? (*second < 0 ? AllStanding : *second) : 0;
    for (int pin = 1; pin <= PinsPerBox; ++pin) {
        int32_t colour = c.pin1;
        if (standing(first, pin))
            colour = second && standing(m2, pin) ? c.pin3 : c.pin2;
        shapes[ShapeIndex(box, pin)] = colour;
    }
}

// A rack of one ball (a tenth-frame bonus ball): felled or left standing. A
// ball not recorded leaves the whole rack standing.
void oneBallRack(Shapes& shapes, int box, int mask, const Colors& c)
{
    const int m = mask < 0 ? AllStanding : mask;
    for (int pin = 1; pin <= PinsPerBox; ++pin)
        shapes[ShapeIndex(box, pin)] = standing(m, pin) ? c.pin2 : c.pin1;
}

}

Place PinPlace(int pin)
{
    static constexpr Place places[PinsPerBox] = {
        {195, 360},                                 // 1
        {120, 240}, {240, 240},                     // 2, 3
        {60, 120},  {200, 120}, {320, 120},         // 4, 5, 6
        {0, 0},     {120, 0},   {240, 0}, {360, 0}, // 7, 8, 9, 10
    };
    return pin >= 1 && pin <= PinsPerBox ? places[pin - 1] : Place{0, 0};
}

Colors SharedColors()
{
    return {Pin1Color, Pin2Color, Pin3Color};
}

Shapes BlankShapes()
{
    Shapes shapes;
    shapes.fill(Blank);
    return shapes;
}

Shapes Paint(const FrameRow& row, const Colors& colors)
{
    Shapes shapes = BlankShapes();
    // Frames 1 to 10 in boxes 0 to 9; box 9 shows the tenth frame's first two balls.
    for (int frame = 1; frame <= 10; ++frame) {
        const int first = 2 * (frame - 1);
        const int m1 = row.masks[first];
        if (m1 < 0)
            continue;
        // A strike has no second ball, so nothing of its rack is left standing.
        const std::optional<int> m2 =
            row.codes[first] == StrikeCode ? std::nullopt : std::optional<int>(row.masks[first + 1]);
        twoBallRack(shapes, frame - 1, m1, m2, colors);
    }
    // After a first-ball strike in the tenth frame: box 10 is the next rack.
    if (row.masks[Tenth2] >= 0 && row.codes[Tenth1] == StrikeCode) {
        if (row.codes[Tenth2] != StrikeCode) {
            twoBallRack(shapes, 10, row.masks[Tenth2], row.masks[Tenth3], colors);
        } else {
            // Two strikes: box 10 is all felled, box 11 shows the third ball.
            for (int pin = 1; pin <= PinsPerBox; ++pin)
                shapes[ShapeIndex(10, pin)] = colors.pin1;
            oneBallRack(shapes, 11, row.masks[Tenth3], colors);
        }
    }
    // After a spare in the tenth frame: box 10 shows the third ball.
    if (row.masks[Tenth3] >= 0 && row.codes[Tenth2] == SpareCode)
        oneBallRack(shapes, 10, row.masks[Tenth3], colors);
    return shapes;
}

namespace {

// The row from its fields by position, as `field` gives them.
template <class Field>
FrameRow rowOf(Field field)
{
    FrameRow row;
    for (int box = 0; box < 21; ++box) {
        const QVariant code = field(FirstCodeField + box);
        const QVariant mask = field(FirstMaskField + box);
        row.codes[box] = code.isNull() ? EmptyCode : code.toInt();
        row.masks[box] = mask.isNull() ? -1 : mask.toInt();
    }
    return row;
}

std::optional<qint64> wholeNumber(const QString& idText)
{
    const std::optional<double> number = Numbers::parseNumber(idText);
    if (!number || *number != std::floor(*number) || std::abs(*number) > 9e15)
        return std::nullopt;
    return qint64(*number);
}

}

std::optional<FrameRow> ReadFrameRow(dao::Database& db, qint64 id)
{
    // One row by its key: the table is never read whole for a diagram.
    auto rs = db.OpenRecordset(QStringLiteral("SELECT * FROM フレーム WHERE ID = ") + NumberForms::plain(id),
                               dao::RecordsetType::Snapshot);
    if (rs->RecordCount() == 0)
        return std::nullopt;
    rs->MoveFirst();
    return rowOf([&](int column) { return rs->Field(column); });
}

FrameReader::FrameReader(std::shared_ptr<dao::Database> db) : db_(std::move(db)) {}

FrameReader::~FrameReader() = default;

std::optional<FrameRow> FrameReader::Read(qint64 id)
{
    // A keyed look-up that sees the stored row as it is now: it is reset
    // after each read, so no read is held open while the window writes.
    if (!lookUp_)
        lookUp_ = std::make_unique<dao::SqlStatement>(db_->handle(), QStringLiteral("SELECT * FROM フレーム WHERE ID = ?"));
    dao::SqlStatement& lookUp = *lookUp_;
    lookUp.reset();
    lookUp.bind(1, id);
    std::optional<FrameRow> row;
    if (lookUp.step())
        row = rowOf([&](int column) { return lookUp.value(column); });
    lookUp.reset();
    return row;
}

namespace {

// The diagrams of the row `read` gives for the ID in `idText`; blank pins
// for no whole number, no such row, or a row that cannot be read.
template <class Read>
Shapes drawRow(const QString& idText, Read read)
{
    const std::optional<qint64> id = wholeNumber(idText);
    if (!id)
        return BlankShapes();
    try {
        const std::optional<FrameRow> row = read(*id);
        return row ? Paint(*row, SharedColors()) : BlankShapes();
    } catch (const dao::DbError&) {
        return BlankShapes();
    }
}

}

Shapes Draw_pins(FrameReader& reader, const QString& idText)
{
    return drawRow(idText, [&](qint64 id) { return reader.Read(id); });
}

Shapes Draw_pins(dao::Database& db, const QString& idText)
{
    return drawRow(idText, [&](qint64 id) { return ReadFrameRow(db, id); });
}

Shapes Draw_pins(const QString& idText, const QString& databaseFile)
{
    try {
        auto db = dao::Database::Open(databaseFile);
        return Draw_pins(*db, idText);
    } catch (const dao::DbError&) {
        return BlankShapes();
    }
}

}
