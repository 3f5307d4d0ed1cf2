#pragma once
// A set of rows read from a table, a saved query or a statement.
//
// Reading: a set reads its rows as they are reached, not when it opens: the
// first move or field reads the first row, a move on reads the next. A set
// whose order is its statement's own (a table, a statement of base rows)
// reaches its last rows from its end: MoveLast, or a position nearer the end
// than the rows read, counts the rows and reads the last ones in the reverse
// order, without reading or keeping the rows between. RecordCount is always
// exact: while nothing has been written since the set opened, the engine
// counts the rows without reading them (and without the order, which a count
// does not need); a set of rows that are not base rows (an aggregate) is read
// to its end instead of being worked out a second time. A
// FindFirst, a Filter or a Sort is said in SQL where it can be (the table's
// rows, or a statement of base rows in an order of its own; see Criteria for
// the criteria that can), so that a look-up in a large table reads the row
// it finds and nothing else; any other is carried out on the rows read.
//
// What a set sees: a Snapshot, and a set whose rows are not base rows (an
// aggregate), never sees later changes: before anything is written through
// the layer it reads whatever rows it has not read yet. A Dynaset or Table
// set sees its own appends, edits and deletes at once (each is written at
// once); rows it has not reached yet it reads as they are then stored, the
// others only after Requery.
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
// ("マーク.試合ID"), as the original engine named them. A field is reached at
// once by position; a name is matched once per set and spelling.
#include "platform/db/Catalog.h"
#include "platform/db/PackedRow.h"
#include "platform/db/SqlDialect.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>
#include <memory>
#include <optional>

namespace dao {

class Database;
class Criteria;
class SqlStatement;
struct FieldSql;

// What a set reads: the statement and what is known of its joins.
struct SourcePlan {
    QString description;          // the source as given, for messages
    QString sql;                  // with the hidden key columns when the rows are base rows
    bool isTable = false;
    bool isView = false;          // a saved query opened by its name
    QString table;                // isTable, isView: the table's or saved query's name
    QVector<JoinEquality> joins;
    // A statement of base rows in an order of its own: how narrowed and
    // re-sorted forms of it are written (tables are written from `table`).
    NarrowingParts narrowing;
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
    int RecordCount() const; // reads every row
    // Whether the set has a row at this position, reading no further than it.
    bool HasPosition(int position) const { return position >= 0 && known(position); }
    // Whether the set counts its rows and reaches its last ones without
    // reading the rows before them (see Reading above).
    bool ReachesEndDirectly() const;
    // Starts counting the rows, on a connection of its own beside this one,
    // for a RecordCount, MoveLast or a far position to come: a list shown
    // from its first screen is counted while its user reads it. A count not
    // finished when it is needed is waited for; any write through the layer
    // (of this set or another) stops it first, and the set counts anew.
    // Does nothing when the set's count is known already or cannot be
    // counted so (rows read in memory, a transaction open on this connection).
    void CountAhead();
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
    // Reads the set's rows once from the first to the last, in its order, as
    // they are now stored, and gives each row's fields to `row` (false stops
    // the reading). Nothing of them is kept: a whole history is read in the
    // memory of one row, and this set's own rows and current row stay as
    // they are. Returns the number of rows given.
    int ReadEachRow(const std::function<bool(const QVector<QVariant>& fields)>& row) const;

    int FieldCount() const { return int(visible_.size()); }
    QString FieldName(int index) const;
    int FieldIndex(const QString& name) const; // throws when the set has no such field
    bool HasField(const QString& name) const;
    QVariant Field(const QString& name) const { return Field(FieldIndex(name)); }
    QVariant Field(int index) const;
    // Every visible field of the current row, in order: Field(0), Field(1), ...
    QVector<QVariant> Fields() const;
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
        QString sqlName;       // as SQLite names it
        QString folded;        // the name folded for matching
        QString originTable;   // the base table and column it comes from, empty for an expression
        QString originColumn;
        ColumnKind kind = ColumnKind::Any;
        QString keyTable;      // hidden key column: the table whose key it carries
        const ColumnInfo* info = nullptr; // the base column, when the set can write it
    };
    struct Row {
        PackedRow values; // every result column, hidden keys included
        qint64 serial = 0;
    };
    // Where the current row is: a row read in order, a row appended while
    // the set was not read to its end (after all others), or a row found by
    // a criterion in SQL whose place in the order is not known yet.
    // Tail: a row read from the end, before the rows between were read.
    enum class At { Start, Bof, Read, Tail, Appended, Found, Eof };
    class Reader;
    class WriteWatch;
    class Counting;

