/*
 * Runs the night's lineup window: players are picked from the registry list on the left and placed
 * into the lane grid on the right. Placing writes the current grid cell and the matching Lineup
 * slot together, with ID and name taken from the two text boxes and the handicap from CurHCP. When
 * the season handicap is missing or the player is new, the entry panel opens and the lineup is
 * locked; Cmd_OK_Click then stores the data and finishes the placing, or cancels. On deactivation
 * the current cell and the chosen slot's name go over to score entry.
 */
#include "entry/forms/Form_Player.h"

#include "entry/NightLimits.h"
#include "entry/PlayerNames.h"
#include "entry/PlayerRegistration.h"
#include "entry/RegistryRules.h"
#include "entry/forms/RisingScrollBar.h"
#include "entry/forms/ScoreEntryLink.h"
#include "platform/db/Database.h"
#include "platform/gui/UserInterface.h"
#include "platform/gui/data/ColumnSizing.h"
#include "platform/gui/data/DataControl.h"
#include "platform/gui/data/DataGrid.h"
#include "platform/gui/data/PlainGrid.h"
#include "platform/text/NumberForms.h"
#include "platform/text/Numbers.h"
#include "shared/SharedState.h"

#include <QAbstractButton>
#include <QEvent>
#include <QMdiSubWindow>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

namespace {

const QString DatabaseFile = QStringLiteral("skorvik.mdb");

// A picture button: a raised square with a triangle pointing to the lineup
// (place) or back to the player list (clear).
class TriangleButton : public QAbstractButton {
public:
    TriangleButton(QWidget* parent, bool pointsRight) : QAbstractButton(parent), right_(pointsRight)
    {
        // Without a focus of its own, a click on the button leaves the keyboard focus where it
        // was, for instance in the player list.
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRect r = rect().adjusted(0, 0, -1, -1);
        // Light edges at the top and left make the button look raised; while it is pressed the two
        // colours swap and the triangle moves by one pixel.
        const bool down = isDown();
        p.fillRect(r, palette().color(QPalette::Button));
        p.setPen(palette().color(down ? QPalette::Dark : QPalette::Light));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(palette().color(down ? QPalette::Light : QPalette::Dark));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
        // The triangle keeps a quarter of the width free on each side and a fifth of the height
        // above and below: in a 40 by 40 area it is 20 wide and 24 high.
        const QRectF t = QRectF(r).adjusted(r.width() * 0.25, r.height() * 0.2, -r.width() * 0.25, -r.height() * 0.2)
                             .translated(down ? 1 : 0, down ? 1 : 0);
        QPainterPath path;
        if (right_) {
            path.moveTo(t.left(), t.top());
            path.lineTo(t.right(), t.center().y());
            path.lineTo(t.left(), t.bottom());
        } else {
            path.moveTo(t.right(), t.top());
            path.lineTo(t.left(), t.center().y());
            path.lineTo(t.right(), t.bottom());
        }
        path.closeSubpath();
        const QColor fill = isEnabled() ? (right_ ? QColor(0, 0, 160) : QColor(176, 0, 0))
                                        : palette().color(QPalette::Mid);
        p.fillPath(path, fill);
    }

private:
    bool right_;
};

int16_t roundedOrZero(const QString& text)
{
    // Where toInt16 has no result, the value becomes 0 and not a wrapped number.
    return Numbers::toInt16(Numbers::leadingNumber(text)).value_or(0);
}

}

Form_Player::Form_Player()
    : ChildForm({.name = QStringLiteral("Form_Player"),
                 .caption = QStringLiteral("出場選手登録"),
                 .positionPrefix = QStringLiteral("player"),
                 .clientWidth = 8850,
                 .clientHeight = 3450})
{
    buildControls();
}

