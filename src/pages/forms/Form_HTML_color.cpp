/*
 * Shows the page colours in a window and edits them in a private working set, edit_, so that
 * nothing picked counts until it is confirmed. Form_Load fills that set from the settings and
 * showColours paints the window from it. A click on a label, a swatch or the window itself goes
 * through an index table to a role, and pickColour changes that role and repaints.
 * Cmd_End_Click(1) hands the set to the shared colours and the settings, while Cmd_End_Click(0)
 * leaves both alone.
 */
#include "pages/forms/Form_HTML_color.h"

#include "platform/gui/BgrColor.h"
#include "platform/gui/ClickLabel.h"
#include "platform/gui/Twips.h"
#include "platform/text/Numbers.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>

#include <functional>

using Pages::Role;

namespace {

// A label of the colour window: it acts when clicked.
ClickLabel* clickLabel(QWidget* parent, std::function<void()> onClick)
{
    auto* label = new ClickLabel(parent);
    QObject::connect(label, &ClickLabel::clicked, parent, std::move(onClick));
    return label;
}

// Turns a colour stored as the decimal text of a number into the "#rrggbb" form that style sheets
// and QColor accept. Text that does not parse counts as 0, so a damaged setting still gives a
// colour.
QString css(const QString& colourValue)
{
    return BgrColor::ToQColor(Numbers::textToInt32(colourValue).value_or(0)).name();
}

// The working copy of a swatch's background and of a label's text colour.
constexpr Role BackOfSwatch[4] = {Role::AllBack, Role::Back, Role::SyoBack, Role::AveBack};
// Indexed by Lbl_color, whose last entry is the heading, whereas BackOfSwatch is indexed by
// Label2, whose first entry is the page. Label i therefore shares its row with swatch i + 1, and
// label 3 with swatch 0: label 0 and swatch 1 both stand at 900.
constexpr Role ForeOfLabel[4] = {Role::Fore, Role::SyoFore, Role::AveFore, Role::AllFore};
// Holds the same roles as BackOfSwatch[1] to [3], shifted by one to fit the label index. There is
// no fourth entry because the heading label is drawn transparent.
constexpr Role BackOfLabel[3] = {Role::Back, Role::SyoBack, Role::AveBack};

} // namespace

Form_HTML_color::Form_HTML_color()
    : ChildForm({.name = QStringLiteral("Form_HTML_color"),
                 .caption = QStringLiteral("HTMLの色指定"),
                 .positionPrefix = QStringLiteral("htmlcolor"),
                 .clientWidth = 4680,
                 .clientHeight = 3240})
{
    Label1 = AddControl<QLabel>(QStringLiteral("Label1"));
    Label1->setText(QStringLiteral("文字色　　　　背景色"));
    Twips::Place(Label1, 1200, 120, 2400, 300);

    static const char16_t* const captions[4] = {u"一般項目欄", u"入賞項目欄", u"平均欄", u"全般・タイトル"};
    // Row of each label: the heading colour first, then the three cell roles.
    const double labelTop[4] = {900, 1380, 1860, 420};
    for (int i = 0; i < 4; ++i) {
        // The index is captured by value, so each label keeps its own i after the loop has ended.
        auto* label = clickLabel(this, [this, i] { Lbl_color_Click(i); });
        label->setObjectName(ControlName(QStringLiteral("Lbl_color"), i));
        label->setText(QString::fromUtf16(captions[i]));
        label->setAlignment(Qt::AlignCenter);
        label->setCursor(Qt::PointingHandCursor);
        Lbl_color[size_t(i)] = label;
        Twips::Place(label, 360, labelTop[i], 2040, 360);
        auto* swatch = clickLabel(this, [this, i] { Label2_Click(i); });
        swatch->setObjectName(ControlName(QStringLiteral("Label2"), i));
        swatch->setCursor(Qt::PointingHandCursor);
        Label2[size_t(i)] = swatch;
        const double swatchTop[4] = {420, 900, 1380, 1860};
        Twips::Place(swatch, 2640, swatchTop[i], 1560, 360);
    }
    Cmd_End[1] = AddControl<QPushButton>(QStringLiteral("Cmd_End"), 1);
    Cmd_End[1]->setText(QStringLiteral("O K (&Save)"));
    Twips::Place(Cmd_End[1], 360, 2520, 1320, 405);
    Cmd_End[0] = AddControl<QPushButton>(QStringLiteral("Cmd_End"), 0);
    Cmd_End[0]->setText(QStringLiteral("変更を取り消して戻る (&Back)"));
    Twips::Place(Cmd_End[0], 1800, 2520, 2520, 405);
    for (int i = 0; i < 2; ++i)
        connect(Cmd_End[size_t(i)], &QPushButton::clicked, this, [this, i] { Cmd_End_Click(i); });

    menu_file = AddMenu(QStringLiteral("menu_file"), QStringLiteral("ファイル(&F)"));
    menu_go = AddMenuItem(menu_file, QStringLiteral("menu_go"), QStringLiteral("決定する(&S)"), [this] { Cmd_End_Click(1); });
    menu_cancel = AddMenuItem(menu_file, QStringLiteral("menu_cancel"), QStringLiteral(" やめる　(&X)"),
                              [this] { Cmd_End_Click(0); });
}

