/*
 * Builds the greeting window in the constructor and routes its input. A button and the menu
 * command for the same action call one method, so both behave alike. QLabel has no click signal,
 * so the form installs itself as event filter on its labels; eventFilter recognises a click and
 * passes the label's index to Label1_Click, which opens the home page for the two link labels.
 */
#include "frame/forms/Form_Aisatsu.h"

#include "frame/VersionText.h"
#include "frame/forms/Form_version.h"
#include "frame/forms/SkorvikLogo.h"
#include "platform/gui/UserInterface.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

Form_Aisatsu::Form_Aisatsu()
    : ChildForm({.name = QStringLiteral("Form_Aisatsu"),
                 .caption = QStringLiteral("　ごあいさつ"),
                 .positionPrefix = QStringLiteral("aisatu"),
                 .clientWidth = 5430,
                 .clientHeight = 3840})
{
    Picture1 = AddControl<SkorvikLogo>(QStringLiteral("Picture1"));
    Twips::Place(Picture1, 240, 150, 4950, 900);

    Label1[0] = AddControl<QLabel>(QStringLiteral("Label1"), 0);
    Label1[0]->setText(QStringLiteral("　ボウリングのスコア入力や、データ分析のためのソフトウェアです。"
                                      "作者がボウリングのデータ集計をしていて、欲しいなぁ、"
                                      "と思った機能に絞って作成しました。"));
    Label1[0]->setWordWrap(true);
    Label1[0]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Twips::Place(Label1[0], 240, 1200, 4950, 1050);

    // The link: looks like one and answers a click (Label1_Click).
    Label1[4] = AddControl<QLabel>(QStringLiteral("Label1"), 4);
    Label1[4]->setText(QStringLiteral("　Skorvikの           ホームページ"));
    Twips::Place(Label1[4], 240, 2340, 4950, 285);
    Label1[5] = AddControl<QLabel>(QStringLiteral("Label1"), 5);
    Label1[5]->setText(HomePageAddress);
    Twips::Place(Label1[5], 480, 2640, 4710, 285);
    for (int i : {4, 5}) {
        Label1[i]->setCursor(Qt::PointingHandCursor);
        Label1[i]->setStyleSheet(QStringLiteral("color: #0000cc; text-decoration: underline;"));
    }
    // Elements 1 to 3 are not created here and stay null from the array's initializer, so each
    // pointer is tested before use.
    for (QLabel* label : Label1)
        if (label)
            label->installEventFilter(this);

    Cmd_OK = AddControl<QPushButton>(QStringLiteral("Cmd_OK"));
    Cmd_OK->setText(QStringLiteral("わかった (&C)"));
    Cmd_OK->setDefault(true);
    Twips::Place(Cmd_OK, 720, 3150, 1860, 480);
    QObject::connect(Cmd_OK, &QPushButton::clicked, this, [this] { Cmd_OK_Click(); });

    cmd_version = AddControl<QPushButton>(QStringLiteral("cmd_version"));
    cmd_version->setText(QStringLiteral("バージョン (&V)"));
    Twips::Place(cmd_version, 2850, 3150, 1860, 480);
    QObject::connect(cmd_version, &QPushButton::clicked, this, [this] { cmd_version_Click(); });

    menu_back = AddMenuCommand(QStringLiteral("menu_back"), QStringLiteral("戻る"), [this] { Cmd_OK_Click(); });
    menu_ver = AddMenuCommand(QStringLiteral("menu_ver"), QStringLiteral("バージョン情報"), [this] { cmd_version_Click(); });
}

void Form_Aisatsu::Cmd_OK_Click()
{
    Unload();
}

void Form_Aisatsu::cmd_version_Click()
{
    Form_version::instance().Show();
}

void Form_Aisatsu::Label1_Click(int Index)
{
    // The description, index 0, arrives here too because it shares the filter, and is ignored.
    if (Index == 4 || Index == 5)
        Ui::OpenInBrowser(HomePageAddress); // a browser that cannot start is said once
}

bool Form_Aisatsu::eventFilter(QObject* watched, QEvent* event)
{
    // A click: the button pressed on a label and released over it again.
    if (event->type() == QEvent::MouseButtonRelease) {
        // The cast relies on the type test above: Qt delivers this event type as a QMouseEvent.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        for (int i = 0; i < int(Label1.size()); ++i)
            if (Label1[i] && watched == Label1[i]) {
                // Qt sends the release to the label that took the press, even when the pointer has
                // since left it. The position is relative to that label, so a release outside its
                // rectangle cancels the click.
                if (mouse->button() == Qt::LeftButton && Label1[i]->rect().contains(mouse->position().toPoint()))
                    Label1_Click(i);
                // The release ends here even when it did not count as a click, for example with
                // the right button.
                return true;
            }
    }
    return ChildWindow::eventFilter(watched, event);
}
