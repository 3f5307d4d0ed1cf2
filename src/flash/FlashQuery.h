#pragma once
// A statement of the program's dialect whose numbers are bound as
// parameters ("?"), translated for the engine once and read row by row.
#include <QString>
#include <QVariant>
#include <QVector>

#include <memory>

namespace dao {
class Database;
class SqlStatement;
}

class FlashQuery {
public:
    // Throws dao::DbError when the statement cannot be translated or prepared.
    FlashQuery(dao::Database& db, const QString& dialectText, const QVector<QVariant>& numbers);
    ~FlashQuery();
    FlashQuery(const FlashQuery&) = delete;
    FlashQuery& operator=(const FlashQuery&) = delete;

    bool Next();
    QVariant Value(int column) const;

private:
    std::unique_ptr<dao::SqlStatement> statement_;
};
