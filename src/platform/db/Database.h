#pragma once
// The database engine of the program, in the manner of the data-access objects
// the program was written against, over SQLite:
//
//   auto db = dao::Database::Open("skorvik.mdb");           // never creates a file
//   auto rs = db->OpenRecordset("選手名とHDCP");              // table, saved query or statement
//   rs->FindFirst("選手ID = 3 and シーズンID = 2");
//   if (!rs->NoMatch()) { rs->Edit(); rs->SetField("ハンデ", 12); rs->Update(); }
//
// Every failure throws dao::DbError. A Database is one connection; the
// recordsets opened from it keep it alive. Every connection gets the text
// collation and First of SqlExtensions, foreign keys and a busy timeout. A
// connection belongs to the one thread that opened it.
//
// A night is stored in one transaction on one Database: BeginTrans, the
// appends, the reads of what was appended (other connections see nothing
// before CommitTrans), CommitTrans; a failure or a crash before the commit
// leaves no part of the night behind.
//
#include "platform/db/Catalog.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlStatement.h"

#include <QString>

#include <memory>

struct sqlite3;

namespace dao {

class Database : public std::enable_shared_from_this<Database> {
public:
    // Opens an existing database file: a name relative to the current
    // directory or a full path, matched without case (PathLookup), backslashes
    // allowed. A missing file or a file that is not a database fails.
    static std::shared_ptr<Database> Open(const QString& name);
    // Creates a new, empty database file; fails when the file exists.
    static std::shared_ptr<Database> Create(const QString& path);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // The file's path as opened.
    QString Name() const { return path_; }

    // `source` is a table name, a saved query name (both matched without case
    // and width) or a statement text of the program's dialect (SqlDialect).
    // Table type is for tables only; Snapshot sets are never updatable.
    std::unique_ptr<Recordset> OpenRecordset(const QString& source,
                                             RecordsetType type = RecordsetType::Dynaset);
    // Runs one action statement (INSERT, UPDATE, DELETE, ...) of the program's dialect.
    void Execute(const QString& sql);
    int RecordsAffected() const { return recordsAffected_; }
    // Runs statements written for SQLite as they stand (the schema, fixtures).
    void ExecuteScript(const QString& sqliteScript);

    // Transactions nest; a Rollback undoes everything since the matching
    // BeginTrans. Open recordsets keep the rows they read: re-query them after
    // a Rollback. Closing the database with a transaction open rolls it back.
    void BeginTrans();
    // An outermost transaction that is to write takes the write lock at its
    // start, waiting for another program's lock as long as every statement
    // does (a transaction that reads first and then writes cannot wait for
    // it); throws DbBusy when the lock stays taken. Inside a transaction it
    // is BeginTrans.
    void BeginWriteTrans();
    void CommitTrans();
    void Rollback();
    int TransactionDepth() const { return transactionDepth_; }

    // For the layer itself.
    sqlite3* handle() const { return db_; }
    const Catalog& catalog() const { return *catalog_; }
    std::shared_ptr<const Catalog> sharedCatalog() const { return catalog_; }
    StatementCache& statements() { return *statements_; }
    void run(const QString& sqliteStatement);

private:
    Database(sqlite3* db, const QString& path);
    static std::shared_ptr<Database> connect(const QString& path, bool create);

    void reloadCatalog();

    sqlite3* db_;
    QString path_;
    std::shared_ptr<const Catalog> catalog_;
    std::unique_ptr<StatementCache> statements_;
    int transactionDepth_ = 0;
    bool writeTransaction_ = false; // the outermost transaction began with BEGIN IMMEDIATE
    int recordsAffected_ = 0;
};

// Checks the file and repairs it in place: damaged indexes are rebuilt and,
// when that is not enough, the file is rebuilt. Throws when the file is
// missing, not a database, or cannot be repaired.
void RepairDatabase(const QString& path);
// Writes a compacted copy of `source` into the new file `target`; fails when
// `target` exists. The source is left unchanged.
void CompactDatabase(const QString& source, const QString& target);

}
