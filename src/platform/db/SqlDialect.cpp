/*
 * Turns statements of the program's SQL dialect into SQLite's by rewriting a vector of tokens, and
 * reads the structure of selects kept in the schema. translateStatement runs the steps in a fixed
 * order: aliases replaced, names spelled as in the catalog, joins and HAVING rearranged, then the
 * tokens rendered as text. From the same final tokens it works out the shape, the hidden key
 * columns and the pieces that NarrowingParts::statement later joins into narrowed queries. The
 * analyseSchema functions use the same helpers on SQLite text. Nothing is kept between calls but
 * two constant word sets; token positions and depths hold just for the vector they were taken
 * from.
 */
#include "platform/db/SqlDialect.h"

#include "platform/db/DbError.h"
#include "platform/db/JoinRewrite.h"
#include "platform/db/NameFolding.h"
#include "platform/db/SqlTokens.h"

#include <QDate>
#include <QSet>

#include <algorithm>
#include <functional>

namespace dao {

namespace {

// Words that cannot be a plain name when written bare. Aggregate names such as COUNT are not among
// them, so callers tell a function from a column by the parenthesis after it. MOD is here because
// it is an operator, which render writes as %.
const QSet<QString>& keywords()
{
    static const QSet<QString> words = [] {
        QSet<QString> s;
        for (const char* w :
             {"SELECT", "DISTINCT", "ALL", "FROM", "WHERE", "GROUP", "BY", "HAVING", "ORDER", "ASC", "DESC",
              "AS", "ON", "INNER", "LEFT", "RIGHT", "FULL", "OUTER", "CROSS", "JOIN", "NATURAL", "USING",
              "AND", "OR", "NOT", "BETWEEN", "IN", "IS", "NULL", "LIKE", "GLOB", "ESCAPE", "EXISTS", "CASE",
              "WHEN", "THEN", "ELSE", "END", "UNION", "INTERSECT", "EXCEPT", "INSERT", "INTO", "VALUES",
              "DEFAULT", "UPDATE", "SET", "DELETE", "LIMIT", "OFFSET", "CAST", "COLLATE", "TRUE", "FALSE",
              "CREATE", "DROP", "TABLE", "VIEW", "INDEX", "TRIGGER", "PRIMARY", "KEY", "UNIQUE",
              "REFERENCES", "CHECK", "CONSTRAINT", "FOREIGN", "WITH", "RECURSIVE", "IF", "TEMP", "REPLACE",
              "MOD", "WINDOW"})
            s.insert(QString::fromLatin1(w));
        return s;
    }();
    return words;
}

// A Name token is never a keyword, whatever its text, so a quoted column called Order stays a
// column. The test ignores case, as the set holds capitals.
bool isKeyword(const Token& t)
{
    return t.kind == TokenKind::Word && keywords().contains(t.text.toUpper());
}

// Looks at the name alone. Callers also check that "(" follows, or a column called Count would
// make a statement an aggregate.
bool isAggregateName(const QString& name)
{
    static const QSet<QString> names = {QStringLiteral("COUNT"), QStringLiteral("SUM"), QStringLiteral("AVG"),
                                        QStringLiteral("MIN"), QStringLiteral("MAX"), QStringLiteral("FIRST"),
                                        QStringLiteral("LAST"), QStringLiteral("TOTAL"),
                                        QStringLiteral("GROUP_CONCAT"), QStringLiteral("STDEV"),
                                        QStringLiteral("VAR")};
    return names.contains(name.toUpper());
}

// A name token that is not a keyword.
bool isNameToken(const Token& t)
{
    return t.kind == TokenKind::Name || (t.kind == TokenKind::Word && !isKeyword(t));
}

// The nesting depth of each token. A parenthesis gets the depth outside it, since ")" lowers the
// count before it is stored and "(" raises it after: "a ( b ) c" gives 0 0 1 0 0. So both
// parentheses of a top-level call belong to the top level and its arguments do not.
QVector<int> depths(const QVector<Token>& t)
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

// The position of the first token outside parentheses that is one of the words, or -1. The
// earliest token wins, not the earliest word of the list. A word in a sub-select is passed over,
// so an inner WHERE or ORDER is not taken for the statement's own. The depths must come from these
// very tokens: after tokens are inserted or removed they have to be computed again.
qsizetype findTopLevel(const QVector<Token>& t, const QVector<int>& d, qsizetype from,
                       std::initializer_list<const char*> words)
{
    for (qsizetype i = from; i < t.size(); ++i) {
        if (d[i] != 0)
            continue;
        for (const char* w : words)
            if (t[i].isWord(w))
                return i;
    }
    return -1;
}

// Positions in the token vector it was read from, not copies, so it is void once that vector
// changes. Without a top-level SELECT all positions stay -1 and there are no items.
struct SelectList {
    qsizetype select = -1; // index of SELECT
    qsizetype first = -1;  // first token of the first item
    qsizetype from = -1;   // index of FROM, or the end
    struct Item {
        qsizetype begin, end; // expression tokens [begin, end)
        QString alias;        // empty when none
    };
    QVector<Item> items;
};

// Splits the select list at its top-level commas. In "SELECT a, Max(b, c) AS m FROM t" the items
// are tokens [1, 2) and [3, 9), the second with alias m; the comma between b and c is at depth 1
// and does not split. An alias is recognised only after an explicit AS.
SelectList readSelectList(const QVector<Token>& t, const QVector<int>& d)
{
    SelectList list;
    list.select = findTopLevel(t, d, 0, {"SELECT"});
    if (list.select < 0)
        return list;
    qsizetype i = list.select + 1;
    // Skipped so that the first item starts at its expression; callers that care about DISTINCT
    // look for it themselves.
    while (i < t.size() && (t[i].isWord("DISTINCT") || t[i].isWord("ALL")))
        ++i;
    list.first = i;
    list.from = findTopLevel(t, d, i, {"FROM"});
    // A select without FROM ends its list at the next clause, or at the end of the tokens.
    const qsizetype end = list.from < 0 ? findTopLevel(t, d, i, {"WHERE", "GROUP", "HAVING", "ORDER", "UNION",
                                                              "LIMIT"})
                                        : list.from;
    const qsizetype stop = end < 0 ? t.size() : end;
    // From here on the position is usable as the end of the list even without a FROM, so callers
    // must check that the token there really is FROM.
    if (list.from < 0)
        list.from = stop;
    qsizetype begin = i;
    // The loop runs one step past the last token of the list: reaching the stop closes the last
    // item as a comma closes the others.
    for (qsizetype k = i; k <= stop; ++k) {
        if (k == stop || (d[k] == 0 && t[k].isSymbol(","))) {
            SelectList::Item item{begin, k, QString()};
            // Three tokens are the least that leave an expression before "AS name". The item then
            // ends before AS, so its range holds the expression alone.
            if (k - begin >= 3 && t[k - 2].isWord("AS") && t[k - 1].isName()) {
                item.alias = t[k - 1].text;
                item.end = k - 2;
            }
            // Nothing between two commas makes no item.
            if (k > begin)
                list.items.push_back(item);
            begin = k + 1;
        }
    }
    return list;
}

// Tables and saved queries named anywhere in the statement.
QVector<const TableInfo*> referencedTables(const QVector<Token>& t, const Catalog& catalog)
{
    // Looks through the whole statement, sub-selects included. A token after a dot is a column and
    // is skipped. Each table is listed once, as a pointer into the catalog, which must outlive the
    // result.
    QVector<const TableInfo*> tables;
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (!isNameToken(t[i]) || (i > 0 && t[i - 1].isSymbol(".")))
            continue;
        if (const TableInfo* table = catalog.find(t[i].text))
            if (!tables.contains(table))
                tables.push_back(table);
    }
    return tables;
}

bool isColumnOf(const QVector<const TableInfo*>& tables, const QString& name)
{
    return std::any_of(tables.begin(), tables.end(), [&](const TableInfo* t) { return t->column(name); });
}

// Replaces, in the select list, every bare use of another item's alias by
// that item's expression in parentheses.
QVector<Token> substituteAliases(const QVector<Token>& t, const Catalog& catalog)
{
    // SQLite does not let one item of a select list use the alias of another, so "SELECT a + b AS
    // s, s * 2 AS d" becomes "SELECT a + b AS s, (a + b) * 2 AS d". Without the parentheses the
    // second item would compute a + b * 2.
    const QVector<int> d = depths(t);
    const SelectList list = readSelectList(t, d);
    if (list.select < 0 || list.items.isEmpty())
        return t;
    const QVector<const TableInfo*> tables = referencedTables(t, catalog);
    // Folded alias to item position; of two items with the same alias the later one is kept.
    QHash<QString, int> aliasItem;
    for (qsizetype i = 0; i < list.items.size(); ++i)
        if (!list.items[i].alias.isEmpty())
            aliasItem.insert(foldName(list.items[i].alias), int(i));
    if (aliasItem.isEmpty())
        return t;

    // The original engine refuses an alias that refers to itself through
    // others; a chain deeper than any statement needs, or a replacement that
    // grows the statement beyond all sense (each level can multiply it), is
    // refused as well, before it costs time or memory.
    constexpr int MaxAliasDepth = 32;
    // The depth limit is not enough by itself: if each alias uses the one before it twice, thirty
    // levels already give about a thousand million tokens. The count runs over all items together,
    // not for each item.
    constexpr qsizetype MaxTokens = 200000;
    // The items on the path now being expanded. A mark is taken back when its item is done, so an
    // alias may be used several times in one expression, but not inside itself.
    QVector<bool> expanding(list.items.size(), false);
    qsizetype produced = 0;
    std::function<QVector<Token>(int, int)> expand = [&](int item, int level) {
        // The item itself is level 0, so 32 nested replacements pass and the next one throws.
        if (level > MaxAliasDepth)
            throw DbError(QStringLiteral("aliases nested too deeply: %1").arg(list.items[item].alias));
        expanding[item] = true;
        const SelectList::Item& it = list.items[item];
        QVector<Token> out;
        for (qsizetype k = it.begin; k < it.end; ++k) {
            const Token& tok = t[k];
            // A name after a dot is a column of a named table, one before a dot is a table, and
            // one before "(" is a function; none of these can be an alias.
            const bool bare = isNameToken(tok) && !(k > 0 && t[k - 1].isSymbol("."))
                              && !(k + 1 < t.size() && (t[k + 1].isSymbol(".") || t[k + 1].isSymbol("(")));
            if (bare) {
                const auto found = aliasItem.constFind(foldName(tok.text));
                // A real column of the statement's tables goes before an alias of the same name.
                // An item that uses its own alias, as in "x + 1 AS x", is also left alone, because
                // x there can only mean something outside the item.
                if (found != aliasItem.constEnd() && *found != item && !isColumnOf(tables, tok.text)) {
                    // Reached through another item: with "b + 1 AS a, a + 1 AS b", expanding a
                    // leads to b, which leads back to a while a is still marked.
                    if (expanding[*found])
                        throw DbError(QStringLiteral("circular reference caused by alias '%1'").arg(tok.text));
                    out.push_back({TokenKind::Symbol, QStringLiteral("(")});
                    out += expand(*found, level + 1);
                    out.push_back({TokenKind::Symbol, QStringLiteral(")")});
                    continue;
                }
            }
            out.push_back(tok);
            if (++produced > MaxTokens)
                throw DbError(QStringLiteral("statement too large after replacing its aliases"));
        }
        expanding[item] = false;
        return out;
    };

    // The list is written anew between two unchanged parts. SELECT and a DISTINCT are copied up to
    // the first item, then each item follows with its own comma and AS.
    QVector<Token> out(t.begin(), t.begin() + list.first);
    for (qsizetype i = 0; i < list.items.size(); ++i) {
        if (i > 0)
            out.push_back({TokenKind::Symbol, QStringLiteral(",")});
        out += expand(int(i), 0);
        if (!list.items[i].alias.isEmpty()) {
            out.push_back({TokenKind::Word, QStringLiteral("AS")});
            out.push_back({TokenKind::Name, list.items[i].alias});
        }
    }
    // Aliases used after the list, as in WHERE or ORDER BY, stay as they are, since SQLite
    // resolves them there itself.
    out += QVector<Token>(t.begin() + list.from, t.end());
    return out;
}

// Writes every name the catalog knows as the schema spells it.
QVector<Token> canonicalNames(const QVector<Token>& t, const Catalog& catalog)
{
    // Changes the kind and text of tokens but not their number or order. Lookups read the input
    // and writes go to the copy, so a name already respelled cannot affect a later one. Names that
    // become Name tokens are quoted by render; a name nothing matches goes through as written and
    // is left for SQLite to judge.
    const QVector<const TableInfo*> tables = referencedTables(t, catalog);
    QHash<QString, QString> aliases;
    for (qsizetype i = 1; i < t.size(); ++i)
        if (t[i - 1].isWord("AS") && t[i].isName())
            aliases.insert(foldName(t[i].text), t[i].text);

    // Two passes, so that an exact spelling in any of the tables goes before a looser match in an
    // earlier one.
    auto columnOfReferenced = [&](const QString& name) -> QString {
        for (const TableInfo* table : tables)
            for (const ColumnInfo& c : table->columns)
                if (c.name == name)
                    return c.name;
        for (const TableInfo* table : tables)
            if (const ColumnInfo* c = table->column(name))
                return c->name;
        return QString();
    };
    // The last resort, for names whose table the catalog cannot tell, such as a column behind a
    // table alias. The first table that has the column decides the spelling.
    auto anyColumn = [&](const QString& name) -> QString {
        for (const TableInfo& table : catalog.all())
            if (const ColumnInfo* c = table.column(name))
                return c->name;
        return QString();
    };

    QVector<Token> out = t;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const Token& tok = t[i];
        // Keywords stay Word tokens, so they are written without quotes.
        if (tok.kind == TokenKind::Word && isKeyword(tok)) {
            out[i].text = tok.text.toUpper();
            continue;
        }
        if (!tok.isName())
            continue;
        const bool qualifier = i + 1 < t.size() && t[i + 1].isSymbol(".");
        const bool qualified = i >= 2 && t[i - 1].isSymbol(".");
        // A table name can stand before "(" too, as in "INSERT INTO t (a, b)", so a word the
        // catalog knows is not taken for a function.
        const bool function = tok.kind == TokenKind::Word && i + 1 < t.size() && t[i + 1].isSymbol("(")
                              && !catalog.find(tok.text);
        const bool aliasDefinition = i > 0 && t[i - 1].isWord("AS");
        QString canonical;
        // The alias keeps the spelling the program gave it, even if a column has the same name in
        // another spelling, because the result column is named by it.
        if (aliasDefinition) {
            canonical = tok.text;
        } else if (function) {
            continue;
        } else if (qualifier) {
            // A qualifier the catalog does not know, such as a table alias, is left as written.
            if (const TableInfo* table = catalog.find(tok.text))
                canonical = table->name;
        } else if (qualified) {
            // Two tokens back is the table: in "t . c" the column is at i and t at i - 2.
            const TableInfo* table = catalog.find(t[i - 2].text);
            const ColumnInfo* c = table ? table->column(tok.text) : nullptr;
            canonical = c ? c->name : anyColumn(tok.text);
        } else {
            // A bare name is tried as a column of the statement's tables, then as an alias, then
            // as a table, and at last as a column of any table. Columns come first here as in
            // substituteAliases, so both steps read the same name the same way.
            canonical = columnOfReferenced(tok.text);
            if (canonical.isEmpty())
                canonical = aliases.value(foldName(tok.text));
            if (canonical.isEmpty())
                if (const TableInfo* table = catalog.find(tok.text))
                    canonical = table->name;
            if (canonical.isEmpty())
                canonical = anyColumn(tok.text);
        }
        if (!canonical.isEmpty()) {
            out[i].kind = TokenKind::Name;
            out[i].text = canonical;
        }
    }
    return out;
}