void Form_Player::buildControls()
{
    Data_Sensyu = new DataControl(this, QStringLiteral("Data_Sensyu"));
    Data_Sensyu->SetRecordSource(QStringLiteral("選手"));

    // The player list: stored players are read-only; new ones may be typed into the append line.
    DBG_Sensyu = AddControl<DataGrid>(QStringLiteral("DBG_Sensyu"));
    DBG_Sensyu->SetDataSource(Data_Sensyu);
    DBG_Sensyu->AddColumn(QStringLiteral("ID"), QStringLiteral("選手ID"), 500);
    DBG_Sensyu->AddColumn(QStringLiteral("選手名"), QStringLiteral("選手名"), 1230);
    DBG_Sensyu->SetAllowUpdate(false);
    DBG_Sensyu->SetAllowAddNew(true);
    DBG_Sensyu->SetAllowDelete(false);
    Twips::Place(DBG_Sensyu, 120, 120, 2250, 3210);
    ColumnSizing::FitToTexts(DBG_Sensyu, 1);
    QObject::connect(DBG_Sensyu, &DataGrid::RowDblClick, this, [this] { DBG_Sensyu_RowDblClick(); });
    // A newcomer typed here keeps a name and ID the night files can give back.
    QObject::connect(DBG_Sensyu, &DataGrid::BeforeColUpdate, this, [this](int col, const QString& text, int& Cancel) {
        // The registry window Form_NewPlayer applies the same rule, so a name refused there cannot
        // get in through this list either.
        if (const std::optional<QString> refusal = RegistryRules::PlayerValueRefusal(DBG_Sensyu->ColumnField(col), text)) {
            Cancel = 1;
            Ui::Beep();
            Ui::MsgBox(*refusal);
        }
    });
    // Enter on a player's row places him as the ▶ button does.
    DBG_Sensyu->installEventFilter(this);

    auto* add = new TriangleButton(this, true);
    add->setObjectName(QStringLiteral("Pct_ADD"));
    add->setToolTip(QStringLiteral("選択した選手を選手枠に入れます"));
    Pct_ADD = add;
    Twips::Place(Pct_ADD, 2445, 840, 480, 480);
    auto* can = new TriangleButton(this, false);
    can->setObjectName(QStringLiteral("Pct_can"));
    can->setToolTip(QStringLiteral("選択した選手枠をあけます"));
    Pct_can = can;
    Twips::Place(Pct_can, 2445, 1500, 480, 480);
    QObject::connect(Pct_ADD, &QAbstractButton::clicked, this, [this] { Pct_ADD_Click(); });
    QObject::connect(Pct_can, &QAbstractButton::clicked, this, [this] { Pct_can_Click(); });

    Grd_LN = AddControl<PlainGrid>(QStringLiteral("Grd_LN"));
    Twips::Place(Grd_LN, 2980, 120, 5750, 2175);
    // The positions share all of the lineup's room; the names take the list's.
    ColumnSizing::ShareRoom(Grd_LN);
    QObject::connect(Grd_LN, &PlainGrid::CellClick, this, [this] { Grd_LN_CellClick(); });

    Cmd_newPlayer = AddControl<QPushButton>(QStringLiteral("Cmd_newPlayer"));
    Cmd_newPlayer->setText(QStringLiteral("新人選手追加 (&N)"));
    Twips::Place(Cmd_newPlayer, 2980, 2520, 2400, 495);
    Cmd_InpMARK = AddControl<QPushButton>(QStringLiteral("Cmd_InpMARK"));
    Cmd_InpMARK->setText(QStringLiteral("スコア入力へ (&Go)"));
    Twips::Place(Cmd_InpMARK, 5880, 2520, 2850, 495);
    QObject::connect(Cmd_newPlayer, &QPushButton::clicked, this, [this] { Cmd_newPlayer_Click(); });
    QObject::connect(Cmd_InpMARK, &QPushButton::clicked, this, [this] { Cmd_InpMARK_Click(); });

    // The entry panel, below the normal height.
    const std::array<QString, 3> captions{QStringLiteral("選手ID"), QStringLiteral("選手名"), QStringLiteral("ハンデ")};
    const std::array<double, 3> labelLeft{240, 1380, 4200};
    for (int i = 0; i < 3; ++i) {
        Label1[i] = AddControl<QLabel>(QStringLiteral("Label1"), i);
        Label1[i]->setText(captions[i]);
        Twips::Place(Label1[i], labelLeft[i], 3720, 1000, 300);
    }
    QFont bold = font();
    bold.setBold(true);
    txt_ID = AddControl<QLineEdit>(QStringLiteral("txt_ID"));
    txt_ID->setAlignment(Qt::AlignCenter);
    // The ID is never typed: it comes from the list's current row or, for a newcomer, from
    // NewPlayerID.
    txt_ID->setReadOnly(true);
    txt_ID->setFocusPolicy(Qt::NoFocus);
    Twips::Place(txt_ID, 240, 4020, 960, 360);
    Txt_NAME = AddControl<QLineEdit>(QStringLiteral("Txt_NAME"));
    Txt_NAME->setFont(bold);
    Txt_NAME->setReadOnly(true);
    Twips::Place(Txt_NAME, 1380, 4020, 2640, 360);
    Txt_HCP[0] = AddControl<QLineEdit>(QStringLiteral("Txt_HCP"), 0);
    Txt_HCP[0]->setFont(bold);
    Twips::Place(Txt_HCP[0], 4200, 4020, 840, 360);
    // Element 0 is the ID box's counterpart and is never shown.
    VSc_Sen[0] = AddControl<RisingScrollBar>(QStringLiteral("VSc_Sen"), 0);
    VSc_Sen[0]->SetRange(0, 32767);
    VSc_Sen[0]->hide();
    VSc_Sen[1] = AddControl<RisingScrollBar>(QStringLiteral("VSc_Sen"), 1);
    // The bar spans a newcomer's range only. A season handicap beyond it, such as 350, has to be
    // typed into the box, where ReadHandicap accepts it.
    VSc_Sen[1]->SetRange(-100, 200);
    VSc_Sen[1]->setSingleStep(1);
    VSc_Sen[1]->setPageStep(10);
    VSc_Sen[1]->SetValue(0);
    Twips::Place(VSc_Sen[1], 5040, 4020, 255, 360);
    QObject::connect(VSc_Sen[1], &RisingScrollBar::Change, this, [this] { VSc_Sen_Change(1); });

    const std::array<QString, 3> okCaptions{QStringLiteral("入　力"), QStringLiteral("入力ＯＫ"),
                                            QStringLiteral("入力中止")};
    // Buttons 0 and 1 share one place because only one of them is shown at a time, depending on
    // the kind of entry. Button 2 cancels either kind and is never hidden; it simply lies below
    // the window's normal height.
    const std::array<double, 3> okLeft{5640, 5640, 7200};
    for (int i = 0; i < 3; ++i) {
        Cmd_OK[i] = AddControl<QPushButton>(QStringLiteral("Cmd_OK"), i);
        Cmd_OK[i]->setText(okCaptions[i]);
        Twips::Place(Cmd_OK[i], okLeft[i], 3960, 1440, 495);
        QObject::connect(Cmd_OK[i], &QPushButton::clicked, this, [this, i] { Cmd_OK_Click(i); });
    }
    Cmd_OK[0]->hide();
    Cmd_OK[1]->hide();

    // Outside an entry the two boxes show the list's current row; they never write into it.
    Data_Sensyu->BindTextBox(txt_ID, QStringLiteral("選手ID"), BindMode::Display);
    Data_Sensyu->BindTextBox(Txt_NAME, QStringLiteral("選手名"), BindMode::Display);

    menu_score = AddMenuCommand(QStringLiteral("menu_score"), QStringLiteral("スコア入力(&I)"),
                                [this] { menu_score_Click(); });
    menu_h = AddMenuCommand(QStringLiteral("menu_h"), QStringLiteral("ヘルプ(&H)"), [this] { menu_h_Click(); });
}

