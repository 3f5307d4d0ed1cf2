#include "frame/StartupSettings.h"

#include "platform/settings/SettingsStore.h"
#include "shared/SharedState.h"

#include <QLocale>

#include <cctype>
#include <cfloat>
#include <cmath>
#include <limits>

namespace {

// "&h" + 1..8 hexadecimal digits, as an unsigned 32-bit pattern.
std::optional<uint32_t> hexValue(const QString& trimmed)
{
    if (trimmed.size() < 3 || trimmed[0] != QLatin1Char('&')
        || (trimmed[1] != QLatin1Char('h') && trimmed[1] != QLatin1Char('H')))
        return std::nullopt;
    const QString digits = trimmed.mid(2);
    if (digits.size() > 8)
        return std::nullopt;
    for (QChar c : digits)
        if (!isxdigit(c.unicode() < 128 ? c.toLatin1() : 'x'))
            return std::nullopt;
    bool ok = false;
    const uint value = digits.toUInt(&ok, 16);
    if (!ok)
        return std::nullopt;
    return value;
}

bool isHexText(const QString& trimmed)
{
    return trimmed.startsWith(QLatin1String("&h"), Qt::CaseInsensitive);
}

std::optional<double> decimalValue(const QString& trimmed)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(trimmed, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// A whole number in [low, high], rounded half to even.
std::optional<int64_t> wholeNumber(const QString& text, int64_t low, int64_t high)
{
    const QString trimmed = text.trimmed();
    if (isHexText(trimmed))
        return std::nullopt; // handled by the callers, whose width decides the sign
    const auto value = decimalValue(trimmed);
    if (!value)
        return std::nullopt;
    const double rounded = std::nearbyint(*value); // default rounding: half to even
    if (rounded < double(low) || rounded > double(high))
        return std::nullopt;
    return int64_t(rounded);
}

template <class T>
void assignIf(T& target, const std::optional<T>& value)
{
    if (value)
        target = *value;
}

QString setting(const QString& key, const char* defaultText)
{
    return SettingsStore::GetSetting(QStringLiteral("Setting"), key, QString::fromUtf8(defaultText));
}

QString setting(const char* key, const char* defaultText)
{
    return setting(QString::fromLatin1(key), defaultText);
}

} // namespace

std::optional<float> SettingText::ToSingle(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (isHexText(trimmed)) {
        const auto hex = hexValue(trimmed);
        if (!hex)
            return std::nullopt;
        return float(int32_t(*hex));
    }
    const auto value = decimalValue(trimmed);
    if (!value || std::fabs(*value) > double(FLT_MAX))
        return std::nullopt;
    return float(*value);
}

std::optional<int16_t> SettingText::ToInteger(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (isHexText(trimmed)) {
        const auto hex = hexValue(trimmed);
        if (!hex || *hex > 0xFFFF)
            return std::nullopt;
        return int16_t(uint16_t(*hex)); // four digits: the 16-bit pattern, &hFFFF is -1
    }
    const auto value = wholeNumber(trimmed, std::numeric_limits<int16_t>::min(),
                                   std::numeric_limits<int16_t>::max());
    if (!value)
        return std::nullopt;
    return int16_t(*value);
}

std::optional<int32_t> SettingText::ToLong(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (isHexText(trimmed)) {
        const auto hex = hexValue(trimmed);
        if (!hex)
            return std::nullopt;
        return int32_t(*hex); // eight digits: the 32-bit pattern, &hFFFFFFFF is -1
    }
    const auto value = wholeNumber(trimmed, std::numeric_limits<int32_t>::min(),
                                   std::numeric_limits<int32_t>::max());
    if (!value)
        return std::nullopt;
    return int32_t(*value);
}

std::optional<uint8_t> SettingText::ToByte(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (isHexText(trimmed)) {
        const auto hex = hexValue(trimmed);
        if (!hex || *hex > 0xFF)
            return std::nullopt;
        return uint8_t(*hex);
    }
    const auto value = wholeNumber(trimmed, 0, 255);
    if (!value)
        return std::nullopt;
    return uint8_t(*value);
}

QString SettingText::FromSingle(float value)
{
    // Seven significant digits: what a single-precision value holds.
    return QString::number(double(value), 'g', 7);
}

StartupSettings::MainGeometry StartupSettings::ReadMainGeometry(const MainGeometry& designed,
                                                                float screenWidth, float screenHeight)
{
    MainGeometry g = designed;
    assignIf(g.Left, SettingText::ToSingle(setting("Left", "25")));
    assignIf(g.Top, SettingText::ToSingle(setting("Top", "25")));
    assignIf(g.Width, SettingText::ToSingle(setting("width", "9999")));
    if (g.Width == 9999.0f)
        g.Width = float(0.9 * double(screenWidth));
    assignIf(g.Height, SettingText::ToSingle(setting("height", "5555")));
    if (g.Height == 5555.0f)
        g.Height = float(0.9 * double(screenHeight));
    return g;
}

void StartupSettings::ReadOptions()
{
    assignIf(MaxGame, SettingText::ToInteger(setting("max_game", "3")));
    assignIf(HcpMynas, SettingText::ToByte(setting("hcp_mynas", "0")));
    assignIf(DataOpt1, SettingText::ToByte(setting("data_1", "0")));
    assignIf(DataOpt2, SettingText::ToByte(setting("data_2", "0")));
    assignIf(DataOpt3, SettingText::ToByte(setting("data_3", "0")));
    assignIf(DataOpt4, SettingText::ToByte(setting("data_4", "0")));
    assignIf(SrsMax, SettingText::ToInteger(setting("srs_max", "1")));
    assignIf(SrsMin, SettingText::ToInteger(setting("srs_min", "1")));
}

void StartupSettings::ReadMatchRange()
{
    assignIf(SiaiMax, SettingText::ToLong(setting("siai_max", "1")));
    assignIf(SiaiMin, SettingText::ToLong(setting("siai_min", "1")));
}

void StartupSettings::ReadMarksColoursAndPins()
{
    static const char* const markDefaults[10] = {"1s", "2s", "3s", "4s", "5s",
                                                 "6s", "7s", "8s", "／", "＊"};
    for (int i = 1; i <= 10; ++i)
        SpearMarks[i] = setting(QStringLiteral("Spear_mark%1").arg(i), markDefaults[i - 1]);

    const QString colours = QStringLiteral("HTML_color");
    const QString background = QStringLiteral("14811135");
    const QString text = QStringLiteral("0");
    HtmlBack = SettingsStore::GetSetting(colours, QStringLiteral("back"), background);
    HtmlFore = SettingsStore::GetSetting(colours, QStringLiteral("fore"), text);
    HtmlSyoBack = SettingsStore::GetSetting(colours, QStringLiteral("syo_back"), background);
    HtmlSyoFore = SettingsStore::GetSetting(colours, QStringLiteral("syo_fore"), text);
    HtmlAveBack = SettingsStore::GetSetting(colours, QStringLiteral("ave_back"), background);
    HtmlAveFore = SettingsStore::GetSetting(colours, QStringLiteral("ave_fore"), text);
    HtmlAllBack = SettingsStore::GetSetting(colours, QStringLiteral("all_back"), background);
    HtmlAllFore = SettingsStore::GetSetting(colours, QStringLiteral("all_fore"), text);

    const QString pin = QStringLiteral("pin");
    Pin1Name = SettingsStore::GetSetting(pin, QStringLiteral("pin1_name"), QStringLiteral("pin1.jpg"));
    Pin2Name = SettingsStore::GetSetting(pin, QStringLiteral("pin2_name"), QStringLiteral("pin2.jpg"));
    Pin3Name = SettingsStore::GetSetting(pin, QStringLiteral("pin3_name"), QStringLiteral("pin3.jpg"));
    assignIf(Pin1Color, SettingText::ToLong(SettingsStore::GetSetting(pin, QStringLiteral("pin1_color"), QStringLiteral("&hffffff"))));
    assignIf(Pin2Color, SettingText::ToLong(SettingsStore::GetSetting(pin, QStringLiteral("pin2_color"), QStringLiteral("&h10ddff"))));
    assignIf(Pin3Color, SettingText::ToLong(SettingsStore::GetSetting(pin, QStringLiteral("pin3_color"), QStringLiteral("&h8090ff"))));
}
