/*
 * Shows player standings in a grid and hands the chosen range on to a printout, a standings page
 * and a points chart. Form_Load reads the season and match limits and runs the first query; from
 * then on the option buttons and scroll bars lead to Cmd_SRS_OK_Click, which shows the controls of
 * the mode, builds a statement from the text boxes and refreshes Data2 behind DBGrid1. The boxes
 * must therefore be filled before a query runs. The checked option button decides the query, while
 * SeisekiWhen, declared outside this class, decides the page and the printout.
 */
#include "records/forms/Form_Seiseki.h"

#include "frame/forms/WindowOpeners.h"
#include "platform/db/Database.h"
#include "platform/gui/Printer.h"
#include "platform/gui/UserInterface.h"
#include "platform/gui/data/DataControl.h"
#include "platform/gui/data/DataGrid.h"
#include "platform/settings/SettingsStore.h"
#include "platform/text/NumberForms.h"
#include "platform/text/Numbers.h"
#include "records/StandingsReport.h"
#include "records/StandingsStatements.h"
#include "records/forms/Form_ana_p.h"
#include "shared/SharedState.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <cmath>

namespace {

const QString DatabaseFile = QStringLiteral("skorvik.mdb");
const QString LoadFailure = QStringLiteral("まだデータが入っていないか不正なデータベースです。");

// Rows of the grid, in twips: its height is kept to whole rows.
constexpr double GridRow = 269.8583;
// In twips, just below the range controls: the lowest of them end at 960 + 360 = 1320.
constexpr double GridTop = 1400;

// Reads from the section that saveSetting writes to. Key and fallback go through fromLatin1, so
// Japanese text passed here would come out garbled.
QString setting(const char* key, const char* fallback)
{
    return SettingsStore::GetSetting(QStringLiteral("setting"), QString::fromLatin1(key), QString::fromLatin1(fallback));
}

void saveSetting(const char* key, const QString& value)
{
    SettingsStore::SaveSetting(QStringLiteral("setting"), QString::fromLatin1(key), value);
}

// The grid's columns: caption, field, width in twips, format. ST and 上位 leave
// room for five digits: a long career passes 10,000 strikes.
struct GridColumn {
    const char16_t* caption;
    const char16_t* field;
    double width;
    const char* format;
};
// buildControls adds the columns in this order. Column 0, the player's name, keeps the default
// alignment and the others are aligned right, so the name has to stay first.
const GridColumn Columns[] = {
    {u"選手名", u"選手名", 1320, ""},
    {u"ｹﾞｰﾑ数", u"ゲーム", 600, ""},
    {u"優Ｐ計", u"優Ｐ計", 600, ""},
    {u"上位", u"上位", 560, "General Number"},
    {u"上位率", u"上位率", 780, "Percent"},
    {u"合計点", u"合計点", 720, ""},
    {u"平均点", u"平均点", 720, "Fixed"},
    {u"ST", u"ST", 620, ""},
    {u"ST平均", u"ST平均", 660, "Fixed"},
    {u"スペア", u"スペア", 600, ""},
    {u"ｽﾍﾟｱﾐｽ", u"ｽﾍﾟｱﾐｽ", 640, ""},
    {u"スペア率", u"スペア率", 840, "Percent"},
};

} // namespace

Form_Seiseki::Form_Seiseki()
    : ChildForm({.name = QStringLiteral("Form_Seiseki"),
                 .caption = QStringLiteral("　統計成績 "),
                 .positionPrefix = QStringLiteral("sei"),
                 .savePosition = PositionSave::OnDeactivate,
                 .clientWidth = 9300,
                 .clientHeight = 6200,
                 .resizable = true})
{
    // Built in the constructor, so that the control pointers are set before Form_Load and the
    // other handlers use them.
    buildControls();
    buildMenus();
}

