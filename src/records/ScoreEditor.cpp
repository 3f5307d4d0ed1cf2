/*
 * Reads, checks, saves and deletes player-games, passing them between the database and the texts
 * of the edit boxes. Load runs ListStatement and keeps its rows by column position, EditOf turns
 * one row into box texts, and Write puts those texts through Check before it opens a transaction
 * and updates the tables. The texts as first read can be passed along as `stored`, which lets a
 * number that was missing stay missing. EtcRule and ScoreBeeps work on a single text and need no
 * database.
 */
#include "records/ScoreEditor.h"

#include "platform/db/Database.h"
#include "platform/db/FieldValue.h"
#include "platform/text/DateText.h"
#include "platform/text/NumberForms.h"
#include "platform/text/Numbers.h"

#include <QDate>

#include <cmath>

namespace {

// The select list must keep the order of the enum Column, because Load stores fields by position
// and Game::text looks them up that way. The parts are joined without a separator, so each one
// begins with the blank it needs. A game without its マーク, player or match row drops out through
// the inner joins; a missing venue or season only leaves its name Null.
const char* const StatementParts[] = {
    "SELECT DISTINCTROW データ項目.ID, データ項目.試合ID, マーク.試合ID, データ項目.ｹﾞｰﾑ, マーク.ｹﾞｰﾑ, 選手.選手名, データ項目.選手ID, マーク.選手ID,",
    " データ項目.優Ｐ, データ項目.上位, データ項目.S10, マーク.S10, データ項目.ST, データ項目.SP, データ項目.SPF, データ項目.ｽﾌﾟﾘｯﾄ, データ項目.当日,",
    " データ項目.入賞, データ項目.競技点, データ項目.HCP, データ項目.人数, データ項目.順位, データ項目.会場ID, データ項目.試合日,",
    " マーク.M11, マーク.M12, マーク.M21, マーク.M22, マーク.M31, マーク.M32, マーク.M41, マーク.M42, マーク.M51, マーク.M52, マーク.M61, マーク.M62,",
    " マーク.M71, マーク.M72, マーク.M81, マーク.M82, マーク.M91, マーク.M92, マーク.M01, マーク.M02, マーク.M03,",
    " マーク.S1, マーク.S2, マーク.S3, マーク.S4, マーク.S5, マーク.S6, マーク.S7, マーク.S8, マーク.S9, マーク.S10, 会場.会場名, シーズン.シーズン名, 試合.試合",
    " FROM シーズン RIGHT JOIN (マーク INNER JOIN (選手 INNER JOIN (試合 INNER JOIN (会場 RIGHT JOIN データ項目 ON 会場.会場ID = データ項目.会場ID) ON 試合.試合ID = データ項目.試合ID)",
    " ON 選手.選手ID = データ項目.選手ID) ON マーク.ID = データ項目.ID) ON シーズン.シーズンID = 試合.シーズンID",
};

// The statistics columns of データ項目 behind the boxes Txt_etc 0..8, and how the boxes are called.
const char16_t* const EtcColumns[9] = {u"優Ｐ", u"上位", u"ST", u"SP", u"SPF", u"ｽﾌﾟﾘｯﾄ", u"当日", u"人数", u"順位"};
// Index i has to mean the same box here, in EtcColumns, in the header's EtcColumn and in EtcRule.
// A shift in one of them would show or write a value under a neighbouring column.
const char16_t* const EtcNames[9] = {u"優Ｐ", u"上位", u"ST", u"SP", u"SPF", u"スプリット", u"個人当日最高", u"人数", u"順位"};

// A negative index gives the bare name; box("Txt_etc", 3) gives "Txt_etc(3)".
QString box(const char* name, int index = -1)
{
    const QString n = QString::fromLatin1(name);
    return index < 0 ? n : QStringLiteral("%1(%2)").arg(n).arg(index);
}

// A whole number of 16 bits, as typed (blanks around it allowed).
std::optional<int> wholeNumber(const QString& text)
{
    const auto n = Numbers::parseNumber(text);
    // The comparison with floor turns away 12.5, and NaN as well, since it equals nothing. The
    // range is tested before the cast, so int(*n) cannot overflow.
    if (!n || *n != std::floor(*n) || *n < -32768 || *n > 32767)
        return std::nullopt;
    return int(*n);
}

ScoreEditor::Refusal notANumber(const QString& boxName, const QString& what)
{
    return {boxName, QStringLiteral("「%1」には整数を入力してください。").arg(what)};
}

bool exists(dao::Database& db, const QString& statement)
{
    auto rs = db.OpenRecordset(statement, dao::RecordsetType::Snapshot);
    return !rs->AtEOF();
}

// The one row of `table` with this ID, for editing; nullptr when there is none.
std::unique_ptr<dao::Recordset> rowOf(dao::Database& db, const QString& table, int32_t id)
{
    auto rs = db.OpenRecordset(QStringLiteral("SELECT * FROM %1 WHERE ID = %2").arg(table, NumberForms::plain(id)),
                               dao::RecordsetType::Dynaset);
    if (rs->AtEOF())
        return nullptr;
    // The row is handed over already in edit mode: the caller sets its fields and must finish with
    // Update, or the changes are lost.
    rs->Edit();
    return rs;
}

} // namespace

