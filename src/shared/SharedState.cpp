/*
 * Defines the program's shared variables and the score sheet container behind Sheet. A sheet has
 * no records until allocate or enlarge is called, and its extents are highest indexes, not counts.
 * ResetSharedState repeats the starting values given at the definitions, so a new variable or a
 * changed default needs an edit in both places.
 */
#include "shared/SharedState.h"

#include <algorithm>
#include <stdexcept>

// Zero would be a real value in these arrays: code 0 is a gutter ball, kind 0 a plain box and mask
// 0 no standing pins. An unplayed record therefore needs its own markers.
SheetRec::SheetRec()
{
    BoxMark.fill(EmptyBoxText);
    BoxCode.fill(MarkCode::Empty);
    BoxKind.fill(BoxKindValue::NotEntered);
    PinsLeft.fill(-1);
}

void SheetArray::allocate(int lastSlot, int maxGame)
{
    lastSlot = std::clamp(lastSlot, 0, HighestSlot);
    maxGame = std::clamp(maxGame, 0, HighestGame);
    // Both arguments are highest indexes, so allocate(35, 2) makes 36 slots of 3 games;
    // allocate(-1, 0) is clamped and still makes one record.
    records_.assign(lastSlot + 1, std::vector<SheetRec>(maxGame + 1));
    lastSlot_ = lastSlot;
    maxGame_ = maxGame;
}

void SheetArray::enlarge(int lastSlot, int maxGame)
{
    // The present extent is the lower bound, so nothing shrinks: with 36 slots, a lastSlot of 10
    // stays at 35. The inner max covers a sheet still at -1.
    lastSlot = std::clamp(lastSlot, std::max(lastSlot_, 0), HighestSlot);
    maxGame = std::clamp(maxGame, std::max(maxGame_, 0), HighestGame);
    records_.resize(lastSlot + 1);
    // Slots added by the resize above start without games, so every slot is brought to the full
    // width.
    for (auto& games : records_)
        games.resize(maxGame + 1);
    lastSlot_ = lastSlot;
    maxGame_ = maxGame;
}

SheetRec& SheetArray::operator()(int slot, int game)
{
    // On an unallocated sheet both extents are -1, so any index throws.
    if (slot < 0 || slot > lastSlot_ || game < 0 || game > maxGame_)
        throw std::out_of_range("Sheet index");
    return records_[slot][game];
}

const SheetRec& SheetArray::operator()(int slot, int game) const
{
    return const_cast<SheetArray&>(*this)(slot, game);
}

int16_t MaxGame = 0;
uint8_t HcpMynas = 0;
uint8_t DataOpt1 = 0, DataOpt2 = 0, DataOpt3 = 0, DataOpt4 = 0;
std::array<QString, 11> SpearMarks;
QString HtmlBack, HtmlFore, HtmlSyoBack, HtmlSyoFore;
QString HtmlAveBack, HtmlAveFore, HtmlAllBack, HtmlAllFore;
QString Pin1Name, Pin2Name, Pin3Name;
int32_t Pin1Color = 0, Pin2Color = 0, Pin3Color = 0;
int16_t SrsMax = 0, SrsMin = 0;
int32_t SiaiMax = 0, SiaiMin = 0;

int32_t SiaiID = 0;
int16_t SeasonID = 0;
int16_t SiaiNo = 0;
int16_t KaijoID = 0;
int16_t SiaiYear = 0;
int16_t SiaiMonth = 0;
int16_t SiaiDay = 0;

int16_t LastSlot = -1;
std::vector<int16_t> SlotPlayerID;
std::vector<int16_t> SlotHCP;
std::vector<QString> SlotName;
int16_t CurSlot = 0;
int16_t CurGame = 0;
int16_t CurBox = 0;
int16_t NextBox = 0;

SheetArray Sheet;
std::vector<std::vector<ScoreCard>> ScoreCards;
std::vector<uint8_t> PlayersInGame;
uint8_t GameCount = 0;
std::vector<bool> SlotPlayed;

int32_t DataCount = 0;
QString CardPageCaller;
int32_t CardPageCount = 0;
QString CardPageBookmark;
uint8_t AllPlayersList = 0;
uint8_t AllPlayersSelected = 0;
uint8_t SeisekiWhen = 0;

void ResetSharedState()
{
    MaxGame = 0;
    HcpMynas = 0;
    DataOpt1 = DataOpt2 = DataOpt3 = DataOpt4 = 0;
    SpearMarks.fill(QString());
    HtmlBack = HtmlFore = HtmlSyoBack = HtmlSyoFore = QString();
    HtmlAveBack = HtmlAveFore = HtmlAllBack = HtmlAllFore = QString();
    Pin1Name = Pin2Name = Pin3Name = QString();
    Pin1Color = Pin2Color = Pin3Color = 0;
    SrsMax = SrsMin = 0;
    SiaiMax = SiaiMin = 0;
    SiaiID = 0;
    SeasonID = SiaiNo = KaijoID = SiaiYear = SiaiMonth = SiaiDay = 0;
    LastSlot = -1;
    SlotPlayerID.clear();
    SlotHCP.clear();
    SlotName.clear();
    CurSlot = CurGame = CurBox = NextBox = 0;
    Sheet = SheetArray();
    ScoreCards.clear();
    PlayersInGame.clear();
    GameCount = 0;
    SlotPlayed.clear();
    DataCount = 0;
    CardPageCaller.clear();
    CardPageCount = 0;
    CardPageBookmark.clear();
    AllPlayersList = AllPlayersSelected = 0;
    SeisekiWhen = 0;
}
