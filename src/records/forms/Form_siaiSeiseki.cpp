/*
 * Turns three choices, a player name, a sort direction and a column index, into one statement that
 * fills the grid. The name comes from a text box that follows the player navigator, the direction
 * from the radio buttons and the index from a button or its matching menu item. Only
 * Cmd_what_Click runs the statement, so moving to another player or switching the direction leaves
 * the shown list as it is until a column is chosen again. The player rows are loaded separately,
 * in Form_Load.
 */
#include "records/forms/Form_siaiSeiseki.h"

#include "platform/db/Database.h"
#include "platform/gui/data/DataControl.h"
#include "platform/gui/data/DataGrid.h"
#include "records/MatchStatistics.h"

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Shared by both data controls and by the connection opened in Cmd_what_Click, so the names and
// the statistics come from the same file.
const QString DatabaseFile = QStringLiteral("skorvik.mdb");

// One grid column. The field has to match a column name of the statement's result and may differ
// from the caption: "ST/G" shows ST最大 and "SP/G" shows SP最大.
struct GridColumn {
    const char16_t* caption;
    const char16_t* field;
    double width;
};
// Widths in twips; together with the record selector and the vertical scroll
// bar they fit the grid, so that 試合ID is seen without scrolling sideways.
const GridColumn Columns[] = {
    {u"選手名", u"選手名", 1200}, {u"試合日", u"試合日", 1040}, {u"Ｇ数", u"Ｇ数", 460},
    {u"上位計", u"上位計", 660},  {u"得点計", u"得点計", 700},  {u"最高点", u"最高点", 700},
    {u"ST計", u"ST計", 560},      {u"ST/G", u"ST最大", 600},    {u"SP計", u"SP計", 560},
    {u"SP/G", u"SP最大", 600},    {u"試合ID", u"試合ID", 600},
};

// Both tables run in the same order, and the position is the Index handed to MatchStatistics.
// Reordering one without the other would make a button and its menu item sort differently.
const char16_t* const WhatCaptions[7] = {u"上位", u"得点", u"最高点", u"ST計", u"ST/G", u"SP計", u"SP/G"};
const char16_t* const WhatMenus[7] = {
    u"上位数で並べ替え実行", u"得点計で並び替え実行", u"最高点で並び替え実行", u"ストライク合計で並び替え実行",
    u"１ゲームストライク数で並び替え実行", u"スペア合計で並び替え実行", u"１ゲームスペア数で並び替え実行",
};

} // namespace

Form_siaiSeiseki::Form_siaiSeiseki()
    : ChildForm({.name = QStringLiteral("Form_siaiSeiseki"),
                 .caption = QStringLiteral("試合単位の統計"),
                 .positionPrefix = QStringLiteral("siai_sei"),
                 .clientWidth = 8400,
                 .clientHeight = 5700})
{
    buildControls();
    buildMenus();
}

// The row is laid out edge to edge in twips: the left arrows end at 480 + 360 = 840, where the
// name begins, and the name ends at 840 + 2400 = 3240, where the right arrows begin.
void Form_siaiSeiseki::buildControls()
{
    // The player chooser: its move buttons either side of the name.
    Data_Sensyu = new DataControl(this, QStringLiteral("Data_Sensyu"));
    Data_Sensyu->SetDatabaseName(DatabaseFile);
    Data_Sensyu->SetRecordSource(QStringLiteral("選手"));
    Data_Sensyu->SetRecordsetType(dao::RecordsetType::Snapshot);
    const char16_t* arrows[4] = {u"|◀", u"◀", u"▶", u"▶|"};
    const double arrowLeft[4] = {120, 480, 3240, 3600};
    for (int i = 0; i < 4; ++i) {
        Sensyu_move[i] = AddControl<QPushButton>(QStringLiteral("Data_Sensyu_move"), i);
        Sensyu_move[i]->setText(QString::fromUtf16(arrows[i]));
        // A click on an arrow leaves the keyboard focus where it was.
        Sensyu_move[i]->setFocusPolicy(Qt::NoFocus);
        Twips::Place(Sensyu_move[i], arrowLeft[i], 120, 360, 345);
    }
    Txt_Sensyu = AddControl<QLineEdit>(QStringLiteral("Txt_Sensyu"));
    Txt_Sensyu->setReadOnly(true);
    Twips::Place(Txt_Sensyu, 840, 120, 2400, 345);
    Data_Sensyu->BindTextBox(Txt_Sensyu, QStringLiteral("選手名"), BindMode::Display);
    // A list without rows has nowhere to move: the buttons then do nothing.
    for (int i = 0; i < 4; ++i)
        connect(Sensyu_move[i], &QPushButton::clicked, this, [this, i] {
            // Database errors are caught inside the slot because an exception must not travel out
            // through Qt's event loop.
            try {
                if (!Data_Sensyu->IsOpen() || Data_Sensyu->RowCount() == 0)
                    return;
                switch (i) {
                case 0: Data_Sensyu->MoveFirst(); break;
                case 1: Data_Sensyu->MovePrevious(); break;
                case 2: Data_Sensyu->MoveNext(); break;
                default: Data_Sensyu->MoveLast(); break;
                }
            } catch (const dao::DbError& e) {
                DataControl::ReportDatabaseFailure(e);
            }
        });

    Frame_sort = AddControl<QGroupBox>(QStringLiteral("Frame_sort"));
    Twips::Place(Frame_sort, 4200, 30, 1800, 480);
    // The frame is the parent of both radio buttons, which makes them exclude each other; their
    // positions are relative to it.
    Opt_sort[0] = new QRadioButton(QStringLiteral("昇順"), Frame_sort);
    Opt_sort[1] = new QRadioButton(QStringLiteral("降順"), Frame_sort);
    for (int i = 0; i < 2; ++i) {
        Opt_sort[i]->setObjectName(ControlName(QStringLiteral("Opt_sort"), i));
        Twips::Place(Opt_sort[i], 120 + i * 840, 150, 780, 270);
    }
    // Descending is the starting order; buildMenus ticks the matching menu item, and the two have
    // to agree.
    Opt_sort[1]->setChecked(true);

    cmd_back = AddControl<QPushButton>(QStringLiteral("cmd_back"));
    cmd_back->setText(QStringLiteral("戻　る (&C)"));
    Twips::Place(cmd_back, 7080, 90, 1200, 405);
    connect(cmd_back, &QPushButton::clicked, this, [this] { cmd_back_Click(); });

    for (int i = 0; i < 7; ++i) {
        Cmd_what[i] = AddControl<QPushButton>(QStringLiteral("Cmd_what"), i);
        Cmd_what[i]->setText(QString::fromUtf16(WhatCaptions[i]));
        Twips::Place(Cmd_what[i], 120 + i * 1170, 600, 1110, 375);
        connect(Cmd_what[i], &QPushButton::clicked, this, [this, i] { Cmd_what_Click(i); });
    }

    // No record source is set here, since the statement depends on choices made later in
    // Cmd_what_Click.
    Data_Siai = new DataControl(this, QStringLiteral("Data_Siai"));
    Data_Siai->SetDatabaseName(DatabaseFile);
    Data_Siai->SetRecordsetType(dao::RecordsetType::Snapshot);
    DBGrid1 = AddControl<DataGrid>(QStringLiteral("DBGrid1"));
    DBGrid1->SetDataSource(Data_Siai);
    for (const GridColumn& c : Columns) {
        DBGrid1->AddColumn(QString::fromUtf16(c.caption), QString::fromUtf16(c.field), c.width);
        const int col = DBGrid1->ColumnCount() - 1;
        // The name and the date, columns 0 and 1, keep the default alignment; the figures from
        // column 2 on are right-aligned so their digits line up.
        if (col > 1)
            DBGrid1->SetColumnAlignment(col, Qt::AlignRight | Qt::AlignVCenter);
    }
    DBGrid1->SetAllowUpdate(false);
    DBGrid1->SetAllowAddNew(false);
    DBGrid1->SetAllowDelete(false);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The column widths add up to 7680 twips, which leaves 480 of the 8160 for the record selector
    // and the scroll bar. Widening a column uses up that reserve.
    Twips::Place(DBGrid1, 120, 1080, 8160, 4500);
}

