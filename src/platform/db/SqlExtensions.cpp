/*
 * Gives a SQLite connection its text collation and the aggregate First. compareText holds the
 * comparison rule, and the collation callback decodes both texts and hands them to it, so C++
 * callers and SQL agree. First keeps its state in memory that SQLite holds per group, filled by
 * firstStep and emptied by firstFinal.
 */
#include "platform/db/SqlExtensions.h"

#include "platform/db/DbError.h"

#include <sqlite3.h>

namespace dao {

namespace {

// The view points into the caller's string, which must outlive it. Only U+0020 counts as a blank.
QStringView withoutTrailingBlanks(const QString& s)
{
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1) == QLatin1Char(' '))
        --n;
    return QStringView(s).left(n);
}

int collate(void*, int lengthA, const void* a, int lengthB, const void* b)
{
    const QString ta = QString::fromUtf8(static_cast<const char*>(a), lengthA);
    const QString tb = QString::fromUtf8(static_cast<const char*>(b), lengthB);
    return compareText(ta, tb);
}

// First(x): the value of the first row of the group, Null included.
struct FirstState {
    bool seen;
    sqlite3_value* value;
};

void firstStep(sqlite3_context* context, int, sqlite3_value** argv)
{
    // SQLite zeroes this memory on a group's first call, so seen starts false and value null.
    auto* state = static_cast<FirstState*>(sqlite3_aggregate_context(context, sizeof(FirstState)));
    if (!state || state->seen)
        return;
    state->seen = true;
    // argv is valid only during this call, hence the copy.
    state->value = sqlite3_value_dup(argv[0]);
}

void firstFinal(sqlite3_context* context)
{
    // Size 0 allocates nothing: a group without rows gives null here.
    auto* state = static_cast<FirstState*>(sqlite3_aggregate_context(context, 0));
    if (!state || !state->value) {
        sqlite3_result_null(context);
        return;
    }
    sqlite3_result_value(context, state->value);
    sqlite3_value_free(state->value);
    state->value = nullptr;
}

}

int compareText(const QString& a, const QString& b)
{
    const int c = withoutTrailingBlanks(a).compare(withoutTrailingBlanks(b), Qt::CaseInsensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

void registerSqlExtensions(sqlite3* db)
{
    int rc = sqlite3_create_collation(db, TextCollationName, SQLITE_UTF8, nullptr, collate);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function(db, "First", 1, SQLITE_UTF8 | SQLITE_INNOCUOUS, nullptr,
                                     nullptr, firstStep, firstFinal);
    if (rc != SQLITE_OK)
        throw DbError(QStringLiteral("cannot prepare the connection: %1")
                          .arg(QString::fromUtf8(sqlite3_errmsg(db))));
}

}
