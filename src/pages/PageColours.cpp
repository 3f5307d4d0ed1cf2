/*
 * Moves the eight page colours between the settings store, the shared variables and the digits a
 * page writes. A PageColourSet carries them as decimal texts, while PageColour converts straight
 * from the shared variables, so a loaded set affects pages only after ToShared. Role ties the
 * array positions, shared variables and setting keys together.
 */
#include "pages/PageColours.h"

#include "pages/PageWriteError.h"
#include "platform/settings/SettingLimits.h"
#include "platform/settings/SettingsStore.h"
#include "platform/text/Numbers.h"
#include "shared/SharedState.h"

#include <cmath>

namespace Pages {

const QString ColourSection = QStringLiteral("HTML_color");

namespace {

const QString DefaultBack = QStringLiteral("14811135");
const QString DefaultFore = QStringLiteral("0");

// Gives the variable itself, not a copy, so reading and ToShared use the same mapping.
QString* sharedColour(Role role)
{
    switch (role) {
    case Role::Back: return &HtmlBack;
    case Role::Fore: return &HtmlFore;
    case Role::SyoBack: return &HtmlSyoBack;
    case Role::SyoFore: return &HtmlSyoFore;
    case Role::AveBack: return &HtmlAveBack;
    case Role::AveFore: return &HtmlAveFore;
    case Role::AllBack: return &HtmlAllBack;
    case Role::AllFore: return &HtmlAllFore;
    }
    return &HtmlBack;
}

bool isBackground(Role role)
{
    return role == Role::Back || role == Role::SyoBack || role == Role::AveBack || role == Role::AllBack;
}

// Relies on Role counting up from 0 without gaps and on RoleCount matching it.
Role roleAt(int i) { return static_cast<Role>(i); }

} // namespace

QString Color_to_HTML(const QString& colourValue)
{
    const std::optional<double> number = Numbers::parseNumber(colourValue);
    // Infinity must be refused here, because fmod of it gives no number to round.
    if (!number || !std::isfinite(*number))
        throw PageWriteError(Outcome::CannotWrite, "colour value is no number");
    // A value outside 0..0xFFFFFF never comes from the colour window; its low
    // 24 bits are taken, as the hexadecimal form's last six digits would be.
    const qint64 whole = qint64(std::llround(std::fmod(*number, 4294967296.0)));
    // Negative values wrap: -1 becomes 0xFFFFFFFF and is masked to FFFFFF.
    const quint32 bgr = quint32(whole) & 0xFFFFFFu;
    // Red sits in the lowest byte: 14811135 is 0xE1FFFF, so red FF, green FF, blue E1.
    const quint32 red = bgr & 0xFF, green = (bgr >> 8) & 0xFF, blue = (bgr >> 16) & 0xFF;
    return QStringLiteral("%1%2%3")
        .arg(red, 2, 16, QLatin1Char('0'))
        .arg(green, 2, 16, QLatin1Char('0'))
        .arg(blue, 2, 16, QLatin1Char('0'))
        .toUpper();
}

QString PageColour(Role role)
{
    // A page writes the same few colours in every row: each role keeps the
    // digits of the value it last converted.
    struct Converted {
        QString value, digits;
        bool made = false;
    };
    static std::array<Converted, RoleCount> last;
    Converted& c = last[size_t(role)];
    const QString& value = *sharedColour(role);
    // The made flag keeps a fresh entry from passing as a match. When the conversion throws, the
    // entry stays as it was and the next call tries again.
    if (!c.made || c.value != value) {
        c.digits = Color_to_HTML(value);
        c.value = value;
        c.made = true;
    }
    return c.digits;
}

QString SettingKey(Role role)
{
    // These keys name values already stored; changing one would leave the user's saved colour
    // unread.
    switch (role) {
    case Role::Back: return QStringLiteral("back");
    case Role::Fore: return QStringLiteral("fore");
    case Role::SyoBack: return QStringLiteral("syo_back");
    case Role::SyoFore: return QStringLiteral("syo_fore");
    case Role::AveBack: return QStringLiteral("ave_back");
    case Role::AveFore: return QStringLiteral("ave_fore");
    case Role::AllBack: return QStringLiteral("all_back");
    case Role::AllFore: return QStringLiteral("all_fore");
    }
    return QString();
}

PageColourSet PageColourSet::Defaults()
{
    PageColourSet set;
    for (int i = 0; i < RoleCount; ++i)
        set.values[size_t(i)] = isBackground(roleAt(i)) ? DefaultBack : DefaultFore;
    return set;
}

PageColourSet PageColourSet::FromSettings()
{
    PageColourSet set = Defaults();
    for (int i = 0; i < RoleCount; ++i) {
        QString& value = set.values[size_t(i)];
        // The default already in value serves twice: as the fallback for a missing setting and for
        // a text that ColourText rejects.
        value = SettingLimits::ColourText(SettingsStore::GetSetting(ColourSection, SettingKey(roleAt(i)), value))
                    .value_or(value);
    }
    return set;
}

PageColourSet PageColourSet::FromShared()
{
    PageColourSet set;
    for (int i = 0; i < RoleCount; ++i)
        set.values[size_t(i)] = *sharedColour(roleAt(i));
    return set;
}

void PageColourSet::ToShared() const
{
    // Nothing else needs refreshing: PageColour compares texts and converts again at its next
    // call.
    for (int i = 0; i < RoleCount; ++i)
        *sharedColour(roleAt(i)) = values[size_t(i)];
}

void PageColourSet::SaveToSettings() const
{
    for (int i = 0; i < RoleCount; ++i)
        SettingsStore::SaveSetting(ColourSection, SettingKey(roleAt(i)), values[size_t(i)]);
}

}
