#include "platform/db/Database.h"

#include "platform/db/SqlDialect.h"
#include "platform/db/SqlExtensions.h"
#include "platform/db/SqlStatement.h"
#include "platform/db/SqlTokens.h"
#include "platform/files/PathLookup.h"

#include <QFileInfo>
#include <sqlite3.h>

namespace dao {

namespace {
// How long a statement waits for another connection's lock before it fails.
constexpr int BusyTimeoutMs = 5000;
}

Database::Database(sqlite3* db, const QString& path)
    : db_(db), path_(path), catalog_(std::make_shared<Catalog>()), statements_(std::make_unique<StatementCache>(db))
{
}

Database::~Database()
{
    statements_.reset();
    sqlite3_close_v2(db_);
}

void Database::reloadCatalog()
{
    catalog_ = Catalog::loadShared(db_);
}

std::shared_ptr<Database> Database::connect(const QString& path, bool create)
{
    sqlite3* db = nullptr;
    // A connection is used by one thread only (the program has one), so it needs no mutex of its own.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (create ? SQLITE_OPEN_CREATE : 0);
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, flags, nullptr) != SQLITE_OK) {
        const QString message = db ? engineMessage(db) : QStringLiteral("out of memory");
        sqlite3_close_v2(db);
        throw DbError(QStringLiteral("cannot open %1: %2").arg(path, message));
    }
    std::shared_ptr<Database> database(new Database(db, path));
    registerSqlExtensions(db);
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, BusyTimeoutMs);
    // A name in "..." that matches no column is an error, not a text.
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_FKEY, 1, nullptr);
    // Reading the schema fails on a file that is not a database, and on one
    // that another program holds locked longer than the wait.
    try {
        database->reloadCatalog();
    } catch (const DbError& e) {
        const int code = sqlite3_errcode(db) & 0xFF;
        if (code == SQLITE_BUSY || code == SQLITE_LOCKED)
            throw DbBusy(e.message());
        throw;
    }
    return database;
}

std::shared_ptr<Database> Database::Open(const QString& name)
{
    const QString path = PathLookup::resolve(name);
    const QFileInfo info(path);
    if (!info.isFile())
        throw DbError(QStringLiteral("database file not found: %1").arg(name));
    // SQLite would take an empty file for an empty database.
    if (info.size() == 0)
        throw DbError(QStringLiteral("not a database: %1").arg(name));
    return connect(path, false);
}

std::shared_ptr<Database> Database::Create(const QString& path)
{
    if (PathLookup::exists(path))
        throw DbError(QStringLiteral("the file exists already: %1").arg(path));
    auto database = connect(PathLookup::normalizeSeparators(path), true);
    // Writes the file's header, so that the new file is a database at once.
    database->run(QStringLiteral("PRAGMA user_version = 0"));
    return database;
}

void Database::run(const QString& sqliteStatement)
{
    SqlStatement statement(*statements_, sqliteStatement);
    while (statement.step()) {
    }
}

std::unique_ptr<Recordset> Database::OpenRecordset(const QString& source, RecordsetType type)
{
    auto plan = std::make_shared<SourcePlan>();
    plan->description = source;
    const QString text = source.trimmed();
    if (const TableInfo* table = catalog_->find(text)) {
        if (table->isView) {
            if (type == RecordsetType::Table)
                throw DbError(QStringLiteral("a table-type set needs a table: %1").arg(source));
            plan->isView = true;
            plan->table = table->name;
            plan->sql = QStringLiteral("SELECT * FROM %1").arg(quoteName(table->name));
            plan->joins = table->joins;
        } else {
            plan->isTable = true;
            plan->table = table->name;
            // The stored order, said so that a narrowed form keeps it.
            plan->sql = QStringLiteral("SELECT *, %1 AS %2 FROM %3 ORDER BY rowid")
                            .arg(quoteName(table->keyColumn), quoteName(HiddenKeyPrefix + table->name),
                                 quoteName(table->name));
        }
    } else {
        const bool statement = text.startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive)
                               || text.startsWith(QLatin1Char('('));
        if (!statement)
            throw DbError(QStringLiteral("table or query not found: %1").arg(source));
        if (type == RecordsetType::Table)
            throw DbError(QStringLiteral("a table-type set needs a table: %1").arg(source));
        const TranslatedStatement& translated = catalog_->translation(text);
        if (translated.kind != StatementKind::Select)
            throw DbError(QStringLiteral("not a select statement: %1").arg(source));
        plan->joins = translated.shape.joins;
        plan->sql = translated.sql;
        if (!translated.sqlWithKeys.isEmpty()) {
            // A join SQLite cannot reach into (a nested join without the
            // tables' keys) is read without them and so is not updatable.
            // A statement in an order of its own is read with its keys as
            // the last sort terms, so that its narrowed forms keep its order.
            const QString ordered = translated.narrowing.possible ? translated.narrowing.statement() : QString();
            for (const QString& sql : {ordered, translated.sqlWithKeys}) {
                if (sql.isEmpty())
                    continue;
                try {
                    catalog_->columnsOf(db_, sql);
                    plan->sql = sql;
                    if (sql == ordered)
                        plan->narrowing = translated.narrowing;
                    break;
                } catch (const DbError&) {
                }
            }
        }
    }
    return std::unique_ptr<Recordset>(new Recordset(shared_from_this(), plan, type, {}, {}));
}

