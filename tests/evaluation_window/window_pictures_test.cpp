// Pictures of the evaluation, award and points windows after a calculation,
// in the program's font: every control lies inside its window, and with
// SKV_GRAB_DIR set the pictures are written there as PNG files for a look.
#include "EvaluationWindowFixture.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>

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

// The area inside a frame's border, below its caption, in the coordinates of
// the frame's parent: the controls placed over the frame must keep inside it
// with a little room, not sit on its border or its caption.
QRect insideOfFrame(const QGroupBox* frame)
{
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = frame->title();
    option.lineWidth = 1;
    option.textAlignment = frame->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect border =
        frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, frame);
    const QRect caption =
        frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
    // Past the border line, three pixels of room above and below, two beside.
    QRect inside = border.adjusted(3, 4, -3, -4);
    inside.setTop(std::max(inside.top(), caption.bottom() + 3));
    return inside.translated(frame->pos());
}

void expectInsideFrame(const QGroupBox* frame, const std::vector<const QWidget*>& controls)
{
    const QRect inside = insideOfFrame(frame);
    for (const QWidget* control : controls)
        EXPECT_TRUE(inside.contains(control->geometry()))
            << control->objectName().toStdString() << " in " << frame->objectName().toStdString() << ": control ("
            << control->geometry().top() << ".." << control->geometry().bottom() << ", "
            << control->geometry().left() << ".." << control->geometry().right() << "), inside of the frame ("
            << inside.top() << ".." << inside.bottom() << ", " << inside.left() << ".." << inside.right() << ")";
}

}

TEST_F(EvaluationWindow, ControlsKeepClearOfTheirFramesBorders)
{
    Form_Data& w = Form_Data::instance();
    w.Show();
    QApplication::processEvents();
    expectInsideFrame(w.Frame_Data, {w.Chk_Data[0], w.Chk_Data[1]});
    expectInsideFrame(w.Frame_Count, {w.Chk_HCP, w.Chk_STSP, w.Chk_rule[0]});
    expectInsideFrame(w.Frame_Points, {w.Frame_Target, w.Frame_Calc});
    expectInsideFrame(w.Frame_Target, {w.Opt_PntTarget[0], w.Opt_PntTarget[1], w.Opt_PntTarget[2]});
    expectInsideFrame(w.Frame_Calc, {w.Opt_PntCalc[0], w.Opt_PntCalc[1], w.Opt_PntCalc[2]});

    Form_NormalDATA& awards = Form_NormalDATA::instance();
    awards.Show();
    QApplication::processEvents();
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        std::vector<const QWidget*> controls{awards.Txt_NAME[k], awards.Txt_Ten[k], awards.Label1[k]};
        if (k < 5)
            controls.push_back(awards.Cmd_B10[k]);
        expectInsideFrame(awards.Frm[k], controls);
    }
    expectInsideFrame(awards.Frame1, {awards.Txt_B10[0], awards.Txt_B10[1], awards.Label2});

    Form_QZB& points = Form_QZB::instance();
    points.Show();
    QApplication::processEvents();
    expectInsideFrame(points.Frame1, {points.List_qzb});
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