void Form_HTML_color::Form_Load()
{
    // The stored colours become the shared ones, then the working copies.
    const Pages::PageColourSet stored = Pages::PageColourSet::FromSettings();
    // Opening the window is enough to set the shared colours back to the stored ones, so leaving
    // without saving finds both in agreement.
    stored.ToShared();
    edit_ = stored;
    showColours();
}

// Repaints the window from edit_ alone. It must run after each change to the set, since nothing
// else carries a picked colour to the screen.
void Form_HTML_color::showColours()
{
    QPalette page = palette();
    page.setColor(QPalette::Window, QColor(css(edit_[Role::AllBack])));
    page.setColor(QPalette::WindowText, QColor(css(edit_[Role::AllFore])));
    setPalette(page);
    // Qt fills a child widget with its palette's Window colour only when this flag is on; the
    // transparent labels rely on that fill.
    setAutoFillBackground(true);
    Label1->setStyleSheet(QStringLiteral("color: %1;").arg(css(edit_[Role::AllFore])));
    for (int i = 0; i < 3; ++i) {
        // The label previews its role as text on its own background, so a poor contrast shows
        // before saving. The swatch beside it repeats the background alone.
        Lbl_color[size_t(i)]->setStyleSheet(QStringLiteral("QLabel { color: %1; background-color: %2; }")
                                                .arg(css(edit_[ForeOfLabel[i]]), css(edit_[BackOfLabel[i]])));
        Label2[size_t(i + 1)]->setStyleSheet(
            QStringLiteral("QLabel { background-color: %1; border: 1px solid gray; }").arg(css(edit_[BackOfSwatch[i + 1]])));
    }
    // The heading row and the page swatch are transparent: the window's own
    // background is the page background.
    Lbl_color[3]->setStyleSheet(QStringLiteral("QLabel { color: %1; background: transparent; }").arg(css(edit_[Role::AllFore])));
    Label2[0]->setStyleSheet(QStringLiteral("QLabel { background: transparent; border: 1px dashed gray; }"));
}

// Lets the user pick one colour of the working set. The dialog opens on the present colour, and a
// cancelled dialog leaves the text in the set untouched.
void Form_HTML_color::pickColour(Pages::Role role)
{
    // A reference into edit_, so the assignment below changes the working set itself.
    QString& value = edit_[role];
    cd.Color = Numbers::textToInt32(value).value_or(0);
    if (cd.ShowColor())
        value = QString::number(cd.Color);
    showColours();
}

void Form_HTML_color::Label2_Click(int Index)
{
    // The index goes straight into a four-entry table, so anything outside 0 to 3 has to stop
    // here.
    if (Index < 0 || Index > 3)
        return;
    pickColour(BackOfSwatch[Index]);
}

void Form_HTML_color::Lbl_color_Click(int Index)
{
    if (Index < 0 || Index > 3)
        return;
    pickColour(ForeOfLabel[Index]);
}

void Form_HTML_color::Cmd_End_Click(int Index)
{
    // Index 1 is the saving button and menu item. Any other index falls through to Unload, and the
    // edits go no further than edit_, which the next Form_Load overwrites.
    if (Index == 1) {
        edit_.ToShared();
        edit_.SaveToSettings();
    }
    Unload();
}

// A left click that reaches the window itself picks the page background, through Form_Click and
// Label2_Click(0). Other buttons do nothing.
void Form_HTML_color::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        Form_Click();
}
