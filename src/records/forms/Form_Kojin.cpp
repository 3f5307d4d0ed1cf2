#include "records/forms/Form_Kojin.h"

#include "frame/forms/Form_Wait.h"
#include "frame/forms/WindowOpeners.h"
#include "platform/db/Database.h"
#include "platform/gui/UserInterface.h"
#include "platform/gui/data/DataControl.h"
#include "platform/gui/data/DataGrid.h"
#include "platform/settings/SettingsStore.h"
#include "platform/text/NumberForms.h"
#include "platform/text/Numbers.h"
#include "records/KojinLists.h"
#include "records/KojinSentence.h"
#include "records/KojinStepping.h"
#include "records/KojinTables.h"
#include "records/PinDiagrams.h"
#include "records/forms/PinDiagramRow.h"
#include "shared/SharedState.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QFont>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <cmath>

const QString Form_Kojin::CardPageCallerTag = QStringLiteral("Form_Kojin no Hyoji Score");

namespace {

const QString DatabaseFile = QStringLiteral("skorvik.mdb");
const QString Everybody = QStringLiteral("全　員");

// Sizes in twips.
constexpr double FixedWidth = 9450;
constexpr double LowestHeight = 4250;
constexpr double TablesHeight = 7300;
constexpr double CareerHeight = 4400;
constexpr double ListRowPitch = 195.0236;
constexpr double SeasonRowPitch = 269.8583;
constexpr double PinRowTop = 3240;
const std::array<double, PinDiagrams::BoxCount> PinBoxLefts{1800, 2400, 3000, 3600, 4200, 4920,
                                                             5520, 6120, 6720, 7320, 8040, 8640};

const QString HtmlForEverybody =
    QStringLiteral("全員の成績のhtmlは、トップメニューから[統計成績]を選んで行ってください。");

// The sentence label: its text keeps the carriage return that breaks its
// lines (the scorecard page prints the text as it stands); it shows the
// break as a new line.
class SentenceLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.setPen(palette().color(QPalette::WindowText));
        QString shown = text();
        shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        p.drawText(rect().adjusted(4, 3, -4, -3), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, shown);
    }
};

// The frame numbers, each drawn centred over its diagram.
class FrameRuler : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setPen(palette().color(QPalette::WindowText));
        const double origin = Twips::FromPixelsX(x());
        for (int frame = 1; frame <= 10; ++frame) {
            const int cx = Twips::ToPixelsX(PinBoxLefts[frame - 1] + 275 - origin);
            p.drawText(QRect(cx - 20, 0, 40, height()), Qt::AlignCenter, QString::number(frame));
        }
    }
};

// A button whose caption wraps onto a second line when it is wider than the
// button, as the list buttons' longer captions need.
class WrappingButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.text.clear();
        style()->drawControl(QStyle::CE_PushButton, &option, &p, this);
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
        p.drawText(rect().adjusted(3, 2, -3, -2), Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic,
                   text().trimmed());
    }
};

// A label that frames a box: the text before its blanks stands at the left
// edge, the text after them at the right edge, the box between them.
class FramingLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setPen(palette().color(QPalette::WindowText));
        const QString t = text();
        const qsizetype first = t.indexOf(u'\u3000');
        const qsizetype last = t.lastIndexOf(u'\u3000');
        if (first < 0) {
            p.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, t);
            return;
        }
        p.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, t.left(first));
        p.drawText(rect(), Qt::AlignRight | Qt::AlignVCenter, t.mid(last + 1));
    }
};

QLineEdit* scoreBox(QLineEdit* box, double points)
{
    box->setReadOnly(true);
    box->setAlignment(Qt::AlignCenter);
    box->setFrame(true);
    QFont font = box->font();
    font.setBold(true);
    font.setPointSizeF(points);
    box->setFont(font);
    box->setTextMargins(0, 0, 0, 0);
    box->setStyleSheet(QStringLiteral("QLineEdit { background: white; padding: 0px; }"));
    return box;
}

}

Form_Kojin::Form_Kojin()
    : ChildForm({.name = QStringLiteral("Form_Kojin"),
                 .caption = QStringLiteral("個人記録"),
                 .positionPrefix = QStringLiteral("kojin"),
                 .savePosition = PositionSave::OnDeactivate,
                 .clientWidth = 9330,
                 .clientHeight = 6900,
                 .resizable = true})
{
    buildPlayerFrame();
    buildGameView();
    buildTables();
    buildMenus();
}

Form_Kojin::~Form_Kojin()
{
    // The pin diagrams are no child of the window: they go here, with their boxes.
    delete Pct_flame;
}

// ---- building the window ------------------------------------------------------------

