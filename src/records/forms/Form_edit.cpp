/*
 * Lists the games of one match, optionally of one player, and lets the user correct or delete them
 * one at a time. Cmd_OK_Click reads the match and player chosen at the top and loadList fills
 * games_; current_ is the index of the game in the boxes, or -1 for none. showGame copies that
 * game into the boxes and shownEdit reads them back, and a difference between the two is a pending
 * edit. StorePending writes it before another row is shown, on cmd_editGO, on closing and at the
 * program's end, while Cmd_OK_Click reloads without writing.
 */
#include "records/forms/Form_edit.h"

#include "frame/forms/Form_Start.h"
#include "frame/forms/Form_Wait.h"
#include "platform/db/Database.h"
#include "platform/gui/ProgramEnd.h"
#include "platform/gui/UserInterface.h"
#include "platform/gui/data/DataControl.h"
#include "platform/gui/data/DataGrid.h"
#include "platform/text/NumberForms.h"
#include "platform/text/Numbers.h"
#include "shared/SharedState.h"

#include <QAction>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

const QString DatabaseFile = QStringLiteral("skorvik.mdb");
const QString NoData = QStringLiteral("不正なデータorデータがありません");
const QString ConditionOk = QStringLiteral("条件ＯＫ");
const QString DropChanges = QStringLiteral("変更取り消し");
const QString DropThisChange = QStringLiteral("このスコアの\n変更取り消し");

// Below the visible client area: reached only through the focus order.
constexpr double OutOfSight = 5000;
constexpr double BoxHeight = 300;

// Only the user is kept out: setText from the program still works. The box is returned so that the
// call can wrap its creation.
QLineEdit* greyed(QLineEdit* box)
{
    box->setReadOnly(true);
    box->setEnabled(false);
    return box;
}

QLabel* label(QWidget* parent, const QString& text, double left, double top, double width)
{
    auto* l = new QLabel(text, parent);
    Twips::Place(l, left, top, width, 255);
    return l;
}

} // namespace

Form_edit::Form_edit()
    : ChildForm({.name = QStringLiteral("Form_edit"),
                 .caption = QStringLiteral("データの編集"),
                 .positionPrefix = QStringLiteral("edit"),
                 .clientWidth = 7080,
                 .clientHeight = 4560})
{
    // The order matters: buildHidden connects boxes that buildGame creates.
    buildControls();
    buildGame();
    buildHidden();
    menu_close = AddMenuCommand(QStringLiteral("menu_close"), QStringLiteral("戻る(&X)"), [this] { menu_close_Click(); });

    // Every opening starts here: nothing loaded, the commands off.
    Cmd_OK->setEnabled(false);
    cmd_delete->setEnabled(false);
    Data_mark->hide();
    Data_mark->setEnabled(false);
    // The program's end does not unload the windows: the shown edit is written first.
    static const bool hooked = [] {
        // The static initialiser runs once per process, so opening the window again adds no second
        // hook. The hook looks the window up when it runs instead of capturing this, which would
        // dangle once the window is gone.
        ProgramEnd::AddBeforeEnd([] {
            if (Form_edit* editor = Form_edit::loadedInstance())
                editor->SaveBeforeEnd();
        });
        return true;
    }();
    (void)hooked;
}

void Form_edit::Form_Load()
{
    // The match navigator on the first match, the player grid on the first player.
    try {
        // Both reads share one try: if the matches fail, the players are not read either, and the
        // failure is reported once.
        Data_Siai->Refresh();
        Data_Sensyu->Refresh();
    } catch (const dao::DbError& e) {
        DataControl::ReportDatabaseFailure(e);
    }
    showMatch();
    // Without a current game this blanks the boxes.
    showGame();
}

