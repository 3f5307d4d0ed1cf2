#pragma once
// What every connection to the program's database gets before use: the text
// collation of the schema's text columns and the aggregate First of the
// statements the program sends.
#include <QString>

struct sqlite3;

namespace dao {

// Name of the collation declared on every text column of the schema.
inline constexpr const char* TextCollationName = "JET";

// Texts compare without regard to trailing blanks (a placing "１着  " equals
// "１着") and to letter case, as the original engine compared them.
int compareText(const QString& a, const QString& b);

// Registers the collation and the functions on a fresh connection.
void registerSqlExtensions(sqlite3* db);

}