void Form_Kojin::buildPlayerFrame()
{
    Frame1 = AddControl<QGroupBox>(QStringLiteral("Frame1"));
    // Wide enough for the last navigation button.
    Twips::Place(Frame1, 60, 0, 4110, 3050);

    Data_Sensyu = new DataControl(this, QStringLiteral("Data_Sensyu"));
    Data_Sensyu->SetRecordSource(QStringLiteral("SELECT * FROM 選手 ORDER BY 選手ID"));
    Data_Sensyu->SetRecordsetType(dao::RecordsetType::Snapshot);
    DBG_Sensyu = AddControl<DataGrid>(QStringLiteral("DBG_Sensyu"));
    DBG_Sensyu->setParent(Frame1);
    DBG_Sensyu->SetDataSource(Data_Sensyu);
    DBG_Sensyu->AddColumn(QStringLiteral("ID"), QStringLiteral("選手ID"), 375);
    DBG_Sensyu->SetColumnFormat(0, QStringLiteral("General Number"));
    DBG_Sensyu->SetColumnAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
    DBG_Sensyu->AddColumn(QStringLiteral("選手名"), QStringLiteral("選手名"), 1050);
    // The highlighted row marks the chosen player; the names get the selector's room.
    DBG_Sensyu->verticalHeader()->hide();
    DBG_Sensyu->SetAllowUpdate(false);
    DBG_Sensyu->SetAllowAddNew(false);
    DBG_Sensyu->SetAllowDelete(false);
    DBG_Sensyu->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBG_Sensyu->setSelectionMode(QAbstractItemView::SingleSelection);
    // The grid is hidden while it may have the focus (the hand-off from score
    // entry): Tab navigation would then move its current row to another player.
    DBG_Sensyu->setTabKeyNavigation(false);
    DBG_Sensyu->verticalHeader()->setDefaultSectionSize(Twips::ToPixelsY(ListRowPitch + 45));
    Twips::Place(DBG_Sensyu, 90, 120, 1650, 2370);
    QObject::connect(DBG_Sensyu, &QAbstractItemView::clicked, this, [this] { DBG_Sensyu_RowClick(); });
    QObject::connect(DBG_Sensyu, &DataGrid::RowColChange, this, [this](int, int) { DBG_Sensyu_RowMove(); });
    QObject::connect(DBG_Sensyu, &DataGrid::LostFocus, this, [this] { DBG_Sensyu_LostFocus(); });

    Label4 = AddControl<QLabel>(QStringLiteral("Label4"));
    Label4->setParent(Frame1);
    Label4->setText(QStringLiteral("選択項目"));
    Twips::Place(Label4, 2160, 45, 1200, 210);

    // Two columns of list buttons: the upper four above the navigation row,
    // the lower four below it.
    const std::array<std::array<double, 2>, 8> places{{
        {3240, 240},  // 0 "ﾎﾟｲﾝﾄ"
        {2400, 240},  // 1 "一着"
        {2400, 2020}, // 2 " 素点  最高点"
        {3240, 2020}, // 3 "HCP込最高点"
        {3240, 760},  // 4 "全て"
        {2400, 760},  // 5 "その日最高点"
        {2400, 2525}, // 6 "ｽﾄﾗｲｸ"
        {3240, 2525}, // 7 "スペア"
    }};
    for (int i = 0; i < 8; ++i) {
        Cmd_what[i] = new WrappingButton(this);
        Cmd_what[i]->setObjectName(ControlName(QStringLiteral("Cmd_what"), i));
        Cmd_what[i]->setParent(Frame1);
        Cmd_what[i]->setText(Kojin::ButtonCaption(i));
        Twips::Place(Cmd_what[i], places[i][0], places[i][1], 750, 465);
        QObject::connect(Cmd_what[i], &QPushButton::clicked, this, [this, i] { Cmd_what_Click(i); });
    }

    const std::array<QString, 2> legends{QStringLiteral("First     Prev  Next      Last"),
                                         QStringLiteral("Max      Prev  Next      Min")};
    for (int i = 0; i < 2; ++i) {
        Label5[i] = AddControl<QLabel>(QStringLiteral("Label5"), i);
        Label5[i]->setParent(Frame1);
        Label5[i]->setText(legends[i]);
        QFont small = Label5[i]->font();
        small.setPointSizeF(7.5);
        Label5[i]->setFont(small);
        Twips::Place(Label5[i], 1800, i == 0 ? 1245 : 1830, 2280, 195);
    }
    const std::array<QString, 6> steps{QStringLiteral("|<"), QStringLiteral("《"), QStringLiteral("<"),
                                       QStringLiteral(">"),  QStringLiteral("》"), QStringLiteral(">|")};
    const std::array<double, 6> lefts{1850, 2160, 2500, 3000, 3460, 3800};
    const std::array<double, 6> widths{300, 300, 420, 420, 300, 300};
    for (int i = 0; i < 6; ++i) {
        cmd_mov[i] = AddControl<QPushButton>(QStringLiteral("cmd_mov"), i);
        cmd_mov[i]->setParent(Frame1);
        cmd_mov[i]->setText(steps[i]);
        Twips::Place(cmd_mov[i], lefts[i], 1440, widths[i], 400);
        cmd_mov[i]->setEnabled(false);
        QObject::connect(cmd_mov[i], &QPushButton::clicked, this, [this, i] { cmd_mov_Click(i); });
    }

    Cmd_SRS = AddControl<QPushButton>(QStringLiteral("Cmd_SRS"));
    Cmd_SRS->setText(QStringLiteral("シーズン成績"));
    Twips::Place(Cmd_SRS, 120, 2520, 1300, 465);
    Cmd_SRS->hide();
    QObject::connect(Cmd_SRS, &QPushButton::clicked, this, [this] { Cmd_SRS_Click(); });
    cmd_html = AddControl<QPushButton>(QStringLiteral("cmd_html"));
    cmd_html->setText(QStringLiteral("HTML"));
    Twips::Place(cmd_html, 120, 2520, 1320, 465);
    cmd_html->hide();
    QObject::connect(cmd_html, &QPushButton::clicked, this, [this] { cmd_html_Click(); });
    cmd_graph = AddControl<QPushButton>(QStringLiteral("cmd_graph"));
    cmd_graph->setText(QStringLiteral("統計グラフ"));
    Twips::Place(cmd_graph, 1440, 2520, 1005, 465);
    QObject::connect(cmd_graph, &QPushButton::clicked, this, [this] { cmd_graph_Click(); });
    cmd_html_score = AddControl<QPushButton>(QStringLiteral("cmd_html_score"));
    cmd_html_score->setText(QStringLiteral("スコアをHTML"));
    Twips::Place(cmd_html_score, 120, 3360, 1485, 465);
    cmd_html_score->hide();
    QObject::connect(cmd_html_score, &QPushButton::clicked, this, [this] { cmd_html_score_Click(); });
    Cmd_Tsusan = AddControl<QPushButton>(QStringLiteral("Cmd_Tsusan"));
    Cmd_Tsusan->setText(QStringLiteral("通算成績"));
    Cmd_Tsusan->setEnabled(false);
    Cmd_Tsusan->hide();
    QObject::connect(Cmd_Tsusan, &QPushButton::clicked, this, [this] { Cmd_Tsusan_Click(); });
    // The buttons lie over the player frame, not in it.
    for (QPushButton* b : {Cmd_SRS, cmd_html, cmd_graph})
        b->raise();
}

