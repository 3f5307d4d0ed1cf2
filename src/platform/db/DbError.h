#pragma once
// The one exception of the database layer. Every failing operation throws it:
// a missing table or query, a value a column refuses, a statement the engine
// cannot run, a move or field access without a current row.
#include <stdexcept>
#include <string>

#include <QString>

namespace dao {

class DbError : public std::runtime_error {
public:
    explicit DbError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

// Another program held the database locked for longer than the layer waits.
class DbBusy : public DbError {
public:
    using DbError::DbError;
};

}