// A text that is no valid date stops the translation with an error instead of reaching a
// comparison. In ISO form, year before month before day, dates compare as text in their true
// order.
QString isoDate(const QString& literal)
{
    const QDate d = dateLiteral(literal);
    if (!d.isValid())
        throw DbError(QStringLiteral("not a date: #%1#").arg(literal));
    return d.toString(Qt::ISODate);
}

// Writes the tokens as SQLite text with one blank between them. The insertion is raw SQL put in
// before the token at insertAt, after the last one when insertAt is the token count, and nowhere
// at -1; it must bring its own leading comma and blank. Because the spacing is uniform, two pieces
// of SQL with the same tokens give the same text, which havingOnGroupsToWhere relies on.
QString render(const QVector<Token>& t, qsizetype insertAt = -1, const QString& insertion = QString())
{
    QString out;
    bool glue = true; // no blank before the next token
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (i == insertAt)
            out += insertion;
        const Token& tok = t[i];
        QString fragment;
        switch (tok.kind) {
        case TokenKind::Word:
            fragment = tok.text.compare(QLatin1String("MOD"), Qt::CaseInsensitive) == 0 ? QStringLiteral("%")
                                                                                      : tok.text;
            break;
        case TokenKind::Name:
            fragment = quoteName(tok.text);
            break;
        case TokenKind::String:
            fragment = quoteString(tok.text);
            break;
        case TokenKind::Number:
            fragment = tok.text;
            break;
        case TokenKind::Date:
            fragment = quoteString(isoDate(tok.text));
            break;
        case TokenKind::Symbol:
            // SQLite cuts the quotient of two whole numbers: 7 / 2 gives 3, while 7 * 1.0 / 2
            // gives 3.5.
            if (tok.text == QLatin1String("/"))
                fragment = QStringLiteral("* 1.0 /");
            else if (tok.text == QLatin1String("&"))
                fragment = QStringLiteral("||");
            else
                fragment = tok.text;
            break;
        }
        // No blank on either side of a dot: it suppresses the one before itself here, and as glue
        // the one before the next token.
        const bool dot = tok.isSymbol(".");
        if (!glue && !dot)
            out += QLatin1Char(' ');
        out += fragment;
        glue = dot;
    }
    // The loop does not reach this position, so an insertion at the very end is added here.
    if (insertAt == t.size())
        out += insertion;
    return out;
}

