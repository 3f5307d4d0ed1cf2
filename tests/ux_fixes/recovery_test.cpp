// A night brought back from its backup into a lineup whose first lanes are
// empty: score entry opens on the first slot that holds a player and the
// lineup shows it; a backup not taken in is kept aside, and the user hears
// under which name.
#include "../entry_sheet/ImportFiles.h"
#include "../entry_sheet/SheetWindowFixture.h"

#include "entry/nightfiles/NightFile.h"
#include "platform/gui/data/PlainGrid.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>

namespace {

QString padded(const QString& name) { return name + QString(10 - name.size(), QLatin1Char(' ')); }

class RecoveredNight : public SheetWindowTest {};

TEST_F(RecoveredNight, ScoreEntryOpensOnTheFirstSlotThatHoldsAPlayer)
{
    // The lane of this night emptied again, then the earlier night brought back.
    for (int col = 1; col <= 3; ++col) {
        lineup().Grd_LN->ClickCell(1, col);
        lineup().Pct_can->click();
    }
    const QString backup = folder_->file(QStringLiteral("B_011224.bup"));
    ASSERT_TRUE(NightFiles::WriteLines(backup, DatLines({{5, padded("渡辺"), 4, "X.X.X", 60}}, 4, 1, 2002, 1, 26)));
    Ui::SetClipboardText(QStringLiteral("020126"));
    UiScript::ChooseFile(backup);
    sheet().Cmd_Data_IO[1]->click();
    QApplication::processEvents();
    ASSERT_EQ(LastSlot, 41);
    ASSERT_EQ(SlotPlayerID[36], 5);
    // Score entry shows him, and the lineup has his cell current and in sight.
    sheet().Show();
    QApplication::processEvents();
    EXPECT_EQ(CurSlot, 36);
    EXPECT_EQ(sheet().Txt_SEN->text(), SlotName[36]);
    EXPECT_EQ(lineup().Grd_LN->Row(), 7);
    EXPECT_EQ(lineup().Grd_LN->Col(), 1);
    const QRect cell = lineup().Grd_LN->visualRect(lineup().Grd_LN->model()->index(7, 1));
    EXPECT_TRUE(lineup().Grd_LN->viewport()->rect().contains(cell.center()));
}

// The recovery declined: the earlier night is renamed aside and the user told.
class DeclinedRecovery : public SheetWindowTest {
protected:
    void beforeScoreEntry() override
    {
        ASSERT_TRUE(NightFiles::WriteLines(folder_->file(QStringLiteral("B_020126.bup")),
                                           DatLines({{5, padded("渡辺"), 4, "X.X.X", 60}}, 4, 1, 2002, 1, 26)));
        UiScript::AnswerMsgBox(Ui::Answer::No);
        UiScript::AnswerMsgBox(Ui::Answer::Ok);
    }
};

TEST_F(DeclinedRecovery, TheKeptBackupIsNamed)
{
    const auto& shown = UiScript::ShownBoxes();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].text, QStringLiteral("読み込まなかった同じ日付のデータは、\rB_020126-1.bup として残してあります。"));
    EXPECT_EQ(shown[1].buttons, Ui::Buttons::OkOnly);
    EXPECT_TRUE(QFile::exists(folder_->file(QStringLiteral("B_020126-1.bup"))));
    // Said once: later backups of this night say nothing.
    sheet().Cmd_Data_IO[2]->click();
    EXPECT_EQ(shown.size(), 2u);
}

}
