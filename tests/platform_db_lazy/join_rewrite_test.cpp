// The statements nest their joins to the right with RIGHT JOINs; the layer
// sends them to SQLite as a chain of left joins. On a club with orphan rows
// on every side of every join, the chain gives exactly the rows of the
// statement as written (run by SQLite as it stands) with the same columns.
#include "platform/db/Database.h"
#include "platform/db/SqlDialect.h"
#include "platform/db/SqlStatement.h"
#include "TempProgramFolder.h"

#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Player 3, match 3, season 2 and venue 2 are missing; venue 3 and mark 7
// belong to no game; game 6 has no marks; game 5 has no venue.
const char* const OrphansSql = R"sql(
INSERT INTO 選手 (選手ID, 選手名) VALUES (1, '佐藤'), (2, '鈴木');
INSERT INTO シーズン (シーズンID, シーズン名) VALUES (1, '第1期');
INSERT INTO 会場 (会場ID, 会場名) VALUES (1, '中央'), (3, '使われない');
INSERT INTO 試合 (試合ID, シーズンID, 試合, 試合日) VALUES (1, 1, 1, '2024-01-05'), (2, 2, 1, '2024-06-07');
INSERT INTO データ項目 (ID, 選手ID, 試合ID, ｹﾞｰﾑ, 優Ｐ, 上位, S10, ST, SP, SPF, 入賞, 会場ID, 試合日) VALUES
    (1, 1, 1, 1, 10, 1, 180, 5, 3, 1, '１着  ', 1, '2024-01-05'),
    (2, 2, 2, 1, 0, 0, 150, 2, 4, 2, '    ', 2, '2024-06-07'),
    (3, 3, 1, 1, 0, 0, 120, 1, 2, 3, '    ', 1, '2024-01-05'),
    (4, 1, 3, 1, 0, 1, 200, 7, 2, 0, '    ', 1, '2024-09-01'),
    (5, 1, 1, 2, 5, 1, 190, 6, 3, 0, '２着  ', NULL, '2024-01-05'),
    (6, 2, 1, 2, 0, 0, 140, 2, 2, 2, '    ', 1, '2024-01-05');
INSERT INTO マーク (ID, 選手ID, 試合ID, ｹﾞｰﾑ, S1, S10, M11) VALUES
    (1, 1, 1, 1, 9, 180, 'Ｘ'), (2, 2, 2, 1, 7, 150, '７'), (3, 3, 1, 1, 5, 120, '５'),
    (4, 1, 3, 1, 20, 200, 'Ｘ'), (5, 1, 1, 2, 8, 190, '８'), (7, 9, 9, 1, 1, 1, '１');
)sql";

class JoinRewrite : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = std::make_unique<TempProgramFolder>(true);
        db_ = dao::Database::Open(QStringLiteral("skorvik.mdb"));
        db_->ExecuteScript(QString::fromUtf8(OrphansSql));
    }

    // The statement run by SQLite as written (the dialect's DISTINCTROW and
    // [..] aside, which these statements do not need): its column names and rows.
    QStringList asWritten(QString statement, QStringList* columns)
    {
        statement.replace(QStringLiteral("DISTINCTROW "), QString());
        statement.replace(QStringLiteral("[スペア]/([スペア]+[ｽﾍﾟｱﾐｽ]+0.000001)"),
                          QStringLiteral("Sum(データ項目.SP) * 1.0 / (Sum(データ項目.SP) + Sum(データ項目.SPF) + 0.000001)"));
        dao::SqlStatement raw(db_->handle(), statement);
        // SQLite numbers the names of a nest of right joins ("ID:1"); the
        // original engine, and so the layer, names them as the columns.
        static const QRegularExpression numbered(QStringLiteral(":\\d+$"));
        for (int c = 0; c < raw.columnCount(); ++c)
            *columns << raw.columnName(c).remove(numbered);
        QStringList rows;
        while (raw.step()) {
            QStringList values;
            for (int c = 0; c < raw.columnCount(); ++c)
                values << (raw.value(c).isNull() ? QStringLiteral("<null>") : raw.value(c).toString());
            rows << values.join(QLatin1Char('|'));
        }
        return rows;
    }

    QStringList throughTheLayer(const QString& statement, QStringList* columns)
    {
        auto rs = db_->OpenRecordset(statement, dao::RecordsetType::Snapshot);
        for (int f = 0; f < rs->FieldCount(); ++f)
            *columns << rs->FieldName(f);
        QStringList rows;
        for (; !rs->AtEOF(); rs->MoveNext()) {
            QStringList values;
            for (int f = 0; f < rs->FieldCount(); ++f) {
                const QVariant v = rs->Field(f);
                values << (v.isNull() ? QStringLiteral("<null>")
                                      : v.typeId() == QMetaType::QDate ? v.toDate().toString(Qt::ISODate) : v.toString());
            }
            rows << values.join(QLatin1Char('|'));
        }
        return rows;
    }

    std::unique_ptr<TempProgramFolder> folder_;
    std::shared_ptr<dao::Database> db_;
};

const char* const Listing =
    "SELECT DISTINCTROW データ項目.ID, マーク.S1, 選手.選手名, 試合.シーズンID, 試合.試合, データ項目.ｹﾞｰﾑ, データ項目.入賞, "
    "データ項目.S10, マーク.M11, データ項目.試合日, 会場.会場名, データ項目.試合ID, データ項目.選手ID, シーズン.シーズン名 "
    "FROM シーズン RIGHT JOIN (マーク INNER JOIN (選手 INNER JOIN (試合 INNER JOIN (会場 RIGHT JOIN データ項目 ON "
    "会場.会場ID = データ項目.会場ID) ON 試合.試合ID = データ項目.試合ID) ON 選手.選手ID = データ項目.選手ID) ON "
    "マーク.ID = データ項目.ID) ON シーズン.シーズンID = 試合.シーズンID ORDER BY 試合.シーズンID, 試合.試合, データ項目.ｹﾞｰﾑ";

}

