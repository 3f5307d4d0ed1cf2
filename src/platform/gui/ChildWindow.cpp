#include "platform/gui/ChildWindow.h"

#include "platform/text/NumberForms.h"
#include "platform/text/Numbers.h"
#include "platform/gui/MdiFrame.h"
#include "platform/gui/UserInterface.h"
#include "platform/settings/SettingLimits.h"
#include "platform/settings/SettingsStore.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

#include <algorithm>

namespace {
// No window is placed nearer than this to the client area's edge.
constexpr float NearestEdge = 25;
}

QString ControlName(const QString& name, int index)
{
    return index < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(index);
}

ChildWindow::ChildWindow(FormDesign design) : design_(std::move(design))
{
    setObjectName(design_.name);
}

ChildWindow::~ChildWindow()
{
    if (instanceSlot_ && *instanceSlot_ == this)
        *instanceSlot_ = nullptr;
}

void ChildWindow::LoadAs(ChildWindow** instanceSlot)
{
    // The instance is known before Form_Load runs, so that the load procedure
    // (and whatever it calls) reaches this window through instance().
    instanceSlot_ = instanceSlot;
    *instanceSlot_ = this;
    sub_ = MdiFrame::Ensure().Adopt(this);
    sub_->setWindowTitle(design_.caption);
    sub_->adjustSize();
    if (!design_.resizable)
        sub_->setFixedSize(sub_->size());
    sub_->installEventFilter(this);
    RestorePosition();
    loaded_ = true;
    Form_Load();
}

QSize ChildWindow::sizeHint() const
{
    if (design_.clientWidth > 0 && design_.clientHeight > 0)
        return {Twips::ToPixelsX(design_.clientWidth), Twips::ToPixelsY(design_.clientHeight)};
    const QRect used = childrenRect();
    return {used.right() + 8, used.bottom() + 8};
}

void ChildWindow::Show()
{
    sub_->show();
    sub_->raise();
    sub_->mdiArea()->setActiveSubWindow(sub_);
    TakeFocus();
    // Long work runs on this thread right after a window (the busy window) is
    // shown; it must be on the screen before that work starts.
    Refresh();
}

// A window shown (again) takes the keyboard focus, so that its keys and
// mnemonics work at once: the control that had it last, else the first one
// that takes it, else the window itself (a window whose controls are all
// disabled, as the launcher's buttons after another window was active).
void ChildWindow::TakeFocus()
{
    if (QWidget* focus = QApplication::focusWidget(); focus && sub_->isAncestorOf(focus))
        return;
    QWidget* target = focusWidget();
    auto takes = [this](QWidget* w) {
        return w && w != this && isAncestorOf(w) && w->isEnabled() && w->isVisibleTo(this)
               && (w->focusPolicy() & Qt::TabFocus);
    };
    if (!takes(target)) {
        target = nullptr;
        for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
            if (takes(w)) {
                target = w;
                break;
            }
        }
    }
    if (target)
        target->setFocus(Qt::ActiveWindowFocusReason);
    else
        sub_->setFocus(Qt::ActiveWindowFocusReason);
}

void ChildWindow::Refresh()
{
    if (sub_->isVisible())
        sub_->repaint();
}

void ChildWindow::Hide()
{
    sub_->hide();
    if (MdiFrame* frame = MdiFrame::Current())
        frame->Hidden(this);
}

bool ChildWindow::Visible() const
{
    return sub_ && !sub_->isHidden();
}

bool ChildWindow::Unload()
{
    if (unloading_ || !loaded_)
        return true;
    unloading_ = true;
    int cancel = 0;
    Form_QueryUnload(cancel);
    if (cancel == 0)
        Form_Unload(cancel);
    if (cancel != 0) {
        unloading_ = false;
        return false;
    }
    if (design_.savePosition == PositionSave::OnUnload)
        SavePosition();
    loaded_ = false;
    // From here the next touch of the window makes a fresh instance.
    if (instanceSlot_ && *instanceSlot_ == this)
        *instanceSlot_ = nullptr;
    if (MdiFrame* frame = MdiFrame::Current())
        frame->Release(this);
    sub_->removeEventFilter(this);
    sub_->hide();
    if (QMdiArea* area = sub_->mdiArea())
        area->removeSubWindow(sub_);
    // Deleted later: Unload is often called from one of the window's own handlers.
    sub_->deleteLater();
    return true;
}

void ChildWindow::Activated()
{
    if (loaded_)
        Form_Activate();
}

void ChildWindow::Deactivated()
{
    if (!loaded_)
        return;
    Form_Deactivate();
    if (design_.savePosition == PositionSave::OnDeactivate)
        SavePosition();
}