// Finds the tables of the FROM clause, the column equalities that join them, and whether each
// result row stands for particular stored rows. Tables may be listed twice, for a table joined to
// itself. fromIndex may be null; otherwise it gets the position of the top-level FROM, or -1.
SelectShape shapeOf(const QVector<Token>& t, const Catalog& catalog, qsizetype* fromIndex)
{
    SelectShape shape;
    const QVector<int> d = depths(t);
    const SelectList list = readSelectList(t, d);
    if (fromIndex)
        *fromIndex = -1;
    if (list.select < 0)
        return shape;
    const bool distinct = list.select + 1 < t.size() && t[list.select + 1].isWord("DISTINCT");
    // Grouped or combined selects have rows that stand for several stored rows, so no key could
    // name the row behind one.
    bool aggregate = findTopLevel(t, d, list.select, {"GROUP", "HAVING", "UNION", "INTERSECT", "EXCEPT"}) >= 0;
    // Searches at every depth, so an aggregate inside a larger expression such as "1 + Count(*)"
    // counts as well.
    for (qsizetype k = list.first; k < list.from && k + 1 < t.size(); ++k)
        if (t[k].kind == TokenKind::Word && t[k + 1].isSymbol("(") && isAggregateName(t[k].text))
            aggregate = true;
    bool derived = false;
    if (list.from < t.size() && t[list.from].isWord("FROM")) {
        if (fromIndex)
            *fromIndex = list.from;
        qsizetype end = findTopLevel(t, d, list.from + 1,
                                     {"WHERE", "GROUP", "HAVING", "ORDER", "UNION", "INTERSECT", "EXCEPT",
                                      "LIMIT", "WINDOW"});
        if (end < 0)
            end = t.size();
        for (qsizetype k = list.from + 1; k < end; ++k) {
            const Token& tok = t[k];
            // Rows of a sub-select in FROM cannot be traced to a table here.
            if (tok.isWord("SELECT"))
                derived = true;
            if (!tok.isName() || isKeyword(tok))
                continue;
            const Token& prev = t[k - 1];
            // A table name follows FROM, JOIN, "(" or a comma. A parenthesis in an ON condition
            // also comes before a name, but that one has a dot after it and so is a qualifier.
            const bool follows = k == list.from + 1 || prev.isWord("JOIN") || prev.isSymbol("(")
                                 || prev.isSymbol(",");
            const bool qualifier = k + 1 < end && t[k + 1].isSymbol(".");
            if (follows && !qualifier) {
                if (const TableInfo* table = catalog.find(tok.text)) {
                    shape.fromTables << table->name;
                    // The joins inside a saved query count as the statement's own, so what is
                    // known of its tables is not lost by reading through the query.
                    if (table->isView)
                        shape.joins += table->joins;
                }
            }
            // Matches the seven tokens of "a.x = b.y", at k to k + 6. Other join conditions are
            // not recorded, nor are equalities in which the catalog lacks a table or column.
            if (qualifier && k + 6 < end && t[k + 2].isName() && t[k + 3].isSymbol("=") && t[k + 4].isName()
                && t[k + 5].isSymbol(".") && t[k + 6].isName()) {
                const TableInfo* left = catalog.find(tok.text);
                const TableInfo* right = catalog.find(t[k + 4].text);
                const ColumnInfo* lc = left ? left->column(t[k + 2].text) : nullptr;
                const ColumnInfo* rc = right ? right->column(t[k + 6].text) : nullptr;
                if (lc && rc)
                    shape.joins.push_back({left->name, lc->name, right->name, rc->name});
            }
        }
    }
    shape.rowsAreBaseRows = !distinct && !aggregate && !derived && !shape.fromTables.isEmpty();
    return shape;
}

