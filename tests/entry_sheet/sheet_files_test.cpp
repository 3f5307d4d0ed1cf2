// The night's backup, rewritten at every sheet shown, kept apart from an
// older night's backup, and told once when it cannot be written; the export
// of a data-exchange file with its questions, refusals and messages.
#include "SheetWindowFixture.h"

#include "entry/nightfiles/NightFile.h"

#include <QDir>
#include <QFile>

namespace {

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class SheetFiles : public SheetWindowTest {
protected:
    QString file(const QString& name) const { return folder_->file(name); }
    // The file as the night's writer would write it, compared through its parse.
    static std::optional<NightFiles::NightData> read(const QString& path)
    {
        return NightFiles::ReadNight(path, NightFiles::Layout::Dat);
    }
};

TEST_F(SheetFiles, EverySheetShownRewritesTheNightsBackup)
{
    const QString backup = file(QStringLiteral("B_020126.bup"));
    ASSERT_TRUE(QFile::exists(backup));
    marks("X 7 /");
    chooseSlot(1, 2);
    marks("9");
    chooseSlot(1, 1);
    const auto night = read(backup);
    ASSERT_TRUE(night);
    ASSERT_EQ(night->players.size(), 3u);
    EXPECT_EQ(night->games, 4);
    EXPECT_EQ(night->players[0].name, QStringLiteral("佐藤        "));
    EXPECT_EQ(night->players[0].games[0].BoxCode, Sheet(0, 0).BoxCode);
    EXPECT_EQ(night->players[0].games[0].FrameScore, Sheet(0, 0).FrameScore);
    EXPECT_EQ(night->players[1].games[0].BoxCode[0], 9);
    EXPECT_EQ(night->players[1].venue, 1);
    EXPECT_EQ(night->players[1].year, 2002);
    EXPECT_EQ(bytesOf(backup).count("\r\n"), 2 + 3 * (5 + 117 * 4));
    // The button writes it at once.
    marks("8");
    sheet().Cmd_Data_IO[2]->click();
    EXPECT_EQ(read(backup)->players[0].games[0].BoxCode[4], 8);
    EXPECT_TRUE(takeBoxes().empty());
    EXPECT_EQ(QDir::currentPath(), QDir(folder_->path()).absolutePath());
}

TEST_F(SheetFiles, ABackupThatCannotBeWrittenIsToldOnceAndLosesNothing)
{
    const QString backup = file(QStringLiteral("B_020126.bup"));
    ASSERT_TRUE(QFile::remove(backup));
    ASSERT_TRUE(QDir(folder_->path()).mkdir(QStringLiteral("B_020126.bup"))); // no file can go there
    marks("X");
    chooseSlot(1, 2);
    chooseSlot(1, 1);
    std::vector<ShownBox> told = takeBoxes();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].text, QStringLiteral("自動保存ファイル B_020126.bup を書き込めませんでした。\r入力したデータは失われていません。"));
    EXPECT_EQ(told[0].beepsBefore, 1);
    EXPECT_EQ(Sheet(0, 0).BoxCode[0], MarkCode::Strike);
    chooseSlot(1, 3);
    EXPECT_TRUE(takeBoxes().empty());

    // Once it can be written again it is, and a later failure is told again.
    ASSERT_TRUE(QDir(folder_->path()).rmdir(QStringLiteral("B_020126.bup")));
    chooseSlot(1, 1);
    EXPECT_TRUE(takeBoxes().empty());
    EXPECT_EQ(read(backup)->players[0].games[0].BoxCode[0], MarkCode::Strike);
    ASSERT_TRUE(QFile::remove(backup));
    ASSERT_TRUE(QDir(folder_->path()).mkdir(QStringLiteral("B_020126.bup")));
    chooseSlot(1, 2);
    EXPECT_EQ(takeBoxes().size(), 1u);
}

TEST_F(SheetFiles, ExportWritesTheNightUnderTheTypedNumber)
{
    marks("X X X X X X X X X X X X");
    for (int s : {1, 2})
        for (int g = 0; g <= MaxGame; ++g) {
            CurSlot = int16_t(s);
            CurGame = int16_t(g);
            sheet().New_score();
            marks("9 - 9 - 9 - 9 - 9 - 9 - 9 - 9 - 9 - 9 -");
        }
    for (int g = 1; g <= MaxGame; ++g) {
        CurSlot = 0;
        CurGame = int16_t(g);
        sheet().New_score();
        marks("X X X X X X X X X X X X");
    }
    UiScript::AnswerInputBox(QStringLiteral("12"));
    sheet().menu_data[0]->trigger();
    const UiScript::Shown& input = UiScript::ShownBoxes().at(UiScript::ShownBoxes().size() - 2);
    EXPECT_EQ(input.kind, UiScript::Kind::InputBox);
    EXPECT_EQ(input.text, QStringLiteral("他のコンピュータで\r読み込むときの\r番号を入力して\rください。"));
    EXPECT_EQ(input.title, QStringLiteral("データ番号の入力"));
    EXPECT_EQ(input.defaultText, QStringLiteral("000000"));
    EXPECT_EQ(takeBoxTexts(), QStringList({"ファイルへのデータの書き出しが終了しました\rファイル番号は　12　です。"}));
    EXPECT_EQ(bytesOf(file(QStringLiteral("B_000012.dat"))), bytesOf(file(QStringLiteral("B_020126.bup"))));
    EXPECT_EQ(read(file(QStringLiteral("B_000012.dat")))->players.size(), 3u);
    EXPECT_TRUE(sheet().Visible());
    EXPECT_TRUE(lineup().Visible());
    EXPECT_EQ(QDir::currentPath(), QDir(folder_->path()).absolutePath());

    // A longer answer names the file by its first six characters; the message
    // shows it whole. An existing file is replaced.
    UiScript::AnswerInputBox(QStringLiteral("1234567"));
    sheet().Cmd_Data_IO[0]->click();
    EXPECT_EQ(takeBoxTexts(), QStringList({"ファイルへのデータの書き出しが終了しました\rファイル番号は　1234567　です。"}));
    EXPECT_TRUE(QFile::exists(file(QStringLiteral("B_123456.dat"))));
}

