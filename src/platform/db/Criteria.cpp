#include "platform/db/Criteria.h"

#include "platform/db/DbError.h"
#include "platform/db/FieldValue.h"
#include "platform/db/SqlTokens.h"

#include <QDate>
#include <QRegularExpression>

#include <cmath>

namespace dao {

struct Criteria::Node {
    enum Type { And, Or, Not, Compare, IsNull, Between, Like } type;
    std::unique_ptr<Node> left, right;
    // Operands: a field position (>= 0) or a literal value.
    struct Operand {
        int field = -1;
        QVariant value;
        QVariant get(const RowValue& row) const { return field >= 0 ? row(field) : value; }
    };
    Operand a, b, c;
    QString op;
    bool negated = false;
    QRegularExpression pattern;
};

namespace {

using Node = Criteria::Node;

class Parser {
public:
    Parser(const QString& text, const FieldResolver& resolve)
        : text_(text), tokens_(tokenize(text, Dialect::Program)), resolve_(resolve)
    {
    }

    std::unique_ptr<Node> parse()
    {
        auto node = orExpr();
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

    std::unique_ptr<Node> orExpr()
    {
        auto left = andExpr();
        while (atWord("OR")) {
            ++pos_;
            auto node = std::make_unique<Node>();
            node->type = Node::Or;
            node->left = std::move(left);
            node->right = andExpr();
            left = std::move(node);
        }
        return left;
    }

    std::unique_ptr<Node> andExpr()
    {
        auto left = notExpr();
        while (atWord("AND")) {
            ++pos_;
            auto node = std::make_unique<Node>();
            node->type = Node::And;
            node->left = std::move(left);
            node->right = notExpr();
            left = std::move(node);
        }
        return left;
    }

    std::unique_ptr<Node> notExpr()
    {
        if (atWord("NOT")) {
            ++pos_;
            auto node = std::make_unique<Node>();
            node->type = Node::Not;
            node->left = notExpr();
            return node;
        }
        if (atSymbol("(")) {
            ++pos_;
            auto inner = orExpr();
            if (!atSymbol(")"))
                fail("missing )");
            ++pos_;
            return inner;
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
            ++pos_;
            if (pos_ >= tokens_.size() || tokens_[pos_].kind != TokenKind::Number)
                fail("a number is missing after the sign");
            const double d = tokens_[pos_++].text.toDouble();
            o.value = number(t.isSymbol("-") ? -d : d);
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
                o.value = t.isWord("TRUE") ? -1 : 0;
                return o;
            }
            [[fallthrough]];
        case TokenKind::Name: {
            QString name = tokens_[pos_++].text;
            if (atSymbol(".") && pos_ + 1 < tokens_.size() && tokens_[pos_ + 1].isName()) {
                name += QLatin1Char('.') + tokens_[pos_ + 1].text;
                pos_ += 2;
            }
            o.field = resolve_(name);
            return o;
        }
        default:
            fail("a field or a value is expected");
        }
    }

    static QVariant number(double d)
    {
        if (d == std::floor(d) && std::abs(d) < 9.0e15)
            return QVariant(qlonglong(d));
        return QVariant(d);
    }

    std::unique_ptr<Node> condition()
    {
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
            QString regex;
            for (const QChar ch : tokens_[pos_++].text) {
                if (ch == QLatin1Char('*'))
                    regex += QLatin1String(".*");
                else if (ch == QLatin1Char('?'))
                    regex += QLatin1Char('.');
                else
                    regex += QRegularExpression::escape(QString(ch));
            }
            node->pattern = QRegularExpression(QRegularExpression::anchoredPattern(regex + QLatin1String(" *")),
                                               QRegularExpression::CaseInsensitiveOption);
            return node;
        }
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
    const FieldResolver& resolve_;
    qsizetype pos_ = 0;
};

bool isNull(const QVariant& v) { return !v.isValid() || v.isNull(); }

bool evaluate(const Node& n, const RowValue& row)
{
    switch (n.type) {
    case Node::And:
        return evaluate(*n.left, row) && evaluate(*n.right, row);
    case Node::Or:
        return evaluate(*n.left, row) || evaluate(*n.right, row);
    case Node::Not:
        return !evaluate(*n.left, row);
    case Node::IsNull:
        return isNull(n.a.get(row)) != n.negated;
    case Node::Between: {
        const QVariant v = n.a.get(row), lo = n.b.get(row), hi = n.c.get(row);
        if (isNull(v) || isNull(lo) || isNull(hi))
            return false;
        const bool inside = compareValues(v, lo) >= 0 && compareValues(v, hi) <= 0;
        return inside != n.negated;
    }
    case Node::Like: {
        const QVariant v = n.a.get(row);
        if (isNull(v))
            return false;
        return n.pattern.match(v.toString()).hasMatch() != n.negated;
    }
    case Node::Compare: {
        const QVariant a = n.a.get(row), b = n.b.get(row);
        if (isNull(a) || isNull(b))
            return false; // a comparison with Null is never true
        const int c = compareValues(a, b);
        if (n.op == QLatin1String("="))
            return c == 0;
        if (n.op == QLatin1String("<>") || n.op == QLatin1String("!="))
            return c != 0;
        if (n.op == QLatin1String("<"))
            return c < 0;
        if (n.op == QLatin1String(">"))
            return c > 0;
        if (n.op == QLatin1String("<="))
            return c <= 0;
        return c >= 0;
    }
    }
    return false;
}

}

Criteria::Criteria(const QString& text, const FieldResolver& resolve) : root_(Parser(text, resolve).parse()) {}
Criteria::~Criteria() = default;
Criteria::Criteria(Criteria&&) noexcept = default;

bool Criteria::matches(const RowValue& row) const
{
    return evaluate(*root_, row);
}

SortOrder::SortOrder(const QString& text, const FieldResolver& resolve)
{
    const QVector<Token> tokens = tokenize(text, Dialect::Program);
    qsizetype i = 0;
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

int SortOrder::compare(const RowValue& a, const RowValue& b) const
{
    for (const Key& key : keys_) {
        const int c = compareValues(a(key.field), b(key.field));
        if (c != 0)
            return key.descending ? -c : c;
    }
    return 0;
}

}
