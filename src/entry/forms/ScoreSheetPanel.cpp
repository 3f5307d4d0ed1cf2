/*
 * Builds a bowling score sheet and its mark buttons from Qt widgets and keeps them in step with a
 * ScoreSheetModel. Presses, tabs and clicks on the ball boxes go straight to the model's slots,
 * while a button first tells the model that the focus has left the boxes and then gives its
 * command. The model answers with its changed signal, and refresh copies texts, colours, captions
 * and the focused box back into the widgets. The model is held by a plain pointer and is not owned
 * here. Both build methods have to run before the first refresh, which uses the box arrays without
 * null checks.
 */
#include "entry/forms/ScoreSheetPanel.h"

#include "entry/forms/BallBox.h"
#include "entry/score/ScoreSheetModel.h"
#include "platform/gui/BgrColor.h"
#include "platform/gui/Twips.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Designed sizes in twips, so that the sheet keeps its place among the
// window's other controls at any screen resolution.
// (Functions: the screen's resolution is known once the application runs.)
int BoxWidth() { return Twips::ToPixelsX(450); }
// A pixel is 15 twips at 96 dpi, so a ball box comes out 30 by 26 pixels there.
int BoxHeight() { return Twips::ToPixelsY(390); }
int ScoreHeight() { return Twips::ToPixelsY(450); }
// Used for the handicap column and the total column alike.
int TotalWidth() { return Twips::ToPixelsX(840); }
int ButtonSize() { return Twips::ToPixelsX(510); }

// The sheet keeps colours as 0x00BBGGRR values.
QString TipOf(int code)
{
    // A code that is not listed gets a null string, which leaves its button without a tooltip.
    switch (code) {
    case MarkCode::Gutter: return QStringLiteral("ガター (G or 0)");
    case MarkCode::Miss: return QStringLiteral("スルー (- or 0)");
    case MarkCode::Strike: return QStringLiteral("ストライク (*)");
    case MarkCode::Spare: return QStringLiteral("スペア (/ or P)");
    case MarkCode::Foul: return QStringLiteral("ファウル (F or ピリオド)");
    default: return QString();
    }
}

// All headers share one object name because the sheet's style rule selects them by it; the parent
// widget owns the label.
QLabel* HeaderCell(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("frameHeader"));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

ScoreSheetPanel::ScoreSheetPanel(ScoreSheetModel* model, QWidget* parent, QWidget* markPanelParent)
    : QWidget(parent), model_(model)
{
    setObjectName(QStringLiteral("ScoreSheetPanel"));
    buildSheet();
    // The mark panel has to exist before the layout below, which adds markPanel_ when no other
    // parent was given.
    buildMarkPanel(markPanelParent ? markPanelParent : this);
    auto* layout = new QVBoxLayout(this);
    // With the mark panel elsewhere, the left and top margins drop to 0, so the sheet starts
    // exactly where the window moves this panel.
    layout->setContentsMargins(markPanelParent ? 0 : 4, markPanelParent ? 0 : 4, 4, 4);
    layout->setSpacing(8);
    layout->addWidget(sheet_, 0, Qt::AlignLeft);
    if (!markPanelParent) layout->addWidget(markPanel_, 0, Qt::AlignLeft);
    // The connection covers later changes; the direct call after it fills the widgets with the
    // state the model has already.
    connect(model_, &ScoreSheetModel::changed, this, &ScoreSheetPanel::refresh);
    refresh();
}

