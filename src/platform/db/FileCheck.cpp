#include "platform/db/FileCheck.h"

#include "platform/db/DbError.h"
#include "platform/db/NameFolding.h"
#include "platform/db/SqlExtensions.h"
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

quint32 bigEndian(const QByteArray& bytes, int at)
{
    quint32 v = 0;
    for (int i = 0; i < 4; ++i)
        v = (v << 8) | quint8(bytes[at + i]);
    return v;
}

// The file's header against its length: a page size the engine writes, and,
// where the header's page count is current, as many pages as the file holds
// and a free-page list within them. Empty when sound.
QString headerProblem(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("the file cannot be read");
    const QByteArray header = file.read(100);
    if (header.size() < 100)
        return QStringLiteral("the header is cut short");
    const quint32 stored = (quint32(quint8(header[16])) << 8) | quint8(header[17]);
    const qint64 pageSize = stored == 1 ? 65536 : stored;
    if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0)
        return QStringLiteral("page size %1 in the header").arg(stored);
    const qint64 length = file.size();
    if (length % pageSize != 0)
        return QStringLiteral("a length of %1 bytes is no whole number of %2-byte pages").arg(length).arg(pageSize);
    // The page count is current when the header's "valid for" number is its change counter.
    const quint32 pages = bigEndian(header, 28);
    if (pages != 0 && bigEndian(header, 92) == bigEndian(header, 24)) {
        if (qint64(pages) * pageSize != length)
            return QStringLiteral("the header counts %1 pages, the file holds %2").arg(pages).arg(length / pageSize);
        const quint32 firstFree = bigEndian(header, 32);
        const quint32 freePages = bigEndian(header, 36);
        if (firstFree > pages || freePages >= pages)
            return QStringLiteral("a free-page list outside the file");
    }
    return QString();
}

// Reads the first and the last row of every table: each reads the pages from
// the table's root down to one leaf, so that a damaged root or a table the
// schema names but the file lacks shows.
int touchTables(sqlite3* db, const QStringList& tables, QString* problem)
{
    for (const QString& table : tables) {
        for (const char* end : {"", " ORDER BY rowid DESC"}) {
            QString quoted = table;
            quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
            const QByteArray sql = QStringLiteral("SELECT * FROM \"%1\"%2 LIMIT 1").arg(quoted, QString::fromLatin1(end)).toUtf8();
            const int rc = eachRow(db, sql.constData(), [](const QString&) {});
            // A table without rowid has no such order: its first row is enough.
            if (rc == SQLITE_ERROR && *end)
                continue;
            if (rc != SQLITE_OK) {
                *problem = QStringLiteral("%1: %2").arg(table, QString::fromUtf8(sqlite3_errmsg(db)));
                return rc;
            }
        }
    }
    return SQLITE_OK;
}

} // namespace

FileCheck CheckDatabaseFile(const QString& name, const QString& markerTable, int busyWaitMs, CheckDepth depth)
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
    // The full check compares indexes of text columns with the file's own text collation.
    try {
        registerSqlExtensions(c.db);
    } catch (const DbError& e) {
        return {FileState::NoDatabase, e.message()};
    }

    // The marker table, its name matched as every name is.
    bool marker = false;
    const QString wanted = foldName(markerTable);
    QStringList tables;
    int rc = eachRow(c.db, "SELECT name FROM sqlite_master WHERE type = 'table'", [&](const QString& table) {
        marker = marker || foldName(table) == wanted;
        if (!table.startsWith(QLatin1String("sqlite_")))
            tables << table;
    });
    if (rc != SQLITE_OK) {
        // A file that begins as the engine's files do but cannot be read is damaged.
        const FileState state = (rc & 0xFF) == SQLITE_NOTADB && hasEngineHeader(path) ? FileState::Damaged
                                                                                      : stateOf(rc);
        return {state, c.message()};
    }
    if (!marker)
        return {FileState::MarkerMissing, QStringLiteral("no table %1").arg(markerTable)};

    if (depth == CheckDepth::Light) {
        if (const QString problem = headerProblem(path); !problem.isEmpty())
            return {FileState::Damaged, problem};
        QString problem;
        rc = touchTables(c.db, tables, &problem);
        if (rc != SQLITE_OK) {
            const FileState state = stateOf(rc);
            return {state == FileState::Busy ? state : FileState::Damaged, problem};
        }
        return {FileState::Usable, QString()};
    }

    // Pages, cells and records of every table, and every index against its
    // table's rows (an index that lost rows lists too few); "ok" when sound.
    QStringList problems;
    rc = eachRow(c.db, "PRAGMA integrity_check(20)", [&](const QString& line) {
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
