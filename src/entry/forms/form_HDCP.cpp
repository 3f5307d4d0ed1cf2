/*
 * Runs the window that lists the season handicaps and lets the user add, change and delete them.
 * The window is either browsing or entering, and entering_ holds which; setEntering switches the
 * grid, the buttons and the way out together. Cmd_Add_Click first stores the pending row and
 * changes the mode only if that succeeds. A stored row passes pendingSeasonRefusal, and a refusal
 * there or from the database ends in the same message. The menu items call the same procedures as
 * the buttons, so both ways follow the same rules.
 */
#include "entry/forms/form_HDCP.h"

#include "entry/RegistryRules.h"
#include "entry/forms/Form_NewPlayer.h"
#include "entry/forms/form_srs.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/gui/UserInterface.h"
#include "platform/gui/data/DataControl.h"
#include "platform/gui/data/DataGrid.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace {

// Grid columns: caption, field (empty: the unbound first column), width in twips.
struct ColumnDesign {
    const char* caption;
    const char* field;
    double width;
};
// The order matters beyond the display: MarkedColumns and the SetCol calls in Cmd_Add_Click
// address columns by their index here, counting the unbound one as 0. Inserting a column means
// adjusting both.
const ColumnDesign Columns[] = {
    {"", "", 240},
    {"ID", "ID", 540},
    {"S_ID", "シーズンID", 600},
    {"シーズン時期", "シーズン時期", 1320},
    {"選手ID", "選手ID", 720},
    {"選手名", "選手名", 1560},
    {"ハンデ", "ハンデ", 720},
};
// The columns under the "▼" marks: season ID, player ID, handicap.
const int MarkedColumns[] = {2, 4, 6};

constexpr double FrameLeft = 120, FrameTop = 720;
constexpr double GridLeft = 120, GridTop = 480; // inside the frame
constexpr double SelectorWidth = 195;           // the grid's record selectors

}

form_HDCP::form_HDCP()
    : ChildForm({.name = QStringLiteral("form_HDCP"),
                 .caption = QStringLiteral("シーズン名・選手名・ハンデキャップの追加・変更"),
                 .positionPrefix = QStringLiteral("hdcp"),
                 .clientWidth = 8880,
                 .clientHeight = 5760})
{
    buildControls();
    buildMenus();
}