// ---- lifecycle -------------------------------------------------------------------------

void Form_Player::Form_Load()
{
    // The empty lineup is made before the grid that shows it, as LayOutGrid takes its row count
    // from Lineup.
    Lineup::CreateEmpty();
    LayOutGrid();
    setCurrent({1, 1}, true);
    SetHeight(NormalHeight);
    try {
        Data_Sensyu->Refresh();
    } catch (const dao::DbError& e) {
        // A failure is only reported and the window still opens; this is why later steps ask
        // IsOpen before they touch the list.
        DataControl::ReportDatabaseFailure(e);
    }
}

void Form_Player::Form_Unload(int& Cancel)
{
    (void)Cancel;
    // A player typed into the list's append line is stored as the list closes.
    storeListEdit();
    // storeListEdit's result is not used: a row the database refused has been reported by then and
    // is dropped here, as Cancel is left alone and the refusal does not hold the window open.
    if (Data_Sensyu->IsOpen())
        Data_Sensyu->CancelUpdate();
}

void Form_Player::LayOutGrid()
{
    // One header column and six positions; each further row is a lane, and row 0 carries the
    // position captions.
    Grd_LN->SetCols(7);
    Grd_LN->SetRows(Lineup::GridRows());
    Grd_LN->SetFixedRows(1);
    Grd_LN->SetFixedCols(1);
    // The lane headers need a little more than 500 twips in this font to show " 1ﾚｰﾝ" whole.
    Grd_LN->SetColWidth(0, 560);
    for (int c = 1; c <= 6; ++c) {
        Grd_LN->SetColWidth(c, 850);
        Grd_LN->SetTextMatrix(0, c, QStringLiteral("%1番目").arg(c));
    }
    for (int r = 1; r < Grd_LN->Rows(); ++r)
        Grd_LN->SetTextMatrix(r, 0, QStringLiteral(" %1ﾚｰﾝ").arg(r));
}