    Recordset(std::shared_ptr<Database> db, std::shared_ptr<const SourcePlan> plan, RecordsetType type,
              QStringList filters, QString sort);

    // ---- reading
    void describe(const QVector<StatementColumn>& statement);
    bool wrappable() const;                // narrowed as a sub-select by its column names
    void prepareReading();
    bool readNext() const;                 // one more row in order; false at the end
    bool readOne();                        // the statement's next row of the set, into rows_
    bool filtersMatch(const Row& row) const;
    void finishReading() const;
    bool known(int index) const;           // whether the set has a row at index, reading what it must
    // Where the row at a position is (reading as far as it takes); false when the set has none there.
    bool locate(int position, At* at, int* index) const;
    bool goTo(int position) const;         // makes the row at a position current; false when none
    const Row* rowAt(int position) const;  // the row at a position, nullptr when none
    // ---- the last rows, read from the end
    bool orderedParts(QString* head, QString* order) const; // the statement without and with its order
    QString countStatement() const;        // counts the set's rows as its statement gives them
    int countedRows() const;               // the statement's rows, counted once
    bool tailPossible() const;             // the end can be read from the end now
    bool reachFromEnd(int position) const; // reads the rows from the end back to a position
    void mergeTail() const;                // the rows read in order reached the tail
    int tailIndexOf(const QByteArray& key) const;
    int tailEnd() const { return tailStart_ + int(tail_.size()); }
    void readAll() const;
    void placeAppended() const;            // at the end: appended rows become rows read
    void start() const;                    // the first row becomes current, when nothing has moved yet
    void releaseReader();                  // a write is coming: finish or drop the statement
    bool needsWatch() const;
    void watch(bool on);
    void settleFound() const;              // a found row gets its place in the order
    int position() const;                  // of the current row, reading as far as needed
    bool emptySet() const;
    const Row* currentRow() const;
    Row* currentRow();
    QString bookmarkOf(const Row& row) const;
    QByteArray keyOf(const Row& row) const; // the stored keys of its base rows; empty without
    bool sameKeys(const Row& a, const Row& b) const;
    int indexOfKey(const QByteArray& key) const;
    int indexOfBookmark(const QString& bookmark) const;
    QVariant valueAt(const Row& row, int column) const;
    void requireCurrent() const;
    void requireUpdatable() const;
    bool hasCurrent() const;
    void dropEdit();
    void moveTo(At at, int index) const;
    int resolveField(const QString& name) const; // position among all result columns

    // ---- finding and narrowing in SQL
    bool narrowable() const;               // finds and children may be said in SQL
    std::optional<FieldSql> fieldSql(int column) const;
    QString narrowedStatement(const QStringList& conditions, const QString& leadingOrder) const;
    bool findInSql(const QString& criteria, int direction, bool fromStart);
    bool readMatch(int index);
    int matchPosition(const QByteArray& key);
    void dropMatches();
    void findInMemory(const QString& criteria, int start, int step);
    std::unique_ptr<Recordset> openChild(RecordsetType type);

    // ---- writing
    bool reread(const QHash<QString, QVariant>& keys, PackedRow* row);
    bool joinsDependOnChanges() const;
    QStringList changedTables() const; // the base tables the pending edit gave a field
    PackedRow bufferedRow(const QHash<QString, QVariant>& keys) const; // the edit, with these keys
    void storeEdit();
    void storeAppend();
    void takeInAppended(const Row& row);
    bool appendToOneTable();               // the quick way for a set of one table's columns
    bool isLookupTable(const QString& table) const;
    bool givesOwnKey(const QString& table) const; // the pending edit gives the table's key by a field of its own
    QStringList ownTables() const;

