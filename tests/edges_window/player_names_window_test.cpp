// Names and IDs where players are registered: the lineup's newcomer entry
// and its list, and the player registry refuse a name the night files
// cannot give back or the everybody row's, with the reason; a newcomer gets
// a free ID when the highest one is taken; and a night recovered from its
// own backup brings every player back as himself.
#include "../entry_night/WindowFixtures.h"
#include "EdgeWindowFixture.h"

#include "entry/forms/Form_NewPlayer.h"
#include "platform/gui/data/DataControl.h"

namespace {

const char* const RefusedNames[][2] = {
    {"Élodie", "「É」"},
    {"ABCDEFGHIJKL", "10文字"},
    {"全　員", "全選手"},
    {"山田\n花子", "制御文字"},
};

class LineupNames : public LineupTest {};

TEST_F(LineupNames, ANewcomerWithANameTheFilesCannotHoldIsRefusedWithTheReason)
{
    w().Cmd_newPlayer_Click();
    for (const auto& bad : RefusedNames) {
        SCOPED_TRACE(bad[0]);
        w().Txt_NAME->setText(QString::fromUtf8(bad[0]));
        w().Txt_HCP[0]->setText(QStringLiteral("10"));
        const int beeps = UiScript::Beeps();
        w().Cmd_OK[0]->click();
        const auto shown = takeBoxes();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_TRUE(shown[0].text.contains(QString::fromUtf8(bad[1]))) << shown[0].text.toStdString();
        EXPECT_EQ(shown[0].beepsBefore, beeps + 1);
        EXPECT_EQ(w().EntryState(), Form_Player::Entry::NewPlayer);
    }
    EXPECT_EQ(rows(QStringLiteral("選手")), 7);
    EXPECT_EQ(SlotPlayerID[0], -1);
}

TEST_F(LineupNames, TheListsAppendLineRefusesSuchNamesToo)
{
    DataGrid* list = w().DBG_Sensyu;
    const int append = list->AppendLine();
    ASSERT_TRUE(list->TypeIntoCell(append, 0, QStringLiteral("20")));
    EXPECT_FALSE(list->TypeIntoCell(append, 1, QStringLiteral("全　員")));
    const auto shown = takeBoxes();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].text.contains(QStringLiteral("全選手")));
}

TEST_F(LineupNames, ANewcomerGetsAFreeIdWhenTheHighestIsTaken)
{
    db()->ExecuteScript(QStringLiteral("INSERT INTO 選手 (選手ID, 選手名) VALUES (32767, '最後');"));
    w().Cmd_newPlayer_Click();
    EXPECT_EQ(w().txt_ID->text(), QStringLiteral("7"));
    w().Txt_NAME->setText(QStringLiteral("山田"));
    w().Txt_HCP[0]->setText(QStringLiteral("10"));
    w().Cmd_OK_Click(0);
    EXPECT_TRUE(takeBoxes().empty());
    EXPECT_EQ(SlotPlayerID[0], 7);
    EXPECT_EQ(column(QStringLiteral("SELECT 選手名 FROM 選手 WHERE 選手ID = 7"), QStringLiteral("選手名")),
              QStringList{QStringLiteral("山田")});
}

class RegistryNames : public NightTest {};

TEST_F(RegistryNames, ThePlayerRegistryRefusesUnfitNamesAndIds)
{
    Form_NewPlayer& w = Form_NewPlayer::instance();
    w.Show();
    DataGrid* grid = w.DBG_Sensyu;
    for (const auto& bad : RefusedNames) {
        SCOPED_TRACE(bad[0]);
        EXPECT_FALSE(grid->TypeIntoCell(2, 1, QString::fromUtf8(bad[0])));
        const auto shown = takeBoxes();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_TRUE(shown[0].text.contains(QString::fromUtf8(bad[1]))) << shown[0].text.toStdString();
    }
    for (const char* id : {"-5", "0", "40000"}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(grid->TypeIntoCell(2, 0, QString::fromLatin1(id)));
        const auto shown = takeBoxes();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_TRUE(shown[0].text.contains(QStringLiteral("32767"))) << shown[0].text.toStdString();
    }
    w.cmd_back_Click();
    EXPECT_EQ(column(QStringLiteral("SELECT 選手ID, 選手名 FROM 選手 WHERE 選手ID = 2"), QStringLiteral("選手名")),
              QStringList{QStringLiteral("鈴木")});
}

// Players registered before names were checked: a twelve-character name next
// to one that is its first ten, and a name outside the code page.
class OwnBackupRecovery : public EdgeWindowTest {
protected:
    void beforeScoreEntry() override
    {
        db()->ExecuteScript(QStringLiteral("INSERT INTO 選手 (選手ID, 選手名) VALUES "
                                           "(17, 'ABCDEFGHIJKL'), (18, 'ABCDEFGHIJ'), (19, 'Élodie'), (20, '?lodie');"));
        // The night of an earlier run as its backup holds it.
        const QString backup = folder_->file(QStringLiteral("B_020126.bup"));
        ASSERT_TRUE(NightFiles::WriteLines(
            backup, DatLines({{17, QStringLiteral("ABCDEFGHIJ"), 0, "X.X", 20}, {19, Padded10(QStringLiteral("?lodie")), 0, "9-", 9}},
                             4, 1, 2002, 1, 26)));
        UiScript::AnswerMsgBox(Ui::Answer::Yes);
        UiScript::ChooseFile(backup);
    }
};

TEST_F(OwnBackupRecovery, EveryPlayerComesBackAsHimselfWithoutAQuestion)
{
    const std::vector<UiScript::Shown>& shown = UiScript::ShownBoxes();
    ASSERT_EQ(shown.size(), 2u) << shown.back().text.toStdString(); // the offer and the dialog
    ASSERT_EQ(LastSlot, 41);
    EXPECT_EQ(SlotPlayerID[36], 17);
    EXPECT_EQ(SlotPlayerID[37], 19);
    EXPECT_EQ(rows(QStringLiteral("選手")), 11);
}

}
