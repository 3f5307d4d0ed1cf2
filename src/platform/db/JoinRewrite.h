#pragma once
// The original engine's statements nest their joins to the right, with RIGHT
// JOINs ("シーズン RIGHT JOIN (マーク INNER JOIN (... ) ON ...) ON ..."). SQLite
// carries out such a nest as written: it builds the whole inner join before
// any condition of the statement narrows it. The same join written as a chain
// from the left ("データ項目 LEFT JOIN 会場 ON ... INNER JOIN 試合 ON ...")
// gives the same rows and lets SQLite start from whichever table an index or
// a condition favours.
//
// The rewrite uses only exchanges that keep the rows: "A RIGHT JOIN B ON c"
// is "B LEFT JOIN A ON c", "A INNER JOIN B ON c" is "B INNER JOIN A ON c",
// and a parenthesised join on the left of a join needs no parentheses. It
// applies when every join of the nest can be brought into the chain this way;
// any other form (a LEFT JOIN onto a nested join, commas, USING, NATURAL,
// sub-selects, aliases) is left as written.
#include "platform/db/SqlTokens.h"

#include <QVector>

namespace dao {

// The tokens of a FROM clause (without the word FROM) as a chain from the
// left, or the tokens unchanged when the clause cannot be rewritten so.
QVector<Token> chainJoins(const QVector<Token>& from);

}
