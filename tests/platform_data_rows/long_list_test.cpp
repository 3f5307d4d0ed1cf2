// A data control over a long list reads its rows as they are reached: the
// first screenful when it opens, more as its grid is scrolled to the end or
// a move goes further, all of them for the count, and behaves as if it had
// read everything for moves, bookmarks, finds, edits, appends and deletes.
#include "platform/db/Database.h"
#include "platform/gui/UiScript.h"
#include "platform/gui/data/DataControl.h"
#include "platform/gui/data/DataGrid.h"
#include "TempProgramFolder.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int Rows = 1000;

class LongList : public testing::Test {
protected:
    void SetUp() override
    {
        folder_ = std::make_unique<TempProgramFolder>(true);
        // A table of its own for the long list.
        db()->ExecuteScript(QStringLiteral("CREATE TABLE 長い表 (番号 INTEGER PRIMARY KEY, 名前 TEXT(20));"
                                           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                           "INSERT INTO 長い表 (番号, 名前) SELECT i, '行' || i FROM n;")
                                .arg(Rows));
        data = new DataControl(&window, QStringLiteral("data"));
        data->SetRecordSource(QStringLiteral("SELECT * FROM 長い表 ORDER BY 番号"));
        grid = new DataGrid(&window);
        grid->SetDataSource(data);
        grid->AddColumn(QStringLiteral("番号"), QStringLiteral("番号"), 900);
        grid->AddColumn(QStringLiteral("名前"), QStringLiteral("名前"), 1500);
        grid->SetAllowAddNew(false);
        data->BindTextBox(&box, QStringLiteral("番号"), BindMode::Display);
        window.resize(400, 300);
        grid->resize(380, 280);
        data->Refresh();
    }
    static std::shared_ptr<dao::Database> db() { return dao::Database::Open(QStringLiteral("skorvik.mdb")); }
    QString current() const { return data->Value(QStringLiteral("番号")).toString(); }

    std::unique_ptr<TempProgramFolder> folder_;
    UiScript::Session script;
    QWidget window;
    QLineEdit box;
    DataControl* data = nullptr;
    DataGrid* grid = nullptr;
};

}

TEST_F(LongList, OpensWithTheFirstRowsAndReadsMoreWhenScrolled)
{
    EXPECT_LT(data->RowsRead(), Rows);
    EXPECT_GT(data->RowsRead(), 30);
    EXPECT_FALSE(data->AllRowsRead());
    EXPECT_EQ(grid->LineCount(), data->RowsRead());
    EXPECT_EQ(current(), "1");
    EXPECT_EQ(box.text(), "1");

    // The grid scrolled to its end asks for more lines.
    const int before = grid->LineCount();
    window.show();
    QApplication::processEvents();
    grid->scrollToBottom();
    QApplication::processEvents();
    EXPECT_GT(grid->LineCount(), before);
    EXPECT_EQ(grid->model()->rowCount(), grid->LineCount());
    EXPECT_EQ(grid->CellText(before, 1), QStringLiteral("行%1").arg(before + 1));
    EXPECT_EQ(current(), "1");
}

TEST_F(LongList, MovesBookmarksAndFindsReachRowsNotReadYet)
{
    data->MoveTo(500);
    EXPECT_EQ(current(), "501");
    EXPECT_EQ(grid->Row(), 500);
    EXPECT_EQ(grid->model()->rowCount(), grid->LineCount());
    EXPECT_LT(data->RowsRead(), Rows);

    // A bookmark taken from another set of the same rows.
    auto other = db()->OpenRecordset(QStringLiteral("SELECT * FROM 長い表 ORDER BY 番号"));
    other->SetAbsolutePosition(800);
    data->SetBookmark(other->Bookmark());
    EXPECT_EQ(current(), "801");
    EXPECT_EQ(data->CurrentRow(), 800);

    ASSERT_TRUE(data->FindFirst(QStringLiteral("番号 = 950")));
    EXPECT_EQ(data->CurrentRow(), 949);
    EXPECT_FALSE(data->FindFirst(QStringLiteral("番号 = 5000")));
    EXPECT_EQ(data->CurrentRow(), 949);

    EXPECT_EQ(data->RowCount(), Rows);
    EXPECT_TRUE(data->AllRowsRead());
    data->MoveLast();
    EXPECT_EQ(current(), "1000");
    data->MoveNext();
    EXPECT_EQ(current(), "1000");
    QApplication::processEvents();
    EXPECT_EQ(grid->model()->rowCount(), Rows);
}

TEST_F(LongList, EditsDeletesAndAppendsKeepTheOrder)
{
    const int read = data->RowsRead();
    // Deleting the last row read makes the first unread row current.
    data->MoveTo(read - 1);
    data->Delete();
    EXPECT_EQ(current(), QString::number(read + 1));
    EXPECT_EQ(data->CurrentRow(), read - 1);
    EXPECT_EQ(db()->OpenRecordset(QStringLiteral("SELECT * FROM 長い表"))->RecordCount(), Rows - 1);

    data->SetValue(QStringLiteral("名前"), QStringLiteral("直した"));
    data->MoveNext();
    EXPECT_EQ(db()->OpenRecordset(QStringLiteral("SELECT 名前 FROM 長い表 WHERE 番号 = %1").arg(read + 1))
                  ->Field(0)
                  .toString(),
              "直した");

    // A new row follows the last one, read or not.
    data->AddNew();
    EXPECT_TRUE(data->AllRowsRead());
    data->SetValue(QStringLiteral("番号"), 5000);
    data->SetValue(QStringLiteral("名前"), QStringLiteral("新しい行"));
    data->UpdateRecord();
    EXPECT_EQ(data->RowCount(), Rows);
    EXPECT_EQ(data->CurrentRow(), Rows - 1);
    EXPECT_EQ(current(), "5000");
    data->MoveFirst();
    EXPECT_EQ(current(), "1");
}
