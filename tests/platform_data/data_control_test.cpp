// The data control and the data grid bound to it, on a copy of the delivered
// database with the small club of the fixtures (venues 1 and 2, seasons 1 and 2,
// players 0..6).
#include "platform/db/Database.h"
#include "platform/gui/UiScript.h"
#include "platform/gui/data/DataControl.h"
#include "platform/gui/data/DataGrid.h"
#include "TempProgramFolder.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Drives a data control through its grid, through bound text boxes and by direct calls, then
// compares three views: what the grid and boxes show, what the control reports, and what the table
// stores. A test first attaches a source, columns or boxes and then calls Refresh, which brings in
// the rows. Edits stay pending in the control until the row is left or UpdateRecord is called, so
// stored values are read back through a separate recordset. The fixture loads its rows anew for
// each test, which lets tests rely on exact row numbers and counters.
class DataBinding : public testing::Test {
protected:
    void SetUp() override
    {
        folder_ = std::make_unique<TempProgramFolder>(true);
        QFile fixture(QStringLiteral(SKV_FIXTURE_DIR "/db/club_nights.sql"));
        // A failed assertion here also keeps the test body from running, so no test works on a
        // database without its fixture rows.
        ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
        db()->ExecuteScript(QString::fromUtf8(fixture.readAll()));
        // Collects reports of interface events the script had no answer for, so that a test can
        // assert there were none.
        UiScript::SetUnscriptedHandler([this](const QString& what) { unscripted << what; });
        window.resize(600, 400);
    }
    // The handler captures this fixture, so it has to be removed before the fixture is destroyed.
    void TearDown() override { UiScript::SetUnscriptedHandler(nullptr); }

    static std::shared_ptr<dao::Database> db() { return dao::Database::Open(QStringLiteral("skorvik.mdb")); }
    // Returns the second column of each row, so a statement passed here must select at least two.
    // The text may also be the name of a saved query, as the season test uses it.
    static QStringList names(const QString& sql)
    {
        auto rs = db()->OpenRecordset(sql, dao::RecordsetType::Snapshot);
        QStringList out;
        // An empty result skips the loop and gives an empty list, without MoveFirst being asked
        // for a row that does not exist.
        if (rs->RecordCount() > 0)
            for (rs->MoveFirst(); !rs->AtEOF(); rs->MoveNext())
                out << rs->Field(1).toString();
        return out;
    }

    // A venue grid as the night set-up has it.
    void openVenues()
    {
        // Source, binding and columns are all in place before the Refresh at the end, after which
        // the first row is current and the grid has its lines.
        data = new DataControl(&window, QStringLiteral("Data_kaijo"));
        data->SetRecordSource(QStringLiteral("会場"));
        grid = new DataGrid(&window);
        grid->SetDataSource(data);
        grid->AddColumn(QStringLiteral("会場ID"), QStringLiteral("会場ID"), 900);
        grid->AddColumn(QStringLiteral("会場名"), QStringLiteral("会場名"), 2000);
        data->Refresh();
    }

    // Members are destroyed in reverse order, so the window goes first, while the script session
    // and the program folder still exist.
    std::unique_ptr<TempProgramFolder> folder_;
    UiScript::Session script;
    QStringList unscripted;
    QWidget window;
    DataControl* data = nullptr;
    DataGrid* grid = nullptr;
};

TEST_F(DataBinding, GridAndBoxesFollowTheCurrentRow)
{
    openVenues();
    QLineEdit id(&window), name(&window);
    data->BindTextBox(&id, QStringLiteral("会場ID"), BindMode::Display);
    data->BindTextBox(&name, QStringLiteral("会場名"), BindMode::Display);
    std::vector<int> rowsLeft;
    QObject::connect(grid, &DataGrid::RowColChange, [&](int lastRow, int) { rowsLeft.push_back(lastRow); });

    EXPECT_EQ(grid->LineCount(), 2);
    EXPECT_EQ(grid->Row(), 0);
    EXPECT_EQ(id.text(), QStringLiteral("1"));
    EXPECT_EQ(grid->CellText(1, 1), QStringLiteral("北ボウル"));
    EXPECT_EQ(grid->SelectorMark(0), QStringLiteral("▶"));

    // Here the control moves and the grid follows; the click below goes the other way, from the
    // grid to the control and on to the boxes.
    data->MoveLast();
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_EQ(name.text(), QStringLiteral("北ボウル"));
    EXPECT_EQ(grid->currentIndex().row(), 1);
    ASSERT_FALSE(rowsLeft.empty());
    EXPECT_EQ(rowsLeft.back(), 0); // the row left

    ASSERT_TRUE(grid->ClickLine(0));
    EXPECT_EQ(data->CurrentRow(), 0);
    EXPECT_EQ(id.text(), QStringLiteral("1"));
    EXPECT_TRUE(data->FindFirst(QStringLiteral("会場名 = '北ボウル'")));
    EXPECT_EQ(id.text(), QStringLiteral("2"));
    // A search without a match returns false and leaves the current row alone, so the box still
    // shows venue 2.
    EXPECT_FALSE(data->FindFirst(QStringLiteral("会場名 = 'なし'")));
    EXPECT_EQ(id.text(), QStringLiteral("2"));

    // Typing into a box that only shows the row changes nothing.
    id.setText(QStringLiteral("9"));
    // QLineEdit emits textEdited for user input but not for setText, so the signal is sent by hand
    // to stand for typing.
    emit id.textEdited(QStringLiteral("9"));
    EXPECT_FALSE(data->DataChanged());
}

