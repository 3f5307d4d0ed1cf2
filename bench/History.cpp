/*
 * Fills a new database with an invented bowling history and reads back the key figures a benchmark
 * needs. For each season a roster with handicaps is drawn, and for each weekly night the players'
 * games are rolled ball by ball, ranked, given places and points, and written. The draws come from
 * one generator seeded by the shape, so adding, removing or moving a draw changes everything after
 * it. The writing goes through raw SQLite in one transaction, and the facts are read through the
 * dao layer once that is committed.
 */
#include "History.h"

#include "BoxNames.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlExtensions.h"

#include <QDate>
#include <QFile>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <map>
#include <random>
#include <vector>

namespace {

// ---- one game, ball by ball -------------------------------------------------------

struct Box {
    int code = 30;          // 30: empty box
    QString text = QStringLiteral("　");
    int pins = -1;          // standing pins after the ball, -1 not recorded
};

struct Game {
    std::array<Box, 21> box;
    // Indexed by frame number, so element 0 stays 0 and is not written.
    std::array<int, 11> score{}; // running score after frames 1..10
    int strikes = 0, spares = 0, spareMisses = 0, splits = 0;
    int total() const { return score[10]; }
};

struct Skill {
    double strike;   // chance of a strike on a full rack
    double convert;  // chance of making the spare
};

// Full-width digits start at U+FF10, so n must be 0 to 9. The callers handle 0 and 10 felled pins
// themselves.
QString digit(int n) { return QString(QChar(0xFF10 + n)); }

// A set bit is a standing pin: the mask 0 is a cleared rack, 1023 a full one.
int countPins(int mask)
{
    int n = 0;
    for (int p = 0; p < 10; ++p)
        n += (mask >> p) & 1;
    return n;
}

class GameMaker {
public:
    // Only a reference is kept: the generator must outlive the maker, and its draws are shared
    // with the rest of the generation.
    explicit GameMaker(std::mt19937& random) : random_(random) {}