QString ScoreEditor::ListStatement(int32_t matchId, int playerFilter)
{
    QString sql;
    for (const char* part : StatementParts)
        sql += QString::fromUtf8(part);
    // The brackets opened here are closed in two steps. Match 40 alone gives
    // "(((データ項目.試合ID)=40))"; with player 12 it becomes "(((データ項目.試合ID)=40) AND
    // ((データ項目.選手ID)=12))".
    sql += QStringLiteral(" WHERE (((データ項目.試合ID)=") + NumberForms::plain(matchId);
    if (playerFilter != 0)
        sql += QStringLiteral(") AND ((データ項目.選手ID)=") + NumberForms::plain(playerFilter);
    sql += QStringLiteral("))");
    sql += QStringLiteral(" ORDER BY データ項目.試合ID, データ項目.ｹﾞｰﾑ, データ項目.選手ID;");
    return sql;
}

QString ScoreEditor::Game::text(int column) const
{
    // value() gives an invalid QVariant for a column outside the row, where indexing would read
    // out of bounds.
    const QVariant v = values.value(column);
    switch (dao::storageClassOf(v)) {
    case dao::StorageClass::Null: return QString();
    case dao::StorageClass::Integer: return NumberForms::plain(qint64(v.toLongLong()));
    case dao::StorageClass::Real: return NumberForms::plain(v.toDouble());
    case dao::StorageClass::Date: return DateText::shortDate(v.toDate());
    default: return v.toString();
    }
}

QVector<ScoreEditor::Game> ScoreEditor::Load(dao::Database& db, int32_t matchId, int playerFilter)
{
    auto rs = db.OpenRecordset(ListStatement(matchId, playerFilter), dao::RecordsetType::Snapshot);
    const int fields = std::min<int>(rs->FieldCount(), ColumnCount);
    QVector<Game> games;
    for (; !rs->AtEOF(); rs->MoveNext()) {
        Game g;
        // Sized to ColumnCount even if the recordset has fewer fields, so every Column position
        // exists and the unread ones stay invalid.
        g.values.resize(ColumnCount);
        for (int i = 0; i < fields; ++i)
            g.values[i] = rs->Field(i);
        games.push_back(std::move(g));
    }
    return games;
}

// The game number comes from the マーク row and the player from the データ項目 row. Write stores both in
// all the rows, so saving also brings differing copies into line.
ScoreEditor::Edit ScoreEditor::EditOf(const Game& game)
{
    Edit e;
    e.game = game.text(MarkGame);
    e.playerId = game.text(DataPlayerId);
    e.venueId = game.text(VenueId);
    e.prize = game.text(Prize);
    for (int i = 0; i < 9; ++i)
        e.etc[size_t(i)] = game.text(EtcColumn[i]);
    for (int i = 0; i < 10; ++i)
        e.running[size_t(i)] = game.text(FirstRunning + i);
    e.score = game.text(Score);
    e.hcp = game.text(Hcp);
    return e;
}

// Texts are compared as typed, so "7" and " 7" count as different although both read as the number
// 7.
bool ScoreEditor::operator==(const Edit& a, const Edit& b)
{
    return a.game == b.game && a.playerId == b.playerId && a.venueId == b.venueId && a.prize == b.prize
           && a.etc == b.etc && a.running == b.running && a.score == b.score && a.hcp == b.hcp;
}