TEST_F(DataBinding, AnEditIsPendingUntilTheRowIsLeft)
{
    openVenues();
    ASSERT_TRUE(grid->TypeIntoCell(0, 1, QStringLiteral("中央レーンズ")));
    // The grid already shows the new name with the pencil mark, while the table still returns the
    // old one.
    EXPECT_TRUE(data->DataChanged());
    EXPECT_EQ(grid->SelectorMark(0), QStringLiteral("✎"));
    EXPECT_EQ(grid->CellText(0, 1), QStringLiteral("中央レーンズ"));
    EXPECT_EQ(names(QStringLiteral("SELECT 会場ID, 会場名 FROM 会場 ORDER BY 会場ID")),
              QStringList({QStringLiteral("中央ボウル"), QStringLiteral("北ボウル")}));

    // Leaving the row is what writes the edit; no explicit save is called.
    ASSERT_TRUE(grid->ClickLine(1));
    EXPECT_FALSE(data->DataChanged());
    EXPECT_EQ(names(QStringLiteral("SELECT 会場ID, 会場名 FROM 会場 ORDER BY 会場ID")),
              QStringList({QStringLiteral("中央レーンズ"), QStringLiteral("北ボウル")}));

    // A dropped edit leaves the stored row as it was.
    ASSERT_TRUE(grid->TypeIntoCell(1, 1, QStringLiteral("南")));
    // The cell falls back to the stored name at once. The Requery afterwards reads the table again
    // and shows that the dropped text never reached it.
    data->CancelUpdate();
    EXPECT_EQ(grid->CellText(1, 1), QStringLiteral("北ボウル"));
    data->Requery();
    EXPECT_EQ(grid->CellText(1, 1), QStringLiteral("北ボウル"));
}

TEST_F(DataBinding, ARefusedEditIsReportedAndStaysOnItsRow)
{
    openVenues();
    int errors = 0;
    // The handler only counts. It leaves its int reference as it came, and the message is still
    // shown.
    QObject::connect(data, &DataControl::Error, [&](const QString&, int&) { ++errors; });
    // 会場名 holds at most 50 characters.
    ASSERT_TRUE(grid->TypeIntoCell(0, 1, QString(60, QChar(u'長'))));
    // The answer is queued before the click, because the message box opens inside ClickLine.
    UiScript::AnswerMsgBox(Ui::Answer::Ok);
    // The refused save cancels the move: control and grid both stay on row 0 and the typed text
    // stays pending, so it can be corrected.
    EXPECT_FALSE(grid->ClickLine(1));
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(UiScript::LastShown().text.startsWith(QStringLiteral("データを保存できませんでした。")));
    EXPECT_EQ(data->CurrentRow(), 0);
    EXPECT_EQ(grid->currentIndex().row(), 0);
    EXPECT_TRUE(data->DataChanged());

    // Corrected, the same move stores it.
    ASSERT_TRUE(grid->TypeIntoCell(0, 1, QStringLiteral("中央")));
    EXPECT_TRUE(grid->ClickLine(1));
    EXPECT_EQ(names(QStringLiteral("SELECT 会場ID, 会場名 FROM 会場 ORDER BY 会場ID")).first(), QStringLiteral("中央"));

    // Code that moves the data control gets the refusal as an exception.
    ASSERT_TRUE(grid->TypeIntoCell(1, 1, QString(60, QChar(u'長'))));
    // A direct call on the control throws where a click shows a message, so no answer is queued
    // for it. The row again stays current.
    EXPECT_THROW(data->MoveFirst(), dao::DbError);
    EXPECT_EQ(data->CurrentRow(), 1);
    EXPECT_TRUE(unscripted.isEmpty()) << unscripted.join(u'\n').toStdString();
}

