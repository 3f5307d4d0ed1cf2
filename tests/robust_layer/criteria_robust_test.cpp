// Criterion texts and statement translation under unusual input: signs that
// look like comments, Null in negated conditions, patterns with broken
// characters, and texts nested or repeated far beyond what the program writes.
#include "platform/db/Catalog.h"
#include "platform/db/Criteria.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlDialect.h"

#include <QElapsedTimer>
#include <QVariant>
#include <gtest/gtest.h>

using dao::Criteria;
using dao::DbError;

namespace {

// One row with the fields x (position 0), name (1) and empty (2, always Null).
struct Row {
    QVariant x, name, empty;
};

bool matches(const QString& text, const Row& row)
{
    const auto resolve = [](const QString& field) {
        if (field.compare(QLatin1String("x"), Qt::CaseInsensitive) == 0)
            return 0;
        if (field.compare(QLatin1String("name"), Qt::CaseInsensitive) == 0)
            return 1;
        if (field.compare(QLatin1String("empty"), Qt::CaseInsensitive) == 0)
            return 2;
        throw DbError(QStringLiteral("no field ") + field);
    };
    const Criteria criteria(text, resolve);
    return criteria.matches([&](int position) {
        return position == 0 ? row.x : position == 1 ? row.name : row.empty;
    });
}

const Row Five{5, QStringLiteral("高橋"), QVariant()};
const Row NullX{QVariant(), QStringLiteral("高橋"), QVariant()};

}

// The original dialect has no comments: "--" is two minus signs and "/*" a
// division followed by a multiplication.
TEST(CriteriaSigns, DoubleMinusIsNotAComment)
{
    EXPECT_TRUE(matches(QStringLiteral("x = --5"), Five));
    EXPECT_TRUE(matches(QStringLiteral("x = --5 or x = 7"), Row{7, QVariant(), QVariant()}));
    EXPECT_TRUE(matches(QStringLiteral("x = -+-5"), Five));
    // "x = 5--3" used to read as "x = 5" and match; a criterion has no arithmetic.
    EXPECT_THROW(matches(QStringLiteral("x = 5--3"), Five), DbError);
    EXPECT_THROW(matches(QStringLiteral("x = 5 /* and x = 6 */"), Five), DbError);
    // A text keeps its dashes.
    EXPECT_TRUE(matches(QStringLiteral("name = '高橋' or name = '--'"), Five));
    EXPECT_TRUE(matches(QStringLiteral("name = '--'"), Row{0, QStringLiteral("--"), QVariant()}));
}

// A condition on Null is unknown, and so is its negation: Not (x = 3) finds
// the same rows as x <> 3, as the engine's own criteria do.
TEST(CriteriaNull, NegationKeepsUnknownUnknown)
{
    struct Case {
        const char* text;
        bool onFive;
        bool onNull;
    } cases[] = {
        {"x = 3", false, false},
        {"x <> 3", true, false},
        {"not (x = 3)", true, false},
        {"not x = 3", true, false},
        {"not (x <> 3)", false, false},
        {"not not (x = 5)", true, false},
        {"not (x = 3 and name = '高橋')", true, false},     // unknown and true is unknown
        {"not (x = 3 and name = 'x')", true, true},         // unknown and false is false
        {"not (x = 3 or name = '高橋')", false, false},      // unknown or true is true
        {"not (x = 3 or name = 'x')", true, false},         // unknown or false is unknown
        {"x = 3 or name = '高橋'", true, true},
        {"not (x Between 1 And 9)", false, false},
        {"x Not Between 1 And 4", true, false},
        {"not (x Like '5')", false, false},
        {"not (x Is Null)", true, false},
        {"x Is Not Null", true, false},
        {"not (empty = 1)", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(matches(QString::fromUtf8(c.text), Five), c.onFive) << c.text;
        EXPECT_EQ(matches(QString::fromUtf8(c.text), NullX), c.onNull) << c.text << " (x Null)";
    }
}

// Like patterns are matched character by character: a broken character in the
// pattern or in the value is compared as it stands, and no message is printed.
TEST(CriteriaLike, BrokenAndSupplementaryCharacters)
{
    const QString lone = QString(QChar(0xD800));
    const QString emoji = QString::fromUtf8("\xF0\x9F\x8E\xB3"); // one character of two UTF-16 units
    QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) {
        ADD_FAILURE() << "message printed: " << m.toStdString();
    });
    struct Case {
        QString pattern;
        QString value;
        bool match;
    } cases[] = {
        {lone + QStringLiteral("A"), lone + QStringLiteral("A"), true},
        {lone + QStringLiteral("*"), lone + QStringLiteral("xyz"), true},
        {QStringLiteral("?A"), lone + QStringLiteral("A"), true},
        {lone, QStringLiteral("A"), false},
        {emoji + QStringLiteral("*"), emoji + QStringLiteral("ball"), true},
        {QStringLiteral("?"), emoji, true},           // one character, though two units
        {QStringLiteral("??"), emoji, false},
        {QStringLiteral("a?c"), QStringLiteral("ABC  "), true}, // case and trailing blanks ignored
        {QStringLiteral("a*"), QStringLiteral("b"), false},
        {QStringLiteral("*.*"), QStringLiteral("a.b"), true},     // regex characters are plain
        {QStringLiteral("*.*"), QStringLiteral("ab"), false},
        {QStringLiteral("(*"), QStringLiteral("(x"), true},
        {QStringLiteral("a b"), QStringLiteral("a  b"), false},
        {QStringLiteral("*b*b"), QStringLiteral("abxbb "), true},
        {QString(), QString(), true},
        {QString(), QStringLiteral("   "), true},
    };
    for (const Case& c : cases) {
        QString quoted = c.pattern;
        quoted.replace(QLatin1Char('\''), QLatin1String("''"));
        EXPECT_EQ(matches(QStringLiteral("name Like '") + quoted + QLatin1Char('\''),
                          Row{0, c.value, QVariant()}),
                  c.match)
            << c.pattern.toStdString() << " ~ " << c.value.toStdString();
    }
    qInstallMessageHandler(previous);
}