void Form_Kojin::buildGameView()
{
    data_score = new DataControl(this, QStringLiteral("data_score"));

    // The header over the score sheet: player, date and game.
    for (int i = 0; i < 2; ++i)
        Txt_Sensyu[i] = AddControl<QLineEdit>(QStringLiteral("Txt_Sensyu"), i);
    Txt_Sensyu[0]->hide();
    Txt_Sensyu[1]->setReadOnly(true);
    Twips::Place(Txt_Sensyu[1], 4230, 10, 1425, 300);
    Data_Sensyu->BindTextBox(Txt_Sensyu[0], QStringLiteral("選手ID"), BindMode::Display);
    data_score->BindTextBox(Txt_Sensyu[1], QStringLiteral("選手名"), BindMode::Display);
    // "第" and "ｹﾞｰﾑ" on either side of the game box, clear of "戻　る".
    Label1[0] = new FramingLabel(this);
    Label1[0]->setObjectName(ControlName(QStringLiteral("Label1"), 0));
    Label1[0]->setText(QStringLiteral("第　　　ｹﾞｰﾑ"));
    Twips::Place(Label1[0], 7425, 60, 960, 240);
    Label1[1] = AddControl<QLabel>(QStringLiteral("Label1"), 1);
    Label1[1]->setText(QStringLiteral("選手"));
    Twips::Place(Label1[1], 5700, 60, 420, 240);
    for (int i = 0; i < 4; ++i) {
        Txt_Siai[i] = AddControl<QLineEdit>(QStringLiteral("Txt_Siai"), i);
        Txt_Siai[i]->setReadOnly(true);
    }
    Twips::Place(Txt_Siai[0], 6120, 10, 1260, 300);
    Twips::Place(Txt_Siai[3], 7650, 10, 375, 300);
    Txt_Siai[3]->setAlignment(Qt::AlignCenter);
    Txt_Siai[3]->raise();
    Txt_Siai[1]->hide();
    Txt_Siai[2]->hide();
    data_score->BindTextBox(Txt_Siai[0], QStringLiteral("試合日"), BindMode::Display);
    data_score->BindTextBox(Txt_Siai[3], QStringLiteral("ｹﾞｰﾑ"), BindMode::Display);

    Lbl_What = new SentenceLabel(this);
    Lbl_What->setObjectName(QStringLiteral("Lbl_What"));
    Twips::Place(Lbl_What, 4185, 390, 4095, 810);

    Cmd_End = new WrappingButton(this);
    Cmd_End->setObjectName(QStringLiteral("Cmd_End"));
    Cmd_End->setText(QStringLiteral("戻　る (&C)"));
    Twips::Place(Cmd_End, 8400, 360, 855, 885);
    QObject::connect(Cmd_End, &QPushButton::clicked, this, [this] { Cmd_End_Click(); });

    // The score sheet: frames 1 to 5 above, 6 to 10 below.
    Frame2 = AddControl<QGroupBox>(QStringLiteral("Frame2"));
    Frame2->setTitle(QStringLiteral("スコア表示"));
    Twips::Place(Frame2, 4200, 1250, 5055, 1800);
    const std::array<double, 10> upperBoxes{120, 465, 840, 1185, 1560, 1905, 2280, 2625, 3000, 3345};
    const std::array<double, 11> lowerBoxes{120, 480, 840, 1185, 1560, 1905, 2280, 2625, 3000, 3360, 3720};
    const std::array<double, 5> scoreLefts{120, 840, 1560, 2280, 3000};
    const auto& boxFields = Kojin::BoxFields();
    for (int b = 0; b < 21; ++b) {
        Txt_MARK[b] = scoreBox(AddControl<QLineEdit>(QStringLiteral("Txt_MARK"), b), 12);
        Txt_MARK[b]->setParent(Frame2);
        if (b < 10)
            Twips::Place(Txt_MARK[b], upperBoxes[b], 240, 350, 360);
        else
            Twips::Place(Txt_MARK[b], lowerBoxes[b - 10], 1020, 350, 360);
        data_score->BindTextBox(Txt_MARK[b], boxFields[b], BindMode::Display);
    }
    for (int s = 0; s < 12; ++s) {
        Txt_score[s] = scoreBox(AddControl<QLineEdit>(QStringLiteral("Txt_score"), s), 11.25);
        Txt_score[s]->setParent(Frame2);
    }
    for (int f = 1; f <= 10; ++f) {
        const bool upper = f <= 5;
        const double left = scoreLefts[(f - 1) % 5];
        Twips::Place(Txt_score[f], left, upper ? 600 : 1380, f == 10 ? 750 : 690, 330);
        data_score->BindTextBox(Txt_score[f], f == 10 ? QStringLiteral("S10") : QStringLiteral("S%1").arg(f),
                                BindMode::Display);
    }
    Twips::Place(Txt_score[11], 4285, 1020, 555, 330);
    Twips::Place(Txt_score[0], 4200, 1380, 640, 330);
    data_score->BindTextBox(Txt_score[11], QStringLiteral("HCP"), BindMode::Display);
    data_score->BindTextBox(Txt_score[0], QStringLiteral("競技点"), BindMode::Display);

    cmd_sp = AddControl<QPushButton>(QStringLiteral("cmd_sp"));
    cmd_sp->setParent(Frame2);
    cmd_sp->setText(QStringLiteral("一 覧"));
    Twips::Place(cmd_sp, 3900, 240, 1035, 360);
    cmd_sp->hide();
    QObject::connect(cmd_sp, &QPushButton::clicked, this, [this] { cmd_sp_Click(); });
    Chk_score = AddControl<QCheckBox>(QStringLiteral("Chk_score"));
    Chk_score->setParent(Frame2);
    Chk_score->setText(QStringLiteral("常に表示"));
    Twips::Place(Chk_score, 3900, 660, 1095, 270);
    Chk_score->hide();
    // A change of the value, by the user or by the stored setting, is its click.
    QObject::connect(Chk_score, &QCheckBox::toggled, this, [this] { Chk_score_Click(); });

    const std::array<QString, 4> hiddenFields{QStringLiteral("入賞"), QStringLiteral("優ｐ"), QStringLiteral("st"),
                                              QStringLiteral("sp")};
    for (int i = 0; i < 4; ++i) {
        Txt_komoku[i] = AddControl<QLineEdit>(QStringLiteral("Txt_komoku"), i);
        Txt_komoku[i]->hide();
        data_score->BindTextBox(Txt_komoku[i], hiddenFields[i], BindMode::Display);
    }
    txt_ID = AddControl<QLineEdit>(QStringLiteral("txt_ID"));
    txt_ID->hide();
    data_score->BindTextBox(txt_ID, QStringLiteral("ID"), BindMode::Display);

    Label3 = new FrameRuler(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setText(QStringLiteral("1       2      3       4      5        6      7       8      9     10"));
    Twips::Place(Label3, 1800, 3045, 6100, 195);
    Pct_flame = new PinDiagramRow(this, PinBoxLefts, PinRowTop, 550, 555);

    QObject::connect(data_score, &DataControl::Reposition, this, [this] { data_score_Reposition(); });
}

void Form_Kojin::buildTables()
{
    DBG_Score = AddControl<DataGrid>(QStringLiteral("DBG_Score"));
    DBG_Score->SetDataSource(data_score);
    for (const Kojin::GridColumn& c : Kojin::GridColumns())
        DBG_Score->AddColumn(c.caption, c.field, c.widthTwips);
    DBG_Score->SetAllowUpdate(false);
    DBG_Score->SetAllowAddNew(false);
    DBG_Score->SetAllowDelete(false);
    DBG_Score->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBG_Score->setSelectionMode(QAbstractItemView::SingleSelection);
    DBG_Score->verticalHeader()->setDefaultSectionSize(Twips::ToPixelsY(ListRowPitch));
    DBG_Score->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    Twips::Place(DBG_Score, 0, 3840, 9300, 3015);
    DBG_Score->hide();

    Shape2 = AddControl<QFrame>(QStringLiteral("Shape2"));
    Shape2->setAutoFillBackground(true);
    Shape2->setStyleSheet(QStringLiteral("QFrame { background: #C0C0C0; }"));
    Twips::Place(Shape2, 0, 3840, 585, 450);
    Shape2->hide();
    Label2 = AddControl<QLabel>(QStringLiteral("Label2"));
    Label2->setText(QStringLiteral("通算"));
    Label2->setAlignment(Qt::AlignCenter);
    Twips::Place(Label2, 0, 4035, 480, 210);
    Label2->hide();

    Data2 = new DataControl(this, QStringLiteral("Data2"));
    Data2->SetRecordsetType(dao::RecordsetType::Snapshot);
    Data1 = new DataControl(this, QStringLiteral("Data1"));
    Data1->SetRecordsetType(dao::RecordsetType::Snapshot);
    DBGrid2 = AddControl<DataGrid>(QStringLiteral("DBGrid2"));
    DBGrid1 = AddControl<DataGrid>(QStringLiteral("DBGrid1"));
    for (auto [grid, data, career] : {std::tuple(DBGrid1, Data1, false), std::tuple(DBGrid2, Data2, true)}) {
        grid->SetDataSource(data);
        for (const Kojin::TableColumn& c : Kojin::TableColumns(career)) {
            grid->AddColumn(c.caption, c.field, c.widthTwips);
            const int col = grid->ColumnCount() - 1;
            grid->SetColumnFormat(col, c.format);
            grid->SetColumnAlignment(col, Qt::AlignRight | Qt::AlignVCenter);
        }
        grid->SetAllowUpdate(false);
        grid->SetAllowAddNew(false);
        grid->SetAllowDelete(false);
        grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        grid->setSelectionMode(QAbstractItemView::SingleSelection);
        grid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
        grid->hide();
    }
    DBGrid1->verticalHeader()->setDefaultSectionSize(Twips::ToPixelsY(SeasonRowPitch));
    // One header line and the one career row within its 450 twips.
    DBGrid2->verticalHeader()->setDefaultSectionSize(Twips::ToPixelsY(225));
    DBGrid2->horizontalHeader()->setFixedHeight(Twips::ToPixelsY(210));
    DBGrid2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DBGrid2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DBGrid2->verticalHeader()->hide(); // its one row needs no selector
    Twips::Place(DBGrid2, 480, 3840, 8535, 450);
    Twips::Place(DBGrid1, 0, 4320, 9255, 2580);
}

void Form_Kojin::buildMenus()
{
    menu_file = AddMenu(QStringLiteral("menu_file"), QStringLiteral("ファイル(&F)"));
    menu_off = AddMenuItem(menu_file, QStringLiteral("menu_off"), QStringLiteral("閉じる(&X)"), [this] { Cmd_End_Click(); });
    menu_select = AddMenu(QStringLiteral("menu_select"), QStringLiteral("選択項目(&S)"));
    for (int i = 0; i < 8; ++i)
        menu_what[i] = AddMenuItem(menu_select, QStringLiteral("menu_what"), Kojin::MenuCaption(i),
                                   [this, i] { menu_what_Click(i); }, i);
    AddMenuSeparator(menu_select, QStringLiteral("menu_line"));
    menu_sp = AddMenuItem(menu_select, QStringLiteral("menu_sp"), QStringLiteral("一覧"), [this] { cmd_sp_Click(); });
    menu_h = AddMenuCommand(QStringLiteral("menu_h"), QStringLiteral("ヘルプ(&H)"), [this] { menu_h_Click(); });
    for (QAction* item : menu_what)
        item->setEnabled(false);
    menu_sp->setEnabled(false);
}

// ---- lifecycle ----------------------------------------------------------------------

void Form_Kojin::Form_Load()
{
    const QString stored = SettingsStore::GetSetting(QStringLiteral("form"), QStringLiteral("kojin_height"),
                                                     QStringLiteral("4250"));
    SetWidth(FixedWidth);
    SetHeight(Numbers::textToSingle(stored).value_or(LowestHeight));
    Form_Resize();
    AllPlayersList = 255;
    AllPlayersSelected = 255;
    try {
        Data_Sensyu->Refresh();
    } catch (const dao::DbError& e) {
        DataControl::ReportDatabaseFailure(e);
    }
    DBG_Sensyu_RowMove();
}

void Form_Kojin::Form_Activate()
{
    if (Form_Wait* wait = Form_Wait::loadedInstance())
        wait->Hide();
    const bool stored = Numbers::leadingNumber(SettingsStore::GetSetting(
                            QStringLiteral("setting"), QStringLiteral("kojin_score"), QStringLiteral("0")))
                        != 0;
    // A value that differs runs the box's click handling (toggled).
    Chk_score->setChecked(stored);
}

void Form_Kojin::Form_Deactivate()
{
    DBG_Sensyu->setEnabled(true);
    DBG_Sensyu->show();
    // Stored where activation reads it, so that "常に表示" stays as the user left it.
    SettingsStore::SaveSetting(QStringLiteral("setting"), QStringLiteral("kojin_score"),
                               Chk_score->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    SettingsStore::SaveSetting(QStringLiteral("Form"), QStringLiteral("kojin_height"), NumberForms::plainSingle(Height()));
    // kojin_left and kojin_top are saved by the window's position memory.
}

bool Form_Kojin::eventFilter(QObject* watched, QEvent* event)
{
    // The close box hides the window as "戻　る" does: the player, list and row stay.
    if (watched == SubWindow() && event->type() == QEvent::Close) {
        event->ignore();
        Cmd_End_Click();
        return true;
    }
    return ChildWindow::eventFilter(watched, event);
}

void Form_Kojin::Form_Resize()
{
    if (resizing_ || !SubWindow())
        return;
    resizing_ = true;
    if (Width() != FixedWidth)
        SetWidth(FixedWidth);
    if (Height() < LowestHeight)
        SetHeight(LowestHeight);
    const double height = Height();
    // Both grids end on a whole row.
    if (height > 4600) {
        DBG_Score->resize(DBG_Score->width(),
                          Twips::ToPixelsY(std::floor((height - 4200) / ListRowPitch) * ListRowPitch + 30));
        // The season grid stops at the window's lower edge, a whole row shorter where it would pass it.
        double seasons = std::floor((height - 4600) / SeasonRowPitch) * SeasonRowPitch;
        QMdiSubWindow* sub = SubWindow();
        const int frame = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, sub)
                          + 2 * sub->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, sub);
        const double room = height - Twips::FromPixelsY(frame) - 4320;
        while (seasons > SeasonRowPitch && seasons > room)
            seasons -= SeasonRowPitch;
        DBGrid1->resize(DBGrid1->width(), Twips::ToPixelsY(seasons));
        DBG_Score->viewport()->update();
        DBGrid1->viewport()->update();
    }
    resizing_ = false;
}

