#include "frame/StartupDatabase.h"

#include "platform/db/Database.h"
#include "shared/SharedState.h"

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

dao::FileState StartupDatabaseCheck()
{
    return dao::CheckDatabaseFile(QStringLiteral("Skorvik.mdb"), QStringLiteral("フレーム"), StartupDatabaseWait)
        .state;
}

void ScanSeasonRange()
{
    scanRange(QStringLiteral("シーズン"), QStringLiteral("シーズンID"), SrsMax, SrsMin);
}

void ScanMatchRange()
{
    scanRange(QStringLiteral("試合"), QStringLiteral("試合ID"), SiaiMax, SiaiMin);
}
