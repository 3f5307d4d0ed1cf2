#pragma once
// A prepared SQLite statement that finalizes itself, or that goes back to
// its connection's cache of prepared statements when one is given. Failures
// throw DbError with the engine's message.
//
// The first step of a statement that writes first lets go of every statement
// a recordset holds part-way through its rows (HeldCursors), so that no write
// of this program waits for a read of this program.
#include <QHash>
#include <QString>
#include <QVariant>

struct sqlite3;
struct sqlite3_stmt;

namespace dao {

QString engineMessage(sqlite3* db);

// The statements a connection runs again and again (appends, look-ups by
// key, savepoints), prepared once and kept until the connection closes.
class StatementCache {
public:
    explicit StatementCache(sqlite3* db) : db_(db) {}
    ~StatementCache();
    StatementCache(const StatementCache&) = delete;
    StatementCache& operator=(const StatementCache&) = delete;
    sqlite3* handle() const { return db_; }
    // A prepared statement for the text, from the cache or prepared now.
    sqlite3_stmt* take(const QString& sql);
    // Gives a statement back, reset and without bindings.
    void give(const QString& sql, sqlite3_stmt* statement);

private:
    sqlite3* db_;
    QMultiHash<QString, sqlite3_stmt*> idle_;
};

class SqlStatement {
public:
    SqlStatement(sqlite3* db, const QString& sql);
    SqlStatement(StatementCache& cache, const QString& sql);
    ~SqlStatement();
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;

    // Parameters are numbered from 1. Dates are bound as yyyy-MM-dd texts.
    void bind(int index, const QVariant& value);
    // Runs to the next row; false when the statement is done.
    bool step();
    // Back to before the first row; the bindings stay.
    void reset();

    int columnCount() const;
    // The stored value: int (or qlonglong when wider), double, QString,
    // QByteArray, or a null QVariant.
    QVariant value(int column) const;
    QString columnName(int column) const;
    QString originTable(int column) const;   // empty for an expression
    QString originColumn(int column) const;
    QString declaredType(int column) const;
    sqlite3_stmt* handle() const { return stmt_; }

private:
    sqlite3* db_;
    StatementCache* cache_ = nullptr;
    sqlite3_stmt* stmt_ = nullptr;
    QString sql_;
    bool started_ = false;
};

// A statement kept part-way through its rows by a recordset (reading rows as
// they are reached) holds a read transaction on its connection. Before the
// layer writes, on any connection, each is asked to let go of its statement.
class HeldCursor {
public:
    HeldCursor();
    virtual ~HeldCursor();
    HeldCursor(const HeldCursor&) = delete;
    HeldCursor& operator=(const HeldCursor&) = delete;
    // Finishes or drops the statement held; the holder reads on later as it can.
    virtual void releaseCursor() = 0;
};

// Asks every held cursor of the program to let go of its statement; called
// before every write, which it counts.
void ReleaseHeldCursors();
// How many writes the layer has begun in this run (a set that compares two
// counts knows whether anything was written in between).
quint64 LayerWriteCount();

}