// The rules run in a fixed order and the first one broken is returned, so the user is sent to one
// box at a time. Without `stored`, an empty number is refused everywhere except in the venue.
std::optional<ScoreEditor::Refusal> ScoreEditor::Check(dao::Database& db, const Edit& edit, const Edit* stored)
{
    // Empty, and empty as read: no value, and none is asked for.
    const auto keptEmpty = [&](const QString& text, const QString Edit::*field) {
        // Both texts must be empty. Clearing a box that held "10" is therefore refused, not taken
        // as removing the value.
        return stored && text.trimmed().isEmpty() && (stored->*field).trimmed().isEmpty();
    };
    const auto keptEmptyIn = [&](const QString& text, auto Edit::*array, int i) {
        return stored && text.trimmed().isEmpty() && (stored->*array)[size_t(i)].trimmed().isEmpty();
    };
    const auto game = wholeNumber(edit.game);
    if (!game)
        return notANumber(box("Txt_game", 0), QStringLiteral("ゲーム"));
    if (*game < 1)
        return Refusal{box("Txt_game", 0), QStringLiteral("ゲームは1以上の番号で入力してください。")};

    const auto player = wholeNumber(edit.playerId);
    if (!player)
        return notANumber(box("Txt_sensyuID", 0), QStringLiteral("選手ID"));
    // 選手ID 0 is the row that stands for everybody, never the player of a game.
    if (*player == 0 || !exists(db, QStringLiteral("SELECT 選手ID FROM 選手 WHERE 選手ID = ") + NumberForms::plain(*player)))
        return Refusal{box("Txt_sensyuID", 0),
                       QStringLiteral("選手ID %1 の選手は登録されていません。").arg(*player)};

    // An empty venue passes even where one was stored before, and Write then removes it from the
    // game.
    if (!edit.venueId.trimmed().isEmpty()) {
        const auto venue = wholeNumber(edit.venueId);
        if (!venue)
            return notANumber(box("txt_KaijoID"), QStringLiteral("会場ID"));
        // The range test comes first, so 256 is refused without a query.
        if (*venue < 0 || *venue > 255
            || !exists(db, QStringLiteral("SELECT 会場ID FROM 会場 WHERE 会場ID = ") + NumberForms::plain(*venue)))
            return Refusal{box("txt_KaijoID"), QStringLiteral("会場ID %1 の会場は登録されていません。").arg(*venue)};
    }

    // The text is not trimmed, so blanks count towards the four characters.
    if (edit.prize.size() > 4)
        return Refusal{box("txt_nyusyo"), QStringLiteral("入賞は4文字までで入力してください。")};

    // Only a whole number within 16 bits is asked for here; the limits of the single boxes are in
    // EtcRule.
    for (int i = 0; i < 9; ++i)
        if (!wholeNumber(edit.etc[size_t(i)]) && !keptEmptyIn(edit.etc[size_t(i)], &Edit::etc, i))
            return notANumber(box("Txt_etc", i), QString::fromUtf16(EtcNames[i]));

    for (int i = 0; i < 10; ++i) {
        if (keptEmptyIn(edit.running[size_t(i)], &Edit::running, i))
            continue;
        const auto s = wholeNumber(edit.running[size_t(i)]);
        // Frame i sits in box i + 1, because Txt_score(0) holds 競技点 and Txt_score(11) the
        // handicap.
        const QString name = box("Txt_score", i + 1);
        if (!s)
            return notANumber(name, QStringLiteral("第%1フレームのスコア").arg(i + 1));
        if (*s < 0 || *s > 300)
            return Refusal{name, QStringLiteral("スコアは0から300までの数値で入力してください。（第%1フレーム）").arg(i + 1)};
    }
    if (!wholeNumber(edit.score) && !keptEmpty(edit.score, &Edit::score))
        return notANumber(box("Txt_score", 0), QStringLiteral("競技点"));
    if (!wholeNumber(edit.hcp) && !keptEmpty(edit.hcp, &Edit::hcp))
        return notANumber(box("Txt_score", 11), QStringLiteral("HDCP"));
    return std::nullopt;
}

