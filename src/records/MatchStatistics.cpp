#include "records/MatchStatistics.h"

#include <algorithm>

const QString MatchStatistics::Everybody = QStringLiteral("全　員");

namespace {
const char16_t* const SortColumns[MatchStatistics::SortCount] = {
    u"上位計", u"得点計", u"最高点", u"ST計", u"ST最大", u"SP計", u"SP最大",
};
}

QString MatchStatistics::SortText(int index, bool descending)
{
    const int i = std::clamp(index, 0, SortCount - 1);
    return QString::fromUtf16(SortColumns[i]) + (descending ? QStringLiteral(" DESC") : QStringLiteral(" ASC"));
}

QString MatchStatistics::ListStatement(int index, bool descending, const QString& shownName)
{
    QString sql = QStringLiteral("SELECT * FROM ＿各試合のデータ項目統計");
    if (shownName != Everybody) {
        QString quoted = shownName;
        quoted.replace(QLatin1Char('\''), QStringLiteral("''"));
        sql += QStringLiteral(" WHERE 選手名 = '") + quoted + QLatin1Char('\'');
    }
    return sql + QStringLiteral(" ORDER BY ") + SortText(index, descending);
}