void Form_edit::buildControls()
{
    Frame3 = AddControl<QGroupBox>(QStringLiteral("Frame3"));
    Frame3->setTitle(QStringLiteral("対象となる選手"));
    Twips::Place(Frame3, 80, 120, 1740, 1560);
    Data_Sensyu = new DataControl(this, QStringLiteral("Data_Sensyu"));
    Data_Sensyu->SetDatabaseName(DatabaseFile);
    Data_Sensyu->SetRecordSource(QStringLiteral("選手"));
    Data_Sensyu->SetRecordsetType(dao::RecordsetType::Snapshot);
    DBG_Sensyu = new DataGrid(Frame3);
    DBG_Sensyu->setObjectName(QStringLiteral("DBG_Sensyu"));
    DBG_Sensyu->SetDataSource(Data_Sensyu);
    DBG_Sensyu->AddColumn(QStringLiteral("選手ID"), QStringLiteral("選手ID"), 660);
    DBG_Sensyu->AddColumn(QStringLiteral("選手名"), QStringLiteral("選手名"), 1100);
    DBG_Sensyu->AddColumn(QStringLiteral("初参加"), QStringLiteral("初参加"), 700);
    DBG_Sensyu->AddColumn(QStringLiteral("誕生日"), QStringLiteral("誕生日"), 900);
    DBG_Sensyu->AddColumn(QStringLiteral("アドレス"), QStringLiteral("アドレス"), 1500);
    DBG_Sensyu->SetColumnAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
    DBG_Sensyu->SetAllowUpdate(false);
    DBG_Sensyu->SetAllowAddNew(false);
    DBG_Sensyu->SetAllowDelete(false);
    DBG_Sensyu->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBG_Sensyu->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBG_Sensyu->setSelectionMode(QAbstractItemView::SingleSelection);
    DBG_Sensyu->verticalHeader()->setDefaultSectionSize(Twips::ToPixelsY(255));
    Twips::Place(DBG_Sensyu, 60, 240, 1620, 1260);
    // Hidden, but it decides the list: it follows the 選手ID of the grid's current row, and
    // Cmd_OK_Click reads its number as the player filter.
    Txt_Sensyu = AddControl<QLineEdit>(QStringLiteral("Txt_Sensyu"));
    Txt_Sensyu->hide();
    Data_Sensyu->BindTextBox(Txt_Sensyu, QStringLiteral("選手ID"), BindMode::Display);
    connect(DBG_Sensyu, &QAbstractItemView::clicked, this, [this] { DBG_Sensyu_RowClick(); });

    Frame1 = AddControl<QGroupBox>(QStringLiteral("Frame1"));
    Frame1->setTitle(QStringLiteral("対象となる試合"));
    Twips::Place(Frame1, 1900, 120, 1980, 1560);
    Data_Siai = new DataControl(this, QStringLiteral("Data_Siai"));
    Data_Siai->SetDatabaseName(DatabaseFile);
    Data_Siai->SetRecordSource(QStringLiteral("試合"));
    Data_Siai->SetRecordsetType(dao::RecordsetType::Snapshot);
    const char16_t* arrows[4] = {u"|◀", u"◀", u"▶", u"▶|"};
    const double arrowLeft[4] = {90, 390, 1290, 1590};
    for (int i = 0; i < 4; ++i) {
        Siai_move[i] = new QPushButton(QString::fromUtf16(arrows[i]), Frame1);
        Siai_move[i]->setObjectName(ControlName(QStringLiteral("Data_Siai_move"), i));
        // Clicking an arrow leaves the keyboard focus where it was.
        Siai_move[i]->setFocusPolicy(Qt::NoFocus);
        Twips::Place(Siai_move[i], arrowLeft[i], 300, 300, 345);
        connect(Siai_move[i], &QPushButton::clicked, this, [this, i] {
            // Runs on every arrow click, even one that cannot move any further. This is what first
            // enables Cmd_OK, which the constructor switches off.
            Data_Siai_Validate();
            switch (i) {
            case 0: Data_Siai->MoveFirst(); break;
            case 1: Data_Siai->MovePrevious(); break;
            case 2: Data_Siai->MoveNext(); break;
            default: Data_Siai->MoveLast(); break;
            }
        });
    }
    for (int i = 0; i < 2; ++i) {
        Txt_Siai[i] = new QLineEdit(Frame1);
        Txt_Siai[i]->setObjectName(ControlName(QStringLiteral("Txt_Siai"), i));
        Txt_Siai[i]->setReadOnly(true);
        Txt_Siai[i]->setAlignment(Qt::AlignCenter);
        Twips::Place(Txt_Siai[i], 690, 300, 600, 345);
    }
    Txt_Siai[0]->hide();
    // Cmd_OK_Click takes the match ID from this box, so it has to follow the navigator's current
    // row.
    Data_Siai->BindTextBox(Txt_Siai[1], QStringLiteral("試合ID"), BindMode::Display);
    for (int i = 0; i < 4; ++i) {
        Lbl_Siai[i] = new QLabel(Frame1);
        Lbl_Siai[i]->setObjectName(ControlName(QStringLiteral("Lbl_Siai"), i));
    }
    Lbl_Siai[0]->hide();
    Lbl_Siai[1]->setAlignment(Qt::AlignCenter);
    Twips::Place(Lbl_Siai[1], 90, 780, 1800, 255);
    // "<season>期 第 <match> 試合": the label leaves blanks for the two numbers.
    Label11 = new QLabel(QStringLiteral("期 第　　　試合"), Frame1);
    Label11->setObjectName(QStringLiteral("Label11"));
    Twips::Place(Label11, 600, 1140, 1300, 255);
    Lbl_Siai[2]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Twips::Place(Lbl_Siai[2], 90, 1140, 480, 255);
    Lbl_Siai[3]->setAlignment(Qt::AlignCenter);
    Twips::Place(Lbl_Siai[3], 1000, 1140, 360, 255);
    connect(Data_Siai, &DataControl::Reposition, this, [this] { showMatch(); });

    Cmd_OK = AddControl<QPushButton>(QStringLiteral("Cmd_OK"));
    Cmd_OK->setText(QStringLiteral("条件ＯＫ (&O)"));
    Twips::Place(Cmd_OK, 3960, 240, 1695, 615);
    connect(Cmd_OK, &QPushButton::clicked, this, [this] { Cmd_OK_Click(); });

    // A plain container for the list's navigator: hiding or disabling it acts on its four arrows
    // and the caption together. It appears with the first loadList and is enabled by
    // Data_Siai_Validate.
    Data_mark = AddControl<QWidget>(QStringLiteral("Data_mark"));
    Twips::Place(Data_mark, 3960, 960, 1695, 615);
    Data_mark_caption = new QLabel(QStringLiteral("変更"), Data_mark);
    Data_mark_caption->setObjectName(QStringLiteral("Data_mark_caption"));
    Data_mark_caption->setAlignment(Qt::AlignCenter);
    Data_mark_caption->setFrameShape(QFrame::Panel);
    Data_mark_caption->setFrameShadow(QFrame::Sunken);
    Twips::Place(Data_mark_caption, 600, 0, 495, 615);
    const double markLeft[4] = {0, 300, 1095, 1395};
    for (int i = 0; i < 4; ++i) {
        Mark_move[i] = new QPushButton(QString::fromUtf16(arrows[i]), Data_mark);
        Mark_move[i]->setObjectName(ControlName(QStringLiteral("Data_mark_move"), i));
        Mark_move[i]->setFocusPolicy(Qt::NoFocus);
        Twips::Place(Mark_move[i], markLeft[i], 0, 300, 615);
        // The index is the move itself: 0 first, 1 previous, 2 next, 3 last.
        connect(Mark_move[i], &QPushButton::clicked, this, [this, i] { MoveList(i); });
    }

    cmd_delete = AddControl<QPushButton>(QStringLiteral("cmd_delete"));
    cmd_delete->setText(QStringLiteral("削　除 (&D)"));
    Twips::Place(cmd_delete, 5760, 960, 1200, 615);
    connect(cmd_delete, &QPushButton::clicked, this, [this] { cmd_delete_Click(); });
    Cmd_End = AddControl<QPushButton>(QStringLiteral("Cmd_End"));
    Cmd_End->setText(QStringLiteral("終　了 (&C)"));
    Twips::Place(Cmd_End, 5760, 240, 1200, 615);
    connect(Cmd_End, &QPushButton::clicked, this, [this] { Cmd_End_Click(); });
}

