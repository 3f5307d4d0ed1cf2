/*
 * Appends the read-only operations on standings and per-match statistics to the benchmark's list.
 * Each entry pairs a lambda that queries through BareDb with one that goes through the layer and
 * the records code, and both reduce what they read to a Digest. The two digests are built value by
 * value in the same order, so a change to the columns, the sort or the row breaks on one side has
 * to be made on the other too. Each run opens its own connection and leaves nothing open for the
 * next.
 */
#include "RecordsOperations.h"

#include "Bare.h"

#include "platform/db/Database.h"
#include "records/MatchStatistics.h"
#include "records/RaceChart.h"
#include "records/StandingsRanges.h"
#include "records/StandingsReport.h"
#include "records/StandingsStatements.h"

#include <QHash>
#include <QPair>
#include <QStringList>

namespace {

// Relative, so it is resolved against the current directory, while the bare side opens the path it
// is given. Both have to lead to the same database.
const QString LayerFile = QStringLiteral("skorvik.mdb");

std::shared_ptr<dao::Database> openLayer()
{
    return dao::Database::Open(LayerFile);
}

// Every field of every row, by position, as the window's data control reads a list.
Digest readAll(dao::Recordset& rs)
{
    Digest d;
    // An empty set stands at BOF and EOF at once. It has no first row to move to, so it skips the
    // move and gives an empty digest.
    if (!(rs.AtBOF() && rs.AtEOF()))
        rs.MoveFirst(); // from the first row, also after the set was walked once
    for (; !rs.AtEOF(); rs.MoveNext()) {
        for (int i = 0; i < rs.FieldCount(); ++i)
            d.value(rs.Field(i));
        d.endRow();
    }
    return d;
}

// Ends in a space and without WHERE or GROUP BY, so that each operation can append its own. The
// columns named ST最大 and SP最大 hold averages, so sorting by SP最大 sorts by the average SP of a
// player's rows in one match.
const QString BareMatchList = QStringLiteral(
    "SELECT 選手.選手名 AS 選手名, データ項目.試合日 AS 試合日, Count(*) AS Ｇ数, Sum(データ項目.上位) AS 上位計, "
    "Sum(データ項目.S10) AS 得点計, Max(データ項目.S10) AS 最高点, Sum(データ項目.ST) AS ST計, "
    "Avg(データ項目.ST) AS ST最大, Sum(データ項目.SP) AS SP計, Avg(データ項目.SP) AS SP最大, "
    "データ項目.試合ID AS 試合ID, データ項目.選手ID AS 選手ID FROM データ項目 LEFT JOIN 選手 ON 選手.選手ID = データ項目.選手ID ");

} // namespace