// A FROM clause nested to the right becomes a chain from the left, when the
// columns of the select list do not depend on the order of the joins.
QVector<Token> chainNestedJoins(const QVector<Token>& t)
{
    // Applies to a single select that starts the statement; all others come back unchanged. It
    // matters to tieBreakTables, which gives up on a FROM clause with parentheses.
    const QVector<int> d = depths(t);
    const SelectList list = readSelectList(t, d);
    if (list.select != 0 || list.from >= t.size() || !t[list.from].isWord("FROM"))
        return t;
    if (findTopLevel(t, d, 0, {"UNION", "INTERSECT", "EXCEPT"}) >= 0)
        return t;
    // A bare * lists the columns in the order of the tables, so another join order would move
    // them. "t.*" has three tokens and passes: its columns stay where they are.
    for (const SelectList::Item& item : list.items)
        if (item.end - item.begin == 1 && t[item.begin].isSymbol("*"))
            return t;
    qsizetype end = findTopLevel(t, d, list.from + 1, {"WHERE", "GROUP", "HAVING", "ORDER", "LIMIT", "WINDOW"});
    if (end < 0)
        end = t.size();
    const QVector<Token> from = t.mid(list.from + 1, end - list.from - 1);
    const QVector<Token> chained = chainJoins(from);
    if (chained.size() == from.size() && std::equal(chained.begin(), chained.end(), from.begin(), [](const Token& a, const Token& b) {
            return a.kind == b.kind && a.text == b.text;
        }))
        return t;
    QVector<Token> out = t.mid(0, list.from + 1);
    out += chained;
    out += t.mid(end);
    return out;
}

