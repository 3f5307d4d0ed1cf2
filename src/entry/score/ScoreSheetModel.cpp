#include "entry/score/ScoreSheetModel.h"

#include "entry/score/SplitLeaves.h"

#include <exception>

namespace {

bool validBox(int box) { return box >= 0 && box < BoxCount; }

// Captions of the mark buttons before the settings are applied.
QString defaultCaption(int code)
{
    switch (code) {
    case MarkCode::Gutter: return QStringLiteral("Ｇ");
    case MarkCode::Strike: return QStringLiteral("＊");
    case MarkCode::Miss: return QStringLiteral("－");
    case MarkCode::Spare: return QStringLiteral("／");
    case MarkCode::Foul: return QStringLiteral("Ｆ");
    case MarkCode::Empty: return EmptyBoxText;
    default: return QString(QChar(0xFF10 + code)); // full-width digit
    }
}

} // namespace

// ---- Operations and focus ---------------------------------------------------

ScoreSheetModel::Operation::Operation(ScoreSheetModel& model) : model_(model)
{
    model_.beginOperation();
}

ScoreSheetModel::Operation::~Operation()
{
    if (std::uncaught_exceptions() > 0) {
        // An operation that failed delivers nothing of what it asked for.
        if (--model_.depth_ == 0) model_.pendingFocus_ = -1;
        return;
    }
    model_.endOperation();
}

void ScoreSheetModel::beginOperation() { ++depth_; }

void ScoreSheetModel::endOperation()
{
    if (--depth_ > 0) return;
    // Deliver the pending focus move; a handler may ask for another one (box 21
    // hands on to box 0, box 20 without a third ball sends it back to box 18).
    // The bound only guards against handlers that keep moving it forever.
    for (int moves = 0; pendingFocus_ >= 0 && moves < 4 * BoxCount; ++moves) {
        const int box = pendingFocus_;
        pendingFocus_ = -1;
        ++depth_;
        const int previous = focusedBox_;
        focusedBox_ = box;
        if (previous >= 0 && previous != box) Txt_MARK_LostFocus(previous);
        Txt_MARK_GotFocus(box);
        --depth_;
    }
    pendingFocus_ = -1;
    emit changed();
}

// A change made outside any operation is shown at once; inside one, the end
// of the outermost operation shows it.
void ScoreSheetModel::touch()
{
    if (depth_ == 0) emit changed();
}

void ScoreSheetModel::setFocusToBox(int box)
{
    if (box < 0) box = 0;
    if (box > FocusSinkBox) box = FocusSinkBox;
    Operation op(*this);
    pendingFocus_ = box;
}

void ScoreSheetModel::boxReceivedFocus(int box)
{
    if (!validBox(box) || box == focusedBox_) return;
    setFocusToBox(box);
}

void ScoreSheetModel::focusLeavesBoxes()
{
    if (focusedBox_ < 0) return;
    Operation op(*this);
    const int previous = focusedBox_;
    focusedBox_ = -1;
    Txt_MARK_LostFocus(previous);
}

// ---- Displayed state ----------------------------------------------------------

ScoreSheetModel::ScoreSheetModel(QObject* parent) : QObject(parent)
{
    boxText_.fill(EmptyBoxText);
    boxColor_.fill(NormalBoxColor);
    pinColor_.fill(BlankPinColor);
    diagramColor_.fill(BlankPinColor);
    for (int frame = 0; frame < FrameDiagramCount; ++frame) frameClickable_[frame] = frame < 10;
    for (int code = 0; code < static_cast<int>(markCaption_.size()); ++code)
        if (isMarkButton(code)) markCaption_[code] = defaultCaption(code);
    if (!SpearMarks[10].isEmpty()) markCaption_[MarkCode::Strike] = SpearMarks[10];
    if (!SpearMarks[9].isEmpty()) markCaption_[MarkCode::Spare] = SpearMarks[9];
}

QString ScoreSheetModel::boxText(int box) const
{
    return validBox(box) ? boxText_[box] : QString();
}

void ScoreSheetModel::setBoxText(int box, const QString& text)
{
    if (!validBox(box)) return;
    boxText_[box] = text;
    touch();
}

int32_t ScoreSheetModel::boxColor(int box) const
{
    return validBox(box) ? boxColor_[box] : NormalBoxColor;
}

void ScoreSheetModel::setBoxColor(int box, int32_t color)
{
    if (!validBox(box)) return;
    boxColor_[box] = color;
    touch();
}

QString ScoreSheetModel::scoreText(int index) const
{
    return index >= 0 && index < ScoreBoxCount ? scoreText_[index] : QString();
}

void ScoreSheetModel::setScoreText(int index, const QString& text)
{
    if (index < 0 || index >= ScoreBoxCount) return;
    scoreText_[index] = text;
    touch();
}

bool ScoreSheetModel::isMarkButton(int code)
{
    return (code >= 0 && code <= 10) || code == MarkCode::Miss || code == MarkCode::Spare
        || code == MarkCode::Foul || code == MarkCode::Empty;
}

QString ScoreSheetModel::markCaption(int code) const
{
    // A code without a button (only from a damaged file) reads as an empty box.
    return isMarkButton(code) ? markCaption_[code] : EmptyBoxText;
}

void ScoreSheetModel::setMarkCaption(int code, const QString& caption)
{
    if (!isMarkButton(code)) return;
    markCaption_[code] = caption;
    touch();
}

QString ScoreSheetModel::modeCaption() const { return modeCaption_; }

void ScoreSheetModel::setModeCaption(const QString& caption)
{
    modeCaption_ = caption;
    touch();
}

int32_t ScoreSheetModel::pinColor(int shape) const
{
    return shape >= 0 && shape < PinShapeCount ? pinColor_[shape] : BlankPinColor;
}

