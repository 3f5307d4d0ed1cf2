/*
 * Hooks a trace callback into a connection for the object's lifetime and gathers its reports in a
 * row counter and a statement list, which clear() resets together. The connection must outlive the
 * watch, whose destructor unhooks it.
 */
#pragma once
// What SQLite does on a connection while a test watches: the rows it hands
// out and the statements it runs.
#include "platform/db/Database.h"

#include <QString>
#include <QStringList>
#include <sqlite3.h>

class EngineWatch {
public:
    explicit EngineWatch(dao::Database& db) : db_(db.handle())
    {
        sqlite3_trace_v2(db_, SQLITE_TRACE_ROW | SQLITE_TRACE_STMT, &EngineWatch::seen, this);
    }
    ~EngineWatch() { sqlite3_trace_v2(db_, 0, nullptr, nullptr); }
    // The callback holds this object's address, and a copy's destructor would end the original's
    // trace.
    EngineWatch(const EngineWatch&) = delete;
    EngineWatch& operator=(const EngineWatch&) = delete;

    int rows() const { return rows_; }
    const QStringList& statements() const { return statements_; }
    void clear()
    {
        rows_ = 0;
        statements_.clear();
    }

private:
    static int seen(unsigned what, void* self, void* stmt, void*)
    {
        auto* watch = static_cast<EngineWatch*>(self);
        if (what == SQLITE_TRACE_ROW) {
            ++watch->rows_;
        } else if (what == SQLITE_TRACE_STMT) {
            // Bound values are filled in here; if that yields null, the text with its placeholders
            // is kept.
            char* sql = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(stmt));
            watch->statements_ << QString::fromUtf8(sql ? sql : sqlite3_sql(static_cast<sqlite3_stmt*>(stmt)));
            sqlite3_free(sql);
        }
        return 0;
    }
    sqlite3* db_;
    int rows_ = 0;
    QStringList statements_;
};
