#pragma once
// The twelve small pin diagrams of a stored game, painted from its row of
// フレーム: for each frame the pins the first ball felled, the pins the second
// ball felled and the pins left standing, in the three pin colours of the
// settings; boxes 10 and 11 show the tenth frame's bonus racks. The score
// book and the individual records window each show one row of them for
// their current game.
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

namespace dao {
class Database;
class SqlStatement;
}

namespace PinDiagrams {

inline constexpr int BoxCount = 12;
inline constexpr int PinsPerBox = 10;
inline constexpr int ShapeCount = BoxCount * PinsPerBox; // shp_Pin(0..119)
inline constexpr int32_t Blank = 0xE0E0E0;                // the box's background

// Pin p (1..10) of box k (0..11) is shape 10 * k + p - 1.
constexpr int ShapeIndex(int box, int pin) { return PinsPerBox * box + pin - 1; }

// The place of pin p (1..10) inside its box in twips (left, top of its
// 135 x 135 circle): the back row 7, 8, 9, 10 at the top, the head pin 1 at
// the bottom.
struct Place {
    int left;
    int top;
};
Place PinPlace(int pin);
inline constexpr int PinSize = 135;

// What the painter reads of a game's フレーム row: the mark codes of the 21
// ball boxes and the standing-pin masks after each of them (-1: not recorded).
struct FrameRow {
    std::array<int, 21> codes{};
    std::array<int, 21> masks{};
};

struct Colors {
    int32_t pin1; // felled by the rack's first ball (or by its only ball)
    int32_t pin2; // felled by the second ball; left standing on a one-ball rack
    int32_t pin3; // left standing after the second ball
};
// The three colours of the shared settings (Pin1Color .. Pin3Color).
Colors SharedColors();

using Shapes = std::array<int32_t, ShapeCount>;
Shapes BlankShapes();

// The colours of the 120 pins for a game.
Shapes Paint(const FrameRow& row, const Colors& colors);

// The game's フレーム row, read by its ID with a keyed query; no value when
// there is no such row. Columns are read by position; an empty (Null) mark
// code reads as an empty box, an empty mask as not recorded. Throws
// dao::DbError when the table cannot be read.
std::optional<FrameRow> ReadFrameRow(dao::Database& db, qint64 id);

// The フレーム rows of one database read one game at a time, each by its key
// with one look-up prepared once and kept between the reads (but holding no
// row between them), so that a window stepping through a long list reads
// each row as it is stored then, with one keyed step.
class FrameReader {
public:
    explicit FrameReader(std::shared_ptr<dao::Database> db);
    ~FrameReader();
    FrameReader(const FrameReader&) = delete;
    FrameReader& operator=(const FrameReader&) = delete;
    const dao::Database* Database() const { return db_.get(); }
    // As ReadFrameRow: no value when no row has the ID; throws dao::DbError.
    std::optional<FrameRow> Read(qint64 id);

private:
    std::shared_ptr<dao::Database> db_;
    std::unique_ptr<dao::SqlStatement> lookUp_;
};
// The painter on a reader: every pin is blank when the text is no whole
// number, when there is no such row or it cannot be read.
Shapes Draw_pins(FrameReader& reader, const QString& idText);

// The painter of a window: the ID as its hidden box txt_ID holds it, the
// database file by name. Every pin is blank when the text is no whole
// number, when the database or the row cannot be read.
Shapes Draw_pins(const QString& idText, const QString& databaseFile = QStringLiteral("skorvik.mdb"));
// The same on a database the window already has open (its list's own).
Shapes Draw_pins(dao::Database& db, const QString& idText);

}