    // Rolls the ten frames first, filling boxes and counters and noting the felled pins of each
    // ball in rolls, then scores from rolls alone. The two passes are separate because a strike or
    // spare needs the balls that follow it.
    Game make(const Skill& skill)
    {
        Game g;
        std::vector<int> rolls;
        for (int f = 1; f <= 10; ++f) {
            // Boxes count from 0: frame 3 takes boxes 4 and 5, the tenth frame 18 to 20.
            const int first = f <= 9 ? 2 * f - 2 : 18;
            // First ball of the frame.
            bool split = false;
            const int left1 = firstBall(skill, &split);
            g.box[first] = firstBox(left1);
            // One entry per ball thrown. A strike in frames 1 to 9 adds no entry for its empty
            // second box, and the scoring below steps through rolls on that understanding.
            rolls.push_back(10 - countPins(left1));
            if (left1 == 0) {
                ++g.strikes;
                if (f <= 9)
                    continue; // the frame's second box stays empty
                // Tenth frame: two more balls.
                bool split2 = false;
                // The strike cleared the rack, so this ball meets ten pins again and is recorded
                // as a first ball although it sits in the second box.
                const int left2 = firstBall(skill, &split2);
                g.box[19] = firstBox(left2);
                rolls.push_back(10 - countPins(left2));
                if (left2 == 0) {
                    ++g.strikes;
                    bool split3 = false;
                    const int left3 = firstBall(skill, &split3);
                    g.box[20] = firstBox(left3);
                    rolls.push_back(10 - countPins(left3));
                    if (left3 == 0)
                        ++g.strikes;
                } else {
                    // The second ball left pins standing, so the third plays at those and can make
                    // a spare.
                    const int left3 = secondBall(skill, left2, split2);
                    g.box[20] = secondBox(left2, left3);
                    rolls.push_back(countPins(left2) - countPins(left3));
                    countSecond(g, left3);
                }
                continue;
            }
            if (split)
                ++g.splits;
            const int left2 = secondBall(skill, left1, split);
            g.box[first + 1] = secondBox(left1, left2);
            rolls.push_back(countPins(left1) - countPins(left2));
            countSecond(g, left2);
            // A spare in the tenth frame earns one more ball, on a full rack.
            if (f == 10 && left2 == 0) {
                bool split3 = false;
                const int left3 = firstBall(skill, &split3);
                g.box[20] = firstBox(left3);
                rolls.push_back(10 - countPins(left3));
                if (left3 == 0)
                    ++g.strikes;
            }
        }
        // Running scores by the strike and spare bonus rules.
        int r = 0, running = 0;
        // r is the frame's first ball in rolls. For the rolls 10, 3, 4 the first frame scores 10 +
        // 3 + 4 = 17 and moves r by one; the second adds 7 and gives 24. The extra balls of the
        // tenth frame are what keep r + 2 in range there.
        for (int f = 1; f <= 10; ++f) {
            if (rolls[r] == 10) {
                running += 10 + rolls[r + 1] + rolls[r + 2];
                r += 1;
            } else if (rolls[r] + rolls[r + 1] == 10) {
                running += 10 + rolls[r + 2];
                r += 2;
            } else {
                running += rolls[r] + rolls[r + 1];
                r += 2;
            }
            g.score[f] = running;
        }
        return g;
    }

private:
    double uniform() { return std::uniform_real_distribution<double>(0.0, 1.0)(random_); }
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    // Standing pins after a first ball on a full rack.
    int firstBall(const Skill& skill, bool* split)
    {
        *split = false;
        if (uniform() < skill.strike)
            return 0;
        // Entry n is the weight for n pins left, out of a total of 101. A pick of 70 goes to 30, 2
        // and then -14, which leaves 3 pins. Ten pins left is a ball that felled nothing.
        static const int weights[] = {0, 40, 28, 16, 8, 3, 2, 1, 1, 1, 1}; // pins left 1..10
        int total = 0;
        for (int w : weights)
            total += w;
        int pick = below(total), left = 1;
        for (int n = 1; n <= 10; ++n) {
            pick -= weights[n];
            if (pick < 0) {
                left = n;
                break;
            }
        }
        // Shuffling the ten numbers and taking the first few picks distinct pins, so the mask has
        // exactly left bits set.
        std::array<int, 10> pins{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        std::shuffle(pins.begin(), pins.end(), random_);
        // A split needs at least two standing pins with pin 0 down, and even then is declared in
        // only about 35 of 100 cases.
        int mask = 0;
        for (int i = 0; i < left; ++i)
            mask |= 1 << pins[i];
        *split = left >= 2 && !(mask & 1) && uniform() < 0.35;
        return mask;
    }

    int secondBall(const Skill& skill, int standing, bool split)
    {
        // A split is converted with a quarter of the usual chance: 0.6 becomes 0.15.
        if (uniform() < (split ? skill.convert / 4 : skill.convert))
            return 0;
        int mask = standing;
        for (int p = 0; p < 10; ++p)
            if ((standing >> p & 1) && uniform() < 0.4)
                mask &= ~(1 << p);
        if (mask == 0) // a miss leaves at least one pin
            mask = standing & -standing;
        return mask;
    }

    // For a ball on a full rack. The code is the number of felled pins, 0 to 10; pins keeps the
    // mask of those still standing, not their number.
    static Box firstBox(int left)
    {
        const int felled = 10 - countPins(left);
        Box b;
        b.pins = left;
        b.code = felled;
        b.text = felled == 10 ? QStringLiteral("Ｘ") : felled == 0 ? QStringLiteral("Ｇ") : digit(felled);
        return b;
    }

    // For a ball at the pins left by the one before. Code 20 is a spare and 19 a ball that felled
    // nothing; otherwise the code is the felled count. The spare is tested first, as it also
    // covers ten pins felled after an opening ball that felled none.
    static Box secondBox(int before, int after)
    {
        Box b;
        b.pins = after;
        const int felled = countPins(before) - countPins(after);
        if (after == 0) {
            b.code = 20;
            b.text = QStringLiteral("／");
        } else if (felled == 0) {
            b.code = 19;
            b.text = QStringLiteral("－");
        } else {
            b.code = felled;
            b.text = digit(felled);
        }
        return b;
    }

    static void countSecond(Game& g, int after)
    {
        if (after == 0)
            ++g.spares;
        else
            ++g.spareMisses;
    }

    std::mt19937& random_;
};

// ---- writing -----------------------------------------------------------------------

class Statement {
public:
    Statement(sqlite3* db, const QString& sql) : db_(db)
    {
        const QByteArray utf8 = sql.toUtf8();
        if (sqlite3_prepare_v2(db, utf8.constData(), -1, &stmt_, nullptr) != SQLITE_OK)
            throw dao::DbError(QString::fromUtf8(sqlite3_errmsg(db)) + QStringLiteral(" [") + sql + QStringLiteral("]"));
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement& bind(int i, qint64 v)
    {
        sqlite3_bind_int64(stmt_, i, v);
        return *this;
    }
    Statement& bind(int i, const QString& v)
    {
        const QByteArray utf8 = v.toUtf8();
        sqlite3_bind_text(stmt_, i, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& bindNull(int i)
    {
        sqlite3_bind_null(stmt_, i);
        return *this;
    }
    void run()
    {
        if (sqlite3_step(stmt_) != SQLITE_DONE)
            throw dao::DbError(QString::fromUtf8(sqlite3_errmsg(db_)));
        // Makes the statement ready for the next row. The bindings stay, so callers bind every
        // column again for each row.
        sqlite3_reset(stmt_);
    }

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

void exec(sqlite3* db, const char* sql)
{
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const QString message = QString::fromUtf8(error ? error : "?");
        sqlite3_free(error);
        throw dao::DbError(message);
    }
}

// Two columns a and b in table t give INSERT INTO t (a, b) VALUES (?, ?). Names go in unquoted,
// and the order of columns fixes the bind numbers.
QString insertText(const QString& table, const QStringList& columns)
{
    QStringList marks;
    for (int i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(table, columns.join(QLatin1String(", ")), marks.join(QLatin1String(", ")));
}

const QStringList& surnames()
{
    static const QStringList s = QString::fromUtf8(
        "佐藤 鈴木 高橋 田中 伊藤 渡辺 山本 中村 小林 加藤 吉田 山田 佐々木 山口 松本 井上 木村 林 斎藤 清水")
                                     .split(QLatin1Char(' '));
    return s;
}

const QStringList& givenNames()
{
    static const QStringList g = QString::fromUtf8("一郎 二郎 花子 健 誠 愛 翔 陽子 大輔 美咲 拓也 直樹").split(QLatin1Char(' '));
    return g;
}

struct PlayerGame {
    int player, slot, game;
    Game g;
    // rank starts at 1 and rises by one for each better score in the same game.
    int hcp, withHcp, rank = 1, upper = 0, points = 0, best = 0;
    QString prize = QStringLiteral("    ");
};

}

// Replaces any file at path. The shape needs at least one game a night, at least one player a
// night, and no fewer registered players than play in a night, since roster entries and the winner
// are read without a check.
HistoryFacts GenerateHistory(const QString& schemaText, const QString& path, const HistoryShape& shape)
{
    QFile::remove(path);
    dao::Database::Create(path)->ExecuteScript(schemaText);

    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        throw dao::DbError(QStringLiteral("cannot open %1").arg(path));
    // Declared before the statements, so it is destroyed after them. If something throws before
    // the commit, closing the connection rolls the transaction back.
    struct Closer {
        sqlite3* db;
        ~Closer() { sqlite3_close_v2(db); }
    } closer{db};
    dao::registerSqlExtensions(db);
    // One transaction for all rows; otherwise SQLite would commit each insert by itself, which is
    // far slower.
    exec(db, "BEGIN");

    std::mt19937 random(shape.seed);
    auto uniform = [&] { return std::uniform_real_distribution<double>(0.0, 1.0)(random); };
    GameMaker maker(random);
    HistoryFacts facts;

    // Players, venues, seasons.
    std::vector<Skill> skills(shape.players + 1);
    {
        Statement player(db, QStringLiteral("INSERT INTO 選手 (選手ID, 選手名, 初参加, 誕生日, アドレス) VALUES (?, ?, ?, ?, ?)"));
        for (int p = 1; p <= shape.players; ++p) {
            // Adding p / 20 shifts the given names on each round of the 20 surnames. Players 1 and
            // 61 share a surname, but get given names 1 and 4; with p alone both would get 1.
            const QString name = surnames()[p % surnames().size()] + QStringLiteral("　")
                                 + givenNames()[(p / surnames().size() + p) % givenNames().size()];
            // The day of birth stays within 1 to 28, so it exists in every month.
            player.bind(1, p).bind(2, name).bind(3, QString::number(2005 + p % 20))
                .bind(4, QStringLiteral("19%1/%2/%3").arg(50 + p % 40).arg(1 + p % 12).arg(1 + p % 28))
                .bind(5, QStringLiteral("東京都").append(QString::number(p)))
                .run();
            // Strike chances run from 0.12 to 0.45, spare chances from 0.35 to 0.80. Braces fix
            // the order of the two draws.
            skills[p] = {0.12 + 0.33 * uniform(), 0.35 + 0.45 * uniform()};
        }
        Statement venue(db, QStringLiteral("INSERT INTO 会場 (会場ID, 会場名) VALUES (?, ?)"));
        venue.bind(1, 1).bind(2, QStringLiteral("中央ボウル")).run();
        venue.bind(1, 2).bind(2, QStringLiteral("北ボウル")).run();
        venue.bind(1, 3).bind(2, QStringLiteral("港レーンズ")).run();
        Statement season(db, QStringLiteral("INSERT INTO シーズン (シーズンID, シーズン時期, シーズン名) VALUES (?, ?, ?)"));
        for (int s = 1; s <= shape.seasons; ++s)
            season.bind(1, s).bind(2, QStringLiteral("%1年").arg(2004 + s)).bind(3, QStringLiteral("第%1期").arg(s)).run();
    }

    // Bind numbers follow this list: 1 to 4 the keys, 5 to 14 the running scores, 15 to 35 the
    // boxes.
    Statement mark(db, insertText(QStringLiteral("マーク"),
                                  QStringList{"ID", "選手ID", "試合ID", "ｹﾞｰﾑ", "S1", "S2", "S3", "S4", "S5", "S6", "S7",
                                              "S8", "S9", "S10"}
                                      + BoxNames::marks()));
    // Here the box codes are parameters 5 to 25 and the standing pins 26 to 46.
    Statement frame(db, insertText(QStringLiteral("フレーム"),
                                   QStringList{"ID", "選手ID", "試合ID", "ゲーム"} + BoxNames::codes() + BoxNames::pins()));
    Statement data(db, insertText(QStringLiteral("データ項目"),
                                  {"ID", "選手ID", "試合ID", "ｹﾞｰﾑ", "優Ｐ", "上位", "S10", "ST", "SP", "SPF", "ｽﾌﾟﾘｯﾄ",
                                   "当日", "入賞", "競技点", "HCP", "人数", "順位", "試合日", "会場ID"}));
    Statement match(db, insertText(QStringLiteral("試合"),
                                   {"試合ID", "シーズンID", "試合", "１着ID", "S10", "競技点", "試合日"}));
    Statement handicap(db, QStringLiteral("INSERT INTO ハンデ (選手ID, シーズンID, ハンデ) VALUES (?, ?, ?)"));

    static const int Points[] = {15, 10, 7, 5, 4, 3, 2, 1, 1};
    std::map<int, int> gamesOf;
    int id = 0, matchId = 0;
    for (int s = 1; s <= shape.seasons; ++s) {
        // The season's roster: about 45 of the registered players, with handicaps.
        std::vector<int> roster;
        // The second condition takes every player until a night can be filled, so the lowest
        // numbers are in each roster and it can exceed 45. With 100 players, 30 a night and s = 7,
        // players 1 to 30 come in that way and 51 to 95 by the first test, 75 in all.
        for (int p = 1; p <= shape.players; ++p)
            if ((p + s * 7) % shape.players < 45 || roster.size() < size_t(shape.playersPerNight))
                roster.push_back(p);
        std::vector<int> hcp(shape.players + 1, 0);
        for (int p : roster) {
            // Truncation gives whole handicaps from 0 to 39, fixed for the season.
            hcp[p] = int(uniform() * 40);
            handicap.bind(1, p).bind(2, s).bind(3, hcp[p]).run();
        }
        // Nights are a week apart from 7 January; up to 52 of them stay within the season's year.
        QDate date(2004 + s, 1, 7);
        for (int n = 1; n <= shape.nightsPerSeason; ++n, date = date.addDays(7)) {
            ++matchId;
            const QString day = date.toString(Qt::ISODate);
            // Cycles through the three venues inserted above: night 1 is at venue 2, night 3 at
            // venue 1.
            const int venueId = 1 + (n % 3);
            // The first playersPerNight entries play tonight, so each player gets one slot.
            std::shuffle(roster.begin(), roster.end(), random);
            std::vector<PlayerGame> night;
            for (int slot = 0; slot < shape.playersPerNight; ++slot)
                for (int gm = 1; gm <= shape.games; ++gm) {
                    PlayerGame pg;
                    pg.player = roster[slot];
                    pg.slot = slot;
                    pg.game = gm;
                    pg.g = maker.make(skills[pg.player]);
                    pg.hcp = hcp[pg.player];
                    pg.withHcp = pg.g.total() + pg.hcp;
                    night.push_back(pg);
                }
            // Rank in each game by scratch score, shared on equal scores.
            for (PlayerGame& a : night) {
                // Scores of 200, 180, 180 and 150 get the ranks 1, 2, 2 and 4.
                for (const PlayerGame& b : night)
                    if (b.game == a.game && b.g.total() > a.g.total())
                        ++a.rank;
                a.upper = a.rank <= shape.playersPerNight / 2 ? 1 : 0;
            }
            // Each player's best scratch game and representative game (best with handicap).
            std::vector<int> representative(shape.playersPerNight, -1), best(shape.playersPerNight, -1);
            // Both lists hold indexes into night, by slot. On equal scores the later game wins. A
            // player's handicap is the same all night, so both choose the same game.
            for (int i = 0; i < int(night.size()); ++i) {
                const PlayerGame& pg = night[i];
                int& r = representative[pg.slot];
                if (r < 0 || pg.withHcp >= night[r].withHcp)
                    r = i;
                int& b = best[pg.slot];
                if (b < 0 || pg.g.total() >= night[b].g.total())
                    b = i;
            }
            for (int b : best)
                night[b].best = 1;
            // One game per player, sorted by score with handicap, highest first. The stable sort
            // leaves equal scores in slot order, so places are not shared as ranks are.
            std::vector<int> order = representative;
            std::stable_sort(order.begin(), order.end(),
                             [&](int a, int b) { return night[a].withHcp > night[b].withHcp; });
            // Nine places at most, matching the nine entries of Points and the full-width digits 1
            // to 9. Players below that keep 0 points and the blank prize.
            for (int place = 0; place < 9 && place < int(order.size()); ++place) {
                PlayerGame& pg = night[order[place]];
                pg.points = Points[place];
                pg.prize = QString(QChar(0xFF11 + place)) + QStringLiteral("着  ");
            }
            // The night's rows: マーク, フレーム, データ項目 per player-game, then 試合.
            for (const PlayerGame& pg : night) {
                ++id;
                mark.bind(1, id).bind(2, pg.player).bind(3, matchId).bind(4, pg.game);
                for (int f = 1; f <= 10; ++f)
                    mark.bind(4 + f, pg.g.score[f]);
                for (int b = 0; b < 21; ++b)
                    mark.bind(15 + b, pg.g.box[b].text);
                mark.run();
                frame.bind(1, id).bind(2, pg.player).bind(3, matchId).bind(4, pg.game);
                // Box b has its code at 5 + b and its pins at 26 + b, so the last box fills
                // parameters 25 and 46.
                for (int b = 0; b < 21; ++b) {
                    frame.bind(5 + b, pg.g.box[b].code);
                    frame.bind(26 + b, pg.g.box[b].pins);
                }
                frame.run();
                data.bind(1, id).bind(2, pg.player).bind(3, matchId).bind(4, pg.game).bind(5, pg.points)
                    .bind(6, pg.upper).bind(7, pg.g.total()).bind(8, pg.g.strikes).bind(9, pg.g.spares)
                    .bind(10, pg.g.spareMisses).bind(11, pg.g.splits).bind(12, pg.best).bind(13, pg.prize)
                    .bind(14, pg.withHcp).bind(15, pg.hcp).bind(16, shape.playersPerNight).bind(17, pg.rank).bind(18, day)
                    .bind(19, venueId)
                    .run();
                ++gamesOf[pg.player];
            }
            // The first in order won with handicap; the scratch score stored with the win is from
            // that same game and need not be the night's highest.
            const PlayerGame& winner = night[order.front()];
            match.bind(1, matchId).bind(2, s).bind(3, n).bind(4, winner.player).bind(5, winner.g.total())
                .bind(6, winner.withHcp).bind(7, day)
                .run();
        }
    }
    // Must come before the facts are read, because they are read through another connection, which
    // does not see uncommitted rows.
    exec(db, "COMMIT");
    return ReadHistoryFacts(path);
}

// Takes the figures from the file itself and not from the generator's variables, so it also serves
// a database generated earlier.
HistoryFacts ReadHistoryFacts(const QString& path)
{
    auto db = dao::Database::Open(path);
    HistoryFacts facts;
    // For queries with a single value: the first column of the first row.
    auto one = [&](const QString& sql) { return db->OpenRecordset(sql, dao::RecordsetType::Snapshot)->Field(0); };
    facts.nights = one(QStringLiteral("SELECT Count(*) FROM 試合")).toInt();
    facts.playerGames = one(QStringLiteral("SELECT Count(*) FROM データ項目")).toInt();
    facts.lastSeason = one(QStringLiteral("SELECT Max(シーズンID) FROM 試合")).toInt();
    facts.lastMatch = one(QStringLiteral("SELECT Max(試合ID) FROM 試合")).toInt();
    facts.lastGameId = one(QStringLiteral("SELECT Max(ID) FROM データ項目")).toInt();
    // Equal game counts are settled by the lower player number, so the same file gives the same
    // player each time.
    auto busiest = db->OpenRecordset(
        QStringLiteral("SELECT データ項目.選手ID, Count(*) AS n FROM データ項目 GROUP BY データ項目.選手ID "
                       "ORDER BY Count(*) DESC, データ項目.選手ID"),
        dao::RecordsetType::Snapshot);
    facts.busiestPlayer = busiest->Field(0).toInt();
    facts.busiestPlayerGames = busiest->Field(1).toInt();
    facts.busiestPlayerName =
        one(QStringLiteral("SELECT 選手名 FROM 選手 WHERE 選手ID = %1").arg(facts.busiestPlayer)).toString();
    return facts;
}