TEST_F(DataBinding, PermissionsDecideWhatTheGridMayChange)
{
    openVenues();
    EXPECT_FALSE(grid->CellEditable(0, 0)); // the engine numbers 会場ID
    EXPECT_TRUE(grid->CellEditable(0, 1));
    // Without AllowAddNew the grid has no append line, and its number is -1.
    EXPECT_EQ(grid->AppendLine(), -1);

    grid->SetAllowUpdate(false);
    EXPECT_FALSE(grid->CellEditable(0, 1));
    // A refused edit returns false and leaves nothing pending in the control.
    EXPECT_FALSE(grid->TypeIntoCell(0, 1, QStringLiteral("x")));
    EXPECT_FALSE(data->DataChanged());

    // Adding is independent of updating: AllowUpdate is still off, yet the append line can be
    // typed into. Two stored rows plus that line make three, and its index is 2.
    grid->SetAllowAddNew(true);
    EXPECT_EQ(grid->LineCount(), 3);
    EXPECT_EQ(grid->AppendLine(), 2);
    EXPECT_EQ(grid->SelectorMark(2), QStringLiteral("＊"));
    EXPECT_TRUE(grid->CellEditable(2, 1));
    EXPECT_TRUE(grid->CellEditable(2, 0)); // a counter may be given on a new row

    // Delete only with AllowDelete, and only rows selected as whole rows.
    grid->selectRow(0);
    // The same key event is sent twice. The first press finds row 0 selected but AllowDelete off,
    // so both rows remain; the second, with deletion allowed, removes row 1.
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(grid, &del);
    EXPECT_EQ(data->RowCount(), 2);
    grid->SetAllowDelete(true);
    grid->selectRow(1);
    QApplication::sendEvent(grid, &del);
    // RowCount leaves out the append line, which the grid still has.
    EXPECT_EQ(data->RowCount(), 1);
    EXPECT_EQ(names(QStringLiteral("SELECT 会場ID, 会場名 FROM 会場")), QStringList{QStringLiteral("中央ボウル")});
}

TEST_F(DataBinding, TheAppendLineAddsARowAndAnUntouchedNewRowIsDropped)
{
    openVenues();
    grid->SetAllowAddNew(true);
    // Entering the append line starts a new row in the control. Its index is 2, directly after
    // stored rows 0 and 1.
    ASSERT_TRUE(grid->ClickLine(grid->AppendLine(), 1));
    EXPECT_TRUE(data->Adding());
    EXPECT_EQ(data->CurrentRow(), 2);
    // Nothing was typed, so leaving drops the new row: two stored rows and the append line remain.
    ASSERT_TRUE(grid->ClickLine(0));
    EXPECT_FALSE(data->Adding());
    EXPECT_EQ(data->RowCount(), 2);
    EXPECT_EQ(grid->LineCount(), 3);

    ASSERT_TRUE(grid->TypeIntoCell(grid->AppendLine(), 1, QStringLiteral("西ボウル")));
    EXPECT_EQ(grid->LineCount(), 4); // the new row above a fresh append line
    EXPECT_EQ(grid->SelectorMark(2), QStringLiteral("✎"));
    // Saving keeps the new row current, now with the number given by the engine.
    data->UpdateRecord();
    EXPECT_EQ(data->RowCount(), 3);
    EXPECT_EQ(data->CurrentRow(), 2);
    EXPECT_EQ(grid->CellText(2, 0), QStringLiteral("3")); // numbered by the engine
    EXPECT_EQ(names(QStringLiteral("SELECT 会場ID, 会場名 FROM 会場 ORDER BY 会場ID")).last(), QStringLiteral("西ボウル"));
}

