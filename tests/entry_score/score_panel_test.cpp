/*
 * Operates the score sheet's widgets over a live model: mark buttons, boxes, arrows and Tab get
 * clicks or key events, then the shown texts, the focus and the shared CurBox and NextBox are
 * checked. Controls are looked up by object name, so those names are part of what the tests hold
 * fixed. A mark button acts on the current box, which makes the order of steps matter: the box is
 * chosen first, then the marks follow.
 */
#include "SheetFixture.h"

#include "entry/forms/BallBox.h"
#include "entry/forms/ScoreSheetPanel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

namespace {

// sendEvent delivers straight to the widget, so both halves of the click are built here. The
// release lists no held buttons because the left one is already up by then.
void ClickBox(QWidget* box)
{
    const QPointF at(box->width() / 2.0, box->height() / 2.0);
    const QPointF global = box->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(box, &release);
}

} // namespace

class ScorePanel : public SheetFixture {
protected:
    void SetUp() override
    {
        // The base SetUp comes first because the panel is built on the model it provides.
        SheetFixture::SetUp();
        panel = std::make_unique<ScoreSheetPanel>(model.get());
        panel->show();
        panel->activateWindow();
        // Lets the show and activation events arrive. A widget in a window that is not active does
        // not report hasFocus(), which the tests below rely on.
        QApplication::processEvents();
    }
    // The panel was given a plain pointer to the model, so it is destroyed while the fixture still
    // has that model.
    void TearDown() override { panel.reset(); }

    QPushButton* button(const QString& name) { return panel->findChild<QPushButton*>(name); }
    QLineEdit* edit(const QString& name) { return panel->findChild<QLineEdit*>(name); }

    // Presses the mark buttons for a line of marks (notation of SheetFixture).
    void clickMarks(const QString& marks)
    {
        for (const QString& m : marks.split(' ', Qt::SkipEmptyParts)) {
            QPushButton* b = button(QStringLiteral("Cmd_MARK(%1)").arg(MarkCodeOf(m[0])));
            // ASSERT_NE returns from this helper only: after a missing button the remaining marks
            // are dropped, but the calling test goes on.
            ASSERT_NE(b, nullptr) << m.toStdString();
            b->click();
        }
    }

    QStringList shownScores()
    {
        QStringList s;
        for (int k = 1; k <= 10; ++k) s << edit(QStringLiteral("Txt_score(%1)").arg(k))->text();
        return s;
    }

    std::unique_ptr<ScoreSheetPanel> panel;
};

TEST_F(ScorePanel, ControlsAreFoundByTheirNames)
{
    for (int b = 0; b <= 21; ++b) EXPECT_NE(edit(QStringLiteral("Txt_MARK(%1)").arg(b)), nullptr) << b;
    for (int i = 0; i <= 11; ++i) EXPECT_NE(edit(QStringLiteral("Txt_score(%1)").arg(i)), nullptr) << i;
    for (int code : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 19, 20, 21, 30})
        EXPECT_NE(button(QStringLiteral("Cmd_MARK(%1)").arg(code)), nullptr) << code;
    EXPECT_NE(button("Cmd_spl"), nullptr);
    EXPECT_NE(button("cmd_moveflame2(0)"), nullptr);
    EXPECT_NE(button("cmd_moveflame2(1)"), nullptr);
    EXPECT_EQ(button("Cmd_MARK(10)")->text(), "＊");
    EXPECT_EQ(button("Cmd_MARK(20)")->text(), "／");
    EXPECT_EQ(button("Cmd_MARK(10)")->toolTip(), "ストライク (*)");
    model->setMarkCaption(MarkCode::Strike, "Ｘ");
    EXPECT_EQ(button("Cmd_MARK(10)")->text(), "Ｘ");
}

