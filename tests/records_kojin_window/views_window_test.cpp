// The season and career tables, the pin diagrams of the shown game, the
// hand-off from score entry, the window's place and size, and what the
// other windows are handed.
#include "platform/db/Database.h"
#include "records/KojinLists.h"
#include "records/PinDiagrams.h"
#include "WindowPictures.h"
#include "KojinWindow.h"

#include <QHeaderView>

TEST_F(KojinWindow, SeasonAndCareerTablesOfAPlayerAndOfEverybody)
{
    open();
    choosePlayerRow(1);
    list(4);
    w().SetHeight(5000);
    w().Cmd_SRS->click();
    EXPECT_EQ(int(w().Height()), 7300);
    EXPECT_TRUE(shown(w().DBGrid1));
    EXPECT_TRUE(shown(w().DBGrid2));
    EXPECT_TRUE(shown(w().Shape2));
    EXPECT_TRUE(shown(w().Label2));
    EXPECT_TRUE(shown(w().cmd_html));
    EXPECT_FALSE(shown(w().Cmd_SRS));
    EXPECT_FALSE(w().Cmd_Tsusan->isEnabled());
    ASSERT_EQ(w().DBGrid1->LineCount(), 2);
    EXPECT_EQ(w().DBGrid1->ColumnCaption(0), "ｼ-ｽﾞﾝ");
    EXPECT_EQ(w().DBGrid2->ColumnCaption(0), "ｼｰｽﾞﾝ");
    QStringList season, career;
    for (int c = 0; c < 12; ++c) {
        season << w().DBGrid1->CellText(0, c);
        career << w().DBGrid2->CellText(0, c);
    }
    EXPECT_EQ(season.join(u' '), "1 3 20 3 100.00% 635 211.67 19 6.33 8 2 80.00%");
    EXPECT_EQ(career.join(u' '), "2 5 20 3 60.00% 855 171.00 20 4.00 10 16 38.46%");
    // The game shown stays for one player.
    EXPECT_EQ(w().Txt_Sensyu[1]->text(), "佐藤");
    EXPECT_FALSE(w().Lbl_What->text().isEmpty());

    // Everybody: one row per season, one career row, "全　員" and no game.
    choosePlayerRow(0);
    list(4);
    w().Cmd_SRS->click();
    EXPECT_EQ(w().DBGrid1->LineCount(), 2);
    ASSERT_EQ(w().DBGrid2->LineCount(), 1);
    EXPECT_EQ(w().DBGrid2->CellText(0, 1), "13");
    EXPECT_EQ(w().Txt_Sensyu[0]->text(), "0");
    EXPECT_EQ(w().Txt_Sensyu[1]->text(), "全　員");
    EXPECT_TRUE(w().Txt_Siai[0]->text().isEmpty());
    EXPECT_TRUE(w().Txt_Siai[3]->text().isEmpty());
    EXPECT_TRUE(w().Lbl_What->text().isEmpty());

    // The list grid takes their place again.
    w().cmd_sp->click();
    EXPECT_FALSE(shown(w().DBGrid1));
    EXPECT_FALSE(shown(w().DBGrid2));
    EXPECT_FALSE(shown(w().Shape2));
    EXPECT_TRUE(shown(w().DBG_Score));
}

TEST_F(KojinWindow, ATableThatCannotBeReadSaysSo)
{
    open();
    choosePlayerRow(1);
    list(4);
    db()->Execute(QStringLiteral("DROP VIEW 選手別成績２"));
    UiScript::AnswerMsgBox(Ui::Answer::Ok);
    w().Cmd_SRS->click();
    EXPECT_TRUE(UiScript::LastShown().text.startsWith("データベースを読み書きできませんでした。"));
    EXPECT_FALSE(shown(w().DBGrid2)); // the career table was not reached
}