// The lambdas run after this function has returned, so they capture the path, the season and the
// name by value. The fifth member stays empty because these operations change no data that would
// have to be put back.
void AddRecordsOperations(QVector<Operation>& ops, const QString& path, const HistoryFacts& facts)
{
    const int season = facts.lastSeason;
    // The records code takes the season as text, while the bare queries bind the number.
    const QString seasonText = QString::number(season);
    const QString playerName = facts.busiestPlayerName;

    // ---- standings window: loading, printout, race chart ------------------------------------
    ops.push_back({QStringLiteral("standings"), QStringLiteral("loading: season and match ranges with every date"),
                   [path](int) {
                       BareDb db(path);
                       Digest d;
                       for (const char* sql : {"SELECT シーズンID FROM シーズン", "SELECT 試合ID FROM 試合"}) {
                           BareQuery q(db, QString::fromUtf8(sql));
                           // The upper bound is the larger of the row count and the highest ID,
                           // and the lower bound is never above 1. IDs 3, 5 and 9 give 9 and 1,
                           // and an empty table gives 0 and 1.
                           qint64 rows = 0, high = 0, low = 1;
                           while (q.step()) {
                               ++rows;
                               high = std::max(high, q.integer(0));
                               low = std::min(low, q.integer(0));
                           }
                           d.value(std::max(rows, high));
                           d.value(low);
                       }
                       d.endRow();
                       BareQuery dates(db, QStringLiteral("SELECT 試合ID, 試合日 FROM 試合 ORDER BY 試合ID"));
                       while (dates.step()) {
                           d.value(dates.integer(0));
                           // A date such as 2001-02-03 enters the digest as 2001/02/03.
                           d.value(dates.value(1).toString().replace(QLatin1Char('-'), QLatin1Char('/')));
                           d.endRow();
                       }
                       return d;
                   },
                   [](int) {
                       auto db = openLayer();
                       const auto seasons = Standings::ScanSeasonRange(*db);
                       const auto matches = Standings::ScanMatchRange(*db);
                       Digest d;
                       // The upper bound goes before the lower one, seasons before matches, as on
                       // the bare side. The casts give the digest the same qint64 type there and
                       // here.
                       d.value(qint64(seasons->max));
                       d.value(qint64(seasons->min));
                       d.value(qint64(matches->max));
                       d.value(qint64(matches->min));
                       d.endRow();
                       // Walks the whole ID range, gaps included. An ID without a date is skipped,
                       // so it adds no row to the digest.
                       for (qint64 id = matches->min; id <= matches->max; ++id) {
                           const QString date = matches->dates.DateOf(int32_t(id)).value_or(QString());
                           if (date.isEmpty())
                               continue;
                           d.value(id);
                           d.value(date);
                           d.endRow();
                       }
                       return d;
                   },
                   {}, 50});
    ops.push_back({QStringLiteral("standings"), QStringLiteral("printed report, one season"),
                   [path, season](int) {
                       // The temporary BareDb lives until the full expression ends, so the
                       // connection stays open for the whole read.
                       return BareReadAll(BareDb(path), QStringLiteral("SELECT * FROM シーズン成績２ WHERE シーズンID = ?"),
                                          {season});
                   },
                   [seasonText](int) {
                       auto db = openLayer();
                       auto rs = db->OpenRecordset(*Standings::ReportStatement(1, seasonText, QString(), QString()),
                                                   dao::RecordsetType::Snapshot);
                       // The same recordset first feeds the print job and is then read into the
                       // digest. This works because readAll goes back to the first row, wherever
                       // the report has left the set.
                       const PrintJob job = Standings::BuildReport(*rs, 1);
                       return job.IsEmpty() ? Digest() : readAll(*rs);
                   },
                   {}, 300});
    ops.push_back({QStringLiteral("standings"), QStringLiteral("race chart, one season, ten players"),
                   [path, season](int) {
                       // The season's ten leading players, its matches in stored order, their points.
                       BareDb db(path);
                       QVector<qint64> players;
                       BareQuery top(db, QStringLiteral("SELECT 選手ID FROM シーズン成績２ WHERE シーズンID = ? LIMIT 10"));
                       top.bind(1, season);
                       while (top.step())
                           players << top.integer(0);
                       QVector<qint64> matches;
                       qint64 highest = 0;
                       // A match's place in this list decides its step in the chart, and its 試合
                       // number serves just to find how far the chart runs.
                       BareQuery nights(db, QStringLiteral("SELECT 試合ID, 試合 FROM 試合 WHERE シーズンID = ? ORDER BY rowid"));
                       nights.bind(1, season);
                       while (nights.step()) {
                           matches << nights.integer(0);
                           highest = std::max(highest, nights.integer(1));
                       }
                       QHash<QPair<qint64, qint64>, qint64> won;
                       BareQuery points(db, QStringLiteral("SELECT 選手ID, 試合ID, 優Ｐ FROM データ項目 WHERE 優Ｐ > 0 AND 試合ID IN "
                                                           "(SELECT 試合ID FROM 試合 WHERE シーズンID = ?) ORDER BY ID"));
                       points.bind(1, season);
                       while (points.step()) {
                           const QPair<qint64, qint64> key(points.integer(0), points.integer(1));
                           // The first row by ID counts for a player and match, and later ones are
                           // ignored. With 5 and then 3 stored for the same pair, the chart adds
                           // 5. A plain insert would replace the value and add 3.
                           if (!won.contains(key))
                               won.insert(key, points.integer(2));
                       }
                       Digest d;
                       QVector<qint64> totals(players.size(), 0);
                       // Row 0 is the start, with zero for each player, and row g adds the points
                       // of the g-th match. Three matches numbered 1, 2 and 4 give five rows: the
                       // last repeats the one before it, since there is no fourth match to add. A
                       // season without matches gives the zero row alone.
                       for (qint64 g = 0; g <= highest; ++g) {
                           for (qsizetype i = 0; i < players.size(); ++i) {
                               if (g > 0 && g <= matches.size())
                                   totals[i] += won.value({players[i], matches[g - 1]}, 0);
                               // Cast to int because the chart's totals on the layer's side are
                               // added as int.
                               d.value(int(totals[i]));
                           }
                           d.endRow();
                       }
                       return d;
                   },
                   [seasonText](int) {
                       auto db = openLayer();
                       const RaceChart::Data data = RaceChart::Read(*db, seasonText, 10);
                       Digest d;
                       for (const auto& row : data.totals) {
                           for (int v : row)
                               d.value(v);
                           d.endRow();
                       }
                       return d;
                   },
                   {}, 300});

    // ---- per-match statistics list -------------------------------------------------------------------
    ops.push_back({QStringLiteral("per-match list"), QStringLiteral("everybody, by 最高点 descending"),
                   [path](int) { return BareReadAll(BareDb(path), BareMatchList + QStringLiteral(
                                     "GROUP BY データ項目.選手ID, データ項目.試合ID ORDER BY 最高点 DESC")); },
                   [](int) {
                       auto db = openLayer();
                       // The arguments 2 and true stand for the bare side's ORDER BY 最高点 DESC, so
                       // change the two together.
                       auto rs = db->OpenRecordset(MatchStatistics::ListStatementFor(*db, 2, true, MatchStatistics::Everybody),
                                                   dao::RecordsetType::Snapshot);
                       return readAll(*rs);
                   },
                   {}, 0});
    ops.push_back({QStringLiteral("per-match list"), QStringLiteral("one player, by SP/G ascending"),
                   [path, playerName](int) {
                       return BareReadAll(BareDb(path),
                                          BareMatchList + QStringLiteral("WHERE 選手.選手名 = ? GROUP BY データ項目.選手ID, "
                                                                         "データ項目.試合ID ORDER BY SP最大 ASC"),
                                          {playerName});
                   },
                   [playerName](int) {
                       auto db = openLayer();
                       // Here 6 and false are the counterpart of ORDER BY SP最大 ASC, and the name
                       // takes the place of the bound parameter.
                       auto rs = db->OpenRecordset(MatchStatistics::ListStatementFor(*db, 6, false, playerName),
                                                   dao::RecordsetType::Snapshot);
                       return readAll(*rs);
                   },
                   {}, 0});
}
