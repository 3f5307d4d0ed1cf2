// A small, seeded fuzz of the layer's parsers and codec: criterion texts,
// statement translation and code page 932, fed with texts built from the
// pieces they read (and from pieces they must refuse). Every input either
// works or is refused with the layer's own error; nothing else escapes, and
// what comes back keeps the properties stated beside each part.
#include "platform/db/Catalog.h"
#include "platform/db/Criteria.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlDialect.h"
#include "platform/text/Cp932.h"

#include <QElapsedTimer>
#include <QVariant>
#include <gtest/gtest.h>

#include <random>

namespace {

// All methods draw from one generator, so a draw added, dropped or moved in any of them changes
// every text after it. A seed repeats its texts with the same standard library; another library
// may distribute the numbers differently.
class Pieces {
public:
    explicit Pieces(unsigned seed) : random_(seed) {}

    // Gives 0 to n - 1, so n must be at least 1. Elsewhere below(2) serves as a coin toss and
    // below(12) == 0 as a chance of one in twelve.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    // The size is taken from the array itself, so a list can grow without a count to keep in step.
    template <size_t N>
    const char* pick(const char* const (&list)[N]) { return list[below(int(N))]; }

    // A character of any sort: ASCII, Japanese, half-width, the code page's
    // look-alikes, broken surrogate halves and pairs.
    QString character()
    {
        static const char16_t singles[] = {u'a', u'Z', u'0', u'9', u' ', u'\'', u'"', u'*', u'?', u'[', u']', u'#',
                                           u'-', u'/', u'\\', u'(', u')', u'.', u'%', u'_', 0x3042, 0x9AD9, 0x2460,
                                           0xFF71, 0xFF9E, 0x00A5, 0x301C, 0x2212, 0xFF0D, 0xFF5E, 0x3000, 0x00E9,
                                           0x0000, 0x000D, 0x000A, 0xFFFD, 0xD800, 0xDBFF, 0xDC00, 0xDFFF};
        // One draw in twelve is a proper pair, a high half followed by a low one. The lone halves
        // in the table can still land side by side and form a pair, so the tests count characters
        // in the finished text and not by the number of draws.
        if (below(12) == 0) {
            QString pair;
            pair += QChar(char16_t(0xD800 + below(0x400)));
            pair += QChar(char16_t(0xDC00 + below(0x400)));
            return pair;
        }
        return QString(QChar(singles[below(int(std::size(singles)))]));
    }

    QString text(int most)
    {
        QString t;
        // The length is drawn once, from 0 to most, and counts characters: as pairs take two
        // units, text(12) can be 24 units long.
        for (int n = below(most + 1); n > 0; --n)
            t += character();
        return t;
    }

    // A criterion of the forms the layer reads, sometimes broken.
    QString criterion(int depth = 0)
    {
        // "nosuch" is a field that resolve() refuses, so well-formed criteria with an unknown name
        // are tried too.
        static const char* const fields[] = {"x", "name", "empty", "[x]", "t.x", "Name", "nosuch"};
        static const char* const ops[] = {"=", "<>", "<", ">", "<=", ">=", "!=", "==", "=<"};
        static const char* const joins[] = {" and ", " or ", " AND ", " Or ", " xor ", " "};
        // Kinds 0 to 4 contain no further criterion. Past depth 6 only these are drawn, which ends
        // the recursion. Kinds 7 and 8 both reach the default branch, so joins come up twice as
        // often as any other kind.
        const int kind = below(depth > 6 ? 5 : 9);
        switch (kind) {
        case 0:
            return QString::fromLatin1(pick(fields)) + QLatin1Char(' ') + QString::fromLatin1(pick(ops))
                   + QLatin1Char(' ') + value();
        case 1:
            return QString::fromLatin1(pick(fields)) + QStringLiteral(" Is ") + (below(2) ? QStringLiteral("Not ") : QString())
                   + QStringLiteral("Null");
        case 2:
            return QString::fromLatin1(pick(fields)) + (below(2) ? QStringLiteral(" Not") : QString())
                   + QStringLiteral(" Between ") + value() + QStringLiteral(" And ") + value();
        case 3:
            return QString::fromLatin1(pick(fields)) + (below(2) ? QStringLiteral(" not like ") : QStringLiteral(" Like "))
                   + quoted(text(6));
        case 4:
            return text(8); // anything at all
        case 5:
            return QStringLiteral("not ") + criterion(depth + 1);
        case 6:
            // One closing bracket in eight is left out.
            return QLatin1Char('(') + criterion(depth + 1) + (below(8) ? QStringLiteral(")") : QString());
        default:
            return criterion(depth + 1) + QString::fromLatin1(pick(joins)) + criterion(depth + 1);
        }
    }

