#pragma once
// Work on a database file as a whole, for the program's database maintenance
// (besides RepairDatabase and CompactDatabase of Database.h): holding the
// file against writers while it is copied and replaced, and comparing a copy
// with its original.
//
//   dao::WriteHold hold("skorvik.mdb");         // throws DatabaseBusy when in use
//   dao::CompactDatabase("skorvik.mdb", "SKORVIKNEW.MDB");
//   ... check the copy, put it in place ...
//   // the hold ends when it goes out of scope
#include "platform/db/DbError.h"

#include <QMap>
#include <QString>

#include <memory>

namespace dao {

class Database;

// The file is being written by another connection or program, or held by one
// for writing, so that it cannot be held here.
class DatabaseBusy : public DbBusy {
public:
    using DbBusy::DbBusy;
};

// Keeps every other connection (of this program or another) from writing to
// the file while it lives; reading stays possible, so the file can be copied
// and compacted meanwhile. It waits up to `waitMs` for a writer to finish and
// then throws DatabaseBusy; a file that cannot be opened or written throws
// DbError. A connection that is merely open (no statement running) holds
// nothing and cannot be seen.
class WriteHold {
public:
    explicit WriteHold(const QString& path, int waitMs = 2000);
    ~WriteHold();
    WriteHold(const WriteHold&) = delete;
    WriteHold& operator=(const WriteHold&) = delete;

private:
    std::shared_ptr<Database> db_;
};

// Writes into the new file `target` the tables, rows, indexes, views and
// triggers of `source`, every table read row by row without its indexes:
// for a file whose damaged indexes keep it from being compacted. The
// indexes of the new file are built from the rows. Fails when `target`
// exists; the source is left unchanged.
void RebuildDatabase(const QString& source, const QString& target);

// The number of rows of every table of the file (saved queries left out),
// by the table's name as the schema spells it.
QMap<QString, qint64> TableRowCounts(const QString& path);

}
