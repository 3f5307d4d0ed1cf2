/*
 * Stateless helpers that recognise a backup by its name, take a date from its players, look that
 * date up among the stored nights and word the question, leaving the asking to the caller.
 */
#include "entry/nightfiles/StoredNightCheck.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

#include <QFileInfo>

namespace StoredNightCheck {

bool IsBackupFile(const QString& path)
{
    return path.endsWith(QStringLiteral(".bup"), Qt::CaseInsensitive);
}

std::optional<QDate> DateOf(const NightFiles::NightData& night)
{
    for (const NightFiles::PlayerBlock& block : night.players) {
        if (block.playerId == -1)
            continue;
        const QDate date(block.year, block.month, block.day);
        // The first block whose ID is not -1 decides alone: 30 February there gives nothing, even
        // if later blocks hold valid dates.
        if (!date.isValid())
            return std::nullopt;
        return date;
    }
    return std::nullopt;
}

bool NightOfDateStored(dao::Database& db, const QDate& date)
{
    auto rs = db.OpenRecordset(QStringLiteral("SELECT 試合日 FROM 試合"), dao::RecordsetType::Snapshot);
    // Rows are compared here, not in the SQL; the scan stops at the first match, and an empty
    // table gives false.
    for (; !rs->AtEOF(); rs->MoveNext())
        if (rs->Field(0).toDate() == date)
            return true;
    return false;
}

QString StoredNightQuestion(const QString& fileName, const QDate& date)
{
    return QStringLiteral("%1 は %2年%3月%4日 の自動保存ファイルですが、\r"
                          "この日付の試合はすでにデータベースに保存されています。\r"
                          "保存済みの試合のファイルを読み込むと、同じゲームが二重に保存されます。\r"
                          "それでも読み込みますか？")
        .arg(QFileInfo(fileName).fileName())
        .arg(date.year())
        .arg(date.month())
        .arg(date.day());
}

}