    QString value()
    {
        // Besides plain values there are stacked signs, a number too large for a double, a date
        // with month 13 and field names where a value is usual.
        static const char* const numbers[] = {"0", "-1", "--5", "+-3", "3.5", "1e3", "1e999", ".5", "&h10", "#1/2/2003#",
                                              "#2003-13-40#", "True", "false", "x", "[name]"};
        return below(3) ? QString::fromLatin1(pick(numbers)) : quoted(text(5));
    }

    QString quoted(const QString& inner)
    {
        const QChar quote = below(2) ? QLatin1Char('\'') : QLatin1Char('"');
        QString doubled = inner;
        // Quotes inside the text are doubled, so it's becomes 'it''s'. One time in six this is
        // skipped, and one time in ten the closing quote is missing; both give texts that end too
        // early or run on.
        if (below(6))
            doubled.replace(quote, QString(2, quote));
        return quote + doubled + (below(10) ? QString(quote) : QString());
    }

    // A statement of the program's dialect with aliases referring to each other.
    QString statement()
    {
        static const char* const words[] = {"SELECT", "DISTINCTROW", "FROM", "WHERE", "GROUP BY", "ORDER BY", "AS",
                                            "First(", "Count(*)", "Sum(", ")", "(", ",", "+", "-", "--", "/*", "*/",
                                            "*", "/", "&", "Mod", "[a b]", "t.x", "#1/2/2003#", "'--'", "\"x\"",
                                            ";", "Between 1 And 2", "DELETE * FROM t", "INSERT INTO t VALUES (1)"};
        QString s = QStringLiteral("SELECT ");
        // The number of items is fixed before any is written, so a term can name an alias that
        // comes later or its own. "SELECT a1+3 AS a0, 7*a0 AS a1" is such a circle.
        const int items = 1 + below(6);
        for (int i = 0; i < items; ++i) {
            if (i > 0)
                s += QStringLiteral(", ");
            const int terms = 1 + below(5);
            for (int k = 0; k < terms; ++k) {
                if (k > 0)
                    s += below(2) ? QStringLiteral("+") : QStringLiteral("*");
                s += below(2) ? QStringLiteral("a%1").arg(below(items)) : QString::number(below(10));
            }
            s += QStringLiteral(" AS a%1").arg(i);
        }
        // Up to five loose pieces follow, in any order, so keywords, brackets and whole statements
        // turn up where they do not belong.
        for (int n = below(6); n > 0; --n)
            s += QLatin1Char(' ') + QString::fromLatin1(pick(words));
        if (below(4) == 0)
            s += QLatin1Char(' ') + text(6);
        return s;
    }

private:
    std::mt19937 random_;
};

// The positions are those of the row built in the criteria test: x, name and the field that is
// Null. An unknown name throws the layer's own error, so it counts there as a refusal.
int resolve(const QString& field)
{
    const QString f = field.toLower();
    if (f == QLatin1String("x") || f == QLatin1String("t.x"))
        return 0;
    if (f == QLatin1String("name"))
        return 1;
    if (f == QLatin1String("empty"))
        return 2;
    throw dao::DbError(QStringLiteral("no field ") + field);
}

// The text without its '...' and "..." parts (no regular expression: the
// texts may hold broken characters).
QString withoutQuoted(const QString& sql)
{
    QString out;
    // A null character means outside quotes. A doubled quote closes the part and opens it again at
    // once, so 'it''s' disappears as a whole; a part left open swallows the rest of the text.
    QChar open;
    for (const QChar c : sql) {
        if (!open.isNull()) {
            if (c == open)
                open = QChar();
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"'))
            open = c;
        else
            out += c;
    }
    return out;
}

// Characters of a text as the codec counts them: a pair is one, a lone half one.
qsizetype characters(const QString& t)
{
    // A high half directly followed by a low one is stepped over as one character: D83C DFB3 C
    // counts 2, while DFB3 D83C C counts 3.
    qsizetype n = 0;
    for (qsizetype i = 0; i < t.size(); ++i, ++n)
        if (t.at(i).isHighSurrogate() && i + 1 < t.size() && t.at(i + 1).isLowSurrogate())
            ++i;
    return n;
}

}

TEST(LayerFuzz, CriteriaParseOrRefuseAndNeverMatchBothWays)
{
    Pieces pieces(20240521);
    // The handler holds for the whole process, so it is put back after the loop. DbError and the
    // standard exceptions are caught inside the loop and cannot skip that step.
    QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) {
        ADD_FAILURE() << "message printed: " << m.toStdString();
    });
    int parsed = 0;
    for (int i = 0; i < 20000; ++i) {
        const QString text = pieces.criterion();
        // x runs from -3 to 3 and is Null in about a third of the rows, close enough to the
        // generated numbers for comparisons to go both ways.
        std::vector<QVariant> row = {QVariant(pieces.below(7) - 3), QVariant(pieces.text(4)), QVariant()};
        if (pieces.below(3) == 0)
            row[0] = QVariant();
        // at() throws for a position outside the row, so a wrong position is reported below as an
        // escaped exception.
        const dao::RowValue value = [&](int position) { return row.at(size_t(position)); };
        try {
            const dao::Criteria c(text, resolve);
            // The brackets make "not" apply to the whole text; without them it could bind to the
            // first part of an "or".
            const dao::Criteria negated(QStringLiteral("not (") + text + QLatin1Char(')'), resolve);
            ++parsed;
            // Both may be false: with x Null, "x = 3" is unknown and so is its negation. Both true
            // would be a contradiction.
            EXPECT_FALSE(c.matches(value) && negated.matches(value)) << text.toStdString();
        } catch (const dao::DbError&) {
            // refused: the layer's own error, nothing else
        } catch (const std::exception& e) {
            ADD_FAILURE() << "escaped: " << e.what() << " for " << text.toStdString();
        }
    }
    qInstallMessageHandler(previous);
    // At least one text in ten must parse. Without this bound the test would still pass if a
    // change to the generator made nearly every text a refusal.
    EXPECT_GT(parsed, 2000); // the fuzz reaches past the syntax checks
}

