#include "platform/gui/MdiFrame.h"

#include "platform/gui/ChildWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QTabBar>
#include <QMdiArea>
#include <QSet>
#include <QMdiSubWindow>
#include <QEvent>
#include <QMenuBar>

namespace {
MdiFrame* current = nullptr;
}

MdiFrame::MdiFrame()
{
    area_ = new QMdiArea(this);
    area_->setObjectName(QStringLiteral("ClientArea"));
    area_->setBackground(palette().brush(QPalette::Dark));
    setCentralWidget(area_);
    // The menu bar keeps its height while the active window has no menus (or
    // none is active), so that the client area never jumps up and down.
    QMenuBar probe;
    probe.addAction(QStringLiteral("X"));
    menuBar()->setMinimumHeight(probe.sizeHint().height());
    connect(area_, &QMdiArea::subWindowActivated, this, &MdiFrame::SubWindowActivated);
    current = this;
}

MdiFrame::~MdiFrame()
{
    if (current == this)
        current = nullptr;
    // Child windows go with the frame; none of them runs its unload procedures.
    active_ = nullptr;
    disconnect(area_, nullptr, this, nullptr);
}

MdiFrame* MdiFrame::Current()
{
    return current;
}

MdiFrame& MdiFrame::Ensure()
{
    if (!current)
        new MdiFrame();
    return *current;
}

void MdiFrame::DestroyCurrent()
{
    delete current;
}

ChildWindow* MdiFrame::ActiveChild() const
{
    return active_;
}

ChildWindow* MdiFrame::LoadedChild(const QString& name) const
{
    for (ChildWindow* child : LoadedChildren())
        if (child->objectName() == name)
            return child;
    return nullptr;
}

QList<ChildWindow*> MdiFrame::LoadedChildren() const
{
    QList<ChildWindow*> children;
    for (QMdiSubWindow* sub : area_->subWindowList())
        if (auto* child = qobject_cast<ChildWindow*>(sub->widget()))
            children << child;
    return children;
}

QMdiSubWindow* MdiFrame::Adopt(ChildWindow* child)
{
    // CustomizeWindowHint makes the title bar show only the buttons asked for;
    // the styles draw the close button with the system menu, so a window
    // without a close box has neither.
    const FormDesign& design = child->Design();
    Qt::WindowFlags flags = Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (design.closeBox)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (design.minimizeButton)
        flags |= Qt::WindowMinimizeButtonHint;
    if (design.maximizeButton)
        flags |= Qt::WindowMaximizeButtonHint;
    QMdiSubWindow* sub = area_->addSubWindow(child, flags);
    sub->setAttribute(Qt::WA_DeleteOnClose, false);
    if (!child->Design().closeBox)
        sub->setSystemMenu(nullptr); // its menu would offer to close it
    sub->hide();
    return sub;
}

void MdiFrame::Release(ChildWindow* child)
{
    // Called while the window is still shown: its successor is made active
    // before the client area lets go of it, so that the client area never
    // picks one of its own (a hidden window, or one further down).
    if (active_ == child)
        ActivateTopmostShown(child);
    if (active_ == child) {
        active_ = nullptr;
        ShowMenusOf(nullptr);
    }
}

void MdiFrame::Hidden(ChildWindow* child)
{
    // The client area keeps a hidden window active; the topmost shown one takes over.
    if (active_ == child)
        ActivateTopmostShown(child);
}

void MdiFrame::ActivateTopmostShown(ChildWindow* leaving)
{
    const QList<QMdiSubWindow*> stack = area_->subWindowList(QMdiArea::StackingOrder);
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        if (!(*it)->isHidden() && (*it)->widget() != leaving) {
            area_->setActiveSubWindow(*it);
            return;
        }
    }
    area_->setActiveSubWindow(nullptr);
}

namespace {

// The key a caption's "&" marks ("データベース(&D)" gives D), or none.
QChar mnemonicOf(const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != QLatin1Char('&'))
            continue;
        if (caption.at(i + 1) == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return caption.at(i + 1).toUpper();
    }
    return {};
}

// The caption without its mnemonic mark ("データベース(D)"); "&&" stays a shown "&".
QString withoutMnemonic(const QString& caption)
{
    QString out;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == QLatin1Char('&') && i + 1 < caption.size() && caption.at(i + 1) != QLatin1Char('&'))
            continue;
        out += caption.at(i);
        if (caption.at(i) == QLatin1Char('&'))
            out += caption.at(++i);
    }
    return out;
}

