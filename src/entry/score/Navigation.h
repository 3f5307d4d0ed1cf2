#pragma once
// Moves of the score-sheet window between games of the shown slot and between
// occupied slots of the lineup. Every move first finishes the shown game (the
// current rack converted in pin input, the game rescored) and may be refused:
// while the setting asks for a handicap, a finished game whose handicap is
// negative cannot be left.
#include "shared/SharedState.h"

#include <QString>

#include <functional>

class PinInput;
class ScoreSheetModel;

// How far a game is entered: 1 + the first box i (0..20) where boxes i and
// i + 1 are both empty; 99 when there is no such pair (the tenth frame has its
// third ball). 21 means entered up to the tenth frame's second ball.
int EntryEndMark(const SheetRec& rec);

// Whether leaving the game is refused: the handicap shown (its box's text read
// as a number) is negative while the setting asks for a handicap, and the game
// is finished (a third ball, or an open tenth frame after two balls).
bool HandicapRefusesLeaving(const SheetRec& rec, const QString& handicapText, uint8_t askForHandicap);

inline const QString EnterHandicapMessage = QStringLiteral("ハンデを入力してください");

class EntryNavigation {
public:
    EntryNavigation(ScoreSheetModel& model, PinInput& pins);

    // The window's parts the moves use: a beep, an OK-only message, the
    // display's clear_score and New_score.
    std::function<void()> beep;
    std::function<void(const QString&)> message;
    std::function<void()> clearScore;
    std::function<void()> newScore;

    void Pct_moveGAM_Click(int index);   // 0 previous game, 1 next game
    void Pct_moveSEN_Click(int index);   // 0..3: slot -1, +1, -6, +6
    void Label2_Click(int index);        // 0 next game, 4 previous game, others nothing
    void menu_game_Click(int index) { Pct_moveGAM_Click(index); }
    void menu_move_Click(int index) { Pct_moveSEN_Click(index); }

private:
    // Converts (always, or in pin input only), rescores and checks the
    // handicap; false when the move is refused.
    bool finishShownGame(bool convertAlways);
    void doBeep();

    ScoreSheetModel& model_;
    PinInput& pins_;
};