void Form_Player::ShowImportedLanes(bool playersRegistered)
{
    // Brings the window in line with a lineup that was filled from outside: the grid is laid out
    // anew, each occupied slot writes its name, and the current cell and CurSlot move to the first
    // player. Without any player they stay at cell {1, 1}.
    LayOutGrid();
    // Bounded by LastSlot and by the array as well, so a LastSlot beyond the stored slots reads
    // nothing past the end.
    for (int s = 0; s <= LastSlot && size_t(s) < SlotPlayerID.size(); ++s) {
        if (SlotPlayerID[s] == -1)
            continue;
        // A cell shows the name without the slot's padding, as placing writes it.
        const Lineup::Cell cell = Lineup::CellOf(s);
        Grd_LN->SetTextMatrix(cell.row, cell.col, PlayerNames::Trimmed(SlotName[s]));
    }
    // The first slot that holds a player is current and in sight, and score
    // entry shows it: a night brought back into an empty lineup sits in lane 7
    // or below.
    Lineup::Cell first{1, 1};
    for (int s = 0; s <= LastSlot && size_t(s) < SlotPlayerID.size(); ++s)
        if (SlotPlayerID[s] != -1) {
            first = Lineup::CellOf(s);
            break;
        }
    setCurrent(first, false);
    ShowCurrentCell();
    // Held at 0 or above because CurSlot serves as an index into SlotName.
    CurSlot = int16_t(std::max(0, Lineup::SlotOf(first)));
    if (playersRegistered) {
        try {
            // Newly registered players appear in the list only once it is read again.
            Data_Sensyu->Requery();
        } catch (const dao::DbError& e) {
            DataControl::ReportDatabaseFailure(e);
        }
    }
}

void Form_Player::ShowCurrentCell()
{
    const Lineup::Cell cell = current();
    Grd_LN->scrollTo(Grd_LN->model()->index(cell.row, cell.col));
}

Lineup::Cell Form_Player::current() const
{
    return {Grd_LN->Row(), Grd_LN->Col()};
}

void Form_Player::setCurrent(Lineup::Cell cell, bool select)
{
    // With select off, only the current cell moves and SetSelection is not called. Callers pass
    // {0, 0}, the corner of the header row and column, to leave no lineup cell current.
    Grd_LN->SetRow(cell.row);
    Grd_LN->SetCol(cell.col);
    if (select)
        Grd_LN->SetSelection(cell.row, cell.col, cell.row, cell.col);
}

