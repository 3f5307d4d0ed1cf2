#pragma once
// What a player's name and ID may be. A night's players travel through the
// night files (the backup and the data-exchange file), which hold a name in
// code page 932 and in ten characters: a name with a character the code page
// cannot hold, or a longer one, comes back from them as another text and
// could be matched to another player. The name and ID of the everybody row
// (選手ID 0, "全　員") are never a player's. IDs are the 16-bit 選手ID of the
// tables, 1 and above: −1 marks an empty lineup slot.
#include <QString>

#include <cstdint>
#include <optional>

namespace PlayerNames {

inline constexpr int Length = 10;
inline constexpr int LowestID = 1;
inline constexpr int HighestID = 32767;
inline const QString EverybodyName = QStringLiteral("全　員");

// The name without the blanks that pad it on the right.
QString Trimmed(const QString& name);
// Whether the name is the everybody row's (padding aside).
bool IsEverybodyName(const QString& name);
// Whether the name holds a control character (a line break, a tab, NUL ...).
bool HasControlCharacter(const QString& name);

// Why a player cannot be registered under this name, or nothing. The
// messages say what to change.
std::optional<QString> Refusal(const QString& name);

// Whether an ID can be a player's: 1 to 32767.
bool UsableID(qint64 id);
// Why an ID typed for a player is refused, or nothing.
std::optional<QString> IdRefusal(qint64 id);

// The name as the night files give it back: its characters through code
// page 932, in ten characters.
QString FileForm(const QString& name);

}
