#pragma once
// What the files of Recordset share: the classes a set keeps while it reads,
// watches writes and counts its rows, and small helpers of several files.
#include "platform/db/Database.h"
#include "platform/db/FieldValue.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlExtensions.h"
#include "platform/db/SqlStatement.h"

#include <sqlite3.h>

#include <atomic>
#include <thread>

namespace dao {

namespace detail {

inline bool isNull(const QVariant& v) { return !v.isValid() || v.isNull(); }

// Rows a position is from the rows read before the set reads towards it from
// its end instead.
inline constexpr int FarRows = 500;

}

// The set's statement while it is read part by part.
class Recordset::Reader {
public:
    Reader(Database& db, const QString& sql, const QVector<QVariant>& parameters) : statement(db.statements(), sql)
    {
        for (qsizetype i = 0; i < parameters.size(); ++i)
            statement.bind(int(i + 1), parameters[i]);
    }
    SqlStatement statement;
};

// Registered while the set must hear of writes: it holds its statement, or
// it must read its remaining rows before they change.
class Recordset::WriteWatch : public HeldCursor {
public:
    explicit WriteWatch(Recordset* owner) : owner_(owner) {}
    void releaseCursor() override { owner_->releaseReader(); }

private:
    Recordset* owner_;
};

// The count of a set's rows worked out on a connection of its own on another
// thread. Any write through the layer first stops it (the engine breaks off
// the statement) and waits for the thread: a count never holds the file while
// the program writes, and a count the write could change is not taken.
class Recordset::Counting : public HeldCursor {
public:
    Counting(const QString& path, const QString& sql, const QVector<QVariant>& parameters)
    {
        const QByteArray file = path.toUtf8();
        if (sqlite3_open_v2(file.constData(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
            sqlite3_close_v2(db_);
            db_ = nullptr;
            return;
        }
        try {
            registerSqlExtensions(db_);
        } catch (const DbError&) {
            sqlite3_close_v2(db_);
            db_ = nullptr;
            return;
        }
        thread_ = std::thread([this, sql, parameters] { run(sql, parameters); });
    }
    ~Counting() override { stop(); }
    void releaseCursor() override { stop(); }
    // The count, waited for; -1 when it could not be had.
    int result()
    {
        if (thread_.joinable())
            thread_.join();
        return result_;
    }

private:
    void run(const QString& sql, const QVector<QVariant>& parameters)
    {
        // Broken off when a write is coming, also before the engine runs the statement.
        sqlite3_progress_handler(
            db_, 1000, [](void* stopping) { return static_cast<std::atomic<bool>*>(stopping)->load() ? 1 : 0; },
            &stopping_);
        sqlite3_stmt* stmt = nullptr;
        const QByteArray text = sql.toUtf8();
        if (!stopping_ && sqlite3_prepare_v2(db_, text.constData(), int(text.size()), &stmt, nullptr) == SQLITE_OK) {
            bool bound = true;
            for (int i = 0; i < parameters.size() && bound; ++i)
                bound = bindValue(stmt, i + 1, parameters[i]);
            if (bound && sqlite3_step(stmt) == SQLITE_ROW)
                result_ = sqlite3_column_int(stmt, 0);
        }
        sqlite3_finalize(stmt);
    }
    static bool bindValue(sqlite3_stmt* stmt, int index, const QVariant& v)
    {
        switch (storageClassOf(v)) {
        case StorageClass::Null: return sqlite3_bind_null(stmt, index) == SQLITE_OK;
        case StorageClass::Integer: return sqlite3_bind_int64(stmt, index, v.toLongLong()) == SQLITE_OK;
        case StorageClass::Real: return sqlite3_bind_double(stmt, index, v.toDouble()) == SQLITE_OK;
        case StorageClass::Text: {
            const QByteArray utf8 = v.toString().toUtf8();
            return sqlite3_bind_text(stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT) == SQLITE_OK;
        }
        default: return false; // dates and the rest: the set counts itself
        }
    }
    void stop()
    {
        if (thread_.joinable()) {
            stopping_ = true;
            if (db_)
                sqlite3_interrupt(db_);
            thread_.join();
            result_ = -1;
        }
        if (db_) {
            sqlite3_close_v2(db_);
            db_ = nullptr;
        }
    }

    sqlite3* db_ = nullptr;
    std::thread thread_;
    std::atomic<bool> stopping_{false};
    int result_ = -1;
};

}