void Form_edit::buildGame()
{
    // The game number sits in the blank of its label.
    label(this, QStringLiteral("第　　　　ｹﾞｰﾑ"), 360, 1770, 1400);
    // Created after its label, so that it lies on top of it.
    Txt_game[0] = AddControl<QLineEdit>(QStringLiteral("Txt_game"), 0);
    Twips::Place(Txt_game[0], 620, 1740, 480, BoxHeight);
    label(this, QStringLiteral("選手ID"), 960, 2235, 540);
    Txt_sensyuID[0] = AddControl<QLineEdit>(QStringLiteral("Txt_sensyuID"), 0);
    Twips::Place(Txt_sensyuID[0], 1500, 2205, 480, BoxHeight);
    label(this, QStringLiteral("選手"), 105, 2235, 600);
    Txt_Sensyumei = greyed(AddControl<QLineEdit>(QStringLiteral("Txt_Sensyumei")));
    Twips::Place(Txt_Sensyumei, 105, 2520, 1875, BoxHeight);
    label(this, QStringLiteral("会場ID"), 960, 3000, 540);
    txt_KaijoID = AddControl<QLineEdit>(QStringLiteral("txt_KaijoID"));
    Twips::Place(txt_KaijoID, 1500, 2970, 480, BoxHeight);
    label(this, QStringLiteral("会場"), 105, 3000, 600);
    txt_Kaijo = greyed(AddControl<QLineEdit>(QStringLiteral("txt_Kaijo")));
    Twips::Place(txt_Kaijo, 105, 3285, 1875, BoxHeight);

    label(this, QStringLiteral("入賞"), 480, 3720, 420);
    txt_nyusyo = AddControl<QLineEdit>(QStringLiteral("txt_nyusyo"));
    Twips::Place(txt_nyusyo, 900, 3690, 660, BoxHeight);
    for (int i = 0; i < 9; ++i)
        Txt_etc[i] = AddControl<QLineEdit>(QStringLiteral("Txt_etc"), i);
    // First row: 上位, ST, SP, SPF, スプリット; second row: 優Ｐ, 当日, 人数, 順位.
    struct Place {
        int box;
        const char16_t* caption;
        double left, top, labelWidth;
    };
    // The first member is the index into Txt_etc, which also selects the column in
    // ScoreEditor::EtcColumn; it is not the order on the screen, as box 0 stands in the second
    // row. Changing an index here moves a value under another caption.
    const Place places[9] = {
        {1, u"上位", 1680, 3720, 420}, {2, u"ST", 2640, 3720, 360},     {3, u"SP", 3540, 3720, 360},
        {4, u"SPF", 4440, 3720, 420},  {5, u"スプリット", 5340, 3720, 900}, {0, u"優Ｐ", 480, 4080, 420},
        {6, u"個人当日最高", 1680, 4080, 1140}, {7, u"人数", 3420, 4080, 420}, {8, u"順位", 4440, 4080, 420},
    };
    for (const Place& p : places) {
        label(this, QString::fromUtf16(p.caption), p.left, p.top, p.labelWidth);
        // The box starts where its caption ends, and 30 higher because it is taller than the
        // label. Box 1 goes to 1680 + 420 = 2100, top 3720 - 30 = 3690.
        Twips::Place(Txt_etc[p.box], p.left + p.labelWidth, p.top - 30, 480, BoxHeight);
        Txt_etc[p.box]->setAlignment(Qt::AlignRight);
    }

    Frame2 = AddControl<QGroupBox>(QStringLiteral("Frame2"));
    Frame2->setTitle(QStringLiteral("スコア"));
    Twips::Place(Frame2, 2040, 1740, 4920, 1860);
    // Frames 1 to 5 on the first row, 6 to 10 on the second; two boxes a
    // frame, three in the tenth; the running score under each frame.
    for (int b = 0; b < 21; ++b) {
        // Boxes 0 to 17 are pairs, 18 to 20 the tenth frame. Box 13 is frame index 6, ball 1: left
        // 120 + 1 * 810 + 405 = 1335, top 960. Box 20 is frame index 9, ball 2: left 120 + 4 * 810
        // + 2 * 270 = 3900. Three boxes of 270 fill the same 810 as two of 405.
        const int frame = b < 18 ? b / 2 : 9;
        const int ball = b < 18 ? b % 2 : b - 18;
        const double width = frame == 9 ? 270 : 405;
        const double left = 120 + (frame % 5) * 810 + ball * width;
        const double top = frame < 5 ? 240 : 960;
        Txt_MARK[b] = new QLineEdit(Frame2);
        Txt_MARK[b]->setObjectName(ControlName(QStringLiteral("Txt_MARK"), b));
        Txt_MARK[b]->setReadOnly(true);
        Txt_MARK[b]->setAlignment(Qt::AlignCenter);
        Twips::Place(Txt_MARK[b], left, top, width, BoxHeight);
    }
    // Indices 1 to 10 are the running scores of the frames, 0 is the game's score and 11 the
    // handicap. showGame and shownEdit rely on the same numbering.
    for (int i = 0; i < 12; ++i) {
        Txt_score[i] = new QLineEdit(Frame2);
        Txt_score[i]->setObjectName(ControlName(QStringLiteral("Txt_score"), i));
        Txt_score[i]->setAlignment(Qt::AlignRight);
    }
    for (int f = 1; f <= 10; ++f)
        Twips::Place(Txt_score[f], 120 + ((f - 1) % 5) * 810, f <= 5 ? 540 : 1260, 810, BoxHeight);
    auto* hdcp = new QLabel(QStringLiteral("HDCP"), Frame2);
    hdcp->setAlignment(Qt::AlignCenter);
    Twips::Place(hdcp, 4200, 270, 600, 255);
    Twips::Place(Txt_score[11], 4200, 540, 600, BoxHeight);
    Twips::Place(Txt_score[0], 4200, 1260, 600, BoxHeight);

    // The input rules act on what the user types.
    for (int i = 0; i < 9; ++i)
        connect(Txt_etc[i], &QLineEdit::textEdited, this, [this, i](const QString& text) {
            if (const auto replaced = ScoreEditor::EtcRule(i, text))
                Txt_etc[i]->setText(*replaced);
        });
    for (int i = 0; i < 12; ++i) {
        // Only a warning sound: the text stays as typed, and whether it can be stored is decided
        // in StorePending.
        connect(Txt_score[i], &QLineEdit::textEdited, this, [](const QString& text) {
            if (ScoreEditor::ScoreBeeps(text))
                Ui::Beep();
        });
        // textChanged, unlike textEdited, also reports changes made by the program, so the copy
        // follows showGame as well. The test is needed because buildHidden creates Txt_score10
        // only after this connection exists.
        connect(Txt_score[i], &QLineEdit::textChanged, this, [this] {
            if (Txt_score10)
                Txt_score10->setText(Txt_score[10]->text());
        });
    }
}

