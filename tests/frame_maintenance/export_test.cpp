// The player list for the handheld program: its file byte for byte, and the
// settings dialog's command that writes it.
#include "frame/PlayerListExport.h"
#include "frame/forms/Form_Settei.h"
#include "TempProgramFolder.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QFile>
#include <gtest/gtest.h>

#include "ClubFolder.h"

namespace {

// A missing file and an empty one both give an empty result, so a test that expects no content
// must also check that the file exists.
QByteArray contentOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class PlayerList : public ClubFolderTest {
protected:
    // The base set-up has already run the club's script, so its players have to be deleted before
    // the four of this list go in. They cover an ID of five digits, a name of ten characters, a
    // quotation mark inside a name and a short name, and are not inserted in order of ID.
    void SetUp() override
    {
        ClubFolderTest::SetUp();
        // Only the everybody row of the delivered database, and the players of the golden file.
        db()->ExecuteScript(QStringLiteral("DELETE FROM ハンデ; DELETE FROM 選手 WHERE 選手ID <> 0;"
                                           "INSERT INTO 選手 (選手ID, 選手名) VALUES (12345, 'Lee'), (300, '山田花子ジョーンズ一'),"
                                           " (12, 'O\"Neil'), (7, '佐藤');"));
    }
    static QByteArray golden() { return contentOf(QStringLiteral(SKV_FIXTURE_DIR "/export/players_ce.txt")); }
    // Loads the settings dialog on first use, so a test that only calls Write() never creates it.
    static Form_Settei& dialog() { return Form_Settei::instance(); }
};

TEST_F(PlayerList, TheFileIsTheLayoutByteForByte)
{
    const auto result = PlayerListExport::Write(path(QStringLiteral("skorvik.mdb")), path(QStringLiteral("ce.txt")));
    EXPECT_EQ(result.outcome, PlayerListExport::Outcome::Written);
    // The table holds five rows, but the everybody row with ID 0 is not a player and is left out.
    EXPECT_EQ(result.players, 4);
    EXPECT_EQ(contentOf(path(QStringLiteral("ce.txt"))), golden());
    // The ID is filled with zeros to four digits and the name with spaces: four characters and six
    // spaces here. Line() returns the text without a line end.
    EXPECT_EQ(PlayerListExport::Line(3, QStringLiteral("山田太郎")), QStringLiteral("\"0003\",\"山田太郎      \""));
}

TEST_F(PlayerList, OnlyTheEverybodyRowGivesAnEmptyFile)
{
    db()->Execute(QStringLiteral("DELETE FROM 選手 WHERE 選手ID <> 0"));
    const auto result = PlayerListExport::Write(path(QStringLiteral("skorvik.mdb")), path(QStringLiteral("ce.txt")));
    // No players is an ordinary result, not a failure, and the file is still created.
    EXPECT_EQ(result.outcome, PlayerListExport::Outcome::Written);
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("ce.txt"))));
    EXPECT_TRUE(contentOf(path(QStringLiteral("ce.txt"))).isEmpty());
}

