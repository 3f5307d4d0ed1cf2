// The pin diagrams' rows read one game at a time by their key, through one
// table set kept open: found, missing, and after a write elsewhere.
#include "records/PinDiagrams.h"
#include "KojinHistory.h"

class KojinFrameReader : public KojinHistoryTest {};

TEST_F(KojinFrameReader, FindsEachGamesRowByItsKey)
{
    auto database = db();
    PinDiagrams::FrameReader reader(database);
    for (qint64 id : {4, 9, 1, 4}) {
        const std::optional<PinDiagrams::FrameRow> row = reader.Read(id);
        ASSERT_TRUE(row) << id;
        EXPECT_EQ(row->codes, kojinCodes(int(id))) << id;
        EXPECT_EQ(row->masks, kojinMasks(int(id))) << id;
    }
    // Game 12 has no row: no value, and its diagrams stay blank.
    EXPECT_FALSE(reader.Read(12));
    EXPECT_EQ(PinDiagrams::Draw_pins(reader, QStringLiteral("12")), PinDiagrams::BlankShapes());
    EXPECT_EQ(PinDiagrams::Draw_pins(reader, QStringLiteral("4.5")), PinDiagrams::BlankShapes());
    EXPECT_EQ(PinDiagrams::Draw_pins(reader, QString()), PinDiagrams::BlankShapes());

    // What is painted is the shared painter's picture of the row.
    PinDiagrams::FrameRow row;
    row.codes = kojinCodes(4);
    row.masks = kojinMasks(4);
    EXPECT_EQ(PinDiagrams::Draw_pins(reader, QStringLiteral("4")), PinDiagrams::Paint(row, PinDiagrams::SharedColors()));

    // A row deleted through the layer meanwhile is gone for the reader too.
    database->Execute(QStringLiteral("DELETE FROM フレーム WHERE ID = 9"));
    EXPECT_FALSE(reader.Read(9));
    EXPECT_TRUE(reader.Read(1));
}