// A HAVING condition on grouping columns alone picks the same groups as the
// same condition on the rows before they are grouped, and SQLite can then
// use an index for it (the standings of one season: "HAVING 試合.シーズンID
// = 5"). The condition moves into the WHERE clause when it holds no
// aggregate, no sub-select, and no column but number columns the statement
// groups by (a text column groups its texts by the text collation, so a
// condition on the text itself could tell the rows of one group apart).
QVector<Token> havingOnGroupsToWhere(const QVector<Token>& t, const Catalog& catalog)
{
    // Turns "WHERE a GROUP BY g HAVING g = 5 ORDER BY x" into "WHERE (a) AND (g = 5) GROUP BY g
    // ORDER BY x". On the first thing that does not fit, the tokens come back unchanged, so a
    // refusal costs speed and not correctness. Names must already be in catalog spelling, as terms
    // are compared by their text.
    const QVector<int> d = depths(t);
    if (t.isEmpty() || !t.first().isWord("SELECT") || findTopLevel(t, d, 0, {"UNION", "INTERSECT", "EXCEPT"}) >= 0)
        return t;
    const qsizetype group = findTopLevel(t, d, 0, {"GROUP"});
    const qsizetype having = findTopLevel(t, d, 0, {"HAVING"});
    // A missing HAVING is -1 and so less than group, which this test covers too.
    if (group < 0 || having < group || group + 1 >= t.size() || !t[group + 1].isWord("BY"))
        return t;
    qsizetype end = findTopLevel(t, d, having + 1, {"ORDER", "LIMIT", "WINDOW"});
    if (end < 0)
        end = t.size();
    // The grouping terms as written.
    QSet<QString> groups;
    qsizetype begin = group + 2;
    // Going on to HAVING itself closes the last term, as there is no comma after it.
    for (qsizetype k = group + 2; k <= having; ++k) {
        if (k == having || (d[k] == 0 && t[k].isSymbol(","))) {
            groups.insert(render(t.mid(begin, k - begin)));
            begin = k + 1;
        }
    }
    const QVector<Token> condition = t.mid(having + 1, end - having - 1);
    if (condition.isEmpty())
        return t;
    for (qsizetype k = 0; k < condition.size(); ++k) {
        const Token& tok = condition[k];
        // A sub-select may refer to columns not looked at here. A "?" is bound by its place among
        // the others, and the move could change that place.
        if (tok.isWord("SELECT") || tok.isSymbol("?"))
            return t;
        // Keywords such as IN, AND or NOT may stand before a parenthesis without being functions;
        // the tokens inside it are checked in their turn.
        if (tok.kind == TokenKind::Word && k + 1 < condition.size() && condition[k + 1].isSymbol("(")) {
            if (isAggregateName(tok.text) || !isKeyword(tok))
                return t; // an aggregate or another function
            continue;
        }
        if (!isNameToken(tok))
            continue;
        // A column: table.column or a bare name, standing as a grouping term.
        QString reference;
        const TableInfo* table = nullptr;
        QString column;
        if (k + 2 < condition.size() && condition[k + 1].isSymbol(".") && isNameToken(condition[k + 2])) {
            reference = render(condition.mid(k, 3));
            table = catalog.find(tok.text);
            column = condition[k + 2].text;
            // The dot and the column are done with; otherwise the column would be checked again as
            // a bare name.
            k += 2;
        } else {
            reference = render(condition.mid(k, 1));
            // A bare name must belong to just one table of the whole catalog, not merely of this
            // statement, or its kind would be uncertain.
            for (const TableInfo& candidate : catalog.all())
                if (candidate.column(tok.text)) {
                    if (table)
                        return t; // which table's column is not said
                    table = &candidate;
                }
            column = tok.text;
        }
        const ColumnInfo* info = table ? table->column(column) : nullptr;
        // The column must be written as in GROUP BY: a grouping by "t.g" is not matched by a bare
        // "g" in the condition, even if both are the same column.
        if (!groups.contains(reference) || !info
            || (info->kind != ColumnKind::Integer && info->kind != ColumnKind::Real))
            return t;
    }
    QVector<Token> out;
    const qsizetype where = findTopLevel(t, d, 0, {"WHERE"});
    const auto symbol = [](const char* s) { return Token{TokenKind::Symbol, QString::fromLatin1(s)}; };
    // Both conditions get parentheses because AND binds tighter than OR: "a OR b AND c" would let
    // rows through on a alone.
    if (where >= 0 && where < group) {
        out = t.mid(0, where + 1);
        out << symbol("(");
        out += t.mid(where + 1, group - where - 1);
        out << symbol(")") << Token{TokenKind::Word, QStringLiteral("AND")};
    } else {
        out = t.mid(0, group);
        out << Token{TokenKind::Word, QStringLiteral("WHERE")};
    }
    out << symbol("(");
    out += condition;
    out << symbol(")");
    // The grouping is copied up to HAVING, and the rest goes on after its condition.
    out += t.mid(group, having - group);
    out += t.mid(end);
    return out;
}

// The keys that make a total order after the statement's own sort terms.
// Every base row of a result row is named by the rows of a few of its tables:
// a table joined on its own unique column to a column of another table (a
// player beside his game, the game's マーク row beside its データ項目 row) has
// one row for each row of that table, unless that table's row may be missing
// (the right side of a LEFT JOIN). So the keys of the tables that no other
// names are enough; they come in the order the statement sorts by them, so
// that SQLite can often take the order from an index. When the FROM clause
// is no chain of joins, every table's key is written.
QStringList tieBreakTables(const QVector<Token>& t, const QVector<int>& d, qsizetype fromIndex,
                           const SelectShape& shape, const Catalog& catalog, const QStringList& tables)
{
    // Example: games joined to their season on the season's unique ID. One game row fixes one
    // season row, so the game's key alone orders the result fully, and the season's key would be a
    // needless sort term.
    qsizetype end = findTopLevel(t, d, fromIndex + 1, {"WHERE", "GROUP", "HAVING", "ORDER", "LIMIT", "WINDOW"});
    if (end < 0)
        end = t.size();
    // Tables to the right of a LEFT JOIN. Their row can be absent, and an absent row names no
    // other.
    QSet<QString> nullable;
    for (qsizetype k = fromIndex + 1; k < end; ++k) {
        // Any parenthesis counts, also one in an ON condition. Returning all the tables is always
        // right, just with more terms than needed.
        if (t[k].isSymbol("(") || t[k].isSymbol(",") || t[k].isWord("RIGHT") || t[k].isWord("FULL"))
            return tables;
        if (t[k].isWord("LEFT")) {
            qsizetype n = k + 1;
            if (n < end && t[n].isWord("OUTER"))
                ++n;
            if (n + 1 < end && t[n].isWord("JOIN"))
                if (const TableInfo* table = catalog.find(t[n + 1].text))
                    nullable.insert(table->name);
        }
    }
    const auto unique = [&](const QString& table, const QString& column) {
        const TableInfo* info = catalog.find(table);
        const ColumnInfo* c = info ? info->column(column) : nullptr;
        return c && c->unique;
    };
    // U names T: T is joined on a unique column of its own to U, whose row is always there.
    const auto names = [&](const QString& u, const QString& table) {
        for (const JoinEquality& j : shape.joins) {
            if (j.leftTable == table && j.rightTable == u && u != table && unique(table, j.leftColumn) && !nullable.contains(u))
                return true;
            if (j.rightTable == table && j.leftTable == u && u != table && unique(table, j.rightColumn) && !nullable.contains(u))
                return true;
        }
        return false;
    };
    // A table that many rows of another may share, such as the season above. It must not be taken
    // first: the season names no game, so both keys would be kept where the game's alone is
    // enough.
    const auto lookup = [&](const QString& table) {
        for (const JoinEquality& j : shape.joins) {
            if (j.leftTable == table && unique(table, j.leftColumn) && !unique(j.rightTable, j.rightColumn))
                return true;
            if (j.rightTable == table && unique(table, j.rightColumn) && !unique(j.leftTable, j.leftColumn))
                return true;
        }
        return false;
    };
    // The tables in the order the statement sorts by them, then as they stand.
    QStringList preferred;
    const qsizetype order = findTopLevel(t, d, fromIndex, {"ORDER"});
    // Starts after ORDER BY and looks for "table.column". Without an ORDER it starts at the end
    // and finds nothing.
    for (qsizetype k = order < 0 ? t.size() : order + 2; k + 2 < t.size(); ++k)
        if (t[k + 1].isSymbol(".") && t[k].isName())
            if (const TableInfo* table = catalog.find(t[k].text))
                if (tables.contains(table->name) && !preferred.contains(table->name) && !lookup(table->name))
                    preferred << table->name;
    for (const QString& table : tables)
        if (!preferred.contains(table) && !lookup(table))
            preferred << table;
    // Lookup tables come last but are not dropped: one that no kept table names, perhaps because
    // its only neighbour may be missing, still needs its key for a total order.
    for (const QString& table : tables)
        if (!preferred.contains(table))
            preferred << table;
    QStringList kept;
    QSet<QString> named;
    for (const QString& table : preferred) {
        if (named.contains(table))
            continue;
        kept << table;
        named.insert(table);
        // Everything the tables kept so far name, directly or through others.
        for (bool grew = true; grew;) {
            grew = false;
            for (const QString& other : tables) {
                if (named.contains(other))
                    continue;
                for (const QString& u : std::as_const(named))
                    if (names(u, other)) {
                        // The insertion can rearrange the set this loop walks, so the loop must be
                        // left at once; the outer one then starts over, because the new table may
                        // name further ones.
                        named.insert(other);
                        grew = true;
                        break;
                    }
            }
        }
    }
    return kept;
}

