// The launcher inside the running program: its layout, where every button and
// menu item leads, the greyed buttons and the mouse, the counter label.
#include "entry/forms/Form_Siai.h"
#include "LauncherFixture.h"

#include "frame/VersionText.h"
#include "frame/forms/Form_Aisatsu.h"
#include "frame/forms/Form_Wait.h"
#include "frame/forms/Form_version.h"
#include "frame/forms/SkorvikLogo.h"
#include "platform/ProgramFolder.h"
#include "platform/settings/SettingsStore.h"

#include <QAction>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <functional>

namespace {

class Launcher : public ProgramFixture {};

QStringList menuBarCaptions(Form_menu& menu)
{
    QStringList captions;
    for (QAction* a : menu.menuBar()->actions())
        captions << a->text();
    return captions;
}

TEST_F(Launcher, StartUpShowsItInsideTheMainWindowWithItsButtonsAndMenus)
{
    Form_menu& menu = start();
    ASSERT_TRUE(Form_Start::isLoaded());
    Form_Start& w = launcher();
    EXPECT_TRUE(w.Visible());
    EXPECT_EQ(w.SubWindow()->mdiArea(), menu.ClientArea());
    EXPECT_EQ(w.Caption(), QStringLiteral("　メニュー画面"));
    EXPECT_FLOAT_EQ(w.Left(), 25);
    EXPECT_FLOAT_EQ(w.Top(), 25);
    EXPECT_EQ(w.size(), QSize(Twips::ToPixelsX(5535), Twips::ToPixelsY(2985)));
    EXPECT_EQ(menu.ActiveChild(), &w);

    // Three rows of three, named and captioned as the user knows them.
    const QStringList captions{
        QStringLiteral("スコア入力 (&I)"), QStringLiteral("統計成績 (&A)"), QStringLiteral("試合単位統計(&U)"),
        QStringLiteral("設　定 (&D)"), QStringLiteral("個人記録 (&P)"), QStringLiteral("試合速報作成 (&N)"),
        QStringLiteral("データ編集 (&E)"), QStringLiteral("スコアブック (&S)"), QStringLiteral("終　了 (&C)")};
    const auto buttons = w.Buttons();
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(buttons[i]->text(), captions[i]);
        EXPECT_TRUE(buttons[i]->isEnabled());
        EXPECT_EQ(buttons[i]->height(), Twips::ToPixelsY(550));
        EXPECT_EQ(buttons[i]->y(), buttons[i / 3 * 3]->y());         // same row
        EXPECT_EQ(buttons[i]->x(), buttons[i % 3]->x());             // same column
        if (i % 3)
            EXPECT_GT(buttons[i]->x(), buttons[i - 1]->geometry().right());
        EXPECT_TRUE(w.rect().contains(buttons[i]->geometry()));
    }
    EXPECT_EQ(buttons[1]->width(), Twips::ToPixelsX(1815));
    EXPECT_EQ(buttons[0]->width(), Twips::ToPixelsX(1620));
    EXPECT_EQ(w.findChild<QPushButton*>(QStringLiteral("Cmd_sokuho")), w.Cmd_sokuho);

    // Command1 lies outside what the window shows.
    EXPECT_FALSE(w.rect().intersects(w.Command1->geometry()));

    EXPECT_EQ(w.Label2[0]->text(), QStringLiteral("登録データ"));
    EXPECT_EQ(w.Lbl_all_data->text(), QStringLiteral("0"));
    EXPECT_TRUE(w.Lbl_all_data->font().bold());
    EXPECT_EQ(w.Label2[1]->text(), QStringLiteral("件"));

    // D and A belong to the buttons 設　定 and 統計成績: their menus show no key mark in the bar.
    EXPECT_EQ(menuBarCaptions(menu), (QStringList{QStringLiteral("ファイル(&F)"), QStringLiteral("データベース(D)"),
                                                  QStringLiteral("その他(A)"), QStringLiteral("ヘルプ(&H)")}));
    QStringList items;
    for (QAction* a : w.menu_database->actions())
        items << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(items, (QStringList{QStringLiteral("統計成績(&S)"), QStringLiteral("個人成績(&K)"),
                                  QStringLiteral("スコアブック(&B)"), QStringLiteral("-"),
                                  QStringLiteral("試合ごとの統計(&T)"), QStringLiteral("試合速報作成(&N)"),
                                  QStringLiteral("-"), QStringLiteral("　選　手　名　　の追加・変更"),
                                  QStringLiteral("シーズン　名　の追加・変更"),
                                  QStringLiteral("ハンデキャップの追加・変更")}));
    EXPECT_EQ(w.menu_file->actions().size(), 5);
    EXPECT_TRUE(reached.isEmpty());
}