TEST(LayerFuzz, StatementsTranslateOrAreRefusedQuickly)
{
    Pieces pieces(777);
    // An empty catalog: the translation knows no table or view.
    const dao::Catalog none;
    int translated = 0;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < 5000; ++i) {
        const QString text = pieces.statement();
        QElapsedTimer one;
        one.start();
        try {
            const dao::TranslatedStatement t = dao::translateStatement(text, none);
            ++translated;
            EXPECT_FALSE(t.sql.isEmpty());
            // The program's dialect has no comments: none reaches the engine.
            const QString outside = withoutQuoted(t.sql);
            // Quoted parts are taken out first, because '--' is among the pieces and may rightly
            // appear as a text.
            EXPECT_FALSE(outside.contains(QLatin1String("--")) || outside.contains(QLatin1String("/*")))
                << text.toStdString() << " -> " << t.sql.toStdString() << " outside: " << outside.toStdString();
        } catch (const dao::DbError&) {
        } catch (const std::exception& e) {
            ADD_FAILURE() << "escaped: " << e.what() << " for " << text.toStdString();
        }
        // Measured after the catch blocks, so a refusal has to be as quick as a translation.
        EXPECT_LT(one.elapsed(), 200) << text.toStdString();
    }
    EXPECT_GT(translated, 500);
    // Far stricter than the limit for one statement: 5000 statements in 10 seconds leave 2 ms each
    // on average.
    EXPECT_LT(timer.elapsed(), 10000);
}

TEST(LayerFuzz, CodePage932KeepsEveryCharactersPlace)
{
    Pieces pieces(932);
    for (int i = 0; i < 20000; ++i) {
        const QString text = pieces.text(12);
        const QByteArray bytes = Cp932::encode(text);
        // One or two bytes per character, whatever it is.
        EXPECT_GE(bytes.size(), characters(text));
        // For "a" and あ, two characters, 2 to 4 bytes are allowed, and the codec needs 3.
        EXPECT_LE(bytes.size(), 2 * characters(text));
        const QString back = Cp932::decode(bytes);
        // Characters are compared and not units, since a pair outside the code page comes back as
        // a single "?". The failure text gives the units in hex because broken characters do not
        // print.
        EXPECT_EQ(characters(back), characters(text)) << i << " " << QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2).toHex().toStdString();
        // canEncode must agree with the real round trip in both directions: no yes for a changed
        // text and no for an unchanged one.
        EXPECT_EQ(Cp932::canEncode(text), back == text) << i;
    }
    // Raw output of this generator is fixed by the standard, so these byte strings are the same on
    // every platform.
    std::mt19937 random(31);
    for (int i = 0; i < 20000; ++i) {
        QByteArray bytes;
        for (int n = int(random() % 16); n > 0; --n)
            bytes += char(random() % 256);
        const QString text = Cp932::decode(bytes);
        // Each unit read uses up at least one byte, even where the bytes form no valid character.
        EXPECT_LE(text.size(), bytes.size());
        // Whatever was read is written back to at most as many bytes.
        EXPECT_LE(Cp932::encode(text).size(), 2 * bytes.size());
    }
}
