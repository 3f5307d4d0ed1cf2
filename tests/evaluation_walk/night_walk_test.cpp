// A whole club night through the windows, headless, on a temporary program
// folder: the launcher, the set-up, the lineup, score entry, the evaluation,
// the save, and the launcher again with the new count; and the evaluation's
// ways back to score entry and out of the night.
#include "../entry_night/NightFixture.h"
#include "entry/forms/Form_INFO.h"
#include "entry/forms/Form_Player.h"
#include "entry/forms/Form_Siai.h"
#include "entry/forms/form_main.h"
#include "evaluation/forms/Form_Data.h"
#include "evaluation/forms/Form_NormalDATA.h"
#include "evaluation/forms/Form_QZB.h"
#include "frame/forms/Form_Start.h"
#include "frame/forms/Form_Wait.h"
#include "platform/gui/data/DataGrid.h"
#include "platform/text/Cp932.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QListWidget>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QLineEdit>
#include <QToolButton>

#include <sqlite3.h>

namespace {

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every row of a statement, its fields joined by "|", or `between` for the box columns.
QStringList storedRows(const QString& sql, const QString& between = QStringLiteral("|"))
{
    auto rs = dao::Database::Open(QStringLiteral("skorvik.mdb"))->OpenRecordset(sql, dao::RecordsetType::Snapshot);
    QStringList out;
    for (; !rs->AtEOF(); rs->MoveNext()) {
        QStringList fields;
        for (int i = 0; i < rs->FieldCount(); ++i)
            fields << rs->Field(i).toString();
        out << fields.join(between);
    }
    return out;
}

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
    // Marks typed on the keyboard, as the user types them: each character
    // pressed and released at the widget that has the focus.
    static void type(const QString& text)
    {
        for (QChar c : text) {
            QApplication::processEvents();
            QWidget* target = QApplication::focusWidget();
            ASSERT_NE(target, nullptr);
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(target, &press);
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(QApplication::focusWidget(), &release);
        }
        QApplication::processEvents();
    }
    static void nextPlayer()
    {
        form_main::instance().Pct_moveSEN[1]->click();
        QApplication::processEvents();
    }
    static void previousPlayer()
    {
        form_main::instance().Pct_moveSEN[0]->click();
        QApplication::processEvents();
    }
    static void nextGame()
    {
        form_main::instance().Pct_moveGAM[1]->click();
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

// Two players, two game columns: 佐藤 (handicap 10) types a perfect game and
// clicks 9 and a spare in every frame with a 9 to end (190); 鈴木 (handicap 20)
// types 7, spare, then nine frames of 9 and a miss (100), and no second game.
TEST_F(NightWalk, FromTheLauncherThroughEntryAndEvaluationToTheSavedNight)
{
    startNight();
    type(QStringLiteral("************"));
    nextPlayer();
    type(QStringLiteral("7/9-9-9-9-9-9-9-9-9-"));
    previousPlayer();
    nextGame();
    enterRepeated({9, MarkCode::Spare}, 10);
    enter({9});
    const QString backup = folder_->file(QStringLiteral("B_310709.bup"));
    EXPECT_TRUE(QFileInfo::exists(backup));

    handOff();
    ASSERT_TRUE(shown(Form_Data::loadedInstance())) << takeBoxTexts().join(" | ").toStdString();
    EXPECT_FALSE(shown(form_main::loadedInstance()));
    EXPECT_FALSE(shown(Form_Player::loadedInstance()));
    EXPECT_FALSE(shown(Form_INFO::loadedInstance()));
    takeBoxes();
    EXPECT_EQ(PlayersInGame[0], 2);
    EXPECT_EQ(GameCount, 2);

    // The award window and the points list are asked for: the night's figures.
    Form_Data& evaluation = Form_Data::instance();
    evaluation.Chk_Data[0]->setChecked(true);
    evaluation.Chk_Data[1]->setChecked(true);
    EXPECT_FALSE(evaluation.Cmd_File->isEnabled());
    evaluation.Cmd_Data->click();
    EXPECT_TRUE(takeBoxTexts().isEmpty());
    EXPECT_TRUE(evaluation.Cmd_File->isEnabled());
    ASSERT_TRUE(shown(Form_NormalDATA::loadedInstance()));
    ASSERT_TRUE(shown(Form_QZB::loadedInstance()));
    const Form_NormalDATA& awards = Form_NormalDATA::instance();
    const QString sato = QStringLiteral("佐藤").leftJustified(10), suzuki = QStringLiteral("鈴木").leftJustified(10);
    // With two players the booby prize goes to the first: the second-to-last of two.
    const QString winners[6][2] = {{sato, "310"}, {sato, "300"}, {sato, "12"}, {sato, "10"}, {sato, "245"},
                                   {sato, "245"}};
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(awards.Txt_NAME[k]->text(), winners[k][0]) << k;
        EXPECT_EQ(awards.Txt_Ten[k]->text(), winners[k][1]) << k;
    }
    const QListWidget* points = Form_QZB::instance().List_qzb;
    ASSERT_EQ(points->count(), 2);
    EXPECT_EQ(points->item(0)->text(), "１着    11p   " + sato + "    ");
    EXPECT_EQ(points->item(1)->text(), "２着    00p   " + suzuki + "    ");
    const QString resultLines = "2031年7月9日 の試合結果です。\r\n"
                                "順位　 素点　競技点　優Ｐ 　選手名\r\n"
                                "１着   300 >> 310点  11p   " + sato + "\r\n"
                                "２着   100 >> 120点  00p   " + suzuki + "\r\n";
    const QString resultFile = folder_->file(QStringLiteral("SD-1-3.txt"));
    EXPECT_EQ(fileBytes(resultFile), Cp932::encode(resultLines));

    const int before = rows(QStringLiteral("データ項目"));
    evaluation.Cmd_File->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(takeBoxTexts(), QStringList{QStringLiteral("ファイルへの書き込みが終了しました。\r"
                                                         "書き込んだ人数は2人で、データの合計数は3件でした。")});

    // Three player-games, each three rows under one new ID; 鈴木's empty
    // second column is not stored.
    const QStringList games{"15|1|1", "16|1|2", "17|2|1"};
    EXPECT_EQ(storedRows("SELECT ID, 選手ID, ｹﾞｰﾑ FROM マーク WHERE 試合ID = 4 ORDER BY ID"), games);
    EXPECT_EQ(storedRows("SELECT ID, 選手ID, ゲーム FROM フレーム WHERE 試合ID = 4 ORDER BY ID"), games);
    EXPECT_EQ(storedRows("SELECT ID, 選手ID, ｹﾞｰﾑ FROM データ項目 WHERE 試合ID = 4 ORDER BY ID"), games);
    EXPECT_EQ(rows(QStringLiteral("データ項目")), before + 3);
    // データ項目: points and placing on the best game with handicap, the upper
    // half of each game (a game of one player has none), counts, ranks.
    EXPECT_EQ(storedRows("SELECT 優Ｐ, 上位, S10, ST, SP, SPF, ｽﾌﾟﾘｯﾄ, 当日, 入賞, 競技点, HCP, 人数, 順位, 試合日, 会場ID "
                         "FROM データ項目 WHERE 試合ID = 4 ORDER BY ID"),
              (QStringList{"11|1|300|12|0|0|0|1|１着  |310|10|2|1|2031-07-09|2",
                           "0|0|190|0|10|0|0|0|    |200|10|1|1|2031-07-09|2",
                           "0|0|100|0|1|9|0|1|２着  |120|20|2|2|2031-07-09|2"}));
    // マーク: the running scores and the box texts as the sheet showed them.
    QString perfect, spares, typed;
    for (int f = 1; f <= 10; ++f) {
        perfect += QString::number(30 * f) + "|";
        spares += QString::number(19 * f) + "|";
        typed += QString::number(f == 1 ? 19 : 19 + 9 * (f - 1)) + "|";
    }
    perfect.chop(1);
    spares.chop(1);
    typed.chop(1);
    EXPECT_EQ(storedRows("SELECT S1, S2, S3, S4, S5, S6, S7, S8, S9, S10 FROM マーク WHERE 試合ID = 4 ORDER BY ID"),
              (QStringList{perfect, spares, typed}));
    const QString boxes = "SELECT M11, M12, M21, M22, M31, M32, M41, M42, M51, M52, M61, M62, M71, M72, M81, M82, M91, M92, "
                          "M01, M02, M03 FROM マーク WHERE 試合ID = 4 ORDER BY ID";
    EXPECT_EQ(storedRows(boxes, QString()), (QStringList{QString("＊　").repeated(9) + "＊＊＊", QString("９／").repeated(10) + "９",
                                               "７／" + QString("９－").repeated(9) + "　"}));
    // フレーム: the mark codes by position, after ID, player, night and game.
    auto rs = db()->OpenRecordset(QStringLiteral("SELECT * FROM フレーム WHERE 試合ID = 4 ORDER BY ID"),
                                  dao::RecordsetType::Snapshot);
    QStringList codes;
    for (; !rs->AtEOF(); rs->MoveNext()) {
        QStringList row;
        for (int box = 0; box <= 20; ++box)
            row << rs->Field(4 + box).toString();
        codes << row.join(' ');
    }
    EXPECT_EQ(codes, (QStringList{"10 30 10 30 10 30 10 30 10 30 10 30 10 30 10 30 10 30 10 10 10",
                                  "9 20 9 20 9 20 9 20 9 20 9 20 9 20 9 20 9 20 9 20 9",
                                  "7 20 9 19 9 19 9 19 9 19 9 19 9 19 9 19 9 19 9 19 30"}));
    // The night's row: the winner's game best with handicap.
    EXPECT_EQ(storedRows("SELECT シーズンID, 試合, １着ID, S10, 競技点, 試合日 FROM 試合 WHERE 試合ID = 4"),
              QStringList{"1|3|1|300|310|2031-07-09"});

    // The result file: the calculation's lines and the save's empty block.
    EXPECT_EQ(fileBytes(resultFile), Cp932::encode(resultLines + "\r\n"));
    EXPECT_FALSE(QFileInfo::exists(backup));
    // Every window of the night is closed; the launcher shows the new count.
    EXPECT_FALSE(Form_Data::isLoaded());
    EXPECT_FALSE(Form_NormalDATA::isLoaded());
    EXPECT_FALSE(Form_QZB::isLoaded());
    EXPECT_FALSE(Form_Player::isLoaded());
    EXPECT_FALSE(form_main::isLoaded());
    EXPECT_FALSE(Form_INFO::isLoaded());
    ASSERT_TRUE(shown(Form_Start::loadedInstance()));
    EXPECT_EQ(DataCount, before + 3);
    EXPECT_EQ(Form_Start::instance().Lbl_all_data->text(), QString::number(before + 3));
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
    EXPECT_FALSE(Form_INFO::isLoaded());
    EXPECT_TRUE(shown(Form_Start::loadedInstance()));
    EXPECT_EQ(rows(QStringLiteral("SELECT * FROM データ項目 WHERE 試合ID = 4")), 0);
    EXPECT_TRUE(QFileInfo::exists(folder_->file(QStringLiteral("B_310709.bup"))));
}

// Another program holds the database while the night is saved: the save
// waits for it, gives up, says so and stores nothing; the night stays in the
// evaluation window and in its backup, and saving again once the database is
// free stores it whole.
TEST_F(NightWalk, ASaveThatFailsKeepsTheNightForAnotherTry)
{
    startNight();
    enterTwoGames();
    handOff();
    takeBoxes();
    Form_Data& evaluation = Form_Data::instance();
    ASSERT_TRUE(shown(&evaluation));
    evaluation.Cmd_Data->click();
    const int before = rows(QStringLiteral("データ項目"));
    const int countBefore = DataCount;
    const QString backup = folder_->file(QStringLiteral("B_310709.bup"));
    const QByteArray resultBefore = fileBytes(folder_->file(QStringLiteral("SD-1-3.txt")));

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(folder_->file(QStringLiteral("skorvik.mdb")).toUtf8().constData(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    evaluation.Cmd_File->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QStringList told = takeBoxTexts();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].startsWith(QStringLiteral("データベースに書き込めませんでした。この試合は保存されていません。\r")))
        << told[0].toStdString();
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    EXPECT_EQ(rows(QStringLiteral("データ項目")), before);
    EXPECT_EQ(rows(QStringLiteral("SELECT * FROM マーク WHERE 試合ID = 4")), 0);
    EXPECT_EQ(rows(QStringLiteral("SELECT * FROM 試合 WHERE 試合ID = 4")), 0);
    EXPECT_EQ(DataCount, countBefore);
    EXPECT_TRUE(QFileInfo::exists(backup));
    EXPECT_EQ(fileBytes(folder_->file(QStringLiteral("SD-1-3.txt"))), resultBefore);
    ASSERT_TRUE(Form_Data::isLoaded());
    EXPECT_TRUE(shown(&evaluation));
    EXPECT_TRUE(evaluation.Cmd_File->isEnabled());
    EXPECT_FALSE(shown(Form_Wait::loadedInstance()));
    EXPECT_FALSE(shown(Form_Start::loadedInstance()));
    // The night is still in memory: its sheet, its cards and the entry windows behind the evaluation.
    EXPECT_TRUE(form_main::isLoaded());
    EXPECT_TRUE(Form_Player::isLoaded());
    EXPECT_EQ(PlayersInGame[0], 2);
    EXPECT_EQ(Sheet(0, 0).FrameScore[10], 300);

    evaluation.Cmd_File->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(takeBoxTexts(), QStringList{QStringLiteral("ファイルへの書き込みが終了しました。\r"
                                                         "書き込んだ人数は2人で、データの合計数は2件でした。")});
    EXPECT_EQ(rows(QStringLiteral("データ項目")), before + 2);
    EXPECT_EQ(rows(QStringLiteral("SELECT * FROM 試合 WHERE 試合ID = 4")), 1);
    EXPECT_FALSE(QFileInfo::exists(backup));
    EXPECT_FALSE(Form_Data::isLoaded());
    ASSERT_TRUE(shown(Form_Start::loadedInstance()));
    EXPECT_EQ(Form_Start::instance().Lbl_all_data->text(), QString::number(before + 2));
}


// Another unsaved night of the same date holds the backup's name, and it
// cannot be set aside (every name beside it is taken): this night writes no
// backup, and its save must not delete the other night's file.
TEST_F(NightWalk, TheSaveLeavesAnotherNightsBackupAlone)
{
    const QString backup = folder_->file(QStringLiteral("B_310709.bup"));
    auto write = [](const QString& path, const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    write(backup, "another night");
    for (int n = 1; n <= 999; ++n)
        write(folder_->file(QStringLiteral("B_310709-%1.bup").arg(n)), "older");
    UiScript::AnswerMsgBox(Ui::Answer::No); // its recovery declined
    startNight();
    enterTwoGames();
    handOff();
    takeBoxes();
    Form_Data& evaluation = Form_Data::instance();
    ASSERT_TRUE(shown(&evaluation));
    evaluation.Cmd_Data->click();
    evaluation.Cmd_File->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    takeBoxes();
    EXPECT_EQ(rows(QStringLiteral("SELECT * FROM データ項目 WHERE 試合ID = 4")), 2);
    EXPECT_EQ(fileBytes(backup), QByteArray("another night"));
}

}
