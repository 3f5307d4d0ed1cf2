/*
 * Exports the score book's present selection to a text file. The window supplies only the layout,
 * the mark style and the file name; which matches go out is read from the score book window at the
 * moment of writing. Chk_Kani_Click ties the two check boxes together, and Cmd_OK_Click turns
 * everything into one request for WriteScoreBookText and closes the window if that succeeds.
 */
#include "pages/forms/Form_file.h"

#include "pages/ScoreBookText.h"
#include "platform/files/FileOps.h"
#include "platform/gui/Twips.h"
#include "platform/gui/UserInterface.h"
#include "records/forms/Form_Score.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

Form_file::Form_file()
    : ChildForm({.name = QStringLiteral("Form_file"),
                 .caption = QStringLiteral("ファイルへ出力します"),
                 .positionPrefix = QStringLiteral("file"),
                 .clientWidth = 6000,
                 .clientHeight = 2040})
{
    Chk_Kani = AddControl<QCheckBox>(QStringLiteral("Chk_Kani"));
    Chk_Kani->setText(QStringLiteral("簡易出力"));
    Twips::Place(Chk_Kani, 240, 120, 1680, 300);
    Chk_izon = AddControl<QCheckBox>(QStringLiteral("Chk_izon"));
    Chk_izon->setText(QStringLiteral("設定ファイルで指定したマークで出力"));
    Twips::Place(Chk_izon, 2040, 120, 3840, 300);
    // The design: the simple layout, marks normalised (and not to be chosen).
    Chk_Kani->setChecked(true);
    Chk_izon->setChecked(false);
    Chk_izon->setEnabled(false);
    // Connected after the starting states are set, so the handler does not run during
    // construction; the two Chk_izon lines above set by hand what it would have set.
    connect(Chk_Kani, &QCheckBox::toggled, this, [this] { Chk_Kani_Click(); });

    Label1 = AddControl<QLabel>(QStringLiteral("Label1"));
    Label1->setText(QStringLiteral("　　ファイルネーム"));
    Twips::Place(Label1, 120, 660, 1800, 300);
    Txt_file = AddControl<QLineEdit>(QStringLiteral("Txt_file"));
    Twips::Place(Txt_file, 1920, 615, 3960, 345);

    Cmd_OK = AddControl<QPushButton>(QStringLiteral("Cmd_OK"));
    Cmd_OK->setText(QStringLiteral("Ｏ　Ｋ (&S)"));
    Twips::Place(Cmd_OK, 2880, 1380, 1440, 405);
    Cmd_End = AddControl<QPushButton>(QStringLiteral("Cmd_End"));
    Cmd_End->setText(QStringLiteral("もどる (&C)"));
    Twips::Place(Cmd_End, 4440, 1380, 1440, 405);
    connect(Cmd_OK, &QPushButton::clicked, this, [this] { Cmd_OK_Click(); });
    connect(Cmd_End, &QPushButton::clicked, this, [this] { Cmd_End_Click(); });

    menu_file = AddMenu(QStringLiteral("menu_file"), QStringLiteral("ファイル(&F)"));
    menu_out = AddMenuItem(menu_file, QStringLiteral("menu_out"), QStringLiteral("ファイルへ出力(&P)"),
                           [this] { Cmd_OK_Click(); });
    menu_cancel = AddMenuItem(menu_file, QStringLiteral("menu_cancel"), QStringLiteral("やめる(&X)"),
                              [this] { Cmd_End_Click(); });
}

// Proposes the default file in the current directory each time the window loads. A name typed
// earlier is not remembered.
void Form_file::Form_Load()
{
    Txt_file->setText(FileOps::joinPath(QDir::currentPath(), Pages::ScoreBookTextFileName));
}

// Stored marks can be chosen only in the two-line layout, so turning the simple layout on also
// takes that choice away.
void Form_file::Chk_Kani_Click()
{
    if (Chk_Kani->isChecked()) {
        // Disabling alone would not be enough: Cmd_OK_Click reads isChecked, which stays true on a
        // disabled box. The tick has to be cleared as well.
        Chk_izon->setChecked(false);
        Chk_izon->setEnabled(false);
    } else {
        Chk_izon->setEnabled(true);
    }
}

void Form_file::Cmd_OK_Click()
{
    const Form_Score& book = Form_Score::instance();
    // All is the fallback when neither option 2 nor option 1 of the score book is on.
    ScoreBook::MatchChoice choice = ScoreBook::MatchChoice::All;
    if (book.Opt_Siai[2]->isChecked())
        choice = ScoreBook::MatchChoice::Match;
    else if (book.Opt_Siai[1]->isChecked())
        choice = ScoreBook::MatchChoice::Season;
    Pages::ScoreBookTextRequest request;
    request.simple = Chk_Kani->isChecked();
    request.marksAsStored = Chk_izon->isChecked();
    // Passes both match boxes along whatever the choice is, and leaves it to FromTexts to use them
    // according to choice.
    request.selection = Pages::ScoreBookSelection::FromTexts(book.Txt_Sensyu->text(), choice,
                                                             book.Txt_Siai[0]->text(), book.Txt_Siai[1]->text());
    const Pages::Outcome outcome = Pages::WriteScoreBookText(Txt_file->text(), request);
    // Any outcome other than Written is reported and keeps the window open, so the file name can
    // be corrected and tried again.
    if (outcome != Pages::Outcome::Written) {
        Ui::MsgBox(Pages::OutcomeMessage(outcome));
        return;
    }
    Unload();
}

void Form_file::Cmd_End_Click()
{
    Unload();
}