TEST_F(Launcher, PositionComesFromTheStoreRaisedTo25)
{
    struct Case {
        const char* left;
        const char* top;
        float expectedLeft, expectedTop;
    };
    for (const Case& c : {Case{"10", "-50", 25, 25}, Case{"1200", "830.5", 1200, 830.5f}}) {
        SCOPED_TRACE(c.left);
        TempProgramFolder fresh;
        SettingsStore::SaveSetting(QStringLiteral("form"), QStringLiteral("start_Left"), QString::fromLatin1(c.left));
        SettingsStore::SaveSetting(QStringLiteral("FORM"), QStringLiteral("START_TOP"), QString::fromLatin1(c.top));
        start();
        EXPECT_FLOAT_EQ(launcher().Left(), c.expectedLeft);
        EXPECT_FLOAT_EQ(launcher().Top(), c.expectedTop);
        Form_menu::DestroyInstance();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Each command, by its button and by its menu item, reaches its window's opener.
TEST_F(Launcher, EveryCommandReachesItsWindow)
{
    storeNightWithoutGames();
    start();
    Form_Start& w = launcher();
    struct Case {
        const char* what;
        std::function<void()> act;
        QStringList openers;
    };
    const QStringList standings{QStringLiteral("OpenStandings")};
    const QStringList records{QStringLiteral("OpenPlayerRecords")};
    const QStringList book{QStringLiteral("OpenScoreBook")};
    const QStringList matches{QStringLiteral("OpenMatchStatistics")};
    const QStringList flash{QStringLiteral("OpenFlashReport")};
    const QStringList settings{QStringLiteral("OpenSettings")};
    const QStringList night{QStringLiteral("CloseScoreEditor"), QStringLiteral("OpenNightSetup")};
    const std::vector<Case> cases{
        {"Cmd_OK", [&] { w.Cmd_OK->click(); }, night},
        {"menu_input", [&] { w.menu_input->trigger(); }, night},
        {"Cmd_Settei", [&] { w.Cmd_Settei->click(); }, settings},
        {"menu_settei", [&] { w.menu_settei->trigger(); }, settings},
        {"Cmd_Edit", [&] { w.Cmd_Edit->click(); }, {QStringLiteral("OpenScoreEditor")}},
        {"Cmd_Seiseki", [&] { w.Cmd_Seiseki->click(); }, standings},
        {"menu_season", [&] { w.menu_season->trigger(); }, standings},
        {"Cmd_Kojin", [&] { w.Cmd_Kojin->click(); }, records},
        {"menu_kojin", [&] { w.menu_kojin->trigger(); }, records},
        {"Cmd_Score", [&] { w.Cmd_Score->click(); }, book},
        {"menu_score", [&] { w.menu_score->trigger(); }, book},
        {"Cmd_siaiSeiseki", [&] { w.Cmd_siaiSeiseki->click(); }, matches},
        {"menu_siai_tokei", [&] { w.menu_siai_tokei->trigger(); }, matches},
        {"Cmd_sokuho", [&] { w.Cmd_sokuho->click(); }, flash},
        {"menu_sokuho", [&] { w.menu_sokuho->trigger(); }, flash},
        {"menu_add(0)", [&] { w.menu_add[0]->trigger(); }, {QStringLiteral("OpenPlayerRegistry")}},
        {"menu_add(1)", [&] { w.menu_add[1]->trigger(); }, {QStringLiteral("OpenSeasonRegistry")}},
        {"menu_add(2)", [&] { w.menu_add[2]->trigger(); }, {QStringLiteral("OpenHandicapRegistry")}},
        {"Command1", [&] { w.Command1->click(); }, {QStringLiteral("OpenTrendGraph")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reached.clear();
        // A command that showed another window greyed the buttons; the user's
        // mouse comes back over the launcher before the next click.
        sendMouse(&w, QEvent::MouseMove, QPoint(3, 3));
        c.act();
        EXPECT_EQ(reached, c.openers);
        if (c.openers == night) {
            // The night set-up took the launcher's place; its way back shows it again.
            EXPECT_FALSE(w.Visible());
            ASSERT_TRUE(Form_Siai::isLoaded());
            EXPECT_TRUE(Form_Siai::instance().Visible());
            Form_Siai::instance().cmd_back->click();
            EXPECT_FALSE(Form_Siai::isLoaded());
        }
        // The other windows do not exist yet: the launcher stays the way on.
        EXPECT_TRUE(w.Visible());
        EXPECT_FALSE(Form_Wait::isLoaded() && Form_Wait::instance().Visible());
        EXPECT_TRUE(UiScript::ShownBoxes().empty());
    }
    EXPECT_FALSE(ProgramEnd::HasEnded());
}

TEST_F(Launcher, ScoreEntryHidesTheLauncherBeforeTheNightSetUpOpens)
{
    start();
    bool visibleWhenSetUpOpened = true;
    WindowOpeners::SetWatcher([&](const QString& name) {
        reached << name;
        if (name == QStringLiteral("OpenNightSetup"))
            visibleWhenSetUpOpened = launcher().Visible();
    });
    launcher().Cmd_OK->click();
    EXPECT_EQ(reached, (QStringList{QStringLiteral("CloseScoreEditor"), QStringLiteral("OpenNightSetup")}));
    EXPECT_FALSE(visibleWhenSetUpOpened);
    EXPECT_FALSE(launcher().Visible());
    EXPECT_TRUE(Form_Siai::instance().Visible());
}

TEST_F(Launcher, RecordsShowTheBusyWindowFirstAndTakeItAwayWhenTheyCannotOpen)
{
    start();
    bool busyShown = false;
    WindowOpeners::SetWatcher([&](const QString& name) {
        if (name == QStringLiteral("OpenPlayerRecords"))
            busyShown = Form_Wait::isLoaded() && Form_Wait::instance().Visible();
    });
    launcher().Cmd_Kojin->click();
    EXPECT_TRUE(busyShown);
    ASSERT_TRUE(Form_Wait::isLoaded());
    EXPECT_FALSE(Form_Wait::instance().Visible());
}

TEST_F(Launcher, GreetingVersionHomePageAndHelp)
{
    start();
    Form_Start& w = launcher();

    w.menu_help->trigger();
    ASSERT_EQ(UiScript::StartedPrograms().size(), 1u);
    EXPECT_EQ(UiScript::StartedPrograms()[0].program, QStringLiteral("c:\\Program Files\\Internet Explorer\\Iexplore.exe"));
    EXPECT_EQ(UiScript::StartedPrograms()[0].argument, ProgramFolder::path() + QStringLiteral("\\svh_menu.htm"));

    w.menu_hp->trigger();
    ASSERT_EQ(UiScript::StartedPrograms().size(), 2u);
    EXPECT_EQ(UiScript::StartedPrograms()[1].argument, HomePageAddress);
    EXPECT_TRUE(UiScript::ShownBoxes().empty()); // a browser that is not there is not reported

    w.menu_aisatu->trigger();
    ASSERT_TRUE(Form_Aisatsu::isLoaded());
    EXPECT_TRUE(Form_Aisatsu::instance().Visible());

    w.menu_version->trigger();
    ASSERT_TRUE(Form_version::isLoaded());
    Form_version* fromLauncher = &Form_version::instance();
    EXPECT_TRUE(fromLauncher->Visible());
    Form_Aisatsu::instance().cmd_version->click();
    EXPECT_EQ(&Form_version::instance(), fromLauncher); // one and the same window
    EXPECT_TRUE(reached.isEmpty());
}

TEST_F(Launcher, TheHelpPageIsDeliveredBesideTheProgram)
{
    QFile page(QStringLiteral(SKV_PROGRAM_DIR "/svh_menu.htm"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(page.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("メニュー画面")));
    EXPECT_TRUE(text.contains(QStringLiteral("スコア入力")));
}

TEST_F(Launcher, ButtonsGreyWhenAnotherWindowIsActiveAndReturnWithTheMouse)
{
    storeNightWithoutGames();
    Form_menu& menu = start();
    Form_Start& w = launcher();
    auto enabledCount = [&] {
        int n = 0;
        for (QPushButton* b : w.Buttons())
            n += b->isEnabled() ? 1 : 0;
        return n;
    };

    Form_version::instance().Show();
    EXPECT_EQ(menu.ActiveChild(), &Form_version::instance());
    EXPECT_EQ(enabledCount(), 0);

    // Activation alone does not bring them back.
    w.Show();
    EXPECT_EQ(menu.ActiveChild(), &w);
    EXPECT_EQ(enabledCount(), 0);

    // The menu items work while the buttons are grey.
    w.menu_season->trigger();
    EXPECT_EQ(reached, QStringList{QStringLiteral("OpenStandings")});

    // A click on a grey button does nothing...
    clickAt(w.Cmd_Score, centreOf(w.Cmd_Score));
    EXPECT_EQ(reached.size(), 1);
    EXPECT_FALSE(Form_Aisatsu::isLoaded()); // ...and is not a click on the surface

    // ...until the mouse moves over it, which enables all nine; then it acts.
    sendMouse(w.Cmd_Score, QEvent::MouseMove, centreOf(w.Cmd_Score));
    EXPECT_EQ(enabledCount(), 9);
    w.Cmd_Score->click();
    EXPECT_EQ(reached.last(), QStringLiteral("OpenScoreBook"));

    // A move over a label or the logo counts as well.
    for (QWidget* part : std::initializer_list<QWidget*>{w.Lbl_all_data, w.Label2[0], w.Picture1, &w}) {
        SCOPED_TRACE(part->objectName().toStdString());
        w.Show();
        Form_version::instance().Show();
        ASSERT_EQ(enabledCount(), 0);
        sendMouse(part, QEvent::MouseMove, QPoint(2, 2));
        EXPECT_EQ(enabledCount(), 9);
    }
}

TEST_F(Launcher, AClickOnTheSurfaceShowsTheGreeting)
{
    start();
    Form_Start& w = launcher();
    // On the labels and the logo a click does nothing.
    for (QWidget* part : std::initializer_list<QWidget*>{w.Lbl_all_data, w.Label2[1], w.Picture1}) {
        clickAt(part, QPoint(3, 3));
        EXPECT_FALSE(Form_Aisatsu::isLoaded()) << part->objectName().toStdString();
    }
    // Between the logo and the first row of buttons lies bare surface.
    const QPoint bare(Twips::ToPixelsX(2000), Twips::ToPixelsY(1090));
    ASSERT_EQ(w.childAt(bare), nullptr);
    clickAt(&w, bare);
    ASSERT_TRUE(Form_Aisatsu::isLoaded());
    EXPECT_TRUE(Form_Aisatsu::instance().Visible());
    EXPECT_TRUE(reached.isEmpty());
}

TEST_F(Launcher, EndAsksTheExitConfirmationOfTheMainWindow)
{
    start();
    launcher().Move(700, 900);
    UiScript::AnswerMsgBox(Ui::Answer::Cancel);
    launcher().Cmd_End->click();
    EXPECT_EQ(UiScript::LastShown().text, QStringLiteral("終了してもよろしいですか？"));
    EXPECT_EQ(UiScript::LastShown().title, QStringLiteral("終了の確認"));
    EXPECT_FALSE(ProgramEnd::HasEnded());
    EXPECT_TRUE(launcher().Visible());

    UiScript::AnswerMsgBox(Ui::Answer::Ok);
    launcher().menu_end->trigger();
    EXPECT_EQ(UiScript::ShownBoxes().size(), 2u);
    EXPECT_TRUE(ProgramEnd::HasEnded());
    // The launcher's position is kept by the main window's exit.
    EXPECT_EQ(SettingsStore::GetSetting(QStringLiteral("form"), QStringLiteral("start_left"), QString()), QStringLiteral("700"));
    EXPECT_EQ(SettingsStore::GetSetting(QStringLiteral("form"), QStringLiteral("start_top"), QString()), QStringLiteral("900"));
}

TEST_F(Launcher, HasNoCloseBoxAndStaysLoadedWhenAskedToClose)
{
    // Every road of the program comes back to the launcher, so it is never
    // unloaded while the program runs.
    start();
    QMdiSubWindow* frame = launcher().SubWindow();
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    // The title bar draws its close button with the system menu.
    EXPECT_FALSE(frame->windowFlags().testFlag(Qt::WindowSystemMenuHint));
    EXPECT_TRUE(frame->windowFlags().testFlag(Qt::CustomizeWindowHint));
    frame->close();
    QApplication::processEvents();
    EXPECT_TRUE(Form_Start::isLoaded());
    EXPECT_TRUE(launcher().Visible());
}

TEST_F(Launcher, ActivationShowsTheSharedCountWithoutCountingAgain)
{
    start();
    Form_Start& w = launcher();
    EXPECT_EQ(w.Lbl_all_data->text(), QStringLiteral("0"));
    Form_version::instance().Show();
    DataCount += 12; // a night of twelve games was saved
    EXPECT_EQ(w.Lbl_all_data->text(), QStringLiteral("0"));
    w.Show();
    EXPECT_EQ(w.Lbl_all_data->text(), QStringLiteral("12"));
}

} // namespace
