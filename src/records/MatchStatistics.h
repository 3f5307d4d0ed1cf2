#pragma once
// The per-match statistics list: every player's statistics per night from
// the saved query ＿各試合のデータ項目統計, sorted by one of seven columns,
// for everybody or for one player.
#include <QList>
#include <QString>

namespace dao {
class Database;
}

namespace MatchStatistics {

// The everybody row of the player chooser.
extern const QString Everybody; // "全　員"

inline constexpr int SortCount = 7;

// The sort text of sort command `index` (0..6): "上位計 DESC", "ST最大 ASC", ...
QString SortText(int index, bool descending);

// The criterion on 選手 for the players named `name`: the name quoted, every
// quote in it doubled.
QString NameCriterion(const QString& name);
// The IDs of the players named `name`, as the database compares names.
QList<int> PlayersNamed(dao::Database& db, const QString& name);

// The list's statement, sorted by command `index`: every row of the saved
// query, or only those of the players `players` (the players named as the
// one shown; none gives no rows). Narrowing by the players' IDs lets the
// engine read only their games instead of grouping every night first.
QString ListStatement(int index, bool descending);
QString ListStatement(int index, bool descending, const QList<int>& players);

// The statement for the name shown in the chooser: everybody, or the players of that name.
QString ListStatementFor(dao::Database& db, int index, bool descending, const QString& shownName);

}
