// The end of a long list is reached without reading the rows before it: a
// set counts its rows and reads its last ones from the end, the data control
// and its grid go there on Ctrl+End and at the end of the scroll bar, and the
// rows, positions and bookmarks are those of the list read in order.
#include "../platform_db_lazy/LongHistory.h"
#include "EngineWatch.h"

#include "platform/gui/UiScript.h"
#include "platform/gui/data/DataControl.h"
#include "platform/gui/data/DataGrid.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

using dao::RecordsetType;

namespace {

struct ListCase {
    const char* name;
    QString source;
    const char* filter;
    const char* sort;
};

const ListCase Lists[] = {
    {"games", QStringLiteral("データ項目"), nullptr, nullptr},
    {"listing", scoreBookListing(), nullptr, nullptr},
    {"listing of some seasons by score", scoreBookListing(), "シーズンID >= 2", "S10 DESC, 選手ID"},
    {"games by a column with Nulls", QStringLiteral("データ項目"), nullptr, "SP DESC, S10"},
};

std::unique_ptr<dao::Recordset> openList(dao::Database& db, const ListCase& list)
{
    auto rs = db.OpenRecordset(list.source);
    if (!list.filter && !list.sort)
        return rs;
    if (list.filter)
        rs->SetFilter(QString::fromUtf8(list.filter));
    if (list.sort)
        rs->SetSort(QString::fromUtf8(list.sort));
    return rs->OpenRecordset();
}

// The IDs of the list read in order, row by row.
QList<int> idsInOrder(dao::Database& db, const ListCase& list)
{
    auto rs = openList(db, list);
    return idsFrom(*rs);
}

}

TEST_F(LongHistory, TheLastRowsAreReadFromTheEndAndAreThoseOfTheListReadInOrder)
{
    auto db = open();
    for (const ListCase& list : Lists) {
        SCOPED_TRACE(list.name);
        const QList<int> ids = idsInOrder(*db, list);
        const int n = int(ids.size());
        ASSERT_GT(n, 5000);
        auto rs = openList(*db, list);
        EngineWatch watch(*db);
        rs->MoveLast();
        EXPECT_EQ(rs->Field(QStringLiteral("ID")).toInt(), ids.last());
        EXPECT_EQ(rs->AbsolutePosition(), n - 1);
        EXPECT_EQ(rs->RecordCount(), n);
        EXPECT_LE(watch.rows(), 300); // the count and a screen, not the rows before
        const QString last = rs->Bookmark();

        // Backwards through several screens read from the end.
        for (int k = 1; k <= 350; ++k) {
            rs->MovePrevious();
            ASSERT_EQ(rs->Field(QStringLiteral("ID")).toInt(), ids[n - 1 - k]) << k;
        }
        EXPECT_EQ(rs->AbsolutePosition(), n - 351);
        EXPECT_LE(watch.rows(), 1000);

        // A jump into the rows read from the end, and a bookmark kept there.
        rs->SetAbsolutePosition(n - 200);
        EXPECT_EQ(rs->Field(QStringLiteral("ID")).toInt(), ids[n - 200]);
        rs->MoveFirst();
        EXPECT_EQ(rs->Field(QStringLiteral("ID")).toInt(), ids.first());
        rs->SetBookmark(last);
        EXPECT_EQ(rs->AbsolutePosition(), n - 1);
        rs->MoveNext();
        EXPECT_TRUE(rs->AtEOF());

        // Read in order from the first row, the rows between join those read from the end.
        rs->MoveFirst();
        EXPECT_EQ(idsFrom(*rs), ids);
        EXPECT_EQ(rs->RecordCount(), n);
    }
}

