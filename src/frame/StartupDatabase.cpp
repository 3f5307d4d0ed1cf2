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

bool StartupDatabaseCheck()
{
    try {
        auto db = dao::Database::Open(QStringLiteral("Skorvik.mdb"));
        // A snapshot of the marker table; no row is needed, so none is read.
        db->OpenRecordset(QStringLiteral("SELECT * FROM フレーム WHERE 1 = 0"), dao::RecordsetType::Snapshot);
        return true;
    } catch (const dao::DbError&) {
        return false;
    }
}

void ScanSeasonRange()
{
    scanRange(QStringLiteral("シーズン"), QStringLiteral("シーズンID"), SrsMax, SrsMin);
}

void ScanMatchRange()
{
    scanRange(QStringLiteral("試合"), QStringLiteral("試合ID"), SiaiMax, SiaiMin);
}
