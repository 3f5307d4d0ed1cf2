// The backup of a saved night: gone, and the widened settings written, by the
// time the save first waits for the user; and a backup of a date whose night
// is stored is read in only when the user says so.
#include "../evaluation_window/EvaluationWindowFixture.h"
#include "platform/settings/SettingsStore.h"

#include <QFileInfo>

namespace {

TEST_F(EvaluationWindow, BackupIsGoneAndSettingsWrittenBeforeTheFirstMessageOfTheSave)
{
    QFile backup(folder_->file("B_310709.bup"));
    ASSERT_TRUE(backup.open(QIODevice::WriteOnly));
    backup.close();
    Form_Data& w = Form_Data::instance();
    w.Show();
    w.Cmd_Data_Click();

    // Every box of the save is a point at which the program may be ended.
    struct AtBox {
        QString what;
        bool backupThere;
        QString siaiMax;
        int storedGames;
    };
    std::vector<AtBox> seen;
    UiScript::SetUnscriptedHandler([&](const QString& what) {
        seen.push_back({what, QFileInfo::exists(folder_->file("B_310709.bup")),
                        SettingsStore::GetSetting("setting", "siai_max", "<none>"),
                        rowsOf("SELECT * FROM データ項目 WHERE 試合ID = 12")});
    });
    w.Cmd_File_Click();
    UiScript::SetUnscriptedHandler(nullptr);

    ASSERT_FALSE(seen.empty());
    for (const AtBox& box : seen) {
        EXPECT_EQ(box.storedGames, 5) << box.what.toStdString();
        EXPECT_FALSE(box.backupThere) << box.what.toStdString();
        EXPECT_EQ(box.siaiMax, "12") << box.what.toStdString();
    }
}

}
