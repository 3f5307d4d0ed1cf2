#pragma once
// Reading the night result file SD-<season>-<match>.txt (written by the
// evaluation, see evaluation/ResultFile.h) for the pages.
//
// Offers:
// - ReadNightResultFile(path): its items, one per line as the file is read
//   item by item (a comma outside quotes also ends an item, leading blanks
//   dropped, quotes around an item removed, an empty line an empty item),
//   split at the separator "☆☆☆　　達成された通算記録　　☆☆☆" into the
//   placings before it and the career records after it. No value when the
//   file cannot be opened or read.
// - RecordsText(items, joiner): the separator, then joiner and each record
//   item, every item escaped for HTML (the records line of the score sheet
//   with "<BR>", of the flash report with "<BR>　"). A file without the
//   separator gives the separator alone.
// - NightResultPath(season, match): the file in the program folder.
#include <QString>
#include <QStringList>

#include <optional>

namespace Pages {

struct NightResultItems {
    QStringList placings;     // items before the separator (all, when there is none)
    bool hasSeparator = false;
    QStringList records;      // items after the separator
};

std::optional<NightResultItems> ReadNightResultFile(const QString& path);
QString RecordsText(const NightResultItems& items, const QString& joiner);
// The file named with the season and match texts as the window shows them.
QString NightResultPath(const QString& season, const QString& match);

}
