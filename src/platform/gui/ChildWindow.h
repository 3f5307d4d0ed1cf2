#pragma once
// The one pattern of every window of the program. A window is a class
//
//     class Form_Siai : public ChildForm<Form_Siai> { ... };
//
// with one application-wide instance: Form_Siai::instance() creates it on first
// use and runs its Form_Load, so touching a control through the instance
// (Form_Siai::instance().Txt_Siai->text()) loads the window without showing it.
// Show, Hide and Unload work as on the instance; Unload runs Form_QueryUnload
// and Form_Unload and deletes the instance, so the next touch loads it fresh.
// The window lives as a child window in the main window's client area.
//
// Position: a window with a key prefix restores its left and top edge from
// section `form`, keys prefix + "_Left" / "_Top" (default 25 or the window's
// own, raised to 25 when below) before its Form_Load, and saves them in
// section `Form` as prefix + "_left" / "_top" when it unloads or, for the
// browse windows, whenever it is deactivated. Positions and sizes are twips.
//
// Controls carry their names as member names and as object names; an element
// of a control array is named "Txt_MARK(3)". Menus declared with AddMenu and
// AddMenuItem show in the main window's menu bar while the window is active.
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

#include "platform/gui/Twips.h"

class QAction;
class QMenu;
class QMdiSubWindow;
class MdiFrame;

enum class PositionSave { OnUnload, OnDeactivate, Never };

// What a window is given at design time.
struct FormDesign {
    QString name;               // "Form_Siai": the object name, found by tests
    QString caption;            // the title bar's text
    QString positionPrefix;     // "siai"; empty: the window has no stored position
    float defaultPosition = 25; // twips, for both edges
    // A first place of its own (twips), where windows that open together
    // would otherwise cover one another; below 0: defaultPosition.
    float defaultLeft = -1;
    float defaultTop = -1;
    PositionSave savePosition = PositionSave::OnUnload;
    float clientWidth = 0;      // designed client area in twips; 0: from the controls
    float clientHeight = 0;
    bool resizable = false;     // the user may size it (browse windows)
    // The title bar's buttons, as the window's own description gives them:
    // none but the close box unless a window declares them.
    bool closeBox = true;       // false: the title bar offers no close (the launcher)
    bool minimizeButton = false;
    bool maximizeButton = false;
};

// "Txt_MARK(3)"; without an index the plain name.
QString ControlName(const QString& name, int index = -1);

class ChildWindow : public QWidget {
    Q_OBJECT
public:
    ~ChildWindow() override;

    // Shows, paints and activates it, with the keyboard focus (work that
    // follows may keep the loop busy).
    void Show();
    void Hide();    // stays loaded
    void Refresh(); // paints it now
    bool Unload();  // false when Form_QueryUnload or Form_Unload cancelled it
    bool Visible() const;

    float Left() const;
    float Top() const;
    float Width() const;
    float Height() const;
    void SetLeft(float twips);
    void SetTop(float twips);
    void SetWidth(float twips);
    void SetHeight(float twips);
    void Move(float left, float top);
    QString Caption() const;
    void SetCaption(const QString& caption);

    const FormDesign& Design() const { return design_; }
    QMdiSubWindow* SubWindow() const { return sub_; }
    // The window's menu bar entries, shown by the main window while it is active.
    const QList<QAction*>& MenuBarActions() const { return menuBar_; }

    QSize sizeHint() const override;

protected:
    explicit ChildWindow(FormDesign design);

    // Event procedures; Cancel set to non-zero keeps the window loaded.
    virtual void Form_Load() {}
    virtual void Form_QueryUnload(int& Cancel) { (void)Cancel; }
    virtual void Form_Unload(int& Cancel) { (void)Cancel; }
    virtual void Form_Activate() {}
    virtual void Form_Deactivate() {}
    virtual void Form_Resize() {}

    // A control of the window, named `name` or "name(index)".
    template <class W>
    W* AddControl(const QString& name, int index = -1)
    {
        W* w = new W(this);
        w->setObjectName(ControlName(name, index));
        return w;
    }

    // A menu of the menu bar ("ファイル(&F)").
    QMenu* AddMenu(const QString& name, const QString& caption);
    // A menu item; `index` for an element of a menu array.
    QAction* AddMenuItem(QMenu* menu, const QString& name, const QString& caption,
                         std::function<void()> onClick, int index = -1);
    QAction* AddMenuSeparator(QMenu* menu, const QString& name);
    // A menu bar entry without items that acts when chosen (a help menu).
    QAction* AddMenuCommand(const QString& name, const QString& caption, std::function<void()> onClick);

    void RestorePosition();
    void SavePosition();

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class MdiFrame;
    template <class T> friend class ChildForm;

    void LoadAs(ChildWindow** instanceSlot);
    void TakeFocus();
    void Activated();
    void Deactivated();

    FormDesign design_;
    QMdiSubWindow* sub_ = nullptr;
    ChildWindow** instanceSlot_ = nullptr;
    QList<QAction*> menuBar_;
    bool loaded_ = false;
    bool unloading_ = false;
    Twips::Memo left_, top_, width_, height_;
};

// The application-wide instance of window class T.
template <class T>
class ChildForm : public ChildWindow {
public:
    // The instance, created and loaded (Form_Load) on first use; not shown.
    static T& instance()
    {
        if (!slot_) {
            T* window = new T();
            window->LoadAs(&slot_);
        }
        return *static_cast<T*>(slot_);
    }
    static bool isLoaded() { return slot_ != nullptr; }
    static T* loadedInstance() { return static_cast<T*>(slot_); }
    // Unloads the window when it is loaded; true when it is not loaded afterwards.
    static bool unload() { return !slot_ || slot_->Unload(); }

protected:
    explicit ChildForm(FormDesign design) : ChildWindow(std::move(design)) {}

private:
    static inline ChildWindow* slot_ = nullptr;
};
