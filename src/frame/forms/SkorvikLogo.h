#pragma once
// The program's logo as the picture boxes of the launcher and the greeting
// show it: a bowling pin and a ball beside the name "Skorvik32". It is drawn,
// not loaded, so it scales with the box and needs no picture file.
#include <QIcon>
#include <QWidget>

class SkorvikLogo : public QWidget {
public:
    explicit SkorvikLogo(QWidget* parent = nullptr);

    // The program's icon for its windows' title bars: the pin and the ball.
    static QIcon ProgramIcon();

protected:
    void paintEvent(QPaintEvent* event) override;
};