// ---- placing ---------------------------------------------------------------------------

bool Form_Player::storeListEdit()
{
    // Only a row with something typed is stored; an untouched append line
    // stays as it is (no player is selected there).
    if (!Data_Sensyu->IsOpen() || !Data_Sensyu->DataChanged())
        return true;
    try {
        // A refused row makes this return false, and Pct_ADD_Click then stops, since the boxes
        // would describe a player the database does not hold. Having nothing to store counts as
        // success.
        Data_Sensyu->UpdateRecord();
    } catch (const dao::DbError& e) {
        Data_Sensyu->ReportError(e);
        return false;
    }
    return true;
}

void Form_Player::Pct_ADD_Click()
{
    // The button, a double click and Enter all lead here. During an entry the boxes hold the data
    // being entered and not a list selection, so nothing may be placed from them.
    if (entry_ != Entry::None)
        return;
    // A player just typed into the list's append line is stored before he is placed.
    if (!storeListEdit())
        return;

    const double id = Numbers::leadingNumber(txt_ID->text());
    // Written as a negated comparison so that a NaN is refused too. The everybody row with ID 0
    // fails the first test, and an ID such as 40000, which does not fit 16 bits, fails the second.
    if (!(id >= 1) || !Numbers::toInt16(id)) {
        Ui::MsgBox(QStringLiteral("この選手は選択することができません"));
        return;
    }
    const Lineup::Cell cell = current();
    if (Lineup::IsHeader(cell)) {
        Ui::Beep();
        // Starting from the header corner, Nextcell picks the cell that Lineup::Next gives for it.
        // Nothing is placed this time; the user has to confirm again.
        setCurrent({0, 0}, false);
        Nextcell();
        return;
    }
    if (Txt_NAME->text().isEmpty()) {
        Nextcell();
        return;
    }
    const int slot = Lineup::SlotOf(cell);
    if (Lineup::Occupied(slot)) {
        Ui::Beep();
        Ui::MsgBox(QStringLiteral("すでに登録された選手がいます。別の場所をクリックしてから入力し直してください。"));
        // The occupied cell stops being current, so the user must click another one, as the
        // message asks; repeating the command at once would only run into the header case above.
        setCurrent({0, 0}, false);
        return;
    }
    const int16_t playerId = *Numbers::toInt16(id);
    if (Lineup::InLineup(playerId)) {
        Ui::Beep();
        Ui::MsgBox(QStringLiteral("この選手はすでに登録されています。"));
        // The current cell was found free above, so this clears an empty slot and not the one
        // where the player already stands.
        Pct_can_Click();
        return;
    }
    // Asked before the database is opened: with 254 players one more may be placed, with 255 the
    // command ends here.
    if (const std::optional<QString> refusal = NightLimits::PlacingRefusal()) {
        Ui::Beep();
        Ui::MsgBox(*refusal);
        return;
    }
    std::optional<int16_t> handicap;
    try {
        auto db = dao::Database::Open(DatabaseFile);
        handicap = PlayerRegistration::SeasonHandicap(*db, SeasonID, playerId);
    } catch (const dao::DbError&) {
        // Without the handicap the player is not placed: a stale one would go into his games.
        Ui::Beep();
        return;
    }
    // No row for this season: the placing is interrupted and Cmd_OK_Click(1) completes it once the
    // handicap is stored. The lock keeps the current cell and list row unchanged until then.
    if (!handicap) {
        openSeasonHandicapEntry();
        return;
    }
    // CurHCP has to be set first because Nyuryoku hands it to the slot, and Nextcell has to come
    // last because Nyuryoku writes to the current cell.
    CurHCP = *handicap;
    Nyuryoku();
    Nextcell();
}

void Form_Player::DBG_Sensyu_RowDblClick()
{
    Pct_ADD_Click();
}

