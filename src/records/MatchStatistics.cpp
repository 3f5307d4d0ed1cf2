/*
 * Builds the SQL text of the statistics list. ListStatementFor chooses between the whole list and
 * a narrowed one, for which PlayersNamed first turns the shown name into IDs; SortText supplies
 * the ordering of both.
 */
#include "records/MatchStatistics.h"

#include "platform/db/Database.h"

#include <QStringList>

#include <algorithm>

const QString MatchStatistics::Everybody = QStringLiteral("全　員");

namespace {
// The position here is the sort command's index, so reordering the entries changes what each
// command sorts by.
const char16_t* const SortColumns[MatchStatistics::SortCount] = {
    u"上位計", u"得点計", u"最高点", u"ST計", u"ST最大", u"SP計", u"SP最大",
};
const QString SavedQuery = QStringLiteral("SELECT * FROM ＿各試合のデータ項目統計");
}

QString MatchStatistics::SortText(int index, bool descending)
{
    // An index outside 0..6 takes the nearest column: 9 sorts by SP最大.
    const int i = std::clamp(index, 0, SortCount - 1);
    return QString::fromUtf16(SortColumns[i]) + (descending ? QStringLiteral(" DESC") : QStringLiteral(" ASC"));
}

QString MatchStatistics::NameCriterion(const QString& name)
{
    QString quoted = name;
    // Doubled before the outer quotes are added: A'B gives 選手名 = 'A''B'.
    quoted.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QStringLiteral("選手名 = '") + quoted + QLatin1Char('\'');
}

QList<int> MatchStatistics::PlayersNamed(dao::Database& db, const QString& name)
{
    QList<int> ids;
    auto rs = db.OpenRecordset(QStringLiteral("SELECT 選手ID FROM 選手 WHERE ") + NameCriterion(name),
                               dao::RecordsetType::Snapshot);
    for (; !rs->AtEOF(); rs->MoveNext())
        ids << rs->Field(0).toInt();
    return ids;
}

QString MatchStatistics::ListStatement(int index, bool descending)
{
    return SavedQuery + QStringLiteral(" ORDER BY ") + SortText(index, descending);
}

QString MatchStatistics::ListStatement(int index, bool descending, const QList<int>& players)
{
    QStringList ids;
    for (int id : players)
        ids << QString::number(id);
    // An empty list cannot be written as IN (), so a false condition yields no rows; IDs 3 and 7
    // give WHERE 選手ID IN (3,7).
    const QString narrowing = ids.isEmpty() ? QStringLiteral(" WHERE 1 = 0")
                                            : QStringLiteral(" WHERE 選手ID IN (") + ids.join(QLatin1Char(',')) + QLatin1Char(')');
    return SavedQuery + narrowing + QStringLiteral(" ORDER BY ") + SortText(index, descending);
}

QString MatchStatistics::ListStatementFor(dao::Database& db, int index, bool descending, const QString& shownName)
{
    // The everybody row needs no player lookup, so db is not queried.
    if (shownName == Everybody)
        return ListStatement(index, descending);
    return ListStatement(index, descending, PlayersNamed(db, shownName));
}
