/*
 * Builds the list of operations the benchmark times, each a pair of functions doing the same work
 * with bare SQLite and through the database layer and returning a Digest to compare.
 * BenchOperations first fixes the inputs (player, season, match, sample games, a night to copy),
 * appends its own operations, then calls the two Add functions and the adders that BenchGroup
 * objects registered during static initialization. The helpers feed rows into a Digest in the same
 * column order on both sides. The save operation writes to the file, and its third function
 * deletes the new night again.
 */
#include "Operations.h"

#include "Bare.h"
#include "BoxNames.h"
#include "RecordsOperations.h"
#include "ScoreBookOperations.h"
#include "Statements.h"

#include "frame/LauncherCount.h"
#include "frame/StartupDatabase.h"
#include "platform/db/Database.h"
#include "platform/gui/data/DataControl.h"
#include "records/StandingsStatements.h"
#include "shared/SharedState.h"

#include <QDate>
#include <QStringList>

#include <algorithm>
#include <memory>

using dao::RecordsetType;

namespace {

// A fixed relative name, while the bare side opens the path handed to BenchOperations. Both have
// to lead to the same file: otherwise the digests compare different data, and the clean-up of the
// save, which goes through the path, would miss the rows the layer wrote.
const QString LayerFile = QStringLiteral("skorvik.mdb");
constexpr int FirstScreen = 40; // rows of a tall list window

// Mostly called inside the timed functions, so that opening the database counts for the layer just
// as constructing a BareDb counts for the other side.
std::shared_ptr<dao::Database> openLayer()
{
    return dao::Database::Open(LayerFile);
}

// How readSet fetches a field: by its index, or by its name, which makes the layer resolve the
// name again for each field of each row.
enum class Access { ByPosition, ByName };

// Reads the set from its current (first) row on, as a window or a writer walks it.
Digest readSet(dao::Recordset& rs, Access access, int maxRows = -1)
{
    // The Digest also serves as the row counter: endRow closes a row, and rows() is compared with
    // maxRows below.
    Digest d;
    const int n = rs.FieldCount();
    // The names are collected once before the walk, so in ByName mode the loop pays for the
    // look-up by name but not for asking the set for its names again.
    QStringList names;
    if (access == Access::ByName)
        for (int i = 0; i < n; ++i)
            names << rs.FieldName(i);
    // A negative maxRows means no limit. With 40, the loop digests 40 rows and stops after the
    // MoveNext that follows the fortieth, so the set has by then been moved one row past the last
    // one read.
    while (!rs.AtEOF() && (maxRows < 0 || d.rows() < maxRows)) {
        for (int i = 0; i < n; ++i)
            d.value(access == Access::ByName ? rs.Field(names[i]) : rs.Field(i));
        d.endRow();
        rs.MoveNext();
    }
    return d;
}

// Reads the named fields only, by name, as a grid bound to them does.
Digest readFields(dao::Recordset& rs, const QStringList& fields, int maxRows = -1)
{
    // The values go in in the order of the list, not in the order of the set's columns; bareFields
    // uses the same order, which lets the two digests be compared.
    Digest d;
    while (!rs.AtEOF() && (maxRows < 0 || d.rows() < maxRows)) {
        for (const QString& f : fields)
            d.value(rs.Field(f));
        d.endRow();
        rs.MoveNext();
    }
    return d;
}

// The bare counterpart of readFields: runs the statement with its parameters and digests the named
// columns only, in the order given. The statement may select more columns than are read, as the
// SELECT * texts passed to it do.
Digest bareFields(const BareDb& db, const QString& sql, const QStringList& fields, const QVector<QVariant>& params = {})
{
    BareQuery q(db, sql);
    // SQLite numbers its parameters from 1, the vector from 0.
    for (int i = 0; i < params.size(); ++i)
        q.bind(i + 1, params[i]);
    // Names are turned into column numbers once, before the first step, so the row loop is plain
    // access by number. This keeps the reference at the least work the reading needs.
    QVector<int> columns;
    for (const QString& f : fields)
        columns << q.columnIndex(f);
    Digest d;
    while (q.step()) {
        for (int c : columns)
            d.value(q.value(c));
        d.endRow();
    }
    return d;
}

// Makes an SQL text literal for a criterion that takes no parameters. Quotes inside are doubled,
// so a'b becomes 'a''b'; without that the quote in a name would end the literal early.
QString quoted(const QString& text)
{
    QString t = text;
    t.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
}

// One stored night's rows, to be written again as a new night.
struct NightTemplate {
    // Each column list gives the order of the values in the matching rows. Entry g of marks,
    // frames and data has to belong to the same game, because the save writes the three together
    // under one new ID.
    QStringList markColumns, frameColumns, dataColumns, matchColumns;
    QVector<QVector<QVariant>> marks, frames, data; // without ID, 試合ID
    QVector<QVariant> match;                          // without 試合ID
};

// Reads the night from the bare side, before anything is timed. matchId must be a stored night:
// the 試合 values are taken right after a single step.
NightTemplate readNight(const QString& path, int matchId)
{
    NightTemplate t;
    BareDb db(path);
    auto read = [&](const QString& table, QStringList* columns, QVector<QVector<QVariant>>* rows) {
        // The three tables share a game's ID, so ordering each by ID puts the same game at the
        // same index in all three results.
        BareQuery q(db, QStringLiteral("SELECT * FROM %1 WHERE 試合ID = %2 ORDER BY ID").arg(table).arg(matchId));
        while (q.step()) {
            // The column list is filled from the first row and reused for the others. A table
            // without rows for this night leaves both its columns and its rows empty.
            if (columns->isEmpty())
                for (int c = 0; c < q.columnCount(); ++c) {
                    // The two keys are left out because the copy gets new ones; the writer puts
                    // them in front of these columns itself.
                    const QString name = q.columnName(c);
                    if (name != QLatin1String("ID") && name != QStringLiteral("試合ID"))
                        *columns << name;
                }
            QVector<QVariant> row;
            for (const QString& c : *columns)
                row << q.value(q.columnIndex(c));
            rows->push_back(row);
        }
    };
    read(QStringLiteral("マーク"), &t.markColumns, &t.marks);
    read(QStringLiteral("フレーム"), &t.frameColumns, &t.frames);
    read(QStringLiteral("データ項目"), &t.dataColumns, &t.data);
    // Unlike the other three tables, this one has its columns written out, and the loop below
    // reads them by position in just this order.
    t.matchColumns = QStringList{"シーズンID", "試合", "１着ID", "S10", "競技点", "試合日"};
    BareQuery q(db, QStringLiteral("SELECT %1 FROM 試合 WHERE 試合ID = %2").arg(t.matchColumns.join(QLatin1String(", "))).arg(matchId));
    q.step();
    for (int c = 0; c < t.matchColumns.size(); ++c)
        t.match << q.value(c);
    return t;
}

// Gives an INSERT with one placeholder per column: for 試合 with the columns 試合ID and S10 it is
// INSERT INTO 試合 (試合ID, S10) VALUES (?, ?). Placeholder n belongs to the n-th name, so the caller
// binds in the order of the list it passed.
QString insertText(const QString& table, const QStringList& columns)
{
    QStringList marks;
    for (int i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columns.join(QLatin1String(", ")), marks.join(QLatin1String(", ")));
}

}

