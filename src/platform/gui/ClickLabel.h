#pragma once
// A label that reports a click: the score-sheet window's Label2 family (some
// of whose labels move between games), the settings dialog's pin pictures and
// the page colour window's labels and colour samples.
#include <QLabel>

class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    // The press is the label's own: it does not reach the window behind it.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