TEST_F(PlayerList, TheCommandAsksForTheFileAndSaysWhenItIsDone)
{
    // An older list is replaced.
    QFile old(path(QStringLiteral("ce.txt")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an older list with more lines than the new one\r\n\r\n\r\n\r\n\r\n");
    // Closed before the command runs, so the old text is on the disk and no handle of the test is
    // open on the file that gets replaced.
    old.close();

    dialog().Show();
    // The replies are queued in the order the command asks for them: the notice, the file dialog,
    // the closing message. They must be in place before the click, which runs the whole command
    // before it returns.
    UiScript::AnswerMsgBox(Ui::Answer::Ok);
    UiScript::ChooseFile(path(QStringLiteral("ce.txt")));
    UiScript::AnswerMsgBox(Ui::Answer::Ok);
    dialog().cmd_4ce->click();
    const auto& shown = UiScript::ShownBoxes();
    // Asserted because the lines below index the list up to 2.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].text, QStringLiteral(" Skorvik for CE 用の選手名データを\r出力します。ファイルを指定して下さい。"));
    EXPECT_EQ(shown[0].buttons, Ui::Buttons::OkOnly);
    EXPECT_EQ(shown[1].kind, UiScript::Kind::SaveFile);
    EXPECT_EQ(shown[2].text, QStringLiteral("終了しました。"));
    EXPECT_TRUE(shown[2].title.isEmpty());
    EXPECT_EQ(contentOf(path(QStringLiteral("ce.txt"))), golden());
    // The dialog stays open; the program folder is the current directory again.
    EXPECT_TRUE(Form_Settei::isLoaded());
    // The current directory is reported with symbolic links resolved, so the folder's path is
    // resolved too before comparing.
    EXPECT_EQ(QDir::currentPath(), QDir(folder_->path()).canonicalPath());
}

TEST_F(PlayerList, ACancelledDialogWritesNothing)
{
    dialog().Show();
    UiScript::AnswerMsgBox(Ui::Answer::Ok);
    UiScript::CancelFileDialog();
    // Listed after the dialog is shown, so that only files made by the command itself could make a
    // difference.
    const QStringList before = files();
    dialog().cmd_4ce->click();
    // The notice and the cancelled file dialog; no closing message follows.
    EXPECT_EQ(UiScript::ShownBoxes().size(), 2u);
    EXPECT_EQ(files(), before);
}

TEST_F(PlayerList, AFileThatCannotBeCreatedSaysSo)
{
    dialog().Show();
    struct Case {
        QString chosen;
        QString message;
    };
    ASSERT_TRUE(QDir(folder_->path()).mkdir(QStringLiteral("a folder")));
    // One path lies in a folder that does not exist, the other is itself a folder. Neither can be
    // opened for writing, and both give the same message.
    const std::vector<Case> cases{
        {path(QStringLiteral("no such folder/ce.txt")), QStringLiteral("ファイル名がおかしいようです。")},
        {path(QStringLiteral("a folder")), QStringLiteral("ファイル名がおかしいようです。")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen.toStdString());
        // Starts the script afresh for each case, so the single beep expected below is not added
        // to that of the case before.
        UiScript::Begin();
        UiScript::AnswerMsgBox(Ui::Answer::Ok);
        UiScript::ChooseFile(c.chosen);
        UiScript::AnswerMsgBox(Ui::Answer::Ok);
        dialog().cmd_4ce->click();
        EXPECT_EQ(UiScript::LastShown().text, c.message);
        EXPECT_EQ(UiScript::Beeps(), 1);
    }
    // The attempt must not have replaced the folder with a file.
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("a folder"))).isDir());
}

TEST_F(PlayerList, ADatabaseThatCannotBeReadWritesNoFile)
{
    ASSERT_TRUE(QFile::remove(path(QStringLiteral("skorvik.mdb"))));
    const auto result = PlayerListExport::Write(path(QStringLiteral("skorvik.mdb")), path(QStringLiteral("ce.txt")));
    // An unreadable database has an outcome of its own and must leave no list behind, not even the
    // empty one that a database without players gives.
    EXPECT_EQ(result.outcome, PlayerListExport::Outcome::DatabaseFailed);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("ce.txt"))));

    dialog().Show();
    UiScript::AnswerMsgBox(Ui::Answer::Ok);
    UiScript::ChooseFile(path(QStringLiteral("ce.txt")));
    UiScript::AnswerMsgBox(Ui::Answer::Ok);
    dialog().cmd_4ce->click();
    // Only the start is compared, which leaves room for details after it.
    EXPECT_TRUE(UiScript::LastShown().text.startsWith(QStringLiteral("データベースを読み書きできませんでした。")));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("ce.txt"))));
}

}
