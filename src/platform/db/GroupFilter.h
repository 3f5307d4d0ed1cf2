#pragma once
// The original engine's grouped statements narrow their groups with HAVING
// even where the condition names only grouping columns ("GROUP BY
// 試合.シーズンID, データ項目.選手ID ... HAVING (((試合.シーズンID)=3))").
// SQLite then groups every row of the joined tables before it drops the
// groups. Such a condition keeps the same groups when it narrows the rows
// before grouping: a grouping column has one value within its group. So a
// HAVING term (a part joined by AND at its top level) that holds no
// aggregate and names only columns that the GROUP BY lists moves into the
// WHERE clause, where an index can serve it. Every other term stays.
#include "platform/db/SqlTokens.h"

#include <QVector>

namespace dao {

// The tokens of a select with its movable HAVING terms in its WHERE clause,
// or the tokens unchanged when no term can move.
QVector<Token> moveGroupTermsToWhere(const QVector<Token>& select);

}
