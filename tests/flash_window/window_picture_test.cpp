// The window as the user sees it: every shown control inside it, none on
// top of another. With SKV_GRAB_DIR set the picture is written there.
#include "FlashWindowFixture.h"
#include "WindowPictures.h"

#include <QPlainTextEdit>

using namespace Qt::StringLiterals;

TEST_F(FlashWindowTest, ControlsLieInsideTheWindowAndApart)
{
    Form_sokuho& w = open();
    w.cmd_mov[2]->click();
    UiScript::AnswerMsgBox(Ui::Answer::Ok);
    w.cmd_siaiOK->click();
    w.SetDescription(u"今夜の説明\r\n二行目"_s);
    ExpectControlsInside(w);
    QList<QWidget*> shown;
    for (QWidget* child : w.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisibleTo(&w))
            shown << child;
    for (qsizetype i = 0; i < shown.size(); ++i)
        for (qsizetype j = i + 1; j < shown.size(); ++j)
            EXPECT_FALSE(shown[i]->geometry().intersects(shown[j]->geometry()))
                << shown[i]->objectName().toStdString() << " / " << shown[j]->objectName().toStdString();
    const QImage image = GrabWindow(w, u"flash_report_window.png"_s);
    EXPECT_FALSE(image.isNull());
}
