/*
 * Collects the identity of a night's match, from its ID and date to season and venue, and opens
 * the lineup window once it is accepted. A new match draws an ID and enables the boxes; spinners
 * and lists fill them, and the confirm command passes their texts to NightIdentity for checking
 * and storing. The season and venue lists run in parallel as index 0 and 1, each with a data
 * control and a quick add tracked in adding_. Closing stores what the lists still hold and, after
 * a close by the frame, brings back the launcher.
 */
#include "entry/forms/Form_Siai.h"

#include "entry/NightIdentity.h"
#include "entry/forms/Form_Player.h"
#include "entry/forms/NightSetupOpener.h"
#include "entry/forms/RisingScrollBar.h"
#include "platform/db/Database.h"
#include "platform/gui/UserInterface.h"
#include "platform/gui/data/ColumnSizing.h"
#include "platform/gui/data/DataControl.h"
#include "platform/gui/data/DataGrid.h"
#include "platform/text/Format.h"
#include "platform/text/NumberForms.h"
#include "shared/SharedState.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>

namespace {

const QString DatabaseFile = QStringLiteral("skorvik.mdb");

// The name column that a quick add of a season (0) or a venue (1) fills.
QString nameFieldOf(int index)
{
    return index == 0 ? QStringLiteral("シーズン名") : QStringLiteral("会場名");
}

}

Form_Siai::Form_Siai()
    : ChildForm({.name = QStringLiteral("Form_Siai"),
                 .caption = QStringLiteral("試合データ設定"),
                 .positionPrefix = QStringLiteral("siai"),
                 .clientWidth = 8115,
                 .clientHeight = 3135})
{
    buildControls();
    buildMenus();
}

