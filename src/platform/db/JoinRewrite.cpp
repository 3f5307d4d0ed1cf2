/*
 * Turns the nested joins of a FROM clause into a flat chain in which each join adds a single table
 * to everything before it. A recursive parser builds a tree from the tokens, the tree's sides are
 * swapped where that keeps the meaning, and the chain is written out from its steps. A clause the
 * parser does not accept, or a tree that cannot be flattened, yields the original tokens, so
 * callers need no separate failure path.
 */
#include "platform/db/JoinRewrite.h"

#include <memory>
#include <optional>

namespace dao {

namespace {

enum class JoinKind { Inner, Left, Right };

struct JoinNode {
    // A table (one name token) or a join of two nodes on a condition.
    std::optional<Token> table;
    // The kind, both sides and the condition have meaning only while `table` is empty; an inner
    // node has both sides set.
    JoinKind kind = JoinKind::Inner;
    std::unique_ptr<JoinNode> left, right;
    QVector<Token> on;
};

// Recursive descent without backtracking: a null node at any level gives up the whole clause. An
// instance serves for one parse, and the token vector must outlive it because only a reference is
// held.
class Parser {
public:
    explicit Parser(const QVector<Token>& t) : t_(t) {}

    std::unique_ptr<JoinNode> parse()
    {
        auto node = source();
        // Tokens left over, such as a stray closing parenthesis, mean the clause was not fully
        // understood.
        if (!node || pos_ != t_.size())
            return nullptr;
        return node;
    }

private:
    bool at(const char* word) const { return pos_ < t_.size() && t_[pos_].isWord(word); }
    bool atSymbol(const char* s) const { return pos_ < t_.size() && t_[pos_].isSymbol(s); }
    // Knows more words than joinOperator accepts. FULL, CROSS, NATURAL and the comma end a table
    // or a condition here and are then refused there, which leaves the clause as it was.
    bool atJoin() const
    {
        return at("INNER") || at("LEFT") || at("RIGHT") || at("JOIN") || at("FULL") || at("CROSS") || at("NATURAL")
               || atSymbol(",");
    }

    std::unique_ptr<JoinNode> primary()
    {
        if (atSymbol("(")) {
            ++pos_;
            if (at("SELECT"))
                return nullptr;
            auto inner = source();
            if (!inner || !atSymbol(")"))
                return nullptr;
            ++pos_;
            return inner;
        }
        if (pos_ >= t_.size() || !t_[pos_].isName())
            return nullptr;
        auto leaf = std::make_unique<JoinNode>();
        leaf->table = t_[pos_++];
        // A table followed by anything but a join, its condition or the end
        // has an alias or more: not rewritten.
        if (pos_ < t_.size() && !atJoin() && !at("ON") && !atSymbol(")"))
            return nullptr;
        return leaf;
    }

    // A bare JOIN counts as inner, and OUTER is optional after LEFT or RIGHT. The position may
    // have advanced on failure, which is harmless since the parse then ends.
    std::optional<JoinKind> joinOperator()
    {
        JoinKind kind = JoinKind::Inner;
        if (at("INNER")) {
            ++pos_;
        } else if (at("LEFT") || at("RIGHT")) {
            kind = at("LEFT") ? JoinKind::Left : JoinKind::Right;
            ++pos_;
            if (at("OUTER"))
                ++pos_;
        }
        if (!at("JOIN"))
            return std::nullopt;
        ++pos_;
        return kind;
    }

    // Joins group to the left: "a JOIN b ON x JOIN c ON y" becomes a node of (a, b) and c.
    std::unique_ptr<JoinNode> source()
    {
        auto left = primary();
        if (!left)
            return nullptr;
        while (pos_ < t_.size() && !atSymbol(")")) {
            const auto kind = joinOperator();
            if (!kind)
                return nullptr;
            auto right = primary();
            // The condition must follow its right side directly, so "a JOIN b JOIN c ON y ON x" is
            // not rewritten.
            if (!right || !at("ON"))
                return nullptr;
            ++pos_;
            // The condition runs to the next join or the end of its nest.
            QVector<Token> on;
            int depth = 0;
            while (pos_ < t_.size()) {
                // Only a closing parenthesis at depth 0 ends the nest; those opened within the
                // condition belong to it.
                if (depth == 0 && (atJoin() || atSymbol(")")))
                    break;
                if (t_[pos_].isSymbol("("))
                    ++depth;
                if (t_[pos_].isSymbol(")"))
                    --depth;
                on.push_back(t_[pos_++]);
            }
            if (on.isEmpty() || depth != 0)
                return nullptr;
            auto node = std::make_unique<JoinNode>();
            node->kind = *kind;
            node->left = std::move(left);
            node->right = std::move(right);
            node->on = std::move(on);
            left = std::move(node);
        }
        return left;
    }

    const QVector<Token>& t_;
    qsizetype pos_ = 0;
};

// `kind` is Inner or Left here, as flatten turns each Right join around before it adds a step.
struct Step {
    JoinKind kind;
    Token table;
    QVector<Token> on;
};

// The node as a first table and joins of single tables, each onto all before it.
bool flatten(JoinNode& node, Token* first, QVector<Step>* steps)
{
    if (node.table) {
        *first = *node.table;
        return true;
    }
    // "a RIGHT JOIN b ON x" keeps the same rows as "b LEFT JOIN a ON x".
    if (node.kind == JoinKind::Right) {
        std::swap(node.left, node.right);
        node.kind = JoinKind::Left;
    } else if (node.kind == JoinKind::Inner && node.left->table && !node.right->table) {
        // Sides of an inner join may change places: "a INNER JOIN (b LEFT JOIN c ON y) ON x"
        // becomes "b LEFT JOIN c ON y INNER JOIN a ON x".
        std::swap(node.left, node.right);
    }
    // Reached by a left join onto a nest, or by a join of two nests; neither fits a chain of
    // single tables.
    if (!node.right->table)
        return false;
    // The left side goes first so that its steps precede this one, and the condition finds its
    // tables already joined.
    if (!flatten(*node.left, first, steps))
        return false;
    steps->push_back({node.kind, *node.right->table, node.on});
    return true;
}

}

QVector<Token> chainJoins(const QVector<Token>& from)
{
    auto tree = Parser(from).parse();
    // A lone table has nothing to chain and keeps even its parentheses.
    if (!tree || tree->table)
        return from;
    Token first;
    QVector<Step> steps;
    // A failure may leave the tree altered and some steps recorded; both are dropped, and `from`
    // is untouched.
    if (!flatten(*tree, &first, &steps))
        return from;
    QVector<Token> out{first};
    for (const Step& s : steps) {
        if (s.kind == JoinKind::Left)
            out.push_back({TokenKind::Word, QStringLiteral("LEFT")});
        else
            out.push_back({TokenKind::Word, QStringLiteral("INNER")});
        out.push_back({TokenKind::Word, QStringLiteral("JOIN")});
        out.push_back(s.table);
        out.push_back({TokenKind::Word, QStringLiteral("ON")});
        out += s.on;
    }
    return out;
}

}
