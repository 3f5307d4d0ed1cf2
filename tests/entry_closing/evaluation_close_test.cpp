// Saving the night and discarding it in the evaluation close every window of
// the night, the input information window that the hand-off hid among them.
#include "../evaluation_window/EvaluationWindowFixture.h"
#include "entry/forms/Form_INFO.h"

#include <QPushButton>

namespace {

class EvaluationClose : public EvaluationWindow {
protected:
    void SetUp() override
    {
        EvaluationWindow::SetUp();
        // The check ran before the hand-off, which hid its window with the entry windows.
        Form_INFO::instance().Hide();
    }
    static void expectNoWindowOfTheNight()
    {
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(Form_Data::isLoaded());
        EXPECT_FALSE(Form_Player::isLoaded());
        EXPECT_FALSE(form_main::isLoaded());
        EXPECT_FALSE(Form_INFO::isLoaded());
        EXPECT_FALSE(Form_NormalDATA::isLoaded());
        EXPECT_FALSE(Form_QZB::isLoaded());
        EXPECT_TRUE(shown(Form_Start::loadedInstance()));
    }
};

}

TEST_F(EvaluationClose, SavingClosesTheInputInformation)
{
    DataOpt1 = 3;
    Form_Data& w = Form_Data::instance();
    w.Show();
    w.Cmd_Data_Click();
    UiScript::AnswerMsgBox(Ui::Answer::Ok);
    w.Cmd_File_Click();
    expectNoWindowOfTheNight();
}

TEST_F(EvaluationClose, DiscardingClosesTheInputInformationAndGoingBackKeepsIt)
{
    Form_Data& w = Form_Data::instance();
    w.Show();
    w.cmd_back[0]->click(); // back to score entry: the night and its windows stay
    QApplication::processEvents();
    EXPECT_TRUE(Form_INFO::isLoaded());
    EXPECT_TRUE(form_main::isLoaded());

    Form_Data::instance().Show();
    UiScript::AnswerMsgBox(Ui::Answer::No);
    Form_Data::instance().cmd_back[1]->click();
    EXPECT_TRUE(Form_INFO::isLoaded());
    UiScript::AnswerMsgBox(Ui::Answer::Yes);
    Form_Data::instance().cmd_back[1]->click();
    expectNoWindowOfTheNight();
}
