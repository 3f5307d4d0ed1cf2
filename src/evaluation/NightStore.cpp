/*
 * Appends one evaluated night to the database and collects the career record lines its games
 * reach. StoreNight takes the write lock, reads the players' earlier totals into a tracker, then
 * walks players and games, writing each played game through three Appender objects and handing it
 * to the tracker. マーク supplies the ID that the rows of フレーム and データ項目 repeat, so its row is
 * written first. The 試合 row comes last, because its winner columns are picked up during that walk.
 * The column-name functions turn a box number from 0 to 20 into a field name.
 */
#include "evaluation/NightStore.h"

#include "evaluation/CareerRecords.h"
#include "platform/db/Database.h"
#include "platform/text/TextWidth.h"

#include <QDate>
#include <QStringList>

#include <set>

namespace {

const QString MarkTable = QStringLiteral("マーク");
const QString FrameTable = QStringLiteral("フレーム");
const QString DataTable = QStringLiteral("データ項目");
const QString NightTable = QStringLiteral("試合");

// A table appended to through a set that reads none of its stored rows (its
// condition selects rows above the highest stored ID only, so the rows the
// set appends can be read back). Fields are found by name once.
class Appender {
public:
    Appender(dao::Database& db, const QString& table, qint64 aboveId, const QStringList& fields)
        : rs_(db.OpenRecordset(QStringLiteral("SELECT * FROM %1 WHERE ID > %2").arg(table).arg(aboveId)))
    {
        // A name's position in this list becomes the number that Set(int, ...) takes. The lists in
        // StoreNight and the runs of Set(f++, ...) there must therefore keep the same order, or
        // values land in the wrong columns.
        for (const QString& f : fields)
            index_.push_back(rs_->FieldIndex(f));
    }
    void AddNew() { rs_->AddNew(); }
    void Set(int field, const QVariant& value) { rs_->SetField(index_[field], value); }
    void SetByName(const QString& name, const QVariant& value) { rs_->SetField(name, value); }
    void Update() { rs_->Update(); }
    dao::Recordset& Set() { return *rs_; }

private:
    std::unique_ptr<dao::Recordset> rs_;
    std::vector<int> index_;
};

qint64 highestId(dao::Database& db, const QString& table)
{
    auto rs = db.OpenRecordset(QStringLiteral("SELECT Max(ID) AS HighestID FROM %1").arg(table),
                               dao::RecordsetType::Snapshot);
    // Max over an empty table still gives one row, holding null. Returning 0 for it makes the
    // Appender condition ID > 0.
    const QVariant v = rs->Field(0);
    return v.isNull() ? 0 : v.toLongLong();
}

QDate dateOf(int year, int month, int day)
{
    return QDate(year, month, day);
}

QString boxText(const QString& mark)
{
    const QString text = TextWidth::cutToChars(mark, 2);
    return text.isEmpty() ? EmptyBoxText : text;
}

// The career totals of the night's players before the night: the sums of
// 通算成績 (games, upper halves, points, strikes, spares, pins). The
// database keeps them per player in 通算集計; a database made before that
// table existed has them summed from the game rows, keyed by player.
void readCareers(dao::Database& db, const NightResults& r, CareerRecords::Tracker& tracker)
{
    // The set drops repeated IDs, so each player is listed once in the IN clause. The ID is taken
    // from a player's first game slot, whether or not that game was played.
    std::set<int16_t> ids;
    for (int p = 1; p <= r.N; ++p)
        ids.insert(r.GameResults[p][1].PlayerID);
    QStringList list;
    for (int16_t id : ids)
        list << QString::number(id);
    const QString players = list.join(QLatin1Char(','));
    const QString sql =
        db.catalog().find(QStringLiteral("通算集計"))
            ? QStringLiteral("SELECT 選手ID, ゲーム, 上位, 優Ｐ計, ST, スペア, 合計点 FROM 通算集計 WHERE 選手ID IN (%1)")
            : QStringLiteral("SELECT 選手ID, Count(*), Sum(上位), Sum(優Ｐ), Sum(ST), Sum(SP), Sum(S10) FROM データ項目 "
                             "WHERE 選手ID IN (%1) GROUP BY 選手ID");
    auto rs = db.OpenRecordset(sql.arg(players), dao::RecordsetType::Snapshot);
    for (; !rs->AtEOF(); rs->MoveNext()) {
        CareerRecords::Totals t;
        // Field 0 is the player ID, so total c sits in field c + 1. Both queries list their
        // columns in the order of Totals::value; a change to one needs the same change in the
        // other. A player without a row gets no SetStored call.
        for (int c = 0; c < CareerRecords::ColumnCount; ++c)
            t.value[c] = rs->Field(c + 1).toLongLong();
        tracker.SetStored(int16_t(rs->Field(0).toInt()), t);
    }
}

}