void Form_Kojin::raiseHeight(double twips)
{
    if (Height() < twips)
        SetHeight(twips);
}

void Form_Kojin::Cmd_End_Click()
{
    Hide();
}

void Form_Kojin::menu_h_Click()
{
    Ui::OpenHelpPage(QStringLiteral("svh_kojin.htm"));
}

// ---- the player grid ------------------------------------------------------------------

void Form_Kojin::setListCommandsEnabled(bool enabled)
{
    for (QPushButton* b : Cmd_what)
        b->setEnabled(enabled);
    for (QAction* item : menu_what)
        item->setEnabled(enabled);
    menu_sp->setEnabled(enabled);
}

void Form_Kojin::emptyGameView()
{
    for (QLineEdit* box : Txt_MARK)
        box->clear();
    for (QLineEdit* box : Txt_score)
        box->clear();
}

void Form_Kojin::DBG_Sensyu_RowClick()
{
    Cmd_Tsusan->setEnabled(true);
    Cmd_SRS->show();
    cmd_html->hide();
    cmd_html_score->hide();
    cmd_sp->setEnabled(false);
    setListCommandsEnabled(true);
    for (QPushButton* b : cmd_mov)
        b->setEnabled(false);
    for (QLineEdit* box : Txt_Siai)
        box->clear();
    Lbl_What->clear();
    for (QWidget* w : std::initializer_list<QWidget*>{DBGrid1, DBGrid2, DBG_Score, Shape2, Label2, Chk_score})
        w->hide();
    emptyGameView();
    SetHeight(LowestHeight);
}