namespace {
// The list of adders lives inside a function because BenchGroup objects are static objects of
// other source files, and the order in which files initialize theirs is not fixed. The first call
// creates the vector, whichever file makes it.
QVector<BenchGroupAdder>& registeredGroups()
{
    static QVector<BenchGroupAdder> groups;
    return groups;
}
}

// Only remembers the adder. It runs later, when BenchOperations has the path and the facts to give
// it, so a group may not count on either at registration.
BenchGroup::BenchGroup(BenchGroupAdder adder)
{
    registeredGroups().push_back(adder);
}

// Sets up the shared inputs and returns the operations in the order they are appended. The set-up
// itself (sample games, the rows a data control loads, the night to copy) reads the database here,
// outside the timed functions, so the history file must already exist.
QVector<Operation> BenchOperations(const QString& path, const HistoryFacts& facts)
{
    QVector<Operation> ops;
    // Local copies for the lambdas to capture by value. The operations are run after this function
    // has returned, so a captured reference to a local would dangle; larger data is held through
    // shared pointers for the same reason.
    const int player = facts.busiestPlayer;
    const QString playerName = facts.busiestPlayerName;
    const int season = facts.lastSeason;
    const int match = facts.lastMatch;

    // Games to look up, the same on both sides in one repetition.
    struct Game {
        int id, player, match;
    };
    // Shared, so that the copies of gameOf inside the operations use one list instead of each
    // carrying its own.
    auto games = std::make_shared<QVector<Game>>();
    {
        BareDb db(path);
        // Takes the IDs 3, 1000, 1997 and so on, which spreads the sample over the whole history
        // instead of reading neighbouring rows. The fixed order makes a repetition number stand
        // for the same game on both sides.
        BareQuery q(db, QStringLiteral("SELECT ID, 選手ID, 試合ID FROM データ項目 WHERE ID % 997 = 3 ORDER BY ID"));
        while (q.step())
            games->push_back({int(q.integer(0)), int(q.integer(1)), int(q.integer(2))});
    }
    // Repetitions beyond the sample start over: with 5 games, repetition 7 takes index 2. The
    // sample must hold at least one game, since the remainder by a size of zero is undefined.
    auto gameOf = [games](int rep) { return games->at(rep % games->size()); };

    // ---- start-up ---------------------------------------------------------------------
    // The check of start-up: the file opens, holds フレーム and passes the engine's quick check.
    const auto bareCheck = [path] {
        BareDb db(path);
        // Preparing the statement already needs the table to exist; the condition 1 = 0 keeps it
        // from fetching a row.
        BareQuery marker(db, QStringLiteral("SELECT * FROM フレーム WHERE 1 = 0"));
        marker.step();
        // SQLite answers with a single row "ok" when it finds nothing wrong, otherwise with up to
        // 20 rows of messages, so the first row decides.
        BareQuery check(db, QStringLiteral("PRAGMA quick_check(20)"));
        check.step();
        return check.value(0).toString() == QLatin1String("ok");
    };
    // No values are digested: a passed check counts as one row and a failed one as none, so the
    // two sides differ when one accepts the file and the other does not.
    ops.push_back({QStringLiteral("start-up"), QStringLiteral("open the database, check フレーム and the file"),
                   [bareCheck](int) {
                       Digest d;
                       if (bareCheck())
                           d.endRow();
                       return d;
                   },
                   [](int) {
                       Digest d;
                       if (StartupDatabaseCheck() == dao::FileState::Usable)
                           d.endRow();
                       return d;
                   },
                   {}, 0});
    ops.push_back({QStringLiteral("start-up"), QStringLiteral("check, season and match ranges, game count"),
                   [path, bareCheck](int) {
                       Digest d;
                       // The result is dropped here; the check runs for its time, as
                       // StartupDatabaseCheck does on the layer's side.
                       bareCheck();
                       for (const char* sql : {"SELECT シーズンID FROM シーズン", "SELECT 試合ID FROM 試合"}) {
                           // A connection of its own for each of the two ranges and another for
                           // the count, so the cost of opening is part of this measurement too.
                           BareDb db(path);
                           BareQuery q(db, QString::fromUtf8(sql));
                           // Both ends start at 1, like the variables on the layer's side. IDs 1
                           // to 20 give 20 and 1, an empty table gives 1 and 1, and IDs 5 to 9
                           // would give 9 and 1, since the low end cannot rise.
                           qint64 high = 1, low = 1;
                           while (q.step()) {
                               high = std::max(high, q.integer(0));
                               low = std::min(low, q.integer(0));
                           }
                           // The high end goes in before the low one, seasons before matches, then
                           // the game count: the order in which the layer's side digests its five
                           // values as a single row.
                           d.value(high);
                           d.value(low);
                       }
                       BareDb db(path);
                       BareQuery count(db, QStringLiteral("SELECT Count(*) FROM データ項目"));
                       count.step();
                       d.value(count.integer(0));
                       d.endRow();
                       return d;
                   },
                   [](int) {
                       Digest d;
                       StartupDatabaseCheck();
                       // These variables outlive a repetition, so they are set back to 1 before
                       // the scans; otherwise a scan would start from what the repetition before
                       // it had found.
                       SrsMax = SrsMin = 1;
                       SiaiMax = SiaiMin = 1;
                       ScanSeasonRange();
                       ScanMatchRange();
                       d.value(qint64(SrsMax));
                       d.value(qint64(SrsMin));
                       d.value(qint64(SiaiMax));
                       d.value(qint64(SiaiMin));
                       d.value(qint64(CountStoredGames()));
                       d.endRow();
                       return d;
                   },
                   {}, 0});

    // ---- saved queries read whole, fields by name --------------------------------------------
    for (const char* view : {"通算成績", "シーズン成績２", "選手別成績２", "全選手成績２", "選手別通算成績２", "全選手通算成績２",
                             "多シーズン成績の元", "スコアブック", "＿各試合のデータ項目統計", "シーズン降順", "選手名とHDCP",
                             "他データ読み込み用ダイナ"}) {
        const QString name = QString::fromUtf8(view);
        // The layer opens the saved query by its bare name while SQLite gets a SELECT * on it;
        // reading all columns by name on the layer's side adds the cost of the name look-ups to
        // that of the query.
        ops.push_back({QStringLiteral("saved query"), name + QStringLiteral(" whole"),
                       [path, name](int) { return BareReadAll(BareDb(path), QStringLiteral("SELECT * FROM ") + name); },
                       [name](int) {
                           auto db = openLayer();
                           auto rs = db->OpenRecordset(name);
                           return readSet(*rs, Access::ByName);
                       },
                       {}, 0});
    }
    // The player changes with the repetition, taken from the sample game of that number, so both
    // sides ask for the same player. The bare side binds the number; the layer gets it written
    // into the statement.
    ops.push_back({QStringLiteral("saved query"), QStringLiteral("通算成績 of one player (career records of the save)"),
                   [path, gameOf](int rep) {
                       return BareReadAll(BareDb(path), QStringLiteral("SELECT * FROM 通算成績 WHERE 選手ID = ?"),
                                          {gameOf(rep).player});
                   },
                   [gameOf](int rep) {
                       auto db = openLayer();
                       auto rs = db->OpenRecordset(QStringLiteral("SELECT * FROM 通算成績 where 選手ID=%1").arg(gameOf(rep).player));
                       return readSet(*rs, Access::ByName);
                   },
                   {}, 0});

    // ---- standings ----------------------------------------------------------------------------------
    const QStringList standingsFields{"選手名", "ゲーム", "優Ｐ計", "上位", "上位率", "合計点", "平均点", "ST", "ST平均",
                                      "スペア", "ｽﾍﾟｱﾐｽ", "スペア率"};
    ops.push_back({QStringLiteral("standings"), QStringLiteral("career"),
                   [path, standingsFields](int) {
                       return bareFields(BareDb(path), QStringLiteral("SELECT * FROM 通算成績"), standingsFields);
                   },
                   [standingsFields](int) {
                       auto db = openLayer();
                       auto rs = db->OpenRecordset(QStringLiteral("SELECT * FROM 通算成績"));
                       return readFields(*rs, standingsFields);
                   },
                   {}, 0});
    // The two sides use separately written texts, one from BareText with the season as a parameter
    // and one from Standings with it as text. Equal digests therefore also show that both texts
    // give the same standings.
    ops.push_back({QStringLiteral("standings"), QStringLiteral("one season"),
                   [path, standingsFields, season](int) {
                       return bareFields(BareDb(path), BareText::seasonStandings(), standingsFields, {season});
                   },
                   [standingsFields, season](int) {
                       auto db = openLayer();
                       auto rs = db->OpenRecordset(Standings::SeasonStatement(QString::number(season)));
                       return readFields(*rs, standingsFields);
                   },
                   {}, 0});
    // The range runs from match 1 to the newest, so it covers the history as long as match IDs
    // start at 1.
    ops.push_back({QStringLiteral("standings"), QStringLiteral("match range, whole history"),
                   [path, standingsFields, match](int) {
                       return bareFields(BareDb(path), BareText::matchRangeStandings(), standingsFields, {1, match});
                   },
                   [standingsFields, match](int) {
                       auto db = openLayer();
                       auto rs = db->OpenRecordset(Standings::MatchRangeStatement(QString::number(1), QString::number(match)));
                       return readFields(*rs, standingsFields);
                   },
                   {}, 0});
    // Both ends belong to the range, hence 9 and not 10: with 1000 as the newest match it runs
    // from 991 to 1000.
    ops.push_back({QStringLiteral("standings"), QStringLiteral("match range, last 10 matches"),
                   [path, standingsFields, match](int) {
                       return bareFields(BareDb(path), BareText::matchRangeStandings(), standingsFields, {match - 9, match});
                   },
                   [standingsFields, match](int) {
                       auto db = openLayer();
                       auto rs = db->OpenRecordset(Standings::MatchRangeStatement(QString::number(match - 9), QString::number(match)));
                       return readFields(*rs, standingsFields);
                   },
                   {}, 0});

    // ---- score book listing --------------------------------------------------------------------------
    struct Narrowing {
        // One way to narrow the listing: player 0 stands for everybody; mode 0 is all matches, 1
        // the season and 2 the match; maxRows of -1 reads to the end; target is the layer's limit
        // in milliseconds, 0 for none.
        const char* name;
        int player, mode;
        int maxRows;
        double target;
    };
    const Narrowing narrowings[] = {
        {"everybody, all matches, first screen", 0, 0, FirstScreen, 200},
        {"everybody, all matches, every row", 0, 0, -1, 0},
        {"everybody, one season", 0, 1, -1, 20},
        {"everybody, one match", 0, 2, -1, 20},
        {"one player, all matches", player, 0, -1, 20},
        {"one player, one season", player, 1, -1, 20},
        {"one player, one match", player, 2, -1, 20},
    };
    for (const Narrowing& n : narrowings) {
        // Plain copies for the lambdas: n refers to an entry of a local array that is gone when
        // the operations run.
        const int p = n.player, mode = n.mode, maxRows = n.maxRows;
        ops.push_back({QStringLiteral("score book"), QString::fromUtf8(n.name),
                       [path, p, mode, maxRows, season, match](int) {
                           return BareReadAll(BareDb(path), BareText::scoreBookListing(p, mode, season, match), {}, maxRows);
                       },
                       [p, mode, maxRows, season, match](int) {
                           auto db = openLayer();
                           // The layer's way takes two sets: the whole listing is opened, the
                           // filter is set on it, and the set opened from that one holds the
                           // narrowed rows. Setting the filter after the second opening would
                           // leave the list unfiltered.
                           auto query = db->OpenRecordset(ProgramText::scoreBookListing());
                           const QString criterion = ProgramText::scoreBookCriterion(p, mode, season, match);
                           if (!criterion.isEmpty())
                               query->SetFilter(criterion);
                           auto list = query->OpenRecordset();
                           return readSet(*list, Access::ByPosition, maxRows);
                       },
                       {}, n.target});
    }

    // The score book window binds its list to a data control, whose grid shows the first screen:
    // what the user waits for. The control reads a screen and some rows ahead; the reference
    // reads as many rows as it does.
    int firstRead = FirstScreen;
    {
        // Opens the unfiltered listing once, untimed, just to learn how many rows a control loads
        // by itself. If it loads 60, the reference reads up to 60 rows; if fewer than 40, up to
        // 40. The block closes the control and the database before the operations are built.
        auto db = openLayer();
        DataControl data(nullptr, QStringLiteral("data_score"));
        data.SetRecordset(db, db->OpenRecordset(ProgramText::scoreBookListing()));
        firstRead = std::max(FirstScreen, data.LoadedRowCount());
    }
    for (const Narrowing& n : narrowings) {
        // The single-match narrowings get no data control variant.
        if (n.maxRows < 0 && n.mode == 2)
            continue;
        const int p = n.player, mode = n.mode;
        const QString who = p == 0 ? QStringLiteral("everybody") : QStringLiteral("one player");
        const QString which = mode == 0 ? QStringLiteral("all matches") : QStringLiteral("one season");
        // Of the narrowings left, this drops "everybody, all matches, every row": it differs from
        // the first-screen entry only in maxRows, which the control does not use, and would add
        // the same operation twice. Four remain: everybody with all matches or one season, and one
        // player with the same two. The first has a target of 200 ms, the others 20.
        if (n.maxRows > 0 || (n.maxRows < 0 && mode == 1) || (n.maxRows < 0 && p != 0 && mode == 0))
            ops.push_back({QStringLiteral("score book"), who + QStringLiteral(", ") + which + QStringLiteral(", first screen in its data control"),
                           [path, p, mode, season, match, firstRead](int) {
                               return BareReadAll(BareDb(path), BareText::scoreBookListing(p, mode, season, match), {}, firstRead);
                           },
                           [p, mode, season, match](int) {
                               auto db = openLayer();
                               auto query = db->OpenRecordset(ProgramText::scoreBookListing());
                               const QString criterion = ProgramText::scoreBookCriterion(p, mode, season, match);
                               if (!criterion.isEmpty())
                                   query->SetFilter(criterion);
                               DataControl data(nullptr, QStringLiteral("data_score"));
                               data.SetRecordset(db, query->OpenRecordset());
                               Digest d;
                               // Stops at the rows the control has loaded by itself. Going on to
                               // the end would time the reading of the whole list, not the wait
                               // for the first screen.
                               for (int row = 0; row < data.LoadedRowCount(); ++row) {
                                   for (int f = 0; f < data.FieldCount(); ++f)
                                       d.value(data.Value(row, f));
                                   d.endRow();
                               }
                               return d;
                           },
                           {}, p == 0 && mode == 0 ? 200.0 : 20.0});
    }

    // ---- pin diagrams -----------------------------------------------------------------------------------
    ops.push_back({QStringLiteral("pin diagrams"), QStringLiteral("フレーム snapshot, FindFirst ID = n"),
                   [path, gameOf](int rep) {
                       return BareReadAll(BareDb(path), QStringLiteral("SELECT * FROM フレーム WHERE ID = ?"), {gameOf(rep).id});
                   },
                   [gameOf](int rep) {
                       auto db = openLayer();
                       auto rs = db->OpenRecordset(QStringLiteral("フレーム"), RecordsetType::Snapshot);
                       rs->FindFirst(QStringLiteral("ID=%1").arg(gameOf(rep).id));
                       Digest d;
                       if (!rs->NoMatch()) {
                           for (int i = 0; i < rs->FieldCount(); ++i)
                               d.value(rs->Field(i));
                           d.endRow();
                       }
                       return d;
                   },
                   {}, 2});

    // ---- individual records' game lists -------------------------------------------------------------------
    static const char* const listNames[] = {"ﾎﾟｲﾝﾄ", "一着", "素点最高点", "HCP込最高点", "全て", "その日最高点", "ｽﾄﾗｲｸ", "スペア"};
    // Makes 16 operations: the 8 lists for one player to the end, then the same for everybody (p
    // is 0) cut at 40 rows. With a cut, the order of equal keys matters: if the two texts broke a
    // tie at row 40 differently, they would read different rows and the digests would differ.
    for (int who = 0; who < 2; ++who) {
        // The number picks the name and both statements, so listNames, BareText::gameList and
        // ProgramText::gameList have to keep the same order.
        for (int list = 0; list < 8; ++list) {
            const int p = who == 0 ? player : 0;
            const int maxRows = who == 0 ? -1 : FirstScreen;
            ops.push_back({QStringLiteral("game lists"),
                           QString::fromUtf8(listNames[list])
                               + (who == 0 ? QStringLiteral(", one player") : QStringLiteral(", everybody, first screen")),
                           [path, list, p, maxRows](int) {
                               return BareReadAll(BareDb(path), BareText::gameList(list, p), {}, maxRows);
                           },
                           [list, p, maxRows](int) {
                               auto db = openLayer();
                               auto rs = db->OpenRecordset(ProgramText::gameList(list, p));
                               return readSet(*rs, Access::ByPosition, maxRows);
                           },
                           {}, 0});
        }
    }

    // ---- per-match statistics -------------------------------------------------------------------------------
    const QStringList perMatchFields{"選手名", "試合日", "Ｇ数", "上位計", "得点計", "最高点", "ST計", "ST最大", "SP計", "SP最大", "試合ID"};
    // Neither side orders equal 得点計 any further, which does no harm: the rows are read to the end
    // and the digest does not depend on their order.
    ops.push_back({QStringLiteral("per-match list"), QStringLiteral("one player, sorted by 得点計 DESC"),
                   [path, perMatchFields, playerName](int) {
                       return bareFields(BareDb(path),
                                         QStringLiteral("SELECT * FROM ＿各試合のデータ項目統計 WHERE 選手名 = ? ORDER BY 得点計 DESC"),
                                         perMatchFields, {playerName});
                   },
                   [perMatchFields, playerName](int) {
                       auto db = openLayer();
                       auto rs = db->OpenRecordset(QStringLiteral("＿各試合のデータ項目統計"));
                       rs->SetSort(QStringLiteral("得点計 DESC"));
                       // The name goes into the criterion as text, so it must be quoted; the bare
                       // side binds it instead.
                       rs->SetFilter(QStringLiteral("選手名 = ") + quoted(playerName));
                       auto list = rs->OpenRecordset();
                       return readFields(*list, perMatchFields);
                   },
                   {}, 0});
    ops.push_back({QStringLiteral("per-match list"), QStringLiteral("everybody, sorted by 最高点 DESC"),
                   [path, perMatchFields](int) {
                       return bareFields(BareDb(path), QStringLiteral("SELECT * FROM ＿各試合のデータ項目統計 ORDER BY 最高点 DESC"),
                                         perMatchFields);
                   },
                   [perMatchFields](int) {
                       auto db = openLayer();
                       auto rs = db->OpenRecordset(QStringLiteral("＿各試合のデータ項目統計"));
                       rs->SetSort(QStringLiteral("最高点 DESC"));
                       auto list = rs->OpenRecordset();
                       return readFields(*list, perMatchFields);
                   },
                   {}, 0});

    // ---- finds and child sets on a large set --------------------------------------------------------------------
    ops.push_back({QStringLiteral("find"), QStringLiteral("FindFirst 選手ID and 試合ID, fresh データ項目"),
                   [path, gameOf](int rep) {
                       const Game g = gameOf(rep);
                       return BareReadAll(BareDb(path),
                                          QStringLiteral("SELECT * FROM データ項目 WHERE 選手ID = ? AND 試合ID = ? ORDER BY ID LIMIT 1"),
                                          {g.player, g.match});
                   },
                   [gameOf](int rep) {
                       const Game g = gameOf(rep);
                       auto db = openLayer();
                       auto rs = db->OpenRecordset(QStringLiteral("データ項目"));
                       rs->FindFirst(QStringLiteral("選手ID = %1 and 試合ID = %2").arg(g.player).arg(g.match));
                       Digest d;
                       if (!rs->NoMatch()) {
                           for (int i = 0; i < rs->FieldCount(); ++i)
                               d.value(rs->Field(i));
                           d.endRow();
                       }
                       return d;
                   },
                   {}, 2});
    // The finds give whole rows of the set; the program reads one field of each.
    ops.push_back({QStringLiteral("find"), QStringLiteral("FindFirst, FindNext through one player's games"),
                   [path, player](int) {
                       return bareFields(BareDb(path), QStringLiteral("SELECT * FROM データ項目 WHERE 選手ID = ? ORDER BY ID"),
                                         {QStringLiteral("S10")}, {player});
                   },
                   [player](int) {
                       auto db = openLayer();
                       auto rs = db->OpenRecordset(QStringLiteral("データ項目"));
                       const QString criterion = QStringLiteral("選手ID = %1").arg(player);
                       Digest d;
                       for (rs->FindFirst(criterion); !rs->NoMatch(); rs->FindNext(criterion)) {
                           d.value(rs->Field(QStringLiteral("S10")));
                           d.endRow();
                       }
                       return d;
                   },
                   {}, 0});
    // Opens the whole table, then a second set narrowed by the filter, the same two steps as in
    // the score book but on a plain table.
    ops.push_back({QStringLiteral("child sets"), QStringLiteral("データ項目 Filter 選手ID"),
                   [path, player](int) {
                       return BareReadAll(BareDb(path), QStringLiteral("SELECT * FROM データ項目 WHERE 選手ID = ? ORDER BY ID"), {player});
                   },
                   [player](int) {
                       auto db = openLayer();
                       auto rs = db->OpenRecordset(QStringLiteral("データ項目"));
                       rs->SetFilter(QStringLiteral("選手ID = %1").arg(player));
                       auto child = rs->OpenRecordset();
                       return readSet(*child, Access::ByPosition);
                   },
                   {}, 0});
    ops.push_back({QStringLiteral("child sets"), QStringLiteral("データ項目 Filter 選手ID, Sort S10 DESC"),
                   [path, player](int) {
                       return BareReadAll(BareDb(path),
                                          QStringLiteral("SELECT * FROM データ項目 WHERE 選手ID = ? ORDER BY S10 DESC, ID"), {player});
                   },
                   [player](int) {
                       auto db = openLayer();
                       auto rs = db->OpenRecordset(QStringLiteral("データ項目"));
                       rs->SetFilter(QStringLiteral("選手ID = %1").arg(player));
                       // Filter and sort are both set before the child set is opened, since it is
                       // the child that takes them over. The ID as second key in the bare text
                       // settles ties there, though the digest would be the same without it.
                       rs->SetSort(QStringLiteral("S10 DESC"));
                       auto child = rs->OpenRecordset();
                       return readSet(*child, Access::ByPosition);
                   },
                   {}, 0});

    // ---- saving one night -------------------------------------------------------------------------------------------
    auto night = std::make_shared<NightTemplate>(readNight(path, match));
    // One row per game in each of three tables and one 試合 row: 36 players with 4 games make 3 *
    // 144 + 1 = 433.
    const int rowsOfNight = int(night->marks.size() + night->frames.size() + night->data.size() + 1);
    // Numbers after the newest match are free: with 1000 as the newest, repetitions 0, 1 and 2
    // write 1001, 1002 and 1003. The two sides and the clean-up work out the same number from the
    // repetition.
    auto newMatch = [match](int rep) { return match + 1 + rep; };
    ops.push_back({QStringLiteral("save"), QStringLiteral("one night, %1 rows in one transaction").arg(rowsOfNight),
                   [path, night, newMatch](int rep) {
                       const int id = newMatch(rep);
                       BareDb db(path);
                       // A single transaction for the night; without it SQLite would commit each
                       // INSERT by itself, and the commits would outweigh the writing.
                       db.exec("BEGIN");
                       // The three statements are prepared once and reused for each game. The マーク
                       // text has no ID column, because the database assigns that ID; the other
                       // two take it as their first parameter.
                       BareQuery mark(db, insertText(QStringLiteral("マーク"), QStringList{"試合ID"} + night->markColumns));
                       BareQuery frame(db, insertText(QStringLiteral("フレーム"), QStringList{"ID", "試合ID"} + night->frameColumns));
                       BareQuery data(db, insertText(QStringLiteral("データ項目"), QStringList{"ID", "試合ID"} + night->dataColumns));
                       Digest d;
                       for (int g = 0; g < night->marks.size(); ++g) {
                           // Parameter 1 is the match, so the template's columns start at 2; in
                           // the other two statements the ID and the match come first and the
                           // columns start at 3.
                           mark.bind(1, id);
                           for (int c = 0; c < night->markColumns.size(); ++c)
                               mark.bind(c + 2, night->marks[g][c]);
                           mark.step();
                           // SQLite takes new bindings only after a statement that has been
                           // stepped is reset.
                           mark.reset();
                           // Has to be read between the マーク insert and the next one, which would
                           // replace the value. It becomes the ID of the game's フレーム and データ項目
                           // rows and so ties the three together.
                           const qint64 gameId = db.lastInsertRowid();
                           frame.bind(1, gameId).bind(2, id);
                           for (int c = 0; c < night->frameColumns.size(); ++c)
                               frame.bind(c + 3, night->frames[g][c]);
                           frame.step();
                           frame.reset();
                           data.bind(1, gameId).bind(2, id);
                           for (int c = 0; c < night->dataColumns.size(); ++c)
                               data.bind(c + 3, night->data[g][c]);
                           data.step();
                           data.reset();
                           // Counts the games written; no values go in, so the comparison of the
                           // two sides covers the number of games and not what was stored.
                           d.endRow();
                       }
                       BareQuery matchRow(db, insertText(QStringLiteral("試合"), QStringList{"試合ID"} + night->matchColumns));
                       matchRow.bind(1, id);
                       for (int c = 0; c < night->matchColumns.size(); ++c)
                           matchRow.bind(c + 2, night->match[c]);
                       matchRow.step();
                       db.exec("COMMIT");
                       return d;
                   },
                   [night, newMatch](int rep) {
                       const int id = newMatch(rep);
                       auto db = openLayer();
                       // Begun before the sets are opened and ended after the last Update, so the
                       // layer too writes the night as one transaction.
                       db->BeginTrans();
                       auto mark = db->OpenRecordset(QStringLiteral("マーク"));
                       auto frame = db->OpenRecordset(QStringLiteral("フレーム"));
                       auto data = db->OpenRecordset(QStringLiteral("データ項目"));
                       auto matchRow = db->OpenRecordset(QStringLiteral("試合"));
                       Digest d;
                       for (int g = 0; g < night->marks.size(); ++g) {
                           // A new row is collected with AddNew and SetField and stored by Update;
                           // fields set without the closing Update would not reach the table.
                           mark->AddNew();
                           mark->SetField(QStringLiteral("試合ID"), id);
                           for (int c = 0; c < night->markColumns.size(); ++c)
                               mark->SetField(night->markColumns[c], night->marks[g][c]);
                           mark->Update();
                           // Read once and written into both rows below, so that the game's フレーム
                           // and データ項目 rows carry the same ID, as lastInsertRowid serves on the
                           // bare side.
                           const QVariant gameId = mark->Field(QStringLiteral("ID"));
                           frame->AddNew();
                           frame->SetField(QStringLiteral("ID"), gameId);
                           frame->SetField(QStringLiteral("試合ID"), id);
                           for (int c = 0; c < night->frameColumns.size(); ++c)
                               frame->SetField(night->frameColumns[c], night->frames[g][c]);
                           frame->Update();
                           data->AddNew();
                           data->SetField(QStringLiteral("ID"), gameId);
                           data->SetField(QStringLiteral("試合ID"), id);
                           for (int c = 0; c < night->dataColumns.size(); ++c)
                               data->SetField(night->dataColumns[c], night->data[g][c]);
                           data->Update();
                           d.endRow();
                       }
                       // Written last, after the games, as on the bare side. Its key is the new
                       // match number; the other fields repeat the template's, the date included.
                       matchRow->AddNew();
                       matchRow->SetField(QStringLiteral("試合ID"), id);
                       for (int c = 0; c < night->matchColumns.size(); ++c)
                           matchRow->SetField(night->matchColumns[c], night->match[c]);
                       matchRow->Update();
                       db->CommitTrans();
                       return d;
                   },
                   [path, newMatch](int rep) {
                       // Works for either side, since both write under the same match number, but
                       // it deletes through the path and not through the layer.
                       BareDb db(path);
                       const QByteArray id = QByteArray::number(newMatch(rep));
                       // The match number picks out the rows in all four tables, so the template
                       // night and the rest of the history stay. The rows that took their ID from
                       // マーク go before it, and the 試合 row goes last. Without this the file would
                       // grow with each repetition, and a number used again would meet the old
                       // rows.
                       db.exec(("DELETE FROM フレーム WHERE 試合ID = " + id + ";DELETE FROM データ項目 WHERE 試合ID = " + id
                                + ";DELETE FROM マーク WHERE 試合ID = " + id + ";DELETE FROM 試合 WHERE 試合ID = " + id)
                                   .constData());
                   },
                   30});
    // These two append to the same list, so their operations follow the ones above.
    AddRecordsOperations(ops, path, facts);
    AddScoreBookOperations(ops, path, facts);
    // The adders run in the order they registered, which across source files is not fixed. An
    // adder may do set-up of its own here: the one for the individual records opens its
    // connections at this point and keeps them in its lambdas for as long as the operations exist.
    for (BenchGroupAdder adder : registeredGroups())
        adder(ops, path, facts);
    return ops;
}
