// The score sheet's keys: Alt+M is the mode switch "入力切替え(&ModeChange)",
// as its caption and its tip promise, although the menu "移動(&M)" marks
// the same key; the menu still opens from the menu bar.
#include "../entry_sheet/SheetWindowFixture.h"

#include <QGroupBox>
#include <QMenuBar>
#include <QTest>

namespace {

class SheetKeys : public SheetWindowTest {
protected:
    static void altKey(Qt::Key key)
    {
        QApplication::processEvents();
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr) << "no keyboard focus";
        QTest::keyClick(target, key, Qt::AltModifier);
        QTest::qWait(150); // a button pressed by its key shows itself pressed, then acts
    }
};

} // namespace

TEST_F(SheetKeys, AltMSwitchesTheInputModeAndOpensNoMenu)
{
    MdiFrame::Current()->activateWindow();
    sheet().Show();
    QApplication::processEvents();
    ASSERT_EQ(MdiFrame::Current()->ActiveChild(), &sheet());
    const bool markMode = sheet().Model().isMarkMode();
    altKey(Qt::Key_M);
    EXPECT_NE(sheet().Model().isMarkMode(), markMode);
    EXPECT_EQ(MdiFrame::Current()->menuBar()->activeAction(), nullptr);
    altKey(Qt::Key_M);
    EXPECT_EQ(sheet().Model().isMarkMode(), markMode);

    // Left for the lineup and activated again, the key is still the switch's.
    lineup().Show();
    sheet().Show();
    QApplication::processEvents();
    altKey(Qt::Key_M);
    EXPECT_NE(sheet().Model().isMarkMode(), markMode);
    EXPECT_EQ(MdiFrame::Current()->menuBar()->activeAction(), nullptr);

    // The menu opens from the menu bar, under its caption without the mark.
    QAction* moves = MdiFrame::Current()->menuBar()->actions().at(2);
    EXPECT_EQ(moves->text(), QStringLiteral("移動(M)"));
    EXPECT_EQ(moves->menu(), sheet().menu_ido);
}