float ChildWindow::Left() const { return left_.get(sub_->x(), Twips::PerPixelX()); }
float ChildWindow::Top() const { return top_.get(sub_->y(), Twips::PerPixelY()); }
float ChildWindow::Width() const { return width_.get(sub_->width(), Twips::PerPixelX()); }
float ChildWindow::Height() const { return height_.get(sub_->height(), Twips::PerPixelY()); }

void ChildWindow::SetLeft(float twips)
{
    const int x = Twips::ToPixelsX(twips);
    left_.set(twips, x);
    sub_->move(x, sub_->y());
}

void ChildWindow::SetTop(float twips)
{
    const int y = Twips::ToPixelsY(twips);
    top_.set(twips, y);
    sub_->move(sub_->x(), y);
}

void ChildWindow::SetWidth(float twips)
{
    // Remembered before the resize: a window that sizes itself again while
    // handling the resize (a smallest size) keeps the size it set last.
    const int w = Twips::ToPixelsX(twips);
    width_.set(twips, w);
    if (!design_.resizable)
        sub_->setFixedWidth(w);
    sub_->resize(w, sub_->height());
}

void ChildWindow::SetHeight(float twips)
{
    const int h = Twips::ToPixelsY(twips);
    height_.set(twips, h);
    if (!design_.resizable)
        sub_->setFixedHeight(h);
    sub_->resize(sub_->width(), h);
}

void ChildWindow::Move(float left, float top)
{
    SetLeft(left);
    SetTop(top);
}

QString ChildWindow::Caption() const
{
    return sub_ ? sub_->windowTitle() : design_.caption;
}

void ChildWindow::SetCaption(const QString& caption)
{
    design_.caption = caption;
    if (sub_)
        sub_->setWindowTitle(caption);
}

void ChildWindow::RestorePosition()
{
    if (design_.positionPrefix.isEmpty())
        return;
    auto edge = [&](const char* suffix, float first, float screenExtent) {
        const float byDefault = first >= 0 ? first : design_.defaultPosition;
        const QString text = SettingsStore::GetSetting(QStringLiteral("form"), design_.positionPrefix + QLatin1String(suffix),
                                                       NumberForms::plainSingle(byDefault));
        // Text edited outside the program that is no number counts as the default;
        // an edge beyond the screen is brought back so that the window can be reached.
        const float value = Numbers::textToSingle(text).value_or(byDefault);
        return SettingLimits::ChildEdge(value, NearestEdge, screenExtent);
    };
    Move(edge("_Left", design_.defaultLeft, Ui::ScreenWidth()), edge("_Top", design_.defaultTop, Ui::ScreenHeight()));
}

void ChildWindow::SavePosition()
{
    if (design_.positionPrefix.isEmpty())
        return;
    SettingsStore::SaveSetting(QStringLiteral("Form"), design_.positionPrefix + QStringLiteral("_left"),
                               NumberForms::plainSingle(Left()));
    SettingsStore::SaveSetting(QStringLiteral("Form"), design_.positionPrefix + QStringLiteral("_top"),
                               NumberForms::plainSingle(Top()));
}

QMenu* ChildWindow::AddMenu(const QString& name, const QString& caption)
{
    auto* menu = new QMenu(caption, this);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    menuBar_ << menu->menuAction();
    return menu;
}

QAction* ChildWindow::AddMenuItem(QMenu* menu, const QString& name, const QString& caption,
                                  std::function<void()> onClick, int index)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(ControlName(name, index));
    if (onClick)
        connect(action, &QAction::triggered, this, [onClick = std::move(onClick)] { onClick(); });
    return action;
}

QAction* ChildWindow::AddMenuSeparator(QMenu* menu, const QString& name)
{
    QAction* action = menu->addSeparator();
    action->setObjectName(name);
    return action;
}

QAction* ChildWindow::AddMenuCommand(const QString& name, const QString& caption, std::function<void()> onClick)
{
    auto* action = new QAction(caption, this);
    action->setObjectName(name);
    if (onClick)
        connect(action, &QAction::triggered, this, [onClick = std::move(onClick)] { onClick(); });
    menuBar_ << action;
    return action;
}

bool ChildWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == sub_ && loaded_) {
        if (event->type() == QEvent::Close) {
            // The close box unloads the window the same way Unload does; a
            // window without a close box (the launcher) stays loaded.
            event->ignore();
            if (design_.closeBox)
                Unload();
            return true;
        }
        if (event->type() == QEvent::Resize)
            Form_Resize();
    }
    return QWidget::eventFilter(watched, event);
}