TEST_F(SheetFiles, ExportAsksAboutUnfinishedGamesAndRefusesBadNames)
{
    marks("X 7"); // a game partly entered
    UiScript::AnswerMsgBox(Ui::Answer::Yes);
    sheet().Cmd_Data_IO[0]->click();
    EXPECT_EQ(UiScript::LastShown().text, QStringLiteral("入力されていないデータがある可能性があります。入力に戻りますか？"));
    EXPECT_EQ(UiScript::LastShown().buttons, Ui::Buttons::YesNo);
    EXPECT_EQ(UiScript::LastShown().icon, Ui::Icon::Exclamation);
    EXPECT_EQ(UiScript::LastShown().defaultButton, 1);
    EXPECT_TRUE(sheet().Visible());
    EXPECT_TRUE(lineup().Visible());

    // No goes on; a name that is no plain file name is refused, nothing written.
    const QStringList before = QDir(folder_->path()).entryList(QDir::Files);
    for (const char* answer : {"../x", "a/b", "a:b"}) {
        UiScript::AnswerMsgBox(Ui::Answer::No);
        UiScript::AnswerInputBox(QString::fromUtf8(answer));
        sheet().Cmd_Data_IO[0]->click();
        const std::vector<ShownBox> shown = takeBoxes();
        ASSERT_EQ(shown.size(), 1u) << answer;
        EXPECT_EQ(shown[0].text, QStringLiteral("ファイル名がおかしいようです。"));
        EXPECT_EQ(QDir(folder_->path()).entryList(QDir::Files), before) << answer;
        EXPECT_TRUE(sheet().Visible());
        EXPECT_TRUE(lineup().Visible());
    }
    EXPECT_FALSE(QFile::exists(QDir(folder_->path()).filePath(QStringLiteral("../x.dat"))));

    // Cancelled: nothing written, both windows back.
    UiScript::AnswerMsgBox(Ui::Answer::No);
    UiScript::AnswerInputBox(QString());
    sheet().Cmd_Data_IO[0]->click();
    EXPECT_TRUE(takeBoxes().empty());
    EXPECT_EQ(QDir(folder_->path()).entryList(QDir::Files), before);
    EXPECT_TRUE(sheet().Visible());

    // A file that cannot be written is told; the night stays.
    ASSERT_TRUE(QDir(folder_->path()).mkdir(QStringLiteral("B_000013.dat")));
    UiScript::AnswerMsgBox(Ui::Answer::No);
    UiScript::AnswerInputBox(QStringLiteral("13"));
    sheet().Cmd_Data_IO[0]->click();
    EXPECT_EQ(takeBoxTexts(), QStringList({"データファイル B_000013.dat を書き込めませんでした。\r入力したデータは失われていません。"}));
    EXPECT_EQ(Sheet(0, 0).BoxCode[0], MarkCode::Strike);
}

// An unsaved night of the same date is never overwritten by this night's backup.
class SheetOverOlderBackup : public SheetWindowTest {
protected:
    void beforeScoreEntry() override
    {
        writeFile(QStringLiteral("B_020126.bup"), "older night");
        writeFile(QStringLiteral("B_020126-1.bup"), "oldest night");
    }
    void writeFile(const QString& name, const QByteArray& bytes)
    {
        QFile f(folder_->file(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
};

TEST_F(SheetOverOlderBackup, TheOlderBackupIsKeptUnderTheNextFreeName)
{
    EXPECT_EQ(bytesOf(folder_->file(QStringLiteral("B_020126-1.bup"))), QByteArray("oldest night"));
    EXPECT_EQ(bytesOf(folder_->file(QStringLiteral("B_020126-2.bup"))), QByteArray("older night"));
    marks("X");
    sheet().Cmd_Data_IO[2]->click();
    const auto night = NightFiles::ReadNight(folder_->file(QStringLiteral("B_020126.bup")), NightFiles::Layout::Dat);
    ASSERT_TRUE(night);
    EXPECT_EQ(night->players.size(), 3u);
}

} // namespace
