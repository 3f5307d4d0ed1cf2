#pragma once
// The state of the score-sheet window that score entry reads and writes, kept
// without widgets so that scoring and mark entry run (and are tested) headless:
// the texts and colours of the ball boxes, the score boxes, the captions of the
// mark buttons and of the input-mode frame, the pin shapes of the twelve frame
// diagrams and the frame of the current box. A window only displays it and
// forwards clicks; it repaints on changed().
//
// The procedures work on the current record Sheet(CurSlot, CurGame) and the
// cursor state CurBox / NextBox of the shared state.
//
// The record shown: the boxes show the entries of one record, and scoring
// reads them back as that record's entries. Whenever CurSlot or CurGame name
// another record than the one shown (the lineup chose another slot, a move,
// clear_score), the next procedure first shows the current record's own
// entries, so that no record is ever scored from another record's boxes.
//
// Input focus: a move of the focus to a ball box ("focus to box b") takes
// effect when the operation that asked for it has finished. Every procedure
// below is an operation; a request made inside it is kept pending (the last
// request wins) and delivered when the outermost operation ends, and the box's
// focus handler then runs even when that box already has the focus.
#include "shared/SharedState.h"

#include <QObject>
#include <QString>

#include <array>
#include <functional>

inline const QString MarkModeCaption = QStringLiteral("マーク入力");
inline const QString PinModeCaption = QStringLiteral(" ピン入力 ");

inline constexpr int ScoreBoxCount = 12;   // Txt_score(0..11)
inline constexpr int FrameDiagramCount = 12; // Pct_flame(0..11)
inline constexpr int PinShapeCount = 120;  // shp_Pin(frame * 10 + pin - 1)
inline constexpr int FocusSinkBox = 21;    // hands the focus on to box 0

class ScoreSheetModel : public QObject {
    Q_OBJECT
public:
    explicit ScoreSheetModel(QObject* parent = nullptr);

    // Groups several steps into one operation: focus requests made inside are
    // delivered, and changed() is emitted, when the outermost one ends.
    class Operation {
    public:
        explicit Operation(ScoreSheetModel& model);
        ~Operation();
        Operation(const Operation&) = delete;
        Operation& operator=(const Operation&) = delete;
    private:
        ScoreSheetModel& model_;
    };

    // ---- What the window shows ---------------------------------------------
    QString boxText(int box) const;                 // Txt_MARK(box), 0..21
    void setBoxText(int box, const QString& text);
    int32_t boxColor(int box) const;                // background, 0x00BBGGRR
    void setBoxColor(int box, int32_t color);
    QString scoreText(int index) const;             // Txt_score(index), 0..11
    void setScoreText(int index, const QString& text);
    static bool isMarkButton(int code);             // 0..10, 19, 20, 21, 30
    QString markCaption(int code) const;            // Cmd_MARK(code)
    void setMarkCaption(int code, const QString& caption);
    QString modeCaption() const;                    // Frame_Mode
    void setModeCaption(const QString& caption);
    bool isMarkMode() const { return modeCaption_ == MarkModeCaption; }
    int32_t pinColor(int shape) const;              // shp_Pin(shape), 0..119
    void setPinColor(int shape, int32_t color);
    int32_t diagramColor(int frame) const;          // Pct_flame(frame) background
    void setDiagramColor(int frame, int32_t color);

    // Frame index of CurBox: 0..9 frames 1..10, 10 and 11 the extension frames.
    int16_t CurFrame = 0;

    // ---- Procedures of the score sheet ---------------------------------------
    void INIT();                       // empties the whole night's sheet
    void fl_check();                   // CurFrame from CurBox; refuses a third ball
    void Clear_Mark();                 // empties the current box
    void Cmd_KEISAN_Click();           // scores the current record
    void Cmd_MARK_Click(int code);     // enters a mark into the current box
    void Cmd_spl_Click();              // toggles the split marking of the current box
    void cmd_moveflame2_Click(int index); // 0 one box back, 1 one box forward
    void Txt_MARK_Click(int index);
    void Txt_MARK_LostFocus(int index);
    void Txt_MARK_GotFocus(int index); // the box becomes CurBox / NextBox
    void split_check();                // split marking from the standing pins

