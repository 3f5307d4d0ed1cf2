// Moves of the score-sheet window between players, lanes and games by keys,
// buttons, labels and menus, across empty slots and at both ends, and the
// refusal to leave a finished game whose handicap is negative.
#include "CheckFixture.h"

#include "platform/gui/ClickLabel.h"

#include <QAction>

namespace {

using V = std::vector<int>;

// Players in slots 0, 1, 2 (lane 1), 7, 8 (lane 2, positions 2 and 3) and
// 26 (lane 5, position 3); every other slot is empty.
class Moves : public CheckWindowTest {
protected:
    void SetUp() override
    {
        CheckWindowTest::SetUp();
        if (HasFatalFailure()) return;
        const struct {
            int slot;
            int16_t id;
        } more[] = {{7, 4}, {8, 5}, {26, 6}};
        for (const auto& m : more) {
            Lineup::Place(m.slot, m.id, QStringLiteral("選手%1").arg(m.slot), 0);
            for (int g = 0; g <= MaxGame; ++g) Sheet(m.slot, g).PlayerName = SlotName[m.slot];
        }
        ASSERT_EQ(CurSlot, 0);
        ASSERT_EQ(CurGame, 0);
    }

    // The slot and game shown, as the window shows them.
    static int shownSlot() { return sheet().Txt_junban->text().trimmed().toInt() - 1; }
    static int shownGame() { return sheet().Txt_GAM->text().trimmed().toInt() - 1; }
};

struct Step {
    int key;
    Qt::KeyboardModifiers modifiers;
    int slot;    // shown afterwards
    int game;
    bool beep;
};

TEST_F(Moves, KeysAcrossEmptySlotsAndAtBothEnds)
{
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Step steps[] = {
        {Qt::Key_Down, none, 1, 0, false},
        {Qt::Key_Down, none, 2, 0, false},
        {Qt::Key_Right, none, 8, 0, false},    // same position of lane 2
        {Qt::Key_Right, none, 26, 0, false},   // 14 and 20 are empty
        {Qt::Key_Right, none, 0, 0, true},     // 32 empty, then past the last slot
        {Qt::Key_Up, none, 0, 0, true},        // before the first slot: stays
        {Qt::Key_Left, none, 0, 0, true},
        {Qt::Key_Down, none, 1, 0, false},
        {Qt::Key_Right, none, 7, 0, false},
        {Qt::Key_Up, none, 2, 0, false},       // 6 .. 3 are empty
        {Qt::Key_Left, none, 2, 0, true},
        {Qt::Key_Down, none, 7, 0, false},
        {Qt::Key_Down, none, 8, 0, false},
        {Qt::Key_Down, none, 26, 0, false},
        {Qt::Key_Left, none, 8, 0, false},     // 20 and 14 are empty
        {Qt::Key_Down, none, 26, 0, false},
        {Qt::Key_Down, none, 0, 0, true},      // past the last slot: slot 0
        {Qt::Key_PageUp, none, 0, 1, false},
        {Qt::Key_PageUp, none, 0, 2, false},
        {Qt::Key_PageUp, none, 0, 3, false},
        {Qt::Key_PageUp, none, 0, 0, true},    // past the last game: the first
        {Qt::Key_PageDown, none, 0, 0, true},  // before the first: stays
        {Qt::Key_PageUp, none, 0, 1, false},
        {Qt::Key_Down, none, 1, 1, false},     // the game stays when the player changes
        {Qt::Key_PageDown, none, 1, 0, false},
        // Keys with other modifiers do nothing.
        {Qt::Key_Down, Qt::ControlModifier, 1, 0, false},
        {Qt::Key_Down, Qt::AltModifier, 1, 0, false},
        {Qt::Key_Down, Qt::ShiftModifier, 1, 0, false},
        {Qt::Key_Up, Qt::ShiftModifier, 1, 0, false},
        {Qt::Key_PageUp, Qt::ShiftModifier, 1, 0, false},
        {Qt::Key_PageUp, Qt::ControlModifier, 1, 0, false},
        {Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier, 1, 0, false},
    };
    int n = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "step " << n++);
        const int beeps = UiScript::Beeps();
        key(s.key, s.modifiers);
        EXPECT_EQ(CurSlot, s.slot);
        EXPECT_EQ(CurGame, s.game);
        EXPECT_EQ(shownSlot(), s.slot);
        EXPECT_EQ(shownGame(), s.game);
        EXPECT_EQ(sheet().Txt_SEN->text(), SlotName[s.slot]);
        EXPECT_EQ(UiScript::Beeps(), beeps + (s.beep ? 1 : 0));
    }
    EXPECT_TRUE(takeBoxes().empty());
}

