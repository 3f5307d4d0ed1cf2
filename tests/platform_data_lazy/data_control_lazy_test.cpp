// A data control and its grid on 10,000 rows read the rows as the grid and
// the moves reach them, and still behave as over every row: the exact count,
// moves to any row, finds, bookmarks, edits, appends and deletes.
#include "../platform_db_lazy/LongHistory.h"

#include "platform/gui/UiScript.h"
#include "platform/gui/data/DataControl.h"
#include "platform/gui/data/DataGrid.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

class LazyDataControl : public LongHistory {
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
        grid->AddColumn(QStringLiteral("素点"), QStringLiteral("S10"));
        data->Refresh();
    }

    UiScript::Session script;
    QWidget window;
    DataControl* data = nullptr;
    DataGrid* grid = nullptr;
};

}

TEST_F(LazyDataControl, ReadsWhatItShowsAndCountsExactly)
{
    EXPECT_LT(data->LoadedRowCount(), 1000);
    EXPECT_FALSE(data->AllRowsLoaded());
    EXPECT_EQ(data->RowCount(), 10000);
    EXPECT_EQ(grid->LineCount(), 10000);
    EXPECT_LT(grid->model()->rowCount(), 1000); // the grid shows what was read, and asks for more
    EXPECT_TRUE(grid->model()->canFetchMore(QModelIndex()));
    const int shown = grid->model()->rowCount();
    grid->model()->fetchMore(QModelIndex());
    EXPECT_GT(grid->model()->rowCount(), shown);
    EXPECT_EQ(grid->model()->rowCount(), data->LoadedRowCount());

    // Moving to a row not read yet reads up to it; the grid follows.
    QLineEdit id(&window);
    data->BindTextBox(&id, QStringLiteral("ID"), BindMode::Display);
    data->MoveTo(6000);
    EXPECT_EQ(id.text(), QStringLiteral("6001"));
    EXPECT_EQ(grid->Row(), 6000);
    EXPECT_EQ(grid->currentIndex().row(), 6000);
    EXPECT_EQ(grid->CellText(6000, 0), QStringLiteral("6001"));
    data->MoveNext();
    EXPECT_EQ(id.text(), QStringLiteral("6002"));
    data->MoveLast();
    EXPECT_EQ(id.text(), QStringLiteral("10000"));
    EXPECT_TRUE(data->AllRowsLoaded());
    EXPECT_EQ(grid->model()->rowCount(), 10000);
    data->MoveNext(); // stays on the last row
    EXPECT_EQ(data->CurrentRow(), 9999);
}

TEST_F(LazyDataControl, FindsBookmarksAndWritesReachRowsNotYetRead)
{
    QLineEdit id(&window), score(&window);
    data->BindTextBox(&id, QStringLiteral("ID"), BindMode::Display);
    data->BindTextBox(&score, QStringLiteral("S10"), BindMode::Edit);

    ASSERT_TRUE(data->FindFirst(QStringLiteral("ID = 8500")));
    EXPECT_EQ(data->CurrentRow(), 8499);
    EXPECT_EQ(id.text(), QStringLiteral("8500"));
    const QString mark = data->Bookmark();

    // An edit typed into a bound box is stored when the row is left.
    score.setText(QStringLiteral("77"));
    emit score.textEdited(QStringLiteral("77"));
    data->MoveFirst();
    EXPECT_EQ(open()->OpenRecordset(QStringLiteral("SELECT S10 FROM データ項目 WHERE ID = 8500"))->Field(0).toInt(), 77);

    // A bookmark of a row read before, from a control that has read nothing since it was re-read.
    data->Requery();
    EXPECT_LT(data->LoadedRowCount(), 1000);
    data->SetBookmark(mark);
    EXPECT_EQ(id.text(), QStringLiteral("8500"));
    EXPECT_EQ(score.text(), QStringLiteral("77"));

    // Deleting a row: the one after it, which may not have been read, becomes current.
    data->Requery();
    data->MoveTo(data->LoadedRowCount() - 1);
    const int last = data->CurrentRow();
    data->Delete();
    EXPECT_EQ(data->CurrentRow(), last);
    EXPECT_EQ(id.text(), QString::number(last + 2));
    EXPECT_EQ(data->RowCount(), 9999);

    // A new row follows every stored one.
    data->AddNew();
    EXPECT_EQ(data->CurrentRow(), 9999);
    data->SetValue(QStringLiteral("選手ID"), 4);
    data->SetValue(QStringLiteral("S10"), 180);
    data->UpdateRecord();
    EXPECT_EQ(data->RowCount(), 10000);
    EXPECT_EQ(data->Value(9999, data->FieldIndex(QStringLiteral("ID"))).toInt(), 10001);
    EXPECT_EQ(grid->model()->rowCount(), 10000);
}

// A grid over a long list reaches its end: Ctrl+End goes to the last row of
// the whole list, and the rows the scroll bar asks for grow so that a few
// drags to the bottom read the whole list.
TEST_F(LazyDataControl, CtrlEndGoesToTheLastRowOfTheWholeList)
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

TEST_F(LazyDataControl, ScrollingToTheBottomReadsTheWholeListInAFewSteps)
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
