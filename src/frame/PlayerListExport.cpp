#include "frame/PlayerListExport.h"

#include "platform/db/Database.h"
#include "platform/files/TextFile.h"
#include "platform/text/Format.h"

#include <utility>
#include <vector>

namespace PlayerListExport {

namespace {

std::vector<TextFile::Field> fields(int32_t playerId, const QString& name)
{
    // A control character that an older registry let into a name (a line
    // break, NUL) would split or cut the player's line: it is written as a blank.
    QString oneLine = name;
    for (QChar& c : oneLine)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    return {TextFile::Field(Format(double(playerId), QStringLiteral("0000"))),
            TextFile::Field(Format(oneLine, QStringLiteral("!@@@@@@@@@@")))};
}

}

QString Line(int32_t playerId, const QString& name)
{
    QStringList items;
    for (const TextFile::Field& f : fields(playerId, name))
        items << f.written();
    return items.join(QLatin1Char(','));
}

Result Write(const QString& databasePath, const QString& outputPath)
{
    Result result;
    std::vector<std::pair<int32_t, QString>> players;
    try {
        auto db = dao::Database::Open(databasePath);
        // The first two columns by position: the ID and the name.
        auto rs = db->OpenRecordset(QStringLiteral("SELECT * FROM 選手 ORDER BY 選手ID"),
                                    dao::RecordsetType::Snapshot);
        // A table without rows skips the loop; the result is then an empty file with 0 players,
        // not a failure.
        if (rs->RecordCount() > 0) {
            for (rs->MoveFirst(); !rs->AtEOF(); rs->MoveNext()) {
                const int32_t id = rs->Field(0).toInt();
                if (id == 0)
                    continue; // the everybody row
                players.emplace_back(id, rs->Field(1).toString());
            }
        }
    } catch (const dao::DbError& e) {
        return {Outcome::DatabaseFailed, 0, e.message()};
    }

    TextFile file;
    if (!file.open(outputPath, TextFile::Mode::Replace))
        return {Outcome::FileNotCreated, 0, QStringLiteral("cannot create %1").arg(outputPath)};
    for (const auto& [id, name] : players) {
        // The first line that cannot be written ends the loop, and the count holds the lines that
        // succeeded. The outcome is then decided by close() below.
        if (!file.writeFields(fields(id, name)))
            break;
        ++result.players;
    }
    if (!file.close())
        return {Outcome::FileNotWritten, 0, QStringLiteral("cannot write %1").arg(outputPath)};
    return result;
}

}
