// The maintenance command of the settings dialog with the windows of a night
// and a registry open: their data controls work on the new file afterwards,
// keeping what they showed and what was being typed.
#include "entry/NightIdentity.h"
#include "entry/forms/Form_NewPlayer.h"
#include "entry/forms/Form_Player.h"
#include "entry/forms/Form_Siai.h"
#include "frame/DatabaseMaintenance.h"
#include "frame/forms/Form_Settei.h"
#include "platform/gui/data/PlainGrid.h"
#include "platform/gui/data/DataControl.h"
#include "platform/gui/data/DataGrid.h"
#include "ClubFolder.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// Drives the settings dialog's compaction command through scripted message boxes while other
// windows still have the database open. Each test opens its windows first, runs the command, then
// writes through those same windows and counts the resulting rows with separate queries. Rows are
// looked for in the database file and, where it matters, in the backup too, since a data control
// left on the old file could look right on screen. The last test leaves out the dialog and calls
// the maintenance and the reopening itself. The night is allocated after the game limit and season
// are set.
class MaintenanceCommand : public ClubFolderTest {
protected:
    void SetUp() override
    {
        ClubFolderTest::SetUp();
        MaxGame = 3;
        SeasonID = 1;
        NightIdentity::AllocateNight();
    }
    static Form_Settei& dialog() { return Form_Settei::instance(); }
    // Answers the question with `answer` and, when it goes on, the closing message.
    static QString compact(Ui::Answer answer = Ui::Answer::Ok)
    {
        UiScript::Begin();
        UiScript::AnswerMsgBox(answer);
        if (answer == Ui::Answer::Ok)
            UiScript::AnswerMsgBox(Ui::Answer::Ok);
        dialog().cmd_cmpact->click();
        // With Ok this is the closing or refusal message; with Cancel no second box comes up, so
        // it is the question itself.
        return UiScript::LastShown().text;
    }
};

TEST_F(MaintenanceCommand, CancelInTheQuestionChangesNoFile)
{
    dialog().Show();
    // The hash is taken after the dialog is shown, so only what the command does can make it
    // differ.
    const QByteArray before = hashOf(QStringLiteral("skorvik.mdb"));
    compact(Ui::Answer::Cancel);
    ASSERT_EQ(UiScript::ShownBoxes().size(), 1u);
    const UiScript::Shown& question = UiScript::ShownBoxes()[0];
    EXPECT_EQ(question.text, DatabaseMaintenance::Question());
    EXPECT_EQ(question.buttons, Ui::Buttons::OkCancel);
    EXPECT_EQ(question.defaultButton, 1);
    EXPECT_TRUE(question.title.isEmpty());
    // The database being the sole file also rules out a backup or a half-written copy left behind
    // by a cancelled run.
    EXPECT_EQ(files(), QStringList{QStringLiteral("skorvik.mdb")});
    EXPECT_EQ(hashOf(QStringLiteral("skorvik.mdb")), before);
}

TEST_F(MaintenanceCommand, OpenWindowsWorkOnTheNewFileAndKeepWhatWasBeingTyped)
{
    // The lineup with its player list on row 3, the night set-up, and the player
    // registry with a new player typed but not stored yet.
    Form_Player& lineup = Form_Player::instance();
    lineup.Show();
    ASSERT_TRUE(lineup.DBG_Sensyu->ClickLine(3));
    Form_Siai& setup = Form_Siai::instance();
    setup.Show();
    Form_NewPlayer& registry = Form_NewPlayer::instance();
    registry.Show();
    // The appended row exists only in the grid until it is stored, so reopening has to carry over
    // its typed cells as well as the current position.
    const int append = registry.DBG_Sensyu->AppendLine();
    ASSERT_TRUE(registry.DBG_Sensyu->TypeIntoCell(append, 0, QStringLiteral("60")));
    ASSERT_TRUE(registry.DBG_Sensyu->TypeIntoCell(append, 1, QStringLiteral("保守の前")));

    dialog().Show();
    EXPECT_EQ(compact(), QStringLiteral("終了しました"));
    ASSERT_TRUE(has(QStringLiteral("SKORVIK.BAK")));

    // What the windows showed is still there.
    EXPECT_EQ(lineup.Data_Sensyu->CurrentRow(), 3);
    EXPECT_EQ(lineup.txt_ID->text(), QStringLiteral("3"));
    EXPECT_EQ(lineup.DBG_Sensyu->LineCount(), 8); // 7 players and the append line
    EXPECT_TRUE(registry.Data_Sensyu->Adding());
    EXPECT_EQ(registry.DBG_Sensyu->CellText(registry.Data_Sensyu->CurrentRow(), 1), QStringLiteral("保守の前"));

    // Writes after it reach the database file, not the backup.
    registry.cmd_back_Click();
    EXPECT_FALSE(Form_NewPlayer::isLoaded());
    ASSERT_TRUE(setup.DBGrid2->TypeIntoCell(0, 1, QStringLiteral("改装後の中央ボウル")));
    setup.Data_kaijo->UpdateRecord();
    // Adds the player of the selected line, which shows that the restored row is really current
    // and not merely highlighted.
    lineup.Pct_ADD_Click();
    EXPECT_EQ(lineup.Grd_LN->TextMatrix(1, 1).trimmed(), QStringLiteral("高橋"));

    EXPECT_EQ(rows(QStringLiteral("SELECT * FROM 選手 WHERE 選手ID = 60")), 1);
    EXPECT_EQ(rows(QStringLiteral("SELECT * FROM 会場 WHERE 会場名 = '改装後の中央ボウル'")), 1);
    const QString backup = path(QStringLiteral("SKORVIK.BAK"));
    EXPECT_EQ(rows(QStringLiteral("SELECT * FROM 選手 WHERE 選手ID = 60"), backup), 0);
    EXPECT_EQ(rows(QStringLiteral("SELECT * FROM 会場 WHERE 会場名 = '改装後の中央ボウル'"), backup), 0);
}