void Form_edit::buildHidden()
{
    // Copies that keep the columns both tables hold equal, and carriers of
    // values the user does not change.
    Txt_game[1] = AddControl<QLineEdit>(QStringLiteral("Txt_game"), 1);
    Txt_sensyuID[1] = AddControl<QLineEdit>(QStringLiteral("Txt_sensyuID"), 1);
    txt_id = AddControl<QLineEdit>(QStringLiteral("txt_id"));
    for (int i = 0; i < 2; ++i)
        Txt_siaiID[i] = greyed(AddControl<QLineEdit>(QStringLiteral("Txt_siaiID"), i));
    Txt_srsmei = AddControl<QLineEdit>(QStringLiteral("Txt_srsmei"));
    Txt_siaimei = AddControl<QLineEdit>(QStringLiteral("Txt_siaimei"));
    Txt_score10 = AddControl<QLineEdit>(QStringLiteral("Txt_score10"));
    for (QLineEdit* box : {Txt_game[1], Txt_sensyuID[1], txt_id, Txt_siaiID[0], Txt_siaiID[1], Txt_srsmei,
                           Txt_siaimei, Txt_score10})
        box->hide();
    // The copies run one way, from box 0 to box 1. shownEdit reads only the first box of each
    // pair.
    connect(Txt_game[0], &QLineEdit::textChanged, Txt_game[1], &QLineEdit::setText);
    connect(Txt_sensyuID[0], &QLineEdit::textChanged, Txt_sensyuID[1], &QLineEdit::setText);
    connect(Txt_siaiID[0], &QLineEdit::textChanged, Txt_siaiID[1], &QLineEdit::setText);

    // Radio buttons exclude one another within the same parent. The two groups have their own
    // containers so that a choice in one does not clear the choice in the other.
    auto* scoreGroup = AddControl<QWidget>(QStringLiteral("Frame_score"));
    Twips::Place(scoreGroup, 120, OutOfSight, 1800, 300);
    Opt_score[0] = new QRadioButton(QStringLiteral("全体"), scoreGroup);
    Opt_score[1] = new QRadioButton(QStringLiteral("個人"), scoreGroup);
    for (int i = 0; i < 2; ++i) {
        Opt_score[i]->setObjectName(ControlName(QStringLiteral("Opt_score"), i));
        Twips::Place(Opt_score[i], i * 900, 0, 840, 300);
        connect(Opt_score[i], &QRadioButton::clicked, this, [this, i] { Opt_score_Click(i); });
    }
    // setChecked does not emit clicked, so Opt_score_Click does not run here.
    Opt_score[1]->setChecked(true);
    auto* siaiGroup = AddControl<QWidget>(QStringLiteral("Frame_siai"));
    Twips::Place(siaiGroup, 2040, OutOfSight, 1500, 300);
    for (int i = 0; i < 3; ++i) {
        Opt_Siai[i] = new QRadioButton(QStringLiteral("試合指定 "), siaiGroup);
        Opt_Siai[i]->setObjectName(ControlName(QStringLiteral("Opt_Siai"), i));
        Twips::Place(Opt_Siai[i], 0, 0, 1400, 300);
        if (i != 2)
            Opt_Siai[i]->hide();
    }
    Opt_Siai[2]->setChecked(true);
    cmd_editGO = AddControl<QPushButton>(QStringLiteral("cmd_editGO"));
    cmd_editGO->setText(QStringLiteral("変更を保存する"));
    Twips::Place(cmd_editGO, 3600, OutOfSight, 1600, 375);
    connect(cmd_editGO, &QPushButton::clicked, this, [this] { cmd_editGO_Click(); });
    for (int i = 0; i < 2; ++i) {
        // The object names count from 1 while the array counts from 0.
        Command[i] = AddControl<QPushButton>(QStringLiteral("Command"), i + 1);
        Twips::Place(Command[i], 5300 + i * 900, OutOfSight, 840, 375);
    }
}

