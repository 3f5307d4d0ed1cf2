#pragma once
// One small pin diagram Pct_flame(frame) of the score-sheet window: its
// background and its ten pins shp_Pin(frame * 10 + pin - 1), drawn as filled
// circles in the colours the score sheet model holds, the back row 7..10 at
// the top and the head pin at the bottom. A click on an enabled diagram is
// reported.
#include <QWidget>

class ScoreSheetModel;

class FrameDiagram : public QWidget {
    Q_OBJECT
public:
    // Designed size in twips; the pins are 135 twips wide.
    static constexpr double Size = 550;

    FrameDiagram(ScoreSheetModel* model, int frame, QWidget* parent = nullptr);
    int frame() const { return frame_; }

signals:
    void clicked(int frame);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    ScoreSheetModel* model_;
    int frame_;
};