void Form_Seiseki::buildControls()
{
    Frame1 = AddControl<QGroupBox>(QStringLiteral("Frame1"));
    Frame1->setTitle(QStringLiteral("範囲の選択"));
    Twips::Place(Frame1, 120, 60, 1440, 975);
    const char16_t* options[] = {u"通算", u"シーズン別", u"試合指定", u"期間指定"};
    for (int i = 0; i < 4; ++i) {
        Opt_when[i] = new QRadioButton(QString::fromUtf16(options[i]), Frame1);
        Opt_when[i]->setObjectName(ControlName(QStringLiteral("Opt_when"), i));
        Twips::Place(Opt_when[i], 90, 220 + i * 240, 1320, 240);
        connect(Opt_when[i], &QRadioButton::clicked, this, [this, i] { Opt_when_Click(i); });
    }
    // The period is not built: its option lies below the frame's visible part
    // and is never shown, so neither the mouse nor the arrow keys reach it.
    Twips::Place(Opt_when[3], 90, 1000, 1320, 240);
    Opt_when[3]->hide();
    // setChecked emits toggled but not clicked, so Opt_when_Click does not run here. It must not:
    // Data2 and DBGrid1 are still null at this point and a query would use them.
    Opt_when[0]->setChecked(true);

    // Season mode.
    Label1 = AddControl<QLabel>(QStringLiteral("Label1"));
    Label1->setText(QStringLiteral("シーズン選択"));
    Twips::Place(Label1, 1620, 200, 1140, 255);
    Txt_srs[0] = AddControl<QLineEdit>(QStringLiteral("Txt_srs"), 0);
    Twips::Place(Txt_srs[0], 2800, 150, 660, 315);
    Vsc_season = AddControl<QScrollBar>(QStringLiteral("Vsc_season"));
    Vsc_season->setOrientation(Qt::Horizontal);
    Twips::Place(Vsc_season, 3520, 180, 1740, 255);

    // Match-range mode: the label's blanks leave room for the two boxes.
    Label3 = AddControl<QLabel>(QStringLiteral("Label3"));
    Label3->setText(QStringLiteral("試合選択　　　 　　　　 ～"));
    // Same position as Label1, and the controls beside it overlap the season ones too. The two
    // sets must not be visible together, which is why Cmd_SRS_OK_Click hides both before it shows
    // one.
    Twips::Place(Label3, 1620, 200, 2400, 255);
    const double boxLeft[2] = {2400, 4020};
    for (int i = 0; i < 2; ++i) {
        Txt_Siai[i] = AddControl<QLineEdit>(QStringLiteral("Txt_Siai"), i);
        Twips::Place(Txt_Siai[i], boxLeft[i], 150, 1240, 315);
        HSc_siai[i] = AddControl<QScrollBar>(QStringLiteral("HSc_siai"), i);
        HSc_siai[i]->setOrientation(Qt::Horizontal);
        Twips::Place(HSc_siai[i], boxLeft[i], 495, 1240, 255);
    }
    Lbl_info = AddControl<QLabel>(QStringLiteral("Lbl_info"));
    Twips::Place(Lbl_info, 1620, 840, 3640, 255);

    // The boxes are filled from the scroll bars; the statements read their text.
    for (QLineEdit* box : {Txt_srs[0], Txt_Siai[0], Txt_Siai[1]}) {
        box->setReadOnly(true);
        box->setAlignment(Qt::AlignRight);
    }
    for (QScrollBar* bar : {Vsc_season, HSc_siai[0], HSc_siai[1]}) {
        bar->setSingleStep(1);
        // A click beside the slider also moves by one season or match, as the arrows do.
        bar->setPageStep(1);
    }

    Cmd_SRS_OK = AddControl<QPushButton>(QStringLiteral("Cmd_SRS_OK"));
    Cmd_SRS_OK->setText(QStringLiteral("選択ＯＫ (&Go)"));
    Twips::Place(Cmd_SRS_OK, 5400, 120, 1500, 405);
    Chk_srs = AddControl<QCheckBox>(QStringLiteral("Chk_srs"));
    Chk_srs->setText(QStringLiteral("常に表示"));
    Twips::Place(Chk_srs, 5460, 600, 1080, 255);

    cmd_graph = AddControl<QPushButton>(QStringLiteral("cmd_graph"));
    cmd_graph->setText(QStringLiteral("優Ｐ-グラフ"));
    Twips::Place(cmd_graph, 7020, 120, 1080, 405);
    Cmd_html2 = AddControl<QPushButton>(QStringLiteral("Cmd_html2"));
    Cmd_html2->setText(QStringLiteral("HTML"));
    Twips::Place(Cmd_html2, 8160, 120, 1020, 405);
    Chk_chart = AddControl<QCheckBox>(QStringLiteral("Chk_chart"));
    Chk_chart->setText(QStringLiteral("レーダーチャートを表示する"));
    Twips::Place(Chk_chart, 6540, 600, 2640, 255);
    Cmd_OP[0] = AddControl<QPushButton>(QStringLiteral("Cmd_OP"), 0);
    Cmd_OP[0]->setText(QStringLiteral("印　刷"));
    Twips::Place(Cmd_OP[0], 7020, 960, 1080, 360);
    Cmd_End = AddControl<QPushButton>(QStringLiteral("Cmd_End"));
    Cmd_End->setText(QStringLiteral("戻　る (&C)"));
    Twips::Place(Cmd_End, 8160, 960, 1020, 360);

    Data2 = new DataControl(this, QStringLiteral("Data2"));
    Data2->SetDatabaseName(DatabaseFile);
    Data2->SetRecordsetType(dao::RecordsetType::Snapshot);
    DBGrid1 = AddControl<DataGrid>(QStringLiteral("DBGrid1"));
    DBGrid1->SetDataSource(Data2);
    for (const GridColumn& c : Columns) {
        DBGrid1->AddColumn(QString::fromUtf16(c.caption), QString::fromUtf16(c.field), c.width);
        // The column just added is the last one, so its index is the count less one.
        const int col = DBGrid1->ColumnCount() - 1;
        DBGrid1->SetColumnFormat(col, QString::fromLatin1(c.format));
        if (col > 0)
            DBGrid1->SetColumnAlignment(col, Qt::AlignRight | Qt::AlignVCenter);
    }
    DBGrid1->SetAllowUpdate(false);
    DBGrid1->SetAllowAddNew(false);
    DBGrid1->SetAllowDelete(false);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    // fitGrid reads this height back to count whole rows, so changing it here also changes the
    // steps in which the grid grows.
    DBGrid1->verticalHeader()->setDefaultSectionSize(Twips::ToPixelsY(GridRow));
    Twips::Place(DBGrid1, 60, GridTop, 9180, 4590);

    // Connected after all the controls exist, because a handler can end in Cmd_SRS_OK_Click, which
    // touches most of them. The ranges set later in loadRanges do pass through these handlers.
    connect(Vsc_season, &QScrollBar::valueChanged, this, [this] { Vsc_season_Change(); });
    for (int i = 0; i < 2; ++i)
        connect(HSc_siai[i], &QScrollBar::valueChanged, this, [this, i] { HSc_siai_Change(i); });
    connect(Cmd_SRS_OK, &QPushButton::clicked, this, [this] { Cmd_SRS_OK_Click(); });
    connect(Chk_srs, &QCheckBox::toggled, this, [this] { Chk_srs_Click(); });
    connect(cmd_graph, &QPushButton::clicked, this, [this] { cmd_graph_Click(); });
    connect(Cmd_html2, &QPushButton::clicked, this, [this] { Cmd_html2_Click(); });
    connect(Chk_chart, &QCheckBox::toggled, this, [this] { Chk_chart_Click(); });
    connect(Cmd_OP[0], &QPushButton::clicked, this, [this] { Cmd_OP_Click(0); });
    connect(Cmd_End, &QPushButton::clicked, this, [this] { Cmd_End_Click(); });
    connect(DBGrid1, &QAbstractItemView::clicked, this, [this] { DBGrid1_RowClick(); });
}