// ---- what the window shows ------------------------------------------------------------

void Form_edit::showMatch()
{
    const auto text = [this](const char* field) {
        return DataControl::TextOf(Data_Siai->Value(QString::fromUtf8(field)));
    };
    Lbl_Siai[1]->setText(text("試合日"));
    Lbl_Siai[2]->setText(text("シーズンID"));
    Lbl_Siai[3]->setText(text("試合"));
}

// Fills the boxes from games_[current_]. For an index outside the list a default Game takes its
// place, so that no value of the game shown before stays behind.
void Form_edit::showGame()
{
    const bool shown = current_ >= 0 && current_ < games_.size();
    const ScoreEditor::Game none;
    const ScoreEditor::Game& g = shown ? games_[current_] : none;
    using namespace ScoreEditor;
    // Box 0 before box 1: setting box 0 copies its text into box 1, and the next line then puts in
    // the value of the other table. The other way round that value would be overwritten.
    Txt_game[0]->setText(g.text(MarkGame));
    Txt_game[1]->setText(g.text(DataGame));
    Txt_sensyuID[0]->setText(g.text(DataPlayerId));
    Txt_sensyuID[1]->setText(g.text(MarkPlayerId));
    Txt_Sensyumei->setText(g.text(PlayerName));
    txt_KaijoID->setText(g.text(VenueId));
    txt_Kaijo->setText(g.text(VenueName));
    txt_nyusyo->setText(g.text(Prize));
    for (int i = 0; i < 9; ++i)
        Txt_etc[i]->setText(g.text(EtcColumn[i]));
    for (int b = 0; b < 21; ++b)
        Txt_MARK[b]->setText(g.text(FirstMark + b));
    for (int f = 1; f <= 10; ++f)
        Txt_score[f]->setText(g.text(FirstRunning + f - 1));
    Txt_score[0]->setText(g.text(Score));
    Txt_score[11]->setText(g.text(Hcp));
    // Has to follow the running scores, since setting Txt_score[10] also writes into this box.
    Txt_score10->setText(g.text(DataS10));
    txt_id->setText(g.text(Id));
    Txt_siaiID[0]->setText(g.text(MarkMatchId));
    Txt_srsmei->setText(g.text(SeasonName));
    Txt_siaimei->setText(g.text(Date));
}

