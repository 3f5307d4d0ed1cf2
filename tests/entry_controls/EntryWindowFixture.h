#pragma once
// The score-sheet window of SheetWindowFixture.h with the delivered pin
// pictures in the program folder and the default pin settings, and helpers
// that press keys the way the keyboard does: to the widget with the focus.
#include "../entry_sheet/SheetWindowFixture.h"

#include "entry/forms/EntryControls.h"
#include "entry/forms/PinPanelView.h"
#include "entry/forms/ScoreSheetPanel.h"
#include "entry/score/PinInput.h"
#include "frame/forms/WindowOpeners.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>

class EntryWindowTest : public SheetWindowTest {
protected:
    void beforeScoreEntry() override
    {
        for (const char* name : {"pin1.jpg", "pin2.jpg", "pin3.jpg"})
            QFile::copy(QDir(QStringLiteral(SKV_PROGRAM_DIR)).filePath(QString::fromLatin1(name)),
                        QString::fromLatin1(name));
        Pin1Name = QStringLiteral("pin1.jpg");
        Pin2Name = QStringLiteral("pin2.jpg");
        Pin3Name = QStringLiteral("pin3.jpg");
        Pin1Color = 0xFFFFFF;
        Pin2Color = 0x10DDFF;
        Pin3Color = 0x8090FF;
        WindowOpeners::SetWatcher([this](const QString& opener) { opened << opener; });
    }
    void TearDown() override
    {
        WindowOpeners::SetWatcher(nullptr);
        SheetWindowTest::TearDown();
    }

    static EntryControls& entry() { return sheet().Entry(); }
    static PinPanelView& pinView() { return entry().PinView(); }

    static QWidget* focused()
    {
        QApplication::processEvents();
        return QApplication::focusWidget();
    }

    // A character typed: press and release at the widget with the focus.
    static void type(const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        for (QChar c : text) {
            QWidget* target = focused();
            ASSERT_NE(target, nullptr);
            QKeyEvent press(QEvent::KeyPress, 0, modifiers, QString(c));
            QApplication::sendEvent(target, &press);
            QKeyEvent release(QEvent::KeyRelease, 0, modifiers, QString(c));
            QApplication::sendEvent(focused(), &release);
        }
        QApplication::processEvents();
    }

    // A key pressed and released (arrows, paging keys).
    static void key(int code, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* target = focused();
        ASSERT_NE(target, nullptr);
        QKeyEvent press(QEvent::KeyPress, code, modifiers);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, code, modifiers);
        QApplication::sendEvent(focused(), &release);
        QApplication::processEvents();
    }

    static void click(QAbstractButton* button)
    {
        ASSERT_NE(button, nullptr);
        button->click();
        QApplication::processEvents();
    }

    // Steps of the pin scripts of the pin input tests: pins "zasqwe1234",
    // quick buttons "X" "G" "F" "-" "C", "," "." "O" the frame buttons.
    static void pins(const QString& script)
    {
        const QString pinKeys = QStringLiteral("zasqwe1234");
        for (const QString& step : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QChar c = step[0];
            if (pinKeys.contains(c)) click(pinView().pct_pin[pinKeys.indexOf(c)]);
            else if (c == 'X') click(pinView().cmd_MDS[0]);
            else if (c == 'G') click(pinView().cmd_MDS[2]);
            else if (c == 'F') click(pinView().cmd_MDS[3]);
            else if (c == '-') click(pinView().cmd_MDS[4]);
            else if (c == 'C') click(pinView().cmd_MDS[5]);
            else if (c == ',') click(pinView().Cmd_moveflame[0]);
            else if (c == '.') click(pinView().Cmd_moveflame[1]);
            else if (c == 'O') click(pinView().Cmd_moveflame[2]);
        }
    }

    static void clickDiagram(int frame)
    {
        FrameDiagram* diagram = sheet().Pct_flame[frame];
        const QPointF centre = QRectF(diagram->rect()).center();
        QMouseEvent release(QEvent::MouseButtonRelease, centre, diagram->mapToGlobal(centre), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(diagram, &release);
        QApplication::processEvents();
    }

    // Whether a panel lies inside the input-mode frame's visible area.
    static bool inView(const QWidget* panel)
    {
        return sheet().Frame_Mode->rect().contains(panel->geometry());
    }

    QStringList opened;
};
