#pragma once
// The two rows of the news page copied from the night result file: the
// night's placings (the items before the separator line, the file's own
// heading relabelled) and the career records the night reached (the
// separator line and every item after it). Each item stands after "<BR>"
// and one full-width blank, escaped for the page.
#include "pages/NightResultFile.h"

#include <QString>

namespace ResultRows {

// "順位 得点 競技点 優Ｐ 選手名": the heading that replaces any item starting with "順位".
extern const QString RankingsHeading;

QString Rankings(const Pages::NightResultItems& items);
// The separator line alone when the file holds none.
QString Records(const Pages::NightResultItems& items);
// Whether the file holds any item at all.
bool HoldsItems(const Pages::NightResultItems& items);

}
