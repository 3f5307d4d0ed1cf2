#pragma once
// The sections of the news page built on the night's rows: the score sheet
// and the score book over the night's games (the same rows, read once), and
// the three statistics tables. Each appends its lines to the page.
#include "flash/FlashGames.h"
#include "flash/FlashStatistics.h"

#include <QStringList>

namespace FlashSections {

// The page colours as six hexadecimal digits, read once for one page.
struct Colours {
    QString back, fore, syoBack, syoFore, aveBack, aveFore, allBack, allFore;
    // Throws Pages::PageWriteError for a colour setting that is no number.
    static Colours Current();
};

// The score cell's text: the scratch score right-aligned after a blank in
// four places, ">>", the score with handicap in three (" 153>>160").
QString ScoreText(int scratch, int withHandicap);
// The score book's code of one box: the cell code, "　" for an empty box.
QString BookCode(const std::optional<QString>& box);

void ScoreSheet(QStringList& page, const QVector<FlashGame>& games, const Colours& colours);
void ScoreBook(QStringList& page, const QVector<FlashGame>& games, const Colours& colours);
void StatisticsTable(QStringList& page, FlashStatistics::Table table, const QVector<FlashStatistics::PlayerRow>& rows,
                     const Colours& colours);

}
