/*
 * Turns the parsed items of a night result file into two strings of page markup that share one
 * item prefix.
 */
#include "flash/ResultRows.h"

#include "pages/PageText.h"

const QString ResultRows::RankingsHeading = QStringLiteral("順位 得点 競技点 優Ｐ 選手名");

namespace {

const QString ItemStart = QStringLiteral("<BR>\u3000");

} // namespace

QString ResultRows::Rankings(const Pages::NightResultItems& items)
{
    QString row;
    // The prefix is markup and stays outside EscapeHtml; escaping the joined text would show the
    // tag as text.
    for (const QString& item : items.placings)
        row += ItemStart + (item.startsWith(QStringLiteral("順位")) ? RankingsHeading : Pages::EscapeHtml(item));
    return row;
}

QString ResultRows::Records(const Pages::NightResultItems& items)
{
    return Pages::RecordsText(items, ItemStart);
}

bool ResultRows::HoldsItems(const Pages::NightResultItems& items)
{
    return items.hasSeparator || !items.placings.isEmpty() || !items.records.isEmpty();
}