void Form_Seiseki::buildMenus()
{
    menu_file = AddMenu(QStringLiteral("menu_file"), QStringLiteral("ファイル(&F)"));
    // The menu indexes run against the option numbers: entry 0 is the season and entry 1 the whole
    // career, while option 0 is career and option 1 season. menu_html_Click translates between
    // them.
    menu_html[0] = AddMenuItem(menu_file, QStringLiteral("menu_html"), QStringLiteral("シーズン成績をHTMLで出力(&S)"),
                               [this] { menu_html_Click(0); }, 0);
    menu_html[1] = AddMenuItem(menu_file, QStringLiteral("menu_html"), QStringLiteral("　通 算　成績をHTMLで出力(&A)"),
                               [this] { menu_html_Click(1); }, 1);
    AddMenuSeparator(menu_file, QStringLiteral("menu_line"));
    menu_off = AddMenuItem(menu_file, QStringLiteral("menu_off"), QStringLiteral("戻る(&X)"), [this] { menu_off_Click(); });
    menu_tusan = AddMenuCommand(QStringLiteral("menu_tusan"), QStringLiteral("通算成績(&T)"), [this] { menu_tusan_Click(); });
    menu_h = AddMenuCommand(QStringLiteral("menu_h"), QStringLiteral("ヘルプ(&H)"), [this] { menu_h_Click(); });
}