// Collects the texts exactly as they stand in the boxes. The marks, names and dates are not part
// of an edit, as the user cannot change them here.
ScoreEditor::Edit Form_edit::shownEdit() const
{
    ScoreEditor::Edit e;
    e.game = Txt_game[0]->text();
    e.playerId = Txt_sensyuID[0]->text();
    e.venueId = txt_KaijoID->text();
    e.prize = txt_nyusyo->text();
    for (int i = 0; i < 9; ++i)
        e.etc[size_t(i)] = Txt_etc[i]->text();
    // Shifted by one, because Txt_score[0] is the game's score: running[0] comes from
    // Txt_score[1], running[9] from Txt_score[10].
    for (int i = 0; i < 10; ++i)
        e.running[size_t(i)] = Txt_score[i + 1]->text();
    e.score = Txt_score[0]->text();
    e.hcp = Txt_score[11]->text();
    return e;
}

// There is no flag for changes: the boxes are compared with the game in the list. Typing the old
// value back therefore ends the pending state, and without a current game nothing is pending.
bool Form_edit::EditPending() const
{
    if (current_ < 0 || current_ >= games_.size())
        return false;
    return !(shownEdit() == ScoreEditor::EditOf(games_[current_]));
}

// The list keeps what was written, as the database now holds it (the names
// of a changed player or venue follow when the list is read again).
void Form_edit::takeWritten(const ScoreEditor::Edit& e)
{
    using namespace ScoreEditor;
    // Needs a valid current_; StorePending makes sure of it, since EditPending is false without
    // one. From here on EditPending compares with the new values.
    QVector<QVariant>& v = games_[current_].values;
    // A text that is not a number becomes a null value.
    const auto number = [](const QString& text) -> QVariant {
        const auto n = Numbers::parseNumber(text);
        return n ? QVariant(int(*n)) : QVariant();
    };
    // Both tables hold the game number and the player ID, so both columns in the list get the new
    // value.
    v[DataGame] = v[MarkGame] = number(e.game);
    v[DataPlayerId] = v[MarkPlayerId] = number(e.playerId);
    v[VenueId] = number(e.venueId);
    v[Prize] = e.prize;
    for (int i = 0; i < 9; ++i)
        v[EtcColumn[i]] = number(e.etc[size_t(i)]);
    for (int i = 0; i < 10; ++i)
        v[FirstRunning + i] = number(e.running[size_t(i)]);
    // Only after the loop, which has just put the new tenth running score into FirstRunning + 9.
    v[DataS10] = v[MarkS10] = v[FirstRunning + 9];
    v[Score] = number(e.score);
    v[Hcp] = number(e.hcp);
}

