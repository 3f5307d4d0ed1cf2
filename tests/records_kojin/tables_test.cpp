// The season and career tables: their statements and the rows the saved
// queries give for one player and for everybody.
#include "platform/gui/data/DataGrid.h"
#include "records/KojinTables.h"
#include "KojinHistory.h"

class KojinTables : public KojinHistoryTest {};

TEST_F(KojinTables, Statements)
{
    EXPECT_EQ(Kojin::SeasonQuery(true, QStringLiteral("5")), "SELECT * FROM 全選手成績２");
    EXPECT_EQ(Kojin::SeasonQuery(false, QStringLiteral("5")), "SELECT * FROM 選手別成績２ where 選手ID=5");
    EXPECT_EQ(Kojin::CareerQuery(true, QString()), "SELECT * FROM 全選手通算成績２");
    EXPECT_EQ(Kojin::CareerQuery(false, QStringLiteral("12 or 1=1")), "SELECT * FROM 選手別通算成績２ where 選手ID=12");
}

TEST_F(KojinTables, RowsInTheColumnsFormats)
{
    // Each table as its grid shows it: the twelve columns by their formats.
    auto shown = [](const QString& statement, bool career) {
        auto rs = db()->OpenRecordset(statement, dao::RecordsetType::Snapshot);
        QStringList rows;
        for (; !rs->AtEOF(); rs->MoveNext()) {
            QStringList cells;
            for (const Kojin::TableColumn& c : Kojin::TableColumns(career))
                cells << DataGrid::FormattedText(rs->Field(c.field), c.format);
            rows << cells.join(u' ');
        }
        return rows;
    };
    // Player 1: season 1 games 1, 4, 7; season 2 games 10 and 13 (13 counts: the
    // statistics read the game rows whether or not a marks row exists).
    EXPECT_EQ(shown(Kojin::SeasonQuery(false, QStringLiteral("1")), false),
              QStringList({"1 3 20 3 100.00% 635 211.67 19 6.33 8 2 80.00%",
                           "2 2 0 0 0.00% 220 110.00 1 0.50 2 14 12.50%"}));
    EXPECT_EQ(shown(Kojin::CareerQuery(false, QStringLiteral("1")), true),
              QStringList({"2 5 20 3 60.00% 855 171.00 20 4.00 10 16 38.46%"}));
    EXPECT_EQ(shown(Kojin::SeasonQuery(false, QStringLiteral("7")), false), QStringList());
    EXPECT_EQ(shown(Kojin::SeasonQuery(true, QString()), false).size(), 2);
    EXPECT_EQ(shown(Kojin::CareerQuery(true, QString()), true),
              QStringList({"2 13 44 7 53.85% 2294 176.46 63 4.85 40 28 58.82%"}));
    EXPECT_EQ(Kojin::TableColumns(false)[0].caption, "ｼ-ｽﾞﾝ");
    EXPECT_EQ(Kojin::TableColumns(true)[0].caption, "ｼｰｽﾞﾝ");
}
