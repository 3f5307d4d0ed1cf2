// The lists of the night set-up and the lineup show the names they hold
// whole while the grid has room, and use the room they have.
#include "entry/NightIdentity.h"
#include "entry/forms/Form_Player.h"
#include "entry/forms/Form_Siai.h"
#include "platform/db/Database.h"
#include "platform/gui/MdiFrame.h"
#include "platform/gui/UiScript.h"
#include "platform/gui/data/DataGrid.h"
#include "platform/gui/data/PlainGrid.h"
#include "shared/SharedState.h"
#include "TempProgramFolder.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QFontMetrics>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace {

// Builds the windows that hold the name lists inside a real frame and measures the laid-out grids
// against the text they show. The fixture fixes the font, clears the shared state, seeds names of
// different lengths and shows the frame before a test opens its form. Event processing has to come
// between showing a form and measuring it, because column widths are read from the finished
// layout. The lists may be wider than their grid, while the lineup must match its grid exactly and
// narrows the text of a long name instead.
class NightLists : public testing::Test {
protected:
    void SetUp() override
    {
        // The checks compare pixel widths, so the font is set before any window exists to take it
        // over.
        QApplication::setFont(QFont(QStringLiteral("IPAGothic"), 9));
        ResetSharedState();
        MaxGame = 3;
        // Players 1 and 2 have a handicap in season 2, the season the lineup test selects; player
        // 3 has none. The doubled quote is SQL for a single one, so the stored name is O'Brien.
        dao::Database::Open(QStringLiteral("skorvik.mdb"))
            ->ExecuteScript(QStringLiteral(
                "INSERT INTO シーズン (シーズンID, シーズン時期, シーズン名) VALUES (1, '2023年度後期', '秋季リーグ戦');"
                "INSERT INTO シーズン (シーズンID, シーズン時期, シーズン名) VALUES (2, '2024前期', '第２期');"
                "INSERT INTO 会場 (会場ID, 会場名) VALUES (1, '中央ボウル');"
                "INSERT INTO 選手 (選手ID, 選手名) VALUES (1, '佐々木 健太');"
                "INSERT INTO 選手 (選手ID, 選手名) VALUES (2, '高橋');"
                "INSERT INTO 選手 (選手ID, 選手名) VALUES (3, 'O''Brien');"
                "INSERT INTO ハンデ (選手ID, シーズンID, ハンデ) VALUES (1, 2, 10);"
                "INSERT INTO ハンデ (選手ID, シーズンID, ハンデ) VALUES (2, 2, 5);"));
        MdiFrame::Ensure().resize(1400, 900);
        MdiFrame::Current()->show();
    }
    void TearDown() override
    {
        MdiFrame::DestroyCurrent();
        // Objects released with deleteLater wait for an event loop to delete them. Sending their
        // events here destroys them before the shared state is reset.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ResetSharedState();
    }
    static void picture(ChildWindow& w, const char* name)
    {
        QApplication::processEvents();
        // With the variable unset the value is empty and no picture is written, so an ordinary run
        // leaves no files.
        const QByteArray dir = qgetenv("SKV_GRAB_DIR");
        if (!dir.isEmpty())
            w.SubWindow()->grab().save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + QLatin1String(name));
    }
    // Every text of the list fits its column, and together the columns use the grid's room.
    static void expectWhole(DataGrid* grid)
    {
        const QFontMetrics metrics(grid->font());
        int sum = 0;
        for (int c = 0; c < grid->ColumnCount(); ++c) {
            sum += grid->columnWidth(c);
            for (int line = 0; line < grid->LineCount(); ++line) {
                const QString text = grid->CellText(line, c);
                // The 4 pixels are room beside the text: a name 60 pixels wide needs a column of
                // at least 64.
                EXPECT_GE(grid->columnWidth(c), metrics.horizontalAdvance(text) + 4)
                    << grid->objectName().toStdString() << " " << text.toStdString();
            }
        }
        // A larger sum passes, since the list can then scroll sideways; a smaller one would leave
        // an empty strip at the right.
        EXPECT_GE(sum, grid->viewport()->width()) << grid->objectName().toStdString();
    }

    TempProgramFolder folder;
    UiScript::Session script;
};

}

TEST_F(NightLists, SeasonAndVenueListsShowTheirNamesWhole)
{
    Form_Siai& w = Form_Siai::instance();
    w.Show();
    QApplication::processEvents();
    expectWhole(w.DBGrid1);
    expectWhole(w.DBGrid2);
    picture(w, "Form_Siai_names.png");
}

TEST_F(NightLists, PlayerListAndLineupShowTheirNames)
{
    // The season is chosen and the night allocated before the form is fetched and shown.
    SeasonID = 2;
    NightIdentity::AllocateNight();
    Form_Player& w = Form_Player::instance();
    w.Show();
    for (int row : {1, 2}) {
        // The assertion ends the test if the line cannot be selected, so the add button is not
        // pressed on some other selection. The two adds fill the lineup cells checked below.
        ASSERT_TRUE(w.DBG_Sensyu->ClickLine(row));
        w.Pct_ADD_Click();
    }
    QApplication::processEvents();
    expectWhole(w.DBG_Sensyu);
    // The lineup's positions share all the grid's room.
    PlainGrid* grid = w.Grd_LN;
    int sum = 0;
    for (int c = 0; c < grid->Cols(); ++c)
        sum += grid->columnWidth(c);
    // Equality is stricter than the check in expectWhole: the positions may neither leave a gap
    // nor run past the visible width.
    EXPECT_EQ(sum, grid->viewport()->width());
    EXPECT_EQ(grid->TextMatrix(1, 1), QStringLiteral("佐々木 健太"));
    // A name longer than its cell is drawn narrower, and shows whole.
    const QFontMetrics metrics(grid->TextFont(1, 1));
    EXPECT_LT(grid->TextFont(1, 1).stretch(), 100);
    // The metrics come from the cell's own font, so the narrowing is already counted. In a column
    // of 60 pixels the name may take 58.
    EXPECT_LE(metrics.horizontalAdvance(QStringLiteral("佐々木 健太")), grid->columnWidth(1) - 2);
    // Comparing with the grid's font shows that narrowing is decided cell by cell, and that a
    // short name keeps the normal width.
    EXPECT_EQ(grid->TextFont(1, 2).stretch(), grid->font().stretch()); // 高橋 fits as it is
    picture(w, "Form_Player_names.png");
}
