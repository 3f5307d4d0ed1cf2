// Matching a file's players with the player table: the everybody row is
// never matched or taken, an ID no player can have is given a free one, a
// player comes back as himself though the files cut or re-code his name, and
// a backup of this program keeps every player it wrote under his ID.
#include "../entry_sheet/ImportFiles.h"

#include "entry/nightfiles/NightImport.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "TempProgramFolder.h"

#include <gtest/gtest.h>

namespace {

using NightImport::Match;

QString p10(const QString& name) { return name + QString(std::max<qsizetype>(0, 10 - name.size()), QLatin1Char(' ')); }

class ImportMatching : public testing::Test {
protected:
    void SetUp() override
    {
        ResetSharedState();
        db_->ExecuteScript(QStringLiteral(
            "INSERT INTO シーズン (シーズンID, シーズン時期, シーズン名) VALUES (1, '2002', '冬');"
            "INSERT INTO 選手 (選手ID, 選手名) VALUES (1, '佐藤'), (7, 'ABCDEFGHIJKL'), (8, 'ABCDEFGHIJ'),"
            " (9, 'Élodie'), (10, '?lodie'), (32767, '最後');"));
    }
    NightFiles::NightData file(const std::vector<FilePlayer>& players)
    {
        QStringList lines = DatLines(players, 1);
        auto night = NightFiles::ParseNight(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"), NightFiles::Layout::Dat);
        EXPECT_TRUE(night);
        return night.value_or(NightFiles::NightData{});
    }
    int players() { return db_->OpenRecordset(QStringLiteral("選手"), dao::RecordsetType::Snapshot)->RecordCount(); }

    TempProgramFolder folder_{true};
    std::shared_ptr<dao::Database> db_ = dao::Database::Open(QStringLiteral("skorvik.mdb"));
    QStringList told_, asked_;
    NightImport::Dialogue dialogue_{.tell = [this](const QString& m) { told_ << m; },
                                    .ask = [this](const QString& q) { asked_ << q; return true; }};
};

TEST_F(ImportMatching, TheEverybodyRowAndIdsNoPlayerCanHaveAreNeverTaken)
{
    struct Case {
        int id;
        QString name;
        Match code;
    } cases[] = {
        {0, QStringLiteral("全　員"), Match::IdTaken},        // not "the same player" as everybody
        {0, QStringLiteral("佐藤"), Match::IdTakenNameKnown},
        {50, QStringLiteral("全　員"), Match::Unknown},       // the name is not known under ID 0
        {-5, QStringLiteral("新人"), Match::IdTaken},
        {-32768, QStringLiteral("新人"), Match::IdTaken},
        {1, QStringLiteral("佐藤"), Match::Same},
    };
    for (const Case& c : cases)
        EXPECT_EQ(int(NightImport::MatchPlayer(*db_, int16_t(c.id), p10(c.name)).code), int(c.code))
            << c.id << " " << c.name.toStdString();
}

TEST_F(ImportMatching, APlayerWhoseNameTheFilesChangedIsHimself)
{
    // 7's name is cut to its first ten characters, 9's É became "?".
    EXPECT_EQ(int(NightImport::MatchPlayer(*db_, 7, QStringLiteral("ABCDEFGHIJ")).code), int(Match::Same));
    EXPECT_EQ(int(NightImport::MatchPlayer(*db_, 8, QStringLiteral("ABCDEFGHIJ")).code), int(Match::Same));
    EXPECT_EQ(int(NightImport::MatchPlayer(*db_, 9, p10(QStringLiteral("?lodie"))).code), int(Match::Same));
}

TEST_F(ImportMatching, OwnBackupBringsEveryPlayerBackUnderHisIdWithoutAQuestion)
{
    // As the backup wrote them: 7 cut to ten characters, 9 re-coded.
    const auto night = file({{7, QStringLiteral("ABCDEFGHIJ"), 0, "9-", 9}, {9, p10(QStringLiteral("?lodie")), 0, "9-", 9},
                             {1, p10(QStringLiteral("佐藤")), 0, "9-", 9}});
    const int before = players();
    const NightImport::Reconciled r = NightImport::Reconcile(*db_, night, 1, dialogue_, true);
    EXPECT_EQ(r.ids, (std::vector<int16_t>{7, 9, 1}));
    EXPECT_EQ(r.registered, 0);
    EXPECT_TRUE(told_.isEmpty());
    EXPECT_TRUE(asked_.isEmpty());
    EXPECT_EQ(players(), before);
}

TEST_F(ImportMatching, FilePlayersWithUnusableIdsGetFreeOnesAndTheEverybodyNameIsRefused)
{
    // The highest ID is taken: new IDs are found in the gaps.
    const auto night = file({{0, p10(QStringLiteral("新井")), 0, "9-", 9}, {-3, p10(QStringLiteral("森")), 0, "9-", 9}});
    const NightImport::Reconciled r = NightImport::Reconcile(*db_, night, 1, dialogue_);
    EXPECT_EQ(r.ids, (std::vector<int16_t>{2, 3}));
    EXPECT_EQ(r.registered, 2);

    const auto everybody = file({{40, p10(QStringLiteral("全　員")), 0, "9-", 9}});
    try {
        NightImport::Reconcile(*db_, everybody, 1, dialogue_);
        ADD_FAILURE() << "registered";
    } catch (const NightImport::NameRefused& refused) {
        EXPECT_TRUE(refused.message.contains(QStringLiteral("全選手"))) << refused.message.toStdString();
    }
}

}
