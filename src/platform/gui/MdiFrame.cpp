#include "platform/gui/MdiFrame.h"

#include "platform/gui/ChildWindow.h"

#include <QMdiArea>
#include <QMdiSubWindow>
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
    Qt::WindowFlags flags = Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                            | Qt::WindowMinimizeButtonHint;
    if (child->Design().closeBox)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (child->Design().resizable)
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
    if (active_ == child) {
        active_ = nullptr;
        ShowMenusOf(nullptr);
    }
}

void MdiFrame::Hidden(ChildWindow* child)
{
    if (active_ != child)
        return;
    // The client area keeps a hidden window active; the topmost shown one takes over.
    const QList<QMdiSubWindow*> stack = area_->subWindowList(QMdiArea::StackingOrder);
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        if (!(*it)->isHidden()) {
            area_->setActiveSubWindow(*it);
            return;
        }
    }
    area_->setActiveSubWindow(nullptr);
}

void MdiFrame::ShowMenusOf(ChildWindow* child)
{
    QMenuBar* bar = menuBar();
    for (QAction* action : bar->actions())
        bar->removeAction(action);
    if (child)
        bar->addActions(child->MenuBarActions());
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
    if (next)
        next->Activated();
}
