#include "frame/StartupSettings.h"

#include "platform/settings/SettingsStore.h"
#include "platform/text/Numbers.h"
#include "shared/SharedState.h"


namespace {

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

StartupSettings::MainGeometry StartupSettings::ReadMainGeometry(const MainGeometry& designed,
                                                                float screenWidth, float screenHeight)
{
    MainGeometry g = designed;
    assignIf(g.Left, Numbers::textToSingle(setting("Left", "25")));
    assignIf(g.Top, Numbers::textToSingle(setting("Top", "25")));
    assignIf(g.Width, Numbers::textToSingle(setting("width", "9999")));
    if (g.Width == 9999.0f)
        g.Width = float(0.9 * double(screenWidth));
    assignIf(g.Height, Numbers::textToSingle(setting("height", "5555")));
    if (g.Height == 5555.0f)
        g.Height = float(0.9 * double(screenHeight));
    return g;
}

void StartupSettings::ReadOptions()
{
    assignIf(MaxGame, Numbers::textToInt16(setting("max_game", "3")));
    assignIf(HcpMynas, Numbers::textToByte(setting("hcp_mynas", "0")));
    assignIf(DataOpt1, Numbers::textToByte(setting("data_1", "0")));
    assignIf(DataOpt2, Numbers::textToByte(setting("data_2", "0")));
    assignIf(DataOpt3, Numbers::textToByte(setting("data_3", "0")));
    assignIf(DataOpt4, Numbers::textToByte(setting("data_4", "0")));
    assignIf(SrsMax, Numbers::textToInt16(setting("srs_max", "1")));
    assignIf(SrsMin, Numbers::textToInt16(setting("srs_min", "1")));
}

void StartupSettings::ReadMatchRange()
{
    assignIf(SiaiMax, Numbers::textToInt32(setting("siai_max", "1")));
    assignIf(SiaiMin, Numbers::textToInt32(setting("siai_min", "1")));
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
    assignIf(Pin1Color, Numbers::textToInt32(SettingsStore::GetSetting(pin, QStringLiteral("pin1_color"), QStringLiteral("&hffffff"))));
    assignIf(Pin2Color, Numbers::textToInt32(SettingsStore::GetSetting(pin, QStringLiteral("pin2_color"), QStringLiteral("&h10ddff"))));
    assignIf(Pin3Color, Numbers::textToInt32(SettingsStore::GetSetting(pin, QStringLiteral("pin3_color"), QStringLiteral("&h8090ff"))));
}
