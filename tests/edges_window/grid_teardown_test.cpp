// A grid whose columns follow its texts goes without its sizing watching
// the viewport while the grid's parts are taken down (under the sanitizers a
// member call on the half-destroyed grid is reported).
#include "platform/gui/data/ColumnSizing.h"
#include "platform/gui/data/PlainGrid.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

TEST(GridTeardown, TheSizingIsStoppedBeforeTheGridGoes)
{
    auto* grid = new PlainGrid;
    grid->SetRows(4);
    grid->SetCols(3);
    grid->SetTextMatrix(1, 0, QStringLiteral("レーン1"));
    ColumnSizing::ShareRoom(grid);
    grid->resize(300, 200);
    grid->show();
    QApplication::processEvents();
    EXPECT_NE(grid->findChild<QObject*>(QStringLiteral("ColumnSizingRefit"), Qt::FindDirectChildrenOnly), nullptr);

    ColumnSizing::Stop(grid);
    EXPECT_EQ(grid->findChild<QObject*>(QStringLiteral("ColumnSizingRefit"), Qt::FindDirectChildrenOnly), nullptr);
    grid->resize(400, 200); // no sizing left to run
    QApplication::processEvents();

    auto* second = new PlainGrid;
    second->SetRows(2);
    second->SetCols(2);
    ColumnSizing::ShareRoom(second);
    second->show();
    QApplication::processEvents();
    delete second;
    delete grid;
    QApplication::processEvents();
}

}
