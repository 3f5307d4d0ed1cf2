// The three windows on a long club history, for a look: run with
// SKV_HISTORY naming a generated history (make bench keeps one under
// build/bench) and SKV_GRAB_DIR naming a folder for the pictures. Without
// SKV_HISTORY there is nothing to look at and the test is skipped.
#include "platform/gui/PictureBox.h"
#include "platform/gui/data/DataControl.h"
#include "platform/gui/data/DataGrid.h"
#include "records/forms/Form_Seiseki.h"
#include "records/forms/Form_ana_kojin.h"
#include "records/forms/Form_chart.h"
#include "records/forms/Form_edit.h"

#include "../records_standings/StandingsFixture.h"
#include "WindowPictures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// Runs the trend graph, the standings with the radar chart, and the score editor on a copied
// database, prints how long some steps take and grabs pictures of the results. SetUp puts the
// history in place before the test body opens a window, and AllPlayersList then switches the graph
// between everybody and one player. Apart from the copying nothing is asserted: the pictures and
// times are for a person to judge.
class LongHistory : public StandingsTest {
protected:
    void SetUp() override
    {
        history_ = QString::fromLocal8Bit(qgetenv("SKV_HISTORY"));
        // The skip returns from SetUp at once, so neither the base set-up nor the test body runs.
        if (history_.isEmpty())
            GTEST_SKIP() << "SKV_HISTORY names no history";
        withHistory_ = false;
        StandingsTest::SetUp();
        // QFile::copy does not overwrite an existing file, so the old one has to go first. The
        // relative name depends on the working directory, hence after the base set-up.
        QFile::remove(u"skorvik.mdb"_s);
        ASSERT_TRUE(QFile::copy(history_, u"skorvik.mdb"_s));
        SrsMax = 20;
        SrsMin = 1;
    }
    QString history_;
};

} // namespace

TEST_F(LongHistory, WindowsWithTwentyYearsOfNights)
{
    Form_ana_kojin& graph = Form_ana_kojin::instance();
    graph.Show();
    AllPlayersList = 255;
    // These are list indices, one below the statistic numbers in the output. Index 1, the share,
    // is left out because it is refused for everybody.
    for (int stat : {4, 6, 7}) {
        graph.cmb_what->setCurrentIndex(stat);
        QElapsedTimer t;
        t.start();
        graph.cmb_what_Click();
        std::fprintf(stderr, "trend graph of everybody, statistic %d: %lld ms\n", stat + 1, t.elapsed());
        GrabWindow(graph, u"long_trend_everybody_%1.png"_s.arg(stat + 1));
    }
    AllPlayersList = 0;
    graph.SetPlayer(1, u"player 1"_s);
    for (int stat : {0, 1, 5, 9}) {
        graph.cmb_what->setCurrentIndex(stat);
        graph.cmb_what_Click();
        GrabWindow(graph, u"long_trend_player_%1.png"_s.arg(stat + 1));
    }

    Form_Seiseki& standings = Form_Seiseki::instance();
    standings.Show();
    QApplication::processEvents();
    standings.Chk_chart->click();
    // Ticking the box has drawn the current row; this adds rows 1 to 3 over it in further colours.
    for (int row = 1; row < 4; ++row) {
        standings.Show();
        QApplication::processEvents();
        standings.DBGrid1->ClickLine(row);
        emit standings.DBGrid1->clicked(standings.DBGrid1->model()->index(row, 0));
        QApplication::processEvents();
    }
    GrabWindow(Form_chart::instance(), u"long_radar.png"_s);

    Form_edit& editor = Form_edit::instance();
    editor.Show();
    editor.Siai_move[3]->click();
    QElapsedTimer t;
    // Started after the night is chosen, so only building the list is timed.
    t.start();
    editor.Cmd_OK->click();
    std::fprintf(stderr, "editor list of the newest night: %lld ms, %lld rows\n", t.elapsed(),
                 qlonglong(editor.Games().size()));
    editor.MoveList(2);
    GrabWindow(editor, u"long_editor.png"_s);
}
