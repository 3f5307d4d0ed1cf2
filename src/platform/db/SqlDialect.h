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
// Between ... And, inner, left and right joins and nested parentheses are
// understood by SQLite as written.
#include "platform/db/Catalog.h"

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

struct TranslatedStatement {
    StatementKind kind = StatementKind::Other;
    QString sql;
    // For a select whose rows are base rows: the same statement with the hidden
    // key column of every table of its FROM clause added to the select list.
    QString sqlWithKeys;
    SelectShape shape;
};

TranslatedStatement translateStatement(const QString& text, const Catalog& catalog);

// The shape of a saved query from its CREATE VIEW text (SQLite dialect).
SelectShape analyseSchemaSelect(const QString& createViewSql, const Catalog& catalog);

}
