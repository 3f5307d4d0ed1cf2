/*
 * Describes the schema of an SQLite database and caches work that depends on it. loadShared is the
 * way in: it reads the schema text, uses it as the key, and either returns a kept catalog or has
 * load build one. load takes tables before views, then marks insert triggers, then analyses the
 * views' joins, since the later steps look up the earlier results. translation and columnsOf fill
 * their caches on demand although they are const. No lock is taken around any of these caches.
 */
#include "platform/db/Catalog.h"

#include "platform/db/NameFolding.h"
#include "platform/db/SqlDialect.h"
#include "platform/db/SqlStatement.h"
#include "platform/db/SqlTokens.h"

#include <QRegularExpression>
#include <sqlite3.h>

#include <limits>

namespace dao {

// Maps a declared type to a kind and its limits, ignoring case and outer blanks: "varchar (10)"
// gives Text with maxLength 10. A type that matches no branch keeps the defaults of ColumnInfo.
ColumnInfo describeDeclaredType(const QString& declaredType)
{
    ColumnInfo info;
    info.declaredType = declaredType;
    const QString t = declaredType.trimmed().toUpper();
    static const QRegularExpression sized(QStringLiteral("^(?:TEXT|VARCHAR|CHAR)\\s*\\(\\s*(\\d+)\\s*\\)$"));
    const auto m = sized.match(t);
    if (m.hasMatch()) {
        info.kind = ColumnKind::Text;
        info.maxLength = m.captured(1).toInt();
    } else if (t == QLatin1String("TEXT") || t == QLatin1String("MEMO") || t == QLatin1String("VARCHAR")) {
        info.kind = ColumnKind::Text;
    } else if (t == QLatin1String("SMALLINT") || t == QLatin1String("SHORT")) {
        info.kind = ColumnKind::Integer;
        info.minimum = std::numeric_limits<qint16>::min();
        info.maximum = std::numeric_limits<qint16>::max();
    } else if (t == QLatin1String("TINYINT") || t == QLatin1String("BYTE")) {
        info.kind = ColumnKind::Integer;
        info.minimum = 0;
        info.maximum = 255;
    } else if (t == QLatin1String("INTEGER") || t == QLatin1String("INT") || t == QLatin1String("LONG")) {
        // SQLite itself stores up to 64 bits in such a column; the limits here hold it to 32.
        info.kind = ColumnKind::Integer;
        info.minimum = std::numeric_limits<qint32>::min();
        info.maximum = std::numeric_limits<qint32>::max();
    } else if (t == QLatin1String("REAL") || t == QLatin1String("DOUBLE") || t == QLatin1String("FLOAT")
               || t == QLatin1String("SINGLE") || t == QLatin1String("NUMERIC")) {
        info.kind = ColumnKind::Real;
    } else if (t == QLatin1String("DATE") || t == QLatin1String("DATETIME")) {
        info.kind = ColumnKind::Date;
    }
    return info;
}

// An exact spelling wins over a folded match. The pointer refers into columns, so it is valid only
// while that vector is unchanged.
const ColumnInfo* TableInfo::column(const QString& name) const
{
    for (const ColumnInfo& c : columns)
        if (c.name == name)
            return &c;
    if (!byFoldedName.isEmpty()) {
        const auto it = byFoldedName.constFind(foldName(name));
        return it == byFoldedName.constEnd() ? nullptr : &columns[*it];
    }
    // Reached when the folded index is empty, as in a TableInfo that load did not fill; the scan
    // gives the same answer, the first column whose folded name matches.
    const QString folded = foldName(name);
    for (const ColumnInfo& c : columns)
        if (foldName(c.name) == folded)
            return &c;
    return nullptr;
}

Catalog::Catalog() = default;
Catalog::~Catalog() = default;

namespace {

// The schema as stored: every table, view, index and trigger with its text.
QByteArray schemaText(sqlite3* db)
{
    SqlStatement list(db, QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY rowid"));
    QByteArray text;
    text.reserve(16384);
    while (list.step()) {
        for (int i = 0; i < 4; ++i) {
            // The text is fetched before its length, so that the length counts the UTF-8 bytes. A
            // NULL, such as the sql of an automatic index, adds nothing but its separator.
            const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(list.handle(), i));
            text.append(bytes ? bytes : "", sqlite3_column_bytes(list.handle(), i));
            // The separator keeps neighbouring fields apart: without it "ab", "c" and "a", "bc"
            // would give the same key.
            text.append('\x1f');
        }
    }
    return text;
}

}

std::shared_ptr<const Catalog> Catalog::loadShared(sqlite3* db)
{
    // The program opens one database file for every operation; the few
    // schemas a run meets (the delivered one, a test's changed one) are kept.
    static QHash<QByteArray, std::shared_ptr<const Catalog>> shared;
    // Read on every call, so a changed schema leads to a different key and not to an outdated
    // catalog.
    const QByteArray key = schemaText(db);
    if (const auto it = shared.constFind(key); it != shared.constEnd())
        return *it;
    auto catalog = std::make_shared<Catalog>();
    catalog->load(db);
    // Clearing drops only this cache's share of the catalogs; those still held by callers live on.
    if (shared.size() >= 16)
        shared.clear();
    shared.insert(key, catalog);
    return catalog;
}

const TranslatedStatement& Catalog::translation(const QString& text) const
{
    if (const auto it = translations_.constFind(text); it != translations_.constEnd())
        return **it;
    auto translated = std::make_shared<const TranslatedStatement>(translateStatement(text, *this));
    // The whole cache goes once it holds 256 entries, and with it the objects behind references
    // returned earlier. A caller must not keep such a reference across further calls.
    if (translations_.size() >= 256)
        translations_.clear();
    translations_.insert(text, translated);
    return *translated;
}

// The key is the SQL text alone, so db must be a connection with the schema this catalog
// describes. The result has the same limited lifetime as that of translation.
const QVector<StatementColumn>& Catalog::columnsOf(sqlite3* db, const QString& sql) const
{
    if (const auto it = columns_.constFind(sql); it != columns_.constEnd())
        return **it;
    // The columns are read from the statement without stepping it, so no row is fetched.
    SqlStatement statement(db, sql);
    auto columns = std::make_shared<QVector<StatementColumn>>();
    for (int i = 0; i < statement.columnCount(); ++i)
        columns->push_back({statement.columnName(i), statement.originTable(i), statement.originColumn(i),
                            statement.declaredType(i), foldName(statement.columnName(i)),
                            describeDeclaredType(statement.declaredType(i)).kind});
    if (columns_.size() >= 256)
        columns_.clear();
    columns_.insert(sql, columns);
    return *columns;
}

void Catalog::load(sqlite3* db)
{
    tables_.clear();
    byName_.clear();
    byFoldedName_.clear();
    translations_.clear();
    columns_.clear();
    struct Entry {
        QString type, name, sql;
    };
    QVector<Entry> entries;
    {
        // The underscore is escaped because a bare one matches any character in LIKE: the internal
        // "sqlite_sequence" is left out, while a table called "sqliteX" stays.
        SqlStatement list(db, QStringLiteral(
            "SELECT type, name, sql FROM sqlite_master WHERE type IN ('table','view') "
            "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' "
            "ORDER BY CASE type WHEN 'table' THEN 0 ELSE 1 END, rowid"));
        while (list.step())
            entries.push_back({list.value(0).toString(), list.value(1).toString(), list.value(2).toString()});
    }
    // Each entry yields exactly one table, in the same order. The view step at the end relies on
    // this when it uses one index for both lists.
    for (const Entry& e : entries) {
        TableInfo table;
        table.name = e.name;
        table.isView = e.type == QLatin1String("view");
        int primaryKeyColumns = 0;
        {
            SqlStatement columns(db, QStringLiteral("PRAGMA table_xinfo(%1)").arg(quoteName(e.name)));
            while (columns.step()) {
                if (columns.value(6).toInt() != 0)
                    continue; // hidden column of a virtual table
                ColumnInfo c = describeDeclaredType(columns.value(2).toString());
                c.name = columns.value(1).toString();
                c.notNull = columns.value(3).toInt() != 0;
                c.hasDefault = !columns.value(4).isNull();
                // This field is the column's position in the primary key, counted from 1, and 0
                // for a column outside it.
                if (columns.value(5).toInt() > 0) {
                    ++primaryKeyColumns;
                    c.rowidAlias = true; // decided below once all key columns are known
                }
                table.columns.push_back(c);
            }
        }
        if (!table.isView) {
            const bool autoincrement = e.sql.contains(QLatin1String("AUTOINCREMENT"), Qt::CaseInsensitive);
            for (ColumnInfo& c : table.columns) {
                if (!c.rowidAlias)
                    continue;
                // SQLite makes a column an alias of the rowid only if it is the sole key column
                // and is declared exactly INTEGER. A key over two INTEGER columns counts 2, so
                // both lose the mark; a lone INT key loses it too.
                c.rowidAlias = primaryKeyColumns == 1 && c.declaredType.trimmed().toUpper() == QLatin1String("INTEGER");
                if (c.rowidAlias) {
                    c.unique = true;
                    c.counter = autoincrement;
                }
            }
            SqlStatement indexes(db, QStringLiteral("PRAGMA index_list(%1)").arg(quoteName(e.name)));
            QStringList uniqueIndexes;
            // Field 2 says that the index is unique, field 4 that it is partial. A partial index
            // is passed over because it promises nothing about rows outside its condition.
            while (indexes.step())
                if (indexes.value(2).toInt() == 1 && indexes.value(4).toInt() == 0)
                    uniqueIndexes << indexes.value(1).toString();
            for (const QString& index : uniqueIndexes) {
                SqlStatement info(db, QStringLiteral("PRAGMA index_info(%1)").arg(quoteName(index)));
                QStringList names;
                while (info.step())
                    names << info.value(2).toString();
                // An index over several columns makes only their combination unique, not any one
                // of them.
                if (names.size() == 1)
                    for (ColumnInfo& c : table.columns)
                        if (c.name == names.first())
                            c.unique = true;
            }
            for (const ColumnInfo& c : table.columns)
                if (c.rowidAlias)
                    table.keyColumn = c.name;
            // Second choice after the rowid alias is the first column that is both unique and NOT
            // NULL. NOT NULL matters because a unique SQLite column may hold many NULLs, which
            // would not identify a row. Failing that, the rowid serves.
            if (table.keyColumn.isEmpty())
                for (const ColumnInfo& c : table.columns)
                    if (c.unique && c.notNull) {
                        table.keyColumn = c.name;
                        break;
                    }
            if (table.keyColumn.isEmpty())
                table.keyColumn = QStringLiteral("rowid");
        }
        // If two names fold to the same text the first column keeps the entry, in line with the
        // scan in TableInfo::column.
        for (qsizetype c = 0; c < table.columns.size(); ++c)
            if (!table.byFoldedName.contains(foldName(table.columns[c].name)))
                table.byFoldedName.insert(foldName(table.columns[c].name), int(c));
        // The size before push_back is the position the table is about to take, so both names must
        // be entered before it is added.
        byName_.insert(table.name, int(tables_.size()));
        byFoldedName_.insert(foldName(table.name), int(tables_.size()));
        tables_.push_back(table);
    }
    // Tables with a trigger that runs on append: an appended row may not be as written.
    {
        // Matches the head of a trigger, as in "AFTER INSERT ON t", but not an "INSERT INTO log"
        // in the body of an update trigger.
        static const QRegularExpression onInsert(QStringLiteral("\\bINSERT\\s+ON\\b"),
                                                 QRegularExpression::CaseInsensitiveOption);
        SqlStatement triggers(db, QStringLiteral("SELECT tbl_name, sql FROM sqlite_master WHERE type = 'trigger'"));
        while (triggers.step()) {
            if (!onInsert.match(triggers.value(1).toString()).hasMatch())
                continue;
            const auto it = byFoldedName_.constFind(foldName(triggers.value(0).toString()));
            // A trigger on a table that was not listed above is ignored. Views are listed, so an
            // INSTEAD OF INSERT trigger marks its view.
            if (it != byFoldedName_.constEnd())
                tables_[*it].insertTriggers = true;
        }
    }
    // The joins of the saved queries, once every table is known.
    for (qsizetype i = 0; i < tables_.size(); ++i) {
        if (!tables_[i].isView)
            continue;
        const SelectShape shape = analyseSchemaSelect(entries[i].sql, *this);
        tables_[i].baseTables = shape.fromTables;
        tables_[i].joins = shape.joins;
    }
}

// Gives null for an unknown name. The pointer refers into tables_ and ends with the catalog or its
// next load.
const TableInfo* Catalog::find(const QString& name) const
{
    // Most names come as the schema spells them; folding is for the others.
    if (const auto exact = byName_.constFind(name); exact != byName_.constEnd())
        return &tables_[*exact];
    const auto it = byFoldedName_.constFind(foldName(name));
    return it == byFoldedName_.constEnd() ? nullptr : &tables_[*it];
}

}