// ---- lifecycle -----------------------------------------------------------------------

void Form_Seiseki::Form_Load()
{
    const QString height = SettingsStore::GetSetting(QStringLiteral("form"), QStringLiteral("sei_height"),
                                                     QStringLiteral("6650"));
    SetWidth(FixedWidth);
    // A stored height that cannot be read as a number falls back to 6650, the same value as the
    // default for a missing entry.
    SetHeight(Numbers::textToSingle(height).value_or(6650));
    // Hidden until Cmd_SRS_OK_Click has a statement to show. When loadRanges fails, the handler
    // returns before that call and the grid stays hidden behind the message.
    DBGrid1->hide();
    if (!loadRanges()) {
        Ui::MsgBox(LoadFailure);
        return;
    }
    Cmd_SRS_OK_Click();
}

// The season and match ranges of the stored nights, the match dates, the
// scroll bars and the stored ranges; false when a step fails (no data yet),
// leaving what the earlier steps set.
bool Form_Seiseki::loadRanges()
{
    try {
        auto db = dao::Database::Open(DatabaseFile);
        const auto seasons = Standings::ScanSeasonRange(*db);
        if (!seasons)
            return false;
        SrsMax = seasons->max;
        SrsMin = seasons->min;
        // The range has to come before the value, since a scroll bar clamps setValue to its
        // current limits: a new bar runs from 0 to 99, so season 120 would end up as 99.
        Vsc_season->setRange(SrsMin, SrsMax);
        Vsc_season->setValue(SrsMax);
        // Written directly as well, because valueChanged is not emitted when the bar already
        // stands at this value, and SeasonStatement reads the box, not the bar.
        Txt_srs[0]->setText(NumberForms::plain(Vsc_season->value()));

        auto matches = Standings::ScanMatchRange(*db);
        if (!matches)
            return false;
        SiaiMax = matches->max;
        SiaiMin = matches->min;
        // Kept for the life of the window: the date caption in Cmd_SRS_OK_Click and the MatchDates
        // accessor use this copy without going back to the database.
        matchDates_ = std::move(matches->dates);
        for (int i = 0; i < 2; ++i)
            HSc_siai[i]->setRange(SiaiMin, SiaiMax);
        // The lower bar goes to the minimum first. HSc_siai_Change pushes the upper bar up to the
        // lower one, so this order leaves the upper bar free to take its own value.
        HSc_siai[0]->setValue(SiaiMin);
        HSc_siai[1]->setValue(SiaiMax);
        Txt_Siai[0]->setText(NumberForms::plain(SiaiMin));
        Txt_Siai[1]->setText(NumberForms::plain(SiaiMax));
    } catch (const dao::DbError&) {
        return false;
    }
    // Reached only when both scans succeeded, so a failed load leaves the stored limits as they
    // were. Form_Activate reads these four entries back.
    saveSetting("srs_max", NumberForms::plain(int(SrsMax)));
    saveSetting("srs_min", NumberForms::plain(int(SrsMin)));
    saveSetting("siai_max", NumberForms::plain(SiaiMax));
    saveSetting("siai_min", NumberForms::plain(SiaiMin));
    return true;
}

