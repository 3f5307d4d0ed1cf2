/*
 * Moves the dialog's values between plain fields and the program's shared variables, with the
 * checks in between. FromSharedState unpacks the option bytes into separate choices, and
 * applyOptions packs them again for both Save and ApplyForThisRun. Check has to come before either
 * of these, since they apply what they are given and report no refusal. Save sets the shared
 * variables and writes the settings store as well.
 */
#include "frame/SettingsDialogValues.h"

#include "platform/settings/SettingLimits.h"
#include "platform/settings/SettingsStore.h"
#include "platform/text/NumberForms.h"
#include "platform/text/TextWidth.h"
#include "platform/text/WideNarrow.h"
#include "shared/SharedState.h"

#include <QRegularExpression>

namespace SettingsDialogValues {

namespace {

const QString Setting = QStringLiteral("Setting");
const QString Pin = QStringLiteral("pin");

QString markName(int index)
{
    // Index 0 to 7 are the splits, counted from 1 in the text: index 2 gives "スプリット３". Index 8 is
    // the spare and 9 the strike.
    if (index < 8)
        return QStringLiteral("スプリット%1").arg(WideNarrow::toWide(QString::number(index + 1)));
    return index == 8 ? QStringLiteral("スペア") : QStringLiteral("ストライク");
}

// A mark as the score book and the pages compare stored marks: full-width,
// cut to two characters after padding with blanks.
QString markKey(const QString& mark)
{
    // The padding gives "a" and "a " the same key, and the widening does the same for "a" and "ａ".
    return WideNarrow::toWide(mark + QStringLiteral("   ")).left(2);
}

// The texts a ball box shows besides the ten marks.
const std::array<QString, 12> FixedBoxTexts{
    QStringLiteral("Ｇ"), QStringLiteral("１"), QStringLiteral("２"), QStringLiteral("３"),
    QStringLiteral("４"), QStringLiteral("５"), QStringLiteral("６"), QStringLiteral("７"),
    QStringLiteral("８"), QStringLiteral("９"), QStringLiteral("－"), QStringLiteral("Ｆ")};

std::optional<int> gamesOf(const QString& text)
{
    // At most six digits are accepted, so toInt cannot overflow. "２０" is narrowed first and gives
    // 20, while an empty text, "3.5" and "-1" do not match.
    static const QRegularExpression wholeNumber(QStringLiteral("^\\s*([0-9]{1,6})\\s*$"));
    const auto match = wholeNumber.match(WideNarrow::toNarrow(text));
    if (!match.hasMatch())
        return std::nullopt;
    const int games = match.captured(1).toInt();
    if (!SettingLimits::GamesPerNightFit(games))
        return std::nullopt;
    return games;
}

uint8_t dataOpt1(const Values& v)
{
    // One bit for each choice: awards alone give 1, points alone 2, both 3. FromSharedState takes
    // them apart by remainder and division.
    return uint8_t((v.showAwards ? 1 : 0) + (v.showPoints ? 2 : 0));
}

uint8_t dataOpt2(const Values& v)
{
    // With the second and third choice set the byte is 2 + 4 = 6. Reading it back gives 6 % 2 = 0,
    // (6 % 4) / 2 = 1 and 6 / 4 = 1, the same three choices.
    return uint8_t((v.splitsNotMissed ? 1 : 0) + (v.strikeSpareByAverage ? 2 : 0) + (v.averageWithHandicap ? 4 : 0));
}

// Steps common to Save and apply-for-this-run: games, prompt, options.
void applyOptions(const Values& v)
{
    // MaxGame holds the games per night less one: 20 games are kept as 19, and FromSharedState
    // adds the one again.
    MaxGame = int16_t(GamesPerNight(v) - 1);
    HcpMynas = v.hcpPrompt ? 1 : 0;
    DataOpt1 = dataOpt1(v);
    DataOpt2 = dataOpt2(v);
    // -1 means that no button is selected. The shared value then stays as it was; a cast would
    // turn -1 into 255.
    if (v.pointsTarget >= 0)
        DataOpt3 = uint8_t(v.pointsTarget);
    if (v.pointsMethod >= 0)
        DataOpt4 = uint8_t(v.pointsMethod);
}

}

Values FromSharedState()
{
    Values v;
    v.browser = SettingsStore::GetSetting(QStringLiteral("setting"), QStringLiteral("brw"), DefaultBrowser);
    // SpearMarks is used from index 1 to 10, the dialog's marks from 0 to 9.
    for (int i = 0; i < 10; ++i)
        v.marks[i] = SpearMarks[i + 1];
    v.games = NumberForms::plain(int(MaxGame) + 1);
    v.hcpPrompt = HcpMynas != 0;
    v.showAwards = DataOpt1 % 2 != 0;
    v.showPoints = DataOpt1 / 2 != 0;
    v.splitsNotMissed = DataOpt2 % 2 != 0;
    v.strikeSpareByAverage = (DataOpt2 % 4) / 2 != 0;
    v.averageWithHandicap = DataOpt2 / 4 != 0;
    // A value above 2 matches none of the three buttons and becomes -1. applyOptions leaves the
    // shared value alone for -1, so opening and saving the dialog keeps it.
    v.pointsTarget = DataOpt3 <= 2 ? int(DataOpt3) : -1;
    v.pointsMethod = DataOpt4 <= 2 ? int(DataOpt4) : -1;
    v.pinNames = {Pin1Name, Pin2Name, Pin3Name};
    v.pinColors = {Pin1Color, Pin2Color, Pin3Color};
    return v;
}

QString LimitMark(const QString& text)
{
    return SettingLimits::LimitMark(text);
}

std::optional<Refusal> Check(const Values& v)
{
    if (!gamesOf(v.games))
        return Refusal{Control::Games, 0,
                       QStringLiteral("最大ゲーム数は%1から%2までの整数で入力してください。")
                           .arg(WideNarrow::toWide(QString::number(SettingLimits::LowestGamesPerNight)),
                                WideNarrow::toWide(QString::number(SettingLimits::HighestGamesPerNight)))};
    // All ten marks are tested for blanks before any are compared. Two blank marks have equal keys
    // and would otherwise be reported as duplicates.
    for (int i = 0; i < 10; ++i) {
        const QString mark = v.marks[i];
        if (mark.trimmed().isEmpty())
            return Refusal{Control::Mark, i,
                           QStringLiteral("「%1」のマークが入力されていません。").arg(markName(i))};
    }
    for (int i = 0; i < 10; ++i) {
        const QString key = markKey(v.marks[i]);
        // Comparing with earlier marks alone covers each pair once and points to the later box: if
        // marks 2 and 5 are the same, the refusal carries index 5 and the message names both.
        for (int j = 0; j < i; ++j)
            if (markKey(v.marks[j]) == key)
                return Refusal{Control::Mark, i,
                               QStringLiteral("「%1」と「%2」に同じマークは使えません。\r\n"
                                              "記録されたスコアのマークが区別できなくなります。")
                                   .arg(markName(j), markName(i))};
        // The fixed texts go through the same key as the marks, so a half-width "5" is refused
        // because it becomes "５".
        for (const QString& fixed : FixedBoxTexts)
            if (markKey(fixed) == key)
                return Refusal{Control::Mark, i,
                               QStringLiteral("「%1」のマーク「%2」は、ガター・ピン数・ミス・ファウルの表示と同じです。\r\n"
                                              "別のマークを入力してください。")
                                   .arg(markName(i), v.marks[i])};
    }
    return std::nullopt;
}

int GamesPerNight(const Values& v)
{
    // A text that Check would refuse gives the count in force now, so applying it leaves MaxGame
    // unchanged.
    return gamesOf(v.games).value_or(int(MaxGame) + 1);
}

void Save(const Values& v)
{
    // This comes first because the lines below store the shared variables, not the dialog's
    // fields. An option group without a selection is therefore stored with the value it already
    // had.
    applyOptions(v);
    SettingsStore::SaveSetting(Setting, QStringLiteral("max_game"), NumberForms::plain(int(MaxGame)));
    SettingsStore::SaveSetting(Setting, QStringLiteral("hcp_mynas"), NumberForms::plain(int(HcpMynas)));
    SettingsStore::SaveSetting(Setting, QStringLiteral("data_1"), NumberForms::plain(int(DataOpt1)));
    SettingsStore::SaveSetting(Setting, QStringLiteral("data_2"), NumberForms::plain(int(DataOpt2)));
    SettingsStore::SaveSetting(Setting, QStringLiteral("data_3"), NumberForms::plain(int(DataOpt3)));
    SettingsStore::SaveSetting(Setting, QStringLiteral("data_4"), NumberForms::plain(int(DataOpt4)));
    for (int i = 1; i <= 10; ++i) {
        SpearMarks[i] = v.marks[i - 1];
        SettingsStore::SaveSetting(Setting, QStringLiteral("Spear_mark%1").arg(i), SpearMarks[i]);
    }
    for (int i = 0; i < 3; ++i) {
        SettingsStore::SaveSetting(Pin, QStringLiteral("pin%1_name").arg(i + 1), v.pinNames[i]);
        SettingsStore::SaveSetting(Pin, QStringLiteral("pin%1_color").arg(i + 1), NumberForms::plain(v.pinColors[i]));
    }
    // The shared pin names and colours are set here and not in applyOptions, which is why
    // ApplyForThisRun leaves them as they are.
    Pin1Name = v.pinNames[0];
    Pin2Name = v.pinNames[1];
    Pin3Name = v.pinNames[2];
    Pin1Color = v.pinColors[0];
    Pin2Color = v.pinColors[1];
    Pin3Color = v.pinColors[2];
    SettingsStore::SaveSetting(Setting, QStringLiteral("brw"), v.browser);
}

void ApplyForThisRun(const Values& v)
{
    applyOptions(v);
    // Nothing here reaches the settings store, so the stored marks and options keep their last
    // saved values.
    for (int i = 1; i <= 10; ++i)
        SpearMarks[i] = TextWidth::cutToChars(v.marks[i - 1], 2);
}

}
