// The pin diagrams of the score sheet are named in the sheet's own figures:
// "第１フレーム" .. "第９フレーム" with full-width digits, "第10フレーム",
// "延長フレーム１" and "延長フレーム２".
#include "../entry_sheet/SheetWindowFixture.h"

#include "entry/forms/FrameDiagram.h"
#include "entry/forms/form_main.h"

namespace {

class FrameTooltips : public SheetWindowTest {};

TEST_F(FrameTooltips, EachDiagramIsNamedAsTheSheetNamesItsFrame)
{
    const QStringList names{"第１フレーム", "第２フレーム", "第３フレーム", "第４フレーム",
                            "第５フレーム", "第６フレーム", "第７フレーム", "第８フレーム",
                            "第９フレーム", "第10フレーム", "延長フレーム１", "延長フレーム２"};
    ASSERT_EQ(names.size(), 12);
    for (int f = 0; f < 12; ++f)
        EXPECT_EQ(sheet().Pct_flame[f]->toolTip(), names[f]) << f;
}

}