// Texts nested or chained far beyond any criterion the program writes are
// refused or evaluated without exhausting the stack.
TEST(CriteriaSize, DeepNestingIsRefusedAndLongChainsWork)
{
    const int n = 100000;
    const QString deep = QString(n, QLatin1Char('(')) + QStringLiteral("x = 5") + QString(n, QLatin1Char(')'));
    EXPECT_THROW(matches(deep, Five), DbError);
    QString nots;
    for (int i = 0; i < n; ++i)
        nots += QStringLiteral("not ");
    EXPECT_THROW(matches(nots + QStringLiteral("x = 5"), Five), DbError);

    // Nesting as deep as a person would write still works.
    EXPECT_TRUE(matches(QString(50, QLatin1Char('(')) + QStringLiteral("x = 5") + QString(50, QLatin1Char(')')), Five));

    QStringList terms;
    for (int i = 0; i < n; ++i)
        terms << QStringLiteral("x = %1").arg(i + 10);
    EXPECT_FALSE(matches(terms.join(QStringLiteral(" or ")), Five));
    EXPECT_TRUE(matches(terms.join(QStringLiteral(" or ")) + QStringLiteral(" or x = 5"), Five));
    EXPECT_FALSE(matches(terms.join(QStringLiteral(" and ")), Five));
}

// The statement translation reads "--" and "/*" as operators and leaves them
// to the engine as such.
TEST(DialectSigns, NoCommentsInTheProgramsStatements)
{
    const dao::Catalog none;
    const QString sql = dao::translateStatement(QStringLiteral("SELECT 5--3 AS a"), none).sql;
    EXPECT_TRUE(sql.contains(QLatin1String("5 - - 3"))) << sql.toStdString();
    const QString division = dao::translateStatement(QStringLiteral("SELECT 6/*3*/2 AS a"), none).sql;
    EXPECT_TRUE(division.contains(QLatin1String("6 * 1.0 / * 3 * * 1.0 / 2"))) << division.toStdString();
    // The schema's own texts are SQLite's, where comments stay comments.
    const dao::SelectShape shape = dao::analyseSchemaSelect(
        QStringLiteral("CREATE VIEW v AS -- a view\nSELECT a FROM t /* no FROM u */"), none);
    EXPECT_TRUE(shape.fromTables.isEmpty());
}

// An output alias used in another item is replaced by its expression; an
// alias that refers to itself through others, or whose replacement would grow
// beyond any sensible statement, is refused at once.
TEST(DialectAliases, CircularAndExplodingAliasesAreRefused)
{
    const dao::Catalog none;
    const QString ok = dao::translateStatement(QStringLiteral("SELECT 2 AS a, a+1 AS b, b*2 AS c"), none).sql;
    EXPECT_TRUE(ok.contains(QLatin1String("( ( 2 ) + 1 ) * 2 AS \"c\""))) << ok.toStdString();

    QElapsedTimer timer;
    timer.start();
    EXPECT_THROW(dao::translateStatement(QStringLiteral("SELECT b+b+b+b+b+b AS a, a+a+a+a+a+a AS b"), none), DbError);
    EXPECT_THROW(dao::translateStatement(QStringLiteral("SELECT a+1 AS a2, a2 AS a"), none), DbError);
    // No cycle, but each level doubles the text: 2^40 terms.
    QString doubling = QStringLiteral("SELECT 1 AS a0");
    for (int i = 1; i <= 40; ++i)
        doubling += QStringLiteral(", a%1+a%1 AS a%2").arg(i - 1).arg(i);
    EXPECT_THROW(dao::translateStatement(doubling, none), DbError);
    // A long chain of aliases, each using the one before.
    QString chain = QStringLiteral("SELECT 1 AS a0");
    for (int i = 1; i <= 100000; ++i)
        chain += QStringLiteral(", a%1+1 AS a%2").arg(i - 1).arg(i);
    EXPECT_THROW(dao::translateStatement(chain, none), DbError);
    EXPECT_LT(timer.elapsed(), 5000);

    // An alias that names a column of its own expression is no reference.
    const QString self = dao::translateStatement(QStringLiteral("SELECT x+1 AS x FROM t"), none).sql;
    EXPECT_TRUE(self.contains(QLatin1String("x\" + 1 AS \"x\""))) << self.toStdString();
}