QLineEdit* Form_edit::boxNamed(const QString& name) const
{
    // Without the test a null name would match any line edit of the window.
    return name.isEmpty() ? nullptr : findChild<QLineEdit*>(name);
}

void Form_edit::refuse(const ScoreEditor::Refusal& refusal)
{
    // The message comes first, so that the box has the focus once it is closed. The whole text is
    // selected and the next key replaces it.
    Ui::MsgBox(refusal.message);
    if (QLineEdit* box = boxNamed(refusal.box)) {
        box->setFocus();
        box->selectAll();
    }
}

// Returns true when there was nothing to write or the write succeeded. On false the user has
// already been told why and the boxes still hold his text, so a caller must not show another game,
// or the text is lost.
bool Form_edit::StorePending()
{
    if (!EditPending())
        return true;
    const ScoreEditor::Edit edit = shownEdit();
    try {
        auto db = dao::Database::Open(DatabaseFile);
        // The game as the list has it, handed to Write along with the new texts.
        const ScoreEditor::Edit stored = ScoreEditor::EditOf(games_[current_]);
        if (const auto refusal = ScoreEditor::Write(*db, games_[current_].id(), edit, &stored)) {
            refuse(*refusal);
            return false;
        }
    } catch (const dao::DbError& e) {
        Ui::MsgBox(QStringLiteral("データを保存できませんでした。\r\n") + e.message());
        return false;
    }
    // Reached only after a successful write; a refusal or a database error leaves the list, and
    // with it the pending state, as it was.
    takeWritten(edit);
    return true;
}

// The end of the program cannot be held up from here. When the write fails, a second message after
// the one from StorePending says that the edit is not stored.
void Form_edit::SaveBeforeEnd()
{
    if (EditPending() && !StorePending())
        Ui::MsgBox(QStringLiteral("編集中のスコアデータは保存されませんでした。"));
}

// ---- events ---------------------------------------------------------------------------

void Form_edit::Data_Siai_Validate()
{
    Cmd_OK->setText(ConditionOk);
    Cmd_OK->setEnabled(true);
    Data_mark->setEnabled(true);
}

// Changes the caption and nothing else; enabling the button is left to Data_Siai_Validate.
void Form_edit::DBG_Sensyu_RowClick()
{
    Cmd_OK->setText(ConditionOk);
}

// Replaces the whole list and shows its first game. It does not look for a pending edit, so a
// caller that wants to keep one has to run StorePending before.
void Form_edit::loadList(int32_t matchId, int filter)
{
    Form_Wait::instance().Show();
    Data_mark->show();
    // Remembered so that cmd_editGO_Click can read the same list again, whatever the user has
    // selected at the top since.
    listMatch_ = matchId;
    listFilter_ = filter;
    listLoaded_ = true;
    // A list that cannot be read leaves no row behind for a delete to act on.
    games_.clear();
    current_ = -1;
    try {
        auto db = dao::Database::Open(DatabaseFile);
        games_ = ScoreEditor::Load(*db, matchId, filter);
    } catch (const dao::DbError&) {
        games_.clear();
    }
    // A failed read ends here too, as an empty list. The delete button keeps its state from an
    // earlier list, which is why cmd_delete_Click checks current_ itself.
    if (games_.isEmpty()) {
        showGame();
        Form_Wait::instance().Hide();
        return;
    }
    current_ = 0;
    showGame();
    Data_mark_Reposition();
    Form_Wait::instance().Hide();
    // After Data_mark_Reposition, which has just set the caption for a single game. A fresh list
    // shows the general caption until the first move.
    Cmd_OK->setText(DropChanges);
    cmd_delete->setEnabled(true);
}

void Form_edit::Cmd_OK_Click()
{
    // The numbers are read as numbers: no text of the user's reaches the statement.
    const auto match = Numbers::toInt32(Numbers::leadingNumber(Txt_Siai[1]->text()));
    const auto filter = Numbers::toInt16(Numbers::leadingNumber(Txt_Sensyu->text()));
    // A text without a usable number counts as 0. For the player, 0 is also what Opt_score_Click
    // writes for the choice 全体.
    loadList(match.value_or(0), filter.value_or(0));
}

