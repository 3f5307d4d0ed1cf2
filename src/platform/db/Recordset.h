#pragma once
// A set of rows read from a table, a saved query or a statement. The rows are
// read when the set opens, so a set holds no lock on the file: a Snapshot
// never sees later changes; a Dynaset or Table set sees its own appends,
// edits and deletes (each written at once) and everything else after Requery.
//
// Current row and ends: a set without rows is at BOF and EOF at once; moving
// past the last row gives EOF, before the first BOF; MoveNext at EOF,
// MovePrevious at BOF, MoveFirst/MoveLast without rows, and any field access,
// Edit, Delete or Bookmark without a current row throw. After Delete the
// deleted row stays current (without fields) until the next move, and
// MoveNext then goes to the row that followed it.
//
// Writing: AddNew or Edit, SetField, then Update stores the row (or throws
// and stores nothing, leaving the edit open for correction); moving to
// another row or CancelUpdate drops a pending edit (CancelUpdate without one
// does nothing). SetField converts the value for its column at once and
// throws when the column refuses it (FieldValue). After an Update the stored
// row is current; an appended row, and an edited one whose join keys changed,
// is read again, so counters numbered by the engine and the names a saved
// query looks up are readable at once. LastModified gives its bookmark too.
// An appended row is placed at the end of the set.
//
// Through a saved query or statement that joins tables: an edit writes each
// field into the row of the field's own table; an append creates a row in
// every table that got a field, the "one" side of a join first, and copies
// the join's key into the other side; a delete removes the rows of the tables
// that are not merely looked up (for the score book's listing: the game's
// データ項目 and マーク rows, never its player, match, venue or season).
// Counter fields cannot be edited; they may be given on append.
//
// Fields are found by name without case and width ("優p" finds 優Ｐ); when
// two columns of a statement share a name they are named "table.column"
// ("マーク.試合ID"), as the original engine named them.
#include "platform/db/Catalog.h"
#include "platform/db/PackedRow.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <memory>

namespace dao {

class Database;

// What a set reads: the statement and what is known of its joins.
struct SourcePlan {
    QString description;          // the source as given, for messages
    QString sql;                  // with the hidden key columns when the rows are base rows
    bool isTable = false;
    QVector<JoinEquality> joins;
};

enum class RecordsetType { Table, Dynaset, Snapshot };
enum class EditMode { None, Edit, Add };

class Recordset {
public:
    ~Recordset();
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    RecordsetType Type() const { return type_; }
    bool Updatable() const;

    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();
    void Move(int rows); // relative to the current row; stops at BOF or EOF
    bool AtEOF() const;
    bool AtBOF() const;
    int RecordCount() const { return int(rows_.size()); }
    // 0-based position of the current row, -1 without one.
    int AbsolutePosition() const;
    void SetAbsolutePosition(int position);
    QString Bookmark() const;
    void SetBookmark(const QString& bookmark);
    QString LastModified() const;

    void FindFirst(const QString& criteria);
    void FindNext(const QString& criteria);
    void FindPrevious(const QString& criteria);
    void FindLast(const QString& criteria);
    // Whether the last Find found no row; the current row is then unchanged.
    bool NoMatch() const { return noMatch_; }

    // Filter and Sort apply to the sets opened from this one, as in the
    // original engine; this set's own rows stay as they are.
    void SetFilter(const QString& criteria) { filter_ = criteria; }
    QString Filter() const { return filter_; }
    void SetSort(const QString& sort) { sort_ = sort; }
    QString Sort() const { return sort_; }
    std::unique_ptr<Recordset> OpenRecordset();
    std::unique_ptr<Recordset> OpenRecordset(RecordsetType type);
    // Reads the rows again; the first row becomes current.
    void Requery();
    // The same set (source, filters, sort, type) opened again on another
    // connection to the file, its rows read anew: after the file was replaced
    // by the database maintenance, this set's connection still reads the old one.
    std::unique_ptr<Recordset> ReopenOn(std::shared_ptr<Database> db) const;

    int FieldCount() const { return int(visible_.size()); }
    QString FieldName(int index) const;
    int FieldIndex(const QString& name) const; // throws when the set has no such field
    bool HasField(const QString& name) const;
    QVariant Field(const QString& name) const { return Field(FieldIndex(name)); }
    QVariant Field(int index) const;
    void SetField(const QString& name, const QVariant& value) { SetField(FieldIndex(name), value); }
    void SetField(int index, const QVariant& value);
    bool FieldUpdatable(int index) const;

    void AddNew();
    void Edit();
    void Update();
    void CancelUpdate();
    void Delete();
    EditMode GetEditMode() const { return mode_; }

private:
    friend class Database;
    struct Column {
        QString name;          // as the set names it
        QString originTable;   // the base table and column it comes from, empty for an expression
        QString originColumn;
        ColumnKind kind = ColumnKind::Any;
        QString keyTable;      // hidden key column: the table whose key it carries
    };
    struct Row {
        PackedRow values; // every result column, hidden keys included
        qint64 serial = 0;
    };

    Recordset(std::shared_ptr<Database> db, std::shared_ptr<const SourcePlan> plan, RecordsetType type,
              QStringList filters, QString sort);
    void load();
    QVector<Row> readRows(const QString& sql, const QVector<QVariant>& parameters, bool describe);
    QString bookmarkOf(const Row& row) const;
    QVariant valueAt(const Row& row, int column) const;
    void requireCurrent() const;
    void requireUpdatable() const;
    bool hasCurrent() const;
    void dropEdit();
    int resolveField(const QString& name) const; // position among all result columns
    void find(const QString& criteria, int start, int step);
    std::unique_ptr<Recordset> openChild(RecordsetType type);
    bool reread(const QHash<QString, QVariant>& keys, PackedRow* row);
    bool joinsDependOnChanges() const;
    QStringList changedTables() const; // the base tables the pending edit gave a field
    PackedRow bufferedRow(const QHash<QString, QVariant>& keys) const; // the edit, with these keys
    void storeEdit();
    void storeAppend();
    bool isLookupTable(const QString& table) const;
    QStringList ownTables() const;

    std::shared_ptr<Database> db_;
    std::shared_ptr<const SourcePlan> plan_;
    RecordsetType type_;
    QStringList filters_;  // applied to this set's rows, in order
    QString appliedSort_;  // applied to this set's rows
    QString filter_, sort_;

    QVector<Column> columns_;          // every result column
    QVector<int> visible_;             // positions of the visible columns
    QHash<QString, int> keyColumn_;    // base table -> position of its hidden key
    QVector<int> bookmarkKeys_;        // hidden keys in the order bookmarks write them
    QVector<Row> rows_;
    qint64 serial_ = 0;

    int pos_ = -1;                 // -1 BOF, rows_.size() EOF
    bool currentDeleted_ = false;
    bool noMatch_ = false;
    QString lastModified_;

    EditMode mode_ = EditMode::None;
    QVector<QVariant> buffer_;
    QVector<bool> changed_;
};

}