QString MarkColumn(int box)
{
    // Boxes 0 to 17 are two per frame for frames 1 to 9, and 18 to 20 are the three of the tenth,
    // written as frame 0. Box 5 gives 5 / 2 + 1 = 3 and 5 % 2 + 1 = 2, so M32; box 17 gives M92
    // and box 18 gives M01.
    if (box >= 18)
        return QStringLiteral("M0%1").arg(box - 17);
    return QStringLiteral("M%1%2").arg(box / 2 + 1).arg(box % 2 + 1);
}

QString CodeColumn(int box)
{
    // Replaces the leading M of the mark column: box 5 gives Flms32.
    return QStringLiteral("Flms") + MarkColumn(box).mid(1);
}

QString PinColumn(int box)
{
    return QStringLiteral("pin") + MarkColumn(box).mid(1);
}

StoredNight StoreNight(const QString& databaseFile, const NightResults& r, const NightToStore& night)
{
    auto db = dao::Database::Open(databaseFile);
    StoredNight stored;
    stored.Players = r.N;
    const QDate nightDate = dateOf(night.Year, night.Month, night.Day);

    // The write lock first: reads that come before the first append could
    // not wait for another program's lock when they turn into writes.
    db->BeginWriteTrans();
    // The transaction begins outside the try, so a lock that cannot be had goes straight to the
    // caller with nothing to roll back.
    try {
        CareerRecords::Tracker careers;
        // The totals must be read before the first row is appended. The fallback query sums データ項目
        // itself and would otherwise count tonight's games once as stored and again through
        // AddGame.
        readCareers(*db, r, careers);

        // Every ID a game row takes lies above every stored one of the three tables.
        const qint64 markHigh = highestId(*db, MarkTable);
        // A game's ID goes into both of these tables, so the higher of the two maxima is the limit
        // for both.
        const qint64 otherHigh = std::max(highestId(*db, FrameTable), highestId(*db, DataTable));

        QStringList markFields{QStringLiteral("選手ID"), QStringLiteral("試合ID"), QStringLiteral("ｹﾞｰﾑ")};
        for (int f = 1; f <= 10; ++f)
            markFields << QStringLiteral("S%1").arg(f);
        for (int box = 0; box <= 20; ++box)
            markFields << MarkColumn(box);
        // Positions 0 to 3 identify the game, 4 to 24 hold the box codes and 25 to 45 the pins
        // left.
        QStringList frameFields{QStringLiteral("ID"), QStringLiteral("選手ID"), QStringLiteral("試合ID"),
                                QStringLiteral("ゲーム")};
        for (int box = 0; box <= 20; ++box)
            frameFields << CodeColumn(box);
        for (int box = 0; box <= 20; ++box)
            frameFields << PinColumn(box);
        const QStringList dataFields{
            QStringLiteral("ID"),  QStringLiteral("選手ID"), QStringLiteral("試合ID"), QStringLiteral("ｹﾞｰﾑ"),
            QStringLiteral("優Ｐ"), QStringLiteral("上位"),   QStringLiteral("S10"),    QStringLiteral("ST"),
            QStringLiteral("SP"),  QStringLiteral("SPF"),    QStringLiteral("ｽﾌﾟﾘｯﾄ"), QStringLiteral("当日"),
            QStringLiteral("入賞"), QStringLiteral("競技点"), QStringLiteral("HCP"),    QStringLiteral("人数"),
            QStringLiteral("順位"), QStringLiteral("試合日"), QStringLiteral("会場ID")};

        Appender marks(*db, MarkTable, markHigh, markFields);
        Appender frames(*db, FrameTable, otherHigh, frameFields);
        Appender data(*db, DataTable, otherHigh, dataFields);
        // ID is not among markFields because the database normally assigns it. Its index is looked
        // up apart, for reading the new number back.
        const int markId = marks.Set().FieldIndex(QStringLiteral("ID"));

        bool haveWinner = false;
        int16_t winnerId = 0, winnerScratch = 0, winnerTotal = 0;
        bool firstGame = true;

        for (int p = 1; p <= r.N; ++p) {
            for (int g = 1; g <= r.G; ++g) {
                const GameResult& game = r.GameResults[p][g];
                if (!GamePlayed(game))
                    continue;
                // Counted after the check above, so unplayed games are left out, while
                // stored.Players is the whole lineup.
                ++stored.GamesWritten;

                // マーク numbers the player-game; its ID goes into the other two rows.
                const auto appendMark = [&](const QVariant& id) {
                    marks.AddNew();
                    // An invalid QVariant leaves ID unset and lets the database number the row; a
                    // valid one forces that number.
                    if (id.isValid())
                        marks.SetByName(QStringLiteral("ID"), id);
                    int f = 0;
                    marks.Set(f++, game.PlayerID);
                    marks.Set(f++, game.SiaiID);
                    marks.Set(f++, game.Game);
                    for (int frame = 1; frame <= 10; ++frame)
                        marks.Set(f++, game.FrameScore[frame]);
                    for (int box = 0; box <= 20; ++box)
                        marks.Set(f++, boxText(game.BoxMark[box]));
                    marks.Update();
                    return marks.Set().Field(markId).toLongLong();
                };
                qint64 id = appendMark(QVariant());
                // With 100 as the highest ID in マーク and 120 in the other two, a first row numbered
                // 101 is deleted and written again as 121. Only the first game is compared; the
                // later ones rely on マーク numbering upward from there.
                if (firstGame && id <= otherHigh) {
                    // The counters of the three tables are out of step: the ID
                    // would meet a stored row of フレーム or データ項目, so the game
                    // takes the next ID that none of the three has used.
                    marks.Set().Delete();
                    id = appendMark(QVariant(otherHigh + 1));
                }
                firstGame = false;

                frames.AddNew();
                int f = 0;
                frames.Set(f++, id);
                frames.Set(f++, game.PlayerID);
                frames.Set(f++, game.SiaiID);
                frames.Set(f++, game.Game);
                for (int box = 0; box <= 20; ++box)
                    frames.Set(f++, game.BoxCode[box]);
                for (int box = 0; box <= 20; ++box)
                    frames.Set(f++, game.PinsLeft[box]);
                frames.Update();

                const QDate gameDate = dateOf(game.Year, game.Month, game.Day);
                data.AddNew();
                f = 0;
                data.Set(f++, id);
                data.Set(f++, game.PlayerID);
                data.Set(f++, game.SiaiID);
                data.Set(f++, game.Game);
                data.Set(f++, game.Points);
                data.Set(f++, game.Upper);
                // FrameScore holds more than frames: slot 10 is the final running score stored as
                // S10, slot 0 goes to 競技点 and slot 11 to HCP.
                data.Set(f++, game.FrameScore[10]);
                data.Set(f++, game.Strikes);
                data.Set(f++, game.Spares);
                data.Set(f++, game.SpareMisses);
                data.Set(f++, game.Splits);
                data.Set(f++, game.ScratchBest);
                data.Set(f++, TextWidth::fitToChars(game.Prize, 4));
                data.Set(f++, game.FrameScore[0]);
                data.Set(f++, game.FrameScore[11]);
                data.Set(f++, game.Players);
                data.Set(f++, game.Rank);
                // QDate does not throw on impossible numbers but becomes invalid, so a game
                // without a usable date of its own takes the night's.
                data.Set(f++, gameDate.isValid() ? gameDate : nightDate);
                data.Set(f++, game.VenueID);
                data.Update();

                // The digit is full-width and must match exactly. If several games carry this
                // prize, the last one in player and game order supplies the winner columns.
                if (game.Prize.left(2) == QStringLiteral("１着")) {
                    haveWinner = true;
                    winnerId = game.PlayerID;
                    winnerScratch = game.FrameScore[10];
                    winnerTotal = game.FrameScore[0];
                }
                // Called in storing order, so the lines follow the lineup, and within a player the
                // games.
                stored.RecordText += careers.AddGame(game, r.Names[p]);
            }
        }

        auto nights = db->OpenRecordset(QStringLiteral("SELECT * FROM 試合 WHERE 試合ID = %1").arg(night.SiaiID));
        nights->AddNew();
        nights->SetField(QStringLiteral("試合ID"), night.SiaiID);
        nights->SetField(QStringLiteral("シーズンID"), night.SeasonID);
        nights->SetField(QStringLiteral("試合"), night.SiaiNo);
        // Without a first prize the three winner columns are left unset rather than filled with
        // zeros.
        if (haveWinner) {
            nights->SetField(QStringLiteral("１着ID"), winnerId);
            nights->SetField(QStringLiteral("S10"), winnerScratch);
            nights->SetField(QStringLiteral("競技点"), winnerTotal);
        }
        nights->SetField(QStringLiteral("試合日"), nightDate);
        nights->Update();

        db->CommitTrans();
    } catch (...) {
        // A failing rollback is swallowed here so that the throw below passes on the original
        // error, which the caller uses to tell a busy database from other failures.
        try {
            db->Rollback();
        } catch (...) {
            // Closing the connection below rolls the transaction back as well.
        }
        throw;
    }
    return stored;
}
