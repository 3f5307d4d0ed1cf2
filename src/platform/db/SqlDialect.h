#pragma once
// Translation of the program's statements, written in the original engine's
// dialect, into SQLite statements. This is the one place that knows the
// dialect:
// - "SELECT DISTINCTROW" drops the word (the joins give base rows anyway);
// - the aggregate First is registered with the connection (SqlExtensions);
// - an output alias used in another expression of the same select list is
//   replaced by that alias's expression ([スペア]/([スペア]+[ｽﾍﾟｱﾐｽ]));
// - "/" always divides as floating point, "&" joins texts, Mod is "%";
// - [..] and `..` are names, "..." and '...' are texts, #m/d/yyyy# a date;
// - names are matched without case and width and written as the schema
//   spells them; a trailing ";" is dropped.
// - a nest of joins to the right (RIGHT JOIN (... INNER JOIN (...))) becomes
//   the same join as a chain from the left (JoinRewrite), unless the select
//   list holds a bare * (its columns follow the order of the joins).
// Between ... And, inner, left and right joins and nested parentheses are
// understood by SQLite as written.
#include "platform/db/Catalog.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

namespace dao {

// Result columns named with this prefix carry the key of one base row of a
// result row ("__key:ハンデ"); the layer hides them and writes through them.
inline const QString HiddenKeyPrefix = QStringLiteral("__key:");

struct SelectShape {
    QStringList fromTables;        // tables and saved queries named in the FROM clause
    QVector<JoinEquality> joins;   // its join conditions, with those of the saved queries it reads
    bool rowsAreBaseRows = false;  // no grouping, DISTINCT, aggregate, union or sub-select
};

enum class StatementKind { Select, Insert, Update, Delete, Other };

// A select of base rows in an order of its own, cut into the pieces from
// which a narrowed or re-sorted form of it is built: more conditions joined
// to its own, sort terms put before its own, and its tables' keys after
// them, so that rows equal in its order always come in one order (the same
// in every narrowed form).
struct NarrowingParts {
    bool possible = false;  // base rows with keys, an ORDER BY, no LIMIT
    QString selectFrom;     // SELECT ... FROM ..., with the hidden key columns
    QString where;          // its own condition, empty when none
    QString order;          // its own sort terms
    QString keyOrder;       // its tables' keys, as sort terms
    // The statement with the condition joined to its own and the sort terms
    // put before its own (either may be empty).
    QString statement(const QString& condition = QString(), const QString& leadingOrder = QString()) const;
};

struct TranslatedStatement {
    StatementKind kind = StatementKind::Other;
    QString sql;
    // For a select whose rows are base rows: the same statement with the hidden
    // key column of every table of its FROM clause added to the select list.
    QString sqlWithKeys;
    SelectShape shape;
    NarrowingParts narrowing;
};

TranslatedStatement translateStatement(const QString& text, const Catalog& catalog);

// The shape of a saved query from its CREATE VIEW text (SQLite dialect).
SelectShape analyseSchemaSelect(const QString& createViewSql, const Catalog& catalog);

// A saved query in its own order, as the pieces from which a re-sorted form
// of it is written with one sort: its select without the ORDER BY, and its
// sort terms named by its own columns (each term is one of its columns, as
// its select list names it). Empty when the query has no such order.
struct ViewOrder {
    QString unordered;
    QString order;
    bool possible() const { return !unordered.isEmpty() && !order.isEmpty(); }
};
ViewOrder analyseSchemaOrder(const QString& createViewSql);

// The kinds of a saved query's columns that SQLite cannot name (no declared
// type): the number aggregates of number columns ("Max(データ項目.S10) AS
// 最高点" is a number; Count is one always). By column name.
QHash<QString, ColumnKind> analyseSchemaAggregateKinds(const QString& createViewSql, const Catalog& catalog);

}
