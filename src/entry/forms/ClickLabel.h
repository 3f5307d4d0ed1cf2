#pragma once
// A label that reports a click (the Label2 family of the score-sheet window,
// some of whose labels move between games).
#include <QLabel>

class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
