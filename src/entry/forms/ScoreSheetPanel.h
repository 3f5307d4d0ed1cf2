#pragma once
// The score sheet of form_main as a panel the score-sheet window embeds: the
// ball boxes Txt_MARK(0..21) in frames (two per frame, three in the tenth)
// above the running scores Txt_score(1..10), the handicap Txt_score(11) and
// the total Txt_score(0), and below them the mark buttons Cmd_MARK(code), the
// split button Cmd_spl and the box arrows cmd_moveflame2(0/1). It shows the
// score sheet model and forwards every click to it.
//
// Given a parent for the mark panel, the panel holds only the sheet and the
// mark buttons are laid out in that parent (the score-sheet window puts them
// into its input-mode frame).
#include <QWidget>

#include <array>

class BallBox;
class QLineEdit;
class QPushButton;
class ScoreSheetModel;

class ScoreSheetPanel : public QWidget {
    Q_OBJECT
public:
    explicit ScoreSheetPanel(ScoreSheetModel* model, QWidget* parent = nullptr,
                             QWidget* markPanelParent = nullptr);

    ScoreSheetModel* model() const { return model_; }
    BallBox* ballBox(int box) const;          // 0..21
    QLineEdit* scoreBox(int index) const;     // 0..11
    QPushButton* markButton(int code) const;  // 0..10, 19, 20, 21, 30
    // The buttons of the mark panel, which the input-mode switch moves.
    QWidget* markPanel() const { return markPanel_; }

public slots:
    void refresh();

private:
    void buildSheet();
    void buildMarkPanel(QWidget* parent);
    QPushButton* addButton(QWidget* parent, const QString& name, const QString& caption,
                           const QString& tip);

    ScoreSheetModel* model_;
    std::array<BallBox*, 22> ballBoxes_{};
    std::array<QLineEdit*, 12> scoreBoxes_{};
    std::array<QPushButton*, 31> markButtons_{};
    QWidget* sheet_ = nullptr;
    QWidget* markPanel_ = nullptr;
};
