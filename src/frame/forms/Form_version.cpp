/*
 * Builds the version window in its constructor and completes the version line when the window
 * loads. The O K button and the 戻る menu command share one handler, which unloads the window.
 */
#include "frame/forms/Form_version.h"

#include "frame/VersionText.h"

#include <QLabel>
#include <QPushButton>

const QString Form_version::DesignedVersionLine = QStringLiteral("スコルビク Skorvik Ver ");

Form_version::Form_version()
    : ChildForm({.name = QStringLiteral("Form_version"),
                 .caption = QStringLiteral("  Version"),
                 .positionPrefix = QStringLiteral("version"),
                 .clientWidth = 4320,
                 .clientHeight = 2040})
{
    Label1 = AddControl<QLabel>(QStringLiteral("Label1"));
    Label1->setText(QStringLiteral("ボウリング データ入力・統計"));
    Twips::Place(Label1, 360, 300, 3600, 300);

    Label2 = AddControl<QLabel>(QStringLiteral("Label2"));
    Label2->setText(DesignedVersionLine);
    QFont bold = Label2->font();
    bold.setBold(true);
    Label2->setFont(bold);
    Twips::Place(Label2, 360, 720, 3600, 330);

    Cmd_OK = AddControl<QPushButton>(QStringLiteral("Cmd_OK"));
    Cmd_OK->setText(QStringLiteral("O K"));
    // As the default button it also answers the Enter key, so the window can be dismissed without
    // the mouse.
    Cmd_OK->setDefault(true);
    Twips::Place(Cmd_OK, 1410, 1320, 1500, 480);
    QObject::connect(Cmd_OK, &QPushButton::clicked, this, [this] { Cmd_OK_Click(); });

    menu_back = AddMenuCommand(QStringLiteral("menu_back"), QStringLiteral("戻る"), [this] { Cmd_OK_Click(); });
}

void Form_version::Form_Load()
{
    // Adds to the text the label already holds, so the constructor must have set
    // DesignedVersionLine before this runs, and one object may load only once: a second load would
    // append the number again.
    Label2->setText(Label2->text() + VersionText::ProgramNumber());
}

void Form_version::Cmd_OK_Click()
{
    Unload();
}
