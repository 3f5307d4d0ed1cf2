// A backup left behind by a night that was stored (the program ended between
// the save and the backup's deletion) is offered when the next night of that
// date opens; reading it in would store its games twice, so the import asks
// first, No preselected.
#include "EdgeWindowFixture.h"

namespace {

const QString Offer = QStringLiteral("同じ日付のデータで、\r\n保存されていないデータがあります。\r\n読み込みますか？");

class StoredNightBackup : public EdgeWindowTest {
protected:
    void beforeScoreEntry() override
    {
        db()->ExecuteScript(QStringLiteral("INSERT INTO 試合 (試合ID, シーズンID, 試合, 試合日) "
                                           "VALUES (40, 1, 3, '2002-01-26');"));
        backup_ = folder_->file(QStringLiteral("B_020126.bup"));
        ASSERT_TRUE(NightFiles::WriteLines(backup_, DatLines({{5, Padded10("渡辺"), 4, "X.X.X", 60}}, 4, 1, 2002, 1, 26)));
        UiScript::AnswerMsgBox(Ui::Answer::Yes);
        UiScript::ChooseFile(backup_);
        UiScript::AnswerMsgBox(answer());
    }
    virtual Ui::Answer answer() const = 0;
    QString backup_;
};

class StoredNightBackupRefused : public StoredNightBackup {
    Ui::Answer answer() const override { return Ui::Answer::No; }
};
class StoredNightBackupTaken : public StoredNightBackup {
    Ui::Answer answer() const override { return Ui::Answer::Yes; }
};

TEST_F(StoredNightBackupRefused, TheUserIsAskedAndNoReadsNothing)
{
    const std::vector<UiScript::Shown>& shown = UiScript::ShownBoxes();
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0].text, Offer);
    EXPECT_EQ(shown[1].kind, UiScript::Kind::OpenFile);
    EXPECT_TRUE(shown[2].text.contains(QStringLiteral("すでにデータベースに保存されています"))) << shown[2].text.toStdString();
    EXPECT_EQ(shown[2].buttons, Ui::Buttons::YesNo);
    EXPECT_EQ(shown[2].defaultButton, 2);
    // The backup that was not read stays, and the user is told where.
    EXPECT_TRUE(shown[3].text.contains(QStringLiteral("B_020126-1.bup"))) << shown[3].text.toStdString();
    EXPECT_TRUE(QFileInfo::exists(folder_->file(QStringLiteral("B_020126-1.bup"))));
    EXPECT_EQ(LastSlot, 35);
    EXPECT_EQ(UiScript::PendingAnswers(), 0);
}

TEST_F(StoredNightBackupTaken, YesReadsItIn)
{
    EXPECT_EQ(LastSlot, 41);
    EXPECT_EQ(SlotPlayerID[36], 5);
}

}
