// A file of many players the table does not know: one question for all of
// them instead of a box for each; No leaves the night and the table as they
// were, Yes registers them all. A few newcomers are told one by one.
#include "EdgeWindowFixture.h"

namespace {

class ManyNewcomers : public EdgeWindowTest {
protected:
    void importAnswering(int players, std::optional<Ui::Answer> answer)
    {
        UiScript::Begin();
        UiScript::ChooseFile(write(QStringLiteral("club.dat"), DatLines(newcomers(players), 4)));
        if (answer) UiScript::AnswerMsgBox(*answer);
        sheet().menu_data[1]->trigger();
        QApplication::processEvents();
    }
};

TEST_F(ManyNewcomers, NoToTheOneQuestionChangesNothing)
{
    const int before = rows(QStringLiteral("選手"));
    importAnswering(40, Ui::Answer::No);
    const std::vector<UiScript::Shown>& shown = UiScript::ShownBoxes();
    ASSERT_EQ(shown.size(), 2u); // the dialog and the question
    EXPECT_TRUE(shown[1].text.contains(QStringLiteral("40人"))) << shown[1].text.toStdString();
    EXPECT_EQ(shown[1].buttons, Ui::Buttons::YesNo);
    EXPECT_EQ(shown[1].defaultButton, 2);
    EXPECT_EQ(LastSlot, 35);
    EXPECT_EQ(rows(QStringLiteral("選手")), before);
}

TEST_F(ManyNewcomers, YesRegistersThemAllWithoutABoxForEach)
{
    const int before = rows(QStringLiteral("選手"));
    importAnswering(40, Ui::Answer::Yes);
    EXPECT_EQ(messages().size(), 1);
    EXPECT_EQ(LastSlot, 35 + 7 * 6);
    EXPECT_EQ(rows(QStringLiteral("選手")), before + 40);
}

TEST_F(ManyNewcomers, AFewAreToldOneByOne)
{
    importAnswering(10, std::nullopt);
    EXPECT_EQ(messages().size(), 10);
    EXPECT_TRUE(messages()[0].startsWith(QStringLiteral("新規に読み込むファイルを調べると、")));
    EXPECT_EQ(LastSlot, 35 + 2 * 6);
}

}
