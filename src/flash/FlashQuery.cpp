/*
 * Wraps one prepared statement: the constructor translates the text with the database's catalog,
 * prepares it and binds the numbers, then Next and Value walk through the rows.
 */
#include "flash/FlashQuery.h"

#include "platform/db/Database.h"
#include "platform/db/SqlDialect.h"
#include "platform/db/SqlStatement.h"

FlashQuery::FlashQuery(dao::Database& db, const QString& dialectText, const QVector<QVariant>& numbers)
{
    const dao::TranslatedStatement translated = dao::translateStatement(dialectText, db.catalog());
    statement_ = std::make_unique<dao::SqlStatement>(db.handle(), translated.sql);
    // Parameters count from 1 in the statement but from 0 in the vector.
    for (int i = 0; i < numbers.size(); ++i)
        statement_->bind(i + 1, numbers[i]);
}

// Defined here because the header only declares SqlStatement, and unique_ptr needs the complete
// type to delete it.
FlashQuery::~FlashQuery() = default;

bool FlashQuery::Next()
{
    return statement_->step();
}

QVariant FlashQuery::Value(int column) const
{
    return statement_->value(column);
}
