// The score data editor's list, edit and delete, and the trend graph over
// every season, each through the layer as the windows do it and with bare SQLite.
#include "Bare.h"
#include "Operations.h"

#include "platform/db/Database.h"
#include "platform/db/SqlStatement.h"
#include "records/ScoreEditor.h"
#include "records/TrendGraph.h"

#include <QStringList>

#include <memory>

namespace {

// The layer is given this file name alone, while the bare side opens the full path it is passed;
// digests can only agree when both lead to the same data.
const QString LayerFile = QStringLiteral("skorvik.mdb");

// One player-game's rows in its three tables, to put back after a delete.
struct SavedGame {
    qint64 id = 0;
    // Table name with its column names; entry t belongs to entry t of rows, so both lists must
    // grow together.
    QVector<QPair<QString, QStringList>> columns;
    // One row of values for each table, in column order; empty when the table held no row with
    // that ID.
    QVector<QVector<QVariant>> rows;
};

// Reads with SELECT *, so the saved column list is whatever the table has and restoreGame needs no
// list of its own.
SavedGame saveGame(const QString& path, qint64 id)
{
    SavedGame s;
    s.id = id;
    BareDb db(path);
    for (const char* table : {"マーク", "フレーム", "データ項目"}) {
        // A placeholder can stand for a value but not for a table, so the name goes in as text and
        // the ID is bound.
        BareQuery q(db, QStringLiteral("SELECT * FROM %1 WHERE ID = ?").arg(QString::fromUtf8(table)));
        q.bind(1, id);
        QStringList names;
        for (int c = 0; c < q.columnCount(); ++c)
            names << q.columnName(c);
        QVector<QVariant> row;
        // Without a matching row the list stays empty but is still pushed below, which keeps
        // columns and rows aligned.
        if (q.step())
            for (int c = 0; c < q.columnCount(); ++c)
                row << q.value(c);
        s.columns.push_back({QString::fromUtf8(table), names});
        s.rows.push_back(row);
    }
    return s;
}

// Runs as the delete operation's after step, so after the bare delete and again after the layer's:
// each side finds the rows present.
void restoreGame(const QString& path, const SavedGame& s)
{
    // An unfinished read on one SQLite connection can keep another from committing, so the layer
    // lets go of its cursors before this connection writes.
    dao::ReleaseHeldCursors();
    BareDb db(path);
    // One transaction brings the rows back together and costs one commit instead of one per table.
    db.exec("BEGIN");
    for (int t = 0; t < s.columns.size(); ++t) {
        if (s.rows[t].isEmpty())
            continue;
        // One placeholder per column: three columns give "?, ?, ?".
        QStringList marks;
        for (int c = 0; c < s.columns[t].second.size(); ++c)
            marks << QStringLiteral("?");
        // OR REPLACE lets the restore also run while a row with the same key is still there. The
        // Japanese names need no quotes, since SQLite takes characters beyond ASCII in plain
        // identifiers.
        BareQuery insert(db, QStringLiteral("INSERT OR REPLACE INTO %1 (%2) VALUES (%3)")
                                 .arg(s.columns[t].first, s.columns[t].second.join(QLatin1String(", ")),
                                      marks.join(QLatin1String(", "))));
        // SQLite counts parameters from 1, the saved row counts from 0.
        for (int c = 0; c < s.rows[t].size(); ++c)
            insert.bind(c + 1, s.rows[t][c]);
        insert.step();
    }
    db.exec("COMMIT");
}

// The editor's list as SQLite is given it, every column the window shows.
const QString BareList = QStringLiteral(
    "SELECT d.ID, d.選手ID, d.ｹﾞｰﾑ, m.S10, d.試合ID, m.試合ID, m.ｹﾞｰﾑ, p.選手名, m.選手ID, d.優Ｐ, d.上位, d.S10, "
    "d.ST, d.SP, d.SPF, d.ｽﾌﾟﾘｯﾄ, d.当日, d.入賞, d.競技点, d.HCP, d.人数, d.順位, d.会場ID, d.試合日, "
    "m.M11, m.M12, m.M21, m.M22, m.M31, m.M32, m.M41, m.M42, m.M51, m.M52, m.M61, m.M62, m.M71, m.M72, "
    "m.M81, m.M82, m.M91, m.M92, m.M01, m.M02, m.M03, m.S1, m.S2, m.S3, m.S4, m.S5, m.S6, m.S7, m.S8, m.S9, m.S10, "
    "v.会場名, s.シーズン名, t.試合 "
    "FROM データ項目 d JOIN 試合 t ON t.試合ID = d.試合ID JOIN 選手 p ON p.選手ID = d.選手ID "
    "JOIN マーク m ON m.ID = d.ID LEFT JOIN 会場 v ON v.会場ID = d.会場ID "
    "LEFT JOIN シーズン s ON s.シーズンID = t.シーズンID WHERE d.試合ID = ? ORDER BY d.試合ID, d.ｹﾞｰﾑ, d.選手ID");

// What both sides read of a list row: its ID, player, game and scratch score.
void digestGame(Digest& d, qint64 id, qint64 player, qint64 game, qint64 s10)
{
    // The digest depends on the order of values within a row, so both sides go through this one
    // function.
    d.value(id);
    d.value(player);
    d.value(game);
    d.value(s10);
    d.endRow();
}

// Changes one field only: 7 on even repetitions, 8 on odd ones, so consecutive runs write
// different values. The bare UPDATE of マーク uses the same rule, and the two must stay in step.
ScoreEditor::Edit editWith(const ScoreEditor::Edit& stored, int rep)
{
    ScoreEditor::Edit e = stored;
    e.running[0] = QString::number(rep % 2 == 0 ? 7 : 8);
    return e;
}

} // namespace