TEST_F(KojinWindow, PinDiagramsOfTheShownGameThroughTheSharedPainter)
{
    open();
    choosePlayerRow(3);
    list(4); // 高橋: games 3, 6, 9 and 12, the last without a フレーム row
    PinDiagrams::FrameRow row;
    row.codes = kojinCodes(3);
    row.masks = kojinMasks(3);
    const PinDiagrams::Shapes painted = PinDiagrams::Paint(row, {1, 2, 3});
    EXPECT_EQ(w().Pct_flame->Shapes(), painted);
    // A strike in frame 1; frame 4 left pins 7 and 10, then pin 10.
    for (int pin = 1; pin <= 10; ++pin) {
        EXPECT_EQ(w().Pct_flame->PinColor(PinDiagrams::ShapeIndex(0, pin)), 1) << pin;
        EXPECT_EQ(w().Pct_flame->PinColor(PinDiagrams::ShapeIndex(3, pin)), pin == 7 ? 2 : pin == 10 ? 3 : 1) << pin;
        EXPECT_EQ(w().Pct_flame->PinColor(PinDiagrams::ShapeIndex(5, pin)), PinDiagrams::Blank) << pin;
    }
    step(5);
    EXPECT_EQ(currentId(), "12");
    EXPECT_EQ(w().Pct_flame->Shapes(), PinDiagrams::BlankShapes());
    step(2);
    EXPECT_EQ(w().Pct_flame->Shapes(), painted);
    // The steps of ten end with the pins of the row they reach.
    step(1);
    EXPECT_EQ(currentId(), "3");
    EXPECT_EQ(w().Pct_flame->Shapes(), painted);
    step(4);
    EXPECT_EQ(currentId(), "12");
    EXPECT_EQ(w().Pct_flame->Shapes(), PinDiagrams::BlankShapes());
    step(1);
    EXPECT_EQ(w().Pct_flame->Shapes(), painted);
}

TEST_F(KojinWindow, FromScoreEntryOnAPlayerFoundByHisId)
{
    open();
    // 高橋 has ID 5 but stands in row 3 of the player list (IDs 0, 1, 2, 5, 7).
    EXPECT_TRUE(WindowOpeners::OpenPlayerRecordsOn(5, QStringLiteral("高橋      ")));
    EXPECT_EQ(w().DBG_Sensyu->Row(), 3);
    EXPECT_EQ(DataControl::TextOf(w().Data_Sensyu->Value(QStringLiteral("選手ID"))), "5");
    EXPECT_EQ(w().Txt_Sensyu[0]->text(), "5");
    EXPECT_EQ(w().Txt_Sensyu[1]->text(), "高橋      ");
    EXPECT_TRUE(w().Lbl_What->text().isEmpty());
    EXPECT_FALSE(shown(w().DBG_Sensyu));
    EXPECT_TRUE(w().Cmd_Tsusan->isEnabled());
    EXPECT_EQ(AllPlayersList, 0);
    EXPECT_EQ(AllPlayersSelected, 0);
    EXPECT_TRUE(w().Visible());
    list(4);
    EXPECT_EQ(w().ListSql, Kojin::ListQuery(4, false, QStringLiteral("5")));
    EXPECT_EQ(w().data_score->RowCount(), 4);
    EXPECT_EQ(currentId(), "3");
    // Leaving the window and coming back shows the player grid again.
    leaveAndComeBack();
    EXPECT_TRUE(shown(w().DBG_Sensyu));

    // A player without stored games: his name, an empty game view, no error.
    EXPECT_TRUE(WindowOpeners::OpenPlayerRecordsOn(7, QStringLiteral("田中      ")));
    EXPECT_EQ(w().DBG_Sensyu->Row(), 4);
    EXPECT_EQ(w().Txt_Sensyu[1]->text(), "田中      ");
    EXPECT_TRUE(w().Txt_MARK[0]->text().isEmpty());
    EXPECT_TRUE(UiScript::ShownBoxes().empty());

    // A player not in the list: the window shows, nothing else changes.
    EXPECT_FALSE(WindowOpeners::OpenPlayerRecordsOn(9, QStringLiteral("新人      ")));
    EXPECT_TRUE(w().Visible());
    EXPECT_EQ(w().Txt_Sensyu[0]->text(), "7");
    EXPECT_TRUE(UiScript::ShownBoxes().empty());
}

TEST_F(KojinWindow, TheBusyWindowGoesWhenTheWindowIsActive)
{
    Form_Wait::instance().Show();
    QApplication::processEvents();
    open();
    EXPECT_FALSE(Form_Wait::instance().Visible());
    EXPECT_TRUE(w().Visible());
}

