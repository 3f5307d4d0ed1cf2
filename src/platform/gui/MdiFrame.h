#pragma once
// The frame that child windows live in: a main window whose central widget is
// the client area (QMdiArea). It tells each child when it becomes active or
// stops being active, and shows the active child's menus in its menu bar,
// which keeps its place also while the active child has none. A key that a
// control of the active child and one of its menu titles both mark goes to
// the control. When the active child goes, the topmost one still shown
// becomes active.
// The program's main window Form_menu is one; tests of a single window get a
// bare one made on first use when no main window exists.
#include <QMainWindow>
#include <QPointer>

#include <functional>

class ChildWindow;
class QMdiArea;
class QMdiSubWindow;

class MdiFrame : public QMainWindow {
    Q_OBJECT
public:
    MdiFrame();
    ~MdiFrame() override;

    // The frame in use, or nullptr.
    static MdiFrame* Current();
    // The frame in use; a bare frame is made when there is none.
    static MdiFrame& Ensure();
    // Deletes the frame in use with its child windows; no unload procedure runs.
    static void DestroyCurrent();

    QMdiArea* ClientArea() const { return area_; }
    ChildWindow* ActiveChild() const;
    // A loaded child window by its name ("Form_Start"), or nullptr.
    ChildWindow* LoadedChild(const QString& name) const;
    QList<ChildWindow*> LoadedChildren() const;

private:
    friend class ChildWindow;
    QMdiSubWindow* Adopt(ChildWindow* child);
    void Release(ChildWindow* child);
    void Hidden(ChildWindow* child);
    // The topmost shown child other than `leaving` becomes active; none when there is none.
    void ActivateTopmostShown(ChildWindow* leaving);
    void ShowMenusOf(ChildWindow* child);
    // The stand-ins' captions again: a menu title keeps its key while every
    // control that marks the same key is disabled (the launcher's greyed buttons).
    void FollowMenus();
    bool eventFilter(QObject* watched, QEvent* event) override;
    void SubWindowActivated(QMdiSubWindow* sub);

    QMdiArea* area_ = nullptr;
    QPointer<ChildWindow> active_;
    QList<QAction*> menuStandIns_; // menu bar entries standing in for a child's menus
    QList<std::function<void()>> standInFollowers_;
};