// The grid has the headers in row 0, the ball boxes in row 1 and the running scores in row 2.
// Columns 0 to 20 belong to the frames, 21 to the handicap, 22 to the total and 23 to the focus
// sink.
void ScoreSheetPanel::buildSheet()
{
    sheet_ = new QWidget(this);
    sheet_->setObjectName(QStringLiteral("sheet"));
    // The parentheses in Txt_MARK(21) must be escaped to be part of an id selector, and each
    // backslash is doubled for the C++ literal.
    sheet_->setStyleSheet(QStringLiteral(
        "QLabel#frameHeader { border: 1px solid #707070; background: #e8e8e8; }"
        "QLineEdit { border: 1px solid #707070; background: white; color: black; }"
        "QLineEdit:focus { border: 2px solid #2060d0; }"
        "QLineEdit#Txt_MARK\\(21\\) { border: none; background: transparent; }"));
    auto* grid = new QGridLayout(sheet_);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);

    QFont markFont = font();
    markFont.setPointSize(11);
    QFont scoreFont = font();
    scoreFont.setPointSize(12);
    scoreFont.setBold(true);

    // Frame k takes the columns of its boxes: 2k-2 and 2k-1, the tenth 18..20.
    for (int k = 1; k <= 10; ++k)
        grid->addWidget(HeaderCell(QString::number(k), sheet_), 0, 2 * k - 2, 1, k == 10 ? 3 : 2);
    grid->addWidget(HeaderCell(QStringLiteral("HDCP"), sheet_), 0, 21);
    grid->addWidget(HeaderCell(QStringLiteral("合計"), sheet_), 0, 22);

    for (int b = 0; b < BoxCount; ++b) {
        auto* box = new BallBox(b, sheet_);
        box->setFont(markFont);
        ballBoxes_[b] = box;
        if (b == FocusSinkBox) {
            box->setFixedSize(1, 1);   // takes the focus only to pass it on
            grid->addWidget(box, 1, 23);
        } else {
            box->setFixedSize(BoxWidth(), BoxHeight());
            grid->addWidget(box, 1, b);
        }
        // A mouse press and a tab into a box both report the focus to the model; the click follows
        // as an event of its own.
        connect(box, &BallBox::pressed, model_, &ScoreSheetModel::boxReceivedFocus);
        connect(box, &BallBox::tabbedInto, model_, &ScoreSheetModel::boxReceivedFocus);
        connect(box, &BallBox::clicked, model_, &ScoreSheetModel::Txt_MARK_Click);
    }
    // Chaining neighbours makes Tab walk the boxes in number order whatever their place in the
    // grid, ending at the last box.
    for (int b = 1; b < BoxCount; ++b) setTabOrder(ballBoxes_[b - 1], ballBoxes_[b]);

    for (int i = 0; i < ScoreBoxCount; ++i) {
        auto* score = new QLineEdit(sheet_);
        score->setObjectName(QStringLiteral("Txt_score(%1)").arg(i));
        score->setReadOnly(true);
        // A click on a score must not pull the keyboard away from the ball box in use.
        score->setFocusPolicy(Qt::NoFocus);
        score->setAlignment(Qt::AlignCenter);
        score->setFont(scoreFont);
        scoreBoxes_[i] = score;
    }
    // Each score is as wide as the boxes above it: frame 1 spans columns 0 and 1, frame 10 spans
    // columns 18 to 20 at three box widths.
    for (int k = 1; k <= 10; ++k) {
        const int span = k == 10 ? 3 : 2;
        scoreBoxes_[k]->setFixedSize(span * BoxWidth(), ScoreHeight());
        grid->addWidget(scoreBoxes_[k], 2, 2 * k - 2, 1, span);
    }
    // Handicap and total span rows 1 and 2, so their height is that of a ball box and a score
    // together.
    scoreBoxes_[11]->setFixedSize(TotalWidth(), BoxHeight() + ScoreHeight());
    grid->addWidget(scoreBoxes_[11], 1, 21, 2, 1);
    scoreBoxes_[0]->setFixedSize(TotalWidth(), BoxHeight() + ScoreHeight());
    grid->addWidget(scoreBoxes_[0], 1, 22, 2, 1);
}

// Gives every button of the panel the same size and focus rule; the caller connects and places it.
QPushButton* ScoreSheetPanel::addButton(QWidget* parent, const QString& name,
                                        const QString& caption, const QString& tip)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setToolTip(tip);
    // The ball box keeps the keyboard focus; the model knows the button took it.
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedSize(ButtonSize(), ButtonSize());
    return button;
}

