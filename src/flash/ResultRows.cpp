#include "flash/ResultRows.h"

#include "evaluation/ResultFile.h"

const QString ResultRows::RankingsHeading = QStringLiteral("順位 得点 競技点 優Ｐ 選手名");

namespace {

const QString ItemStart = QStringLiteral("<BR>\u3000");

} // namespace

QString ResultRows::Rankings(const QStringList& items)
{
    QString row;
    for (const QString& item : items) {
        if (item == ResultFile::RecordsSeparator)
            break;
        row += ItemStart + (item.startsWith(QStringLiteral("順位")) ? RankingsHeading : item);
    }
    return row;
}

QString ResultRows::Records(const QStringList& items)
{
    QString row = ResultFile::RecordsSeparator;
    const qsizetype separator = items.indexOf(ResultFile::RecordsSeparator);
    if (separator < 0)
        return row;
    for (qsizetype i = separator + 1; i < items.size(); ++i)
        row += ItemStart + items[i];
    return row;
}
