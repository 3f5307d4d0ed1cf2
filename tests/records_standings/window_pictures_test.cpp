// Pictures of the standings and per-match windows with data, in the
// program's font: every shown control lies inside its window and no two
// shown controls overlap. With SKV_GRAB_DIR set they are written there.
#include "platform/gui/data/DataGrid.h"
#include "records/forms/Form_Seiseki.h"
#include "records/forms/Form_siaiSeiseki.h"
#include "StandingsFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

using namespace Qt::StringLiterals;

namespace {

class WindowPictures : public StandingsTest {
protected:
    static QImage grab(ChildWindow& window, const QString& name)
    {
        QApplication::processEvents();
        const QImage image = window.SubWindow()->grab().toImage();
        keep(image, name);
        return image;
    }
    // Shown controls lie inside the window and do not overlap, except the
    // labels that leave room for boxes placed over them.
    static void expectTidy(QWidget& window, const QList<QWidget*>& backdrops = {})
    {
        QList<QWidget*> shown;
        for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->isVisibleTo(&window)) {
                EXPECT_TRUE(window.rect().contains(child->geometry())) << child->objectName().toStdString();
                if (!backdrops.contains(child))
                    shown << child;
            }
        for (qsizetype i = 0; i < shown.size(); ++i)
            for (qsizetype j = i + 1; j < shown.size(); ++j)
                EXPECT_FALSE(shown[i]->geometry().intersects(shown[j]->geometry()))
                    << shown[i]->objectName().toStdString() << " / " << shown[j]->objectName().toStdString();
    }
};

} // namespace

TEST_F(WindowPictures, StandingsInEachMode)
{
    Form_Seiseki& w = Form_Seiseki::instance();
    w.Show();
    expectTidy(w);
    grab(w, u"standings_career.png"_s);
    w.Opt_when[1]->click();
    w.Vsc_season->setValue(1);
    w.Cmd_SRS_OK->click();
    expectTidy(w);
    grab(w, u"standings_season.png"_s);
    w.Opt_when[2]->click();
    w.HSc_siai[1]->setValue(4);
    w.Cmd_SRS_OK->click();
    expectTidy(w, {w.Label3});
    grab(w, u"standings_range.png"_s);
    // The label's text around the boxes: "試合選択" before the first, "～" between them.
    EXPECT_LT(w.Label3->x() + w.Label3->fontMetrics().horizontalAdvance(u"試合選択"_s), w.Txt_Siai[0]->x());
    const int tilde = w.Label3->x() + w.Label3->fontMetrics().horizontalAdvance(u"試合選択　　　 　　　　 "_s);
    EXPECT_GT(tilde, w.Txt_Siai[0]->geometry().right());
    EXPECT_LT(tilde + w.Label3->fontMetrics().horizontalAdvance(u"～"_s), w.Txt_Siai[1]->x());
    // Every column of the grid fits its caption and values without a horizontal scroll bar.
    EXPECT_FALSE(w.DBGrid1->horizontalScrollBar()->isVisible());
}

TEST_F(WindowPictures, MatchStatisticsWithAList)
{
    Form_siaiSeiseki& w = Form_siaiSeiseki::instance();
    w.Show();
    w.Cmd_what[2]->click();
    expectTidy(w);
    grab(w, u"match_statistics.png"_s);
    EXPECT_FALSE(w.DBGrid1->horizontalScrollBar()->isVisible());
}