    std::shared_ptr<Database> db_;
    std::shared_ptr<const Catalog> catalog_;
    std::shared_ptr<const SourcePlan> plan_;
    RecordsetType type_;
    QStringList filters_;  // applied to this set's rows, in order
    QString appliedSort_;  // applied to this set's rows
    QString filter_, sort_;
    QString sql_;                  // what this set reads: the plan's statement, narrowed and sorted
    QVector<QVariant> parameters_; // of sql_
    QStringList conditions_;       // the filters said in SQL
    QVector<QVariant> conditionParameters_;
    QString leadingOrder_;         // the sort said in SQL
    bool memoryFilters_ = false;   // filters_ are applied to the rows read
    bool memorySort_ = false;      // appliedSort_ is applied to the rows read
    mutable QVector<std::shared_ptr<Criteria>> memoryCriteria_;
    bool plainTable_ = false;      // a table's rows in stored order, nothing narrowed

    QVector<Column> columns_;          // every result column
    QVector<int> visible_;             // positions of the visible columns
    QHash<QString, int> keyColumn_;    // base table -> position of its hidden key
    QVector<int> bookmarkKeys_;        // hidden keys in the order bookmarks write them
    mutable QHash<QString, int> fieldByName_; // names as asked for -> visible index
    // The names last asked for, by where their text is held: a program asks
    // for the same few names row after row, mostly with the same strings.
    // Each kept name holds its text, so no other text can take its place.
    struct RecentName {
        QString name;
        int index = -1;
    };
    static constexpr int RecentNameBits = 6;
    mutable RecentName recentNames_[1 << RecentNameBits];

    // The rows read so far, in order; the end is reached when `complete_`.
    mutable QVector<Row> rows_;
    mutable bool complete_ = false;
    mutable std::unique_ptr<Reader> reader_;
    mutable bool reread_ = false;               // the statement was let go: skip the rows read
    mutable QHash<QByteArray, int> indexByKey_; // of rows_, built when needed
    mutable bool indexValid_ = false;
    mutable QVector<Row> appended_;             // appended before the end was reached
    mutable std::optional<Row> found_;          // found in SQL, not yet in rows_
    mutable qint64 serial_ = 0;
    mutable int counted_ = -1;                  // the rows counted in SQL, before they are read
    // The last rows of the set, read from its end: the rows at positions
    // tailStart_ on (tailStart_ is -1 without them). The rows between rows_
    // and them are read in order when reached, and the tail then joins rows_.
    mutable QVector<Row> tail_;
    mutable int tailStart_ = -1;
    mutable quint64 tailAtWrite_ = 0;           // the write count when the tail could last be read on
    mutable QHash<QByteArray, int> tailIndex_;  // of tail_, built when needed
    mutable bool tailIndexValid_ = false;
    mutable bool tailRefused_ = false;          // the reverse order failed: read in order only
    std::unique_ptr<WriteWatch> watch_;
    mutable std::unique_ptr<Counting> counting_; // the count ahead, while it runs or until it is taken
    quint64 countingAtWrite_ = 0;
    quint64 openedAtWrite_ = 0;                 // the write count when the set was opened or re-read
    bool ownAppends_ = false, ownEdits_ = false;
    // Appends to one table: the statement for each set of fields given, and the fields in its order.
    struct AppendStatement {
        QString sql;
        QVector<int> columns;    // the fields bound, in the statement's order
        int givenKey = -1;       // the field that gives the key, -1 when the engine numbers it
        bool engineKey = false;  // the key is the row's number given by the engine
        QVector<int> keyColumns; // the fields and hidden keys that hold the key afterwards
        std::shared_ptr<SqlStatement> prepared;
    };
    QHash<QByteArray, AppendStatement> appendStatements_;
    enum class QuickAppend { Unknown, Yes, No };
    QuickAppend quickAppend_ = QuickAppend::Unknown;

    // Found rows of the last criterion found in SQL, in order, for FindNext;
    // read as the finds reach them, while matchReader_ is open.
    QString matchesOf_;
    quint64 matchesAtWrite_ = 0;
    QVector<Row> matches_;
    QHash<QByteArray, int> matchIndex_; // built when a find starts from a row the last one did not go to
    bool matchIndexValid_ = false;
    int lastMatch_ = -1;                 // the found row the last find went to
    std::unique_ptr<SqlStatement> matchReader_;

    mutable At at_ = At::Start;
    mutable int index_ = 0;        // Read: index in rows_; Appended: in appended_
    bool currentDeleted_ = false;
    bool noMatch_ = false;
    std::optional<Row> lastModified_; // its bookmark is written when asked for

    EditMode mode_ = EditMode::None;
    QVector<QVariant> buffer_;
    QVector<bool> changed_;
};

}