void Form_Seiseki::Form_Activate()
{
    // Only career, season and match range are ever stored; anything else
    // (the period that is not built, a value edited by hand) is career.
    const int stored = Numbers::textToInt16(setting("seiseki_when", "0")).value_or(0);
    // Selecting a new option runs a query at once, using the text the boxes hold at this moment.
    selectOption(stored >= 0 && stored <= 2 ? stored : 0);

    Chk_srs->setChecked(setting("seiseki_srs", "0").trimmed() == QLatin1String("1"));
    // Set here too, because toggled is not emitted when the box already had the stored state, and
    // Chk_srs_Click would then not adjust the button.
    Cmd_SRS_OK->setEnabled(!Chk_srs->isChecked());

    // Nights saved meanwhile widen the ranges.
    SrsMax = Numbers::textToInt16(setting("srs_max", "1")).value_or(1);
    SrsMin = Numbers::textToInt16(setting("srs_min", "1")).value_or(1);
    SiaiMax = Numbers::textToInt32(setting("siai_max", "1")).value_or(1);
    SiaiMin = Numbers::textToInt32(setting("siai_min", "1")).value_or(1);
    // Narrower limits can move a bar's value. The change handlers then rewrite the box and, with
    // Chk_srs checked, run the query again.
    setRangeLimits();
}

void Form_Seiseki::setRangeLimits()
{
    // The maximum is kept at or above the minimum: stored limits of 5 and 3 give the range 5 to 5,
    // a bar that cannot move.
    Vsc_season->setRange(SrsMin, std::max<int>(SrsMin, SrsMax));
    for (QScrollBar* bar : HSc_siai)
        bar->setRange(SiaiMin, std::max(SiaiMin, SiaiMax));
}

