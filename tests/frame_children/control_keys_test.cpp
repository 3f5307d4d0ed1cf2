// A key marked by a menu title and by a control that is not a button (a
// label leading to a box, a group box) belongs to the control as well: the
// menu bar shows that menu without its mark, and the key reaches the control.
#include "platform/gui/ChildWindow.h"
#include "platform/gui/MdiFrame.h"
#include "TempProgramFolder.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Shows a window whose label and group box mark the same keys as two of its menus, and checks that
// the menu bar gives those keys up. The constructor sets up the clashes: N on a label and a menu,
// V on the group box and a menu, and F on a menu alone for comparison. The test reads the captions
// from the main window's bar and then presses Alt+N.
class Form_Labelled : public ChildForm<Form_Labelled> {
public:
    Form_Labelled()
        : ChildForm({.name = QStringLiteral("Form_Labelled"), .caption = QStringLiteral("名前"),
                     .clientWidth = 4000, .clientHeight = 2000})
    {
        auto* label = AddControl<QLabel>(QStringLiteral("Lbl_name"));
        label->setText(QStringLiteral("名前(&N)"));
        Twips::Place(label, 120, 120, 1200, 300);
        Txt_name = AddControl<QLineEdit>(QStringLiteral("Txt_name"));
        Twips::Place(Txt_name, 1400, 120, 2000, 300);
        // A label cannot take typing itself; its key moves the focus to the buddy, here the name
        // box.
        label->setBuddy(Txt_name);
        auto* other = AddControl<QLineEdit>(QStringLiteral("Txt_other"));
        Twips::Place(other, 1400, 600, 2000, 300);
        auto* group = AddControl<QGroupBox>(QStringLiteral("Frame_opt"));
        group->setTitle(QStringLiteral("表示(&V)"));
        Twips::Place(group, 120, 1000, 3000, 800);
        AddMenu(QStringLiteral("menu_new"), QStringLiteral("新規(&N)"));
        AddMenu(QStringLiteral("menu_view"), QStringLiteral("表示する(&V)"));
        AddMenu(QStringLiteral("menu_file"), QStringLiteral("ファイル(&F)"));
    }
    QLineEdit* Txt_name = nullptr;
};

} // namespace

TEST(ControlKeys, LabelsAndGroupBoxesKeepTheirKeysBeforeTheMenus)
{
    TempProgramFolder folder{false};
    MdiFrame::Ensure().resize(900, 700);
    MdiFrame::Current()->show();
    MdiFrame::Current()->activateWindow();
    Form_Labelled& w = Form_Labelled::instance();
    w.Show();
    // The focus starts in the other box, so finding it in Txt_name later proves that the key moved
    // it.
    w.findChild<QLineEdit*>(QStringLiteral("Txt_other"))->setFocus();
    QApplication::processEvents();
    QStringList captions;
    for (QAction* a : MdiFrame::Current()->menuBar()->actions())
        captions << a->text();
    // Only the mark goes, the letter stays in the caption. The file menu clashes with nothing and
    // keeps its mark.
    EXPECT_EQ(captions, (QStringList{QStringLiteral("新規(N)"), QStringLiteral("表示する(V)"),
                                     QStringLiteral("ファイル(&F)")}));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), w.Txt_name);
    // No menu title was activated by the same key press.
    EXPECT_EQ(MdiFrame::Current()->menuBar()->activeAction(), nullptr);
    Form_Labelled::unload();
    MdiFrame::DestroyCurrent();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
