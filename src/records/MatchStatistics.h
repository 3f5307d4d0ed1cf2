#pragma once
// The per-match statistics list: every player's statistics per night from
// the saved query ＿各試合のデータ項目統計, sorted by one of seven columns,
// for everybody or for one player.
#include <QString>

namespace MatchStatistics {

// The everybody row of the player chooser.
extern const QString Everybody; // "全　員"

inline constexpr int SortCount = 7;

// The sort text of sort command `index` (0..6): "上位計 DESC", "ST最大 ASC", ...
QString SortText(int index, bool descending);

// The list's statement: the saved query, narrowed to the player named
// `shownName` unless it is the everybody row (the name quoted, every quote
// in it doubled), sorted by command `index`.
QString ListStatement(int index, bool descending, const QString& shownName);

}
