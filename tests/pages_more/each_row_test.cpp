// A set read once through (ReadEachRow) gives the rows the set itself gives,
// in its order, whether its filter and sort are said in SQL or applied to
// the rows read, and leaves the set's own current row where it was.
#include "PagesMoreFixture.h"

#include "platform/db/Recordset.h"
#include "records/ScoreBookListing.h"

using namespace PagesMore;

namespace {

class EachRowTest : public PagesMoreTest {
protected:
    static QStringList walked(dao::Recordset& rs)
    {
        QStringList rows;
        for (rs.MoveFirst(); !rs.AtEOF(); rs.MoveNext()) {
            QStringList values;
            for (int i = 0; i < rs.FieldCount(); ++i)
                values << rs.Field(i).toString();
            rows << values.join(u'|');
        }
        return rows;
    }
    static QStringList readOnce(const dao::Recordset& rs)
    {
        QStringList rows;
        rs.ReadEachRow([&](const QVector<QVariant>& fields) {
            QStringList values;
            for (const QVariant& v : fields)
                values << v.toString();
            rows << values.join(u'|');
            return true;
        });
        return rows;
    }
};

} // namespace

TEST_F(EachRowTest, SameRowsAsTheSet)
{
    auto db = this->db();
    std::vector<std::unique_ptr<dao::Recordset>> sets;
    sets.push_back(db->OpenRecordset(QStringLiteral("データ項目")));
    sets.push_back(ScoreBook::OpenList(*db, QStringLiteral("選手ID = 1 ")));
    auto grouped = db->OpenRecordset(
        QStringLiteral("SELECT 選手ID, Count(*) AS n, Sum(S10) AS total FROM データ項目 GROUP BY 選手ID"));
    grouped->SetFilter(QStringLiteral("n > 1"));
    grouped->SetSort(QStringLiteral("total DESC"));
    sets.push_back(grouped->OpenRecordset());
    for (auto& rs : sets) {
        const QStringList expected = walked(*rs);
        ASSERT_FALSE(expected.isEmpty());
        rs->MoveLast();
        const QString bookmark = rs->Bookmark();
        EXPECT_EQ(readOnce(*rs), expected);
        EXPECT_EQ(rs->Bookmark(), bookmark);
    }
    // false from the reader stops the reading.
    int given = 0;
    EXPECT_EQ(sets[0]->ReadEachRow([&](const QVector<QVariant>&) { return ++given < 3; }), 3);
}
