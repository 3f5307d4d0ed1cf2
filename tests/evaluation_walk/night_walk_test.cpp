// A whole club night through the windows, headless, on a temporary program
// folder: the launcher, the set-up, the lineup, score entry, the evaluation,
// the save, and the launcher again with the new count; and the evaluation's
// ways back to score entry and out of the night.
#include "../entry_night/NightFixture.h"
#include "entry/forms/Form_Player.h"
#include "entry/forms/Form_Siai.h"
#include "entry/forms/form_main.h"
#include "evaluation/forms/Form_Data.h"
#include "evaluation/forms/Form_NormalDATA.h"
#include "evaluation/forms/Form_QZB.h"
#include "frame/forms/Form_Start.h"
#include "platform/gui/data/DataGrid.h"

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QLineEdit>
#include <QToolButton>

namespace {

class NightWalk : public NightTest {
protected:
    // Launcher → set-up (new match, season 1, venue 2, match number 3) →
    // lineup with 佐藤 and 鈴木 → score entry.
    void startNight()
    {
        Form_Start& launcher = Form_Start::instance();
        launcher.Show();
        DataCount = rows(QStringLiteral("データ項目"));
        launcher.menu_input->trigger();
        Form_Siai& setup = Form_Siai::instance();
        setup.Cmd_New->click();
        ASSERT_TRUE(setup.DBGrid1->ClickLine(1));
        ASSERT_TRUE(setup.DBGrid2->ClickLine(1));
        setup.HSc_siai->setValue(3);
        setup.cmd_siaiOK->click();
        ASSERT_FALSE(Form_Siai::isLoaded());
        Form_Player& lineup = Form_Player::instance();
        for (int row : {1, 2}) {
            ASSERT_TRUE(lineup.DBG_Sensyu->ClickLine(row));
            lineup.Pct_ADD->click();
        }
        lineup.Cmd_InpMARK->click();
        QApplication::processEvents();
        ASSERT_TRUE(form_main::isLoaded());
    }

    // Marks clicked into the shown game, one code per ball.
    static void enter(std::initializer_list<int> codes)
    {
        for (int code : codes) {
            form_main::instance().Cmd_MARK(code)->click();
            QApplication::processEvents();
        }
    }
    static void enterRepeated(std::initializer_list<int> frame, int frames)
    {
        for (int i = 0; i < frames; ++i)
            enter(frame);
    }
    static void nextPlayer()
    {
        form_main::instance().Pct_moveSEN[1]->click();
        QApplication::processEvents();
    }

    // 佐藤 bowls a perfect game, 鈴木 nine and a miss in every frame.
    void enterTwoGames()
    {
        enterRepeated({MarkCode::Strike}, 12);
        nextPlayer();
        enterRepeated({9, MarkCode::Miss}, 10);
    }

    static void handOff()
    {
        form_main::instance().Cmd_TOKEI->click();
        QApplication::processEvents();
    }

    static bool shown(ChildWindow* w) { return w && w->Visible(); }
};

TEST_F(NightWalk, FromTheLauncherThroughEntryAndEvaluationToTheSavedNight)
{
    startNight();
    enterTwoGames();
    const QString backup = folder_->file(QStringLiteral("B_310709.bup"));
    EXPECT_TRUE(QFileInfo::exists(backup));

    handOff();
    ASSERT_TRUE(shown(Form_Data::loadedInstance())) << takeBoxTexts().join(" | ").toStdString();
    EXPECT_FALSE(shown(form_main::loadedInstance()));
    EXPECT_FALSE(shown(Form_Player::loadedInstance()));
    takeBoxes();
    EXPECT_EQ(PlayersInGame[0], 2);
    EXPECT_EQ(GameCount, 1);

    Form_Data& evaluation = Form_Data::instance();
    EXPECT_FALSE(evaluation.Cmd_File->isEnabled());
    evaluation.Cmd_Data->click();
    EXPECT_TRUE(evaluation.Cmd_File->isEnabled());
    EXPECT_TRUE(QFileInfo::exists(folder_->file(QStringLiteral("SD-1-3.txt"))));
    const int before = rows(QStringLiteral("データ項目"));
    evaluation.Cmd_File->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(takeBoxTexts(), QStringList{QStringLiteral("ファイルへの書き込みが終了しました。\r"
                                                         "書き込んだ人数は2人で、データの合計数は2件でした。")});

    EXPECT_EQ(rows(QStringLiteral("データ項目")), before + 2);
    EXPECT_EQ(column(QStringLiteral("SELECT S10 FROM データ項目 WHERE 試合ID = 4 ORDER BY ID"), QStringLiteral("S10")),
              (QStringList{"300", "90"}));
    EXPECT_EQ(column(QStringLiteral("SELECT １着ID FROM 試合 WHERE 試合ID = 4"), QStringLiteral("１着ID")),
              QStringList{"1"});
    EXPECT_FALSE(QFileInfo::exists(backup));
    EXPECT_FALSE(Form_Data::isLoaded());
    EXPECT_FALSE(Form_Player::isLoaded());
    EXPECT_FALSE(form_main::isLoaded());
    ASSERT_TRUE(shown(Form_Start::loadedInstance()));
    EXPECT_EQ(Form_Start::instance().Lbl_all_data->text(), QString::number(before + 2));
}

TEST_F(NightWalk, BackToEntryThenEvaluateAgainThenDiscard)
{
    startNight();
    enterTwoGames();
    handOff();
    takeBoxes();
    ASSERT_TRUE(shown(Form_Data::loadedInstance()));
    Form_Data::instance().Cmd_Data->click();
    Form_Data::instance().cmd_back[0]->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(shown(form_main::loadedInstance()));
    EXPECT_TRUE(shown(Form_Player::loadedInstance()));

    // A second game for the player shown: the next hand-off takes it in.
    form_main::instance().Pct_moveGAM[1]->click();
    QApplication::processEvents();
    ASSERT_EQ(CurGame, 1);
    const int row = CurSlot + 1; // slots 0 and 1 are rows 1 and 2
    enterRepeated({8, MarkCode::Spare}, 10);
    enter({MarkCode::Strike});
    handOff();
    takeBoxes();
    ASSERT_TRUE(shown(Form_Data::loadedInstance()));
    EXPECT_EQ(GameCount, 2);
    Form_Data& evaluation = Form_Data::instance();
    EXPECT_FALSE(evaluation.Cmd_File->isEnabled()); // a fresh evaluation: calculate first
    evaluation.Cmd_Data->click();
    EXPECT_EQ(evaluation.Results().GameResults[row][2].FrameScore[10], 182);

    UiScript::AnswerMsgBox(Ui::Answer::Yes);
    evaluation.cmd_back[1]->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Form_Data::isLoaded());
    EXPECT_FALSE(form_main::isLoaded());
    EXPECT_FALSE(Form_Player::isLoaded());
    EXPECT_TRUE(shown(Form_Start::loadedInstance()));
    EXPECT_EQ(rows(QStringLiteral("SELECT * FROM データ項目 WHERE 試合ID = 4")), 0);
    EXPECT_TRUE(QFileInfo::exists(folder_->file(QStringLiteral("B_310709.bup"))));
}

}
