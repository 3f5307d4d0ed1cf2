// A grid over a long list reaches its end: Ctrl+End goes to the last row of
// the whole list, and the rows the scroll bar asks for grow so that a few
// drags to the bottom read the whole list.
#include "../platform_db_lazy/LongHistory.h"

#include "platform/gui/UiScript.h"
#include "platform/gui/data/DataControl.h"
#include "platform/gui/data/DataGrid.h"

#include <QApplication>
#include <QKeyEvent>

namespace {

class LongGrid : public LongHistory {
protected:
    void SetUp() override
    {
        LongHistory::SetUp();
        window.resize(600, 400);
        data = new DataControl(&window, QStringLiteral("data"));
        data->SetRecordSource(QStringLiteral("データ項目"));
        grid = new DataGrid(&window);
        grid->SetDataSource(data);
        grid->AddColumn(QStringLiteral("ID"), QStringLiteral("ID"));
        data->Refresh();
    }

    UiScript::Session script;
    QWidget window;
    DataControl* data = nullptr;
    DataGrid* grid = nullptr;
};

}

TEST_F(LongGrid, CtrlEndGoesToTheLastRowOfTheWholeList)
{
    ASSERT_FALSE(data->AllRowsLoaded());
    grid->setFocus();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
    QApplication::sendEvent(grid, &press);
    EXPECT_TRUE(data->AllRowsLoaded());
    EXPECT_EQ(grid->currentIndex().row(), 9999);
    EXPECT_EQ(data->CurrentRow(), 9999);
    EXPECT_EQ(grid->CellText(9999, 0), QStringLiteral("10000"));
}

TEST_F(LongGrid, ScrollingToTheBottomReadsTheWholeListInAFewSteps)
{
    int fetches = 0;
    while (grid->model()->canFetchMore(QModelIndex()) && fetches < 100) {
        grid->model()->fetchMore(QModelIndex());
        ++fetches;
    }
    EXPECT_TRUE(data->AllRowsLoaded());
    EXPECT_LE(fetches, 8);
    EXPECT_EQ(grid->model()->rowCount(), 10000);
}