void Form_Player::Nyuryoku()
{
    // Callers must have the player's ID and name in the boxes and his handicap in CurHCP. On a
    // header cell or past LastSlot nothing is written, neither to the grid nor to the lineup, so
    // the two stay in step.
    const Lineup::Cell cell = current();
    const int slot = Lineup::SlotOf(cell);
    if (Lineup::IsHeader(cell) || slot < 0 || slot > LastSlot)
        return;
    Grd_LN->SetText(Txt_NAME->text());
    Lineup::Place(slot, roundedOrZero(txt_ID->text()), Txt_NAME->text(), CurHCP);
}

void Form_Player::Nextcell()
{
    setCurrent(Lineup::Next(current()), true);
}

void Form_Player::Pct_can_Click()
{
    if (entry_ != Entry::None)
        return;
    // Uses the same limits as Nyuryoku and empties the cell and its slot together, so the grid
    // never shows a player the lineup no longer has.
    const Lineup::Cell cell = current();
    const int slot = Lineup::SlotOf(cell);
    if (Lineup::IsHeader(cell) || slot < 0 || slot > LastSlot)
        return;
    Grd_LN->SetText(QString());
    Lineup::Clear(slot);
}

void Form_Player::Grd_LN_CellClick()
{
    const int slot = Lineup::SlotOf(current());
    // Form_Deactivate hands the name in this slot to score entry. A click can leave an index that
    // fits no slot, which is why the range is tested there and not here.
    CurSlot = int16_t(slot);
}

// ---- score entry -----------------------------------------------------------------------

void Form_Player::Cmd_InpMARK_Click()
{
    // The menu command arrives here too and is not disabled by lockLineup, so the button's state
    // also keeps the menu from leaving an open entry.
    if (!Cmd_InpMARK->isEnabled())
        return;
    // Only the first opening puts the current cell at {1, 1}. Later ones keep the user's cell,
    // which Form_Deactivate passes on to Lineup::HandOff.
    if (!scoreEntryOpened_) {
        scoreEntryOpened_ = true;
        setCurrent({1, 1}, false);
    }
    ScoreEntryLink::Show();
}

void Form_Player::menu_score_Click()
{
    Cmd_InpMARK_Click();
}

void Form_Player::Form_Deactivate()
{
    Lineup::HandOff(current());
    // CurGame counts from 0 and is handed over counting from 1, so the first game goes over as 1.
    // An index outside SlotName hands over no name.
    if (CurSlot >= 0 && size_t(CurSlot) < SlotName.size())
        ScoreEntryLink::HandOff(SlotName[CurSlot], NumberForms::blankSigned(CurGame + 1));
}

bool Form_Player::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == DBG_Sensyu && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Enter on the numeric keypad carries the keypad modifier; masking it out lets both Enter
        // keys count as unmodified. While a cell is being edited, Enter is left to the grid's
        // editor.
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && mods == Qt::NoModifier
            && !DBG_Sensyu->Editing()) {
            Pct_ADD_Click();
            return true;
        }
    }
    if (watched == SubWindow() && event->type() == QEvent::Close) {
        // The lineup holds the night's slots: closed by its title bar it asks
        // as "メニューに戻る" does, and either abandons the night to the
        // launcher or stays as it is.
        event->ignore();
        if (ScoreEntryLink::ConfirmAbandon())
            ScoreEntryLink::AbandonNight();
        // The close event is ignored and consumed, so it never closes the window itself; after a
        // yes, AbandonNight takes over.
        return true;
    }
    return ChildWindow::eventFilter(watched, event);
}

void Form_Player::menu_h_Click()
{
    Ui::OpenHelpPage(QStringLiteral("svh_play.htm"));
}

// ---- the entry panel -------------------------------------------------------------------

void Form_Player::lockLineup(bool locked)
{
    // Everything that could change the current cell or list row is disabled during an entry, since
    // the finished entry is placed into the cell that was current when it began.
    DBG_Sensyu->setEnabled(!locked);
    Pct_ADD->setEnabled(!locked);
    Pct_can->setEnabled(!locked);
    Grd_LN->setEnabled(!locked);
    Cmd_InpMARK->setEnabled(!locked);
    Cmd_newPlayer->setEnabled(!locked);
}