// The count of a list is the engine's count of its rows, without its order;
// a set of rows that are not base rows (an aggregate) is worked out once.
TEST_F(LongHistory, CountsAreTheEnginesWithoutTheOrderAndWithoutWorkingOutAnAggregateTwice)
{
    auto db = open();
    {
        auto rs = db->OpenRecordset(scoreBookListing());
        rs->MoveFirst();
        EngineWatch watch(*db);
        EXPECT_EQ(rs->RecordCount(), 10000);
        const QStringList counts = watch.statements().filter(QStringLiteral("count(*)"), Qt::CaseInsensitive);
        ASSERT_EQ(counts.size(), 1);
        EXPECT_FALSE(counts.first().contains(QStringLiteral("ORDER BY"), Qt::CaseInsensitive))
            << counts.first().toStdString();
        EXPECT_LE(watch.rows(), 202); // a short list is read to its end first: this one a screen of it
    }
    {
        // Narrowed: the count keeps the condition and drops the order.
        auto listing = db->OpenRecordset(scoreBookListing());
        listing->SetFilter(QStringLiteral("選手ID <> 7"));
        listing->SetSort(QStringLiteral("S10 DESC"));
        auto rs = listing->OpenRecordset();
        EngineWatch watch(*db);
        EXPECT_EQ(rs->RecordCount(), 10000 - 250);
        const QStringList counts = watch.statements().filter(QStringLiteral("count(*)"), Qt::CaseInsensitive);
        ASSERT_EQ(counts.size(), 1);
        EXPECT_FALSE(counts.first().contains(QStringLiteral("ORDER BY"), Qt::CaseInsensitive));
    }
    {
        // 1,000 rows of an aggregate: one statement, read to its end.
        auto rs = db->OpenRecordset(
            QStringLiteral("SELECT S10 % 1000 AS 組, Count(*) AS 数 FROM データ項目 GROUP BY S10 % 1000"));
        auto byId = db->OpenRecordset(
            QStringLiteral("SELECT ID % 1000 AS 組, Count(*) AS 数 FROM データ項目 GROUP BY ID % 1000"));
        EngineWatch watch(*db);
        EXPECT_EQ(byId->RecordCount(), 1000);
        EXPECT_EQ(watch.statements().size(), 1);
        byId->MoveLast();
        EXPECT_EQ(byId->Field(QStringLiteral("組")).toInt(), 999);
        EXPECT_EQ(watch.statements().size(), 1);
        EXPECT_EQ(rs->RecordCount(), 300);
    }
}

namespace {

class ScoreBookGrid : public LongHistory {
protected:
    void SetUp() override
    {
        LongHistory::SetUp();
        db = open();
        ids = idsInOrder(*db, Lists[1]);
        window.resize(700, 500);
        data = new DataControl(&window, QStringLiteral("data_score"));
        grid = new DataGrid(&window);
        grid->resize(680, 480);
        grid->SetDataSource(data);
        grid->AddColumn(QStringLiteral("ID"), QStringLiteral("ID"));
        grid->AddColumn(QStringLiteral("素点"), QStringLiteral("S10"));
        grid->AddColumn(QStringLiteral("選手名"), QStringLiteral("選手名"));
        data->SetRecordset(db, db->OpenRecordset(scoreBookListing()));
    }
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(grid, &event);
    }

    UiScript::Session script;
    std::shared_ptr<dao::Database> db;
    QList<int> ids;
    QWidget window;
    DataControl* data = nullptr;
    DataGrid* grid = nullptr;
};

}

TEST_F(ScoreBookGrid, CtrlEndShowsTheLastRowWithoutReadingTheRowsBefore)
{
    QLineEdit id(&window);
    data->BindTextBox(&id, QStringLiteral("ID"), BindMode::Display);
    grid->setFocus();
    EngineWatch watch(*db);
    press(Qt::Key_End, Qt::ControlModifier);
    EXPECT_TRUE(data->AllRowsLoaded());
    EXPECT_EQ(data->CurrentRow(), 9999);
    EXPECT_EQ(grid->currentIndex().row(), 9999);
    EXPECT_EQ(id.text(), QString::number(ids.last()));
    for (int row = 9970; row < 10000; ++row)
        ASSERT_EQ(grid->CellText(row, 0), QString::number(ids[row])) << row;
    EXPECT_LE(watch.rows(), 300);

    // Up from there: the rows before, in order; the bookmark names the row shown.
    for (int k = 0; k < 250; ++k)
        press(Qt::Key_Up);
    EXPECT_EQ(data->CurrentRow(), 9749);
    EXPECT_EQ(id.text(), QString::number(ids[9749]));
    const QString mark = data->Bookmark();
    data->MoveFirst();
    EXPECT_EQ(id.text(), QString::number(ids.first()));
    data->SetBookmark(mark);
    EXPECT_EQ(data->CurrentRow(), 9749);
    EXPECT_LE(watch.rows(), 1000);

    // Deleting the last games as "表示全レコードの削除" does, from the end.
    db->BeginTrans();
    for (int row = data->RowCount() - 1; row >= 9990; --row) {
        data->MoveTo(row);
        data->Delete();
    }
    db->CommitTrans();
    EXPECT_EQ(data->RowCount(), 9990);
    EXPECT_EQ(data->CurrentRow(), 9989);
    EXPECT_EQ(id.text(), QString::number(ids[9989]));
    EXPECT_EQ(open()->OpenRecordset(QStringLiteral("SELECT Count(*) FROM データ項目"))->Field(0).toInt(), 9990);
    data->MoveFirst();
    int row = 0;
    for (; row < data->RowCount(); ++row)
        if (data->Value(row, 0).toInt() != ids[row])
            break;
    EXPECT_EQ(row, 9990);
}

