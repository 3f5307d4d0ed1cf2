#pragma once
// Storing an evaluated night in the database: every bowled game as its three
// rows (マーク, フレーム, データ項目) under one ID, then the night's 試合 row,
// all in one transaction on one connection, with the career records the
// night's games reach. Either the whole night is stored or, on any failure,
// nothing: the transaction is rolled back and the failure thrown.
#include "evaluation/NightResults.h"

#include <QString>

#include <cstdint>

struct NightToStore {
    int32_t SiaiID = 0;
    int16_t SeasonID = 0;
    int16_t SiaiNo = 0;
    int16_t Year = 0;
    int16_t Month = 0;
    int16_t Day = 0;
};

struct StoredNight {
    int Players = 0;       // N
    int GamesWritten = 0;  // player-games stored
    QString RecordText;    // the career record lines reached, each ended by CR LF
};

// Stores the results of the last calculation into the database file (a name
// relative to the current directory). Throws dao::DbError after rolling back.
StoredNight StoreNight(const QString& databaseFile, const NightResults& results, const NightToStore& night);

// Column name of ball box b (0..20) in マーク ("M11" .. "M03") and in フレーム.
QString MarkColumn(int box);
QString CodeColumn(int box);
QString PinColumn(int box);
