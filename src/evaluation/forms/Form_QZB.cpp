/*
 * Builds the points window once in the constructor and leaves the list empty until Fill is called
 * with finished lines of text. The texts are shown as given, without sorting or calculation here.
 * The button and the menu command both end in Cmd_OK_Click, which unloads the window.
 */
#include "evaluation/forms/Form_QZB.h"

#include <QAction>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>

Form_QZB::Form_QZB()
    : ChildForm({.name = QStringLiteral("Form_QZB"),
                 .caption = QStringLiteral("ポイントのデータ"),
                 .positionPrefix = QStringLiteral("qzb"),
                 // First opened below the evaluation window, beside the awards.
                 .defaultLeft = 25,
                 .defaultTop = 6400,
                 .clientWidth = 3900,
                 .clientHeight = 4560})
{
    Frame1 = new QGroupBox(QStringLiteral("順位と優勝ポイント"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Twips::Place(Frame1, 120, 60, 3660, 3780);
    List_qzb = AddControl<QListWidget>(QStringLiteral("List_qzb"));
    // Measured in the window's twips, not the frame's: the list spans 240 to 3660 across, inside
    // the frame's 120 to 3780.
    Twips::Place(List_qzb, 240, 330, 3420, 3390);
    Cmd_OK = AddControl<QPushButton>(QStringLiteral("Cmd_OK"));
    Cmd_OK->setText(QStringLiteral("閉じる (&C)"));
    Twips::Place(Cmd_OK, 1080, 3960, 1740, 450);
    QObject::connect(Cmd_OK, &QPushButton::clicked, this, [this] { Cmd_OK_Click(); });
    menu_off = AddMenuCommand(QStringLiteral("menu_off"), QStringLiteral("閉じる(&X)"), [this] { Cmd_OK_Click(); });
}

void Form_QZB::Fill(const QStringList& items)
{
    // Without this a second calculation would be appended below the first.
    List_qzb->clear();
    List_qzb->addItems(items);
}

void Form_QZB::Cmd_OK_Click()
{
    Unload();
}