void Database::Execute(const QString& sql)
{
    const TranslatedStatement translated = translateStatement(sql, *catalog_);
    if (translated.kind == StatementKind::Select)
        throw DbError(QStringLiteral("Execute runs action statements only: %1").arg(sql));
    ReleaseHeldCursors();
    SqlStatement statement(db_, translated.sql);
    while (statement.step()) {
    }
    recordsAffected_ = sqlite3_changes(db_);
    if (translated.kind == StatementKind::Other)
        reloadCatalog();
}

void Database::ExecuteScript(const QString& sqliteScript)
{
    ReleaseHeldCursors();
    char* error = nullptr;
    const int rc = sqlite3_exec(db_, sqliteScript.toUtf8().constData(), nullptr, nullptr, &error);
    const QString message = error ? QString::fromUtf8(error) : engineMessage(db_);
    sqlite3_free(error);
    reloadCatalog();
    if (rc != SQLITE_OK)
        throw DbError(QStringLiteral("script failed: %1").arg(message));
}

void Database::BeginTrans()
{
    ReleaseHeldCursors();
    run(QStringLiteral("SAVEPOINT skv_trans%1").arg(transactionDepth_ + 1));
    ++transactionDepth_;
}

void Database::BeginWriteTrans()
{
    if (transactionDepth_ > 0) {
        BeginTrans();
        return;
    }
    ReleaseHeldCursors();
    try {
        run(QStringLiteral("BEGIN IMMEDIATE"));
    } catch (const DbError& e) {
        if ((sqlite3_errcode(db_) & 0xFF) == SQLITE_BUSY || (sqlite3_errcode(db_) & 0xFF) == SQLITE_LOCKED)
            throw DbBusy(e.message());
        throw;
    }
    writeTransaction_ = true;
    try {
        BeginTrans();
    } catch (...) {
        writeTransaction_ = false;
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::CommitTrans()
{
    if (transactionDepth_ == 0)
        throw DbError(QStringLiteral("CommitTrans without BeginTrans."));
    ReleaseHeldCursors();
    run(QStringLiteral("RELEASE skv_trans%1").arg(transactionDepth_));
    --transactionDepth_;
    if (transactionDepth_ == 0 && writeTransaction_) {
        writeTransaction_ = false;
        try {
            run(QStringLiteral("COMMIT"));
        } catch (...) {
            // Nothing of the transaction stays when its commit fails.
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }
}

void Database::Rollback()
{
    if (transactionDepth_ == 0)
        throw DbError(QStringLiteral("Rollback without BeginTrans."));
    ReleaseHeldCursors();
    run(QStringLiteral("ROLLBACK TO skv_trans%1").arg(transactionDepth_));
    run(QStringLiteral("RELEASE skv_trans%1").arg(transactionDepth_));
    --transactionDepth_;
    if (transactionDepth_ == 0 && writeTransaction_) {
        writeTransaction_ = false;
        run(QStringLiteral("ROLLBACK"));
    }
}

}
