#pragma once
#include <QString>

// Prints SQLite's plan of a statement on the database (EXPLAIN QUERY PLAN);
// with `translate`, the statement is one of the program's and is first
// translated as the layer translates it.
void PrintQueryPlan(const QString& databasePath, const QString& statement, bool translate);