TEST_F(MaintenanceCommand, ANewPlayerEntryOfTheLineupKeepsItsValues)
{
    Form_Player& lineup = Form_Player::instance();
    lineup.Show();
    lineup.Cmd_newPlayer_Click();
    ASSERT_EQ(lineup.EntryState(), Form_Player::Entry::NewPlayer);
    lineup.Txt_NAME->setText(QStringLiteral("山田 太郎"));
    // The window hands out the new number itself, so the test remembers it instead of expecting a
    // fixed value.
    const QString newId = lineup.txt_ID->text();

    dialog().Show();
    EXPECT_EQ(compact(), QStringLiteral("終了しました"));
    EXPECT_EQ(lineup.txt_ID->text(), newId);
    EXPECT_EQ(lineup.Txt_NAME->text(), QStringLiteral("山田 太郎"));

    lineup.Cmd_OK_Click(0);
    EXPECT_EQ(lineup.EntryState(), Form_Player::Entry::None);
    EXPECT_EQ(rows(QStringLiteral("SELECT * FROM 選手 WHERE 選手名 = '山田 太郎'")), 1);
}

TEST_F(MaintenanceCommand, InUseElsewhereItSaysSoAndTheWindowsGoOn)
{
    Form_Player& lineup = Form_Player::instance();
    lineup.Show();
    auto other = db();
    // The uncommitted update keeps the file in use by a second connection for as long as the
    // transaction stays open.
    other->BeginTrans();
    other->Execute(QStringLiteral("UPDATE 会場 SET 会場名 = '書き込み中' WHERE 会場ID = 2"));

    dialog().Show();
    const QString message = compact();
    EXPECT_EQ(message, QStringLiteral("データベースが他で使用中のため、最適化できませんでした。\r\n"
                                      "データベースは変更していません。"));
    EXPECT_EQ(UiScript::Beeps(), 1);
    EXPECT_FALSE(has(QStringLiteral("SKORVIK.BAK")));
    // Rolled back and released before the windows go on, so that neither the lock nor the changed
    // venue name affects the steps below.
    other->Rollback();
    other.reset();

    EXPECT_EQ(lineup.DBG_Sensyu->LineCount(), 8);
    ASSERT_TRUE(lineup.DBG_Sensyu->ClickLine(1));
    lineup.Pct_ADD_Click();
    EXPECT_EQ(lineup.Grd_LN->TextMatrix(1, 1).trimmed(), QStringLiteral("佐藤"));
}

}

namespace {

// A data control bound to a narrowed set opened elsewhere keeps its
// narrowing when it is opened again on the new file.
TEST_F(MaintenanceCommand, ANarrowedListKeepsItsRowsAndWritesToTheNewFile)
{
    auto connection = db();
    auto all = connection->OpenRecordset(QStringLiteral("選手"));
    all->SetFilter(QStringLiteral("選手ID >= 3"));
    // Filter and sort do not alter the open recordset; they take effect in the one opened from it
    // two lines further down.
    all->SetSort(QStringLiteral("選手ID DESC"));
    DataControl list(nullptr, QStringLiteral("list"));
    list.SetRecordset(connection, all->OpenRecordset());
    // The test lets go of its own recordset and connection so that it does not hold the old file
    // itself during the maintenance.
    all.reset();
    connection.reset();
    list.MoveTo(1);
    // Four players have an ID of 3 or more. In descending order row 1 is the second of them, so ID
    // 5 there leaves 4 and 3 for the last two rows.
    ASSERT_EQ(list.Value(QStringLiteral("選手ID")).toInt(), 5);

    ASSERT_EQ(DatabaseMaintenance::Run(folder_->path()).outcome, DatabaseMaintenance::Outcome::Done);
    // Run() is called without the dialog here, so the controls have to be reopened explicitly
    // before they are used again.
    ASSERT_TRUE(DataControl::ReopenAll());
    EXPECT_EQ(list.RowCount(), 4);
    EXPECT_EQ(list.CurrentRow(), 1);
    EXPECT_EQ(list.Value(QStringLiteral("選手ID")).toInt(), 5);
    list.SetValue(QStringLiteral("選手名"), QStringLiteral("渡辺 改"));
    list.UpdateRecord();
    EXPECT_EQ(rows(QStringLiteral("SELECT * FROM 選手 WHERE 選手名 = '渡辺 改'")), 1);
    EXPECT_EQ(rows(QStringLiteral("SELECT * FROM 選手 WHERE 選手名 = '渡辺 改'"), path(QStringLiteral("SKORVIK.BAK"))), 0);
}

}