// "SELECT * FROM <saved query> [WHERE ...] ORDER BY ..." of a saved query in
// an order of its own: SQLite would sort the query's rows in its order and
// then again in the statement's. Written with the query's select without
// its order, and its order after the statement's terms (rows equal in the
// statement's order come in the query's order), the rows are sorted once.
// Empty when the statement is not of this form.
QString resortedSavedQuery(const QVector<Token>& t, const Catalog& catalog)
{
    // Seven tokens is the shortest form: SELECT * FROM v ORDER BY x.
    if (t.size() < 7 || !t[0].isWord("SELECT") || !t[1].isSymbol("*") || !t[2].isWord("FROM") || !t[3].isName())
        return QString();
    const TableInfo* view = catalog.find(t[3].text);
    if (!view || !view->isView || view->orderColumns.isEmpty())
        return QString();
    const QVector<int> d = depths(t);
    // Whatever else follows the name, such as an alias, a comma or a join, makes it another form.
    if (!t[4].isWord("WHERE") && !t[4].isWord("ORDER"))
        return QString();
    // With a LIMIT, for one, the order decides which rows are kept, not just how they are
    // arranged.
    if (findTopLevel(t, d, 4, {"GROUP", "HAVING", "LIMIT", "OFFSET", "UNION", "INTERSECT", "EXCEPT", "WINDOW", "JOIN"}) >= 0)
        return QString();
    const qsizetype order = findTopLevel(t, d, 4, {"ORDER"});
    if (order < 0 || order + 2 >= t.size() || !t[order + 1].isWord("BY"))
        return QString();
    for (qsizetype k = 4; k < order; ++k)
        if (d[k] == 0 && t[k].isSymbol(","))
            return QString();
    // The sub-select bears the saved query's own name, so terms written as "query.column" still
    // resolve. Its text is already SQLite's and must not go through render, which would translate
    // its operators again. Both values go in with one arg call, so a percent sign in the first is
    // not taken for the second's place.
    QString sql = QStringLiteral("SELECT * FROM (%1) AS %2").arg(view->unorderedSelect, quoteName(view->name));
    if (order > 4)
        sql += QLatin1Char(' ') + render(t.mid(4, order - 4));
    return sql + QStringLiteral(" ORDER BY ") + render(t.mid(order + 2)) + QStringLiteral(", ") + view->orderColumns;
}

// The pieces of a select of base rows for its narrowed forms.
NarrowingParts narrowingParts(const QVector<Token>& t, qsizetype fromIndex, const QString& keyColumns,
                              const QStringList& keyTerms)
{
    // keyTerms: "table"."key" of each table of the FROM clause.
    NarrowingParts parts;
    // Cuts the statement at WHERE and ORDER BY so that a condition or a leading sort can be put in
    // later without parsing again. Callers must look at `possible` first: on an early return the
    // pieces are empty.
    const QVector<int> d = depths(t);
    // A condition added to a select with LIMIT would choose from all the rows instead of the
    // limited ones, and on grouped or combined selects it would act before the grouping or on one
    // part alone.
    if (findTopLevel(t, d, fromIndex, {"LIMIT", "OFFSET", "GROUP", "HAVING", "UNION", "INTERSECT", "EXCEPT"}) >= 0)
        return parts;
    qsizetype order = findTopLevel(t, d, fromIndex, {"ORDER"});
    if (order < 0 || order + 1 >= t.size() || !t[order + 1].isWord("BY"))
        return parts;
    const qsizetype where = findTopLevel(t, d, fromIndex, {"WHERE"});
    const qsizetype headEnd = where >= 0 ? where : order;
    // FROM comes before headEnd, so fromIndex still points at the right token in the shortened
    // vector, and the key columns land at the end of the select list.
    parts.selectFrom = render(t.mid(0, headEnd), fromIndex, keyColumns);
    if (where >= 0)
        parts.where = render(t.mid(where + 1, order - where - 1));
    parts.order = render(t.mid(order + 2));
    parts.keyOrder = keyTerms.join(QLatin1String(", "));
    parts.possible = !parts.order.isEmpty() && !parts.keyOrder.isEmpty();
    return parts;
}

}