void Form_Kojin::DBG_Sensyu_RowMove()
{
    Txt_Sensyu[1]->setText(DataControl::TextOf(Data_Sensyu->Value(QStringLiteral("選手名"))));
    // The flag follows the chosen row, also when the grid keeps the focus
    // (a list chosen from the menu).
    AllPlayersSelected = Numbers::leadingNumber(Txt_Sensyu[0]->text()) == 0 ? 255 : 0;
}

void Form_Kojin::DBG_Sensyu_LostFocus()
{
    const uint8_t everybody = Numbers::leadingNumber(Txt_Sensyu[0]->text()) == 0 ? 255 : 0;
    AllPlayersSelected = everybody;
    AllPlayersList = everybody;
}

bool Form_Kojin::ShowPlayer(int32_t playerId, const QString& slotName)
{
    // The player list is read again (a player may have been registered since)
    // and the player's row found by his ID: the row's place in the list is
    // not his ID once the IDs have gaps.
    const QVariant shownId = Data_Sensyu->Value(QStringLiteral("選手ID"));
    const QString shownName = Txt_Sensyu[1]->text();
    try {
        Data_Sensyu->Refresh();
        if (!Data_Sensyu->FindFirst(QStringLiteral("選手ID = ") + NumberForms::plain(qint64(playerId)))) {
            // No such player: the list goes back to the row it showed.
            if (!shownId.isNull())
                Data_Sensyu->FindFirst(QStringLiteral("選手ID = ") + DataControl::TextOf(shownId));
            Txt_Sensyu[1]->setText(shownName);
            return false;
        }
    } catch (const dao::DbError&) {
        return false;
    }
    Txt_Sensyu[0]->setText(NumberForms::plain(qint64(playerId)));
    Txt_Sensyu[1]->setText(slotName);
    for (QLineEdit* box : Txt_Siai)
        box->clear();
    emptyGameView();
    Lbl_What->clear();
    // The list of the earlier choice is not his: as for a new choice in the
    // player grid, it is neither stepped through nor written as his
    // scorecard (its current row would give a card of empty boxes under his
    // name) until one of his lists is loaded.
    Pct_flame->SetShapes(PinDiagrams::BlankShapes());
    for (QPushButton* b : cmd_mov)
        b->setEnabled(false);
    cmd_html_score->hide();
    cmd_sp->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{DBGrid1, DBGrid2, DBG_Score, Shape2, Label2})
        w->hide();
    DBG_Sensyu->hide();
    Cmd_Tsusan->setEnabled(true);
    Cmd_SRS->setEnabled(true);
    cmd_html->setEnabled(true);
    AllPlayersList = 0;
    AllPlayersSelected = 0;
    return true;
}

