#include "entry/score/GameScoring.h"

#include "entry/score/ScoreSheetModel.h"

#include <algorithm>
#include <limits>

uint8_t PinsOfBall(const SheetRec& rec, int box)
{
    const int code = rec.BoxCode[box];
    if (code == MarkCode::Spare) {
        if (box == 0) return 10;
        if (rec.BoxCode[box - 1] == MarkCode::Foul) return 10;
        return static_cast<uint8_t>(std::max(0, 10 - int(rec.BoxPins[box - 1])));
    }
    // Empty, miss and foul fell nothing; a code without meaning (only from a
    // damaged file) is counted as nothing too, so pins stay 0..10.
    if (code <= 10) return static_cast<uint8_t>(code);
    return 0;
}

int16_t TotalWithHandicap(int scratch, int handicap)
{
    const int total = scratch + handicap;
    return static_cast<int16_t>(std::clamp(total, int(std::numeric_limits<int16_t>::min()),
                                           int(std::numeric_limits<int16_t>::max())));
}

void ScoreFrames(SheetRec& r)
{
    // Pins per ball, in order: a spare reads the ball before it.
    for (int b = 0; b <= 20; ++b) r.BoxPins[b] = PinsOfBall(r, b);
    auto p = [&](int box) { return int(r.BoxPins[box]); };

    // Raw frames; the tenth frame is the plain sum of its three balls.
    std::array<int, 11> frame{};
    for (int k = 1; k <= 10; ++k) frame[k] = p(2 * k - 2) + p(2 * k - 1);
    frame[10] += p(20);

    // Bonuses of frames 1..8, each reading the next frame's raw total.
    for (int k = 1; k <= 8; ++k) {
        if (p(2 * k - 2) == 10 && p(2 * k) == 10) frame[k] = p(2 * k + 2) + 20;
        else if (p(2 * k - 2) == 10) frame[k] = frame[k + 1] + 10;
        else if (frame[k] == 10) frame[k] = p(2 * k) + 10;
    }
    // Frame 9 takes its bonus from the tenth frame's balls.
    if (p(16) == 10) frame[9] = p(18) == 10 ? p(19) + 20 : p(18) + p(19) + 10;
    else if (frame[9] == 10) frame[9] = p(18) + 10;
    // Frame 10 (the same value as its plain sum).
    if (p(18) == 10) frame[10] = p(19) == 10 ? p(20) + 20 : p(19) + p(20) + 10;
    else if (frame[10] == 10) frame[10] = p(20) + 10;

    // Running score: frames not yet bowled repeat the last one.
    int sum = 0;
    for (int k = 1; k <= 10; ++k) {
        sum += frame[k];
        r.FrameScore[k] = static_cast<int16_t>(sum);
    }
    r.FrameScore[0] = TotalWithHandicap(r.FrameScore[10], r.FrameScore[11]);
}

void ScoreSheetModel::Cmd_KEISAN_Click()
{
    Operation op(*this);
    // A refused split marking empties its box and ends a pass early, while the
    // pins and scores of that pass still count the emptied ball: score again,
    // so that the record (which a move or the hand-off reads next) is right.
    // Each refusal takes one marking off, so this ends.
    for (int pass = 0; pass <= BoxCount && !scorePass(); ++pass) {
    }
}

bool ScoreSheetModel::scorePass()
{
    SheetRec& r = rec();
    auto isStrike = [&](int box) { return r.BoxCode[box] == MarkCode::Strike; };
    auto isSpare = [&](int box) { return r.BoxCode[box] == MarkCode::Spare; };

    // Empty boxes.
    for (int b = 0; b <= 20; ++b) {
        r.BoxMark[b] = boxText_[b];
        if (boxText_[b] == EmptyBoxText) {
            r.BoxCode[b] = MarkCode::Empty;
            r.BoxPins[b] = 0;
        }
    }
    ScoreFrames(r);
    auto p = [&](int box) { return int(r.BoxPins[box]); };
    for (int k = 1; k <= 10; ++k) setScoreText(k, QString::number(r.FrameScore[k]));
    setScoreText(11, QString::number(r.FrameScore[11]));
    setScoreText(0, QString::number(r.FrameScore[0]));

    // Split colours go where no split can be.
    auto whiten = [&](int box) {
        if (boxColor_[box] == SplitBoxColor) setBoxColor(box, NormalBoxColor);
    };
    auto noLeave = [&](int box) { return p(box) == 0 || p(box) == 9 || p(box) == 10; };
    for (int b = 0; b <= 18; b += 2)
        if (noLeave(b)) whiten(b);
    for (int b = 1; b <= 17; b += 2) whiten(b);
    if (!isStrike(18) || noLeave(19)) whiten(19);
    if (!(isStrike(19) || isSpare(19)) || noLeave(20)) whiten(20);

    // Kinds; scoring never lowers one.
    for (int b = 0; b <= 20; ++b) {
        if (isStrike(b)) r.BoxKind[b] = BoxKindValue::Strike;
        else if (isSpare(b)) r.BoxKind[b] = BoxKindValue::Spare;
        else if (r.BoxCode[b] == MarkCode::Foul) r.BoxKind[b] = BoxKindValue::Foul;
        if (boxColor_[b] == SplitBoxColor) r.BoxKind[b] = BoxKindValue::Split;
    }

    // Box texts.
    for (int b = 0; b <= 20; ++b) {
        const int code = r.BoxCode[b];
        r.BoxMark[b] = markCaption(code);
        if (r.BoxKind[b] == BoxKindValue::Split && code >= 9) {
            // No split after nine, ten or no count: the ball is refused.
            r.BoxKind[b] = BoxKindValue::Plain;
            r.BoxMark[b] = EmptyBoxText;
            r.BoxCode[b] = MarkCode::Empty;
            setBoxText(b, r.BoxMark[b]);
            setFocusToBox(CurBox);
            return false;
        }
        if (r.BoxKind[b] == BoxKindValue::Split && code >= 1) {
            r.BoxMark[b] = SpearMarks[code];
        } else if (r.BoxKind[b] == BoxKindValue::Split) {
            // A gutter has no split mark (and leaves no split): the marking
            // goes, the gutter stays.
            r.BoxKind[b] = BoxKindValue::Plain;
        }
        if (code == MarkCode::Empty) r.BoxMark[b] = EmptyBoxText;
        setBoxText(b, r.BoxMark[b]);
    }
    return true;
}