// Stands below LayerFile and BareList because statics of one file are initialised from top to
// bottom.
static BenchGroup group([](QVector<Operation>& ops, const QString& path, const HistoryFacts& facts) {
    const QString editor = QStringLiteral("score data editor");
    const int match = facts.lastMatch;

    // After the two sides come the after step, empty here as nothing is changed, and the target
    // for the layer in milliseconds, 20.
    ops.push_back({editor, QStringLiteral("the night's list, every player"),
                   [path, match](int) {
                       BareDb db(path);
                       BareQuery q(db, BareList);
                       q.bind(1, match);
                       Digest d;
                       while (q.step()) {
                           // Columns 0 to 3 are read for the digest below; the others are fetched
                           // and dropped so that the bare time includes reading the whole row.
                           for (int c = 4; c < q.columnCount(); ++c)
                               (void)q.value(c);
                           digestGame(d, q.integer(0), q.integer(1), q.integer(2), q.integer(3));
                       }
                       return d;
                   },
                   [match](int) {
                       auto db = dao::Database::Open(LayerFile);
                       Digest d;
                       // The rows may come in another order than the bare query's: the digest adds
                       // rows up, so only their contents and number must agree.
                       for (const ScoreEditor::Game& g : ScoreEditor::Load(*db, match, 0))
                           digestGame(d, g.id(), g.values[ScoreEditor::DataPlayerId].toLongLong(),
                                      g.values[ScoreEditor::DataGame].toLongLong(),
                                      g.values[ScoreEditor::MarkS10].toLongLong());
                       return d;
                   },
                   {}, 20});

    // The first player-game of the newest night: edited, deleted and put back.
    qint64 gameId = 0;
    ScoreEditor::Edit stored;
    {
        auto db = dao::Database::Open(LayerFile);
        const auto games = ScoreEditor::Load(*db, match, 0);
        // With an empty list there is no front() to take; gameId then stays 0 and stored stays as
        // constructed.
        if (!games.isEmpty()) {
            gameId = games.front().id();
            stored = ScoreEditor::EditOf(games.front());
        }
    }
    ops.push_back({editor, QStringLiteral("an edit of one player-game, checked and written to its three rows"),
                   [path, gameId](int rep) {
                       dao::ReleaseHeldCursors();
                       BareDb db(path);
                       db.exec("BEGIN");
                       // Looks up the game's player, a read beside the three writes, since the
                       // layer's side checks the edit before writing it.
                       BareQuery player(db, QStringLiteral("SELECT 選手ID FROM 選手 WHERE 選手ID = (SELECT 選手ID FROM データ項目 WHERE ID = ?)"));
                       player.bind(1, gameId);
                       player.step();
                       // Sets the columns to themselves: the row is written, its values stay as
                       // they were.
                       BareQuery data(db, QStringLiteral("UPDATE データ項目 SET 優Ｐ = 優Ｐ, 入賞 = 入賞, 競技点 = 競技点 WHERE ID = ?"));
                       data.bind(1, gameId);
                       data.step();
                       BareQuery marks(db, QStringLiteral("UPDATE マーク SET S1 = ? WHERE ID = ?"));
                       // The number editWith puts in the layer's edit for the same repetition.
                       marks.bind(1, rep % 2 == 0 ? 7 : 8);
                       marks.bind(2, gameId);
                       marks.step();
                       BareQuery frames(db, QStringLiteral("UPDATE フレーム SET ゲーム = ゲーム WHERE ID = ?"));
                       frames.bind(1, gameId);
                       frames.step();
                       db.exec("COMMIT");
                       // A row without values: it tells only that the work was done, and equals
                       // the layer's digest when that side succeeds too.
                       Digest d;
                       d.endRow();
                       return d;
                   },
                   [gameId, stored](int rep) {
                       auto db = dao::Database::Open(LayerFile);
                       const auto refusal = ScoreEditor::Write(*db, int32_t(gameId), editWith(stored, rep));
                       Digest d;
                       // A refused edit leaves the digest without rows, so it differs from the
                       // bare one and the report says so.
                       if (!refusal)
                           d.endRow();
                       return d;
                   },
                   {}, 30});

    // Read while the operations are being collected, before the edit above has run, so each
    // restore brings back the values from before it. The shared pointer lets copies of the closure
    // use one saved game.
    auto saved = std::make_shared<SavedGame>(saveGame(path, gameId));
    ops.push_back({editor, QStringLiteral("a delete of one player-game's three rows"),
                   [path, gameId](int) {
                       dao::ReleaseHeldCursors();
                       BareDb db(path);
                       db.exec("BEGIN");
                       // The same three tables saveGame reads; one deleted here but not saved
                       // there would not come back.
                       for (const char* table : {"データ項目", "マーク", "フレーム"}) {
                           BareQuery q(db, QStringLiteral("DELETE FROM %1 WHERE ID = ?").arg(QString::fromUtf8(table)));
                           q.bind(1, gameId);
                           q.step();
                       }
                       db.exec("COMMIT");
                       Digest d;
                       d.endRow();
                       return d;
                   },
                   [gameId](int) {
                       auto db = dao::Database::Open(LayerFile);
                       Digest d;
                       // Only a result of 1 adds the row that the bare side always adds; with
                       // another result the digests differ.
                       if (ScoreEditor::Delete(*db, int32_t(gameId)) == 1)
                           d.endRow();
                       return d;
                   },
                   [path, saved](int) { restoreGame(path, *saved); }, 30});

    // ---- trend graph ----
    const int seasons = facts.lastSeason;
    ops.push_back({QStringLiteral("trend graph"), QStringLiteral("everybody over every season, read and worked out"),
                   [path, seasons](int) {
                       BareDb db(path);
                       // SQLite works out every sum and average for each season, though only the
                       // season and the game count go into the digest.
                       BareQuery q(db, QStringLiteral(
                           "SELECT t.シーズンID, Count(*), Sum(d.優Ｐ), Sum(d.上位), Avg(d.上位), Sum(d.S10), Avg(d.S10), "
                           "Sum(d.ST), Avg(d.ST), Sum(d.SP), Sum(d.SPF) FROM データ項目 d LEFT JOIN 試合 t ON t.試合ID = d.試合ID "
                           "GROUP BY t.シーズンID ORDER BY t.シーズンID"));
                       Digest d;
                       while (q.step()) {
                           // The LEFT JOIN gives a NULL season for games whose 試合 row is not
                           // found. SQLite reads NULL as integer 0, so without the null test that
                           // group would pass for season 0.
                           if (q.value(0).isNull() || q.integer(0) < 0 || q.integer(0) > seasons)
                               continue;
                           d.value(q.integer(0));
                           d.value(q.integer(1));
                           d.endRow();
                       }
                       return d;
                   },
                   [seasons](int) {
                       auto db = dao::Database::Open(LayerFile);
                       const TrendGraph::SeasonTable all = TrendGraph::ReadEverybody(*db, seasons);
                       // Drawn inside the timed part so that working out the graph counts; the
                       // result itself is not compared.
                       const TrendGraph::Drawing drawing = TrendGraph::Draw(6, true, all, all, seasons, 6000, 3105);
                       Digest d;
                       // The index is the season number. Seasons without games are left out
                       // because GROUP BY gives no row for them either.
                       for (int s = 0; s < int(all.size()); ++s)
                           if (all[size_t(s)].games > 0) {
                               d.value(qint64(s));
                               d.value(qint64(all[size_t(s)].games));
                               d.endRow();
                           }
                       (void)drawing;
                       return d;
                   },
                   {}, 300});
    const int player = facts.busiestPlayer;
    ops.push_back({QStringLiteral("trend graph"), QStringLiteral("one player's averages over every season, read and worked out"),
                   [path, player, seasons](int) {
                       BareDb db(path);
                       BareQuery q(db, QStringLiteral("SELECT シーズンID, ゲーム数 FROM 選手別成績２ WHERE 選手ID = ?"));
                       q.bind(1, player);
                       Digest d;
                       while (q.step()) {
                           // The same limits as for everybody: a season from 0 to the last one,
                           // NULL left out.
                           if (q.value(0).isNull() || q.integer(0) < 0 || q.integer(0) > seasons)
                               continue;
                           d.value(q.integer(0));
                           d.value(q.integer(1));
                           d.endRow();
                       }
                       return d;
                   },
                   [player, seasons](int) {
                       auto db = dao::Database::Open(LayerFile);
                       const TrendGraph::SeasonTable own = TrendGraph::ReadPlayer(*db, player, seasons);
                       // No second table is passed here, unlike the drawing for everybody.
                       const TrendGraph::Drawing drawing = TrendGraph::Draw(6, false, own, {}, seasons, 6000, 3105);
                       Digest d;
                       // Digests season and game count, the pair the bare query yields, again
                       // without the seasons that have no games.
                       for (int s = 0; s < int(own.size()); ++s)
                           if (own[size_t(s)].games > 0) {
                               d.value(qint64(s));
                               d.value(qint64(own[size_t(s)].games));
                               d.endRow();
                           }
                       (void)drawing;
                       return d;
                   },
                   {}, 300});
});