// Needs pieces marked possible; with an empty order the text would have a stray comma. The
// parentheses keep each side whole: "a OR b" narrowed by c gives "(a OR b) AND (c)". The leading
// order sorts first, the statement's own order settles its ties, and the keys settle what is left,
// so the rows come in the same order on each reading.
QString NarrowingParts::statement(const QString& condition, const QString& leadingOrder) const
{
    QString sql = selectFrom;
    if (!where.isEmpty() && !condition.isEmpty())
        sql += QStringLiteral(" WHERE (%1) AND (%2)").arg(where, condition);
    else if (!where.isEmpty() || !condition.isEmpty())
        sql += QStringLiteral(" WHERE ") + (where.isEmpty() ? condition : where);
    sql += QStringLiteral(" ORDER BY ");
    if (!leadingOrder.isEmpty())
        sql += leadingOrder + QStringLiteral(", ");
    return sql + order + QStringLiteral(", ") + keyOrder;
}

// Throws DbError on an empty statement, an invalid date or aliases that cannot be resolved. The
// order of steps matters: aliases are replaced before names are quoted, HAVING is compared after
// names have one spelling, and the shape is read last, so its positions fit the tokens that are
// rendered.
TranslatedStatement translateStatement(const QString& text, const Catalog& catalog)
{
    QVector<Token> t = tokenize(text, Dialect::Program);
    while (!t.isEmpty() && t.last().isSymbol(";"))
        t.removeLast();
    // SQLite has no such word. Dropping it, unlike writing DISTINCT, leaves the rows base rows.
    t.erase(std::remove_if(t.begin(), t.end(), [](const Token& x) { return x.isWord("DISTINCTROW"); }), t.end());
    if (t.isEmpty())
        throw DbError(QStringLiteral("empty statement"));

    TranslatedStatement result;
    const Token& first = t.first();
    // A select in parentheses is of this kind too, but its SELECT lies at depth 1, so the steps
    // that look for one at the top level leave it alone.
    if (first.isWord("SELECT") || first.isSymbol("("))
        result.kind = StatementKind::Select;
    else if (first.isWord("INSERT"))
        result.kind = StatementKind::Insert;
    else if (first.isWord("UPDATE"))
        result.kind = StatementKind::Update;
    else if (first.isWord("DELETE"))
        result.kind = StatementKind::Delete;

    // The original dialect allows "DELETE * FROM t" and "DELETE t.* FROM t".
    if (result.kind == StatementKind::Delete) {
        // Removes what stands between DELETE and FROM, which SQLite does not accept. A DELETE
        // without FROM is left as it is.
        qsizetype from = 1;
        while (from < t.size() && !t[from].isWord("FROM"))
            ++from;
        if (from < t.size())
            t.erase(t.begin() + 1, t.begin() + from);
    }

    if (result.kind == StatementKind::Select)
        t = substituteAliases(t, catalog);
    t = canonicalNames(t, catalog);
    if (result.kind == StatementKind::Select) {
        t = chainNestedJoins(t);
        t = havingOnGroupsToWhere(t, catalog);
    }
    result.sql = render(t);
    if (result.kind != StatementKind::Select)
        return result;
    // Replaces the text alone. The shape below is still read from the tokens, where the saved
    // query stands by its name.
    if (const QString resorted = resortedSavedQuery(t, catalog); !resorted.isEmpty())
        result.sql = resorted;

    qsizetype fromIndex = -1;
    result.shape = shapeOf(t, catalog, &fromIndex);
    if (result.shape.rowsAreBaseRows && fromIndex > 0) {
        QString keys;
        QStringList keyed;
        for (const QString& name : result.shape.fromTables) {
            const TableInfo* table = catalog.find(name);
            // A saved query gets no key here, and a table joined to itself gets one, not two
            // columns of the same name. The search includes the quotes, so a table whose name is
            // the beginning of another's is not mistaken for it.
            if (!table || table->isView || keys.contains(quoteName(HiddenKeyPrefix + name)))
                continue;
            keys += QStringLiteral(", %1.%2 AS %3")
                        .arg(quoteName(name), quoteName(table->keyColumn), quoteName(HiddenKeyPrefix + name));
            keyed << name;
        }
        if (!keys.isEmpty()) {
            // The keys come after the visible columns, whose positions are therefore the same in
            // both texts.
            result.sqlWithKeys = render(t, fromIndex, keys);
            QStringList keyTerms;
            for (const QString& name : tieBreakTables(t, depths(t), fromIndex, result.shape, catalog, keyed))
                keyTerms << quoteName(name) + QLatin1Char('.') + quoteName(catalog.find(name)->keyColumn);
            result.narrowing = narrowingParts(t, fromIndex, keys, keyTerms);
        }
    }
    return result;
}

// Reads the shape of a saved query from its CREATE VIEW text, of which everything before the first
// SELECT is dropped. Aliases need no replacing, as SQLite has already accepted the statement. A
// text without SELECT gives an empty shape.
SelectShape analyseSchemaSelect(const QString& createViewSql, const Catalog& catalog)
{
    QVector<Token> t = tokenize(createViewSql, Dialect::Sqlite);
    const auto select = std::find_if(t.begin(), t.end(), [](const Token& x) { return x.isWord("SELECT"); });
    if (select == t.end())
        return {};
    t.erase(t.begin(), select);
    while (!t.isEmpty() && t.last().isSymbol(";"))
        t.removeLast();
    return shapeOf(canonicalNames(t, catalog), catalog, nullptr);
}

namespace {

// Tokens of a schema text written back as they are (render translates the
// program's dialect, which a schema text is not).
QString renderSqlite(const QVector<Token>& t)
{
    // A "/" must stay as it is here: with render's factor of 1.0, a whole-number division in the
    // saved query would start to give fractions.
    QString out;
    bool glue = true;
    for (const Token& tok : t) {
        QString fragment;
        switch (tok.kind) {
        case TokenKind::Name: fragment = quoteName(tok.text); break;
        case TokenKind::String: fragment = quoteString(tok.text); break;
        default: fragment = tok.text; break;
        }
        const bool dot = tok.isSymbol(".");
        if (!glue && !dot)
            out += QLatin1Char(' ');
        out += fragment;
        glue = dot;
    }
    return out;
}

}

