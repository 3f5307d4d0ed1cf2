/*
 * Adds the score book operations: opening the list under six narrowings, stepping to another row,
 * and deleting one game or a whole match's games. Listings are compared by the grid's fields,
 * while row changes and deletes add rows without values to their digests. Registration already
 * reads the database, because the lists to step through and delete from, and the copies of the
 * games to be deleted, must exist before the first run. Shared pointers keep that state alive for
 * the lambdas. After a delete, the rows are restored first and the list is opened again second.
 */
#include "ScoreBookOperations.h"

#include "Bare.h"
#include "Statements.h"

#include "platform/db/Database.h"
#include "platform/db/SqlStatement.h"
#include "platform/gui/data/DataControl.h"
#include "records/PinDiagrams.h"
#include "records/ScoreBookListing.h"

#include <QStringList>

#include <memory>

namespace {

const QString LayerFile = QStringLiteral("skorvik.mdb");
constexpr int FirstScreen = 30;

// Both sides look their columns up by these names, so the order of columns in either SELECT does
// not affect the digest.
QStringList gridFields()
{
    QStringList fields;
    for (const ScoreBook::GridColumn& c : ScoreBook::GridColumns())
        fields << c.field;
    return fields;
}

// The window's listing: the list opened with the window's criterion and bound
// to its data control, as "表　　　示" does.
struct WindowList {
    // Members are destroyed in reverse order, so the control goes before this handle to the
    // database.
    std::shared_ptr<dao::Database> db;
    std::unique_ptr<DataControl> data;
};

WindowList openWindowList(const QString& criterion)
{
    WindowList w;
    w.db = dao::Database::Open(LayerFile);
    w.data = std::make_unique<DataControl>(nullptr, QStringLiteral("data_score"));
    w.data->SetRecordset(w.db, ScoreBook::OpenList(*w.db, criterion));
    return w;
}

// What the grid shows of its first screen.
Digest gridScreen(const DataControl& data, const QStringList& fields, int maxRows)
{
    QVector<int> columns;
    for (const QString& f : fields)
        columns << data.FieldIndex(f);
    // A whole list is every row (scrolled through); a first screen what the grid shows.
    const int rows = maxRows < 0 ? data.RowCount() : data.LoadedRowCount();
    Digest d;
    // With a limit of 30, 45 loaded rows give 30 and 12 loaded rows give 12. A negative limit
    // takes the full row count.
    for (int row = 0; row < rows && (maxRows < 0 || row < maxRows); ++row) {
        for (int c : columns)
            d.value(data.Value(row, c));
        d.endRow();
    }
    return d;
}

Digest bareScreen(const QString& path, const QString& sql, const QStringList& fields, int maxRows,
                  const QVector<QVariant>& params = {})
{
    BareDb db(path);
    BareQuery q(db, sql);
    // SQLite numbers its parameters from 1, the vector from 0.
    for (int i = 0; i < params.size(); ++i)
        q.bind(i + 1, params[i]);
    QVector<int> columns;
    for (const QString& f : fields)
        columns << q.columnIndex(f);
    Digest d;
    // The limit is tested before the step, so no row beyond the last one wanted is fetched. With
    // an empty field list, rows are still counted but carry no values.
    while ((maxRows < 0 || d.rows() < maxRows) && q.step()) {
        for (int c : columns)
            d.value(q.value(c));
        d.endRow();
    }
    return d;
}

// The rows of some games in the three tables of a player-game, to put back
// after a delete.
struct SavedGames {
    QVector<qint64> ids;
    QVector<QPair<QString, QVector<QVector<QVariant>>>> tables; // table -> rows (every column)
    // Runs parallel to tables: entry t names the columns of the rows in tables[t], in the order of
    // their values.
    QVector<QStringList> columns;
};

// The condition is put into the SQL text as it stands, also inside a subquery on データ項目, so it has
// to be written in terms of that table's columns. It may itself contain a subquery.
SavedGames saveGames(const QString& path, const QString& condition)
{
    SavedGames s;
    BareDb db(path);
    {
        BareQuery q(db, QStringLiteral("SELECT ID FROM データ項目 WHERE %1 ORDER BY ID").arg(condition));
        while (q.step())
            s.ids << q.integer(0);
    }
    // restoreGames writes the tables back in this order, with データ項目 last.
    for (const char* table : {"マーク", "フレーム", "データ項目"}) {
        const QString name = QString::fromUtf8(table);
        BareQuery q(db, QStringLiteral("SELECT * FROM %1 WHERE ID IN (SELECT ID FROM データ項目 WHERE %2)").arg(name, condition));
        QStringList columns;
        for (int c = 0; c < q.columnCount(); ++c)
            columns << q.columnName(c);
        QVector<QVector<QVariant>> rows;
        while (q.step()) {
            QVector<QVariant> row;
            for (int c = 0; c < q.columnCount(); ++c)
                row << q.value(c);
            rows << row;
        }
        s.tables.push_back({name, rows});
        s.columns.push_back(columns);
    }
    return s;
}

void restoreGames(const QString& path, const SavedGames& s)
{
    // The lists still open read their rows as they are reached: they let go
    // of their reads first, as they do before every write of the program.
    dao::ReleaseHeldCursors();
    BareDb db(path);
    // One transaction covers the three tables, so the games come back together and with a single
    // commit.
    db.exec("BEGIN");
    for (int t = 0; t < s.tables.size(); ++t) {
        QStringList marks;
        for (int c = 0; c < s.columns[t].size(); ++c)
            marks << QStringLiteral("?");
        // Naming the columns ties each value to its column. OR REPLACE lets the restore run over
        // rows that are still there, where a plain INSERT would fail on a duplicate key.
        BareQuery insert(db, QStringLiteral("INSERT OR REPLACE INTO %1 (%2) VALUES (%3)")
                                 .arg(s.tables[t].first, s.columns[t].join(QLatin1String(", ")),
                                      marks.join(QLatin1String(", "))));
        for (const QVector<QVariant>& row : s.tables[t].second) {
            for (int c = 0; c < row.size(); ++c)
                insert.bind(c + 1, row[c]);
            insert.step();
            // A stepped statement must be reset before it can take the values of the next row.
            insert.reset();
        }
    }
    db.exec("COMMIT");
}

// Deletes games as the layer's delete through the listing does: the game's
// データ項目 and マーク rows (the schema's trigger takes its フレーム row).
Digest bareDelete(const QString& path, const QVector<qint64>& ids)
{
    // Open lists of the layer have to give up their reads here too, since this write comes from
    // another connection.
    dao::ReleaseHeldCursors();
    BareDb db(path);
    db.exec("BEGIN");
    BareQuery data(db, QStringLiteral("DELETE FROM データ項目 WHERE ID = ?"));
    BareQuery marks(db, QStringLiteral("DELETE FROM マーク WHERE ID = ?"));
    Digest d;
    for (qint64 id : ids) {
        data.bind(1, id);
        data.step();
        data.reset();
        marks.bind(1, id);
        marks.step();
        marks.reset();
        // One row for each ID asked for, without values, however many table rows went with it. The
        // layer's side counts its deletes in the same way.
        d.endRow();
    }
    db.exec("COMMIT");
    return d;
}

}

