// A row the player registry cannot store is said in plain Japanese naming the
// field, never with the engine's statement; closing the window then asks
// whether to drop the row, so the window can always be left.
#include "../registry/RegistryFixture.h"

#include "entry/forms/Form_NewPlayer.h"
#include "entry/forms/form_srs.h"
#include "platform/gui/data/DataControl.h"
#include "platform/gui/data/DataGrid.h"
#include "platform/gui/data/RefusalText.h"

#include <QPushButton>

namespace {

// Checks refusals at two levels: the translation of engine messages on its own, then the registry
// windows, where a bad row is typed, refused, and kept or dropped on closing. The windows' boxes
// are searched for words that only an engine statement would bring, such as "constraint" or "[".
// Answers to boxes are queued before the click that raises them, in the order the boxes come. The
// search is case-sensitive, so "INSERT" is caught and "insert" is not.
bool speaksSql(const QString& text)
{
    for (const char* word : {"constraint", "INSERT", "UPDATE", "[", "refuses", "column"})
        if (text.contains(QLatin1String(word)))
            return true;
    return false;
}

TEST(RefusalTexts, EngineMessagesBecomePlainJapaneseNamingTheField)
{
    struct Case {
        const char* engine;
        const char* said;
    };
    // The field loses its table name: 選手.選手ID is said as 選手ID. A foreign key message names no
    // column, so neither does its translation, and an error of no known kind, such as the disk
    // error, gets the general sentence.
    const Case cases[] = {
        {"UNIQUE constraint failed: 選手.選手ID [INSERT INTO \"選手\" (\"選手ID\") VALUES (?)]",
         "選手ID は、すでにほかの行で使われています。別の値を入力してください。"},
        {"NOT NULL constraint failed: 選手.選手ID [INSERT INTO \"選手\" (\"選手名\") VALUES (?)]", "選手ID を入力してください。"},
        {"column 選手ID refuses the value 'abc': not a whole number", "選手ID に「abc」は入力できません。"},
        {"FOREIGN KEY constraint failed [INSERT INTO \"ハンデ\" ...]", "入力したIDに当たる行がありません。"},
        {"CHECK constraint failed: シーズンID BETWEEN -32768 AND 32767 [UPDATE ...]", "入力した値は範囲の外です。"},
        {"The row of 選手 no longer exists.", "この行は、すでに削除されています。"},
        {"disk I/O error [INSERT INTO x VALUES (1)]", "入力した値を確かめてください。"},
        {"入力した選手IDに誤りがあります", "入力した選手IDに誤りがあります"}, // a window's own refusal stays
    };
    for (const Case& c : cases)
        EXPECT_EQ(RefusalText::Of(QString::fromUtf8(c.engine)), QString::fromUtf8(c.said)) << c.engine;
}

class PlayerRegistryRefusal : public RegistryTest {
protected:
    // Asked for anew at each use, since each case ends with the window closed and the next one
    // shows it again.
    static Form_NewPlayer& w() { return Form_NewPlayer::instance(); }
    static DataGrid* grid() { return w().DBG_Sensyu; }
};

TEST_F(PlayerRegistryRefusal, ARefusedRowIsSaidPlainlyAndTheWindowCanBeLeftByDroppingIt)
{
    struct Case {
        const char* id;
        const char* field;
    };
    // One value is a number and the other is not; both must lead to a text that names 選手ID.
    const Case cases[] = {{"3", "選手ID"}, {"abc", "選手ID"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        w().Show();
        UiScript::Begin();
        // Lets the boxes raised while typing and leaving the row pass without queued answers;
        // their number is not fixed here, only their wording. It is taken off again before
        // closing, where each box is counted.
        UiScript::SetUnscriptedHandler([](const QString&) {});
        const int append = grid()->AppendLine();
        grid()->TypeIntoCell(append, 1, QStringLiteral("二人目"));
        grid()->TypeIntoCell(append, 0, QString::fromLatin1(c.id));
        // Leaving the row stores it: refused.
        grid()->ClickLine(0, 1);
        for (const UiScript::Shown& box : UiScript::ShownBoxes()) {
            EXPECT_FALSE(speaksSql(box.text)) << box.text.toStdString();
            // A box saying just "error" is let off naming the field, but not the search for engine
            // words.
            if (box.text != QStringLiteral("error"))
                EXPECT_TRUE(box.text.contains(QString::fromUtf8(c.field))) << box.text.toStdString();
        }
        UiScript::SetUnscriptedHandler(nullptr);

        // Closing: said again, then asked; No keeps the window and the row.
        UiScript::Begin();
        // Two Ok for the refusal's messages, then the answer to the question whether to drop the
        // row, which is box 2 counted from 0.
        UiScript::AnswerMsgBox(Ui::Answer::Ok);
        UiScript::AnswerMsgBox(Ui::Answer::Ok);
        UiScript::AnswerMsgBox(Ui::Answer::No);
        w().cmd_back->click();
        ASSERT_EQ(UiScript::ShownBoxes().size(), 3u);
        EXPECT_EQ(UiScript::ShownBoxes()[2].buttons, Ui::Buttons::YesNo);
        // The second button is No, so the default answer keeps the row.
        EXPECT_EQ(UiScript::ShownBoxes()[2].defaultButton, 2);
        EXPECT_TRUE(Form_NewPlayer::isLoaded());
        EXPECT_TRUE(w().Data_Sensyu->Adding());
        // Yes drops the row and the window closes.
        UiScript::Begin();
        // The row is still pending after No, so closing runs through the same two messages before
        // it asks again.
        UiScript::AnswerMsgBox(Ui::Answer::Ok);
        UiScript::AnswerMsgBox(Ui::Answer::Ok);
        UiScript::AnswerMsgBox(Ui::Answer::Yes);
        w().cmd_back->click();
        EXPECT_FALSE(Form_NewPlayer::isLoaded());
        // The count is the same after both cases: the first leaves nothing behind that the second
        // could trip over.
        EXPECT_EQ(rows(QStringLiteral("選手")), 7);
        EXPECT_EQ(rows(QStringLiteral("SELECT * FROM 選手 WHERE 選手名 = '二人目'")), 0);
    }
}

TEST_F(PlayerRegistryRefusal, TheSeasonRegistryToo)
{
    form_srs& s = form_srs::instance();
    s.Show();
    const int append = s.DBG_srs->AppendLine();
    ASSERT_TRUE(s.DBG_srs->TypeIntoCell(append, 0, QStringLiteral("2")));
    ASSERT_TRUE(s.DBG_srs->TypeIntoCell(append, 2, QStringLiteral("重複")));
    // The new row has not been left yet, so its refusal first comes from closing. One message and
    // one question are expected here, against two messages and a question in the player window.
    UiScript::Begin();
    UiScript::AnswerMsgBox(Ui::Answer::Ok);
    UiScript::AnswerMsgBox(Ui::Answer::Yes);
    s.cmd_back_Click();
    ASSERT_EQ(UiScript::ShownBoxes().size(), 2u);
    EXPECT_FALSE(speaksSql(UiScript::ShownBoxes()[0].text)) << UiScript::ShownBoxes()[0].text.toStdString();
    EXPECT_FALSE(form_srs::isLoaded());
    EXPECT_EQ(rows(QStringLiteral("シーズン")), 2);
}

}