void Form_siaiSeiseki::buildMenus()
{
    menu_file = AddMenu(QStringLiteral("menu_file"), QStringLiteral("ファイル(&F)"));
    menu_off = AddMenuItem(menu_file, QStringLiteral("menu_off"), QStringLiteral("戻る(&X)"), [this] { menu_off_Click(); });
    menu_edit = AddMenu(QStringLiteral("menu_edit"), QStringLiteral("編集(&E)"));
    menu_sort[0] = AddMenuItem(menu_edit, QStringLiteral("menu_sort"), QStringLiteral("昇順で並べる"),
                               [this] { menu_sort_Click(0); }, 0);
    menu_sort[1] = AddMenuItem(menu_edit, QStringLiteral("menu_sort"), QStringLiteral("降順で並べる"),
                               [this] { menu_sort_Click(1); }, 1);
    // The two items are not in an action group, so menu_sort_Click has to keep exactly one of them
    // ticked.
    for (QAction* item : menu_sort)
        item->setCheckable(true);
    menu_sort[1]->setChecked(true);
    AddMenuSeparator(menu_edit, QStringLiteral("menu_line"));
    for (int i = 0; i < 7; ++i)
        menu_what[i] = AddMenuItem(menu_edit, QStringLiteral("menu_what"), QString::fromUtf16(WhatMenus[i]),
                                   [this, i] { Cmd_what_Click(i); }, i);
}

void Form_siaiSeiseki::Form_Load()
{
    // A failed load is reported and the window still opens; the arrows check IsOpen before they
    // move.
    try {
        Data_Sensyu->Refresh();
    } catch (const dao::DbError& e) {
        DataControl::ReportDatabaseFailure(e);
    }
}

// Serves the seven buttons and the seven menu items alike. A failure while opening, building the
// statement or refreshing is reported and ends the call before the grid is shown.
void Form_siaiSeiseki::Cmd_what_Click(int Index)
{
    const bool descending = Opt_sort[1]->isChecked();
    try {
        auto db = dao::Database::Open(DatabaseFile);
        // The new source has to be set before Refresh, which runs it.
        Data_Siai->SetRecordSource(MatchStatistics::ListStatementFor(*db, Index, descending, Txt_Sensyu->text()));
        Data_Siai->Refresh();
    } catch (const dao::DbError& e) {
        DataControl::ReportDatabaseFailure(e);
        return;
    }
    DBGrid1->show();
}

// Sets the direction for the next list without running it. The radio buttons are changed too
// because Cmd_what_Click reads the direction from them, not from the menu.
void Form_siaiSeiseki::menu_sort_Click(int Index)
{
    menu_sort[1 - Index]->setChecked(false);
    // A checkable action toggles itself when chosen, so picking the item already ticked would
    // clear it; this sets the tick again.
    menu_sort[Index]->setChecked(true);
    Opt_sort[1 - Index]->setChecked(false);
    Opt_sort[Index]->setChecked(true);
}

void Form_siaiSeiseki::cmd_back_Click()
{
    Unload();
}

void Form_siaiSeiseki::menu_off_Click()
{
    cmd_back_Click();
}
