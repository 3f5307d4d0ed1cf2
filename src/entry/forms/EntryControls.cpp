/*
 * Connects the score-sheet window's buttons, labels, diagrams and keys to the entry logic. Clicks
 * go to PinInput or EntryNavigation, mostly after the model has been told that the focus leaves
 * the ball boxes; typed keys are caught by an application-wide event filter and go to
 * KeyboardEntry. All of them work on the window's one score sheet model, whose changed signal also
 * puts the mark and pin panels in their places.
 */
#include "entry/forms/EntryControls.h"

#include "platform/gui/ClickLabel.h"
#include "entry/forms/FrameDiagram.h"
#include "entry/forms/HandOffCommand.h"
#include "entry/forms/PinPanelView.h"
#include "entry/forms/ScoreSheetPanel.h"
#include "entry/forms/form_main.h"
#include "entry/score/KeyboardEntry.h"
#include "entry/score/Navigation.h"
#include "entry/score/PinInput.h"
#include "entry/score/ScoreSheetModel.h"
#include "platform/gui/Twips.h"
#include "platform/gui/UserInterface.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

EntryControls::EntryControls(form_main& window) : QObject(&window), window_(window)
{
    ScoreSheetModel& model = window.Model();
    // The order matters: the navigation takes a reference to the pin input, and the keyboard entry
    // takes references to both. The members are declared in the same order, so they are destroyed
    // in reverse and no reference outlives its target.
    pins_ = std::make_unique<PinInput>(model);
    pins_->beep = [] { Ui::Beep(); };
    pins_->newScore = [this] { window_.New_score(); };
    moves_ = std::make_unique<EntryNavigation>(model, *pins_);
    moves_->beep = [] { Ui::Beep(); };
    moves_->message = [](const QString& text) { Ui::MsgBox(text); };
    moves_->clearScore = [this] { window_.clear_score(); };
    moves_->newScore = [this] { window_.New_score(); };
    keys_ = std::make_unique<KeyboardEntry>(model, *pins_, *moves_);
    pinView_ = new PinPanelView(model, *pins_, window.PinPanel);

    connect(window.Cmd_Mode, &QPushButton::clicked, this, [this] { Cmd_Mode_Click(); });
    // A button takes the focus from the ball box before it acts.
    for (int i = 0; i < 4; ++i)
        connect(window.Pct_moveSEN[i], &QToolButton::clicked, this, [this, i] {
            window_.Model().focusLeavesBoxes();
            moves_->Pct_moveSEN_Click(i);
        });
    for (int i = 0; i < 2; ++i)
        connect(window.Pct_moveGAM[i], &QToolButton::clicked, this, [this, i] {
            window_.Model().focusLeavesBoxes();
            moves_->Pct_moveGAM_Click(i);
        });
    for (int i = 0; i < 5; ++i)
        connect(window.Label2[i], &ClickLabel::clicked, this, [this, i] { moves_->Label2_Click(i); });
    for (FrameDiagram* diagram : window.Pct_flame)
        connect(diagram, &FrameDiagram::clicked, this, [this](int frame) {
            window_.Model().focusLeavesBoxes();
            pins_->Pct_flame_Click(frame);
        });
    connect(window.Cmd_Kojin, &QPushButton::clicked, this, [this] { Cmd_Kojin_Click(); });
    connect(window.Cmd_TOKEI, &QPushButton::clicked, this, [this] { Cmd_TOKEI_Click(); });

    Label3 = new QLabel(&window);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Twips::Place(Label3, 10680, 4560, 1080, 300);

    // The panels' places in mark input, from which the mode switch moves them.
    markPanelHome_ = window.Panel()->markPanel()->pos();
    pinPanelHome_ = window.PinPanel->pos();
    connect(&model, &ScoreSheetModel::changed, this, &EntryControls::placePanels);
    qApp->installEventFilter(this);
}

// Defined here, where the types behind the unique_ptr members are complete; the header only
// declares them.
EntryControls::~EntryControls() = default;

void EntryControls::Cmd_Mode_Click()
{
    pins_->Cmd_Mode_Click();
    placePanels();
}

void EntryControls::placePanels()
{
    // The mark panel stands at home or one shift to the right, the pin panel at home or one shift
    // to the left. With a shift of 300 pixels and a mark panel at home on x = 10, it goes to 310.
    // Working from the home places lets this run on every model change without the panels
    // drifting.
    const int shift = Twips::ToPixelsX(PinInput::PanelShift);
    QWidget* markPanel = window_.Panel()->markPanel();
    const QPoint mark = markPanelHome_ + QPoint(pins_->markPanelLeft() > 0 ? shift : 0, 0);
    const QPoint pin = pinPanelHome_ - QPoint(pins_->pinPanelLeft() > 0 ? 0 : shift, 0);
    if (markPanel->pos() != mark) markPanel->move(mark);
    if (window_.PinPanel->pos() != pin) window_.PinPanel->move(pin);
}

void EntryControls::Cmd_Kojin_Click()
{
    window_.Model().focusLeavesBoxes();
    HandOffCommand::Cmd_Kojin_Click();
}

void EntryControls::Cmd_TOKEI_Click()
{
    window_.Model().focusLeavesBoxes();
    HandOffCommand::Cmd_TOKEI_Click(window_.Model());
}

bool EntryControls::inWindow(QObject* object) const
{
    auto* widget = qobject_cast<QWidget*>(object);
    // isAncestorOf stops at window borders, so keys typed in a separate dialog are left alone.
    return widget && (widget == &window_ || window_.isAncestorOf(widget));
}

bool EntryControls::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
    // A key event passes from the focus widget on to its parents; it is taken
    // once, where it starts, and only inside this window.
    if (watched != QApplication::focusWidget() || !inWindow(watched)) return false;
    auto* key = static_cast<QKeyEvent*>(event);

    if (type == QEvent::KeyRelease) {
        // Arrows and paging keys take effect here. The release is still passed on, unlike a press
        // that was used.
        keys_->Form_KeyUp(key->key(), key->modifiers(), key->isAutoRepeat());
        return false;
    }
    // Mnemonics and shortcuts (Alt, Meta) and Tab go their usual way.
    if (key->modifiers() & (Qt::AltModifier | Qt::MetaModifier)) return false;
    switch (key->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return false;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true; // they act when released
    default:
        break;
    }
    const QString text = key->text();
    // Keys that produce no text, such as Shift alone, stay with the control.
    if (text.isEmpty()) return false;
    int keyAscii = text[0].unicode();
    keys_->Form_KeyPress(keyAscii, key->isAutoRepeat());
    Label3->setText(keys_->Label3());
    return true;
}
