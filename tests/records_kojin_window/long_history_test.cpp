// The window on a long history, as a user works it: run by hand with the
// benchmark's generated history (make bench makes it under build/bench):
//   SKV_LONG_HISTORY=build/bench/history-....mdb SKV_GRAB_DIR=/tmp \
//     test_records_kojin_window --gtest_also_run_disabled_tests --gtest_filter='*LongHistory*'
// It prints how long each step took and writes pictures of the window.
#include "WindowPictures.h"
#include "KojinWindow.h"

#include <QElapsedTimer>
#include <QFile>

#include <cstdio>

// Drives one Form_Kojin window through a fixed series of button clicks on a copy of a large
// history and prints what each click costs. SetUp copies the history into a temporary program
// folder and shows the main frame, and the test body passes each step to timed(). The steps share
// that one window, so each starts from the list and row the previous one left, and their order
// matters. Apart from the copy in SetUp nothing is asserted, so slow steps do not fail the test.
class KojinLongHistory : public testing::Test {
protected:
    void SetUp() override
    {
        const QByteArray history = qgetenv("SKV_LONG_HISTORY");
        // An unset variable also reads as empty. The skip leaves SetUp here, but TearDown still
        // runs, without a frame or folder made by this fixture.
        if (history.isEmpty())
            GTEST_SKIP() << "SKV_LONG_HISTORY names no history";
        folder_ = std::make_unique<TempProgramFolder>(false);
        // QFile::copy does not overwrite, so the folder must not hold a skorvik.mdb yet.
        ASSERT_TRUE(QFile::copy(QString::fromLocal8Bit(history), folder_->file(QStringLiteral("skorvik.mdb"))));
        // The copy takes over the source's permissions; a read-only history would otherwise give a
        // database that cannot be written.
        QFile(folder_->file(QStringLiteral("skorvik.mdb"))).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        QApplication::setFont(QFont(QStringLiteral("IPAGothic"), 9));
        ResetSharedState();
        Pin1Color = 0xffffff;
        Pin2Color = 0x10ddff;
        Pin3Color = 0x8090ff;
        MdiFrame::Ensure().resize(1400, 900);
        MdiFrame::Current()->show();
    }
    void TearDown() override
    {
        MdiFrame::DestroyCurrent();
        // processEvents does not carry out deferred deletes, so they are flushed here, before the
        // shared state is reset.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ResetSharedState();
    }
    static Form_Kojin& w() { return Form_Kojin::instance(); }
    template <class F>
    static void timed(const char* what, F&& step)
    {
        QElapsedTimer t;
        t.start();
        step();
        // Counts the repainting and queued work the step caused; 12,500,000 ns then prints as 12.5
        // ms.
        QApplication::processEvents();
        std::printf("%-50s %8.1f ms  (row %d, ID %s)\n", what, double(t.nsecsElapsed()) / 1e6, w().RecNo,
                    w().txt_ID->text().toUtf8().constData());
    }

    UiScript::Session script_;
    std::unique_ptr<TempProgramFolder> folder_;
};

TEST_F(KojinLongHistory, DISABLED_AUserOnALongHistory)
{
    timed("open the window", [] { WindowOpeners::OpenPlayerRecords(); });
    // Everybody, every list: the first screen, ten steps of ten, and both ends.
    for (int kind = 0; kind < 8; ++kind) {
        const QByteArray name = QStringLiteral("everybody, list %1").arg(kind).toUtf8();
        timed(name.constData(), [kind] { w().Cmd_what[kind]->click(); });
        // One figure covers all ten clicks, up to 100 rows forward.
        timed("  》 ten times", [] {
            for (int i = 0; i < 10; ++i)
                w().cmd_mov[4]->click();
        });
        timed("  《", [] { w().cmd_mov[1]->click(); });
    }
    // The loop ended on list 7; the steps below work on list 2.
    timed("everybody, list 2 again", [] { w().Cmd_what[2]->click(); });
    timed("  the list grid", [] { w().cmd_sp->click(); });
    GrabWindow(w(), QStringLiteral("kojin_long_list.png"));
    timed("  >| to the last of every game", [] { w().cmd_mov[5]->click(); });
    timed("  |< back to the first", [] { w().cmd_mov[0]->click(); });
    timed("  スコアをHTML (counts the list)", [] { w().cmd_html_score->click(); });
    // The click on cmd_html_score above sets this count.
    std::printf("CardPageCount %d\n", CardPageCount);
    timed("  season and career tables of everybody", [] { w().Cmd_SRS->click(); });
    GrabWindow(w(), QStringLiteral("kojin_long_tables.png"));

    // From score entry, on the busiest player (ID 1), then his lists.
    timed("from score entry on player 1", [] { WindowOpeners::OpenPlayerRecordsOn(1, QStringLiteral("鈴木　二郎")); });
    for (int kind = 0; kind < 8; ++kind) {
        const QByteArray name = QStringLiteral("player 1, list %1").arg(kind).toUtf8();
        timed(name.constData(), [kind] { w().Cmd_what[kind]->click(); });
        timed("  》 ten times", [] {
            for (int i = 0; i < 10; ++i)
                w().cmd_mov[4]->click();
        });
    }
    timed("  >|", [] { w().cmd_mov[5]->click(); });
    timed("  season and career tables of player 1", [] { w().Cmd_SRS->click(); });
    GrabWindow(w(), QStringLiteral("kojin_long_player.png"));
}
