#include "platform/db/FileCheck.h"

#include "platform/db/NameFolding.h"
#include "platform/files/PathLookup.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <sqlite3.h>

namespace dao {

namespace {

// The state an engine result code stands for.
FileState stateOf(int code)
{
    switch (code & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return FileState::Busy;
    case SQLITE_CORRUPT:
        return FileState::Damaged;
    default:
        return FileState::NoDatabase;
    }
}

bool hasEngineHeader(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(16) == QByteArray("SQLite format 3\0", 16);
}

class Connection {
public:
    explicit Connection(const QString& path)
    {
        result = sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                                 nullptr);
        if (db)
            sqlite3_extended_result_codes(db, 1);
    }
    ~Connection() { sqlite3_close_v2(db); }
    QString message() const { return db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("out of memory"); }
    sqlite3* db = nullptr;
    int result = SQLITE_OK;
};

// Runs `sql` and hands every row's first column to `row`; the engine's code.
template <class Row>
int eachRow(sqlite3* db, const char* sql, Row row)
{
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc != SQLITE_OK)
        return rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(stmt, 0);
        row(QString::fromUtf8(reinterpret_cast<const char*>(text ? text : reinterpret_cast<const unsigned char*>(""))));
    }
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

} // namespace

FileCheck CheckDatabaseFile(const QString& name, const QString& markerTable, int busyWaitMs)
{
    const QString path = PathLookup::resolve(name);
    const QFileInfo info(path);
    if (!info.isFile())
        return {FileState::NoDatabase, QStringLiteral("database file not found: %1").arg(name)};
    // SQLite would take an empty file for an empty database.
    if (info.size() == 0)
        return {FileState::NoDatabase, QStringLiteral("not a database: %1").arg(name)};

    Connection c(path);
    if (c.result != SQLITE_OK)
        return {stateOf(c.result) == FileState::Busy ? FileState::Busy : FileState::NoDatabase, c.message()};
    sqlite3_busy_timeout(c.db, busyWaitMs);

    // The marker table, its name matched as every name is.
    bool marker = false;
    const QString wanted = foldName(markerTable);
    int rc = eachRow(c.db, "SELECT name FROM sqlite_master WHERE type = 'table'",
                     [&](const QString& table) { marker = marker || foldName(table) == wanted; });
    if (rc != SQLITE_OK) {
        // A file that begins as the engine's files do but cannot be read is damaged.
        const FileState state = (rc & 0xFF) == SQLITE_NOTADB && hasEngineHeader(path) ? FileState::Damaged
                                                                                      : stateOf(rc);
        return {state, c.message()};
    }
    if (!marker)
        return {FileState::MarkerMissing, QStringLiteral("no table %1").arg(markerTable)};

    // Pages, cells and records of every table and index; "ok" when sound.
    QStringList problems;
    rc = eachRow(c.db, "PRAGMA quick_check(20)", [&](const QString& line) {
        if (line != QLatin1String("ok"))
            problems << line;
    });
    if (rc != SQLITE_OK) {
        const FileState state = stateOf(rc);
        return {state == FileState::NoDatabase ? FileState::Damaged : state, c.message()};
    }
    if (!problems.isEmpty())
        return {FileState::Damaged, problems.join(QLatin1Char('\n'))};
    return {FileState::Usable, QString()};
}

}
