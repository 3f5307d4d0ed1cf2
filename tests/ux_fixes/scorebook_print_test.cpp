// With printing switched on, a listing without rows leaves nothing to print:
// "印刷" and its menu item are off, whatever an earlier listing left.
#include "../records_scorebook/ScoreBookWindow.h"

#include "platform/gui/Printer.h"

#include <QCheckBox>

namespace {

class ScoreBookEmptyPrint : public ScoreBookWindow {};

TEST_F(ScoreBookEmptyPrint, AnEmptyListingCannotBePrinted)
{
    for (bool listedBefore : {true, false}) { // the first case empties the history
        SCOPED_TRACE(listedBefore ? "after a listing with rows" : "first listing");
        open();
        if (!w().Chk_Prn->isChecked())
            w().Chk_Prn->click();
        if (listedBefore) {
            list();
            ASSERT_TRUE(w().Cmd_Prn[0]->isEnabled() && w().menu_print->isEnabled());
        }
        db()->Execute(QStringLiteral("DELETE FROM データ項目"));
        list();
        EXPECT_EQ(listed(), 0);
        EXPECT_FALSE(w().HasPendingReport());
        EXPECT_FALSE(w().Cmd_Prn[0]->isVisibleTo(&w()) && w().Cmd_Prn[0]->isEnabled());
        EXPECT_FALSE(w().menu_print->isEnabled());
        w().menu_print->trigger();
        EXPECT_TRUE(PrinterScript::SentJobs().empty());
        w().Unload();
    }
}

}
