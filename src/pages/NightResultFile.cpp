/*
 * Splits a night result file into placings and records around the first separator item, and turns
 * the records back into one HTML line. RecordsText takes the items that ReadNightResultFile
 * returns.
 */
#include "pages/NightResultFile.h"

#include "evaluation/ResultFile.h"
#include "pages/PageText.h"
#include "platform/ProgramFolder.h"
#include "platform/files/FileOps.h"
#include "platform/files/TextFile.h"

namespace Pages {

std::optional<NightResultItems> ReadNightResultFile(const QString& path)
{
    TextFile file;
    if (path.isEmpty() || !file.open(path, TextFile::Mode::Input))
        return std::nullopt;
    NightResultItems items;
    while (std::optional<QString> item = file.readItem()) {
        // Only the first separator switches lists and is dropped; a second identical item is kept
        // as a record.
        if (!items.hasSeparator && *item == ResultFile::RecordsSeparator) {
            items.hasSeparator = true;
            continue;
        }
        (items.hasSeparator ? items.records : items.placings).append(*item);
    }
    return items;
}

QString RecordsText(const NightResultItems& items, const QString& joiner)
{
    // The joiner is markup and goes in unescaped; with no records it never appears.
    QString text = EscapeHtml(ResultFile::RecordsSeparator);
    for (const QString& record : items.records)
        text += joiner + EscapeHtml(record);
    return text;
}

QString NightResultPath(const QString& season, const QString& match)
{
    return FileOps::joinPath(ProgramFolder::path(),
                             QStringLiteral("SD-") + season + QStringLiteral("-") + match + QStringLiteral(".txt"));
}

}