TEST_F(Moves, ButtonsLabelsAndMenusDoWhatTheirKeysDo)
{
    struct Command {
        const char* what;
        std::function<void()> run;
        int slot;
        int game;
    };
    const Command commands[] = {
        {"Pct_moveSEN(1)", [] { click(sheet().Pct_moveSEN[1]); }, 1, 0},
        {"Pct_moveSEN(3)", [] { click(sheet().Pct_moveSEN[3]); }, 7, 0},
        {"Pct_moveSEN(1)", [] { click(sheet().Pct_moveSEN[1]); }, 8, 0},
        {"Pct_moveSEN(2)", [] { click(sheet().Pct_moveSEN[2]); }, 2, 0},
        {"Pct_moveSEN(0)", [] { click(sheet().Pct_moveSEN[0]); }, 1, 0},
        {"menu_move(3)", [] { sheet().menu_move[3]->trigger(); }, 7, 0},
        {"menu_move(2)", [] { sheet().menu_move[2]->trigger(); }, 1, 0},
        {"menu_move(1)", [] { sheet().menu_move[1]->trigger(); }, 2, 0},
        {"menu_move(0)", [] { sheet().menu_move[0]->trigger(); }, 1, 0},
        {"Pct_moveGAM(1)", [] { click(sheet().Pct_moveGAM[1]); }, 1, 1},
        {"Label2(0)", [] { emit sheet().Label2[0]->clicked(); }, 1, 2},
        {"menu_game(1)", [] { sheet().menu_game[1]->trigger(); }, 1, 3},
        {"menu_game(0)", [] { sheet().menu_game[0]->trigger(); }, 1, 2},
        {"Label2(4)", [] { emit sheet().Label2[4]->clicked(); }, 1, 1},
        {"Label2(1) does nothing", [] { emit sheet().Label2[1]->clicked(); }, 1, 1},
        {"Label2(3) does nothing", [] { emit sheet().Label2[3]->clicked(); }, 1, 1},
        {"Pct_moveGAM(0)", [] { click(sheet().Pct_moveGAM[0]); }, 1, 0},
    };
    for (const Command& c : commands) {
        SCOPED_TRACE(c.what);
        c.run();
        QApplication::processEvents();
        EXPECT_EQ(CurSlot, c.slot);
        EXPECT_EQ(CurGame, c.game);
        EXPECT_EQ(shownSlot(), c.slot);
        EXPECT_EQ(shownGame(), c.game);
    }
}

