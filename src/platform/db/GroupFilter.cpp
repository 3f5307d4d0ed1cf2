/*
 * Rewrites the token list of a grouped select so that conditions on grouping columns filter rows
 * before grouping. It works on tokens and parenthesis depths alone, without knowledge of the
 * tables: clauses are found by their keywords at depth 0, the GROUP BY list becomes a set of
 * upper-case column references, and the HAVING clause is cut into terms that are checked against
 * that set. The statement is then put together again in clause order. Whenever the shape is not
 * one it handles, the input tokens come back unchanged.
 */
#include "platform/db/GroupFilter.h"

#include <QSet>
#include <QStringList>

namespace dao {

namespace {

// Both parentheses of a pair get the depth outside them: "a ( b )" gives 0 0 1 0. Hence the step
// down before the depth is stored and the step up after it.
QVector<int> depthsOf(const QVector<Token>& t)
{
    QVector<int> d(t.size());
    int depth = 0;
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t[i].isSymbol(")"))
            --depth;
        d[i] = depth;
        if (t[i].isSymbol("("))
            ++depth;
    }
    return d;
}

// The first of `words` at depth 0 within [from, to), or -1. Keywords of a sub-select in
// parentheses lie deeper and are passed over.
qsizetype topLevel(const QVector<Token>& t, const QVector<int>& d, qsizetype from, qsizetype to,
                   std::initializer_list<const char*> words)
{
    for (qsizetype i = from; i < to; ++i)
        if (d[i] == 0)
            for (const char* w : words)
                if (t[i].isWord(w))
                    return i;
    return -1;
}

bool isAggregate(const QString& name)
{
    // A name absent from this set counts as an ordinary function, and its term may move. An
    // aggregate cannot be evaluated in WHERE, so one that statements use in HAVING has to be
    // listed here.
    static const QSet<QString> names = {QStringLiteral("COUNT"), QStringLiteral("SUM"), QStringLiteral("AVG"),
                                        QStringLiteral("MIN"), QStringLiteral("MAX"), QStringLiteral("FIRST"),
                                        QStringLiteral("LAST"), QStringLiteral("TOTAL"),
                                        QStringLiteral("GROUP_CONCAT"), QStringLiteral("STDEV"),
                                        QStringLiteral("VAR")};
    return names.contains(name.toUpper());
}

// The column references of a stretch of tokens ("試合.シーズンID", "ID"), in
// upper case; false when it holds something that cannot move (an aggregate,
// a sub-select, a parameter).
bool columnsOf(const QVector<Token>& t, qsizetype begin, qsizetype end, QStringList* columns)
{
    static const QSet<QString> operators = {QStringLiteral("AND"), QStringLiteral("OR"), QStringLiteral("NOT"),
                                            QStringLiteral("BETWEEN"), QStringLiteral("IN"), QStringLiteral("IS"),
                                            QStringLiteral("NULL"), QStringLiteral("LIKE"), QStringLiteral("TRUE"),
                                            QStringLiteral("FALSE")};
    for (qsizetype i = begin; i < end; ++i) {
        const Token& tok = t[i];
        // Placeholders are bound by position, and moving one ahead of others would change which
        // value it receives.
        if (tok.isWord("SELECT") || tok.isSymbol("?"))
            return false;
        // The operator list applies to plain words only. A name token of another kind that is
        // spelled like an operator still counts as a column.
        if (!tok.isName() || (tok.kind == TokenKind::Word && operators.contains(tok.text.toUpper())))
            continue;
        if (i + 1 < end && t[i + 1].isSymbol("(")) {
            if (isAggregate(tok.text))
                return false;
            continue; // a function of its arguments, which are checked in turn
        }
        QString column = tok.text;
        if (i + 2 < end && t[i + 1].isSymbol(".") && t[i + 2].isName()) {
            column += QLatin1Char('.') + t[i + 2].text;
            // Skips the dot and the column name; the loop's own step then leaves the qualified
            // name behind.
            i += 2;
        }
        *columns << column.toUpper();
    }
    return true;
}

QString referenceText(const QVector<Token>& t, qsizetype begin, qsizetype end)
{
    // A grouping term that is a bare column, perhaps in parentheses.
    while (end - begin >= 3 && t[begin].isSymbol("(") && t[end - 1].isSymbol(")"))
        ++begin, --end;
    // References are compared by spelling, so "ID" in HAVING does not match "試合.ID" in GROUP BY,
    // and such a term stays where it is.
    if (end - begin == 1 && t[begin].isName())
        return t[begin].text.toUpper();
    if (end - begin == 3 && t[begin].isName() && t[begin + 1].isSymbol(".") && t[begin + 2].isName())
        return (t[begin].text + QLatin1Char('.') + t[begin + 2].text).toUpper();
    // An expression gives an empty text, which the caller leaves out of the grouping set.
    return QString();
}

} // namespace