void Form_Siai::buildControls()
{
    // Creates a label at its array index and returns it, so that a single one can be adjusted
    // afterwards, as the unit labels are.
    auto label = [this](int i, const QString& text, double l, double t, double w, double h) {
        Label1[i] = AddControl<QLabel>(QStringLiteral("Label1"), i);
        Label1[i]->setText(text);
        Label1[i]->setWordWrap(true);
        Twips::Place(Label1[i], l, t, w, h);
        return Label1[i];
    };
    auto box = [this](int i, double l, double t, double w) {
        Txt_Siai[i] = AddControl<QLineEdit>(QStringLiteral("Txt_Siai"), i);
        Twips::Place(Txt_Siai[i], l, t, w, 315);
        return Txt_Siai[i];
    };

    // First in the tab order: the night starts with a new match.
    Cmd_New = AddControl<QPushButton>(QStringLiteral("Cmd_New"));
    Cmd_New->setText(QStringLiteral("新しい試合の登録   (&New Game)"));
    Twips::Place(Cmd_New, 120, 120, 4005, 420);

    label(0, QStringLiteral("通算試合ID"), 120, 660, 1110, 300);
    box(0, 1260, 630, 1000);

    label(2, QStringLiteral("試合日"), 120, 1080, 1110, 300);
    box(2, 1260, 1050, 540);
    box(3, 2355, 1050, 330);
    box(4, 3240, 1050, 330);
    const std::array<double, 3> spinLeft{1800, 2685, 3570};
    const std::array<QString, 3> units{QStringLiteral("　年　"), QStringLiteral("　月　"), QStringLiteral("　日　")};
    for (int i = 0; i < 3; ++i) {
        VSc_ymd[i] = AddControl<RisingScrollBar>(QStringLiteral("VSc_ymd"), i);
        Twips::Place(VSc_ymd[i], spinLeft[i], 1050, 225, 315);
        // The units use labels 3 to 5. A spinner is 225 twips wide and its unit starts where it
        // ends: the year spinner at 1800 puts its label at 2025.
        QLabel* unit = label(3 + i, units[i], spinLeft[i] + 225, 1080, 330, 300);
        unit->setAlignment(Qt::AlignCenter);
        unit->setWordWrap(false);
    }
    VSc_ymd[0]->SetRange(NightIdentity::FirstYear, NightIdentity::LastYear);
    VSc_ymd[1]->SetRange(1, 12);
    VSc_ymd[2]->SetRange(1, 31);
    // Ranges and start values are set before Change is connected in the loop below, so they run no
    // handler and the date boxes stay empty until a new match begins.
    VSc_ymd[0]->SetValue(2000);
    VSc_ymd[1]->SetValue(1);
    VSc_ymd[2]->SetValue(1);
    for (int i = 0; i < 3; ++i) {
        VSc_ymd[i]->setSingleStep(1);
        VSc_ymd[i]->setPageStep(1);
        QObject::connect(VSc_ymd[i], &RisingScrollBar::Change, this, [this, i] { VSc_ymd_Change(i); });
    }

    label(7, QStringLiteral("シーズン中の　試合番号"), 120, 1440, 1110, 480);
    // The user changes the match number through the scroll bar; the box itself takes no typing.
    box(6, 1260, 1500, 600)->setReadOnly(true);
    HSc_siai = AddControl<QScrollBar>(QStringLiteral("HSc_siai"));
    HSc_siai->setOrientation(Qt::Horizontal);
    HSc_siai->setRange(1, 999);
    HSc_siai->setSingleStep(1);
    HSc_siai->setPageStep(10);
    HSc_siai->setValue(1);
    Twips::Place(HSc_siai, 1920, 1530, 2205, 255);
    QObject::connect(HSc_siai, &QScrollBar::valueChanged, this, [this] { HSc_siai_Change(); });

    label(1, QStringLiteral("シーズン"), 120, 2040, 1110, 300);
    box(1, 1260, 2010, 600);
    label(6, QStringLiteral("会 場"), 2100, 2040, 660, 300)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box(5, 2880, 2010, 600);

    cmd_siaiOK = AddControl<QPushButton>(QStringLiteral("cmd_siaiOK"));
    cmd_siaiOK->setText(QStringLiteral("試合日設定ＯＫ (&Go)"));
    Twips::Place(cmd_siaiOK, 120, 2520, 2400, 480);
    cmd_back = AddControl<QPushButton>(QStringLiteral("cmd_back"));
    cmd_back->setText(QStringLiteral("戻　る (&C)"));
    Twips::Place(cmd_back, 2640, 2520, 1485, 480);

    // The two lists, each with its quick add below it.
    data_srs = new DataControl(this, QStringLiteral("data_srs"));
    data_srs->SetRecordSource(QStringLiteral("シーズン降順"));
    Data_kaijo = new DataControl(this, QStringLiteral("Data_kaijo"));
    Data_kaijo->SetRecordSource(QStringLiteral("会場"));

    DBGrid1 = AddControl<DataGrid>(QStringLiteral("DBGrid1"));
    DBGrid1->SetDataSource(data_srs);
    DBGrid1->AddColumn(QStringLiteral("シーズンID"), QStringLiteral("シーズンID"), 1020);
    DBGrid1->AddColumn(QStringLiteral("シーズン時期"), QStringLiteral("シーズン時期"), 1200);
    DBGrid1->AddColumn(QStringLiteral("シーズン名"), QStringLiteral("シーズン名"), 1050);
    Twips::Place(DBGrid1, 4230, 120, 3765, 1170);
    DBGrid2 = AddControl<DataGrid>(QStringLiteral("DBGrid2"));
    DBGrid2->SetDataSource(Data_kaijo);
    DBGrid2->AddColumn(QStringLiteral("会場ID"), QStringLiteral("会場ID"), 1020);
    DBGrid2->AddColumn(QStringLiteral("会場名"), QStringLiteral("会場名"), 2250);
    Twips::Place(DBGrid2, 4230, 1680, 3765, 1050);
    // The names take the room the lists have; every text shows whole.
    ColumnSizing::FitToTexts(DBGrid1, 2);
    ColumnSizing::FitToTexts(DBGrid2, 1);

    const std::array<QString, 2> addCaption{QStringLiteral("シーズン追加"), QStringLiteral("会場追加")};
    const std::array<double, 2> addTop{1320, 2760};
    for (int i = 0; i < 2; ++i) {
        DataGrid* grid = i == 0 ? DBGrid1 : DBGrid2;
        // Stored rows can be edited in place, but a new row comes only through the quick add, and
        // neither list allows deleting.
        grid->SetAllowUpdate(true);
        grid->SetAllowAddNew(false);
        grid->SetAllowDelete(false);
        grid->SetEditOnClick(true);
        // The edit made in place is stored when the list is left.
        QObject::connect(grid, &DataGrid::LostFocus, this, [this, i] { storePending(source(i)); });

        Cmd_Add[i] = AddControl<QPushButton>(QStringLiteral("Cmd_Add"), i);
        Cmd_Add[i]->setText(addCaption[i]);
        Twips::Place(Cmd_Add[i], 4230, addTop[i], 1200, 315);
        Txt_ADD[i] = AddControl<QLineEdit>(QStringLiteral("Txt_ADD"), i);
        Twips::Place(Txt_ADD[i], 5490, addTop[i], 1830, 315);
        Txt_ADD[i]->hide();
        // Edit mode ties the box to the name field of the list's row, unlike the ID boxes bound
        // further down, which only display.
        source(i)->BindTextBox(Txt_ADD[i], nameFieldOf(i), BindMode::Edit);
        Cmd_Add_OK[i] = AddControl<QPushButton>(QStringLiteral("Cmd_Add_OK"), i);
        Cmd_Add_OK[i]->setText(QStringLiteral("Ｏ Ｋ"));
        Twips::Place(Cmd_Add_OK[i], 7380, addTop[i], 615, 315);
        Cmd_Add_OK[i]->hide();
        QObject::connect(Cmd_Add[i], &QPushButton::clicked, this, [this, i] { Cmd_Add_Click(i); });
        QObject::connect(Cmd_Add_OK[i], &QPushButton::clicked, this, [this, i] { Cmd_Add_OK_Click(i); });
    }
    // The ID boxes show the lists' current rows; typing into them changes no stored row.
    data_srs->BindTextBox(Txt_Siai[1], QStringLiteral("シーズンID"), BindMode::Display);
    Data_kaijo->BindTextBox(Txt_Siai[5], QStringLiteral("会場ID"), BindMode::Display);

    QObject::connect(Cmd_New, &QPushButton::clicked, this, [this] { Cmd_New_Click(); });
    QObject::connect(cmd_siaiOK, &QPushButton::clicked, this, [this] { cmd_siaiOK_Click(); });
    QObject::connect(cmd_back, &QPushButton::clicked, this, [this] { cmd_back_Click(); });

    // Tab order: the new-match command, the boxes in reading order, the lists, the commands.
    QWidget* order[] = {Cmd_New, Txt_Siai[0], Txt_Siai[2], VSc_ymd[0], Txt_Siai[3], VSc_ymd[1],
                        Txt_Siai[4], VSc_ymd[2], Txt_Siai[6], HSc_siai, Txt_Siai[1], Txt_Siai[5],
                        cmd_siaiOK, cmd_back, DBGrid1, Cmd_Add[0], Txt_ADD[0], Cmd_Add_OK[0],
                        DBGrid2, Cmd_Add[1], Txt_ADD[1], Cmd_Add_OK[1]};
    // Neighbours in the array are chained pair by pair, so a new control needs an entry there to
    // get its place in the tab order.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void Form_Siai::buildMenus()
{
    // The menu entries call the same handlers as the buttons, so the enabled checks at the top of
    // those handlers cover both ways in.
    menu_file = AddMenu(QStringLiteral("menu_file"), QStringLiteral("ファイル(&F)"));
    menu_newgame = AddMenuItem(menu_file, QStringLiteral("menu_newgame"), QStringLiteral("新しい試合の登録(&N)"),
                               [this] { Cmd_New_Click(); });
    menu_OK = AddMenuItem(menu_file, QStringLiteral("menu_OK"), QStringLiteral("試合日設定ＯＫ(&G)"),
                          [this] { cmd_siaiOK_Click(); });
    AddMenuSeparator(menu_file, QStringLiteral("menu_line1"));
    menu_season = AddMenuItem(menu_file, QStringLiteral("menu_season"), QStringLiteral("シーズン追加(&S)"),
                              [this] { Cmd_Add_Click(0); });
    menu_kaijo = AddMenuItem(menu_file, QStringLiteral("menu_kaijo"), QStringLiteral("会場追加(&K)"),
                             [this] { Cmd_Add_Click(1); });
    AddMenuSeparator(menu_file, QStringLiteral("menu_line2"));
    menu_back = AddMenuItem(menu_file, QStringLiteral("menu_back"), QStringLiteral("メニューに戻る(&B)"),
                            [this] { cmd_back_Click(); });
    menu_help = AddMenuCommand(QStringLiteral("menu_help"), QStringLiteral("ヘルプ(&H)"), [this] { menu_help_Click(); });
}

// ---- lifecycle ---------------------------------------------------------------------

void Form_Siai::Form_Load()
{
    // The night's sheet is allocated as soon as the window loads, before a match is chosen;
    // confirming later reloads the lineup window to go with it.
    NightIdentity::AllocateNight();

    // Boxes 1 to 6 and the confirm command stay locked until Cmd_New_Click has drawn an ID; box 0
    // is not touched.
    for (int i = 1; i <= 6; ++i)
        Txt_Siai[i]->setEnabled(false);
    cmd_siaiOK->setEnabled(false);
    menu_OK->setEnabled(false);

    for (DataControl* data : {data_srs, Data_kaijo}) {
        // The try block sits inside the loop, so a season list that fails to open does not keep
        // the venue list from opening.
        try {
            data->Refresh();
        } catch (const dao::DbError& e) {
            DataControl::ReportDatabaseFailure(e);
        }
    }
    Cmd_New->setFocus();
}

void Form_Siai::Form_Unload(int& Cancel)
{
    (void)Cancel;
    // An open quick add is stored when a name was typed, dropped otherwise;
    // edits made in the lists are stored the same way.
    for (int i = 0; i < 2; ++i) {
        // The typed name is put into the new row here and written by storePending below. For a
        // blank name CancelUpdate drops the row before storePending runs, so no nameless entry is
        // stored.
        if (adding_[i] && !Txt_ADD[i]->text().trimmed().isEmpty()) {
            try {
                source(i)->SetValue(nameFieldOf(i), Txt_ADD[i]->text());
            } catch (const dao::DbError& e) {
                source(i)->ReportError(e);
            }
        } else if (adding_[i]) {
            source(i)->CancelUpdate();
        }
        // storePending passes over a source that is not open and reports an error without throwing
        // it on, so the second list gets its turn and the close continues.
        storePending(source(i));
    }
    // The event filter sets this flag when the frame receives a close event; cmd_back_Click calls
    // ShowLauncher itself.
    if (closingByFrame_) {
        // Closed by its frame the window goes back to the launcher as its own
        // back command does; otherwise the launcher would stay hidden.
        closingByFrame_ = false;
        ShowLauncher();
    }
}

bool Form_Siai::eventFilter(QObject* watched, QEvent* event)
{
    // The close is only noted, not stopped: the event still goes to the base filter, and
    // Form_Unload reads the flag later.
    if (watched == SubWindow() && event->type() == QEvent::Close)
        closingByFrame_ = true;
    return ChildWindow::eventFilter(watched, event);
}

// Writes the pending edit of one list. A failure is reported but not returned, so its callers, the
// focus loss of a grid and the unload, carry on either way.
void Form_Siai::storePending(DataControl* data)
{
    if (!data->IsOpen())
        return;
    try {
        data->UpdateRecord();
    } catch (const dao::DbError& e) {
        data->ReportError(e);
    }
}

// ---- commands --------------------------------------------------------------------------

void Form_Siai::Cmd_New_Click()
{
    // After a successful run the button is disabled, and this test then bars the handler for other
    // callers too.
    if (!Cmd_New->isEnabled())
        return;
    int64_t matchId = 1;
    try {
        // The ID is drawn before anything is enabled, so a database error leaves the window as it
        // was and the command can be tried again.
        auto db = dao::Database::Open(DatabaseFile);
        matchId = NightIdentity::NewMatchID(NightIdentity::ReadStoredMatches(*db));
    } catch (const dao::DbError& e) {
        DataControl::ReportDatabaseFailure(e);
        return;
    }
    // SiaiID holds 32 bits, so a larger ID is not copied: 2147483648 would show in the box while
    // SiaiID keeps its former value.
    if (matchId <= INT32_MAX)
        SiaiID = int32_t(matchId);
    Txt_Siai[0]->setText(NumberForms::plain(qint64(matchId)));

    cmd_siaiOK->setEnabled(true);
    for (int i = 1; i <= 6; ++i)
        Txt_Siai[i]->setEnabled(true);
    Cmd_New->setEnabled(false);

    // The spinners first: a year beyond the spinner's range still shows in the box.
    const QDate today = NightIdentity::Today();
    VSc_ymd[0]->SetValue(today.year());
    VSc_ymd[1]->SetValue(today.month());
    VSc_ymd[2]->SetValue(today.day());
    // The boxes are written after the spinners because VSc_ymd_Change fills the same boxes and
    // would overwrite these texts. Month 3 and day 5 appear as 03 and 05.
    Txt_Siai[2]->setText(Format(double(today.year()), QStringLiteral("0000")));
    Txt_Siai[3]->setText(Format(double(today.month()), QStringLiteral("00")));
    Txt_Siai[4]->setText(Format(double(today.day()), QStringLiteral("00")));

    HSc_siai->setValue(1);
    // A bar already standing at 1 emits no valueChanged, so its handler would leave the box
    // unfilled; the text is therefore set directly.
    Txt_Siai[6]->setText(QStringLiteral("1"));

    menu_OK->setEnabled(true);
    menu_newgame->setEnabled(false);
}

// Checks the boxes and, when they are accepted, replaces this window with the lineup. The stored
// matches are read anew, so one stored since the ID was drawn takes part in the check.
void Form_Siai::cmd_siaiOK_Click()
{
    if (!cmd_siaiOK->isEnabled())
        return;
    std::vector<NightIdentity::StoredMatch> stored;
    try {
        auto db = dao::Database::Open(DatabaseFile);
        stored = NightIdentity::ReadStoredMatches(*db);
    } catch (const dao::DbError& e) {
        DataControl::ReportDatabaseFailure(e);
        return;
    }
    // The values follow the box indexes: match ID, season, year, month, day, venue, match number.
    // They are all strings, so two swapped entries would still compile but put the wrong text to
    // the check.
    const NightIdentity::Boxes boxes{Txt_Siai[0]->text(), Txt_Siai[1]->text(), Txt_Siai[2]->text(),
                                     Txt_Siai[3]->text(), Txt_Siai[4]->text(), Txt_Siai[5]->text(),
                                     Txt_Siai[6]->text()};
    const NightIdentity::Outcome outcome = NightIdentity::CheckAndStore(boxes, stored);
    // The ID text that comes back replaces the box's content on acceptance and refusal alike.
    Txt_Siai[0]->setText(outcome.matchIdText);
    if (outcome.refusal != NightIdentity::Refusal::None) {
        Ui::Beep();
        Ui::MsgBox(outcome.message);
        // The outcome names the box to correct and the switch maps it to its index: season 1,
        // month 3, match number 6. The window stays open with its input for another try.
        switch (outcome.focus) {
        case NightIdentity::FocusBox::MatchId: Txt_Siai[0]->setFocus(); break;
        case NightIdentity::FocusBox::Season: Txt_Siai[1]->setFocus(); break;
        case NightIdentity::FocusBox::Month: Txt_Siai[3]->setFocus(); break;
        case NightIdentity::FocusBox::MatchNo: Txt_Siai[6]->setFocus(); break;
        case NightIdentity::FocusBox::None: break;
        }
        return;
    }
    // Unloading runs Form_Unload, so edits still pending in the two lists are stored before the
    // lineup opens.
    Unload();
    // The lineup of an earlier night must not outlive the sheet just allocated:
    // the lineup window is loaded afresh, which builds the empty lineup.
    Form_Player::unload();
    Form_Player::instance().Show();
}

// Both lists are switched together; during a quick add this keeps a click from moving the data
// control off its new row.
void Form_Siai::enableLists(bool on)
{
    DBGrid1->setEnabled(on);
    DBGrid2->setEnabled(on);
}

// Starts a quick add in one list: its name box and OK button appear, a new row is begun, and the
// lists and the confirm command are locked until Cmd_Add_OK_Click has stored the name.
void Form_Siai::Cmd_Add_Click(int Index)
{
    DataControl* data = source(Index);
    if (!data->IsOpen())
        return;
    enableLists(false);
    cmd_siaiOK->setEnabled(false);
    Txt_ADD[Index]->show();
    Cmd_Add_OK[Index]->show();
    Txt_ADD[Index]->setFocus();
    try {
        // Moving to the last row stores what was pending there; the new row follows it.
        if (data->RowCount() > 0)
            data->MoveLast();
        data->AddNew();
    } catch (const dao::DbError& e) {
        data->ReportError(e);
    }
    // The flag takes the data control's own state instead of a plain true, because AddNew may have
    // failed; Form_Unload then does not treat the failed add as an open one.
    adding_[Index] = data->Adding();
    // The box is bound to the name field and may show the name of the row visited before, so it is
    // emptied once the new row has begun.
    Txt_ADD[Index]->clear();
    (Index == 0 ? menu_season : menu_kaijo)->setEnabled(false);
}

void Form_Siai::Cmd_Add_OK_Click(int Index)
{
    DataControl* data = source(Index);
    const QString name = Txt_ADD[Index]->text();
    // A name of blanks only is refused, and the quick add stays open for another try.
    if (name.trimmed().isEmpty()) {
        Ui::Beep();
        Txt_ADD[Index]->setFocus();
        return;
    }
    try {
        // If the add begun by Cmd_Add_Click failed or is no longer open, a new row is started
        // here; otherwise the name would go into the current stored row.
        if (!data->Adding())
            data->AddNew();
        data->SetValue(nameFieldOf(Index), name);
        data->UpdateRecord();
        // Reading the list again puts the new entry where the record source orders it.
        data->Requery();
    } catch (const dao::DbError& e) {
        data->ReportError(e);
        // On failure the lists stay locked and the box stays visible with adding_ unchanged, so
        // the user can correct the name and confirm again.
        Txt_ADD[Index]->setFocus();
        return;
    }
    adding_[Index] = false;
    (Index == 0 ? menu_season : menu_kaijo)->setEnabled(true);
    Txt_ADD[Index]->hide();
    Cmd_Add_OK[Index]->hide();
    enableLists(true);
    cmd_siaiOK->setEnabled(true);
}

void Form_Siai::cmd_back_Click()
{
    // Unloading comes first, so the lists' pending edits are stored before the launcher returns.
    Unload();
    ShowLauncher();
}

void Form_Siai::menu_help_Click()
{
    Ui::OpenHelpPage(QStringLiteral("svh_siai.htm"));
}

void Form_Siai::VSc_ymd_Change(int Index)
{
    const int value = VSc_ymd[Index]->Value();
    // Spinners 0, 1 and 2 belong to boxes 2, 3 and 4. Month and day are padded to two digits:
    // spinner 1 at 7 writes 07 into box 3.
    Txt_Siai[2 + Index]->setText(Format(double(value), Index == 0 ? QStringLiteral("0000") : QStringLiteral("00")));
}

void Form_Siai::HSc_siai_Change()
{
    // cmd_siaiOK_Click reads the match number from this box and not from the bar, so a move of the
    // bar has to be copied over.
    Txt_Siai[6]->setText(NumberForms::plain(HSc_siai->value()));
}
