/*
 * Copies stored settings into shared state and works out the main window's start-up rectangle. A
 * setting passes through up to three steps: setting() fetches its text, with a default for a
 * missing one; a Numbers function reads it; a SettingLimits function holds or refuses the result.
 * The assign helpers write the target only when there is a value left, so shared state must
 * already hold usable values before the reads. ReadOptions and ReadMatchRange have to run before
 * the database scans, which widen the ranges read here.
 */
#include "frame/StartupSettings.h"

#include "platform/settings/SettingLimits.h"
#include "platform/settings/SettingsStore.h"
#include "platform/text/Numbers.h"
#include "shared/SharedState.h"


namespace {

template <class T>
void assignIf(T& target, const std::optional<T>& value)
{
    // T is deduced from both arguments, so the target and the optional must have exactly the same
    // type; a mismatch does not compile.
    if (value)
        target = *value;
}

// A stored whole number: the target type's reading first (so "&hFFFF" is the
// 16-bit -1), then, for a number beyond the type, its value, which the range
// then holds to its nearest end.
template <class T>
std::optional<double> whole(const QString& text, std::optional<T> (*asType)(const QString&))
{
    // For a 16-bit target "&hFFFF" stops here as -1. Reading it as a plain number first could give
    // 65535, which the range would then pull to its upper end.
    if (const std::optional<T> v = asType(text))
        return double(*v);
    // A text such as "40000" for a 16-bit target gets its value here, so the limit can still bring
    // it to the nearest end.
    return Numbers::parseNumber(text);
}

// A quantity: skipped when the text is no number, else held to its range.
template <class T, class Limit>
void assignWithin(T& target, const QString& text, std::optional<T> (*asType)(const QString&), Limit limit)
{
    // The value reaches the limit as a double, which holds a 16-bit or 32-bit number exactly, so
    // nothing is lost or wrapped before the range is applied.
    if (const std::optional<double> v = whole(text, asType))
        target = limit(*v);
}

// A choice: skipped when the text is no number or outside its range.
template <class T, class Limit>
void assignInside(T& target, const QString& text, std::optional<T> (*asType)(const QString&), Limit limit)
{
    // There is no second reading as in whole(): a choice has no nearest end, so a number the type
    // cannot hold is skipped. The limit must return an optional of the target's own type.
    if (const std::optional<T> v = asType(text))
        assignIf(target, limit(*v));
}

QString setting(const QString& key, const char* defaultText)
{
    // The defaults are read as UTF-8 because two of the mark defaults, ／ and ＊, are outside
    // Latin-1; the keys are plain ASCII.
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
    // Starting from the designed rectangle gives an unreadable text something to fall back on,
    // edge by edge.
    MainGeometry g = designed;
    assignIf(g.Left, Numbers::textToSingle(setting("Left", "25")));
    assignIf(g.Top, Numbers::textToSingle(setting("Top", "25")));
    assignIf(g.Width, Numbers::textToSingle(setting("width", "9999")));
    // 9999 is also the default, so a width that was not stored takes the 90 % rule too. The exact
    // comparison works because a float holds 9999 exactly. A screen 20000 twips wide gives 18000.
    if (g.Width == 9999.0f) {
        g.Width = float(0.9 * double(screenWidth));
        g.FitWidth = true;
    }
    assignIf(g.Height, Numbers::textToSingle(setting("height", "5555")));
    // The mark value must be replaced before the rectangle is limited below; a height already
    // changed by the limit would no longer equal 5555.
    if (g.Height == 5555.0f) {
        g.Height = float(0.9 * double(screenHeight));
        g.FitHeight = true;
    }
    // Whatever was stored, the whole window is on the screen.
    const SettingLimits::Rect r =
        SettingLimits::MainWindow({g.Left, g.Top, g.Width, g.Height}, screenWidth, screenHeight);
    // The Fit flags pass the limit unchanged, so the caller still learns that the size came from
    // the 90 % rule.
    return {r.Left, r.Top, r.Width, r.Height, g.FitWidth, g.FitHeight};
}

void StartupSettings::ReadOptions()
{
    assignWithin(MaxGame, setting("max_game", "3"), Numbers::textToInt16, SettingLimits::MaxGame);
    assignInside(HcpMynas, setting("hcp_mynas", "0"), Numbers::textToByte, SettingLimits::Flag);
    assignInside(DataOpt1, setting("data_1", "0"), Numbers::textToByte, SettingLimits::DataOpt1);
    assignInside(DataOpt2, setting("data_2", "0"), Numbers::textToByte, SettingLimits::DataOpt2);
    assignInside(DataOpt3, setting("data_3", "0"), Numbers::textToByte, SettingLimits::Choice3);
    assignInside(DataOpt4, setting("data_4", "0"), Numbers::textToByte, SettingLimits::Choice3);
    // The default of 1 for both ends is also the value that lets start-up scan the table. Starting
    // from 1 and 1, IDs 5 to 9 give a maximum of 9 and a minimum that stays 1.
    assignWithin(SrsMax, setting("srs_max", "1"), Numbers::textToInt16, SettingLimits::SeasonMax);
    assignWithin(SrsMin, setting("srs_min", "1"), Numbers::textToInt16, SettingLimits::SeasonMin);
}

void StartupSettings::ReadMatchRange()
{
    // Match IDs are read as 32-bit numbers, unlike the 16-bit season IDs above.
    assignWithin(SiaiMax, setting("siai_max", "1"), Numbers::textToInt32, SettingLimits::MatchMax);
    assignWithin(SiaiMin, setting("siai_min", "1"), Numbers::textToInt32, SettingLimits::MatchMin);
}

void StartupSettings::ReadMarksColoursAndPins()
{
    // The array counts from 0, the marks and their keys from 1: Spear_mark10 takes
    // markDefaults[9].
    static const char* const markDefaults[10] = {"1s", "2s", "3s", "4s", "5s",
                                                 "6s", "7s", "8s", "／", "＊"};
    // An empty mark is no mark: the default stands in for it; a longer one is cut.
    for (int i = 1; i <= 10; ++i)
        SpearMarks[i] = SettingLimits::Mark(setting(QStringLiteral("Spear_mark%1").arg(i), markDefaults[i - 1]))
                            .value_or(QString::fromUtf8(markDefaults[i - 1]));

    // Page colours stay the stored text, when that text is a colour.
    const QString colours = QStringLiteral("HTML_color");
    const QString background = QStringLiteral("14811135");
    const QString text = QStringLiteral("0");
    // Unlike the assign helpers, this replaces the target whatever was stored: a text that is no
    // colour gives the default, not the earlier value.
    auto colour = [&](const char* key, const QString& fallback) {
        return SettingLimits::ColourText(SettingsStore::GetSetting(colours, QString::fromLatin1(key), fallback))
            .value_or(fallback);
    };
    HtmlBack = colour("back", background);
    HtmlFore = colour("fore", text);
    HtmlSyoBack = colour("syo_back", background);
    HtmlSyoFore = colour("syo_fore", text);
    HtmlAveBack = colour("ave_back", background);
    HtmlAveFore = colour("ave_fore", text);
    HtmlAllBack = colour("all_back", background);
    HtmlAllFore = colour("all_fore", text);

    const QString pin = QStringLiteral("pin");
    Pin1Name = SettingsStore::GetSetting(pin, QStringLiteral("pin1_name"), QStringLiteral("pin1.jpg"));
    Pin2Name = SettingsStore::GetSetting(pin, QStringLiteral("pin2_name"), QStringLiteral("pin2.jpg"));
    Pin3Name = SettingsStore::GetSetting(pin, QStringLiteral("pin3_name"), QStringLiteral("pin3.jpg"));
    // A pin colour becomes a number, not text. One that cannot be read or is refused leaves the
    // target as it was; the fallback serves a key that is not stored.
    auto pinColour = [&](int32_t& target, const char* key, const char* fallback) {
        assignInside(target, SettingsStore::GetSetting(pin, QString::fromLatin1(key), QString::fromLatin1(fallback)),
                     Numbers::textToInt32, SettingLimits::Colour);
    };
    pinColour(Pin1Color, "pin1_color", "&hffffff");
    pinColour(Pin2Color, "pin2_color", "&h10ddff");
    pinColour(Pin3Color, "pin3_color", "&h8090ff");
}
