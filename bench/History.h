#pragma once
// A generated club history for the benchmark: seasons of weekly nights, each
// night 36 players with 4 games, every game a valid game ball by ball (marks,
// mark codes, standing pins, running scores), ranked with placings, points and
// the night's winner, stored as the program stores a night (マーク, フレーム and
// データ項目 rows sharing one ID, then the 試合 row). Seeded: the same
// arguments always give the same file.
#include <QString>
#include <QStringList>

struct HistoryShape {
    int seasons = 20;
    int nightsPerSeason = 50;
    int players = 80;        // registered players; 36 play each night
    int playersPerNight = 36;
    int games = 4;
    unsigned seed = 20240611;
};

struct HistoryFacts {
    int nights = 0;
    int playerGames = 0;
    int lastSeason = 0;
    int lastMatch = 0;           // 試合ID of the newest night
    int busiestPlayer = 0;       // the player with the most games
    QString busiestPlayerName;
    int busiestPlayerGames = 0;
    int lastGameId = 0;
};

// Writes the history into `path`, a new database made from the schema text.
// Throws dao::DbError when the file cannot be written.
HistoryFacts GenerateHistory(const QString& schemaText, const QString& path, const HistoryShape& shape);

// What GenerateHistory would report, read back from a generated file.
HistoryFacts ReadHistoryFacts(const QString& path);
