#pragma once
// The benchmark's operations: what the windows and the night's save do with
// the database, each through the layer and with bare SQLite.
#include "Harness.h"
#include "History.h"

#include <QString>
#include <QVector>

// `databasePath` is the working copy of the history; the current directory is
// its folder, the program folder of the layer's side.
QVector<Operation> BenchOperations(const QString& databasePath, const HistoryFacts& facts);

// A group of operations kept in a file of its own registers itself with a
// static BenchGroup; BenchOperations adds every registered group at its end.
using BenchGroupAdder = void (*)(QVector<Operation>& ops, const QString& databasePath, const HistoryFacts& facts);
struct BenchGroup {
    explicit BenchGroup(BenchGroupAdder adder);
};
