#include "evaluation/forms/Form_NormalDATA.h"

#include "evaluation/Awards.h"
#include "evaluation/forms/Form_Data.h"

#include <QAction>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

namespace {

// The label text and the measuring in placeValueBoxes both use these two strings. A change to one
// therefore moves the box along with the blank it covers.
const QString Names = QStringLiteral("さん");
const QString Gap = QStringLiteral("　　　　　 ");

}

Form_NormalDATA::Form_NormalDATA()
    : ChildForm({.name = QStringLiteral("Form_NormalDATA"),
                 .caption = QStringLiteral("一般的な表彰データ"),
                 .positionPrefix = QStringLiteral("nml"),
                 // First opened to the right of the evaluation window (narrow,
                 // as a calculation leaves it), so that neither hides the other's buttons.
                 .defaultLeft = 6060,
                 .defaultTop = 25,
                 .clientWidth = 8700,
                 .clientHeight = 4680})
{
    const QString captions[6] = {QStringLiteral("トップ賞（ハンデ込み最高点）"), QStringLiteral("ハイゲーム（ハンデ無し最高点）"),
                                 QStringLiteral("最多ストライク"),                QStringLiteral("最多スペア"),
                                 QStringLiteral("アベレージ賞"),                  QStringLiteral("ブービー賞")};
    for (int k = 0; k < 6; ++k) {
        // The boxes start below the frame's caption and border line.
        const double top = 120 + k * 750;
        Frm[k] = new QGroupBox(captions[k], this);
        Frm[k]->setObjectName(ControlName(QStringLiteral("Frm"), k));
        Twips::Place(Frm[k], 120, top, 5040, 690);
        Label1[k] = AddControl<QLabel>(QStringLiteral("Label1"), k);
        Label1[k]->setText(Names + Gap + (k == 2 || k == 3 ? QStringLiteral("個") : QStringLiteral("点")));
        Twips::Place(Label1[k], 2100, top + 300, 1860, 300);
        Txt_NAME[k] = AddControl<QLineEdit>(QStringLiteral("Txt_NAME"), k);
        Txt_NAME[k]->setReadOnly(true);
        Twips::Place(Txt_NAME[k], 240, top + 300, 1830, 300);
        Txt_Ten[k] = AddControl<QLineEdit>(QStringLiteral("Txt_Ten"), k);
        Txt_Ten[k]->setReadOnly(true);
        Txt_Ten[k]->setAlignment(Qt::AlignRight);
        if (k < 5) {
            Cmd_B10[k] = AddControl<QPushButton>(QStringLiteral("Cmd_B10"), k);
            Cmd_B10[k]->setText(QStringLiteral("Best10"));
            Twips::Place(Cmd_B10[k], 4080, top + 300, 960, 300);
            QObject::connect(Cmd_B10[k], &QPushButton::clicked, this, [this, k] { Cmd_B10_Click(k); });
        }
    }
    placeValueBoxes();

    Frame1 = new QGroupBox(QStringLiteral(" 各賞の Best 10 "), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Twips::Place(Frame1, 5280, 120, 3300, 3540);
    Label2 = AddControl<QLabel>(QStringLiteral("Label2"));
    Label2->setText(QStringLiteral("１２３４５６７８９10"));
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignRight | Qt::AlignTop);
    for (int i = 0; i < 2; ++i) {
        Txt_B10[i] = AddControl<QPlainTextEdit>(QStringLiteral("Txt_B10"), i);
        Txt_B10[i]->setReadOnly(true);
        Txt_B10[i]->setLineWrapMode(QPlainTextEdit::NoWrap);
        Txt_B10[i]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        Txt_B10[i]->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    Twips::Place(Txt_B10[0], 5760, 420, 1800, 3120);
    Twips::Place(Txt_B10[1], 7620, 420, 840, 3120);
    // The row numbers stand beside the lines of the names, one per line: the
    // label is as narrow as its widest number, so its text wraps after each.
    const QFontMetrics metrics(Txt_B10[0]->font());
    const int margin = int(Txt_B10[0]->document()->documentMargin()) + Txt_B10[0]->frameWidth();
    const int numberWidth = std::max(metrics.horizontalAdvance(QStringLiteral("１")),
                                     metrics.horizontalAdvance(QStringLiteral("10"))) + 2;
    Label2->setGeometry(Twips::ToPixelsX(5700) - numberWidth - 4, Twips::ToPixelsY(420) + margin, numberWidth,
                        metrics.lineSpacing() * 10 + 4);

    Cmd_OK = AddControl<QPushButton>(QStringLiteral("Cmd_OK"));
    Cmd_OK->setText(QStringLiteral("閉じる (&C)"));
    Twips::Place(Cmd_OK, 6060, 4080, 1740, 450);
    QObject::connect(Cmd_OK, &QPushButton::clicked, this, [this] { Cmd_OK_Click(); });

    menu_file = AddMenu(QStringLiteral("menu_file"), QStringLiteral("ファイル(&F)"));
    menu_off = AddMenuItem(menu_file, QStringLiteral("menu_off"), QStringLiteral("閉じる(&X)"), [this] { Cmd_OK_Click(); });
}

// The value box covers the blank between "さん" and the unit of its label.
void Form_NormalDATA::placeValueBoxes()
{
    // The box starts 2 pixels after "さん" and is 4 pixels narrower than the blank, which leaves 2
    // pixels free on each side. With a name part 24 pixels wide and a blank of 60, it runs from 26
    // to 82 and the unit begins at 84.
    for (int k = 0; k < 6; ++k) {
        const QFontMetrics metrics(Label1[k]->font());
        const QRect label = Label1[k]->geometry();
        const int left = label.left() + metrics.horizontalAdvance(Names) + 2;
        const int width = metrics.horizontalAdvance(Gap) - 4;
        Txt_Ten[k]->setGeometry(left, label.top(), width, label.height());
    }
}

// The widths taken in the constructor hold for the fonts of that moment, so the boxes are measured
// again before the window appears.
void Form_NormalDATA::showEvent(QShowEvent* event)
{
    placeValueBoxes();
    ChildForm::showEvent(event);
}

void Form_NormalDATA::Fill(const NightResults& results)
{
    results_ = results;
    const auto winners = AwardWinners(results_);
    for (int k = 0; k < 6; ++k) {
        // A text longer than its box shows its beginning (an average with all
        // its digits), not its end where typing would continue.
        Txt_NAME[k]->setText(winners[k].Name);
        Txt_NAME[k]->setCursorPosition(0);
        Txt_Ten[k]->setText(winners[k].Value);
        Txt_Ten[k]->setCursorPosition(0);
    }
    Txt_B10[0]->clear();
    Txt_B10[1]->clear();
}

void Form_NormalDATA::Clear()
{
    // Going through Fill also replaces the kept results, so a Best10 click after this cannot bring
    // back the earlier rankings.
    Fill(NightResults{});
}

void Form_NormalDATA::Cmd_B10_Click(int Index)
{
    // The per-game form follows the evaluation window's box as it stands now.
    const bool perGame = Form_Data::isLoaded() && Form_Data::instance().Chk_STSP->isChecked();
    const Best10List list = Best10Lines(results_, Index, perGame);
    // One line per place; the text box takes LF for its line ends.
    Txt_B10[0]->setPlainText(QString(list.Names).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // Names and values get the same line-end conversion, which keeps line n of one box beside line
    // n of the other.
    Txt_B10[1]->setPlainText(QString(list.Values).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void Form_NormalDATA::Cmd_OK_Click()
{
    Unload();
}