TEST_F(Moves, EveryGameKeepsItsOwnMarksAcrossMoves)
{
    marks(QStringLiteral("7 /"));
    key(Qt::Key_Down);           // slot 1
    marks(QStringLiteral("X"));
    key(Qt::Key_PageUp);         // slot 1, game 2
    marks(QStringLiteral("G 9"));
    key(Qt::Key_Right);          // slot 7, game 2
    EXPECT_EQ(texts(0, 2), QStringList({"　", "　", "　"}));
    EXPECT_EQ(CurBox, 0);
    key(Qt::Key_PageDown);       // slot 7, game 1
    EXPECT_EQ(texts(0, 2), QStringList({"　", "　", "　"}));
    key(Qt::Key_Left);           // slot 1, game 1
    EXPECT_EQ(texts(0, 2), QStringList({"＊", "　", "　"}));
    EXPECT_EQ(CurBox, 2);
    key(Qt::Key_Up);             // slot 0, game 1
    EXPECT_EQ(texts(0, 2), QStringList({"７", "／", "　"}));
    EXPECT_EQ(score(1), 10);
    EXPECT_EQ(CurBox, 2);
    key(Qt::Key_Down);
    key(Qt::Key_PageUp);         // slot 1, game 2
    EXPECT_EQ(texts(0, 2), QStringList({"Ｇ", "９", "　"}));
    EXPECT_EQ(score(10), 9);
    EXPECT_EQ(score(0), 9 + 20);  // 鈴木's handicap
}