// Splits a saved query into its select without order and that order said in its result columns,
// since outside a sub-select nothing else can be named. "SELECT a.x AS p, a.y AS q FROM a ORDER BY
// a.x DESC, q" gives the order "p" DESC, "q". One term that cannot be said so makes the whole
// result empty, because part of an order would sort differently.
ViewOrder analyseSchemaOrder(const QString& createViewSql)
{
    QVector<Token> t = tokenize(createViewSql, Dialect::Sqlite);
    const auto select = std::find_if(t.begin(), t.end(), [](const Token& x) { return x.isWord("SELECT"); });
    if (select == t.end())
        return {};
    t.erase(t.begin(), select);
    while (!t.isEmpty() && t.last().isSymbol(";"))
        t.removeLast();
    const QVector<int> d = depths(t);
    // Without its order, a select with LIMIT would return other rows, not the same ones
    // rearranged.
    if (findTopLevel(t, d, 0, {"UNION", "INTERSECT", "EXCEPT", "LIMIT", "OFFSET", "WINDOW"}) >= 0)
        return {};
    const qsizetype order = findTopLevel(t, d, 0, {"ORDER"});
    if (order < 0 || order + 2 >= t.size() || !t[order + 1].isWord("BY"))
        return {};
    const SelectList list = readSelectList(t, d);
    if (list.select != 0 || list.items.isEmpty())
        return {};
    const auto same = [](const Token& a, const Token& b) {
        if (a.kind != b.kind)
            return false;
        return a.isName() ? foldName(a.text) == foldName(b.text) : a.text.compare(b.text, Qt::CaseInsensitive) == 0;
    };
    QStringList terms;
    qsizetype begin = order + 2;
    // The end of the tokens closes the last term like a comma.
    for (qsizetype k = begin; k <= t.size(); ++k) {
        if (k < t.size() && !(d[k] == 0 && t[k].isSymbol(",")))
            continue;
        qsizetype end = k;
        QString direction;
        // The direction is taken off before comparing, since the select list has none, and put
        // back after the column's name.
        if (end - begin >= 2 && (t[end - 1].isWord("ASC") || t[end - 1].isWord("DESC"))) {
            direction = QLatin1Char(' ') + t[end - 1].text.toUpper();
            --end;
        }
        // The term is one of the select list's items, by its expression or its name.
        QString column;
        for (const SelectList::Item& item : list.items) {
            const bool byName = end - begin == 1 && !item.alias.isEmpty() && t[begin].isName()
                                && foldName(t[begin].text) == foldName(item.alias);
            // The expression must match token for token, so "a.x" and a bare "x" are different
            // terms here even when they mean the same column.
            const bool byExpression = !item.alias.isEmpty() && item.end - item.begin == end - begin
                                      && std::equal(t.begin() + begin, t.begin() + end, t.begin() + item.begin, same);
            if (byName || byExpression) {
                column = item.alias;
                break;
            }
        }
        // Also the way out for an item without an alias, for which there is no sure name.
        if (column.isEmpty())
            return {};
        terms << quoteName(column) + direction;
        begin = k + 1;
    }
    ViewOrder view;
    view.unordered = renderSqlite(t.mid(0, order));
    view.order = terms.join(QLatin1String(", "));
    return view;
}

// SQLite reports no declared type for a computed column, so the kind is derived from the function
// and the column it is applied to. The result is keyed by alias as written; a column that is
// missing from it has no known kind.
QHash<QString, ColumnKind> analyseSchemaAggregateKinds(const QString& createViewSql, const Catalog& catalog)
{
    QHash<QString, ColumnKind> kinds;
    QVector<Token> t = tokenize(createViewSql, Dialect::Sqlite);
    const auto select = std::find_if(t.begin(), t.end(), [](const Token& x) { return x.isWord("SELECT"); });
    if (select == t.end())
        return kinds;
    t.erase(t.begin(), select);
    const QVector<int> d = depths(t);
    if (findTopLevel(t, d, 0, {"UNION", "INTERSECT", "EXCEPT"}) >= 0)
        return kinds;
    const SelectList list = readSelectList(t, d);
    const QVector<const TableInfo*> tables = referencedTables(t, catalog);
    for (const SelectList::Item& item : list.items) {
        // name ( [DISTINCT] column | table . column | * )
        const qsizetype n = item.end - item.begin;
        // Four tokens is the shortest call, as in "Sum ( x )". Without an alias there is no name
        // to file the kind under.
        if (item.alias.isEmpty() || n < 4 || t[item.begin].kind != TokenKind::Word || !t[item.begin + 1].isSymbol("(")
            || !t[item.end - 1].isSymbol(")"))
            continue;
        const QString function = t[item.begin].text.toUpper();
        qsizetype a = item.begin + 2;
        if (t[a].isWord("DISTINCT"))
            ++a;
        const qsizetype argEnd = item.end - 1;
        // A count is a whole number whatever it counts, so the argument need not be understood,
        // and "*" is fine.
        if (function == QLatin1String("COUNT")) {
            kinds.insert(item.alias, ColumnKind::Integer);
            continue;
        }
        const ColumnInfo* column = nullptr;
        // One token is a bare column, looked for in the tables the select names; three are
        // "table.column". Larger expressions leave the column null and are passed over. Columns of
        // saved queries are not used.
        if (argEnd - a == 1 && t[a].isName()) {
            for (const TableInfo* table : tables)
                if (!table->isView)
                    if (const ColumnInfo* c = table->column(t[a].text)) {
                        if (column && column->kind != c->kind)
                            column = nullptr; // of two tables, and not alike
                        else
                            column = c;
                    }
        } else if (argEnd - a == 3 && t[a].isName() && t[a + 1].isSymbol(".") && t[a + 2].isName()) {
            if (const TableInfo* table = catalog.find(t[a].text))
                column = table->isView ? nullptr : table->column(t[a + 2].text);
        }
        // Text and other kinds are left out, so a MAX over a text column gets no entry.
        if (!column || (column->kind != ColumnKind::Integer && column->kind != ColumnKind::Real))
            continue;
        // These two give a fraction even over whole numbers: the average of 1 and 2 is 1.5. A sum,
        // maximum or minimum keeps the kind of its column.
        if (function == QLatin1String("AVG") || function == QLatin1String("TOTAL"))
            kinds.insert(item.alias, ColumnKind::Real);
        else if (function == QLatin1String("SUM") || function == QLatin1String("MAX") || function == QLatin1String("MIN"))
            kinds.insert(item.alias, column->kind);
    }
    return kinds;
}

}
