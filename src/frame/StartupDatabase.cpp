#include "frame/StartupDatabase.h"

#include "platform/db/Database.h"
#include "platform/settings/SettingsStore.h"
#include "shared/SharedState.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <QVariant>

namespace {

// Every ID of `idField` in `table`, in table order, widening [low, high] as the
// start-up always has: above the upper end raises it, then below the lower end
// lowers it. The range changes only when the whole table could be read.
template <class T>
void scanRange(const QString& table, const QString& idField, T& high, T& low)
{
    try {
        auto db = dao::Database::Open(QStringLiteral("Skorvik.mdb"));
        auto rows = db->OpenRecordset(table, dao::RecordsetType::Snapshot);
        T newHigh = high;
        T newLow = low;
        for (; !rows->AtEOF(); rows->MoveNext()) {
            const QVariant value = rows->Field(idField);
            bool ok = false;
            const qlonglong id = value.toLongLong(&ok);
            if (!ok)
                return; // an ID that is no number: the table cannot be read as a range
            if (id > newHigh)
                newHigh = T(id);
            if (id < newLow)
                newLow = T(id);
        }
        high = newHigh;
        low = newLow;
    } catch (const dao::DbError&) {
        // No table, no file: the ranges read from the settings stay.
    }
}

} // namespace

int StartupDatabaseWait = 5000;

const QString BusyDatabaseMessage = QStringLiteral("データベース（skorvik.mdb）は、ほかのプログラムが使用中です。\r"
                                                   "しばらくしてから、もう一度起動してください。");
const QString DamagedDatabaseMessage =
    QStringLiteral("データベース（skorvik.mdb）が壊れています。\r"
                   "「設　定」の「データベース（新規・変更等）」にある\r"
                   "「データベース最適化とバックアップ」で修復してください。\r"
                   "\r"
                   "修復のために、このまま起動しますか？");

namespace {

// The day of the last full check that found the file sound (yyyy-MM-dd), in a
// file of its own beside the settings store's: the store holds the settings.

QDate lastFullCheck()
{
    QFile file(FullCheckDayFile());
    if (!file.open(QIODevice::ReadOnly))
        return QDate();
    return QDate::fromString(QString::fromLatin1(file.read(32)).trimmed(), Qt::ISODate);
}

void rememberFullCheck(const QDate& day)
{
    const QString path = FullCheckDayFile();
    if (!day.isValid()) {
        QFile::remove(path);
        return;
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(day.toString(Qt::ISODate).toLatin1() + '\n');
        file.commit();
    }
}

}

QString FullCheckDayFile()
{
    return QFileInfo(SettingsStore::filePath()).absolutePath() + QStringLiteral("/Skorvik32.dbcheck");
}

dao::CheckDepth StartupCheckDepth(bool previousRunEndedNormally)
{
    if (!previousRunEndedNormally)
        return dao::CheckDepth::Full;
    const QDate last = lastFullCheck();
    const QDate today = QDate::currentDate();
    // A day ahead of today (a clock set back) counts as none.
    if (!last.isValid() || last > today || last.daysTo(today) >= FullCheckDays)
        return dao::CheckDepth::Full;
    return dao::CheckDepth::Light;
}

dao::FileState StartupDatabaseCheck(dao::CheckDepth depth)
{
    const dao::FileState state =
        dao::CheckDatabaseFile(QStringLiteral("Skorvik.mdb"), QStringLiteral("フレーム"), StartupDatabaseWait, depth).state;
    if (state == dao::FileState::Usable && depth == dao::CheckDepth::Full)
        rememberFullCheck(QDate::currentDate());
    else if (state == dao::FileState::Damaged)
        rememberFullCheck(QDate()); // the next start checks fully again
    return state;
}

dao::FileState StartupDatabaseCheck()
{
    return StartupDatabaseCheck(StartupCheckDepth(true));
}

void ScanSeasonRange()
{
    scanRange(QStringLiteral("シーズン"), QStringLiteral("シーズンID"), SrsMax, SrsMin);
}

void ScanMatchRange()
{
    scanRange(QStringLiteral("試合"), QStringLiteral("試合ID"), SiaiMax, SiaiMin);
}
