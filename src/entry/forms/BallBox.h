#pragma once
// One ball box Txt_MARK(n) of the score sheet: shows a mark, cannot be typed
// into, and reports the user's clicks and Tab moves onto it. Where the input
// focus goes is decided by the score sheet model, not by this box.
#include <QLineEdit>

class BallBox : public QLineEdit {
    Q_OBJECT
public:
    BallBox(int index, QWidget* parent = nullptr);
    int index() const { return index_; }

signals:
    void pressed(int index);     // mouse button down: the focus moves here
    void clicked(int index);     // mouse button up inside the box
    void tabbedInto(int index);  // the focus came by Tab or Shift+Tab

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    int index_;
};