void form_HDCP::buildControls()
{
    auto label = [this](const QString& name, const QString& text, double l, double t, double w, double h) {
        auto* lbl = AddControl<QLabel>(name);
        lbl->setText(text);
        lbl->setWordWrap(true);
        Twips::Place(lbl, l, t, w, h);
        return lbl;
    };
    label(QStringLiteral("Label1"),
          QStringLiteral("新たにハンデを登録する場合は、▼ マークの下　（シリーズIDと選手ID、ハンデ）のみ入力ください。"),
          120, 120, 8640, 480);

    Data_HDCP = new DataControl(this, QStringLiteral("Data_HDCP"));
    Data_HDCP->SetRecordSource(QStringLiteral("選手名とHDCP"));

    // The seven columns add up to 5700 twips, so the grid becomes 195 + 300 + 5700 = 6195 wide.
    // The frame and the button column to its right are derived from this figure.
    double gridWidth = SelectorWidth + 300; // room for the scroll bar
    for (const ColumnDesign& c : Columns)
        gridWidth += c.width;
    Frame1 = AddControl<QGroupBox>(QStringLiteral("Frame1"));
    Frame1->setTitle(QStringLiteral("追加・変更"));
    Twips::Place(Frame1, FrameLeft, FrameTop, gridWidth + 2 * GridLeft, 3420);

    DBG_hdcp = new DataGrid(Frame1);
    DBG_hdcp->setObjectName(QStringLiteral("DBG_hdcp"));
    DBG_hdcp->SetDataSource(Data_HDCP);
    for (const ColumnDesign& c : Columns)
        DBG_hdcp->AddColumn(QString::fromUtf8(c.caption), QString::fromUtf8(c.field), c.width);
    // The grid starts in the browsing state that matches entering_ = false. setEntering later
    // switches updating and adding but leaves deleting alone, so rows can be deleted in both
    // modes.
    DBG_hdcp->SetAllowUpdate(false);
    DBG_hdcp->SetAllowAddNew(false);
    DBG_hdcp->SetAllowDelete(true);
    Twips::Place(DBG_hdcp, GridLeft, GridTop, gridWidth, 2820);

    // The marks stand above the middles of their columns.
    for (int i = 0; i < 3; ++i) {
        double left = GridLeft + SelectorWidth;
        for (int c = 0; c < MarkedColumns[i]; ++c)
            left += Columns[c].width;
        // For the season ID the columns before it end at 120 + 195 + 240 + 540 = 1095, its middle
        // is 1095 + 300 = 1395, and the 300 wide label starts at 1245.
        const double middle = left + Columns[MarkedColumns[i]].width / 2;
        Lbl_mark[i] = new QLabel(Frame1);
        Lbl_mark[i]->setObjectName(ControlName(QStringLiteral("Lbl_mark"), i));
        Lbl_mark[i]->setText(QStringLiteral("▼"));
        Lbl_mark[i]->setAlignment(Qt::AlignCenter);
        Twips::Place(Lbl_mark[i], middle - 150, GridTop - 255, 300, 240);
    }

    const double right = FrameLeft + gridWidth + 2 * GridLeft + 180;
    // What is left of the client width after a margin of 120: right is 6735, so the buttons are
    // 8880 - 120 - 6735 = 2025 twips wide. A wider grid column narrows them by the same amount.
    const double buttonWidth = 8880 - 120 - right;
    const std::array<QString, 3> addCaptions{QStringLiteral("新ハンデ入力"), QStringLiteral("データ変更"),
                                             QStringLiteral("入力完了")};
    const std::array<double, 3> addTop{FrameTop + 120, FrameTop + 660, FrameTop + 120};
    // The finish button lies over the other two: 495 + a gap of 45 + 495 = 1035. That works
    // because setEntering shows either the pair or the finish button, not both.
    const std::array<double, 3> addHeight{495, 495, 1035};
    for (int i = 0; i < 3; ++i) {
        Cmd_Add[i] = AddControl<QPushButton>(QStringLiteral("Cmd_Add"), i);
        Cmd_Add[i]->setText(addCaptions[i]);
        Twips::Place(Cmd_Add[i], right, addTop[i], buttonWidth, addHeight[i]);
        QObject::connect(Cmd_Add[i], &QPushButton::clicked, this, [this, i] { Cmd_Add_Click(i); });
    }
    // Nothing is being entered yet, so there is nothing to finish; setEntering(true) brings the
    // button up.
    Cmd_Add[2]->hide();
    const std::array<QString, 2> newCaptions{QStringLiteral("選手名"), QStringLiteral("シーズン名")};
    for (int i = 0; i < 2; ++i) {
        Cmd_New[i] = AddControl<QPushButton>(QStringLiteral("Cmd_New"), i);
        Cmd_New[i]->setText(newCaptions[i]);
        Twips::Place(Cmd_New[i], right, FrameTop + 1500 + i * 540, buttonWidth, 495);
        QObject::connect(Cmd_New[i], &QPushButton::clicked, this, [this, i] { Cmd_New_Click(i); });
    }
    cmd_back = AddControl<QPushButton>(QStringLiteral("cmd_back"));
    cmd_back->setText(QStringLiteral("戻　る"));
    Twips::Place(cmd_back, right, FrameTop + 3420 - 495, buttonWidth, 495);
    QObject::connect(cmd_back, &QPushButton::clicked, this, [this] { cmd_back_Click(); });

    const double notesTop = FrameTop + 3420 + 120;
    QLabel* caution = label(QStringLiteral("Label2"), QStringLiteral("※　注意　※"), 120, notesTop, 2400, 255);
    QFont bold = caution->font();
    bold.setBold(true);
    caution->setFont(bold);
    const QString notes[] = {
        QStringLiteral("ハンデキャップは、これ以降入力されるデータに適用されます。"),
        QStringLiteral("  これまでの記録は変更されません。"),
        QStringLiteral("ここで変更されたシリーズ名や選手名は、全てのデータに反映されます。"),
        QStringLiteral("  たとえば、選手名を一カ所でも変更すると、 その選手の全ての記録の選手名が変更されます。"),
    };
    for (int i = 0; i < 4; ++i)
        label(ControlName(QStringLiteral("Label3"), i), notes[i], 120, notesTop + 270 * (i + 1), 8640, 255)
            ->setWordWrap(false);

    // Every refusal of a handicap row, by the check or by the table, says the
    // same: the row names a season or a player that is not registered.
    Data_HDCP->SetRowCheck([this] { return pendingSeasonRefusal(); });
    // The text of the database error is left unused and the window's own message is shown in its
    // place.
    QObject::connect(Data_HDCP, &DataControl::Error, this, [](const QString&, int& Response) {
        Response = 0;
        Ui::MsgBox(RefusedRowMessage());
    });

    // The everybody row keeps its name here too (the name column edits the player).
    QObject::connect(DBG_hdcp, &DataGrid::BeforeColUpdate, this, [this](int col, const QString& text, int& Cancel) {
        // Only edits of the name column are checked here; a wrong season ID is caught later, when
        // the whole row is stored.
        const bool nameColumn = DBG_hdcp->ColumnField(col).compare(QStringLiteral("選手名"), Qt::CaseInsensitive) == 0;
        if (RegistryRules::IsEverybodyRow(Data_HDCP->Value(QStringLiteral("選手ID"))) && nameColumn) {
            Cancel = 1;
            Ui::Beep();
            Ui::MsgBox(RegistryRules::EverybodyRowMessage());
            return;
        }
        // Any other player's name must still pass the registry's rule for names. Cancel rejects
        // the edit before the message tells the user why.
        if (nameColumn)
            if (const std::optional<QString> refusal = RegistryRules::PlayerValueRefusal(QStringLiteral("選手名"), text)) {
                Cancel = 1;
                Ui::Beep();
                Ui::MsgBox(*refusal);
            }
    });
}

