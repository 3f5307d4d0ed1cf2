/*
 * Prints a statement and then SQLite's plan for it, read over a bare connection. The layer is
 * opened just to translate, and its handle is released before that connection opens.
 */
#include "QueryPlan.h"

#include "Bare.h"

#include "platform/db/Database.h"

#include <cstdio>

void PrintQueryPlan(const QString& databasePath, const QString& statement, bool translate)
{
    QString sql = statement;
    if (translate) {
        auto db = dao::Database::Open(databasePath);
        // A statement the layer can narrow is planned in its narrowed form.
        sql = db->catalog().translation(statement).narrowing.possible ? db->catalog().translation(statement).narrowing.statement()
                                                                      : db->catalog().translation(statement).sql;
    }
    std::printf("%s\n\n", sql.toUtf8().constData());
    BareDb db(databasePath);
    BareQuery q(db, QStringLiteral("EXPLAIN QUERY PLAN ") + sql);
    while (q.step())
        std::printf("%3lld %3lld  %s\n", q.integer(0), q.integer(1), q.value(3).toString().toUtf8().constData());
}
