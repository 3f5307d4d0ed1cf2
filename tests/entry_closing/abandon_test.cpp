// Abandoning the night from the score sheet closes every window of the
// night, the input information window among them, shown or hidden.
#include "../entry_sheet/SheetWindowFixture.h"
#include "entry/forms/Form_INFO.h"
#include "frame/forms/Form_Start.h"

namespace {

class AbandonNight : public SheetWindowTest {};

}

TEST_F(AbandonNight, TheInputInformationGoesWithTheNight)
{
    for (bool infoShown : {true, false}) {
        SCOPED_TRACE(infoShown ? "information shown" : "information closed with its button");
        marks("9 -");
        sheet().Cmd_INFO->click(); // the check lists the unfinished game
        ASSERT_TRUE(Form_INFO::isLoaded());
        if (!infoShown)
            Form_INFO::instance().Cmd_OK->click();
        EXPECT_EQ(Form_INFO::instance().Visible(), infoShown);
        sheet().Show();

        // Cancel keeps the night and all of its windows.
        UiScript::AnswerMsgBox(Ui::Answer::Cancel);
        sheet().Cmd_CAN[1]->click();
        ASSERT_TRUE(form_main::isLoaded());
        EXPECT_TRUE(Form_INFO::isLoaded());

        UiScript::AnswerMsgBox(Ui::Answer::Ok);
        sheet().Cmd_CAN[1]->click();
        QApplication::processEvents();
        EXPECT_FALSE(form_main::isLoaded());
        EXPECT_FALSE(Form_Player::isLoaded());
        EXPECT_FALSE(Form_INFO::isLoaded());
        EXPECT_EQ(MdiFrame::Current()->ActiveChild(), Form_Start::loadedInstance());
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // The next night starts without the last one's list.
        NightIdentity::AllocateNight();
        lineup().Show();
        for (int player : {1, 2}) {
            ASSERT_TRUE(lineup().DBG_Sensyu->ClickLine(player));
            lineup().Pct_ADD->click();
        }
        lineup().Cmd_InpMARK->click();
        QApplication::processEvents();
        ASSERT_TRUE(form_main::isLoaded());
        EXPECT_FALSE(Form_INFO::isLoaded());
    }
}