void form_HDCP::buildMenus()
{
    menu_database = AddMenu(QStringLiteral("menu_database"), QStringLiteral("データベース(&D)"));
    const std::array<QString, 3> hdcpCaptions{QStringLiteral("ハンデの追加"), QStringLiteral("ハンデの変更"),
                                              QStringLiteral("ハンデの追加・変更の終了")};
    for (int i = 0; i < 3; ++i)
        menu_hdcp[i] = AddMenuItem(menu_database, QStringLiteral("menu_hdcp"), hdcpCaptions[i],
                                   [this, i] { menu_hdcp_Click(i); }, i);
    // Matches the hidden finish button: finishing becomes available only through
    // setEntering(true).
    menu_hdcp[2]->setEnabled(false);
    AddMenuSeparator(menu_database, QStringLiteral("menu_line1"));
    const std::array<QString, 2> addCaptions{QStringLiteral(" 選 手 名　の追加・変更"),
                                             QStringLiteral("シーズン名の追加・変更")};
    for (int i = 0; i < 2; ++i)
        menu_add[i] = AddMenuItem(menu_database, QStringLiteral("menu_add"), addCaptions[i],
                                  [this, i] { menu_add_Click(i); }, i);
    menu_OK = AddMenuCommand(QStringLiteral("menu_OK"), QStringLiteral("戻る(&X)"), [this] { menu_OK_Click(); });
}

// One text for the row check, the Error handler and the catch blocks, so that the user reads the
// same words whichever of them refuses the row.
QString form_HDCP::RefusedRowMessage()
{
    return QStringLiteral("入力した選手IDに誤りがあります");
}

void form_HDCP::Form_Load()
{
    // A database failure is reported here and not passed on, so loading the window still
    // completes.
    try {
        Data_HDCP->Refresh();
    } catch (const dao::DbError& e) {
        DataControl::ReportDatabaseFailure(e);
    }
}

