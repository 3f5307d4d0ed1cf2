#pragma once
// What the layer knows of the database's tables and saved queries: their
// names and columns as the schema spells them, the columns' kinds and limits,
// each table's key, and the joins of each saved query. Read from the schema
// when a connection opens; connections to files of the same schema share one
// catalog (see loadShared), so opening the database for each operation does
// not read the schema's details again. A shared catalog never changes.
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

struct sqlite3;

namespace dao {

enum class ColumnKind { Integer, Real, Text, Date, Any };

struct ColumnInfo {
    QString name;
    QString declaredType;
    ColumnKind kind = ColumnKind::Any;
    qint64 minimum = 0;   // Integer: the range the column holds
    qint64 maximum = 0;
    int maxLength = 0;    // Text: most characters, 0 = no limit
    bool notNull = false;
    bool unique = false;      // a one-column key or unique index
    bool rowidAlias = false;  // INTEGER PRIMARY KEY
    bool counter = false;     // numbered by the engine on append (AUTOINCREMENT)
    bool hasDefault = false;  // a DEFAULT clause gives it a value on append
};

// Kind and limits from a declared type: SMALLINT (16 bits), TINYINT or BYTE
// (0..255), INTEGER or LONG (32 bits), REAL or DOUBLE, TEXT(n), TEXT, DATE.
ColumnInfo describeDeclaredType(const QString& declaredType);

// "leftTable.leftColumn = rightTable.rightColumn" in a join condition.
struct JoinEquality {
    QString leftTable, leftColumn, rightTable, rightColumn;
};

struct TableInfo {
    QString name;
    bool isView = false;
    QVector<ColumnInfo> columns;
    QString keyColumn;               // tables: the column that names a row ("rowid" when none)
    bool insertTriggers = false;     // tables: a trigger runs on append
    QStringList baseTables;          // saved queries: the tables they read
    QVector<JoinEquality> joins;     // saved queries: their join conditions

    const ColumnInfo* column(const QString& name) const; // matched as names are
    QHash<QString, int> byFoldedName; // folded column name -> position, built by the catalog
};

struct TranslatedStatement;

// The result columns of a statement as SQLite describes them when it prepares it.
struct StatementColumn {
    QString name, originTable, originColumn, declaredType;
    QString folded;                   // the name folded for matching
    ColumnKind kind = ColumnKind::Any; // of the declared type
};

class Catalog {
public:
    Catalog();
    ~Catalog();
    void load(sqlite3* db);
    // The catalog of the connection's schema: one already read for the same
    // schema text (tables, views, indexes and triggers as stored), or read now.
    static std::shared_ptr<const Catalog> loadShared(sqlite3* db);
    // translateStatement's result for a statement text, kept for the next
    // operation that sends the same text.
    const TranslatedStatement& translation(const QString& text) const;
    // The columns of a statement of this schema, and whether it prepares at
    // all (throws the engine's DbError when not): both found out once, with
    // the connection given, and kept for every connection to the schema.
    const QVector<StatementColumn>& columnsOf(sqlite3* db, const QString& sql) const;
    // Table or saved query, matched without case and width.
    const TableInfo* find(const QString& name) const;
    const QVector<TableInfo>& all() const { return tables_; }

private:
    QVector<TableInfo> tables_;
    QHash<QString, int> byName_;       // as the schema spells them
    QHash<QString, int> byFoldedName_;
    mutable QHash<QString, std::shared_ptr<const TranslatedStatement>> translations_;
    mutable QHash<QString, std::shared_ptr<const QVector<StatementColumn>>> columns_;
};

}
