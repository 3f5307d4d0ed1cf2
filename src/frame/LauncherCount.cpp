#include "frame/LauncherCount.h"

#include "platform/ProgramFolder.h"
#include "platform/db/Database.h"

#include <QVariant>

int32_t CountStoredGames()
{
    if (!ProgramFolder::makeCurrent())
        return 0;
    try {
        auto db = dao::Database::Open(QStringLiteral("skorvik.mdb"));
        // The exact number of rows, counted by the engine instead of reading them all.
        auto count = db->OpenRecordset(QStringLiteral("SELECT Count(*) AS 件数 FROM データ項目"),
                                       dao::RecordsetType::Snapshot);
        return int32_t(count->Field(0).toLongLong());
    } catch (const dao::DbError&) {
        return 0;
    }
}