void ScoreSheetModel::setPinColor(int shape, int32_t color)
{
    if (shape < 0 || shape >= PinShapeCount) return;
    pinColor_[shape] = color;
    touch();
}

int32_t ScoreSheetModel::diagramColor(int frame) const
{
    return frame >= 0 && frame < FrameDiagramCount ? diagramColor_[frame] : BlankPinColor;
}

void ScoreSheetModel::setDiagramColor(int frame, int32_t color)
{
    if (frame < 0 || frame >= FrameDiagramCount) return;
    diagramColor_[frame] = color;
    touch();
}

SheetRec& ScoreSheetModel::rec()
{
    if (shownSlot_ != CurSlot || shownGame_ != CurGame) loadBoxes(true);
    return Sheet(CurSlot, CurGame);
}

// ---- Sheet set-up, frame of a box, clearing a box -----------------------------------

void ScoreSheetModel::INIT()
{
    Operation op(*this);
    for (int slot = 0; slot <= Sheet.lastSlot(); ++slot) {
        for (int game = 0; game <= Sheet.maxGame(); ++game) {
            SheetRec& r = Sheet(slot, game);
            r.BoxMark.fill(EmptyBoxText);
            r.BoxCode.fill(MarkCode::Empty);
            r.BoxKind.fill(BoxKindValue::NotEntered);
            r.BoxPins.fill(0);
            r.PinsLeft.fill(-1);
            for (int k = 0; k <= 10; ++k) r.FrameScore[k] = 0; // [11] handicap stays
        }
    }
    for (int box = 0; box <= 20; ++box) setBoxText(box, EmptyBoxText);
    // Every record is empty now, the current one included, and so are the boxes.
    shownSlot_ = CurSlot;
    shownGame_ = CurGame;
    if (loadPinPictures) loadPinPictures();
}

void ScoreSheetModel::fl_check()
{
    Operation op(*this);
    const SheetRec& r = rec();
    if (CurBox >= 0 && CurBox <= 18) {
        CurFrame = static_cast<int16_t>(CurBox / 2);
    } else if (CurBox == 19) {
        CurFrame = r.BoxCode[18] == MarkCode::Strike ? 10 : 9;
    } else if (CurBox == 20) {
        if (r.BoxCode[18] == MarkCode::Strike || r.BoxCode[19] == MarkCode::Spare) {
            CurFrame = r.BoxCode[19] == MarkCode::Strike ? 11 : 10;
        } else {
            // No third ball in an open tenth frame: back to its first ball.
            CurFrame = 9;
            CurBox = 18;
            setFocusToBox(18);
        }
    }
}

void ScoreSheetModel::Clear_Mark()
{
    Operation op(*this);
    SheetRec& r = rec();
    setBoxText(CurBox, EmptyBoxText);
    NextBox = CurBox;
    r.BoxCode[CurBox] = MarkCode::Empty;
}

// ---- Ball box events ------------------------------------------------------------------

void ScoreSheetModel::Txt_MARK_GotFocus(int index)
{
    if (!validBox(index)) return;
    Operation op(*this);
    CurBox = static_cast<int16_t>(index);
    if (index < FocusSinkBox) NextBox = static_cast<int16_t>(index);
    if (index == FocusSinkBox) {
        setFocusToBox(0);
        return;
    }
    fl_check();
    for (int frame = 0; frame < FrameDiagramCount; ++frame)
        setDiagramColor(frame, frame == CurFrame ? NormalBoxColor : BlankPinColor);
    if (rebuildPinPanel) rebuildPinPanel();
}

void ScoreSheetModel::Txt_MARK_Click(int index)
{
    Operation op(*this);
    if (index >= 0 && index < 20) NextBox = static_cast<int16_t>(index);
}

QString ScoreSheetModel::textFromRecord(int box)
{
    const SheetRec& r = rec();
    const int code = r.BoxCode[box];
    // Only counts of 1..8 have a split mark; any other box shows its button.
    if (r.BoxKind[box] == BoxKindValue::Split && code >= 1 && code <= 8)
        return SpearMarks[code];
    return markCaption(code);
}

void ScoreSheetModel::Txt_MARK_LostFocus(int index)
{
    if (!validBox(index)) return;
    Operation op(*this);
    setBoxText(index, textFromRecord(index));
}

// ---- Split marking --------------------------------------------------------------------

void ScoreSheetModel::Cmd_spl_Click()
{
    Operation op(*this);
    SheetRec& r = rec();
    if (boxColor(CurBox) == NormalBoxColor) {
        setBoxColor(CurBox, SplitBoxColor);
        r.BoxKind[CurBox] = BoxKindValue::Split;
    } else {
        setBoxColor(CurBox, NormalBoxColor);
        r.BoxKind[CurBox] = BoxKindValue::Plain;
    }
}

void ScoreSheetModel::split_check()
{
    Operation op(*this);
    const SheetRec& r = rec();
    const bool split = IsSplitLeave(r.PinsLeft[CurBox]);
    const bool marked = boxColor(CurBox) != NormalBoxColor;
    if (split != marked) Cmd_spl_Click();
}

// ---- Box arrows -----------------------------------------------------------------------

void ScoreSheetModel::cmd_moveflame2_Click(int index)
{
    Operation op(*this);
    if (moveflame) moveflame(2);
    else setFocusToBox(CurBox);
    // Entries in boxes 19 and 20 that keep the cursor raise NextBox past the
    // last box; the arrows start from box 21 at most (and box 0 at least).
    if (NextBox > FocusSinkBox) NextBox = FocusSinkBox;
    if (index == 0 && NextBox > 0) --NextBox;
    if (index == 1 && NextBox < 20) ++NextBox;
    setFocusToBox(NextBox);
}