std::optional<ScoreEditor::Refusal> ScoreEditor::Write(dao::Database& db, int32_t id, const Edit& edit,
                                                       const Edit* stored)
{
    // Checking comes before BeginTrans, so a refusal leaves no transaction to undo.
    if (auto refusal = Check(db, edit, stored))
        return refusal;
    // Checked: every text is a whole number, or empty where it may stay so.
    const auto value = [](const QString& text) -> QVariant {
        // An empty text yields an empty QVariant, not 0, which keeps "no value" apart from a score
        // of zero.
        const auto n = wholeNumber(text);
        return n ? QVariant(*n) : QVariant();
    };
    // Dereferenced without a test because Check has already refused a game or player that is not a
    // number.
    const int game = *wholeNumber(edit.game);
    const int player = *wholeNumber(edit.playerId);
    const QVariant venue = value(edit.venueId);
    // S10 is held in two tables; both copies come from running[9], here for データ項目 and in the loop
    // below for マーク.
    const QVariant s10 = value(edit.running[9]);

    db.BeginTrans();
    try {
        auto data = rowOf(db, QStringLiteral("データ項目"), id);
        auto marks = rowOf(db, QStringLiteral("マーク"), id);
        if (!data || !marks) {
            // Returning does not pass through the catch block, so the transaction has to be ended
            // here. The refusal names no box, since no input could correct it.
            db.Rollback();
            return Refusal{QString(), QStringLiteral("不正なデータorデータがありません")};
        }
        data->SetField(QStringLiteral("ｹﾞｰﾑ"), game);
        data->SetField(QStringLiteral("選手ID"), player);
        data->SetField(QStringLiteral("会場ID"), venue);
        data->SetField(QStringLiteral("入賞"), edit.prize);
        for (int i = 0; i < 9; ++i)
            data->SetField(QString::fromUtf16(EtcColumns[i]), value(edit.etc[size_t(i)]));
        data->SetField(QStringLiteral("S10"), s10);
        data->SetField(QStringLiteral("競技点"), value(edit.score));
        data->SetField(QStringLiteral("HCP"), value(edit.hcp));
        data->Update();

        marks->SetField(QStringLiteral("ｹﾞｰﾑ"), game);
        marks->SetField(QStringLiteral("選手ID"), player);
        for (int i = 0; i < 10; ++i)
            marks->SetField(QStringLiteral("S%1").arg(i + 1), value(edit.running[size_t(i)]));
        marks->Update();

        // The frame row carries the same player and game; its codes and pins stay.
        if (auto frames = rowOf(db, QStringLiteral("フレーム"), id)) {
            // The column is spelled ゲーム in this table but ｹﾞｰﾑ in the other two. A player-game
            // without a frame row is still saved.
            frames->SetField(QStringLiteral("ゲーム"), game);
            frames->SetField(QStringLiteral("選手ID"), player);
            frames->Update();
        }
        db.CommitTrans();
    } catch (...) {
        // The depth is tested because the exception may arrive when no transaction is open any
        // more; the original exception then goes on to the caller.
        if (db.TransactionDepth() > 0)
            db.Rollback();
        throw;
    }
    return std::nullopt;
}

int ScoreEditor::Delete(dao::Database& db, int32_t id)
{
    const QString key = NumberForms::plain(id);
    db.BeginTrans();
    try {
        db.Execute(QStringLiteral("DELETE FROM データ項目 WHERE ID = ") + key);
        // Read before the next Execute, which would replace the count with its own. The other two
        // deletes run even when this is 0, clearing rows left without their game row.
        const int deleted = db.RecordsAffected();
        db.Execute(QStringLiteral("DELETE FROM マーク WHERE ID = ") + key);
        db.Execute(QStringLiteral("DELETE FROM フレーム WHERE ID = ") + key);
        db.CommitTrans();
        return deleted;
    } catch (...) {
        if (db.TransactionDepth() > 0)
            db.Rollback();
        throw;
    }
}

// Some limits are one-sided: box 0 has no upper limit, boxes 1 and 6 no lower one, and boxes 7 and
// 8 only a minimum of 1. In box 2, "15" becomes "12", "-1" becomes "0", and "7" gives nothing, so
// the typed text stays.
std::optional<QString> ScoreEditor::EtcRule(int index, const QString& text)
{
    const double v = Numbers::leadingNumber(text);
    switch (index) {
    case 0: if (v < 0) return QStringLiteral("0"); break;
    case 1: if (v > 1) return QStringLiteral("1"); break;
    case 2:
        if (v > 12) return QStringLiteral("12");
        if (v < 0) return QStringLiteral("0");
        break;
    case 3:
    case 4:
    case 5:
        if (v > 10) return QStringLiteral("10");
        if (v < 0) return QStringLiteral("0");
        break;
    case 6: if (v > 1) return QStringLiteral("1"); break;
    case 7:
    case 8: if (v < 1) return QStringLiteral("1"); break;
    default: break;
    }
    return std::nullopt;
}

// Only signals and never replaces the text; 0 and 300 themselves are silent. Check refuses values
// beyond the same limits when the edit is saved.
bool ScoreEditor::ScoreBeeps(const QString& text)
{
    const double v = Numbers::leadingNumber(text);
    return v > 300 || v < 0;
}