TEST_F(ScorePanel, AGameClickedInThroughTheMarkButtons)
{
    rec().FrameScore[11] = -4;
    // The foul that opens frame 8 fells nothing, so the spare in frame 7 is worth 10 + 0 and takes
    // 104 to 114.
    clickMarks("X 7 / 9 - X X 8 1 6 / F 9");
    // frames 1..8 so far
    EXPECT_EQ(shownScores(), QStringList({"20", "39", "48", "76", "95", "104", "114", "123", "123", "123"}));
    // The gutter and spare count 10 plus the strike after them, 123 + 20 = 143. The tenth adds 10
    // + 9 + 1 for 163, and the handicap of -4 makes the total 159.
    clickMarks("G / X 9 /");
    EXPECT_EQ(shownScores(), QStringList({"20", "39", "48", "76", "95", "104", "114", "123", "143", "163"}));
    EXPECT_EQ(edit("Txt_score(11)")->text(), "-4");
    EXPECT_EQ(edit("Txt_score(0)")->text(), "159");
    EXPECT_EQ(edit("Txt_MARK(0)")->text(), "＊");
    EXPECT_EQ(edit("Txt_MARK(1)")->text(), EmptyBoxText);
    EXPECT_EQ(edit("Txt_MARK(3)")->text(), "／");
    EXPECT_EQ(edit("Txt_MARK(14)")->text(), "Ｆ");
    EXPECT_EQ(edit("Txt_MARK(20)")->text(), "／");
    EXPECT_EQ(CurBox, 20);
    EXPECT_TRUE(panel->ballBox(20)->hasFocus());

    panel->grab().save("/tmp/score_panel.png");
}

TEST_F(ScorePanel, ClicksOnBoxesAndTheSplitButton)
{
    clickMarks("8 1");
    // After two marks the cursor is on box 2, so box 0 has to be made current again before the
    // split button can mark it.
    ClickBox(panel->ballBox(0));
    EXPECT_EQ(CurBox, 0);
    EXPECT_TRUE(panel->ballBox(0)->hasFocus());
    button("Cmd_spl")->click();
    EXPECT_EQ(panel->ballBox(0)->palette().color(QPalette::Base), QColor(0xFF, 0xC0, 0xC0));
    // The next entry scores the game and shows the split mark.
    ClickBox(panel->ballBox(2));
    clickMarks("5");
    EXPECT_EQ(edit("Txt_MARK(0)")->text(), "8s");
    EXPECT_EQ(edit("Txt_score(2)")->text(), "14");

    // A refused mark keeps the box.
    clickMarks("5");
    // 5 + 5 makes ten, which is accepted only as a spare, so the second count is turned away.
    EXPECT_EQ(CurBox, 3);
    EXPECT_EQ(edit("Txt_MARK(3)")->text(), EmptyBoxText);

    // Arrows move by one box.
    button("cmd_moveflame2(0)")->click();
    EXPECT_EQ(CurBox, 2);
    EXPECT_TRUE(panel->ballBox(2)->hasFocus());
    button("cmd_moveflame2(1)")->click();
    EXPECT_EQ(CurBox, 3);

    // After a button took the focus, a click on the same box makes it current
    // again (NextBox back on the box).
    model->INIT();
    ClickBox(panel->ballBox(0));
    clickMarks("X X X X X X X X X X X X");
    ASSERT_EQ(CurBox, 20);
    // In the last box a further count replaces the mark and leaves CurBox at 20; only NextBox
    // moves on, from 20 to 21.
    clickMarks("7");
    ASSERT_EQ(NextBox, 21);
    ClickBox(panel->ballBox(20));
    EXPECT_EQ(NextBox, 20);
}

TEST_F(ScorePanel, TabFromTheLastBoxGoesToTheFirst)
{
    ClickBox(panel->ballBox(20));
    ASSERT_EQ(CurBox, 18); // no third ball yet: back to the tenth frame's first box
    clickMarks("X X X");
    ASSERT_TRUE(panel->ballBox(20)->hasFocus());
    // Tab leads from box 20 to the focus sink, box 21, which hands the focus on to box 0.
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(panel->ballBox(20), &tab);
    EXPECT_EQ(CurBox, 0);
    EXPECT_TRUE(panel->ballBox(0)->hasFocus());
}