TEST_F(Moves, ShiftWithLeftOrRightMovesTheCursorByBoxesOrFrames)
{
    marks(QStringLiteral("7 / 8"));
    ASSERT_EQ(CurBox, 3);
    key(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(CurBox, 2);
    key(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(CurBox, 1);
    key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(CurBox, 2);
    EXPECT_EQ(CurSlot, 0);
    // Pin input: the rack is converted and the cursor goes a frame on or back.
    pinInput();
    clickBox(4);
    pins(QStringLiteral("1 4"));
    key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(texts(4, 5), QStringList({"8s", "／"}));
    EXPECT_EQ(CurBox, 6);
    key(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(CurBox, 4);
    key(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(CurBox, 2);
    EXPECT_EQ(CurSlot, 0);
    EXPECT_EQ(CurGame, 0);
}

TEST_F(Moves, InPinInputAGameShownAgainPutsTheCursorOnTheSpareBeforeTheNextFrame)
{
    pinInput();
    pins(QStringLiteral("X 1 4 ."));
    ASSERT_EQ(texts(0, 3), QStringList({"＊", "　", "8s", "／"}));
    ASSERT_EQ(CurBox, 4);
    key(Qt::Key_Down);
    key(Qt::Key_Up);
    // The spare's rack is shown: 7 and 10 stood after the first ball.
    EXPECT_EQ(CurBox, 3);
    EXPECT_EQ(states(), QStringLiteral("0000001001"));
    // In mark input the cursor is on the first empty box.
    click(sheet().Cmd_Mode);
    key(Qt::Key_Down);
    key(Qt::Key_Up);
    EXPECT_EQ(CurBox, 4);
}

struct HandicapCase {
    const char* what;
    const char* marks;    // mark buttons; "@n" clicks ball box n
    bool refused;
};

TEST_F(Moves, ANegativeHandicapKeepsAFinishedGame)
{
    HcpMynas = 1;
    const HandicapCase cases[] = {
        {"third ball in the tenth frame", "9 - 9 - 9 - 9 - 9 - 9 - 9 - 9 - 9 - 7 / 5", true},
        {"open tenth frame", "9 - 9 - 9 - 9 - 9 - 9 - 9 - 9 - 9 - 7 2", true},
        {"three strikes in the tenth frame", "X X X X X X X X X X X X", true},
        {"game in progress", "9 - 9 -", false},
        {"spare in the tenth frame, no third ball", "9 - 9 - 9 - 9 - 9 - 9 - 9 - 9 - 9 - 7 /", false},
        {"strike and one ball in the tenth frame", "9 - 9 - 9 - 9 - 9 - 9 - 9 - 9 - 9 - X 7", false},
        {"frame 4 left empty", "9 - 9 - 9 - @8 9 - 9 - 9 - 9 - 9 - 7 2", false},
    };
    // The game moves give the focus back to the current box first (the OK
    // step of pin input), so after their refusal the cursor is that box again;
    // the slot moves leave NextBox at -1.
    struct Move {
        const char* name;
        std::function<void()> run;
        bool slotMove;
    };
    const Move moves[] = {
        {"Down", [] { key(Qt::Key_Down); }, true},
        {"Up", [] { key(Qt::Key_Up); }, true},
        {"Left", [] { key(Qt::Key_Left); }, true},
        {"Right", [] { key(Qt::Key_Right); }, true},
        {"PageUp", [] { key(Qt::Key_PageUp); }, false},
        {"PageDown", [] { key(Qt::Key_PageDown); }, false},
        {"Pct_moveGAM(1)", [] { click(sheet().Pct_moveGAM[1]); }, false},
        {"menu_move(1)", [] { sheet().menu_move[1]->trigger(); QApplication::processEvents(); }, true},
    };
    for (const HandicapCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each game is entered on slot 1, game 2, and left from there.
        key(Qt::Key_Down);
        key(Qt::Key_PageUp);
        ASSERT_EQ(CurSlot, 1);
        ASSERT_EQ(CurGame, 1);
        freshGame();
        for (const QString& m : QString::fromLatin1(c.marks).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (m.startsWith(QLatin1Char('@'))) clickBox(m.mid(1).toInt());
            else marks(m);
        }
        sheet().VSc_Hcp->SetValue(-5);
        QApplication::processEvents();
        ASSERT_EQ(Sheet(1, 1).FrameScore[11], -5);
        takeBoxes();
        if (c.refused) {
            for (const Move& move : moves) {
                SCOPED_TRACE(move.name);
                const int beeps = UiScript::Beeps();
                const int box = CurBox;
                move.run();
                const auto shownBoxes = takeBoxes();
                ASSERT_EQ(shownBoxes.size(), 1u);
                EXPECT_EQ(shownBoxes[0].text, QStringLiteral("ハンデを入力してください"));
                EXPECT_EQ(shownBoxes[0].beepsBefore, beeps + 1);
                EXPECT_EQ(CurSlot, 1);
                EXPECT_EQ(CurGame, 1);
                EXPECT_EQ(shownSlot(), 1);
                EXPECT_EQ(CurBox, box);
                if (move.slotMove) EXPECT_EQ(NextBox, -1);
                else EXPECT_EQ(NextBox, box);
            }
            // A handicap entered, the game can be left.
            sheet().VSc_Hcp->SetValue(3);
            QApplication::processEvents();
        }
        key(Qt::Key_Up);
        EXPECT_EQ(CurSlot, 0);
        EXPECT_TRUE(takeBoxes().empty());
        key(Qt::Key_PageDown);
        ASSERT_EQ(CurGame, 0);
    }

    // The setting off: nothing is refused.
    HcpMynas = 0;
    key(Qt::Key_Down);
    key(Qt::Key_PageUp);
    freshGame();
    marks(QStringLiteral("9 - 9 - 9 - 9 - 9 - 9 - 9 - 9 - 9 - 7 2"));
    sheet().VSc_Hcp->SetValue(-5);
    QApplication::processEvents();
    key(Qt::Key_Down);
    EXPECT_EQ(CurSlot, 2);
    EXPECT_TRUE(takeBoxes().empty());
}

TEST_F(Moves, ARefusedMoveInPinInputStillConvertsTheRack)
{
    HcpMynas = 1;
    sheet().VSc_Hcp->SetValue(-5);
    QApplication::processEvents();
    marks(QStringLiteral("9 - 9 - 9 - 9 - 9 - 9 - 9 - 9 - 9 -"));
    pinInput();
    pins(QStringLiteral("3 3"));   // pin 9 left standing by both balls, not converted yet
    ASSERT_EQ(shown().BoxCode[18], MarkCode::Empty);
    takeBoxes();
    key(Qt::Key_Down);
    EXPECT_EQ(takeBoxTexts(), QStringList({QStringLiteral("ハンデを入力してください")}));
    EXPECT_EQ(CurSlot, 0);
    EXPECT_EQ(texts(18, 19), QStringList({"９", "－"}));
    EXPECT_EQ(score(10), 90);
    EXPECT_EQ(score(0), 85);
}

}
