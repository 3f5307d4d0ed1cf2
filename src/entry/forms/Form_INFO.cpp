/*
 * Builds a small window with one multi-line text box and a close command reachable from a button
 * and from the menu; both run the same handler, which empties the text and hides the window.
 */
#include "entry/forms/Form_INFO.h"

#include "platform/gui/MultiLineTextBox.h"

#include <QPushButton>

Form_INFO::Form_INFO()
    : ChildForm({.name = QStringLiteral("Form_INFO"),
                 .caption = QStringLiteral("入力情報"),
                 .positionPrefix = QStringLiteral("info"),
                 .clientWidth = 7200,
                 .clientHeight = 3360})
{
    Txt_INFO = AddControl<MultiLineTextBox>(QStringLiteral("Txt_INFO"));
    Twips::Place(Txt_INFO, 120, 120, 6960, 2520);

    Cmd_OK = AddControl<QPushButton>(QStringLiteral("Cmd_OK"));
    Cmd_OK->setText(QStringLiteral("閉じる (&C)"));
    Twips::Place(Cmd_OK, 5520, 2760, 1560, 450);
    QObject::connect(Cmd_OK, &QPushButton::clicked, this, [this] { Cmd_OK_Click(); });

    menu_off = AddMenuCommand(QStringLiteral("menu_off"), QStringLiteral("閉じる(&X)"), [this] { Cmd_OK_Click(); });
}

void Form_INFO::Cmd_OK_Click()
{
    // Hiding alone would leave the old text in the box, so it is cleared first.
    Txt_INFO->SetText(QString());
    Hide();
}
