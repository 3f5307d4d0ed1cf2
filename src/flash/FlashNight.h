#pragma once
// The night a flash report describes: the stored row of 試合 chosen in the
// flash report window. Every file name, text and statement of the report is
// made from these three numbers, never from the texts of the window's labels.
#include <QString>

#include <cstdint>

struct FlashNight {
    int32_t matchId = 0;  // 試合ID
    int32_t seasonId = 0; // シーズンID
    int32_t matchNo = 0;  // 試合: the match number within its season

    bool operator==(const FlashNight&) const = default;
};

namespace FlashNames {

// "news<season>_<match>.htm".
QString PageFileName(const FlashNight& night);
// The night result file "SD-<season>-<match>.txt" in the program folder.
QString ResultFilePath(const FlashNight& night);
// The page's default title "News<season>-<match>".
QString DefaultTitle(const FlashNight& night);
// The page's default heading "第<season>シーズン　第<match>試合のニュースです。".
QString DefaultHeading(const FlashNight& night);

}