void AddScoreBookOperations(QVector<Operation>& ops, const QString& path, const HistoryFacts& facts)
{
    const QStringList fields = gridFields();
    const int player = facts.busiestPlayer;
    const int season = facts.lastSeason;
    const int match = facts.lastMatch;
    const QString group = QStringLiteral("score book window");

    // ---- listing, bound to the grid's data control ----
    struct Narrowing {
        const char* name;
        // Player 0 is everybody. Mode 0 takes all matches, 1 the season and 2 the single match.
        int player, mode;
        // A negative value reads the whole list.
        int maxRows;
        double target;
    };
    const Narrowing narrowings[] = {
        {"list everybody, all matches, first screen", 0, 0, FirstScreen, 200},
        {"list everybody, one season, first screen", 0, 1, FirstScreen, 20},
        {"list one player, all matches, first screen", player, 0, FirstScreen, 20},
        {"list one player, one season", player, 1, -1, 20},
        {"list everybody, one match", 0, 2, -1, 20},
        {"list one player, one match", player, 2, -1, 20},
    };
    for (const Narrowing& n : narrowings) {
        // Plain copies for the lambdas, which outlive both the loop and the array.
        const int p = n.player, mode = n.mode, maxRows = n.maxRows;
        // The same number selects the layer's choice and the WHERE part of the bare listing, so
        // the enumeration and BareText have to agree on it.
        const auto choice = ScoreBook::MatchChoice(mode);
        ops.push_back({group, QString::fromUtf8(n.name),
                       [path, fields, p, mode, maxRows, season, match](int) {
                           return bareScreen(path, BareText::scoreBookListing(p, mode, season, match), fields, maxRows);
                       },
                       [fields, p, choice, maxRows, season, match](int) {
                           // The criterion is built inside the operation, so each run covers the
                           // way from the window's choices to the filled grid.
                           const QString criterion = ScoreBook::Criterion(QString::number(p), choice, QString::number(season),
                                                                          QString::number(match));
                           WindowList w = openWindowList(criterion);
                           return gridScreen(*w.data, fields, maxRows);
                       },
                       {}, n.target});
    }

    // ---- a change of the list's current row: the row's ID and its pin diagrams ----
    auto seasonList = std::make_shared<WindowList>();
    // The IDs in list order, read once with the bare listing. Position n here must be row n of the
    // open list, which holds because both order by the same keys.
    auto seasonIds = std::make_shared<QVector<qint64>>();
    {
        BareDb db(path);
        BareQuery q(db, BareText::scoreBookListing(0, 1, season, match));
        const int id = q.columnIndex(QStringLiteral("ID"));
        while (q.step())
            seasonIds->push_back(q.integer(id));
    }
    // The list is open before the user steps through it.
    *seasonList = openWindowList(QStringLiteral("シーズンID = %1").arg(season));
    ops.push_back({group, QStringLiteral("row change in one season's list, with its pin diagrams"),
                   [path, seasonIds](int rep) {
                       // Steps of 37 jump about the list instead of moving to the neighbouring
                       // row. With 100 games, runs 0 to 3 take positions 0, 37, 74 and 11. The
                       // layer's side uses the same formula and so reaches the same game.
                       const qint64 id = seasonIds->at((rep * 37) % seasonIds->size());
                       return bareScreen(path, QStringLiteral("SELECT * FROM フレーム WHERE ID = ?"), {}, -1, {id});
                   },
                   [seasonList, seasonIds](int rep) {
                       DataControl& data = *seasonList->data;
                       data.MoveTo((rep * 37) % seasonIds->size());
                       const QString id = DataControl::TextOf(data.Value(data.CurrentRow(), ScoreBook::Col::ID));
                       PinDiagrams::Draw_pins(*seasonList->db, id);
                       // The drawing leaves nothing to compare, so one row without values stands
                       // for it, like the one フレーム row the bare side reads with no fields.
                       Digest d;
                       d.endRow();
                       return d;
                   },
                   {}, 2});

    // ---- deletes, each put back afterwards ----
    auto oneGame = std::make_shared<SavedGames>(
        saveGames(path, QStringLiteral("試合ID = %1 AND ｹﾞｰﾑ = 1 AND 選手ID = %2").arg(match).arg(player)));
    // The busiest player may have no first game in the last match. The game with the match's
    // lowest ID is then used instead.
    if (oneGame->ids.isEmpty())
        *oneGame = saveGames(path, QStringLiteral("ID = (SELECT Min(ID) FROM データ項目 WHERE 試合ID = %1)").arg(match));
    auto oneList = std::make_shared<WindowList>();
    // value(0) yields 0 if no game was found, where indexing would be out of range.
    const qint64 gameId = oneGame->ids.value(0);
    // Delete acts on the control's current row, so the list is not ready until the game to be
    // deleted has been found in it.
    auto prepareOne = [oneList, gameId, match] {
        *oneList = openWindowList(QStringLiteral("試合ID = %1").arg(match));
        oneList->data->FindFirst(QStringLiteral("ID = %1").arg(gameId));
    };
    // Prepares the first run. Later ones are prepared by the restore step below.
    prepareOne();
    ops.push_back({group, QStringLiteral("delete the current game of one match's list"),
                   [path, oneGame](int) { return bareDelete(path, oneGame->ids); },
                   [oneList](int) {
                       oneList->data->Delete();
                       Digest d;
                       d.endRow();
                       return d;
                   },
                   [path, oneGame, prepareOne](int) {
                       // The rows must be back before the list is opened, or the new list would
                       // lack the game.
                       restoreGames(path, *oneGame);
                       prepareOne();
                   },
                   0});

    auto night = std::make_shared<SavedGames>(saveGames(path, QStringLiteral("試合ID = %1").arg(match)));
    auto nightList = std::make_shared<WindowList>();
    auto prepareNight = [nightList, match] { *nightList = openWindowList(QStringLiteral("試合ID = %1").arg(match)); };
    prepareNight();
    ops.push_back({group, QStringLiteral("delete every game of one match's list (%1 games)").arg(night->ids.size()),
                   [path, night](int) { return bareDelete(path, night->ids); },
                   [nightList](int) {
                       // As "全削除" does: one transaction, the list walked from its end.
                       DataControl& data = *nightList->data;
                       Digest d;
                       nightList->db->BeginTrans();
                       // Going from the last row to the first, a delete cannot shift the rows
                       // still to be visited. From the front, removing row 0 would move row 1 into
                       // its place and the next step would pass over it.
                       for (int row = data.RowCount() - 1; row >= 0; --row) {
                           data.MoveTo(row);
                           data.Delete();
                           d.endRow();
                       }
                       nightList->db->CommitTrans();
                       return d;
                   },
                   [path, night, prepareNight](int) {
                       restoreGames(path, *night);
                       prepareNight();
                   },
                   0});
}
