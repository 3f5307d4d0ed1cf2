#include "entry/nightfiles/NightImport.h"

#include "entry/Lineup.h"
#include "entry/PlayerNames.h"
#include "entry/PlayerRegistration.h"
#include "entry/RegistryRules.h"
#include "entry/score/GameScoring.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/text/NumberForms.h"
#include "shared/SharedState.h"

#include <algorithm>
#include <limits>

namespace NightImport {

namespace {

// A name as a text literal of a criterion: every apostrophe doubled.
QString literal(const QString& text)
{
    // Doubling comes before the outer quotes are added, so O'Neil becomes 'O''Neil' and the
    // criterion does not end inside the name.
    QString inner = text;
    inner.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + inner + QLatin1Char('\'');
}

// The first 選手ID (in ID order) of the rows the condition selects.
std::optional<int16_t> firstId(dao::Database& db, const QString& condition)
{
    // The ascending order makes the lowest ID win when several players share a name.
    auto rs = db.OpenRecordset(
        QStringLiteral("SELECT 選手ID FROM 選手 WHERE %1 ORDER BY 選手ID").arg(condition), dao::RecordsetType::Snapshot);
    if (rs->AtEOF())
        return std::nullopt;
    return int16_t(rs->Field(0).toInt());
}

int16_t newPlayerId(dao::Database& db)
{
    const std::optional<int16_t> id = PlayerRegistration::NewPlayerID(db);
    if (!id)
        throw NameRefused{PlayerRegistration::NoPlayerIDLeftMessage()};
    return *id;
}

// The name the table holds under the ID, or nothing when the ID is free.
std::optional<QString> nameUnder(dao::Database& db, int16_t playerId)
{
    auto rs = db.OpenRecordset(QStringLiteral("SELECT 選手名 FROM 選手 WHERE 選手ID = %1").arg(NumberForms::plain(int(playerId))),
                               dao::RecordsetType::Snapshot);
    if (rs->AtEOF())
        return std::nullopt;
    return rs->Field(0).toString();
}

// Whether a stored name is the file's name as the night files give it back
// (a name written in ten characters and in code page 932).
bool sameInFileForm(const QString& stored, const QString& name10)
{
    return PlayerNames::Trimmed(PlayerNames::FileForm(stored))
               .compare(PlayerNames::Trimmed(PlayerNames::FileForm(name10)), Qt::CaseInsensitive)
           == 0;
}

QString lines(const QStringList& parts)
{
    return parts.join(QLatin1Char('\r')) + QLatin1Char('\r');
}

} // namespace

PlayerMatch MatchPlayer(dao::Database& db, int16_t playerId, const QString& name10)
{
    // The everybody row is no player: its name is never matched, its ID never taken.
    const QString byName = QStringLiteral("選手名 = %1 AND 選手ID <> %2")
                               .arg(literal(name10), NumberForms::plain(RegistryRules::EverybodyPlayerID));
    const std::optional<QString> stored = PlayerNames::UsableID(playerId) ? nameUnder(db, playerId) : std::nullopt;
    const bool idTaken = !PlayerNames::UsableID(playerId) || stored.has_value();
    if (!idTaken) {
        if (const auto known = firstId(db, byName))
            return {Match::NameKnown, *known};
        return {Match::Unknown, 0};
    }
    if (stored) {
        const QString byId = QStringLiteral("選手ID = %1").arg(NumberForms::plain(int(playerId)));
        if (firstId(db, byId + QStringLiteral(" AND 選手名 = ") + literal(name10)) || sameInFileForm(*stored, name10))
            return {Match::Same, 0};
    }
    if (const auto known = firstId(db, byName))
        return {Match::IdTakenNameKnown, *known};
    return {Match::IdTaken, 0};
}

QString QuestionManyNewcomers(int count)
{
    return lines({QStringLiteral("ファイルを調べると、読み込まれる側に登録されていない選手が%1人います。").arg(count),
                  QStringLiteral("この選手たちをすべて登録して読み込みますか？"),
                  QStringLiteral("[いいえ]を選択すると、何も変更せずに読み込みをやめます。")});
}

QString MessageUnknown(const QString& name10)
{
    return lines({QStringLiteral("新規に読み込むファイルを調べると、"), QStringLiteral("読み込まれる側に登録されていない"),
                  name10 + QStringLiteral("選手が登録されています。"), QStringLiteral("この選手を登録します。")});
}

QString MessageIdTaken(const QString& name10)
{
    return lines({QStringLiteral("ファイルを調べてみると、"), name10 + QStringLiteral("選手と同じIDに、"),
                  QStringLiteral("違う選手が登録されています。"), name10 + QStringLiteral("選手の登録IDを変更して"),
                  QStringLiteral("登録します。")});
}

QString QuestionNameKnown(const QString& name10)
{
    return lines({QStringLiteral("ファイルを調べてみると、"), name10 + QStringLiteral("選手が違うIDで"),
                  QStringLiteral("登録されています。"), QStringLiteral("読み込まれる側の登録IDに変更しますか？"),
                  QStringLiteral("[いいえ]を選択すると同姓同名の違う選手として登録します。")});
}

QString QuestionIdTakenNameKnown(const QString& name10)
{
    return lines({QStringLiteral("ファイルを調べてみると、"), name10 + QStringLiteral("選手が違うIDで"),
                  QStringLiteral("登録されています。"), QStringLiteral("読み込まれる側の登録IDに変更しますか？"),
                  QStringLiteral("[いいえ]を選択すると同姓同名の違う"), QStringLiteral("選手としてIDを変えて登録します。")});
}

Reconciled Reconcile(dao::Database& db, const NightFiles::NightData& night, int seasonId, const Dialogue& dialogue,
                     bool ownBackup)
{
    Reconciled result;
    // Many newcomers are asked about once, not told one by one.
    bool tellEach = true;
    if (dialogue.confirmMany) {
        int newcomers = 0;
        for (const NightFiles::PlayerBlock& block : night.players) {
            if (block.playerId == -1 || (ownBackup && PlayerNames::UsableID(block.playerId) && nameUnder(db, block.playerId)))
                continue;
            const Match code = MatchPlayer(db, block.playerId, Lineup::SlotNameOf(block.name)).code;
            newcomers += code == Match::Unknown || code == Match::IdTaken;
        }
        if (newcomers > ManyNewcomers) {
            if (!dialogue.confirmMany(QuestionManyNewcomers(newcomers)))
                throw ImportStopped{};
            tellEach = false;
        }
    }
    const auto tell = [&](const QString& message) {
        if (tellEach)
            dialogue.tell(message);
    };
    for (const NightFiles::PlayerBlock& block : night.players) {
        if (block.playerId == -1) {
            // A slot without a player is read, never matched or registered.
            result.ids.push_back(-1);
            continue;
        }
        const QString name10 = Lineup::SlotNameOf(block.name);
        const int16_t handicap = block.games.empty() ? 0 : block.games.front().FrameScore[11];
        int16_t id = block.playerId;
        // A name the files cannot give back, or the everybody row's, is not registered.
        auto refuseUnfit = [&] {
            if (const std::optional<QString> refusal = PlayerNames::Refusal(name10))
                throw NameRefused{QStringLiteral("ファイルの選手「%1」は登録できません。\r").arg(PlayerNames::Trimmed(name10))
                                  + *refusal};
        };
        auto registerAs = [&](int16_t newId) {
            refuseUnfit();
            // Stored as a name typed in the registry would be: without the padding.
            PlayerRegistration::RegisterNewPlayer(db, newId, PlayerNames::Trimmed(name10), seasonId, handicap);
            ++result.registered;
        };
        // This program's own backup holds the IDs it gave: a player it wrote
        // whose ID the table knows comes back as himself, whatever his name
        // became in the file.
        if (ownBackup && PlayerNames::UsableID(id) && nameUnder(db, id)) {
            result.ids.push_back(id);
            continue;
        }
        const PlayerMatch match = MatchPlayer(db, id, name10);
        switch (match.code) {
        case Match::Unknown:
            refuseUnfit();
            tell(MessageUnknown(name10));
            registerAs(id);
            break;
        case Match::Same:
            break;
        case Match::IdTaken:
            refuseUnfit();
            id = newPlayerId(db);
            tell(MessageIdTaken(name10));
            registerAs(id);
            break;
        case Match::NameKnown:
            if (dialogue.ask(QuestionNameKnown(name10)))
                id = match.tableId;
            else
                registerAs(id);
            break;
        case Match::IdTakenNameKnown:
            if (dialogue.ask(QuestionIdTakenNameKnown(name10))) {
                id = match.tableId;
            } else {
                id = newPlayerId(db);
                registerAs(id);
            }
            break;
        }
        result.ids.push_back(id);
    }
    return result;
}

bool Fits(const NightFiles::NightData& night)
{
    // Worked out in 64 bits so that the test itself cannot overflow. With LastSlot 32757, six
    // players end at 32763 and fit; a seventh opens another lane, ending at 32769, and is refused.
    const qint64 lanes = (qint64(night.players.size()) + Lineup::Positions - 1) / Lineup::Positions;
    return qint64(LastSlot) + lanes * Lineup::Positions <= std::numeric_limits<int16_t>::max();
}

namespace {

// A game of the older layout as entry would have left it: the kinds its
// marks mean (a split where the text is the split mark of its count), no
// recorded pins, the frames scored.
void completeOlderGame(SheetRec& r)
{
    for (int b = 0; b <= 20; ++b) {
        const int code = r.BoxCode[b];
        int16_t kind = BoxKindValue::Plain;
        // The range test stands before the SpearMarks lookup and limits splits to counts 1 to 8; a
        // gutter or a nine stays Plain.
        if (code == MarkCode::Empty) kind = BoxKindValue::NotEntered;
        else if (code == MarkCode::Strike) kind = BoxKindValue::Strike;
        else if (code == MarkCode::Spare) kind = BoxKindValue::Spare;
        else if (code == MarkCode::Foul) kind = BoxKindValue::Foul;
        else if (code >= 1 && code <= 8 && !SpearMarks[code].isEmpty() && r.BoxMark[b] == SpearMarks[code])
            kind = BoxKindValue::Split;
        r.BoxKind[b] = kind;
        r.PinsLeft[b] = -1;
        // Must precede ScoreFrames, which takes the pins from the codes: a box with the empty text
        // then counts 0 pins whatever code the file gave it.
        if (r.BoxMark[b] == EmptyBoxText)
            r.BoxCode[b] = MarkCode::Empty;
    }
    // Set before scoring because FrameScore[0] is the total plus this handicap. Scoring also
    // replaces the frame scores read from the file.
    r.FrameScore[11] = 0;
    ScoreFrames(r);
}

} // namespace

int Apply(const NightFiles::NightData& night, const std::vector<int16_t>& ids)
{
    // Taken before LastSlot is raised; it separates the slots that stood from the appended ones.
    const int firstNew = LastSlot + 1;
    const int players = int(night.players.size());
    // Rounds up to whole lanes: 7 players after LastSlot 11 append 12 slots, fill 12 to 18 and
    // leave 19 to 23 without a player.
    const int appended = (players + Lineup::Positions - 1) / Lineup::Positions * Lineup::Positions;
    const int oldMaxGame = MaxGame;
    LastSlot = int16_t(LastSlot + appended);
    if (night.games - 1 > MaxGame)
        MaxGame = int16_t(night.games - 1);

    SlotPlayerID.resize(LastSlot + 1, -1);
    SlotHCP.resize(LastSlot + 1, -1);
    SlotName.resize(LastSlot + 1, Lineup::SlotNameOf(Lineup::NoPlayerName));
    // New records are in the empty state of the sheet's initialisation.
    Sheet.enlarge(LastSlot, MaxGame);

    // Games added to the slots that stood: the slot's handicap, as placing gives.
    for (int s = 0; s < firstNew; ++s)
        for (int g = oldMaxGame + 1; g <= MaxGame; ++g) {
            Sheet(s, g).PlayerName = SlotName[s];
            // A slot without a player gets the name only, and its handicap field stays as enlarge
            // left it.
            if (SlotPlayerID[s] != -1)
                Sheet(s, g).FrameScore[11] = SlotHCP[s];
        }

    for (int i = 0; i < players; ++i) {
        const NightFiles::PlayerBlock& block = night.players[i];
        const int slot = firstNew + i;
        // ids needs an entry for every player, -1 included; at() throws on a shorter list, when
        // the lineup is already enlarged.
        SlotPlayerID[slot] = ids.at(i);
        SlotName[slot] = Lineup::SlotNameOf(block.name);
        // The older layout carries no venue and date: those of slot 0, game 0.
        const int16_t olderVenue = Sheet(0, 0).VenueID;
        const int16_t olderYear = Sheet(0, 0).Year;
        const uint8_t olderMonth = Sheet(0, 0).Month;
        const uint8_t olderDay = Sheet(0, 0).Day;
        for (int g = 0; g < night.games; ++g) {
            SheetRec& r = Sheet(slot, g);
            const SheetRec& from = block.games[g];
            for (int b = 0; b <= 20; ++b) {
                r.BoxMark[b] = from.BoxMark[b];
                r.BoxCode[b] = from.BoxCode[b];
                r.BoxPins[b] = from.BoxPins[b];
                r.BoxKind[b] = from.BoxKind[b];
                r.PinsLeft[b] = from.PinsLeft[b];
            }
            r.FrameScore = from.FrameScore;
            // Runs after the boxes and frames are copied, since completing the game works on the
            // record in place.
            if (night.layout == NightFiles::Layout::Cdt) {
                completeOlderGame(r);
                r.VenueID = olderVenue;
                r.Year = olderYear;
                r.Month = olderMonth;
                r.Day = olderDay;
            } else {
                r.VenueID = block.venue;
                r.Year = block.year;
                r.Month = block.month;
                r.Day = block.day;
            }
            r.PlayerName = SlotName[slot];
        }
        // Read only after the games are in place, so an older-layout player gets the 0 set by
        // completeOlderGame.
        SlotHCP[slot] = Sheet(slot, 0).FrameScore[11];
        // A three-game file in a five-game night leaves games 3 and 4 to be filled here.
        for (int g = night.games; g <= MaxGame; ++g) {
            Sheet(slot, g).PlayerName = SlotName[slot];
            Sheet(slot, g).FrameScore[11] = SlotHCP[slot];
        }
    }
    return firstNew;
}

}