// ---- the game lists ---------------------------------------------------------------------

void Form_Kojin::Hajime()
{
    for (QPushButton* b : Cmd_what)
        b->setEnabled(false);
    for (QAction* item : menu_what)
        item->setEnabled(false);
    menu_sp->setEnabled(false);
    emptyGameView();
    Pct_flame->SetShapes(PinDiagrams::BlankShapes());
}

void Form_Kojin::menu_what_Click(int Index)
{
    const int list = Kojin::ListOfMenuItem(Index);
    if (list >= 0)
        Cmd_what_Click(list);
}

void Form_Kojin::Cmd_what_Click(int Index)
{
    if (Index < 0 || Index >= Kojin::ListKinds)
        return;
    const QString shownName = Txt_Sensyu[1]->text();
    cmd_html_score->show();
    cmd_html->hide();
    Cmd_SRS->show();
    Hajime();
    AllPlayersList = AllPlayersSelected;
    ListKind = int16_t(Index);
    ListSql = Kojin::ListQuery(Index, AllPlayersList != 0, Txt_Sensyu[0]->text());
    RecNo = 1;
    setListCommandsEnabled(true);
    Chk_score->show();

    std::shared_ptr<dao::Database> db;
    std::unique_ptr<dao::Recordset> list;
    try {
        // The connection the window has open already (its last list's, or the
        // player list's); a new one only when it has none.
        db = data_score->Database();
        if (!db)
            db = Data_Sensyu->Database();
        if (!db)
            db = dao::Database::Open(DatabaseFile);
        list = Kojin::OpenList(*db, ListSql);
        data_score->SetRecordset(db, std::move(list));
    } catch (const dao::DbError& e) {
        // Said as a failure, not as an empty list: the games may well be there.
        cmd_html_score->hide();
        for (QPushButton* b : cmd_mov)
            b->setEnabled(false);
        cmd_sp->setEnabled(false);
        DataControl::ReportDatabaseFailure(e);
        return;
    }
    // Whether the list has a row, without counting a long list.
    const bool rows = data_score->HasRow(0);
    for (QPushButton* b : cmd_mov)
        b->setEnabled(rows);
    if (!rows) {
        // The chosen player's name stays shown over the empty sheet.
        if (Txt_Sensyu[1]->text().isEmpty())
            Txt_Sensyu[1]->setText(shownName);
        Ui::MsgBox(Kojin::EmptyMessage(Index));
        cmd_html_score->hide();
        return;
    }
    cmd_sp->show();
    cmd_sp->setEnabled(true);
    if (Chk_score->isChecked())
        cmd_sp_Click();
}

