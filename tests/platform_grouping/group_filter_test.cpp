// HAVING conditions on grouping columns narrow the rows before grouping:
// which terms move, which stay, and that grouped statements give the same
// rows either way.
#include "platform/db/Database.h"
#include "platform/db/GroupFilter.h"
#include "platform/db/SqlDialect.h"
#include "TempProgramFolder.h"

#include <QFile>
#include <QVariant>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Runs a statement through the rewrite and writes the tokens out with one blank between them, so
// the expected texts show a.x as "a . x". Comparing tokens this way makes the spacing of the input
// irrelevant.
QString moved(const QString& statement)
{
    const QVector<dao::Token> t = dao::moveGroupTermsToWhere(dao::tokenize(statement));
    QStringList texts;
    // The text of a string token comes without its quotes; they are put back so that a string
    // cannot be mistaken for a name.
    for (const dao::Token& tok : t)
        texts << (tok.kind == dao::TokenKind::String ? u"'"_s + tok.text + u"'"_s : tok.text);
    return texts.join(u' ');
}

} // namespace

// Moving a term is sound when it uses only grouping columns: all rows of a group share those
// values, so the condition drops whole groups and never changes the aggregate of a group that
// remains.
TEST(GroupFilter, TermsOnGroupingColumnsMoveAndOthersStay)
{
    struct Case {
        const char* what;
        QString statement;
        QString expected;
    };
    // Moved terms go into a WHERE placed before GROUP BY, and HAVING disappears when nothing is
    // left in it. An existing condition and the moved one each get parentheses, so an OR inside
    // either cannot regroup them. The AND within BETWEEN 1 AND 4 does not split a term. Terms
    // under an OR cannot be separated without changing which groups pass.
    const std::vector<Case> cases = {
        {"a grouping column, in the engine's parentheses",
         u"SELECT a.x, Sum(b.y) FROM a GROUP BY a.x, b.z HAVING (((a.x)=3)) ORDER BY a.x"_s,
         u"SELECT a . x , Sum ( b . y ) FROM a WHERE ( ( ( ( a . x ) = 3 ) ) ) GROUP BY a . x , b . z ORDER BY a . x"_s},
        {"joined to an existing condition",
         u"SELECT a.x FROM a WHERE a.k > 1 GROUP BY a.x HAVING a.x = 2"_s,
         u"SELECT a . x FROM a WHERE ( a . k > 1 ) AND ( a . x = 2 ) GROUP BY a . x"_s},
        {"an aggregate stays in HAVING",
         u"SELECT a.x FROM a GROUP BY a.x HAVING a.x BETWEEN 1 AND 4 AND Sum(a.y) > 10"_s,
         u"SELECT a . x FROM a WHERE ( a . x BETWEEN 1 AND 4 ) GROUP BY a . x HAVING ( Sum ( a . y ) > 10 )"_s},
        {"a column that is not grouped stays", u"SELECT a.x FROM a GROUP BY a.x HAVING a.y = 1"_s,
         u"SELECT a . x FROM a GROUP BY a . x HAVING a . y = 1"_s},
        {"an output alias stays", u"SELECT Sum(a.y) AS s FROM a GROUP BY a.x HAVING s > 1"_s,
         u"SELECT Sum ( a . y ) AS s FROM a GROUP BY a . x HAVING s > 1"_s},
        {"terms joined by OR stay together", u"SELECT a.x FROM a GROUP BY a.x HAVING a.x = 1 OR Count(*) > 2"_s,
         u"SELECT a . x FROM a GROUP BY a . x HAVING a . x = 1 OR Count ( * ) > 2"_s},
        {"a sub-select stays", u"SELECT a.x FROM a GROUP BY a.x HAVING a.x IN (SELECT b.x FROM b)"_s,
         u"SELECT a . x FROM a GROUP BY a . x HAVING a . x IN ( SELECT b . x FROM b )"_s},
        {"no grouping", u"SELECT a.x FROM a WHERE a.x = 1"_s, u"SELECT a . x FROM a WHERE a . x = 1"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(moved(c.statement), c.expected) << c.what;
}

TEST(GroupFilter, SeasonStandingsGiveTheSameRowsFromTheNarrowedRows)
{
    // Declared before the database so that it is destroyed after it, when the database is closed.
    TempProgramFolder folder;
    auto db = dao::Database::Open(u"skorvik.mdb"_s);
    QFile fixture(QStringLiteral(SKV_FIXTURE_DIR "/db/standings_history.sql"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    db->ExecuteScript(QString::fromUtf8(fixture.readAll()));

    const QString statement = u"SELECT DISTINCTROW 試合.シーズンID, データ項目.選手ID, 選手.選手名, Count(データ項目.ｹﾞｰﾑ) AS ゲーム, "
                              "Sum(データ項目.優Ｐ) AS 優Ｐ計 FROM 選手 RIGHT JOIN (試合 RIGHT JOIN データ項目 ON 試合.試合ID = "
                              "データ項目.試合ID) ON 選手.選手ID = データ項目.選手ID GROUP BY 試合.シーズンID, データ項目.選手ID, "
                              "選手.選手名 HAVING (((試合.シーズンID)=%1)) ORDER BY 試合.シーズンID, Sum(データ項目.優Ｐ) DESC;"_s;
    // The only HAVING term is on シーズンID, a grouping column, so the translated statement should
    // have no HAVING left and a WHERE ahead of its GROUP BY.
    const dao::TranslatedStatement translated = dao::translateStatement(statement.arg(1), db->catalog());
    EXPECT_FALSE(translated.sql.contains(u"HAVING"_s)) << translated.sql.toStdString();
    EXPECT_LT(translated.sql.indexOf(u"WHERE"_s), translated.sql.indexOf(u"GROUP BY"_s));

    // Season by season, the same rows as the groups narrowed afterwards (written for SQLite as it stands).
    for (int season : {1, 2, 3, 7}) {
        SCOPED_TRACE(season);
        auto ours = db->OpenRecordset(statement.arg(season), dao::RecordsetType::Snapshot);
        // The reference groups every season first and picks one in the outer SELECT. It contains
        // no HAVING, so the rewrite has nothing to move and the two results come about
        // independently.
        auto reference = db->OpenRecordset(
            u"SELECT * FROM (SELECT 試合.シーズンID AS s, データ項目.選手ID AS p, Count(データ項目.ｹﾞｰﾑ) AS g, "
            "Sum(データ項目.優Ｐ) AS pts FROM データ項目 LEFT JOIN 試合 ON 試合.試合ID = データ項目.試合ID "
            "GROUP BY 試合.シーズンID, データ項目.選手ID) AS grouped WHERE s = %1 ORDER BY pts DESC, p"_s.arg(season),
            dao::RecordsetType::Snapshot);
        ASSERT_EQ(ours->RecordCount(), reference->RecordCount());
        // For a season without rows, the equal counts are the whole comparison.
        if (reference->RecordCount() == 0)
            continue;
        // Each row becomes player:games:points, for example "3:12:40". The player's name is left
        // out because the reference does not select it.
        QStringList a, b;
        for (ours->MoveFirst(); !ours->AtEOF(); ours->MoveNext())
            a << u"%1:%2:%3"_s.arg(ours->Field(u"選手ID"_s).toInt()).arg(ours->Field(u"ゲーム"_s).toInt()).arg(ours->Field(u"優Ｐ計"_s).toInt());
        for (reference->MoveFirst(); !reference->AtEOF(); reference->MoveNext())
            b << u"%1:%2:%3"_s.arg(reference->Field(u"p"_s).toInt()).arg(reference->Field(u"g"_s).toInt()).arg(reference->Field(u"pts"_s).toInt());
        // The statement orders by points alone and leaves ties open, while the reference breaks
        // them by player. Sorting both lists compares the rows without depending on that order.
        a.sort();
        b.sort();
        EXPECT_EQ(a, b);
    }
}