TEST_F(JoinRewrite, ChainedJoinsGiveTheRowsAndColumnsOfTheStatementAsWritten)
{
    const char* const statements[] = {
        // The score book's listing: games 1, 2 and 5 (no season, venue or match names lost).
        Listing,
        // The listing narrowed as the score book narrows it.
        "SELECT DISTINCTROW データ項目.ID, 選手.選手名, シーズン.シーズン名, 会場.会場名 FROM シーズン RIGHT JOIN (マーク INNER "
        "JOIN (選手 INNER JOIN (試合 INNER JOIN (会場 RIGHT JOIN データ項目 ON 会場.会場ID = データ項目.会場ID) ON 試合.試合ID = "
        "データ項目.試合ID) ON 選手.選手ID = データ項目.選手ID) ON マーク.ID = データ項目.ID) ON シーズン.シーズンID = "
        "試合.シーズンID WHERE データ項目.選手ID = 1 ORDER BY データ項目.ID",
        // The standings of a season: every game kept by the right joins, grouped.
        "SELECT DISTINCTROW 試合.シーズンID, データ項目.選手ID, 選手.選手名, Count(データ項目.ｹﾞｰﾑ) AS ゲーム, "
        "Sum(データ項目.優Ｐ) AS 優Ｐ計, Avg(データ項目.S10) AS 平均点, Sum(データ項目.SP) AS スペア, Sum(データ項目.SPF) AS ｽﾍﾟｱﾐｽ, "
        "[スペア]/([スペア]+[ｽﾍﾟｱﾐｽ]+0.000001) AS スペア率 FROM 選手 RIGHT JOIN (試合 RIGHT JOIN データ項目 ON 試合.試合ID = "
        "データ項目.試合ID) ON 選手.選手ID = データ項目.選手ID GROUP BY 試合.シーズンID, データ項目.選手ID, 選手.選手名 "
        "ORDER BY 試合.シーズンID, データ項目.選手ID",
        // The individual records' lists: games with their marks, the player looked up.
        "SELECT DISTINCTROW データ項目.ID, データ項目.選手ID, 選手.選手名, データ項目.S10, マーク.M11 FROM 選手 RIGHT JOIN "
        "(マーク INNER JOIN データ項目 ON マーク.ID = データ項目.ID) ON 選手.選手ID = データ項目.選手ID ORDER BY データ項目.S10 DESC",
    };
    for (const char* s : statements) {
        const QString statement = QString::fromUtf8(s);
        const QString sent = dao::Database::Open(QStringLiteral("skorvik.mdb"))->catalog().translation(statement).sql;
        EXPECT_FALSE(sent.contains(QLatin1String("RIGHT"))) << sent.toStdString();
        QStringList writtenColumns, layerColumns;
        QStringList written = asWritten(statement, &writtenColumns);
        QStringList layer = throughTheLayer(statement, &layerColumns);
        EXPECT_EQ(layerColumns, writtenColumns) << s;
        EXPECT_FALSE(layer.isEmpty()) << s;
        // On this club no two rows are equal in any of these orders: the rows come in the same order.
        EXPECT_EQ(layer, written) << s;
    }

    // The listing keeps games 1, 2 and 5: the game without marks, the one of
    // an unknown player and the one of an unknown match are not listed.
    QStringList columns;
    QStringList ids;
    for (const QString& row : throughTheLayer(QString::fromUtf8(Listing), &columns))
        ids << row.section(QLatin1Char('|'), 0, 0);
    EXPECT_EQ(ids, QStringList({"1", "5", "2"}));
}

TEST_F(JoinRewrite, FormsThatDependOnTheJoinOrderStayAsWritten)
{
    const dao::Catalog& catalog = db_->catalog();
    struct Case {
        const char* statement;
        const char* kept; // a piece the text sent to SQLite still holds
    } cases[] = {
        // A bare * lists the columns in the order of the joins.
        {"SELECT * FROM 選手 RIGHT JOIN データ項目 ON 選手.選手ID = データ項目.選手ID", "RIGHT JOIN"},
        // A left join onto a nested join cannot become a chain.
        {"SELECT データ項目.ID, 選手.選手名 FROM データ項目 LEFT JOIN (選手 INNER JOIN ハンデ ON 選手.選手ID = ハンデ.選手ID) "
         "ON 選手.選手ID = データ項目.選手ID",
         "LEFT JOIN ("},
        // An alias is left to SQLite.
        {"SELECT d.ID FROM 選手 AS s RIGHT JOIN データ項目 AS d ON s.選手ID = d.選手ID", "RIGHT JOIN"},
    };
    for (const Case& c : cases) {
        const QString sent = catalog.translation(QString::fromUtf8(c.statement)).sql;
        EXPECT_TRUE(sent.contains(QString::fromUtf8(c.kept))) << sent.toStdString();
        QStringList writtenColumns, layerColumns;
        QStringList written = asWritten(QString::fromUtf8(c.statement), &writtenColumns);
        QStringList layer = throughTheLayer(QString::fromUtf8(c.statement), &layerColumns);
        written.sort();
        layer.sort();
        EXPECT_EQ(layer, written) << c.statement;
    }
}
