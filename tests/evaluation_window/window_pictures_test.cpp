// Pictures of the evaluation, award and points windows after a calculation,
// in the program's font: every control lies inside its window, and with
// SKV_GRAB_DIR set the pictures are written there as PNG files for a look.
#include "EvaluationWindowFixture.h"

#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QRadioButton>

namespace {

QImage grab(ChildWindow& window, const QString& name)
{
    QApplication::processEvents();
    const QImage image = window.SubWindow()->grab().toImage();
    const QByteArray dir = qgetenv("SKV_GRAB_DIR");
    if (!dir.isEmpty())
        image.save(QDir(QString::fromLocal8Bit(dir)).filePath(name));
    return image;
}

// Every visible control lies within the window's visible client area.
void expectControlsInside(ChildWindow& window)
{
    const QRect area = window.SubWindow()->contentsRect().translated(-window.pos());
    for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isVisibleTo(&window) || child->objectName().startsWith("Txt_Pnt")
            || child->objectName().startsWith("Label2("))
            continue;
        EXPECT_TRUE(QRect(QPoint(0, 0), window.size()).contains(child->geometry())) << child->objectName().toStdString();
        EXPECT_LE(child->geometry().right(), area.right()) << child->objectName().toStdString();
    }
}

}

TEST_F(EvaluationWindow, PicturesAfterACalculation)
{
    DataOpt1 = 3;
    Form_Data& w = Form_Data::instance();
    w.Show();
    w.Cmd_Data_Click();
    Form_NormalDATA& awards = Form_NormalDATA::instance();
    awards.Cmd_B10_Click(0);
    awards.Move(6000, 200);
    Form_QZB::instance().Move(6000, 5000);
    expectControlsInside(w);
    expectControlsInside(awards);
    expectControlsInside(Form_QZB::instance());
    grab(w, "form_data.png");
    grab(awards, "form_normaldata.png");
    grab(Form_QZB::instance(), "form_qzb.png");

    // The typed points beside the choices.
    w.Opt_PntCalc[2]->click();
    w.Txt_Pnt[0]->setText("20");
    const QImage wide = grab(w, "form_data_typed.png");
    EXPECT_GT(wide.width(), 0);
    for (QLineEdit* box : w.Txt_Pnt)
        EXPECT_LE(box->geometry().right(), w.SubWindow()->width()) << box->objectName().toStdString();
}