void Form_Player::Cmd_newPlayer_Click()
{
    if (entry_ != Entry::None)
        return;
    const QString refusal = QStringLiteral("あいている選手枠をクリックしてから登録してください。");
    Lineup::Cell cell = current();
    if (Lineup::IsHeader(cell)) {
        Ui::MsgBox(refusal);
        return;
    }
    // A free current cell is used as it is. From an occupied one the newcomer moves on by one
    // cell: at slot 4 with LastSlot 9 he goes to the next cell if it is free, while at slot 9 he
    // is refused because no usable slot follows.
    if (Lineup::Occupied(Lineup::SlotOf(cell))) {
        // The newcomer goes into the next cell; a player already there would
        // be put out of the lineup with his games, so that cell must be free.
        const Lineup::Cell next = Lineup::Next(cell);
        if (Lineup::SlotOf(cell) >= LastSlot || Lineup::Occupied(Lineup::SlotOf(next))) {
            Ui::MsgBox(refusal);
            return;
        }
        // Makes the free cell current now, because Nyuryoku later writes wherever the current cell
        // is.
        setCurrent(next, true);
    }
    if (const std::optional<QString> full = NightLimits::PlacingRefusal()) {
        Ui::Beep();
        Ui::MsgBox(*full);
        return;
    }
    std::optional<int16_t> newId;
    try {
        auto db = dao::Database::Open(DatabaseFile);
        // The ID is only looked up, not reserved; the database is closed again before the user
        // types. Cmd_OK_Click therefore asks PlayerKnown once more before storing.
        newId = PlayerRegistration::NewPlayerID(*db);
    } catch (const dao::DbError& e) {
        DataControl::ReportDatabaseFailure(e);
        return;
    }
    if (!newId) {
        Ui::Beep();
        Ui::MsgBox(PlayerRegistration::NoPlayerIDLeftMessage());
        return;
    }
    entry_ = Entry::NewPlayer;
    lockLineup(true);
    SetHeight(EntryHeight);
    Txt_NAME->setReadOnly(false);
    Cmd_OK[0]->show();
    txt_ID->setText(NumberForms::plain(qint64(*newId)));
    Txt_NAME->clear();
    // The box starts with the value the bar was left at, so that the two agree when the panel
    // opens.
    Txt_HCP[0]->setText(NumberForms::blankSigned(VSc_Sen[1]->Value()));
    Txt_NAME->setFocus();
}

// Opened by Pct_ADD_Click for a known player. His ID and name stay in the boxes and the name stays
// read-only, so only the handicap can be entered.
void Form_Player::openSeasonHandicapEntry()
{
    entry_ = Entry::SeasonHandicap;
    SetHeight(EntryHeight);
    lockLineup(true);
    Cmd_OK[1]->show();
    VSc_Sen[1]->SetValue(-1);
    // Written in addition to the bar: if the bar already stood at -1, it might report no change
    // and the box would keep an older text.
    Txt_HCP[0]->setText(NumberForms::blankSigned(-1));
    Ui::MsgBox(QStringLiteral("ハンデを登録してください。"));
    Txt_HCP[0]->setFocus();
}

void Form_Player::closeEntry()
{
    entry_ = Entry::None;
    SetHeight(NormalHeight);
    lockLineup(false);
    Cmd_OK[0]->hide();
    Cmd_OK[1]->hide();
    Txt_NAME->setReadOnly(true);
    // Every way out of the panel passes here. After a successful entry the caller replaces this
    // value with the one ReadHandicap accepted, so that assignment must come after closeEntry.
    CurHCP = roundedOrZero(Txt_HCP[0]->text());
}

