/*
 * Turns criterion texts and sort texts into structures that judge and order rows in memory or,
 * where the result is the same, are written as SQL. A criterion is split into tokens, parsed by
 * recursive descent into a tree whose fields are already bound to row positions, then either
 * walked for a row by evaluate or turned into a condition with parameters by compile. A sort text
 * becomes a flat list of keys used in the same two ways. The SQL form is all or nothing: one part
 * without an equivalent gives no SQL at all. A change to how values compare in evaluate has to be
 * matched in compile, or the same text would select different rows on the two paths.
 */
#include "platform/db/Criteria.h"

#include "platform/db/DbError.h"
#include "platform/db/FieldValue.h"
#include "platform/db/SqlExtensions.h"
#include "platform/db/SqlTokens.h"

#include <QDate>

#include <cmath>
#include <string>
#include <vector>

namespace dao {

// One step of a parsed criterion. Which members count depends on the type: terms for And, Or and
// Not; a alone for IsNull; a and op and b for Compare; a, b and c for Between; a and pattern for
// Like.
struct Criteria::Node {
    enum Type { And, Or, Not, Compare, IsNull, Between, Like } type;
    // And and Or hold every term of their chain, Not its one operand: a long
    // chain stays one level deep, so evaluating and freeing it needs no deep stack.
    std::vector<std::unique_ptr<Node>> terms;
    // Operands: a field position (>= 0) or a literal value.
    struct Operand {
        // Position 0 is a real field, so -1 marks a literal; value is read only then.
        int field = -1;
        QVariant value;
        QVariant get(const RowValue& row) const { return field >= 0 ? row(field) : value; }
    };
    Operand a, b, c;
    QString op;
    // Set by the Not inside Is Not Null, Not Between and Not Like. A Not in front of a whole
    // condition becomes a node of its own instead.
    bool negated = false;
    std::u32string pattern; // Like: case-folded characters, '*' and '?' as wildcards
};

namespace {

using Node = Criteria::Node;

// The characters of a text, case-folded: a surrogate pair is one character,
// and a unit that is not part of a pair stays a character of its own, so no
// text is ever invalid here.
std::u32string foldedCharacters(const QString& text)
{
    std::u32string out;
    out.reserve(size_t(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        char32_t code = c.unicode();
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            code = QChar::surrogateToUcs4(c, text.at(++i));
        // Folding gives one code for one code, so the length in characters stays as it was and '?'
        // still stands for exactly one of them.
        if (!QChar::isSurrogate(code))
            code = QChar::toCaseFolded(code);
        out.push_back(code);
    }
    return out;
}

// Recursive descent, loosest binding first: orExpr calls andExpr, which calls notExpr, which calls
// condition. So "a = 1 Or b = 2 And c = 3" groups as a = 1 Or (b = 2 And c = 3), and "Not a = 1
// And b = 2" negates the first comparison only.
class Parser {
public:
    Parser(const QString& text, const FieldResolver& resolve)
        : text_(text), tokens_(tokenize(text, Dialect::Program)), resolve_(resolve)
    {
    }

    std::unique_ptr<Node> parse()
    {
        auto node = orExpr();
        // A complete condition followed by more tokens, as in "a = 1 b = 2", is refused rather
        // than cut off after the first part.
        if (pos_ < tokens_.size())
            fail("unexpected text");
        return node;
    }

private:
    [[noreturn]] void fail(const char* why) const
    {
        throw DbError(QStringLiteral("criterion '%1': %2").arg(text_, QLatin1String(why)));
    }
    bool atWord(const char* w) const { return pos_ < tokens_.size() && tokens_[pos_].isWord(w); }
    bool atSymbol(const char* s) const { return pos_ < tokens_.size() && tokens_[pos_].isSymbol(s); }

    std::unique_ptr<Node> orExpr() { return chain(Node::Or, "OR", &Parser::andExpr); }
    std::unique_ptr<Node> andExpr() { return chain(Node::And, "AND", &Parser::notExpr); }

    // term {word term}: one node holding every term, or the term alone.
    std::unique_ptr<Node> chain(Node::Type type, const char* word, std::unique_ptr<Node> (Parser::*term)())
    {
        auto first = (this->*term)();
        // A lone term is handed up unwrapped, so a plain comparison does not gain an And and an Or
        // node around it.
        if (!atWord(word))
            return first;
        auto node = std::make_unique<Node>();
        node->type = type;
        node->terms.push_back(std::move(first));
        while (atWord(word)) {
            ++pos_;
            node->terms.push_back((this->*term)());
        }
        return node;
    }

    // Parentheses and Not nest; the program writes a few levels at most, so a
    // text nested deeper is refused before it can exhaust the stack.
    static constexpr int MaxNesting = 200;

    std::unique_ptr<Node> notExpr()
    {
        if (atWord("NOT") || atSymbol("(")) {
            // Each Not and each parenthesis counts as one level, so "Not (a = 1)" reaches 2. The
            // count goes down again only on success; after a failure the exception ends the whole
            // parse, so it need not be restored.
            if (++nesting_ > MaxNesting)
                fail("nested too deeply");
            std::unique_ptr<Node> node;
            if (atWord("NOT")) {
                ++pos_;
                node = std::make_unique<Node>();
                node->type = Node::Not;
                node->terms.push_back(notExpr());
            } else {
                ++pos_;
                node = orExpr();
                if (!atSymbol(")"))
                    fail("missing )");
                ++pos_;
            }
            --nesting_;
            return node;
        }
        return condition();
    }

    Node::Operand operand()
    {
        if (pos_ >= tokens_.size())
            fail("a value is missing");
        Node::Operand o;
        const Token& t = tokens_[pos_];
        if (t.isSymbol("-") || t.isSymbol("+")) {
            // Signs before a number, any number of them ("--5" is 5).
            bool negative = false;
            while (pos_ < tokens_.size() && (tokens_[pos_].isSymbol("-") || tokens_[pos_].isSymbol("+")))
                negative ^= tokens_[pos_++].isSymbol("-");
            // A sign belongs to a number only: "-5" is a value, while a minus before a field name
            // is refused.
            if (pos_ >= tokens_.size() || tokens_[pos_].kind != TokenKind::Number)
                fail("a number is missing after the sign");
            const double d = tokens_[pos_++].text.toDouble();
            o.value = number(negative ? -d : d);
            return o;
        }
        switch (t.kind) {
        case TokenKind::Number:
            ++pos_;
            o.value = number(t.text.toDouble());
            return o;
        case TokenKind::String:
            ++pos_;
            o.value = t.text;
            return o;
        case TokenKind::Date: {
            ++pos_;
            const QDate d = dateLiteral(t.text);
            if (!d.isValid())
                fail("not a date");
            o.value = d;
            return o;
        }
        case TokenKind::Word:
            if (t.isWord("TRUE") || t.isWord("FALSE")) {
                ++pos_;
                // True is the number -1 and False is 0, so "flag = True" matches a stored -1 and
                // not a stored 1.
                o.value = t.isWord("TRUE") ? -1 : 0;
                return o;
            }
            [[fallthrough]];
        case TokenKind::Name: {
            QString name = tokens_[pos_++].text;
            // The dot is taken only when a name follows it. Otherwise it stays unread and the
            // caller stumbles on it as a syntax error.
            if (atSymbol(".") && pos_ + 1 < tokens_.size() && tokens_[pos_ + 1].isName()) {
                name += QLatin1Char('.') + tokens_[pos_ + 1].text;
                pos_ += 2;
            }
            // The name is looked up once, here. The tree keeps just the position, so the rows
            // given later must use the same positions as this resolver.
            o.field = resolve_(name);
            return o;
        }
        default:
            fail("a field or a value is expected");
        }
    }

    static QVariant number(double d)
    {
        // Whole numbers become integers: "3.0" gives 3, while 2.5 stays a double. The bound lies
        // just below 2 to the power 53 (about 9.007e15), up to which a double holds every whole
        // number exactly, and it also keeps infinity out of the integer conversion.
        if (d == std::floor(d) && std::abs(d) < 9.0e15)
            return QVariant(qlonglong(d));
        return QVariant(d);
    }

    std::unique_ptr<Node> condition()
    {
        // Reads the left operand first, then lets the next word or symbol choose the form. Each
        // branch that returns has set the node's type.
        auto node = std::make_unique<Node>();
        node->a = operand();
        if (atWord("IS")) {
            ++pos_;
            node->type = Node::IsNull;
            if (atWord("NOT")) {
                ++pos_;
                node->negated = true;
            }
            if (!atWord("NULL"))
                fail("Null expected after Is");
            ++pos_;
            return node;
        }
        if (atWord("NOT")) {
            ++pos_;
            node->negated = true;
        }
        if (atWord("BETWEEN")) {
            ++pos_;
            node->type = Node::Between;
            node->b = operand();
            // This And separates the bounds and is consumed here, before chain can see it. In "x
            // Between 1 And 5 And y = 2" the first And ends the lower bound and the second joins
            // two conditions.
            if (!atWord("AND"))
                fail("And expected in Between");
            ++pos_;
            node->c = operand();
            return node;
        }
        if (atWord("LIKE")) {
            ++pos_;
            node->type = Node::Like;
            if (pos_ >= tokens_.size() || tokens_[pos_].kind != TokenKind::String)
                fail("a text is expected after Like");
            // The pattern has to be a literal text, so it is folded once at parsing; for each row
            // only the value is folded.
            node->pattern = foldedCharacters(tokens_[pos_++].text);
            return node;
        }
        // "x Not = 3" ends here, since after an operand Not goes only with Between and Like.
        if (node->negated)
            fail("Between or Like expected after Not");
        static const char* const ops[] = {"=", "<>", "!=", "<", ">", "<=", ">="};
        for (const char* op : ops) {
            if (atSymbol(op)) {
                ++pos_;
                node->type = Node::Compare;
                node->op = QString::fromLatin1(op);
                node->b = operand();
                return node;
            }
        }
        fail("a comparison is expected");
    }

    QString text_;
    QVector<Token> tokens_;
    // Only a reference: the resolver must outlive the parser, which it does because the parser is
    // a temporary inside the Criteria constructor.
    const FieldResolver& resolve_;
    qsizetype pos_ = 0;
    int nesting_ = 0;
};

bool isNull(const QVariant& v) { return !v.isValid() || v.isNull(); }

// Conditions are three-valued as in the engine: a comparison with Null is
// unknown, Not keeps it unknown, and only a true criterion matches a row.
enum class Truth { False, True, Unknown };

Truth truth(bool b) { return b ? Truth::True : Truth::False; }

bool isSpace32(char32_t c) { return c == U' '; }

// Like: '*' any run of characters, '?' one character; letters compared
// without case, blanks at the end of the value ignored (the collation's rule).
// Classic wildcard matching, backtracking only to the last '*'.
bool likeMatches(const std::u32string& p, const std::u32string& v)
{
    size_t i = 0, j = 0;
    // star is the place of the last '*' in the pattern and mark the place in the value where the
    // text after that '*' is being tried.
    size_t star = std::u32string::npos, mark = 0;
    for (;;) {
        // The pattern is used up: the value matches if only blanks remain. If not, control falls
        // through to the backtracking below, because the last '*' may still take more characters.
        if (j == p.size()) {
            size_t k = i;
            while (k < v.size() && isSpace32(v[k]))
                ++k;
            if (k == v.size())
                return true;
        } else if (p[j] == U'*') {
            star = j++;
            mark = i;
            continue;
        } else if (i < v.size() && (p[j] == U'?' || p[j] == v[i])) {
            ++i;
            ++j;
            continue;
        }
        // Without a '*' there is nothing to retry, and once mark is at the end of the value the
        // '*' has already taken everything.
        if (star == std::u32string::npos || mark >= v.size())
            return false;
        // Lets the '*' take one more character and tries again. With "*b" on "abb", the first b
        // matches but leaves a b over, so mark moves from 1 to 2, the second b matches and the
        // value is used up.
        j = star + 1;
        i = ++mark;
    }
}

Truth evaluate(const Node& n, const RowValue& row)
{
    switch (n.type) {
    case Node::And: {
        // One false term settles an And at once. An unknown term is only remembered, since a later
        // false one still outweighs it: Unknown And False is False, Unknown And True is Unknown.
        Truth result = Truth::True;
        for (const auto& term : n.terms) {
            const Truth t = evaluate(*term, row);
            if (t == Truth::False)
                return Truth::False;
            if (t == Truth::Unknown)
                result = Truth::Unknown;
        }
        return result;
    }
    case Node::Or: {
        // The mirror of And: one true term settles it, and an unknown one counts only if no term
        // is true.
        Truth result = Truth::False;
        for (const auto& term : n.terms) {
            const Truth t = evaluate(*term, row);
            if (t == Truth::True)
                return Truth::True;
            if (t == Truth::Unknown)
                result = Truth::Unknown;
        }
        return result;
    }
    case Node::Not: {
        const Truth t = evaluate(*n.terms.front(), row);
        return t == Truth::Unknown ? t : truth(t == Truth::False);
    }
    case Node::IsNull:
        // The one test that is never unknown, as it asks about Null itself.
        return truth(isNull(n.a.get(row)) != n.negated);
    case Node::Between: {
        const QVariant v = n.a.get(row), lo = n.b.get(row), hi = n.c.get(row);
        if (isNull(v) || isNull(lo) || isNull(hi))
            return Truth::Unknown;
        // Both bounds belong to the range. With the bounds reversed, as in Between 5 And 1, no
        // value is inside.
        const bool inside = compareValues(v, lo) >= 0 && compareValues(v, hi) <= 0;
        return truth(inside != n.negated);
    }
    case Node::Like: {
        const QVariant v = n.a.get(row);
        if (isNull(v))
            return Truth::Unknown;
        // The value is matched by its text, so a number field holding 123 matches "12*".
        return truth(likeMatches(n.pattern, foldedCharacters(v.toString())) != n.negated);
    }
    case Node::Compare: {
        const QVariant a = n.a.get(row), b = n.b.get(row);
        if (isNull(a) || isNull(b))
            return Truth::Unknown;
        const int c = compareValues(a, b);
        if (n.op == QLatin1String("="))
            return truth(c == 0);
        if (n.op == QLatin1String("<>") || n.op == QLatin1String("!="))
            return truth(c != 0);
        if (n.op == QLatin1String("<"))
            return truth(c < 0);
        if (n.op == QLatin1String(">"))
            return truth(c > 0);
        if (n.op == QLatin1String("<="))
            return truth(c <= 0);
        // Only ">=" is left, as condition stores no operators but those in its list.
        return truth(c >= 0);
    }
    }
    return Truth::False;
}

}

// The parse either returns a tree or throws, so root_ is set in every constructed object. Moving
// from a criterion empties its root_; after that neither matches nor toSql may be called on it.
Criteria::Criteria(const QString& text, const FieldResolver& resolve) : root_(Parser(text, resolve).parse()) {}
// Defined here and not in the header because destroying root_ needs the full definition of Node.
Criteria::~Criteria() = default;
Criteria::Criteria(Criteria&&) noexcept = default;

bool Criteria::matches(const RowValue& row) const
{
    // Unknown counts as no match: with x Null, neither "x = 1" nor "Not x = 1" selects the row.
    return evaluate(*root_, row) == Truth::True;
}

SortOrder::SortOrder(const QString& text, const FieldResolver& resolve)
{
    const QVector<Token> tokens = tokenize(text, Dialect::Program);
    qsizetype i = 0;
    // Each round reads one key: a name, an optional table or field part after a dot, an optional
    // direction and the comma. "t.id DESC, name" gives t.id descending, then name ascending. A
    // text without tokens gives no keys.
    while (i < tokens.size()) {
        if (!tokens[i].isName())
            throw DbError(QStringLiteral("sort '%1': a field is expected").arg(text));
        QString name = tokens[i++].text;
        if (i + 1 < tokens.size() && tokens[i].isSymbol(".") && tokens[i + 1].isName()) {
            name += QLatin1Char('.') + tokens[i + 1].text;
            i += 2;
        }
        Key key{resolve(name), false};
        if (i < tokens.size() && (tokens[i].isWord("ASC") || tokens[i].isWord("DESC"))) {
            key.descending = tokens[i].isWord("DESC");
            ++i;
        }
        keys_.push_back(key);
        if (i < tokens.size()) {
            if (!tokens[i].isSymbol(","))
                throw DbError(QStringLiteral("sort '%1': a comma is expected").arg(text));
            ++i;
        }
    }
}

namespace {

bool numberKind(ColumnKind k) { return k == ColumnKind::Integer || k == ColumnKind::Real; }

// An operand as SQL: a field's expression, or a literal as a parameter.
struct SqlOperand {
    bool field = false;
    FieldSql sql;
    QVariant value;
};

std::optional<SqlOperand> sqlOperand(const Node::Operand& o, const FieldSqlOf& fieldSql)
{
    // Nothing is returned for a field that has no SQL expression and for a null literal; compile
    // then gives up on the whole criterion.
    SqlOperand out;
    if (o.field >= 0) {
        const std::optional<FieldSql> f = fieldSql(o.field);
        if (!f || f->expression.isEmpty())
            return std::nullopt;
        out.field = true;
        out.sql = *f;
        return out;
    }
    if (isNull(o.value))
        return std::nullopt;
    out.value = o.value;
    return out;
}

// Whether a field and a literal compare in SQL as they compare in memory:
// a number field with a number, a text field with a text.
bool sameComparison(const FieldSql& field, const QVariant& literal)
{
    // Guards against the engine's own rules for comparing mixed types. Fields of kind Date and Any
    // are refused whatever the literal is.
    const StorageClass c = storageClassOf(literal);
    if (numberKind(field.kind))
        return c == StorageClass::Integer || c == StorageClass::Real;
    if (field.kind == ColumnKind::Text)
        return c == StorageClass::Text;
    return false;
}

QString compared(const FieldSql& field)
{
    // Naming the collation on the field's side makes it govern the whole comparison, including
    // both bounds of a Between, and the order when used as a sort term.
    return field.kind == ColumnKind::Text
               ? field.expression + QStringLiteral(" COLLATE ") + QLatin1String(TextCollationName)
               : field.expression;
}

bool compile(const Node& n, const FieldSqlOf& fieldSql, SqlCondition& out)
{
    // Builds the SQL from the leaves up, adding parameters in the order of their question marks.
    // "x > 1 And (y = 2 Or y = 3)" on number fields gives ((x > ?) AND ((y = ?) OR (y = ?))) with
    // 1, 2, 3. When it returns false, out may be partly filled and must be dropped, as toSql does.
    switch (n.type) {
    case Node::And:
    case Node::Or: {
        QStringList terms;
        for (const auto& term : n.terms) {
            SqlCondition part;
            if (!compile(*term, fieldSql, part))
                return false;
            terms << part.sql;
            out.parameters += part.parameters;
        }
        // The parentheses keep the grouping of the tree; without them an Or inside an And would be
        // regrouped by SQL's precedence.
        out.sql = QLatin1Char('(') + terms.join(n.type == Node::And ? QLatin1String(" AND ") : QLatin1String(" OR "))
                  + QLatin1Char(')');
        return true;
    }
    case Node::Not: {
        SqlCondition inner;
        if (!compile(*n.terms.front(), fieldSql, inner))
            return false;
        out.sql = QStringLiteral("(NOT %1)").arg(inner.sql);
        out.parameters = inner.parameters;
        return true;
    }
    case Node::IsNull: {
        const auto a = sqlOperand(n.a, fieldSql);
        if (!a || !a->field)
            return false;
        // Both texts go into one arg call, so a percent sign followed by a digit in a field's
        // expression is not taken for a place to fill.
        out.sql = QStringLiteral("(%1 %2)").arg(a->sql.expression, n.negated ? QStringLiteral("IS NOT NULL")
                                                                            : QStringLiteral("IS NULL"));
        return true;
    }
    case Node::Between: {
        const auto a = sqlOperand(n.a, fieldSql), lo = sqlOperand(n.b, fieldSql), hi = sqlOperand(n.c, fieldSql);
        // The tested operand must be a field and both bounds literals. As sqlOperand refuses null
        // literals, Null can come from the field alone, and then both forms are unknown.
        if (!a || !lo || !hi || !a->field || lo->field || hi->field || !sameComparison(a->sql, lo->value)
            || !sameComparison(a->sql, hi->value))
            return false;
        out.sql = QStringLiteral("(%1 %2BETWEEN ? AND ?)").arg(compared(a->sql), n.negated ? QStringLiteral("NOT ")
                                                                                            : QString());
        out.parameters << lo->value << hi->value;
        return true;
    }
    case Node::Like:
        return false;
    case Node::Compare: {
        auto a = sqlOperand(n.a, fieldSql), b = sqlOperand(n.b, fieldSql);
        if (!a || !b)
            return false;
        QString op = n.op == QLatin1String("!=") ? QStringLiteral("<>") : n.op;
        // Puts the field on the left, where the collation and the type check expect it. "=" and
        // "<>" read the same both ways and stay as they are.
        if (!a->field && b->field) {
            // "3 < x" is "x > 3".
            std::swap(a, b);
            if (op == QLatin1String("<"))
                op = QStringLiteral(">");
            else if (op == QLatin1String(">"))
                op = QStringLiteral("<");
            else if (op == QLatin1String("<="))
                op = QStringLiteral(">=");
            else if (op == QLatin1String(">="))
                op = QStringLiteral("<=");
        }
        // Still no field on the left after the swap means two literals, as in "1 = 1"; that stays
        // in memory.
        if (!a->field)
            return false;
        if (b->field) {
            // Two fields: numbers only, which compare alike in both.
            if (!numberKind(a->sql.kind) || !numberKind(b->sql.kind))
                return false;
            out.sql = QStringLiteral("(%1 %2 %3)").arg(a->sql.expression, op, b->sql.expression);
            return true;
        }
        if (!sameComparison(a->sql, b->value))
            return false;
        out.sql = QStringLiteral("(%1 %2 ?)").arg(compared(a->sql), op);
        out.parameters << b->value;
        return true;
    }
    }
    return false;
}

}

std::optional<SqlCondition> Criteria::toSql(const FieldSqlOf& field) const
{
    SqlCondition out;
    if (!compile(*root_, field, out))
        return std::nullopt;
    return out;
}

std::optional<QString> SortOrder::toSql(const FieldSqlOf& field) const
{
    QStringList terms;
    for (const Key& key : keys_) {
        const std::optional<FieldSql> f = field(key.field);
        // One key without a number or text form refuses the whole sort, since sorting by the
        // remaining keys would give another order.
        if (!f || f->expression.isEmpty() || (!numberKind(f->kind) && f->kind != ColumnKind::Text))
            return std::nullopt;
        terms << compared(*f) + (key.descending ? QStringLiteral(" DESC") : QString());
    }
    // Without keys this is an empty text, not a missing result, so isEmpty has to be asked before
    // an ORDER BY is built from it.
    return terms.join(QLatin1String(", "));
}

QVector<int> SortOrder::fields() const
{
    // The positions come in key order, which is the order compareKeys expects its values in.
    QVector<int> out;
    for (const Key& key : keys_)
        out << key.field;
    return out;
}

int SortOrder::compareKeys(const QVector<QVariant>& a, const QVector<QVariant>& b) const
{
    // a and b hold one value for each key, so a[i] belongs to keys_[i]; shorter lists would be
    // read past their end. The first key that differs decides, and 0 means equal in all keys.
    for (qsizetype i = 0; i < keys_.size(); ++i) {
        const int c = compareValues(a[i], b[i]);
        if (c != 0)
            return keys_[i].descending ? -c : c;
    }
    return 0;
}

int SortOrder::compare(const RowValue& a, const RowValue& b) const
{
    // The same order as compareKeys, but fetching values from the rows as it goes, so later keys
    // are not read once an earlier one differs.
    for (const Key& key : keys_) {
        const int c = compareValues(a(key.field), b(key.field));
        if (c != 0)
            return key.descending ? -c : c;
    }
    return 0;
}

}