QVector<Token> moveGroupTermsToWhere(const QVector<Token>& t)
{
    if (t.isEmpty() || !t.first().isWord("SELECT"))
        return t;
    const QVector<int> d = depthsOf(t);
    const qsizetype size = t.size();
    // Each part of a compound select has clauses of its own, and the search below would mix them
    // up.
    if (topLevel(t, d, 1, size, {"UNION", "INTERSECT", "EXCEPT"}) >= 0)
        return t;
    const qsizetype group = topLevel(t, d, 1, size, {"GROUP"});
    const qsizetype having = topLevel(t, d, 1, size, {"HAVING"});
    // An absent HAVING is -1 and so less than `group`; this one comparison covers both a missing
    // and a misplaced clause.
    if (group < 0 || having < group || group + 1 >= size || !t[group + 1].isWord("BY"))
        return t;
    qsizetype havingEnd = topLevel(t, d, having + 1, size, {"ORDER", "LIMIT", "WINDOW"});
    if (havingEnd < 0)
        havingEnd = size;
    const qsizetype where = topLevel(t, d, 1, group, {"WHERE"});

    // The grouping columns.
    QSet<QString> grouping;
    // Commas inside a function's arguments lie deeper and do not split. Reaching `having` closes
    // the last term, which no comma follows.
    for (qsizetype begin = group + 2, k = begin; k <= having; ++k)
        if (k == having || (d[k] == 0 && t[k].isSymbol(","))) {
            const QString reference = referenceText(t, begin, k);
            if (!reference.isEmpty())
                grouping.insert(reference);
            begin = k + 1;
        }

    // The HAVING terms joined by AND at its top level (a BETWEEN's AND belongs to it).
    struct Term {
        qsizetype begin, end;
        bool moves;
    };
    QVector<Term> terms;
    qsizetype begin = having + 1;
    // In "a BETWEEN 1 AND 5 AND b = 2" the first AND only clears this flag; the second one ends
    // the term.
    bool inBetween = false;
    for (qsizetype k = having + 1; k <= havingEnd; ++k) {
        // An OR inside parentheses lies deeper, does not stop the rewrite, and moves or stays with
        // its whole term.
        if (k < havingEnd && d[k] == d[having] && t[k].isWord("OR"))
            return t; // an OR at the top joins terms that cannot move apart
        if (k < havingEnd && d[k] == d[having] && t[k].isWord("BETWEEN")) {
            inBetween = true;
            continue;
        }
        // havingEnd is one past the last token, so it is tested before t[k] or d[k] is read; it
        // closes the final term.
        if (k == havingEnd || (d[k] == d[having] && t[k].isWord("AND"))) {
            if (k < havingEnd && inBetween) {
                inBetween = false;
                continue;
            }
            QStringList columns;
            // An empty stretch, or a term that names no column at all, stays in HAVING.
            const bool plain = k > begin && columnsOf(t, begin, k, &columns) && !columns.isEmpty();
            bool moves = plain;
            // One column outside the GROUP BY list holds back the whole term, since its value may
            // differ between the rows of a group.
            for (const QString& c : columns)
                moves = moves && grouping.contains(c);
            terms.push_back({begin, k, moves});
            begin = k + 1;
        }
    }
    bool anyMoves = false, anyStays = false;
    for (const Term& term : terms)
        (term.moves ? anyMoves : anyStays) = true;
    // Leaves early so that an unaffected statement does not even gain parentheses.
    if (!anyMoves)
        return t;

    // Joins the terms of one sort in their old order, each in its own parentheses so that its
    // operators cannot bind to its new neighbours.
    auto join = [&](bool moving) {
        QVector<Token> out;
        for (const Term& term : terms) {
            if (term.moves != moving)
                continue;
            if (!out.isEmpty())
                out.push_back({TokenKind::Word, QStringLiteral("AND")});
            out.push_back({TokenKind::Symbol, QStringLiteral("(")});
            out += t.mid(term.begin, term.end - term.begin);
            out.push_back({TokenKind::Symbol, QStringLiteral(")")});
        }
        return out;
    };
    const QVector<Token> moved = join(true);
    const QVector<Token> kept = join(false);

    QVector<Token> out;
    if (where >= 0) {
        out += t.mid(0, where + 1);
        // The old condition must be enclosed: in "a = 1 OR b = 2 AND moved" the AND would bind to
        // b = 2 alone and let rows with a = 1 past the moved term.
        out.push_back({TokenKind::Symbol, QStringLiteral("(")});
        out += t.mid(where + 1, group - where - 1);
        out.push_back({TokenKind::Symbol, QStringLiteral(")")});
        out.push_back({TokenKind::Word, QStringLiteral("AND")});
    } else {
        out += t.mid(0, group);
        out.push_back({TokenKind::Word, QStringLiteral("WHERE")});
    }
    out += moved;
    out += t.mid(group, having - group);
    // With every term moved, the HAVING keyword has to go too, as it cannot stand without a
    // condition.
    if (anyStays) {
        out.push_back(t[having]);
        out += kept;
    }
    // Empty when HAVING was the last clause, because havingEnd is then the token count.
    out += t.mid(havingEnd);
    return out;
}

}
