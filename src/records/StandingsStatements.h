#pragma once
// The statements behind the standings: career, one season, a range of match
// IDs. The window shows them in its grid, the printed standings and the
// standings page read them again. Each gives one row per player with the same
// twelve fields (選手名, ゲーム, 優Ｐ計, 上位, 上位率, 合計点, 平均点, ST, ST平均,
// スペア, ｽﾍﾟｱﾐｽ, スペア率), best first: points, then scratch average, both
// highest first; rows equal on both keep the engine's order.
#include <QString>

#include <cstdint>
#include <optional>

namespace Standings {

// The range modes, as the shared SeisekiWhen holds them.
enum Mode : uint8_t { Career = 0, Season = 1, MatchRange = 2, Period = 3 };

// "SELECT * FROM 通算成績".
QString CareerStatement();
// The season statement for the number at the start of `seasonText` (a box's text).
QString SeasonStatement(const QString& seasonText);
// The match-range statement for the IDs at the start of the two box texts.
QString MatchRangeStatement(const QString& lowText, const QString& highText);

// The rows of the printed standings: "SELECT * FROM シーズン成績２ WHERE
// シーズンID=" and the season in season mode, the statements above otherwise;
// none for the period mode, which has no statement.
std::optional<QString> ReportStatement(uint8_t mode, const QString& seasonText, const QString& lowText,
                                       const QString& highText);

// A number put into a statement: the leading number of a box's text, in plain decimal.
QString StatementNumber(const QString& boxText);

}