TEST_F(KojinWindow, PlaceAndSizeAreKept)
{
    SettingsStore::SaveSetting(QStringLiteral("Form"), QStringLiteral("kojin_left"), QStringLiteral("10"));
    SettingsStore::SaveSetting(QStringLiteral("Form"), QStringLiteral("kojin_top"), QStringLiteral("600"));
    SettingsStore::SaveSetting(QStringLiteral("Form"), QStringLiteral("kojin_height"), QStringLiteral("5000"));
    open();
    EXPECT_EQ(int(w().Left()), 25);
    EXPECT_EQ(int(w().Top()), 600);
    EXPECT_EQ(int(w().Height()), 5000);
    EXPECT_EQ(int(w().Width()), 9450);

    // The width is fixed, the height has a floor, and the grids end on a whole row.
    w().SetWidth(8000);
    EXPECT_EQ(int(w().Width()), 9450);
    w().SetHeight(4000);
    EXPECT_EQ(int(w().Height()), 4250);
    w().SetHeight(4600);
    const int listHeight = w().DBG_Score->height();
    w().SetHeight(8000);
    QApplication::processEvents();
    EXPECT_EQ(w().DBG_Score->height(), Twips::ToPixelsY(std::floor(3800 / 195.0236) * 195.0236 + 30));
    // The season grid ends on a whole row, inside the window.
    const double seasonRows = Twips::FromPixelsY(w().DBGrid1->height()) / 269.8583;
    EXPECT_NEAR(seasonRows, std::round(seasonRows), 0.1);
    EXPECT_GE(std::round(seasonRows), 11);
    EXPECT_LE(w().DBGrid1->geometry().bottom(), w().height());
    w().SetHeight(4600);
    EXPECT_NE(w().DBG_Score->height(), listHeight + 1); // left alone at 4600 or less

    w().Move(900, 700);
    leaveAndComeBack();
    EXPECT_EQ(SettingsStore::GetSetting(QStringLiteral("form"), QStringLiteral("kojin_Left"), QString()), "900");
    EXPECT_EQ(SettingsStore::GetSetting(QStringLiteral("form"), QStringLiteral("kojin_top"), QString()), "700");
    EXPECT_EQ(SettingsStore::GetSetting(QStringLiteral("form"), QStringLiteral("kojin_height"), QString()), "4600");

    // Closing only hides it: the next opening finds the list where it was.
    list(4);
    step(3);
    w().Cmd_End->click();
    EXPECT_FALSE(w().Visible());
    open();
    EXPECT_EQ(w().RecNo, 2);
    w().SubWindow()->close();
    EXPECT_TRUE(Form_Kojin::isLoaded());
    EXPECT_FALSE(w().Visible());
}

TEST_F(KojinWindow, WhatTheOtherWindowsAreHanded)
{
    open();
    list(4);
    step(4);
    const QString bookmark = w().data_score->Bookmark();
    w().cmd_html_score->click();
    EXPECT_EQ(CardPageCaller, "Form_Kojin no Hyoji Score");
    EXPECT_EQ(CardPageCount, 12);
    EXPECT_EQ(CardPageBookmark, bookmark);
    EXPECT_EQ(w().RecNo, 11);
    EXPECT_EQ(opened.last(), "OpenScoreCardPage");

    // The player page is for one player only.
    w().Cmd_SRS->click();
    UiScript::AnswerMsgBox(Ui::Answer::Ok);
    w().cmd_html->click();
    EXPECT_EQ(UiScript::LastShown().text,
              "全員の成績のhtmlは、トップメニューから[統計成績]を選んで行ってください。");
    EXPECT_NE(opened.last(), "OpenPlayerPage");
    choosePlayerRow(2);
    list(4);
    w().Cmd_SRS->click();
    w().cmd_html->click();
    EXPECT_EQ(opened.last(), "OpenPlayerPage");
    w().cmd_graph->click();
    EXPECT_EQ(opened.last(), "OpenTrendGraphOn");

    w().menu_h->trigger();
    ASSERT_FALSE(UiScript::StartedPrograms().empty());
    EXPECT_TRUE(UiScript::StartedPrograms().back().commandLine.endsWith("svh_kojin.htm"));
}

TEST_F(KojinWindow, Pictures)
{
    Pin1Color = 0xffffff;
    Pin2Color = 0x10ddff;
    Pin3Color = 0x8090ff;
    open();
    choosePlayerRow(1);
    list(3);
    step(3);
    GrabWindow(w(), QStringLiteral("kojin_game.png"));
    ExpectControlsInside(w());
    w().cmd_sp->click();
    GrabWindow(w(), QStringLiteral("kojin_list.png"));
    w().Cmd_SRS->click();
    GrabWindow(w(), QStringLiteral("kojin_tables.png"));
    ExpectControlsInside(w());
}