void ScoreSheetPanel::buildMarkPanel(QWidget* parent)
{
    markPanel_ = new QWidget(parent);
    markPanel_->setObjectName(QStringLiteral("markPanel"));
    // Three rows: the counts, then nine, strike and spare, then miss, foul,
    // split and the box arrows.
    auto* grid = new QGridLayout(markPanel_);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(2);

    QFont buttonFont = font();
    buttonFont.setPointSize(12);
    // The order is the reading order at six to a row. Code 20 has place 11 and lands in row 1,
    // column 5; code 19 has place 12 and opens row 2. Columns 2 to 5 of that row stay free for the
    // split button and the arrows.
    const int order[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20, 19, 21};
    int place = 0;
    for (int code : order) {
        QPushButton* button = addButton(markPanel_, QStringLiteral("Cmd_MARK(%1)").arg(code),
                                        model_->markCaption(code), TipOf(code));
        button->setFont(buttonFont);
        // The button takes no focus itself, so the model has to be told before the command runs.
        // The code is captured by value because the loop variable changes.
        connect(button, &QPushButton::clicked, this, [this, code] {
            model_->focusLeavesBoxes();
            model_->Cmd_MARK_Click(code);
        });
        markButtons_[code] = button;
        grid->addWidget(button, place / 6, place % 6);
        ++place;
    }
    // Cmd_MARK(30) is never shown: it only lends its caption to empty boxes.
    QPushButton* empty = addButton(parent, QStringLiteral("Cmd_MARK(30)"), model_->markCaption(30), {});
    empty->hide();
    connect(empty, &QPushButton::clicked, this, [this] {
        model_->focusLeavesBoxes();
        model_->Cmd_MARK_Click(MarkCode::Empty);
    });
    // Storing the hidden button lets markButton find it and refresh keep its caption current.
    markButtons_[MarkCode::Empty] = empty;

    QPushButton* split = addButton(markPanel_, QStringLiteral("Cmd_spl"), QStringLiteral("Split"),
                                   QStringLiteral("スプリット (+)"));
    // Two button widths plus the grid spacing of 2 fill columns 2 and 3 exactly.
    split->setFixedWidth(ButtonSize() * 2 + 2);
    connect(split, &QPushButton::clicked, this, [this] {
        model_->focusLeavesBoxes();
        model_->Cmd_spl_Click();
    });
    grid->addWidget(split, 2, 2, 1, 2);

    for (int index : {0, 1}) {
        QPushButton* arrow = addButton(markPanel_, QStringLiteral("cmd_moveflame2(%1)").arg(index),
                                       index == 0 ? QStringLiteral("←") : QStringLiteral("→"), {});
        arrow->setFont(buttonFont);
        connect(arrow, &QPushButton::clicked, this, [this, index] {
            model_->focusLeavesBoxes();
            model_->cmd_moveflame2_Click(index);
        });
        grid->addWidget(arrow, 2, 4 + index);
    }
}

BallBox* ScoreSheetPanel::ballBox(int box) const
{
    // A number out of range gives null, which callers have to expect.
    return box >= 0 && box < BoxCount ? ballBoxes_[box] : nullptr;
}

QLineEdit* ScoreSheetPanel::scoreBox(int index) const
{
    return index >= 0 && index < ScoreBoxCount ? scoreBoxes_[index] : nullptr;
}

QPushButton* ScoreSheetPanel::markButton(int code) const
{
    // The array has 31 places with gaps between the codes, so the model's test decides which codes
    // may be looked up.
    return ScoreSheetModel::isMarkButton(code) ? markButtons_[code] : nullptr;
}

// Runs on every model change, so texts and styles are written only where they differ; setting a
// style sheet again would make Qt restyle the box for nothing.
void ScoreSheetPanel::refresh()
{
    for (int b = 0; b < BoxCount; ++b) {
        BallBox* box = ballBoxes_[b];
        if (box->text() != model_->boxText(b)) box->setText(model_->boxText(b));
        // The sink still gets its text but keeps the transparent look from the sheet's style.
        if (b == FocusSinkBox) continue;
        const QString style =
            QStringLiteral("background: %1;").arg(BgrColor::ToQColor(model_->boxColor(b)).name());
        if (box->styleSheet() != style) box->setStyleSheet(style);
    }
    for (int i = 0; i < ScoreBoxCount; ++i)
        if (scoreBoxes_[i]->text() != model_->scoreText(i)) scoreBoxes_[i]->setText(model_->scoreText(i));
    for (int code = 0; code < static_cast<int>(markButtons_.size()); ++code)
        if (markButtons_[code] && markButtons_[code]->text() != model_->markCaption(code))
            markButtons_[code]->setText(model_->markCaption(code));

    // A window that is not on the screen takes no focus: giving it would
    // make it the active window before it is shown.
    const int focused = model_->focusedBox();
    // A negative number means that no box has the focus. Any other must be below BoxCount, as it
    // is used as an index directly.
    if (focused >= 0 && isVisible() && !ballBoxes_[focused]->hasFocus())
        ballBoxes_[focused]->setFocus(Qt::OtherFocusReason);
}