// A list that reaches its end directly gets every line at the first fetch:
// the end of the scroll bar is the end of the list, and only the rows shown are read.
TEST_F(ScoreBookGrid, TheScrollBarsEndIsTheListsEnd)
{
    window.show();
    EngineWatch watch(*db);
    ASSERT_TRUE(grid->model()->canFetchMore(QModelIndex()));
    grid->model()->fetchMore(QModelIndex());
    EXPECT_EQ(grid->model()->rowCount(), 10000);
    EXPECT_TRUE(data->AllRowsLoaded());
    QApplication::processEvents();
    grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum());
    QApplication::processEvents();
    const int bottom = grid->rowAt(grid->viewport()->height() - 2);
    EXPECT_GE(bottom, 9990);
    EXPECT_EQ(grid->CellText(9999, 0), QString::number(ids.last()));
    EXPECT_LE(watch.rows(), 400);
    grid->ClickLine(9999);
    EXPECT_EQ(data->CurrentRow(), 9999);
}

// A long list shown in a data control is counted beside it on a connection
// of its own: the count is at hand when the end is asked for, and a write
// that comes first stops it, so that the count is taken anew.
TEST_F(ScoreBookGrid, TheCountWorkedOutAheadIsTakenOnlyWhenNothingWasWrittenSince)
{
    {
        EngineWatch watch(*db);
        QTest::qWait(500); // the user reads the first screen
        EXPECT_EQ(data->RowCount(), 10000);
        data->MoveLast();
        EXPECT_EQ(data->CurrentRow(), 9999);
        EXPECT_TRUE(watch.statements().filter(QStringLiteral("count(*)"), Qt::CaseInsensitive).isEmpty());
    }
    const struct {
        const char* what;
        int waitMs;
    } cases[] = {{"the count done", 500}, {"the count not started", 0}, {"the count still running", 205}};
    for (const auto& c : cases) {
        data->Requery(); // counts ahead again
        QTest::qWait(c.waitMs);
        const int before = open()->OpenRecordset(QStringLiteral("SELECT Count(*) FROM データ項目"))->Field(0).toInt();
        open()->Execute(QStringLiteral("DELETE FROM データ項目 WHERE ID = %1").arg(ids[5000 + c.waitMs]));
        EXPECT_EQ(data->RowCount(), before - 1) << c.what;
        data->MoveLast();
        EXPECT_EQ(data->CurrentRow(), before - 2) << c.what;
        EXPECT_EQ(data->Value(data->CurrentRow(), 0).toInt(), ids.last()) << c.what;
    }
}

// A statement whose condition names a column of its own select list cannot
// be counted without that list: it is counted as it stands, and its end is
// still reached, its rows those of the list read in order.
TEST_F(LongHistory, AStatementNamingItsOwnColumnsIsCountedAsItStands)
{
    auto db = open();
    const QString sql = QStringLiteral("SELECT ID, S10 AS 点 FROM データ項目 WHERE 点 >= 150 ORDER BY 点, ID");
    auto inOrder = db->OpenRecordset(sql);
    const QList<int> ids = idsFrom(*inOrder);
    ASSERT_GT(ids.size(), 1000);
    auto rs = db->OpenRecordset(sql);
    EXPECT_EQ(rs->RecordCount(), ids.size());
    rs->MoveLast();
    EXPECT_EQ(rs->Field(QStringLiteral("ID")).toInt(), ids.last());
    EXPECT_EQ(rs->AbsolutePosition(), ids.size() - 1);
    rs->MoveFirst();
    EXPECT_EQ(idsFrom(*rs), ids);
}
