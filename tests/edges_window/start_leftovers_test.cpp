// The start removes the unfinished night files a write of an earlier run
// left when the program was ended in between; a second copy, refused, leaves
// them to the copy that runs.
#include "frame/forms/Form_menu.h"
#include "platform/gui/ProgramEnd.h"
#include "platform/gui/SingleInstance.h"
#include "platform/gui/UiScript.h"
#include "shared/SharedState.h"
#include "TempProgramFolder.h"

#include <QApplication>
#include <QFile>
#include <gtest/gtest.h>

namespace {

class StartLeftovers : public testing::Test {
protected:
    void SetUp() override
    {
        ResetSharedState();
        ProgramEnd::Reset();
        for (const char* name : {"B_020126.bup.a1B2c3", "B_020126.bup"}) {
            QFile f(folder.file(QString::fromLatin1(name)));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
    }
    void TearDown() override
    {
        Form_menu::DestroyInstance();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ProgramEnd::Reset();
        ResetSharedState();
    }
    TempProgramFolder folder;
    UiScript::Session script;
};

TEST_F(StartLeftovers, TheStartRemovesThemAndKeepsTheBackup)
{
    Form_menu::instance();
    EXPECT_FALSE(ProgramEnd::HasEnded());
    EXPECT_FALSE(QFile::exists(folder.file("B_020126.bup.a1B2c3")));
    EXPECT_TRUE(QFile::exists(folder.file("B_020126.bup")));
}

TEST_F(StartLeftovers, ARefusedSecondCopyLeavesThem)
{
    SingleInstance running;
    ASSERT_TRUE(running.TryAcquire());
    UiScript::AnswerMsgBox(Ui::Answer::Ok);
    Form_menu::instance();
    EXPECT_TRUE(ProgramEnd::HasEnded());
    EXPECT_TRUE(QFile::exists(folder.file("B_020126.bup.a1B2c3")));
}

}
