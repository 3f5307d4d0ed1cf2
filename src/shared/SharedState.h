#pragma once
// The shared state of the whole run: the settings mirrored from the settings
// store, the night's identity, lineup and score sheet, and the hand-off slots
// between windows. One instance of each for the run; the night's arrays are
// reallocated when a night is set up, imported or evaluated.
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

// ---- Mark codes (BoxCode) -------------------------------------------------
namespace MarkCode {
inline constexpr uint8_t Gutter = 0;   // 1..9: that many pins
inline constexpr uint8_t Strike = 10;
inline constexpr uint8_t Miss = 19;
inline constexpr uint8_t Spare = 20;
inline constexpr uint8_t Foul = 21;
inline constexpr uint8_t Empty = 30;
}

// ---- Box kinds (BoxKind) --------------------------------------------------
namespace BoxKindValue {
inline constexpr int16_t NotEntered = -1;
inline constexpr int16_t Plain = 0;
inline constexpr int16_t Foul = 1;
inline constexpr int16_t Split = 2;
inline constexpr int16_t Spare = 3;
inline constexpr int16_t Strike = 4;
}

inline constexpr int BoxCount = 22;   // boxes 0..21, box 21 never holds a mark
inline constexpr int SlotsPerNight = 36; // six lanes of six positions
inline const QString EmptyBoxText = QStringLiteral("\u3000");

// Colours of the sheet display, as 0x00BBGGRR values.
inline constexpr int32_t BlankPinColor = 0xE0E0E0;
inline constexpr int32_t SplitBoxColor = 0xC0C0FF;
inline constexpr int32_t NormalBoxColor = 0xFFFFFF;

// One player's game of the night.
struct SheetRec {
    QString PlayerName;                       // 10 characters, blank-padded
    std::array<QString, BoxCount> BoxMark;    // "　" when empty
    std::array<uint8_t, BoxCount> BoxCode{};  // 30 when empty
    std::array<uint8_t, BoxCount> BoxPins{};  // pins felled by that ball
    std::array<int16_t, 12> FrameScore{};     // [0] total+hcp, [1..10] running, [11] handicap
    std::array<int16_t, BoxCount> BoxKind{};  // -1 not entered .. 4 strike
    int16_t VenueID = 0;
    int16_t Year = 0;
    uint8_t Month = 0;
    uint8_t Day = 0;
    uint8_t TotalOnly = 0;
    std::array<int32_t, BoxCount> PinsLeft{}; // standing-pin masks, -1 not recorded

    SheetRec();
};

// The night's score sheet, addressed as Sheet(slot, game); it can be enlarged
// with its contents kept (import of a night data file). Counts outside its
// range are brought to the nearest end, so that it always holds at least one
// record and never asks for an impossible allocation.
class SheetArray {
public:
    static constexpr int HighestSlot = 32767; // what the 16-bit LastSlot names
    static constexpr int HighestGame = 255;   // 256 games, the most a night data file holds
    void allocate(int lastSlot, int maxGame);          // fresh records
    void enlarge(int lastSlot, int maxGame);           // keeps existing records
    SheetRec& operator()(int slot, int game);
    const SheetRec& operator()(int slot, int game) const;
    int lastSlot() const { return lastSlot_; }
    int maxGame() const { return maxGame_; }
    bool empty() const { return records_.empty(); }
private:
    int lastSlot_ = -1;
    int maxGame_ = -1;
    std::vector<std::vector<SheetRec>> records_; // [slot][game]
};

// One played game of one player, condensed for the evaluation.
struct ScoreCard {
    QString PlayerName;
    int16_t PlayerID = 0;
    std::array<QString, 21> BoxMark;
    std::array<uint8_t, BoxCount> BoxCode{};
    std::array<int16_t, 12> FrameScore{};
    std::array<int16_t, 21> BoxKind{};
    int16_t VenueID = 0;
    int16_t Year = 0;
    uint8_t Month = 0;
    uint8_t Day = 0;
    std::array<int32_t, BoxCount> PinsLeft{};
};

// ---- Settings mirrored in shared state ------------------------------------
extern int16_t MaxGame;
extern uint8_t HcpMynas;
extern uint8_t DataOpt1, DataOpt2, DataOpt3, DataOpt4;
extern std::array<QString, 11> SpearMarks;   // elements 1..10 used
extern QString HtmlBack, HtmlFore, HtmlSyoBack, HtmlSyoFore;
extern QString HtmlAveBack, HtmlAveFore, HtmlAllBack, HtmlAllFore;
extern QString Pin1Name, Pin2Name, Pin3Name;
extern int32_t Pin1Color, Pin2Color, Pin3Color;
extern int16_t SrsMax, SrsMin;
extern int32_t SiaiMax, SiaiMin;

// ---- Night identity --------------------------------------------------------
extern int32_t SiaiID;
extern int16_t SeasonID;
extern int16_t SiaiNo;
extern int16_t KaijoID;
extern int16_t SiaiYear;
extern int16_t SiaiMonth;
extern int16_t SiaiDay;

// ---- Lineup and cursor -----------------------------------------------------
extern int16_t LastSlot;
extern std::vector<int16_t> SlotPlayerID;  // -1 empty
extern std::vector<int16_t> SlotHCP;
extern std::vector<QString> SlotName;      // exactly 10 characters
extern int16_t CurSlot;
extern int16_t CurGame;
extern int16_t CurBox;
extern int16_t NextBox;

// ---- The night's score sheet and its hand-off to the evaluation -------------
extern SheetArray Sheet;
extern std::vector<std::vector<ScoreCard>> ScoreCards; // [1..N][1..G], index 0 unused
extern std::vector<uint8_t> PlayersInGame;             // 0..MaxGame+1
extern uint8_t GameCount;
extern std::vector<bool> SlotPlayed;

// ---- Counters and hand-off slots between windows ---------------------------
extern int32_t DataCount;                 // stored game rows shown on the launcher
extern QString CardPageCaller;
extern int32_t CardPageCount;         // rows of the caller's list (a whole history exceeds 16 bits)
extern QString CardPageBookmark;
extern uint8_t AllPlayersList;            // 0 or 255
extern uint8_t AllPlayersSelected;        // 0 or 255
extern uint8_t SeisekiWhen;               // 0 career, 1 season, 2 match range, 3 period

// Puts every shared value back to its state before start-up, so that a test
// starts from a fresh run.
void ResetSharedState();