TEST_F(DataBinding, MouseAndKeysOnTheGridMoveTheDataControl)
{
    openVenues();
    grid->SetAllowAddNew(true);
    // The window is shown and its events processed first, since the clicks are aimed by the
    // laid-out position of the cells.
    window.show();
    QApplication::processEvents();
    // Item views take mouse events on their viewport, so the point is in viewport coordinates and
    // the events go there. The release lists no button as still held, because the left one has
    // just come up.
    auto clickAt = [&](int line, int col) {
        const QPoint at = grid->visualRect(grid->model()->index(line, col)).center();
        QMouseEvent press(QEvent::MouseButtonPress, at, grid->viewport()->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, grid->viewport()->mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(grid->viewport(), &press);
        QApplication::sendEvent(grid->viewport(), &release);
        QApplication::processEvents();
    };
    clickAt(1, 1);
    EXPECT_EQ(data->CurrentRow(), 1);
    // The clicked line becomes the new row at 2 and the append line moves down to 3.
    clickAt(2, 1); // the append line
    EXPECT_TRUE(data->Adding());
    EXPECT_EQ(grid->currentIndex().row(), 2);
    EXPECT_EQ(grid->AppendLine(), 3);
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    // Keys go to the grid itself rather than its viewport. Up leaves the untouched row 2 for row
    // 1, and the grid returns to three lines.
    QApplication::sendEvent(grid, &up);
    QApplication::processEvents();
    EXPECT_FALSE(data->Adding()); // nothing typed: the new row is dropped
    EXPECT_EQ(data->CurrentRow(), 1);
    EXPECT_EQ(grid->LineCount(), 3);
}

TEST_F(DataBinding, AnEditBoundBoxTypesIntoTheNewRowOfAddNew)
{
    // The night set-up's quick add: the list's source on a saved query, a name box bound to it.
    data = new DataControl(&window, QStringLiteral("data_srs"));
    // The source is a saved query instead of a table, and rows can still be added through it. It
    // sorts descending, so season 2 comes before season 1.
    data->SetRecordSource(QStringLiteral("シーズン降順"));
    QLineEdit seasonId(&window), name(&window);
    data->BindTextBox(&seasonId, QStringLiteral("シーズンID"), BindMode::Display);
    data->BindTextBox(&name, QStringLiteral("シーズン名"), BindMode::Edit);
    data->Refresh();
    EXPECT_EQ(seasonId.text(), QStringLiteral("2")); // newest first

    // The add starts from season 1, the last row, so the empty boxes below show that AddNew
    // cleared the old values.
    data->MoveLast();
    data->AddNew();
    EXPECT_EQ(name.text(), QString());
    EXPECT_EQ(seasonId.text(), QString());
    name.setText(QStringLiteral("第3期"));
    // Emitting textEdited is what carries the box's text into the new row; setText alone would not
    // count as typing.
    emit name.textEdited(name.text());
    EXPECT_TRUE(data->DataChanged());
    data->UpdateRecord();
    // Reading the query again sorts the new season 3 to the front, and both boxes show it.
    data->Requery();
    EXPECT_EQ(seasonId.text(), QStringLiteral("3"));
    EXPECT_EQ(name.text(), QStringLiteral("第3期"));

    // A new row left without anything typed is dropped.
    data->AddNew();
    // Moving away ends the untouched new row, so the count stays at two fixture seasons plus the
    // one stored above.
    data->MoveFirst();
    EXPECT_EQ(data->RowCount(), 3);
    EXPECT_EQ(names(QStringLiteral("シーズン降順")).size(), 3);
}

TEST_F(DataBinding, LeavingTheGridWithTheFocusIsReported)
{
    openVenues();
    QLineEdit other(&window);
    int lost = 0, got = 0;
    QObject::connect(grid, &DataGrid::LostFocus, [&] { ++lost; });
    QObject::connect(grid, &DataGrid::GotFocus, [&] { ++got; });
    window.show();
    // A widget gets keyboard focus only in the active window, so the window is activated and
    // events are processed before setFocus.
    window.activateWindow();
    QApplication::processEvents();
    grid->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(grid->hasFocus());
    EXPECT_EQ(got, 1);
    // A cell editor is part of the grid: opening it does not count.
    grid->edit(grid->model()->index(0, 1));
    QApplication::processEvents();
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(got, 1);
    other.setFocus();
    QApplication::processEvents();
    EXPECT_EQ(lost, 1);
}

TEST_F(DataBinding, AStatementSourceIsReadOnlyAndRequerySeesOtherWriters)
{
    data = new DataControl(&window, QStringLiteral("data"));
    data->SetRecordSource(QStringLiteral("SELECT 選手ID, 選手名 FROM 選手 WHERE 選手ID > 3 ORDER BY 選手ID DESC"));
    data->SetRecordsetType(dao::RecordsetType::Snapshot);
    grid = new DataGrid(&window);
    grid->SetDataSource(data);
    // The field is written here in a different case from the statement, and the column still finds
    // it: names match regardless of case.
    grid->AddColumn(QStringLiteral("ID"), QStringLiteral("選手id"));
    // The permission does not override the source. The append line exists, but its cells refuse
    // typing and AddNew throws.
    grid->SetAllowAddNew(true);
    data->Refresh();
    EXPECT_EQ(data->RowCount(), 3);
    EXPECT_EQ(grid->CellText(0, 0), QStringLiteral("6"));
    EXPECT_FALSE(grid->CellEditable(0, 0));
    EXPECT_FALSE(grid->CellEditable(grid->AppendLine(), 0));
    EXPECT_THROW(data->AddNew(), dao::DbError);

    db()->Execute(QStringLiteral("INSERT INTO 選手 (選手ID, 選手名) VALUES (9, '新人')"));
    EXPECT_EQ(data->RowCount(), 3);
    data->Requery();
    EXPECT_EQ(data->RowCount(), 4);
    EXPECT_EQ(grid->CellText(0, 0), QStringLiteral("9"));
    EXPECT_EQ(data->CurrentRow(), 0);
}

}