void Form_Kojin::cmd_sp_Click()
{
    for (QWidget* w : std::initializer_list<QWidget*>{DBGrid1, Shape2, Label2, DBGrid2})
        w->hide();
    DBG_Score->show();
    raiseHeight(TablesHeight);
    Cmd_SRS->setEnabled(true);
}

void Form_Kojin::Chk_score_Click()
{
    if (Chk_score->isChecked()) {
        if (!cmd_sp->isHidden())
            cmd_sp_Click();
        cmd_sp->setEnabled(false);
    } else {
        cmd_sp->setEnabled(true);
    }
}

// ---- navigation ----------------------------------------------------------------------

void Form_Kojin::cmd_mov_Click(int Index)
{
    cmd_html->hide();
    Cmd_SRS->show();
    if (Chk_score->isChecked())
        cmd_sp_Click();
    if (!moveList(Index))
        return;
    setListCommandsEnabled(true);
}

bool Form_Kojin::moveList(int Index)
{
    if (!data_score->IsOpen() || !data_score->HasCurrent() || Index < 0 || Index > 5)
        return false;
    const auto step = Kojin::Step(Index);
    try {
        if (step == Kojin::Step::First) {
            data_score->MoveFirst();
            return true;
        }
        if (step == Kojin::Step::Last) {
            data_score->MoveLast();
            return true;
        }
        // The rows ahead are read only as far as a step of ten needs them.
        const int current = data_score->CurrentRow();
        int ahead = 0;
        while (ahead < 11 && data_score->HasRow(current + ahead + 1))
            ++ahead;
        const int moves = Kojin::SingleMoves(step, RecNo, RecNo + ahead);
        // One row at a time: each row passed is the current row in turn (its
        // boxes, RecNo and sentence follow it). Only the pins of the row
        // reached are painted: those of the rows passed are never seen.
        pinsDeferred_ = std::abs(moves) > 1;
        for (int i = 0; i < std::abs(moves); ++i) {
            if (moves > 0)
                data_score->MoveNext();
            else
                data_score->MovePrevious();
        }
    } catch (const dao::DbError&) {
        pinsDeferred_ = false;
        Draw_pins();
        return false;
    }
    if (pinsDeferred_) {
        pinsDeferred_ = false;
        Draw_pins();
    }
    return true;
}

