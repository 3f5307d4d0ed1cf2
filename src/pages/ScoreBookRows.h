#pragma once
// The games of the score book's selection, read from the saved query
// スコアブック for the score-sheet page and the score-book text file.
//
// Offers:
// - ScoreBookSelection: the score book's choice (player 0 = everybody; all
//   matches, one season or one match), made from the numbers at the start of
//   its boxes' texts, never from their raw text.
// - ScoreBookRows: the rows that meet the selection, in the saved query's own
//   order, narrowed in SQL with the numbers bound as parameters and read one
//   at a time (a whole history is never held in memory).
//
//   Pages::ScoreBookRows rows(*db, selection);   // throws dao::DbError
//   while (rows.Next()) { rows.Value(Pages::ScoreBookRows::PlayerName); rows.Box(0); }
#include "pages/PageWriteError.h"
#include "records/ScoreBookListing.h"

#include <QString>
#include <QVariant>

#include <memory>

namespace dao {
class Database;
class SqlStatement;
}

namespace Pages {

struct ScoreBookSelection {
    double player = 0; // 選手ID; 0 everybody
    ScoreBook::MatchChoice choice = ScoreBook::MatchChoice::All;
    double season = 0; // シーズンID, with MatchChoice::Season
    double match = 0;  // 試合ID, with MatchChoice::Match

    // Each text read as its leading number ("" and "abc" are 0).
    static ScoreBookSelection FromTexts(const QString& playerText, ScoreBook::MatchChoice choice,
                                        const QString& seasonText, const QString& matchText);
    // One match of everybody: the page that carries the night's records.
    bool OneMatchOfEverybody() const { return choice == ScoreBook::MatchChoice::Match && player == 0; }
};

class ScoreBookRows {
public:
    enum Column {
        PlayerName, SeasonID, MatchNo, Game, Points, Placing, S10, Total, SeasonName,
        FirstBox, // m11 .. m03 follow, 21 boxes
        ColumnCount = FirstBox + 21
    };

    ScoreBookRows(dao::Database& db, const ScoreBookSelection& selection);
    ~ScoreBookRows();
    ScoreBookRows(const ScoreBookRows&) = delete;
    ScoreBookRows& operator=(const ScoreBookRows&) = delete;

    // The next row; false after the last.
    bool Next();
    QVariant Value(Column column) const;
    // Box i (0 m11, 1 m12, ..., 20 m03): its text, or "  " when Null.
    QString Box(int i) const;

    // The statement read, for tests and the benchmark.
    const QString& Sql() const { return sql_; }

private:
    std::unique_ptr<dao::SqlStatement> statement_;
    QString sql_;
};

// The selection opened on its first row, for a writer that reads the
// database before it touches its file (a failure there leaves an earlier
// file as it was). `rows` is null when there is nothing to write; `failure`
// then says why (NoRows or DatabaseUnreadable).
struct FirstScoreBookRow {
    std::shared_ptr<dao::Database> db;
    std::unique_ptr<ScoreBookRows> rows;
    Outcome failure = Outcome::Written;
};
FirstScoreBookRow OpenFirstScoreBookRow(const QString& databaseName, const ScoreBookSelection& selection);

// The box columns in their order: "M11", "M12", ..., "M92", "M01", "M02", "M03".
const QStringList& BoxColumnNames();

}