void Form_Seiseki::Form_Deactivate()
{
    saveSetting("seiseki_srs", Chk_srs->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    const int option = SelectedOption();
    // The period is stored as career, in line with Form_Activate, which accepts 0 to 2 and turns
    // other numbers into 0.
    saveSetting("seiseki_when", NumberForms::plain(option == 3 ? 0 : option));
    SettingsStore::SaveSetting(QStringLiteral("Form"), QStringLiteral("sei_height"), NumberForms::plainSingle(Height()));
}

void Form_Seiseki::Form_Resize()
{
    // SetWidth and SetHeight below can bring on another resize. The flag makes such a nested call
    // return at once, so the corrections do not call each other in a loop.
    if (resizing_)
        return;
    resizing_ = true;
    if (Width() != FixedWidth)
        SetWidth(FixedWidth);
    // Keeps the window just tall enough to reach past the range controls, as the grid starts at
    // 1400.
    if (Height() < 1450)
        SetHeight(1450);
    resizing_ = false;
}

void Form_Seiseki::resizeEvent(QResizeEvent* event)
{
    ChildForm::resizeEvent(event);
    // Run after the base class has handled the event. fitGrid changes the size of the grid, not of
    // the window, so it does not lead back here.
    fitGrid();
}

void Form_Seiseki::fitGrid()
{
    // In a window this low the grid keeps its last size instead of being squeezed.
    if (Height() <= 2050)
        return;
    // Whole rows only: the header and as many rows as the client area leaves
    // room for below the range controls.
    const int rowPixels = DBGrid1->verticalHeader()->defaultSectionSize();
    const int fixed = 2 * DBGrid1->frameWidth() + DBGrid1->horizontalHeader()->height();
    const int room = height() - DBGrid1->y() - Twips::ToPixelsY(60) - fixed;
    // Integer division drops the partial row: with 18-pixel rows, a room of 200 pixels gives 11
    // rows, or 198 pixels plus the fixed part. A room that is too small or negative still gives
    // one row.
    DBGrid1->resize(DBGrid1->width(), fixed + std::max(room / rowPixels, 1) * rowPixels);
    DBGrid1->viewport()->update();
}

// ---- the range -----------------------------------------------------------------------

int Form_Seiseki::SelectedOption() const
{
    for (int i = 0; i < 4; ++i)
        if (Opt_when[i]->isChecked())
            return i;
    // With no button checked the answer is career, so callers can use the result as an index
    // without a test.
    return 0;
}

void Form_Seiseki::selectOption(int index)
{
    if (Opt_when[index]->isChecked())
        return;
    // setChecked does not emit clicked, so the handler is called by hand. The early return above
    // spares a second query when the option is already selected.
    Opt_when[index]->setChecked(true);
    Opt_when_Click(index);
}

void Form_Seiseki::Opt_when_Click(int Index)
{
    // Cmd_html2_Click and Cmd_OP_Click go by SeisekiWhen, whereas the query below goes by the
    // checked button. Both have to be brought up to date on a click.
    SeisekiWhen = uint8_t(Index);
    Cmd_SRS_OK_Click();
}

void Form_Seiseki::Cmd_SRS_OK_Click()
{
    // Each run starts from nothing shown and lets the chosen mode bring back its own controls, so
    // no case needs to know which mode came before.
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, Txt_srs[0], Vsc_season, cmd_graph, Label3, Txt_Siai[0],
                                                      HSc_siai[0], Txt_Siai[1], HSc_siai[1], Lbl_info})
        w->hide();
    // Stays off unless one of the cases below finds a mode that has a page.
    Cmd_html2->setEnabled(false);

    QString statement;
    switch (SelectedOption()) {
    case Standings::Career:
        statement = Standings::CareerStatement();
        Cmd_html2->setEnabled(true);
        break;
    case Standings::Season:
        for (QWidget* w : std::initializer_list<QWidget*>{Label1, Txt_srs[0], Vsc_season, cmd_graph})
            w->show();
        statement = Standings::SeasonStatement(Txt_srs[0]->text());
        Cmd_html2->setEnabled(true);
        break;
    case Standings::MatchRange: {
        for (QWidget* w : std::initializer_list<QWidget*>{Label3, Txt_Siai[0], HSc_siai[0], Txt_Siai[1], HSc_siai[1]})
            w->show();
        statement = Standings::MatchRangeStatement(Txt_Siai[0]->text(), Txt_Siai[1]->text());
        Cmd_html2->setEnabled(true);
        Lbl_info->show();
        const auto low = Numbers::toInt32(Numbers::leadingNumber(Txt_Siai[0]->text()));
        const auto high = Numbers::toInt32(Numbers::leadingNumber(Txt_Siai[1]->text()));
        // The caption changes only when both boxes hold usable numbers and RangeCaption returns a
        // text; otherwise Lbl_info keeps what it last showed.
        if (low && high)
            if (const auto caption = Standings::RangeCaption(matchDates_, *low, *high))
                Lbl_info->setText(*caption);
        break;
    }
    default:
        return; // the period has no statement
    }

    DBGrid1->show();
    Data2->SetRecordSource(statement);
    try {
        Data2->Refresh();
    } catch (const dao::DbError& e) {
        // The grid keeps the rows it showed; the user is told they are not the range chosen.
        DataControl::ReportDatabaseFailure(e);
    }
}

void Form_Seiseki::Chk_srs_Click()
{
    if (Chk_srs->isChecked()) {
        // Queries at once so that the grid matches the boxes from the start. Afterwards each move
        // of a scroll bar queries by itself, and the button is switched off as it has nothing left
        // to do.
        Cmd_SRS_OK_Click();
        Cmd_SRS_OK->setEnabled(false);
    } else {
        Cmd_SRS_OK->setEnabled(true);
    }
}

