// Showing a record on the score sheet: what New_score, Form_Activate,
// clear_score, the handicap bar and the clear-marks command do to the boxes.
#include "entry/score/GameScoring.h"
#include "entry/score/ScoreSheetModel.h"
#include "platform/text/Format.h"
#include "platform/text/NumberForms.h"

#include <optional>

namespace {

// Pin p (1..10) is bit p - 1 of a mask.
bool standing(int32_t mask, int pin) { return (mask >> (pin - 1)) & 1; }

} // namespace

void ScoreSheetModel::loadBoxes(bool fullTexts)
{
    // Reads Sheet directly: rec() would come back here.
    const SheetRec& r = Sheet(CurSlot, CurGame);
    shownSlot_ = CurSlot;
    shownGame_ = CurGame;
    for (int b = 20; b >= 0; --b) {
        setBoxText(b, fullTexts ? r.BoxMark[b] : r.BoxMark[b].left(2));
        setBoxColor(b, r.BoxKind[b] == BoxKindValue::Split ? SplitBoxColor : NormalBoxColor);
    }
}

void ScoreSheetModel::ShowFullTexts()
{
    Operation op(*this);
    loadBoxes(true);
}

void ScoreSheetModel::clear_score()
{
    Operation op(*this);
    for (int b = 0; b < BoxCount; ++b) {
        setBoxText(b, EmptyBoxText);
        setBoxColor(b, NormalBoxColor);
    }
    for (int i = 0; i < ScoreBoxCount; ++i) setScoreText(i, QString());
    NextBox = 0;
    shownSlot_ = -1;
    shownGame_ = -1;
}

bool ScoreSheetModel::frameClickable(int frame) const
{
    return frame >= 0 && frame < FrameDiagramCount && frameClickable_[frame];
}

void ScoreSheetModel::setExtensionFramesClickable(int scoreAfterTenth)
{
    frameClickable_[10] = scoreAfterTenth >= 10;
    frameClickable_[11] = scoreAfterTenth >= 20;
    touch();
}

void ScoreSheetModel::ShowRecord()
{
    Operation op(*this);
    loadBoxes(false);
    SheetRec& r = Sheet(CurSlot, CurGame);

    // Every shown record carries the night's venue and date.
    r.VenueID = KaijoID;
    r.Year = SiaiYear;
    r.Month = uint8_t(SiaiMonth);
    r.Day = uint8_t(SiaiDay);
    // The total follows the handicap, which the lineup may have set since the
    // game was last scored.
    r.FrameScore[0] = TotalWithHandicap(r.FrameScore[10], r.FrameScore[11]);

    for (int k = 0; k < ScoreBoxCount; ++k) setScoreText(k, QString::number(r.FrameScore[k]));
    setScoreText(10, Format(Format(double(r.FrameScore[10]), QStringLiteral("####")), QStringLiteral("@@@@")));

    // Cursor: the first empty box that is not the empty partner of a strike.
    int cursor = -1;
    for (int i = 0; i <= 20 && cursor < 0; ++i) {
        if (r.BoxCode[i] != MarkCode::Empty) continue;
        if (i > 0 && i < 18 && r.BoxCode[i - 1] == MarkCode::Strike) continue;
        cursor = i;
    }
    if (cursor >= 0) {
        NextBox = int16_t(cursor);
        CurBox = int16_t(cursor);
        setFocusToBox(cursor);
    } else {
        // A complete game: box 21 hands the focus on to box 0.
        setFocusToBox(FocusSinkBox);
    }

    for (int shape = 0; shape < PinShapeCount; ++shape) setPinColor(shape, BlankPinColor);
    if (resetPinStates) resetPinStates();
    paintDiagrams(r);

    frameClickable_[10] = r.FrameScore[10] >= 10;
    frameClickable_[11] = r.FrameScore[10] >= 20;

    // Pin mode: a cursor after a spare goes onto the spare, the rack's second ball.
    if (!isMarkMode() && CurBox >= 2 && CurBox <= 18 && r.BoxCode[CurBox - 1] == MarkCode::Spare
        && r.BoxCode[CurBox - 2] != MarkCode::Strike)
        setFocusToBox(CurBox - 1);
}

void ScoreSheetModel::paintDiagrams(const SheetRec& r)
{
    // A rack from its first and second mask: felled by the first ball, by the
    // second, or left standing. No second mask (a strike) leaves none standing;
    // a second mask of -1 counts as every pin standing.
    auto paintRack = [&](int frame, int32_t m1, std::optional<int32_t> m2) {
        for (int pin = 1; pin <= 10; ++pin) {
            int32_t color = standing(m1, pin) ? Pin2Color : Pin1Color;
            if (m2 && (*m2 == -1 || standing(*m2, pin))) color = Pin3Color;
            setPinColor(frame * 10 + pin - 1, color);
        }
    };
    auto paintOneBall = [&](int frame, int32_t m) {
        for (int pin = 1; pin <= 10; ++pin)
            setPinColor(frame * 10 + pin - 1, standing(m, pin) ? Pin2Color : Pin1Color);
    };

    for (int f = 0; f <= 9; ++f) {
        const int32_t m1 = r.PinsLeft[2 * f];
        if (m1 == -1) continue;
        std::optional<int32_t> m2;
        if (r.BoxCode[2 * f] != MarkCode::Strike) m2 = r.PinsLeft[2 * f + 1];
        paintRack(f, m1, m2);
    }

    const int32_t m19 = r.PinsLeft[19];
    const int32_t m20 = r.PinsLeft[20];
    if (m19 >= 0 && r.BoxCode[18] == MarkCode::Strike) {
        if (r.BoxCode[19] == MarkCode::Strike) {
            for (int pin = 0; pin < 10; ++pin) setPinColor(100 + pin, Pin1Color);
            paintOneBall(11, m20);
        } else {
            paintRack(10, m19, m20);
        }
    }
    if (m20 >= 0 && r.BoxCode[19] == MarkCode::Spare) paintOneBall(10, m20);
}

void ScoreSheetModel::setHandicap(int handicap)
{
    Operation op(*this);
    SheetRec& r = rec();
    r.FrameScore[11] = int16_t(handicap);
    setScoreText(11, NumberForms::blankSigned(handicap));
    r.FrameScore[0] = TotalWithHandicap(r.FrameScore[10], r.FrameScore[11]);
    setScoreText(0, Format(double(r.FrameScore[0]), QStringLiteral("####")));
}

void ScoreSheetModel::ClearGame()
{
    Operation op(*this);
    SheetRec& r = rec();
    for (int b = 0; b <= 20; ++b) {
        setBoxText(b, EmptyBoxText);
        setBoxColor(b, NormalBoxColor);
        r.BoxMark[b] = EmptyBoxText;
        r.BoxCode[b] = MarkCode::Empty;
        r.BoxKind[b] = BoxKindValue::NotEntered;
        r.BoxPins[b] = 0;
        r.PinsLeft[b] = -1;
    }
    for (int k = 0; k <= 10; ++k) r.FrameScore[k] = 0;
    setFocusToBox(0);
}
