#pragma once
// The controls of the pin panel of form_main, built into the window's pin
// panel area inside the input-mode frame: the ten pin buttons pct_pin(0..9)
// laid out as the pins stand (the back row 7..10 at the top, the head pin at
// the bottom), the quick buttons cmd_MDS(0..5) and the frame buttons
// Cmd_moveflame(0..2). It shows the pin input's states and forwards clicks.
//
// Each pin button shows the picture of its pin's state, read from its file
// whenever the pin input asks for the pictures again; a picture that cannot
// be read leaves the button showing the pin's number instead.
#include <QObject>
#include <QString>

#include <array>

class PinInput;
class QPushButton;
class QToolButton;
class QWidget;
class ScoreSheetModel;

class PinPanelView : public QObject {
    Q_OBJECT
public:
    PinPanelView(ScoreSheetModel& model, PinInput& pins, QWidget* area);

    std::array<QToolButton*, 10> pct_pin{};
    std::array<QPushButton*, 6> cmd_MDS{};
    std::array<QToolButton*, 3> Cmd_moveflame{};

public slots:
    void refresh();

private:
    void showPicture(int pin);

    ScoreSheetModel& model_;
    PinInput& pins_;
    std::array<QString, 10> shownPicture_;
    int shownLoads_ = -1;
};
