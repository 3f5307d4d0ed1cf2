#pragma once
// The score book window's own operations on the long history: its listing
// bound to the list's data control (whole and narrowed, the first screen of
// its grid), a change of the current row with the pin diagrams, and deleting
// one game or one night's games.
#include "Harness.h"
#include "History.h"

#include <QVector>

void AddScoreBookOperations(QVector<Operation>& ops, const QString& databasePath, const HistoryFacts& facts);