void Form_edit::Data_mark_Reposition()
{
    Cmd_OK->setText(DropThisChange);
}

void Form_edit::MoveList(int how)
{
    // Keeps the last index below from becoming -1.
    if (games_.isEmpty())
        return;
    if (!StorePending())
        return; // the refused edit stays shown for correction
    const int last = int(games_.size()) - 1;
    int row = current_;
    // Moves stop at the ends. With three games and current_ at 2, next gives min(3, 2) = 2, and
    // the same game is shown again.
    switch (how) {
    case 0: row = 0; break;
    case 1: row = std::max(current_ - 1, 0); break;
    case 2: row = std::min(current_ + 1, last); break;
    default: row = last; break;
    }
    if (current_ < 0) {
        // Past the end (the last row was deleted): back to a row, never further on.
        if (how == 2)
            return;
        // Previous and last both lead to the last game, first leads to index 0. The row worked out
        // above from -1 is dropped.
        row = how == 0 ? 0 : last;
    }
    current_ = row;
    showGame();
    Data_mark_Reposition();
}

// Deletes the game shown after a confirmation. An edit still pending in the boxes is discarded
// with it, not written.
void Form_edit::cmd_delete_Click()
{
    const Ui::Answer answer = Ui::MsgBox(QStringLiteral("表示中のデータを削除します。よろしいですか？"),
                                         {.buttons = Ui::Buttons::OkCancel, .icon = Ui::Icon::Exclamation,
                                          .defaultButton = 1});
    if (answer != Ui::Answer::Ok)
        return;
    // The button can be enabled without a game, for example after the last one in the list was
    // deleted.
    if (current_ < 0 || current_ >= games_.size()) {
        Ui::MsgBox(NoData);
        return;
    }
    int deleted = 0;
    try {
        auto db = dao::Database::Open(DatabaseFile);
        deleted = ScoreEditor::Delete(*db, games_[current_].id());
    } catch (const dao::DbError&) {
        // On a database error the game stays in the list and on the screen.
        Ui::MsgBox(NoData);
        return;
    }
    // The row is gone either way; the next one is shown, or none past the end.
    games_.removeAt(current_);
    // After the removal the same index means the next game. Of three games, deleting index 1 shows
    // the former index 2; deleting index 2 leaves two games, so current_ becomes -1 and the boxes
    // go blank.
    if (current_ >= games_.size())
        current_ = -1;
    showGame();
    if (current_ >= 0)
        Data_mark_Reposition();
    if (deleted > 0) {
        // Lowered by the number of records really deleted. The launcher shows this count, but is
        // updated only if it is loaded.
        DataCount -= deleted;
        if (Form_Start* launcher = Form_Start::loadedInstance())
            launcher->Lbl_all_data->setText(QString::number(DataCount));
    } else {
        // Nothing was deleted in the database, so the count stays; the list has dropped the game
        // all the same.
        Ui::MsgBox(NoData);
    }
}

void Form_edit::Opt_score_Click(int Index)
{
    // Puts 0 into the hidden player box, which the next Cmd_OK_Click reads as the filter. The
    // other choice only shows the player grid.
    if (Index == 0)
        Txt_Sensyu->setText(QStringLiteral("0"));
    else
        DBG_Sensyu->show();
}

// Writes the edit and reads the list again, so that the names belonging to a changed player or
// venue are shown. The reload starts at the first game, not at the one just stored.
void Form_edit::cmd_editGO_Click()
{
    if (!StorePending())
        return;
    if (listLoaded_)
        loadList(listMatch_, listFilter_);
}

void Form_edit::Form_QueryUnload(int& Cancel)
{
    // With nothing pending, StorePending is not called. After a successful write the window closes
    // without a question.
    if (!EditPending() || StorePending())
        return;
    const Ui::Answer answer = Ui::MsgBox(QStringLiteral("変更を保存できませんでした。変更を取り消して閉じますか？"),
                                         {.buttons = Ui::Buttons::OkCancel, .icon = Ui::Icon::Question,
                                          .defaultButton = 2});
    // Any answer but OK keeps the window open with the edit still in the boxes; OK gives the edit
    // up.
    if (answer != Ui::Answer::Ok)
        Cancel = 1;
}

void Form_edit::Cmd_End_Click()
{
    Unload();
}

void Form_edit::menu_close_Click()
{
    Cmd_End_Click();
}
