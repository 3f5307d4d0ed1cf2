/*
 * Stretches the shared season and match limits to take in a night and saves them, and supplies the
 * backup name and closing text for the same save.
 */
#include "evaluation/NightClosing.h"

#include "entry/nightfiles/NightFile.h"
#include "platform/settings/SettingsStore.h"
#include "shared/SharedState.h"

namespace NightClosing {

void WidenStatisticsRange(int16_t seasonId, int32_t siaiId)
{
    // The upper and lower tests are independent, so one ID can move both limits: with a maximum of
    // 0 and a minimum of 100, season 5 becomes both.
    if (seasonId > SrsMax)
        SrsMax = seasonId;
    if (seasonId < SrsMin)
        SrsMin = seasonId;
    if (siaiId > SiaiMax)
        SiaiMax = siaiId;
    if (siaiId < SiaiMin)
        SiaiMin = siaiId;
    const QString section = QStringLiteral("setting");
    SettingsStore::SaveSetting(section, QStringLiteral("srs_max"), QString::number(SrsMax));
    SettingsStore::SaveSetting(section, QStringLiteral("srs_min"), QString::number(SrsMin));
    SettingsStore::SaveSetting(section, QStringLiteral("siai_max"), QString::number(SiaiMax));
    SettingsStore::SaveSetting(section, QStringLiteral("siai_min"), QString::number(SiaiMin));
}

QString BackupFileName(int year, int month, int day)
{
    return NightFiles::BackupName(year, month, day);
}

QString ClosingMessage(int players, int games)
{
    return QStringLiteral("ファイルへの書き込みが終了しました。\r書き込んだ人数は%1人で、データの合計数は%2件でした。")
        .arg(players)
        .arg(games);
}

}