// ---- the current game ----------------------------------------------------------------

void Form_Kojin::data_score_Reposition()
{
    if (!data_score->IsOpen() || !data_score->HasCurrent())
        return;
    if (!pinsDeferred_)
        Draw_pins();
    RecNo = data_score->CurrentRow() + 1;
    const Kojin::ShownGame game{.name = Txt_Sensyu[1]->text(),
                                .place = Txt_komoku[0]->text(),
                                .points = Txt_komoku[1]->text(),
                                .scratch = Txt_score[10]->text(),
                                .total = Txt_score[0]->text(),
                                .strikes = Txt_komoku[2]->text(),
                                .spares = Txt_komoku[3]->text()};
    Lbl_What->setText(Kojin::Explanation(ListKind, RecNo, game, AllPlayersList != 0));
}

void Form_Kojin::Draw_pins()
{
    // A game without its フレーム row, or one that cannot be read, shows blank racks.
    const std::shared_ptr<dao::Database> db = data_score->Database();
    if (!db) {
        Pct_flame->SetShapes(PinDiagrams::Draw_pins(txt_ID->text(), DatabaseFile));
        return;
    }
    // One reader per list's connection: each row found by its key.
    if (!frames_ || frames_->Database() != db.get())
        frames_ = std::make_unique<PinDiagrams::FrameReader>(db);
    Pct_flame->SetShapes(PinDiagrams::Draw_pins(*frames_, txt_ID->text()));
}

// ---- season and career tables --------------------------------------------------------

void Form_Kojin::showTable(DataControl* data, const QString& statement)
{
    data->SetRecordSource(statement);
    data->Refresh();
}

void Form_Kojin::Cmd_SRS_Click()
{
    Cmd_SRS->hide();
    cmd_html->show();
    cmd_sp->setEnabled(true);
    const bool everybody = AllPlayersList != 0;
    if (everybody) {
        Txt_Sensyu[0]->setText(QStringLiteral("0"));
        Txt_Sensyu[1]->setText(Everybody);
        for (QLineEdit* box : Txt_Siai)
            box->clear();
        Lbl_What->clear();
    }
    const QString statement = Kojin::SeasonQuery(everybody, Txt_Sensyu[0]->text());
    DBG_Score->hide();
    raiseHeight(TablesHeight);
    DBGrid1->show();
    try {
        showTable(Data1, statement);
    } catch (const dao::DbError& e) {
        // An empty grid would read as a player without seasons.
        DataControl::ReportDatabaseFailure(e);
        return;
    }
    Cmd_Tsusan_Click();
}

void Form_Kojin::Cmd_Tsusan_Click()
{
    Cmd_Tsusan->setEnabled(false);
    const bool everybody = AllPlayersList != 0;
    if (everybody) {
        Txt_Sensyu[0]->setText(QStringLiteral("0"));
        Txt_Sensyu[1]->setText(Everybody);
        for (QLineEdit* box : Txt_Siai)
            box->clear();
        Lbl_What->clear();
    }
    raiseHeight(CareerHeight);
    Shape2->show();
    Label2->show();
    DBGrid2->show();
    try {
        showTable(Data2, Kojin::CareerQuery(everybody, Txt_Sensyu[0]->text()));
    } catch (const dao::DbError& e) {
        DataControl::ReportDatabaseFailure(e);
    }
}

// ---- the other windows ------------------------------------------------------------------

void Form_Kojin::cmd_graph_Click()
{
    WindowOpeners::OpenTrendGraphOn(Txt_Sensyu[1]->text());
}

void Form_Kojin::cmd_html_Click()
{
    if (Numbers::leadingNumber(Txt_Sensyu[0]->text()) != 0)
        WindowOpeners::OpenPlayerPage();
    else
        Ui::MsgBox(HtmlForEverybody);
}

void Form_Kojin::cmd_html_score_Click()
{
    // A list without rows has nothing to hand over.
    if (!data_score->IsOpen() || !data_score->HasCurrent())
        return;
    CardPageCaller = CardPageCallerTag;
    CardPageBookmark = data_score->Bookmark();
    try {
        // Counted in 32 bits: an everybody list of a long history has more
        // rows than 16 bits hold. The current row stays where it is.
        CardPageCount = int32_t(data_score->RowCount());
    } catch (const dao::DbError& e) {
        DataControl::ReportDatabaseFailure(e);
        return;
    }
    WindowOpeners::OpenScoreCardPage();
}
