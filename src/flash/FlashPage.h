#pragma once
// The news page of one stored night, written in one pass: the head, the
// night's placings and the career records it reached (from its result
// file), the description, the night's games as score-sheet rows and as
// score-book cards, the statistics of the night, of its season so far and of
// the whole history so far, the description again and the foot.
#include "flash/FlashNight.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>

namespace FlashPage {

// The sections, indexed as the window's switches: 0 placings, 1 records,
// 2 score sheet, 3 season table, 4 career table, 5 score book, 6 match table.
enum Section { Rankings = 0, Records = 1, ScoreSheet = 2, SeasonTable = 3, CareerTable = 4, ScoreBook = 5,
               MatchTable = 6 };
inline constexpr int SectionCount = 7;

struct Request {
    FlashNight night;
    QString path;        // the page file
    QString title;       // TITLE
    QString heading;     // H1
    QString description; // written twice, as it stands
    std::array<bool, SectionCount> sections{};
    QString resultFile;  // the night result file
    QString database;    // the database file
    QDateTime writtenAt; // for the head's comment
};

// Writes the page. The page file is replaced only once it is written
// complete: after any failure (a path that cannot be written, a colour
// setting that is no number, a missing result file, a database or statement
// that fails, a night without games for the score sheet) the previous page
// stays as it was and false is given.
bool Write(const Request& request);

// The lines of the page; throws dao::DbError or Pages::PageWriteError.
QStringList Lines(const Request& request);

}
