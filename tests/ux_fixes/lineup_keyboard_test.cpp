// The lineup by keyboard alone: Tab reaches the player list, the arrows pick
// a player, and Enter places him as the ▶ button does; Enter in a cell being
// typed only finishes the typing.
#include "../entry_night/WindowFixtures.h"

#include "entry/forms/Form_Player.h"
#include "platform/gui/data/DataControl.h"
#include "platform/gui/data/DataGrid.h"
#include "platform/gui/data/PlainGrid.h"

#include <QTest>
#include <QWindow>

namespace {

class LineupKeyboard : public LineupTest {
protected:
    // Keys as the windowing system gives them: to the window, which hands them to its focus.
    static void key(Qt::Key k)
    {
        QWidget* top = w().window();
        QTest::keyClick(top->windowHandle(), k);
        QApplication::processEvents();
    }
};

TEST_F(LineupKeyboard, EnterOnAPlayersRowPlacesHimAndMovesOn)
{
    w().window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w().window()));
    w().DBG_Sensyu->setFocus();
    ASSERT_TRUE(w().DBG_Sensyu->ClickLine(0));
    struct Step {
        int down;     // arrow presses from the list's current row
        int slot;     // where the player lands
        int16_t id;
        int16_t handicap;
    };
    const Step steps[] = {{1, 0, 1, 10}, {1, 1, 2, 20}, {1, 2, 3, 0}};
    for (const Step& s : steps) {
        for (int i = 0; i < s.down; ++i)
            key(Qt::Key_Down);
        key(Qt::Key_Return);
        EXPECT_EQ(SlotPlayerID[s.slot], s.id) << s.slot;
        EXPECT_EQ(SlotHCP[s.slot], s.handicap) << s.slot;
    }
    EXPECT_EQ(cell(), (Lineup::Cell{1, 4}));
    // The keypad's Enter too, with the button's refusals: the everybody row
    // is no player, and a player already placed is not placed twice.
    struct Refusal {
        int up;
        const char* text;
    };
    const Refusal refusals[] = {{3, "この選手は選択することができません"}, {-1, "この選手はすでに登録されています。"}};
    for (const Refusal& r : refusals) {
        for (int i = 0; i < std::abs(r.up); ++i)
            key(r.up > 0 ? Qt::Key_Up : Qt::Key_Down);
        takeBoxes();
        QTest::keyClick(w().window()->windowHandle(), Qt::Key_Enter, Qt::KeypadModifier);
        QApplication::processEvents();
        EXPECT_EQ(SlotPlayerID[3], -1);
        const auto boxes = takeBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, QString::fromUtf8(r.text));
    }
}

}
