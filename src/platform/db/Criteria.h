#pragma once
// Criterion texts of FindFirst and Filter, and sort texts of Sort, evaluated
// on the rows a recordset holds. The forms: a field compared with a number,
// with a text in '..' or ".." (the quote doubled inside), with a #date# or
// with another field, by = <> < > <= >=; Is [Not] Null; [Not] Between a And b;
// [Not] Like with * and ? as wildcards; joined by And, Or, Not and
// parentheses, in any case and with any blanks. Field names are matched as
// every name is (case and width ignored, [..] allowed, table.field too).
// Conditions are three-valued: one on Null is unknown, Not keeps it unknown,
// and a row matches only a true criterion. Parentheses and Not nest at most
// 200 deep; a deeper text is refused as a syntax error.
#include "platform/db/Catalog.h"

#include <QString>
#include <QVariant>
#include <QVector>

#include <functional>
#include <memory>
#include <optional>

namespace dao {

// Returns the position of a field in a row; throws DbError for a name the set lacks.
using FieldResolver = std::function<int(const QString& name)>;
// Returns the value of a row at a position.
using RowValue = std::function<QVariant(int position)>;

// A field as the set's statement says it: an SQL expression and the kind of
// its values. A field without one (an expression column) has no FieldSql.
struct FieldSql {
    QString expression;
    ColumnKind kind = ColumnKind::Any;
};
using FieldSqlOf = std::function<std::optional<FieldSql>(int position)>;

// An SQL condition with its values as parameters (?), in the order they stand.
struct SqlCondition {
    QString sql;
    QVector<QVariant> parameters;
};

class Criteria {
public:
    // Parses and binds the text; throws DbError on a syntax error or an unknown field.
    Criteria(const QString& text, const FieldResolver& resolve);
    ~Criteria();
    Criteria(Criteria&&) noexcept;
    bool matches(const RowValue& row) const;
    // The criterion as an SQL condition that selects exactly the rows it
    // matches, or nothing when a part of it has no such form: only numbers
    // compared with number fields, texts with text fields (in the text
    // collation), Is Null, and And, Or, Not over them (SQL's three-valued
    // logic is the criteria's own). Like, dates, and a text compared with a
    // number stay in memory.
    std::optional<SqlCondition> toSql(const FieldSqlOf& field) const;

    struct Node;

private:
    std::unique_ptr<Node> root_;
};

class SortOrder {
public:
    // "field [ASC|DESC], ..." ; throws DbError for an unknown field.
    SortOrder(const QString& text, const FieldResolver& resolve);
    bool isEmpty() const { return keys_.isEmpty(); }
    // Negative, zero or positive as row a sorts before, with or after row b.
    int compare(const RowValue& a, const RowValue& b) const;
    // The sort as SQL sort terms in the same order (Null first, texts in the
    // text collation), or nothing when a field has no number or text form.
    std::optional<QString> toSql(const FieldSqlOf& field) const;
    // The fields sorted by, and the order of two rows by their values of them.
    QVector<int> fields() const;
    int compareKeys(const QVector<QVariant>& a, const QVector<QVariant>& b) const;

private:
    struct Key {
        int field;
        bool descending;
    };
    QVector<Key> keys_;
};

}
