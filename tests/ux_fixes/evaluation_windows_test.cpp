// After a calculation the award and points windows stand beside the
// evaluation window at their first opening, none covering another; an award
// value longer than its box shows its beginning.
#include "../evaluation_window/EvaluationWindowFixture.h"

#include "evaluation/forms/Form_Data.h"
#include "evaluation/forms/Form_NormalDATA.h"
#include "evaluation/forms/Form_QZB.h"

#include <QCheckBox>
#include <QLineEdit>

namespace {

class EvaluationWindows : public EvaluationWindow {
protected:
    void SetUp() override
    {
        EvaluationWindow::SetUp();
        using namespace NightCards;
        // Averages 100, 166.666... (the booby prize) and 200.
        handOff(MakeNight({
            {Scored("佐藤", 1, 100), Scored("佐藤", 1, 100), Scored("佐藤", 1, 100)},
            {Scored("鈴木", 2, 150), Scored("鈴木", 2, 150), Scored("鈴木", 2, 200)},
            {Scored("高橋", 3, 200), Scored("高橋", 3, 200), Scored("高橋", 3, 200)},
        }));
    }
};

TEST_F(EvaluationWindows, TheThreeWindowsOpenSideBySideAndValuesShowTheirBeginning)
{
    Form_Data& w = Form_Data::instance();
    w.Show();
    w.Chk_Data[0]->setChecked(true);
    w.Chk_Data[1]->setChecked(true);
    w.Cmd_Data_Click();
    QApplication::processEvents();
    ASSERT_TRUE(shown(Form_NormalDATA::loadedInstance()));
    ASSERT_TRUE(shown(Form_QZB::loadedInstance()));
    const QRect data = w.SubWindow()->geometry();
    const QRect awards = Form_NormalDATA::instance().SubWindow()->geometry();
    const QRect points = Form_QZB::instance().SubWindow()->geometry();
    EXPECT_FALSE(data.intersects(awards)) << "awards over the evaluation window";
    EXPECT_FALSE(data.intersects(points)) << "points over the evaluation window";
    EXPECT_FALSE(awards.intersects(points)) << "points over the awards";

    Form_NormalDATA& a = Form_NormalDATA::instance();
    ASSERT_TRUE(a.Txt_Ten[5]->text().startsWith(QStringLiteral("166.666"))) << a.Txt_Ten[5]->text().toStdString();
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(a.Txt_Ten[k]->cursorPosition(), 0) << k;
        EXPECT_EQ(a.Txt_NAME[k]->cursorPosition(), 0) << k;
    }
    // A second calculation leaves them where they are.
    Form_QZB::instance().Move(3000, 3000);
    w.Cmd_Data_Click();
    QApplication::processEvents();
    EXPECT_EQ(Form_QZB::instance().Left(), 3000);
    EXPECT_EQ(Form_NormalDATA::instance().SubWindow()->geometry(), awards);
}

}