void Form_Player::Cmd_OK_Click(int Index)
{
    if (Index == 2) {
        if (entry_ == Entry::None)
            return;
        closeEntry();
        // A newcomer's entry had put a new ID and a blank name into the boxes; this shows the
        // list's current row in them again.
        Data_Sensyu->RefreshBound();
        return;
    }
    // Each OK button acts only together with its own kind of entry, so a click that does not match
    // the open panel does nothing.
    if (Index == 0 && entry_ == Entry::NewPlayer) {
        const QString name = Txt_NAME->text();
        const std::optional<int16_t> handicap =
            PlayerRegistration::ReadHandicap(Txt_HCP[0]->text(), PlayerRegistration::HandicapRange::NewPlayer);
        // Blanks alone do not make a name, and a handicap that is no number or lies outside -100
        // to 200 ends here as well. The panel stays open with what was typed.
        if (name.trimmed().isEmpty() || txt_ID->text().trimmed().isEmpty() || !handicap) {
            Ui::Beep();
            Ui::MsgBox(QStringLiteral("入力条件が満たされていません"));
            Txt_NAME->setFocus();
            return;
        }
        // A name the night files cannot give back would not bring the player back as himself.
        if (const std::optional<QString> refusal = PlayerNames::Refusal(name)) {
            Ui::Beep();
            Ui::MsgBox(*refusal);
            Txt_NAME->setFocus();
            return;
        }
        const int64_t playerId = int64_t(Numbers::leadingNumber(txt_ID->text()));
        try {
            auto db = dao::Database::Open(DatabaseFile);
            // The proposed ID may have been taken since the panel was opened; storing stops then
            // and the entry stays open.
            if (PlayerRegistration::PlayerKnown(*db, playerId)) {
                Ui::Beep();
                Txt_NAME->setFocus();
                return;
            }
            PlayerRegistration::RegisterNewPlayer(*db, playerId, name, SeasonID, *handicap);
            // The list is read again and stands on the new player's row.
            Data_Sensyu->Requery();
            // The boxes are bound to the list's current row and Nyuryoku reads the player from
            // them, so the list has to stand on the newcomer before he is placed.
            if (!Data_Sensyu->FindFirst(QStringLiteral("選手ID = %1").arg(NumberForms::plain(qint64(playerId))))
                && Data_Sensyu->RowCount() > 0)
                Data_Sensyu->MoveLast();
        } catch (const dao::DbError&) {
            Ui::Beep();
            Txt_NAME->setFocus();
            return;
        }
        closeEntry();
        // Set after closeEntry, which has just overwritten CurHCP from the box.
        CurHCP = *handicap;
        Nyuryoku();
        Nextcell();
        return;
    }
    if (Index == 1 && entry_ == Entry::SeasonHandicap) {
        const std::optional<int16_t> handicap =
            PlayerRegistration::ReadHandicap(Txt_HCP[0]->text(), PlayerRegistration::HandicapRange::Season);
        // The name is only tested for presence, since the player is already registered; the
        // handicap may run from -999 to 999 here.
        if (Txt_NAME->text().isEmpty() || txt_ID->text().trimmed().isEmpty() || !handicap) {
            Ui::Beep();
            return;
        }
        try {
            auto db = dao::Database::Open(DatabaseFile);
            PlayerRegistration::RegisterSeasonHandicap(*db, roundedOrZero(txt_ID->text()), SeasonID, *handicap);
        } catch (const dao::DbError&) {
            // Nothing stored: the entry stays open for another try or a cancel.
            Ui::Beep();
            Txt_HCP[0]->setFocus();
            return;
        }
        closeEntry();
        CurHCP = *handicap;
        // The cell is still the one Pct_ADD_Click had checked, so the interrupted placing is
        // completed there without asking again.
        Nyuryoku();
        Nextcell();
    }
}

void Form_Player::VSc_Sen_Change(int Index)
{
    // The bar writes into the box, but a typed number does not move the bar. Only the box counts
    // when the entry is confirmed.
    if (Index == 1)
        Txt_HCP[0]->setText(NumberForms::blankSigned(VSc_Sen[1]->Value()));
}