void Form_Seiseki::Vsc_season_Change()
{
    // The box comes first, because the query takes the season from its text; the other way round
    // the grid would show the season before the move.
    Txt_srs[0]->setText(NumberForms::plain(Vsc_season->value()));
    if (Chk_srs->isChecked())
        Cmd_SRS_OK_Click();
}

void Form_Seiseki::HSc_siai_Change(int Index)
{
    // The upper bound never stays below the lower one.
    if (HSc_siai[1]->value() < HSc_siai[0]->value())
        HSc_siai[1]->setValue(HSc_siai[0]->value());
    // Reads the bar after the correction. With the lower bar at 40, dragging the upper one to 30
    // sets it back to 40; a nested call writes 40 into the upper box, and this line then writes 40
    // as well, not 30.
    Txt_Siai[Index]->setText(NumberForms::plain(HSc_siai[Index]->value()));
    if (Chk_srs->isChecked())
        Cmd_SRS_OK_Click();
}

// ---- commands ------------------------------------------------------------------------

void Form_Seiseki::Cmd_html2_Click()
{
    // Career, season and match range open the page; the period, option 3, opens nothing.
    if (SeisekiWhen <= Standings::MatchRange)
        WindowOpeners::OpenStandingsPage();
}

void Form_Seiseki::menu_html_Click(int Index)
{
    SeisekiWhen = Index == 0 ? Standings::Season : Standings::Career;
    Cmd_html2_Click();
}

void Form_Seiseki::menu_tusan_Click()
{
    // The buttons share Frame1 and exclude one another, so checking this one clears the rest and
    // SelectedOption returns 0 in the query that follows.
    Opt_when[0]->setChecked(true);
    Opt_when_Click(0);
    Cmd_SRS_OK_Click();
}

void Form_Seiseki::cmd_graph_Click()
{
    Form_ana_p& chart = Form_ana_p::instance();
    chart.Show();
    chart.Txt_srs->setText(Txt_srs[0]->text());
    // The bar clamps this value to its maximum, which Form_ana_p::Form_Activate raises to the
    // highest season, so that has to happen first for a later season to hold. The chart itself is
    // drawn when the user presses the button there.
    chart.HScr_srs->setValue(int(Numbers::leadingNumber(Txt_srs[0]->text())));
}

void Form_Seiseki::Chk_chart_Click()
{
    if (Chk_chart->isChecked())
        WindowOpeners::ShowRadarChart();
    else
        WindowOpeners::UnloadRadarChart();
}

void Form_Seiseki::DBGrid1_RowClick()
{
    // The radar chart belongs to the current row, so a click on a row calls for it again while the
    // box is checked.
    if (Chk_chart->isChecked())
        WindowOpeners::ShowRadarChart();
}

void Form_Seiseki::Cmd_End_Click()
{
    // The radar chart is hidden along with this window, not unloaded as when Chk_chart is cleared;
    // the check box keeps its state.
    WindowOpeners::HideRadarChart();
    Hide();
}

void Form_Seiseki::menu_off_Click()
{
    Cmd_End_Click();
}

void Form_Seiseki::menu_h_Click()
{
    Ui::OpenHelpPage(QStringLiteral("svh_season.htm"));
}

void Form_Seiseki::Cmd_OP_Click(int Index)
{
    if (Index != 0)
        return;
    std::optional<PrintJob> job;
    try {
        auto db = dao::Database::Open(DatabaseFile);
        // The printout is read afresh from the database, not taken from the grid. All three boxes
        // are passed whatever the mode, and SeisekiWhen tells ReadReport which range is meant.
        job = Standings::ReadReport(*db, SeisekiWhen, Txt_srs[0]->text(), Txt_Siai[0]->text(), Txt_Siai[1]->text());
    } catch (const dao::DbError& e) {
        DataControl::ReportDatabaseFailure(e);
        return;
    }
    // An empty job means there is nothing to print, and the printer is not called.
    if (job)
        Printer::EndDoc(*job);
}
