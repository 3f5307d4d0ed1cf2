#pragma once
// The benchmark's operations of the standings window, its printout and race
// chart, and the per-match statistics list, each through the program's own
// code and with bare SQLite.
#include "Harness.h"
#include "History.h"

#include <QString>
#include <QVector>

void AddRecordsOperations(QVector<Operation>& ops, const QString& databasePath, const HistoryFacts& facts);
