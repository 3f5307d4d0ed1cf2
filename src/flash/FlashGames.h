#pragma once
// The stored games of one night, read once and written twice: as the score
// sheet's rows and as the score book's cards. One row per player-game, by
// game number; a game whose player has no row in 選手 is left out, one
// without a venue stays in.
#include <QDate>
#include <QString>
#include <QVector>

#include <array>
#include <cstdint>
#include <optional>

namespace dao {
class Database;
}

struct FlashGame {
    QString name;                           // 選手名, as stored
    int game = 0;                           // ｹﾞｰﾑ
    int points = 0;                         // 優Ｐ
    std::optional<QString> prize;           // 入賞; none when Null
    std::array<int, 10> running{};          // S1..S10; S10 is the scratch score
    int score = 0;                          // 競技点, with handicap
    std::array<std::optional<QString>, 21> boxes; // M11, M12, ..., M92, M01, M02, M03; none when Null
    QDate date;                             // データ項目.試合日
    std::optional<QString> venue;           // 会場名; none without a venue
    int playerId = 0;

    int scratch() const { return running[9]; }
    int handicap() const { return score - scratch(); }
};

namespace FlashGames {

// The statement of the night's games; the match ID is its one parameter.
extern const QString Statement;
// The rows of that statement, in its order.
QVector<FlashGame> Read(dao::Database& db, int32_t matchId);

}