// The keys the controls of a window promise in their captions: buttons
// (with check boxes and options), group boxes, labels that lead to a control
// and tabs all answer Alt and their marked key. With `enabledOnly`, only the
// controls that can act now.
QSet<QChar> controlKeys(const QWidget* window, bool enabledOnly = false)
{
    QSet<QChar> keys;
    auto add = [&keys, enabledOnly](const QString& caption, const QWidget* control) {
        if (enabledOnly && !control->isEnabled())
            return;
        const QChar key = mnemonicOf(caption);
        if (!key.isNull())
            keys.insert(key);
    };
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
        add(button->text(), button);
    for (const QGroupBox* group : window->findChildren<QGroupBox*>())
        add(group->title(), group);
    for (const QLabel* label : window->findChildren<QLabel*>())
        if (label->buddy())
            add(label->text(), label->buddy());
    for (const QTabBar* tabs : window->findChildren<QTabBar*>())
        for (int i = 0; i < tabs->count(); ++i)
            add(tabs->tabText(i), tabs);
    return keys;
}

} // namespace

void MdiFrame::ShowMenusOf(ChildWindow* child)
{
    QMenuBar* bar = menuBar();
    for (QAction* action : bar->actions())
        bar->removeAction(action);
    qDeleteAll(menuStandIns_);
    menuStandIns_.clear();
    standInFollowers_.clear();
    if (!child)
        return;
    // A key that a control of the window and a menu title both claim belongs
    // to the control, as its caption promises: the menu's entry in the bar is
    // then a stand-in without that mark (reached with F10 or Alt and the
    // arrow keys), so that one press of the key does one thing. While every
    // control of that key is disabled the stand-in shows the mark again, so
    // that the key opens the menu rather than doing nothing.
    const QSet<QChar> taken = controlKeys(child);
    for (QAction* action : child->MenuBarActions()) {
        const QChar key = mnemonicOf(action->text());
        if (key.isNull() || !taken.contains(key)) {
            bar->addAction(action);
            continue;
        }
        auto* standIn = new QAction(withoutMnemonic(action->text()), bar);
        standIn->setObjectName(action->objectName());
        standIn->setMenu(action->menu());
        QPointer<ChildWindow> owner(child);
        auto follow = [standIn, action, owner] {
            const QChar key = mnemonicOf(action->text());
            const bool controlActs = !owner || controlKeys(owner, true).contains(key);
            const QString text = controlActs ? withoutMnemonic(action->text()) : action->text();
            if (standIn->text() != text)
                standIn->setText(text);
            standIn->setEnabled(action->isEnabled());
            standIn->setVisible(action->isVisible());
        };
        follow();
        connect(action, &QAction::changed, standIn, follow);
        if (!action->menu())
            connect(standIn, &QAction::triggered, action, &QAction::trigger);
        menuStandIns_ << standIn;
        standInFollowers_ << follow;
        bar->addAction(standIn);
    }
    if (!menuStandIns_.isEmpty())
        for (QWidget* control : child->findChildren<QWidget*>())
            control->installEventFilter(this);
}

void MdiFrame::FollowMenus()
{
    for (const auto& follow : std::as_const(standInFollowers_))
        follow();
}

bool MdiFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::EnabledChange && !standInFollowers_.isEmpty()) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && active_ && active_->isAncestorOf(widget))
            FollowMenus();
    }
    return QMainWindow::eventFilter(watched, event);
}

void MdiFrame::SubWindowActivated(QMdiSubWindow* sub)
{
    ChildWindow* next = sub ? qobject_cast<ChildWindow*>(sub->widget()) : nullptr;
    ChildWindow* previous = active_;
    if (next == previous)
        return;
    // The client area lets go of its active child when the program loses the
    // focus; the child is still the active one among the program's windows.
    if (!next && previous && previous->Visible())
        return;
    active_ = next;
    ShowMenusOf(next);
    if (previous)
        previous->Deactivated();
    if (next) {
        next->Activated();
        // The window made active when another one closes has the keyboard
        // focus too: a shortcut of a control inside a child window acts only
        // while the focus is in that window, so without it the launcher's
        // buttons would not answer their keys.
        if (active_ == next && next->Visible())
            next->TakeFocus();
    }
}
