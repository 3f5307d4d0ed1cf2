#pragma once
// Merging a night data file into the night being entered: the file's players
// are matched with the player table and, where the table does not know them,
// registered; then they are appended to the lineup as whole lanes of six and
// their games copied into the score sheet, raising the night's number of
// games when the file has more.
//
// All or nothing: the file is read and checked whole before anything
// changes; the matching and registering run in one transaction that a
// database failure rolls back; only then is the night enlarged, which cannot
// fail. A refused file leaves the night, the lineup and the database as they
// were.
#include "entry/nightfiles/NightFile.h"

#include <QString>

#include <functional>
#include <vector>

namespace dao {
class Database;
}

namespace NightImport {

// How a file's player stands in the player table (ImportMatch).
enum class Match : uint8_t {
    Unknown = 0,           // neither the ID nor the name is known
    Same = 1,              // the ID with this very name
    IdTaken = 2,           // the ID belongs to another name; the name is unknown
    NameKnown = 3,         // the ID is unknown; the name is known under another ID
    IdTakenNameKnown = 5,  // the ID belongs to another name; the name is known under another ID
};

struct PlayerMatch {
    Match code = Match::Unknown;
    int16_t tableId = 0;   // ImportMatchID: the ID the table holds the name under (codes 3 and 5)
};

// The player's ID and ten-character name against table 選手 as it stands.
// Names compare as the database compares texts (trailing blanks and case
// aside); the name under the ID is also the same when the night files give
// it back as the file's name. An ID no player can have (0, the everybody
// row's, or below) counts as taken; the everybody row's name is never
// found. Throws dao::DbError.
PlayerMatch MatchPlayer(dao::Database& db, int16_t playerId, const QString& name10);

// The messages and questions of the registration (lines ended by CR).
QString MessageUnknown(const QString& name10);      // M0
QString MessageIdTaken(const QString& name10);      // M2
QString QuestionNameKnown(const QString& name10);   // Q3
QString QuestionIdTakenNameKnown(const QString& name10); // Q5

// What the user is told and asked while the players are registered.
struct Dialogue {
    std::function<void(const QString& message)> tell;  // OK only
    std::function<bool(const QString& question)> ask;  // Yes and No, Yes preselected; true on Yes
    // Asked once, before anything is registered, when more than
    // ManyNewcomers players of the file are unknown to the table (each would
    // be told on his own): true registers them all without telling each,
    // false ends the import with nothing changed (Reconcile throws
    // ImportStopped). Not set: every player is told on his own.
    std::function<bool(const QString& question)> confirmMany;
};
inline constexpr int ManyNewcomers = 10;
// The import was stopped by the user's answer; nothing is to change.
struct ImportStopped {};
QString QuestionManyNewcomers(int count);

// The IDs the file's players take in the night, in file order. Every player
// is matched with the table as earlier registrations of this import left
// it, so that the same player is never registered twice and a new ID (the
// highest in the table plus one) never collides. Registrations go through
// 他データ読み込み用ダイナ with the night's season and the player's handicap
// (FrameScore[11] of his first game). Throws dao::DbError; the caller holds
// the transaction.
struct Reconciled {
    std::vector<int16_t> ids;
    int registered = 0;
};
// A player the file names that cannot be registered (a name the files
// cannot hold, the everybody row's name) or no free ID left: thrown by
// Reconcile with the message that says why; the caller rolls back.
struct NameRefused {
    QString message;
};
// `ownBackup`: the file is a backup this program wrote, whose players keep
// the IDs they have in the table (their names in the file may be cut or
// changed by the code page).
Reconciled Reconcile(dao::Database& db, const NightFiles::NightData& night, int seasonId,
                     const Dialogue& dialogue, bool ownBackup = false);

// Whether the lineup can take the file's players: the appended lanes keep
// the last slot within the 16-bit slot numbers.
bool Fits(const NightFiles::NightData& night);

// Appends the players to the lineup and the score sheet in shared state:
// ⌈N / 6⌉ lanes after the last one, the file's players in file order with the
// IDs given, the rest of the lanes empty; MaxGame raised to G − 1 when the
// file has more games. Records the file does not fill start empty (as the
// sheet's initialisation leaves them) with their slot's handicap. A .cdt game
// carries neither kinds nor masks: it is given the kinds its marks mean and
// scored. Gives the first appended slot.
int Apply(const NightFiles::NightData& night, const std::vector<int16_t>& ids);

}