// The season the pending row names exists: the table refuses a handicap of an
// unknown player by itself, but not one of an unknown season.
QString form_HDCP::pendingSeasonRefusal() const
{
    // An empty result means that the row may go on. A missing season, or one that is no whole
    // number such as "12a", is refused before any query runs.
    const QVariant season = Data_HDCP->Value(QStringLiteral("シーズンID"));
    bool number = false;
    const qlonglong id = season.toLongLong(&number);
    if (season.isNull() || !number)
        return RefusedRowMessage();
    // Without an open database the season cannot be looked up; the check then refuses nothing and
    // leaves the outcome to the store itself.
    auto db = Data_HDCP->Database();
    if (!db)
        return QString();
    auto rs = db->OpenRecordset(QStringLiteral("SELECT シーズンID FROM シーズン WHERE シーズンID = %1").arg(id),
                                dao::RecordsetType::Snapshot);
    // At the end right after opening means that the query found no row, so the season is not
    // registered.
    return rs->AtEOF() ? RefusedRowMessage() : QString();
}

void form_HDCP::storeAndMoveLast()
{
    // Storing first: a list without rows has no last row to move to, but may
    // have a new row to store.
    Data_HDCP->UpdateRecord();
    // The count is read after the store, so the first row ever entered is already in it. If
    // UpdateRecord throws, this is not reached and the caller reports the refusal.
    if (Data_HDCP->RowCount() > 0)
        Data_HDCP->MoveLast();
}

// Switches everything that both entering modes have in common. The add and change menu items
// differ between the two modes, so Cmd_Add_Click sets them itself.
void form_HDCP::setEntering(bool on)
{
    entering_ = on;
    DBG_hdcp->SetAllowUpdate(on);
    DBG_hdcp->SetAllowAddNew(on);
    Cmd_Add[0]->setVisible(!on);
    Cmd_Add[1]->setVisible(!on);
    Cmd_Add[2]->setVisible(on);
    cmd_back->setEnabled(!on);
    menu_OK->setEnabled(!on);
    menu_hdcp[2]->setEnabled(on);
}

void form_HDCP::Cmd_Add_Click(int Index)
{
    if (Index < 0 || Index > 2)
        return;
    try {
        // The data first: a refusal leaves the window in the mode it was in.
        if (Index == 2 && !entering_)
            return;
        // Throws when the row is refused. Since the mode, the buttons and the menus are touched
        // only below, the catch can simply return and the user goes on correcting the row.
        storeAndMoveLast();
    } catch (const dao::DbError&) {
        Ui::MsgBox(RefusedRowMessage());
        return;
    }
    // Finishing leaves both entering modes at once, so both menu items come back, whichever of
    // them had been disabled.
    if (Index == 2) {
        setEntering(false);
        menu_hdcp[0]->setEnabled(true);
        menu_hdcp[1]->setEnabled(true);
        HdcpEntryMode = Finished;
        return;
    }
    setEntering(true);
    // The other mode's menu item stays as it was, so the user can pass from
    // adding to changing and back without finishing.
    menu_hdcp[Index]->setEnabled(false);
    HdcpEntryMode = Index == 0 ? Adding : Changing;
    // Adding starts in the season ID, the first value a new row needs; changing starts in the
    // handicap. The grid then takes the focus, as the button just clicked has been hidden.
    DBG_hdcp->SetCol(Index == 0 ? 2 : 6);
    DBG_hdcp->setFocus();
}

// Neither button is switched off while a row is being entered, so a player or season can be
// registered in the middle of an entry. Other indexes do nothing.
void form_HDCP::Cmd_New_Click(int Index)
{
    if (Index == 0)
        Form_NewPlayer::instance().Show();
    else if (Index == 1)
        form_srs::instance().Show();
}

void form_HDCP::cmd_back_Click()
{
    // menu_OK_Click calls this directly, so the button's state is tested here too. It is disabled
    // while entering, which makes the user finish the row first.
    if (!cmd_back->isEnabled())
        return;
    Unload();
}

void form_HDCP::Form_QueryUnload(int& Cancel)
{
    // Closed by its frame while adding or changing, the row being entered is
    // stored first; a refused row keeps the window open.
    if (!entering_ || !Data_HDCP->IsOpen())
        return;
    // entering_ stays set after a refusal, so the window remains in its mode with the row still
    // open to correction.
    try {
        Data_HDCP->UpdateRecord();
    } catch (const dao::DbError&) {
        Ui::MsgBox(RefusedRowMessage());
        Cancel = 1;
    }
}
