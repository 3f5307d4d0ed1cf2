#pragma once
// A vertical scroll bar used as a spinner: its top end is the largest value,
// so the up arrow raises the value by the small step and a click on the track
// moves it by the large step. Value() and SetValue() speak in the spinner's
// own numbers; Change is emitted whenever the value changes (by the user or
// by code), not when it is set to the value it already has.
#include <QScrollBar>

class RisingScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit RisingScrollBar(QWidget* parent = nullptr);
    void SetRange(int lowest, int highest);
    int Min() const { return -maximum(); }
    int Max() const { return -minimum(); }
    int Value() const { return -value(); }
    // A value beyond the range is held at its nearest end.
    void SetValue(int v) { setValue(-v); }

signals:
    void Change();
};