    // ---- Showing a record ------------------------------------------------------
    // The sheet part of New_score: box texts (first two characters), the
    // night's venue and date stamped into the record, total with handicap, score
    // boxes, split colours, cursor, frame diagrams and their clickability.
    void ShowRecord();
    // Form_Activate's first step: the boxes get the record's full texts.
    void ShowFullTexts();
    // Blanks the boxes (texts "　", white) and the score boxes; NextBox := 0.
    // The boxes then show no record.
    void clear_score();
    // Whether Pct_flame(frame) takes clicks (frames 10 and 11 only after a
    // tenth frame that scores 10 or 20 and more).
    bool frameClickable(int frame) const;
    // Pct_flame(10) takes clicks from a running score of 10 after frame 10,
    // Pct_flame(11) from 20 (the pin conversion sets them after each rack).
    void setExtensionFramesClickable(int scoreAfterTenth);
    // The current record, its own entries shown first: for the parts that
    // work on the record beside these procedures (pin input).
    SheetRec& currentRecord() { return rec(); }
    // VSc_Hcp_Change: the handicap of the shown game, its box and the total.
    void setHandicap(int handicap);
    // "マーク全消去": boxes 0..20 of the current record emptied as INIT empties
    // them, scores 0..10 zero, the handicap kept; focus to box 0.
    void ClearGame();

    // ---- Input focus ---------------------------------------------------------
    // "Focus to box b": deferred while an operation runs. A box outside 0..21
    // is brought to the nearest box.
    void setFocusToBox(int box);
    // The box that has the input focus; -1 while another control has it.
    int focusedBox() const { return focusedBox_; }
    // The user put the focus on a box (mouse or Tab): its handler runs unless
    // that box has the focus already.
    void boxReceivedFocus(int box);
    // Another control (a button) takes the focus from the ball boxes.
    void focusLeavesBoxes();

    // ---- Hooks for the pin panel --------------------------------------------
    // INIT's loading of the first-ball picture into the ten pin buttons.
    std::function<void()> loadPinPictures;
    // Runs at the end of a box's focus handler (after CurFrame is set and the
    // frame diagram highlighted) in both modes: the pin panel resets its pin
    // states and, in pin mode, shows the current rack.
    std::function<void()> rebuildPinPanel;
    // The pin-mode conversion Cmd_moveflame_Click(index). Unset, it does what
    // it does outside pin mode for OK: give the focus back to the current box.
    std::function<void(int index)> moveflame;
    // New_score's reset of the pin-mode state of the ten pins.
    std::function<void()> resetPinStates;

signals:
    void changed();

private:
    // The current record; shows its own entries first when the boxes show another one.
    SheetRec& rec();
    void loadBoxes(bool fullTexts);
    void paintDiagrams(const SheetRec& r);
    void beginOperation();
    void endOperation();
    void touch();
    bool scorePass();                  // false when a split marking was refused
    void applyFrameRules(int box, int code);
    QString textFromRecord(int box);

    std::array<QString, BoxCount> boxText_;
    std::array<int32_t, BoxCount> boxColor_{};
    std::array<QString, ScoreBoxCount> scoreText_;
    std::array<QString, 31> markCaption_;  // indexed by mark code
    QString modeCaption_ = MarkModeCaption;
    std::array<int32_t, PinShapeCount> pinColor_{};
    std::array<int32_t, FrameDiagramCount> diagramColor_{};

    std::array<bool, FrameDiagramCount> frameClickable_{};
    int shownSlot_ = -1;  // the record the boxes show; -1: none
    int shownGame_ = -1;

    int depth_ = 0;
    int pendingFocus_ = -1;
    int focusedBox_ = -1;
};
